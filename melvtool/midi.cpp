#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct MIDIAUFRUF {
    std::string datei;
    std::string ziel; // empty: beside the score, named like it with ".mid"
    uint8_t typ = midiTyp0;
};

std::optional<MIDIAUFRUF> LiesAufruf(const std::vector<std::string>& argumente) {
    MIDIAUFRUF aufruf;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const bool wertFolgt = i + 1 < argumente.size();
        if (a == "-o" && wertFolgt && aufruf.ziel.empty()) {
            aufruf.ziel = argumente[++i];
        } else if (a == "--typ" && wertFolgt) {
            const std::string& typ = argumente[++i];
            if (typ != "0" && typ != "2") return std::nullopt;
            aufruf.typ = typ == "0" ? midiTyp0 : midiTyp2;
        } else if (a.empty() || a[0] == '-' || !aufruf.datei.empty()) {
            return std::nullopt;
        } else {
            aufruf.datei = a;
        }
    }
    if (aufruf.datei.empty()) return std::nullopt;
    return aufruf;
}

std::string Ziel(const MIDIAUFRUF& aufruf) {
    if (!aufruf.ziel.empty()) return aufruf.ziel;
    QFileInfo info(QString::fromStdString(aufruf.datei));
    return (info.absolutePath() + "/" + info.completeBaseName() + ".mid").toStdString();
}

int Midi(const std::vector<std::string>& argumente) {
    const auto aufruf = LiesAufruf(argumente);
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool midi DATEI [--typ 0|2] [-o AUSGABE.MID]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    if (LiesPartitur(partitur, nullptr, aufruf->datei) != LESEERGEBNIS::Gelesen ||
        !HatStimmen(partitur))
        return 1;
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = Ziel(*aufruf);
    ausgabe->ausgabeArt = aufruf->typ;
    MarkiereAlles(*ausgabe);
    if (!Midi_Export(ausgabe.get())) return 1;
    std::printf("%s\n", ausgabe->name.c_str());
    return 0;
}

BEFEHLS_EINTRAG eintrag({"midi", "midi DATEI [--typ 0|2] [-o AUSGABE.MID]",
                         "schreibt alle Sätze und Stimmen als MIDI-Datei vom Typ 0 (Standard) "
                         "oder 2, ohne -o neben die Partitur mit der Endung .mid, und nennt sie",
                         &Midi});

} // namespace
