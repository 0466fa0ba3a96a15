/*
 * Lists the entries of one voice of a score on standard output, one line per note as the text-note
 * editor formats them with TEditZeile. Liste checks the three arguments and turns the movement and
 * voice numbers, which count from 1, into indices from 0. It then reads the score and checks both
 * indices against it before ZeigeEintraege prints. A score read only in part is still listed, but
 * the command then ends with status 1.
 */
#include "editors/t_edit_zeile.h"
#include "melvtool/befehle.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "model/wortliste.h"

#include <cstdio>
#include <optional>

namespace {

// A movement or voice number as the user counts them, from 1.
std::optional<unsigned> Nummer(const std::string& text) {
    // Rejecting more than three digits before the loop keeps wert at 999 or less, so the sum
    // cannot overflow.
    if (text.empty() || text.size() > 3) return std::nullopt;
    unsigned wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    // This refuses 0 and anything above 255, so subtracting 1 later always fits a uint8_t; "256"
    // gives nothing and "1" gives 1.
    if (wert < 1 || wert > 255) return std::nullopt;
    return wert;
}

void ZeigeEintraege(const MVF& partitur, uint8_t satz, uint8_t stimme) {
    const std::optional<std::string>* text = partitur.HoleNotentext(satz);
    // A movement without note text hands BaueWortliste a null pointer instead of a string.
    std::vector<std::string> wortliste = BaueWortliste(*text ? (*text)->c_str() : nullptr);
    const NOTE* noten = partitur.HoleNoten(satz, stimme);
    for (uint32_t i = 0; i < partitur.HoleNotenAnzahl(satz, stimme); ++i)
        std::printf("%s\n", TEditZeile(noten[i], i, wortliste).c_str());
}

int Liste(const std::vector<std::string>& argumente) {
    if (argumente.size() != 3) {
        std::fprintf(stderr, "Aufruf: melvtool liste DATEI SATZ STIMME\n");
        return 2;
    }
    auto satzNummer = Nummer(argumente[1]);
    auto stimmenNummer = Nummer(argumente[2]);
    if (!satzNummer || !stimmenNummer) {
        std::fprintf(stderr, "melvtool: Satz und Stimme werden ab 1 gezählt (1 bis 255)\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    LESEERGEBNIS ergebnis = LiesPartitur(partitur, nullptr, argumente[0]);
    if (ergebnis != LESEERGEBNIS::Gelesen && ergebnis != LESEERGEBNIS::Unvollstaendig) return 1;

    // Nummer allowed only 1 to 255, so "1" becomes index 0 and "255" becomes 254 without wrapping.
    auto satz = static_cast<uint8_t>(*satzNummer - 1);
    auto stimme = static_cast<uint8_t>(*stimmenNummer - 1);
    if (satz >= partitur.HoleStueck().satzAnzahl) {
        std::fprintf(stderr, "melvtool: Satz %u gibt es nicht (die Partitur hat %u Sätze)\n",
                     *satzNummer, unsigned{partitur.HoleStueck().satzAnzahl});
        return 1;
    }
    if (stimme >= partitur.HoleStimmenAnzahl(satz)) {
        std::fprintf(stderr, "melvtool: Stimme %u gibt es nicht (Satz %u hat %u Stimmen)\n",
                     *stimmenNummer, *satzNummer, unsigned{partitur.HoleStimmenAnzahl(satz)});
        return 1;
    }
    ZeigeEintraege(partitur, satz, stimme);
    // A score read only in part has been listed, but it still reports status 1.
    return ergebnis == LESEERGEBNIS::Gelesen ? 0 : 1;
}

BEFEHLS_EINTRAG eintrag({"liste", "liste DATEI SATZ STIMME",
                         "listet die Einträge einer Stimme wie der Textnoteneditor (Satz und "
                         "Stimme ab 1)",
                         &Liste});

} // namespace
