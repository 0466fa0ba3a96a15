/*
 * Splits and joins slash-separated paths in place, working on the text alone and never on the file
 * system.
 */
#include "platform/pfadteile.h"

#include <utility>

void Trenne_Pfad(std::string& pfad, std::string* name) {
    const auto trenner = pfad.rfind('/');
    std::string rest = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
    if (trenner == std::string::npos)
        pfad.clear();
    else
        pfad.resize(trenner == 0 ? 1 : trenner);
    if (name) *name = std::move(rest);
}

void Verbinde_Pfad(std::string& pfad, const std::string& name) {
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    pfad += name;
}

void Trenne_Extension(std::string& pfad, std::string* ext) {
    // A leading dot also counts: "/x/.profil" leaves "/x/" and gives the extension "profil".
    const auto punkt = pfad.rfind('.');
    // The dot must come after the last slash, so "a.b/datei" stays whole and gives no extension.
    const auto trenner = pfad.rfind('/');
    const bool hatExtension =
        punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner);
    if (ext) *ext = hatExtension ? pfad.substr(punkt + 1) : std::string();
    if (hatExtension) pfad.resize(punkt);
}
