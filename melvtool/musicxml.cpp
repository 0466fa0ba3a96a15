#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "musicxml/export.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct MUSICXMLAUFRUF {
    std::string datei;
    std::string ziel; // empty: beside the score, named like it with ".musicxml"
    int satz = 0;     // from 1; 0: every movement
};

std::optional<MUSICXMLAUFRUF> LiesAufruf(const std::vector<std::string>& argumente) {
    MUSICXMLAUFRUF aufruf;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const bool wertFolgt = i + 1 < argumente.size();
        if (a == "-o" && wertFolgt && aufruf.ziel.empty()) {
            aufruf.ziel = argumente[++i];
        } else if (a == "--satz" && wertFolgt && aufruf.satz == 0) {
            const auto satz = GanzeZahl(argumente[++i], 1, maxSaetze);
            if (!satz) return std::nullopt;
            aufruf.satz = *satz;
        } else if (a.empty() || a[0] == '-' || !aufruf.datei.empty()) {
            return std::nullopt;
        } else {
            aufruf.datei = a;
        }
    }
    if (aufruf.datei.empty()) return std::nullopt;
    return aufruf;
}

std::string Ziel(const MUSICXMLAUFRUF& aufruf) {
    if (!aufruf.ziel.empty()) return aufruf.ziel;
    QFileInfo info(QString::fromStdString(aufruf.datei));
    return (info.absolutePath() + "/" + info.completeBaseName() + ".musicxml").toStdString();
}

int MusicXml(const std::vector<std::string>& argumente) {
    const auto aufruf = LiesAufruf(argumente);
    if (!aufruf) {
        std::fprintf(stderr,
                     "Aufruf: melvtool musicxml DATEI [--satz N] [-o AUSGABE.musicxml|.mxl]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    if (LiesPartitur(partitur, nullptr, aufruf->datei) != LESEERGEBNIS::Gelesen ||
        !HatStimmen(partitur))
        return 1;
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = Ziel(*aufruf);
    MarkiereAlles(*ausgabe);
    if (aufruf->satz > 0) {
        if (aufruf->satz > partitur.HoleStueck().satzAnzahl) {
            std::fprintf(stderr, "melvtool: die Partitur hat keinen Satz %d\n", aufruf->satz);
            return 2;
        }
        for (int s = 0; s < maxSaetze; ++s)
            if (s != aufruf->satz - 1) ausgabe->markiert[s].fill(0);
    }
    std::vector<std::string> geschrieben;
    const bool gut = ExportiereMusicXml(*ausgabe, geschrieben);
    for (const std::string& name : geschrieben) std::printf("%s\n", name.c_str());
    return gut ? 0 : 1;
}

BEFEHLS_EINTRAG eintrag({"musicxml", "musicxml DATEI [--satz N] [-o AUSGABE.musicxml]",
                         "schreibt jeden Satz (oder nur Satz N) als MusicXML-Datei, ohne -o "
                         "neben die Partitur; bei mehreren Sätzen NAME-1, NAME-2 …; mit der "
                         "Endung .mxl komprimiert",
                         &MusicXml});

} // namespace
