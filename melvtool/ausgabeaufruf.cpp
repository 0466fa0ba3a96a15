/*
 * Parses the call of a command that turns one score into one output file, works out the output's
 * path, and reads the score into an output with everything marked.
 */
#include "melvtool/ausgabeaufruf.h"

#include "melvtool/werkzeugaufruf.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"

#include <QFileInfo>

std::optional<AUSGABEAUFRUF> LiesAusgabeAufruf(
    const std::vector<std::string>& argumente,
    const std::function<bool(const std::string& option, const std::string& wert)>& eigene) {
    AUSGABEAUFRUF aufruf;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const bool wertFolgt = i + 1 < argumente.size();
        // Only the first -o is taken; a second -o reaches the third branch and, starting with '-',
        // makes the call wrong.
        if (a == "-o" && wertFolgt && aufruf.ziel.empty()) {
            aufruf.ziel = argumente[++i];
        } else if (a != "-o" && a.size() > 1 && a[0] == '-' && wertFolgt &&
                   eigene(a, argumente[i + 1])) {
            ++i;
        } else if (a.empty() || a[0] == '-' || !aufruf.datei.empty()) {
            // An option eigene refused, an empty argument or a second file name ends here.
            return std::nullopt;
        } else {
            aufruf.datei = a;
        }
    }
    if (aufruf.datei.empty()) return std::nullopt;
    return aufruf;
}

std::string AusgabeZiel(const AUSGABEAUFRUF& aufruf, const std::string& endung) {
    if (!aufruf.ziel.empty()) return aufruf.ziel;
    // Example: score "/noten/Suite.MVF" with endung ".pdf" gives "/noten/Suite.pdf";
    // completeBaseName drops only the last suffix, so "a.b.MVF" gives "a.b.pdf".
    QFileInfo info(QString::fromStdString(aufruf.datei));
    return (info.absolutePath() + "/" + info.completeBaseName() + QString::fromStdString(endung))
        .toStdString();
}

std::unique_ptr<AUSGABE> AusgabeDerPartitur(MVF& partitur, const AUSGABEAUFRUF& aufruf,
                                            const std::string& endung) {
    if (LiesPartitur(partitur, nullptr, aufruf.datei) != LESEERGEBNIS::Gelesen ||
        !HatStimmen(partitur))
        return nullptr;
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = AusgabeZiel(aufruf, endung);
    MarkiereAlles(*ausgabe);
    return ausgabe;
}
