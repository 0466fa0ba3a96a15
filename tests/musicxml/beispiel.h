#pragma once

#include "model/mvf.h"
#include "tests/support/noten_text.h"
#include "tests/support/partitur_test.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

// A movement that uses what MusicXML carries: two staves of one instrument (soprano with
// lyrics, ties, slurs, dynamics, triplets; bass in the octave-transposed clef) and a transposing
// clarinet (in common time, off the beat, so its notes are tied over the bar lines), in C minor
// with repeats and two endings after a pick-up.
inline void FuelleBeispiel(MVF& p) {
    std::strcpy(p.HoleStueck().titel, "Lied");
    std::strcpy(p.HoleStueck().komponist, "Anonymus");
    p.NeuerSatz(nullptr, 255);
    std::strcpy(p.HoleSatz(0)->titel, "Erster Satz");
    p.SetzeNotentext(0, std::string("Hal- lo Welt"));
    for (uint8_t v = 0; v < 3; ++v) p.NeueStimme(nullptr, 0, 255);
    std::vector<NOTE> sopran =
        Noten("s k-3 t m4/4 g1/4 |4:1/4 c2/4 es2/8:1/4 es2/8:1/8 d2/2:1/8 |7:1/2 c2/6 "
              "d2/6:1/6 es2/6:1/6 f2/4.:1/6 g2/8:3/8 |8:1/8 fis1/4 c2/2.:1/4 |3:3/4");
    // Hal- on g1 (forte), lo on c2 (crescendo), Welt on es2; the two es2 tied (the second
    // with a fermata), d2 slurred to the first triplet, the second one staccato.
    sopran[4].dynamik(8);
    sopran.insert(sopran.begin() + 5, NeuerLiedtext(1, 1));
    sopran[7].dynamik(6);
    sopran.insert(sopran.begin() + 8, NeuerLiedtext(2, 1));
    sopran[9].bindung(0);
    sopran.insert(sopran.begin() + 10, NeuerLiedtext(3, 1));
    sopran[11].bindung(2);
    sopran[11].ornament(11);
    sopran[12].bindung(0);
    sopran[14].bindung(2);
    sopran[15].ornament(7);
    p.SetzeNoten(0, 0, sopran);
    std::vector<NOTE> bass = Noten("s k-3 t m4/4 p/4 |4:1/4 C/1 |7:1 G/2 p/2:1/2 |8:1/2 C/1");
    bass[0] = NeuerSchluessel(6, -1);
    p.SetzeNoten(0, 1, bass);
    p.HoleStimme(0, 1)->untersystem = 2;
    std::strcpy(p.HoleStimme(0, 0)->name, "Gesang");
    std::vector<NOTE> klarinette = Noten("s k-1 t mC d2/1 d2/1:1 d2/1:1");
    p.SetzeNoten(0, 2, klarinette);
    STIMME& k = *p.HoleStimme(0, 2);
    std::strcpy(k.name, "Klarinette");
    k.system = 2;
    k.intervall = -2;
    k.midiKanal = 2;
}

// The MusicXML 4.0 schema lies in the project's shared folder beside the checkout; a checkout
// without it cannot check documents against it.
inline bool SchemaVorhanden() {
    return QFile::exists(MELV_MUSICXML_SCHEMA);
}

// xmllint's verdict on a document against the MusicXML 4.0 schema: empty when valid.
inline std::string SchemaFehler(const std::string& xml) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("x.musicxml");
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write(xml.data(), static_cast<qint64>(xml.size()));
    f.close();
    QProcess xmllint;
    xmllint.start("xmllint",
                  {"--noout", "--nonet", "--schema", QString(MELV_MUSICXML_SCHEMA), datei});
    if (!xmllint.waitForFinished(60000)) return "xmllint lief nicht";
    if (xmllint.exitCode() == 0) return {};
    return xmllint.readAllStandardError().toStdString();
}
