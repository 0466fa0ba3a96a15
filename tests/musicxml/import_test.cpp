/*
 * Tests the MusicXML import: Lade_MusicXML into a fresh MVF, and LiesMusicXml as a job, fed mostly
 * with export output or hand-written XML. Gelesen renders a voice as lines giving the time in
 * 384ths with spelling, value, bindung, dynamik and ornament, or the lyric word, so that two
 * scores can be compared by their music rather than byte for byte. Tests cover round trips through
 * .musicxml and .mxl, timewise files using backup and forward, damaged and oversized files and
 * entity expansion, chords of mixed lengths, more parts than staff systems, progress and cancel,
 * and recognising the format by content.
 */
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/notenname.h"
#include "model/wortliste.h"
#include "musicxml/container.h"
#include "musicxml/export.h"
#include "musicxml/import.h"
#include "musicxml/import_leser.h"
#include "platform/bearbeit.h"
#include "tests/musicxml/beispiel.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace {

// What a musician reads of a voice: each note and rest at its time, with spelling, value,
// tie or slur, dynamics and ornament, and the words under it.
std::vector<std::string> Gelesen(const MVF& p, uint8_t satz, uint8_t stimme) {
    const auto* text = p.HoleNotentext(satz);
    // A missing or empty text passes null, and the list then holds only its leading " ".
    const auto woerter = BaueWortliste(text && *text ? (*text)->c_str() : nullptr);
    std::vector<std::string> zeilen;
    int zeit = 0;
    const NOTE* n = p.HoleNoten(satz, stimme);
    for (uint32_t i = 0; i < p.HoleNotenAnzahl(satz, stimme); ++i) {
        // The distance is added before printing, so each line shows the entry's time counted from
        // the start of the voice. Entries that are neither note, rest nor lyric still add their
        // distance but print nothing.
        zeit += n[i].Abstand384();
        std::string z = std::to_string(zeit) + " ";
        if (n[i].IstNote())
            z += NotenName(n[i].typ(), n[i].versetzung(), n[i].oktave()) + "/" +
                 std::to_string(n[i].laenge()) + std::string(n[i].punktierung(), '.') + " b" +
                 std::to_string(n[i].bindung()) + " d" + std::to_string(n[i].dynamik()) + " o" +
                 std::to_string(n[i].ornament());
        else if (n[i].IstPause())
            z += "p/" + std::to_string(n[i].laenge()) + std::string(n[i].punktierung(), '.');
        else if (n[i].typ() == TYP_LIEDTEXT)
            z += "\"" + woerter.at(n[i].erstesWort()) + "\"";
        else
            continue;
        zeilen.push_back(z);
    }
    return zeilen;
}

class MusicXmlImportTest : public PARTITUR_TEST {
protected:
    MusicXmlImportTest() { std::filesystem::create_directories(Ordner()); }

    LESEERGEBNIS Lade(const std::string& datei) {
        // Every load starts from a fresh score with no view, so nothing carries over from an
        // earlier load.
        ziel = std::make_unique<MVF>(nullptr, nullptr);
        return Lade_MusicXML(*ziel, nullptr, datei);
    }

    std::string Schreibe(const std::string& name, const std::string& inhalt) {
        SchreibeBytes(Pfad(name), inhalt);
        return Pfad(name);
    }

    std::unique_ptr<MVF> ziel;
};

// Out and back in: the same notes, spelling, rests, ties, slurs, dynamics, ornaments and words;
// the staves, the clarinet's transposition and channel stay.
TEST_F(MusicXmlImportTest, RundreiseBehaeltDieMusik) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    // Both extensions are exported and read back, and each must load without any message.
    for (const char* name : {"lied.musicxml", "lied.mxl"}) {
        auto ausgabe = std::make_unique<AUSGABE>();
        ausgabe->partitur = &p;
        ausgabe->name = Pfad(name);
        MarkiereAlles(*ausgabe);
        std::vector<std::string> namen;
        ASSERT_TRUE(ExportiereMusicXml(*ausgabe, namen));
        ASSERT_EQ(Lade(Pfad(name)), LESEERGEBNIS::Gelesen) << name;
        EXPECT_TRUE(meldungen.meldungen.empty());
        ASSERT_EQ(ziel->HoleStimmenAnzahl(0), 3);
        // Voices 0 and 1 are compared by what they sound. The clarinet, voice 2, is checked only
        // for its system, transposition and channel.
        for (uint8_t v = 0; v < 2; ++v) EXPECT_EQ(Gelesen(*ziel, 0, v), Gelesen(p, 0, v)) << name;
        EXPECT_STREQ(ziel->HoleStueck().titel, "Lied");
        EXPECT_STREQ(ziel->HoleSatz(0)->titel, "Erster Satz");
        EXPECT_EQ(ziel->HoleStimme(0, 1)->untersystem, 2);
        EXPECT_EQ(ziel->HoleNoten(0, 1)[0], NeuerSchluessel(6, -1));
        const STIMME& k = *ziel->HoleStimme(0, 2);
        EXPECT_EQ(k.system, 2);
        EXPECT_EQ(k.intervall, -2);
        EXPECT_EQ(k.midiKanal, 2);
    }
}

// A timewise file with two voices on one staff (backup, forward), a chord, a triplet, a tie
// over the bar line, a wedge and a grace note, which is left out and named once.
TEST_F(MusicXmlImportTest, ZeitweiseMitBackupUndForward) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-timewise PUBLIC "-//Recordare//DTD MusicXML 4.0 Timewise//EN" "http://www.musicxml.org/dtds/timewise.dtd">
<score-timewise version="4.0">
 <movement-title>Zeitweise</movement-title>
 <part-list><score-part id="A"><part-name>Flöte</part-name></score-part></part-list>
 <measure number="1"><part id="A">
  <attributes><divisions>6</divisions><key><fifths>2</fifths><mode>minor</mode></key>
   <time symbol="cut"><beats>2</beats><beat-type>2</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
  <direction><direction-type><wedge type="crescendo"/></direction-type><voice>1</voice></direction>
  <note><grace/><pitch><step>A</step><octave>4</octave></pitch><voice>1</voice><type>eighth</type></note>
  <note><pitch><step>D</step><octave>5</octave></pitch><duration>2</duration><voice>1</voice><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
  <note><pitch><step>E</step><octave>5</octave></pitch><duration>2</duration><voice>1</voice><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
  <note><pitch><step>F</step><alter>1</alter><octave>5</octave></pitch><duration>2</duration><voice>1</voice><type>eighth</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
  <note><pitch><step>G</step><octave>5</octave></pitch><duration>18</duration><tie type="start"/><voice>1</voice><type>half</type><dot/></note>
  <backup><duration>24</duration></backup>
  <forward><duration>12</duration><voice>2</voice></forward>
  <note><pitch><step>B</step><alter>-1</alter><octave>3</octave></pitch><duration>12</duration><voice>2</voice><type>half</type></note>
  <note><chord/><pitch><step>D</step><octave>4</octave></pitch><duration>12</duration><voice>2</voice><type>half</type></note>
 </part></measure>
 <measure number="2"><part id="A">
  <note><grace/><pitch><step>A</step><octave>4</octave></pitch><voice>1</voice><type>eighth</type></note>
  <note><pitch><step>G</step><octave>5</octave></pitch><duration>6</duration><tie type="stop"/><voice>1</voice><type>quarter</type></note>
  <note><rest/><duration>18</duration><voice>1</voice><type>half</type><dot/></note>
 </part></measure>
</score-timewise>)";
    // With 6 divisions to a quarter of 96, one division is 16 of 384. The triplet eighths (2) fall
    // at 0, 32 and 64, the dotted half (18) at 96, and the 2/2 bar ends at 384. In bar 2 the tied
    // quarter lasts to 480, where the rest begins. Backup 24 returns to 0, and forward 12 places
    // the voice-2 chord at 192.
    ASSERT_EQ(Lade(Schreibe("zeit.xml", xml)), LESEERGEBNIS::Gelesen);
    ASSERT_EQ(ziel->HoleStimmenAnzahl(0), 2);
    EXPECT_STREQ(ziel->HoleSatz(0)->titel, "Zeitweise");
    EXPECT_EQ(
        Gelesen(*ziel, 0, 0),
        (std::vector<std::string>{"0 d2/12 b1 d6 o0", "32 e2/12 b1 d5 o0", "64 fis2/12 b1 d5 o0",
                                  "96 g2/2. b0 d5 o0", "384 g2/4 b2 d5 o0", "480 p/2."}));
    // Both chord notes stand at 192: B flat written "b", and D4 written "d1".
    EXPECT_EQ(Gelesen(*ziel, 0, 1),
              (std::vector<std::string>{"192 b/2 b1 d5 o0", "192 d1/2 b1 d5 o0"}));
    const NOTE* kopf = ziel->HoleNoten(0, 0);
    // Two fifths in minor and the cut-time symbol come back as these records.
    EXPECT_EQ(kopf[1], NeueVorzeichen(2, 1));
    EXPECT_EQ(kopf[3], NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    EXPECT_NE(meldungen.meldungen[0].text.find("Vorschlagsnoten"), std::string::npos);
    // find and rfind agree only when the word appears once, even though the file holds two grace
    // notes.
    EXPECT_EQ(meldungen.meldungen[0].text.find("Vorschlagsnoten"),
              meldungen.meldungen[0].text.rfind("Vorschlagsnoten"));
}

// With freep 0, libzip reads inhalt when zip_close runs, which happens before the function
// returns.
std::string ZipMit(const std::string& pfad, const std::string& name, const std::string& inhalt) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    zip_file_add(z, name.c_str(), zip_source_buffer(z, inhalt.data(), inhalt.size(), 0), 0);
    zip_close(z);
    return pfad;
}

// Damaged and hostile files end with a message and change nothing; an external entity is
// never resolved.
TEST_F(MusicXmlImportTest, KaputteUndFeindlicheDateien) {
    const std::string kopf = "<?xml version=\"1.0\"?>\n";
    // Each entity repeats the one before ten times, nine levels deep: 20 characters × 10^8 would
    // make 2 × 10^9 characters.
    const std::string lachen =
        kopf + "<!DOCTYPE score-partwise [<!ENTITY a \"hahahahahahahahahaha\">"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
               "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
               "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
               "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g "
               "\"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
               "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i "
               "\"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>"
               "<score-partwise><work><work-title>&i;</work-title></work></score-partwise>";
    // 65 MiB is larger than the 64 MB the messages name. The zip case packs the same size of
    // blanks into one entry.
    const std::string riesig = std::string(65 * 1024 * 1024, 'a');
    struct FALL {
        std::string name;
        std::string pfad;
        LESEERGEBNIS ergebnis;
        std::string meldung;
    };
    const std::vector<FALL> faelle{
        {"abgeschnitten",
         Schreibe("ab.musicxml", kopf + "<score-partwise><part-list><score-part id=\"P1\">"),
         LESEERGEBNIS::FalscheKennung, "endet mitten im Dokument"},
        {"kein MusicXML", Schreibe("html.xml", kopf + "<html><body/></html>"),
         LESEERGEBNIS::FalscheKennung, "kein MusicXML"},
        {"Milliarde Lacher", Schreibe("lachen.musicxml", lachen), LESEERGEBNIS::FalscheKennung,
         "kein gültiges XML"},
        {"riesiger Textknoten",
         Schreibe("gross.musicxml", kopf + "<score-partwise><work><work-title>" + riesig),
         LESEERGEBNIS::NichtGeoeffnet, "größer als 64 MB"},
        {"Zip-Bombe",
         ZipMit(Pfad("bombe.mxl"), "score.musicxml", std::string(65 * 1024 * 1024, ' ')),
         LESEERGEBNIS::NichtGeoeffnet, "mehr als 64 MB"},
        {"Archiv ohne Partitur", ZipMit(Pfad("leer.mxl"), "bild.png", "x"),
         LESEERGEBNIS::NichtGeoeffnet, "keine MusicXML-Partitur"},
    };
    for (const FALL& f : faelle) {
        meldungen.meldungen.clear();
        // Every case must give exactly its result, create no movement and leave exactly one error
        // message containing the expected words.
        EXPECT_EQ(Lade(f.pfad), f.ergebnis) << f.name;
        EXPECT_EQ(ziel->HoleStueck().satzAnzahl, 0) << f.name;
        ASSERT_EQ(meldungen.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler) << f.name;
        EXPECT_NE(meldungen.meldungen[0].text.find(f.meldung), std::string::npos)
            << f.name << ": " << meldungen.meldungen[0].text;
    }
    const std::string geheim = Schreibe("geheim.txt", "GEHEIM");
    const std::string extern_ = kopf + "<!DOCTYPE score-partwise [<!ENTITY x SYSTEM \"file://" +
                                geheim +
                                "\">]><score-partwise><work><work-title>&x;</work-title></"
                                "work><part-list/></score-partwise>";
    meldungen.meldungen.clear();
    // The result is not checked, only that the file's text never reaches the title.
    Lade(Schreibe("extern.musicxml", extern_));
    EXPECT_EQ(std::string(ziel->HoleStueck().titel).find("GEHEIM"), std::string::npos);
}

// A chord whose notes last differently: MusicXML has one duration per chord, so the longer notes
// travel as a voice of their own and come back as one, each note with its own length.
TEST_F(MusicXmlImportTest, AkkordMitVerschiedenenLaengen) {
    MVF& p = NeuePartitur();
    p.NeuerSatz(nullptr, 255);
    p.NeueStimme(nullptr, 0, 255);
    // The 2/4 bar lasts 192. The dotted half g1 (288) from 0 crosses it and comes back as a half
    // tied to a quarter at 192.
    p.SetzeNoten(0, 0, Noten("s k0 t m2/4 c1/2 e1/4 g1/2. g1/4:1/4 |0:1/4 a1/4"));
    const std::string xml = ErzeugeMusicXml(p, 0, StandardKanalEinst());
    if (SchemaVorhanden()) EXPECT_EQ(SchemaFehler(xml), "");
    ASSERT_EQ(Lade(Schreibe("akkord.musicxml", xml)), LESEERGEBNIS::Gelesen);
    std::vector<std::string> alle;
    for (uint8_t v = 0; v < ziel->HoleStimmenAnzahl(0); ++v)
        for (const std::string& n : Gelesen(*ziel, 0, v)) alle.push_back(n);
    // The strings sort as text, so the line at time 96 comes after those at 192.
    std::sort(alle.begin(), alle.end());
    // times in 384ths; the dotted half over the bar line comes back as tied half and quarter
    EXPECT_EQ(alle, (std::vector<std::string>{"0 c1/2 b1 d5 o0", "0 e1/4 b1 d5 o0",
                                              "0 g1/2 b0 d5 o0", "192 a1/4 b1 d5 o0",
                                              "192 g1/4 b2 d5 o0", "96 g1/4 b1 d5 o0"}));
}

// Eight parts share the six staff systems: neighbours go together, each part on staves of its
// own (the piano's two included), and the warning names it once.
TEST_F(MusicXmlImportTest, MehrAlsSechsInstrumente) {
    // With divisions set to 1, a duration of 4 is a whole note.
    auto note = [](int stimme, int zeile) {
        return "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration>"
               "<voice>" +
               std::to_string(stimme) + "</voice><type>whole</type><staff>" +
               std::to_string(zeile) + "</staff></note>";
    };
    std::string teile, liste;
    for (int t = 1; t <= 8; ++t) {
        const std::string id = "P" + std::to_string(t);
        liste += "<score-part id=\"" + id + "\"><part-name>T" + std::to_string(t) +
                 "</part-name></score-part>";
        // Part 3 has two staves, with a second voice on staff 2 reached by backup.
        teile += "<part id=\"" + id + "\"><measure number=\"1\"><attributes><divisions>1" +
                 "</divisions>" + (t == 3 ? "<staves>2</staves>" : "") + "</attributes>" +
                 note(1, 1) +
                 (t == 3 ? "<backup><duration>4</duration></backup>" + note(2, 2) : "") +
                 "</measure></part>";
    }
    const std::string xml =
        "<score-partwise><part-list>" + liste + "</part-list>" + teile + "</score-partwise>";
    ASSERT_EQ(Lade(Schreibe("acht.musicxml", xml)), LESEERGEBNIS::Gelesen);
    std::vector<std::pair<int, int>> plaetze;
    for (uint8_t v = 0; v < ziel->HoleStimmenAnzahl(0); ++v)
        plaetze.push_back({ziel->HoleStimme(0, v)->system, ziel->HoleStimme(0, v)->untersystem});
    // Nine voices come from eight parts. Parts 1 and 2 share system 1. Part 3's two staves and
    // part 4 share system 2. Parts 5 to 8 take systems 3 to 6.
    EXPECT_EQ(plaetze,
              (std::vector<std::pair<int, int>>{
                  {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("mehr als sechs Instrumente"), std::string::npos);
}

// As a job, the reading reports its progress by the measures read; a cancel gives nothing.
TEST_F(MusicXmlImportTest, AlsAuftragMitFortschrittUndAbbruch) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    const std::string xml = ErzeugeMusicXml(p, 0, StandardKanalEinst());
    struct DATEN {
        QByteArray xml;
        std::optional<XMLSATZ> satz;
    } daten{QByteArray::fromStdString(xml), std::nullopt};
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        Bearbeiten job(
            bearbeitDialog, iconMidi,
            [](Bearbeiten& j) {
                std::string fehler;
                j.Daten<DATEN>().satz = LiesMusicXml(j.Daten<DATEN>().xml, fehler, &j);
                return !j.Abgebrochen();
            },
            &daten);
        FORTSCHRITTS_REKORDER fenster;
        // Cancelling at the very first report leaves exactly one progress value and no result.
        if (abbrechen) fenster.beiFortschritt = [&job](int) { job.Abbrechen(); };
        EXPECT_EQ(BearbeiteOhneFenster(job, fenster, nullptr), !abbrechen);
        EXPECT_EQ(daten.satz.has_value(), !abbrechen);
        ASSERT_FALSE(fenster.fortschritte.empty());
        EXPECT_TRUE(std::is_sorted(fenster.fortschritte.begin(), fenster.fortschritte.end()));
        EXPECT_LT(fenster.fortschritte.back(), 100);
        if (abbrechen) EXPECT_EQ(fenster.fortschritte.size(), 1u);
        if (!abbrechen) EXPECT_GT(fenster.fortschritte.size(), 3u);
    }
}

TEST_F(MusicXmlImportTest, KennungNachInhalt) {
    // An XML declaration and comments may come before the root, and the zip signature is accepted
    // as a possible packed score. An html root and a MIDI file header are rejected.
    EXPECT_TRUE(IstMusicXmlKennung("<?xml version=\"1.0\"?>\n<!-- x -->\n<score-partwise>"));
    EXPECT_TRUE(IstMusicXmlKennung("<score-timewise version=\"3.1\">"));
    EXPECT_TRUE(IstMusicXmlKennung(std::string_view("PK\x03\x04", 4)));
    EXPECT_FALSE(IstMusicXmlKennung("<?xml version=\"1.0\"?><html/>"));
    EXPECT_FALSE(IstMusicXmlKennung("MThd"));
}

} // namespace
