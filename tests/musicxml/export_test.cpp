/*
 * Tests the MusicXML export. ErzeugeMusicXml writes one movement, checked by substring search, by
 * counting matches and, when the schema file exists, by xmllint. ExportiereMusicXml writes a whole
 * AUSGABE selection to numbered files, either directly or as a Bearbeiten job with progress and
 * cancel. A folder that cannot be written to must report an error. PARTITUR_TEST supplies the
 * score, the temporary paths and the collected messages.
 */
#include "model/ausgabe.h"
#include "musicxml/export.h"
#include "platform/bearbeit.h"
#include "tests/musicxml/beispiel.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>

namespace {

class MusicXmlExportTest : public PARTITUR_TEST {
protected:
    std::string Export(uint8_t satz = 0) {
        return ErzeugeMusicXml(Partitur(), satz, StandardKanalEinst());
    }

    // Searching resumes one past the start of each match, so overlapping matches are counted too.
    static int Anzahl(const std::string& text, const std::string& teil) {
        int n = 0;
        for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
            ++n;
        return n;
    }
};

TEST_F(MusicXmlExportTest, BeispielIstNachDemSchemaGueltig) {
    FuelleBeispiel(NeuePartitur());
    const std::string xml = Export();
    // Without the schema file only the substring checks run.
    if (SchemaVorhanden()) EXPECT_EQ(SchemaFehler(xml), "");
    // FuelleBeispiel's only midiKanal is 2, yet channel 3 is expected. The pick-up bar must come
    // out as measure 0 and be marked implicit.
    for (const char* teil : {"<work-title>Lied</work-title>",
                             "<movement-title>Erster Satz</movement-title>",
                             "<creator type=\"composer\">Anonymus</creator>",
                             "<fifths>-3</fifths>",
                             "<staves>2</staves>",
                             "<clef-octave-change>-1</clef-octave-change>",
                             "<time symbol=\"common\">",
                             "<chromatic>-2</chromatic>",
                             "<midi-channel>3</midi-channel>",
                             "<measure number=\"0\" implicit=\"yes\">",
                             "<repeat direction=\"forward\"/>",
                             "<repeat direction=\"backward\"/>",
                             "<ending number=\"1\" type=\"start\">1.</ending>",
                             "<ending number=\"1\" type=\"stop\"/>",
                             "<ending number=\"2\" type=\"start\">2.</ending>",
                             "<ending number=\"2\" type=\"discontinue\"/>",
                             "<actual-notes>3</actual-notes>",
                             "<tuplet type=\"start\"/>",
                             "<tuplet type=\"stop\"/>",
                             "<fermata/>",
                             "<staccato/>",
                             "<f/>",
                             "<wedge type=\"crescendo\"/>",
                             "<wedge type=\"stop\"/>",
                             "<syllabic>begin</syllabic>\n          <text>Hal</text>",
                             "<syllabic>end</syllabic>\n          <text>lo</text>",
                             "<syllabic>single</syllabic>\n          <text>Welt</text>",
                             "<per-minute>120</per-minute>",
                             "<sound tempo=\"120\"/>"})
        EXPECT_NE(xml.find(teil), std::string::npos) << teil;
    // es2 tied to es2, d2 slurred to c2, the f#1 spelled as written
    EXPECT_EQ(Anzahl(xml, "<tie type=\"start\"/>"), 1 + 3); // and the clarinet's whole notes
    // Exactly one slur start is expected, besides the four tie starts.
    EXPECT_EQ(Anzahl(xml, "<slur type=\"start\" number=\"1\"/>"), 1);
    // fis1 must be spelled as F raised by one, not as G flat.
    EXPECT_NE(xml.find("<step>F</step>\n          <alter>1</alter>"), std::string::npos);
}

// A half note from the last beat runs over the bar line: two tied quarters.
TEST_F(MusicXmlExportTest, NoteUeberDenTaktstrichWirdGebunden) {
    MVF& p = NeuePartitur();
    p.NeuerSatz(nullptr, 0);
    p.NeueStimme(nullptr, 0, 0);
    // Taking the test's own comment, f1 starts on the last beat of the 3/4 bar. It is written as
    // two tied quarters, and g1 then fills the rest of the second bar, so there are two measures
    // and one tie.
    p.SetzeNoten(0, 0, Noten("s k0 t m3/4 e1/2 f1/2:1/2 g1/2:1/2"));
    const std::string xml = Export();
    if (SchemaVorhanden()) EXPECT_EQ(SchemaFehler(xml), "");
    EXPECT_EQ(Anzahl(xml, "<tie type=\"start\"/>"), 1);
    EXPECT_EQ(Anzahl(xml, "<type>quarter</type>"), 2);
    EXPECT_EQ(Anzahl(xml, "<measure number="), 2);
}

// Each note as "step alter: accidental", in the order written.
std::vector<std::string> Versetzungszeichen(const std::string& xml) {
    std::vector<std::string> noten;
    // The lazy pattern matches each note element on its own. Notes without a step, such as rests,
    // are skipped, and the alter and the accidental are added when present.
    const std::regex note("<note>[\\s\\S]*?</note>"), stufe("<step>(\\w)</step>"),
        alter("<alter>(-?\\d)</alter>"), zeichen("<accidental>([a-z-]+)</accidental>");
    for (auto i = std::sregex_iterator(xml.begin(), xml.end(), note); i != std::sregex_iterator();
         ++i) {
        const std::string n = i->str();
        std::smatch m;
        if (!std::regex_search(n, m, stufe)) continue;
        std::string text = m[1].str();
        if (std::regex_search(n, m, alter)) text += m[1].str();
        text += ":";
        if (std::regex_search(n, m, zeichen)) text += " " + m[1].str();
        noten.push_back(text);
    }
    return noten;
}

// Accidentals stand where the printed page shows them: against the key, against what the bar
// (on any voice of the staff) showed before, once more in the next bar as a reminder; a note
// tied over from the one before shows none.
TEST_F(MusicXmlExportTest, VersetzungszeichenWieGedruckt) {
    MVF& p = NeuePartitur();
    p.NeuerSatz(nullptr, 255);
    p.NeueStimme(nullptr, 0, 255);
    p.NeueStimme(nullptr, 0, 255);
    std::vector<NOTE> oben = Noten("s k1 t m2/4 fis1/8 f1/8:1/8 g1/4:1/8 |0:1/4 f1/4 fis1/4:1/4 "
                                   "|0:1/4 fis1/4 b1/4:1/4 |0:1/4 b1/4 b1/4:1/4");
    oben[12].bindung(0); // b1 tied over the bar line
    oben[14].bindung(2);
    p.SetzeNoten(0, 0, oben);
    p.SetzeNoten(0, 1, Noten("s k1 t m2/4 p/4 f1/4:1/4"));
    // Key one sharp. Bar 1 upper: F#, F natural, G. Bar 1 lower: F shows nothing, since the staff
    // already showed the natural. Bar 2: F natural against the key, then F# sharp. Bar 3: F#, then
    // B flat against the key. Bar 4: the tied B flat shows nothing, then the next one shows its
    // flat again.
    const std::string xml = Export();
    // bar by bar, the upper voice before the lower
    EXPECT_EQ(Versetzungszeichen(xml),
              (std::vector<std::string>{"F1:", "F: natural", "G:", "F:", "F: natural", "F1: sharp",
                                        "F1:", "B-1: flat", "B-1:", "B-1: flat"}));
    if (SchemaVorhanden()) EXPECT_EQ(SchemaFehler(xml), "");
}

// Two movements go to NAME-1 and NAME-2; a voice left out of the selection is not written.
TEST_F(MusicXmlExportTest, JederSatzEineDatei) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    p.NeuerSatz(nullptr, 255);
    p.NeueStimme(nullptr, 1, 0);
    std::filesystem::create_directories(Ordner());
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &p;
    ausgabe->name = Pfad("lied.mxl");
    MarkiereAlles(*ausgabe);
    // This removes the clarinet from the first movement's selection.
    ausgabe->markiert[0][2] = 0;
    std::vector<std::string> namen;
    ASSERT_TRUE(ExportiereMusicXml(*ausgabe, namen));
    EXPECT_EQ(namen, (std::vector<std::string>{Pfad("lied-1.mxl"), Pfad("lied-2.mxl")}));
    for (const std::string& n : namen) EXPECT_TRUE(std::filesystem::is_regular_file(n));
    // A single movement keeps the given name unchanged.
    EXPECT_EQ(MusicXmlDateinamen("/a/b.musicxml", 1), std::vector<std::string>{"/a/b.musicxml"});
}

// As a job, each movement shows its title and the progress; a cancel stops before the next file.
TEST_F(MusicXmlExportTest, AlsAuftragMitFortschrittUndAbbruch) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    p.NeuerSatz(nullptr, 255);
    std::strcpy(p.HoleSatz(1)->titel, "Zweiter Satz");
    p.NeueStimme(nullptr, 1, 0);
    std::filesystem::create_directories(Ordner());
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        // Removing lied-2 first makes its existence depend on this run alone.
        std::filesystem::remove(Pfad("lied-2.musicxml"));
        auto ausgabe = std::make_unique<AUSGABE>();
        ausgabe->partitur = &p;
        ausgabe->name = Pfad("lied.musicxml");
        MarkiereAlles(*ausgabe);
        std::vector<std::string> namen;
        Bearbeiten job(
            bearbeitDialog, iconMidi,
            [](Bearbeiten& j) {
                std::vector<std::string> n;
                return ExportiereMusicXml(j.Daten<AUSGABE>(), n, &j);
            },
            ausgabe.get());
        FORTSCHRITTS_REKORDER fenster;
        // The cancel fires at the first progress above 0, which is 50 for the second of two
        // movements. Both titles are still reported, the job returns false and lied-2 is never
        // written.
        if (abbrechen)
            fenster.beiFortschritt = [&job](int prozent) {
                if (prozent > 0) job.Abbrechen();
            };
        EXPECT_EQ(BearbeiteOhneFenster(job, fenster, nullptr), !abbrechen);
        EXPECT_EQ(fenster.fortschritte, (std::vector<int>{0, 50}));
        EXPECT_EQ(fenster.saetze, (std::vector<std::string>{"Erster Satz", "Zweiter Satz"}));
        EXPECT_TRUE(std::filesystem::is_regular_file(Pfad("lied-1.musicxml")));
        EXPECT_EQ(std::filesystem::exists(Pfad("lied-2.musicxml")), !abbrechen);
    }
}

TEST_F(MusicXmlExportTest, UnbeschreibbarerOrdnerMeldetFehler) {
    FuelleBeispiel(NeuePartitur());
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &Partitur();
    // The folder "fehlt" is never created, so writing fails, no names are returned and exactly one
    // message is collected.
    ausgabe->name = Pfad("fehlt/lied.musicxml");
    MarkiereAlles(*ausgabe);
    std::vector<std::string> namen;
    EXPECT_FALSE(ExportiereMusicXml(*ausgabe, namen));
    EXPECT_TRUE(namen.empty());
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("konnte nicht geschrieben werden"),
              std::string::npos);
}

} // namespace
