/*
 * Builds the example scores that the TeX tests hand to generation. Each helper returning a
 * STIMMBAU assembles one voice's note list through chained calls. NeuerSatz appends a movement,
 * sets its texts and music size and inserts the voices. The three Fuelle functions set piece-wide
 * fields and then call NeuerSatz in a fixed order. Later calls that name a movement by index, such
 * as HoleSatz(0) or SetzeNotentext(4), depend on that order.
 */
#include "tests/typeset/tex_beispiele.h"

#include "platform/textfeld.h"
#include "tests/typeset/erzeugen_umgebung.h"

#include <vector>

namespace {

// Appends one movement and fills it. It takes the current satzAnzahl as the new index, so the
// movement lands after the existing ones. In a fresh piece the calls therefore produce indices 0,
// 1, 2 and so on. The voices are inserted last, after the titles and size are in place.
void NeuerSatz(MVF& partitur, const std::string& titel, uint8_t groesse,
               const std::vector<STIMM_ANGABE>& stimmen) {
    const uint8_t satz = partitur.HoleStueck().satzAnzahl;
    partitur.NeuerSatz(nullptr, satz);
    SATZ& daten = *partitur.HoleSatz(satz);
    SetzeTextfeld(daten.titel, titel);
    SetzeTextfeld(daten.komponist, "Satzkomponist");
    daten.stueckSysteme = 0;
    daten.systeme.groesse = groesse;
    FuegeStimmenEin(partitur, satz, stimmen);
}

// The first constructor argument takes the same codes as Schluessel, as Bass shows with 6.
STIMMBAU Sopran() {
    STIMMBAU s(0, 1);
    s.N("g1", 4).Dynamik(7).Text(1).N("a1", 4).Bindung(0).Text(2).N("h1", 4).Bindung(2).Text(3);
    s.N("c2", 4).Text(4, 1, 0, 2).Strich(1);
    s.N("d2", 8).Text(5, 1, 0, 0).N("e2", 8).N("d2", 8).N("c2", 8).N("h1", 2).Dynamik(6);
    s.Strich(2);
    // These are six notes of value 12 in a row, the only value in this voice that is not a power
    // of two.
    for (const char* ton : {"g1", "a1", "h1", "c2", "h1", "a1"}) s.N(ton, 12);
    s.N("a1", 2).Ornament(1).Strich(4);
    s.N("fis1", 4).Text(6, 1, 1).N("f1", 4).N("fis1", 4).N("g1", 4).Ornament(11).Text(7, 1, 2);
    s.Strich(5);
    // A adds a tone to the note before it, so g1 becomes a three-tone chord before the rests.
    s.N("g1", 2).A("h1").A("d2").P(4).P(8).P(8).Strich(1).Strich(7);
    // This is the same Bindung(0)/Bindung(2) pair as at the start of the voice, here joining two
    // whole notes of one pitch.
    s.N("g1", 1).Bindung(0).Strich(1).Strich(8);
    s.N("g1", 1).Bindung(2).Strich(3);
    return s;
}

STIMMBAU Alt() {
    STIMMBAU a(0, 1);
    a.N("d1", 4).N("d1", 4).N("d1", 4).N("e1", 4).Strich(1);
    a.N("fis1", 2).A("a1").N("g1", 2).Strich(2);
    // The half note with 1 as third argument plus the quarter fills the bar. This holds if that
    // argument adds half the value: 3/4 + 1/4 = 1.
    a.N("d1", 2, 1).N("e1", 4).Strich(4);
    a.N("d1", 1).Strich(5);
    a.N("d1", 2).P(2).Strich(1).Strich(7);
    a.N("d1", 1).Strich(1).Strich(8);
    a.N("h", 1).Strich(3);
    return a;
}

STIMMBAU Bass() {
    STIMMBAU b(6, 1);
    b.N("G", 4).Dynamik(9).N("D", 4).N("G", 4).N("H", 4).Strich(1);
    b.N("c", 16).N("d", 16).N("e", 16).N("fis", 16).N("g", 4).Dynamik(4).N("d", 2).Strich(2);
    b.Schluessel(0).N("g1", 2).N("d1", 2).Strich(4);
    b.Schluessel(6).N("d", 1).Strich(5);
    b.N("G", 2).A("D").P(2).Strich(1).Strich(7);
    b.N("D", 1).Strich(1).Strich(8);
    b.N("G", 1).Strich(3);
    return b;
}

STIMMBAU Ornamente() {
    STIMMBAU o;
    for (uint8_t code = 1; code <= 35; ++code) {
        o.N(code % 2 ? "a1" : "d2", 4).Ornament(code);
        if (code % 4 == 0) o.Strich(1);
    }
    o.N("c2", 4).Strich(1);
    // The loop sets eight dynamic codes on alternating pitches. The bar lines after 3 and after 10
    // split them into two bars of four quarters.
    for (uint8_t wert : {0, 1, 2, 3, 7, 8, 9, 10}) {
        o.N(wert % 2 ? "e1" : "f2", 4).Dynamik(wert);
        if (wert == 3 || wert == 10) o.Strich(1);
    }
    // a key change shows at once; a new meter only at the next bar line, so it stands before it
    o.Tonart(-3).N("es1", 4).N("e1", 4).N("as1", 4).N("b1", 4).Takt(3, 4).Strich(2);
    // The three quarters match the 3/4 set at the end of the bar before.
    o.N("c2", 4).N("es2", 4).N("f2", 4).Takt(254, 254).Strich(1);
    o.Tempo(2, 60).N("g1", 2).N("g1", 2).Takt(255, 255).Strich(1);
    o.Tonart(2).N("fis1", 2).N("cis2", 2).Strich(1);
    o.N("d1", 1).Strich(3);
    return o;
}

// A hairpin over a bar of five quarters: longer than a whole note, so written out as a word.
STIMMBAU LangeGabel(const char* ton, uint8_t schluessel, uint8_t gabel) {
    // The last two constructor arguments give a bar of five quarters, and each of the five notes
    // carries the hairpin code.
    STIMMBAU g(schluessel, 0, 5, 4);
    for (int i = 0; i < 5; ++i) g.N(ton, 4).Dynamik(gabel);
    // The closing bar holds a half and a half with 1 as third argument, which is 1/2 + 3/4 = 5/4
    // under the same reading as in Alt.
    g.Strich(1).N(ton, 2).Dynamik(8).N(ton, 2, 1).Strich(3);
    return g;
}

} // namespace

// Sets the piece-wide fields and then builds four movements as indices 0 to 3. The later HoleSatz,
// SetzeNotentext and SetzeStrophentext calls rely on those indices.
void FuelleBeispielStueck(MVF& partitur) {
    STUECK& stueck = partitur.HoleStueck();
    SetzeTextfeld(stueck.titel, "Beispiel f\x81r alle Regeln");
    SetzeTextfeld(stueck.komponist, "Melvora");
    stueck.standardLayout = 0;
    stueck.standardSysteme = 0;
    LAYOUT& layout = stueck.layout;
    layout.geschwindigkeitAusgeben = 1;
    layout.taktnummernAlle = 2;
    layout.zeilenabstandAn = 1;
    layout.zeilenabstand = 30;
    layout.systemabstandAn = 1;
    layout.systemabstand = 12;
    // Only bit 2 of randAn is set.
    layout.randAn = 1 << 2;
    layout.textbreite = 160;
    partitur.SetzeNotenabstand(true, 220);

    NeuerSatz(partitur, "Lied", 20,
              {{Sopran().noten, 1, 1, 0, "Sopran"},
               {Alt().noten, 2, 1, 2, "Alt"},
               {Bass().noten, 2, 2, 0, "Ba\xE1"}});
    // This is changed after NeuerSatz, which itself sets only the movement-wide groesse.
    partitur.HoleSatz(0)->systeme.systemGroesse[1] = 80;
    partitur.SetzeNotentext(0, "Lie- be, komm \x81- ber Feld und Flur");

    NeuerSatz(partitur, "Zeichen", 24, {{Ornamente().noten, 1, 1, 0, "Oboe"}});
    partitur.SetzeStrophentext(1, "Erste Zeile\nzweite Zeile\n\nNeue Strophe");

    // The two LangeGabel voices use hairpin codes 6 and 4 and start in different clefs.
    NeuerSatz(partitur, "Klein", 16,
              {{LangeGabel("g1", 0, 6).noten, 1, 1, 0, "Oben"},
               {LangeGabel("c", 6, 4).noten, 2, 1, 0, "Unten"}});
    partitur.HoleSatz(2)->systeme.systemGroesse[1] = 75;

    NeuerSatz(partitur, "Gro\xE1", 28, {{LangeGabel("e2", 0, 4).noten, 1, 1, 0, "Solo"}});
}

// Retitles the piece and appends one movement with a single bar: two quarters and a half.
void FuelleKurzesStueck(MVF& partitur) {
    SetzeTextfeld(partitur.HoleStueck().titel, "Anhang");
    NeuerSatz(partitur, "Nachtrag", 20,
              {{STIMMBAU().N("c1", 4).N("e1", 4).N("g1", 2).Strich(3).noten, 1, 1, 0, "Fl\x94te"}});
}

namespace {

// Strich() without an argument marks the inner bar lines here.
STIMMBAU Tonarten() {
    STIMMBAU t(0, 1);
    t.N("fis1", 4).N("g1", 4).N("a1", 2).Strich();
    t.Tonart(0).N("fis1", 4).N("f1", 4).N("g1", 2).Tonart(-1).Strich();
    t.N("b1", 4).N("h1", 4).N("c2", 2).Strich();
    // Each meter is set before the bar that it governs. 3/4 comes before the three quarters, and
    // 2/4 comes at the end of that bar, before e1 and fis1.
    t.Takt(3, 4).N("a1", 4).N("g1", 4).N("f1", 4).Takt(2, 4).Strich();
    t.N("e1", 4).N("fis1", 4).Strich(4);
    t.Tonart(2).N("d1", 2).Strich(5);
    return t;
}

STIMMBAU Tenor() {
    STIMMBAU t(0, 0);
    // This replaces element 0 of the list that the constructor filled with a clef built by
    // NeuerSchluessel. BassOktaviert does the same with 1 instead of -1.
    t.noten[0] = NeuerSchluessel(0, -1);
    t.N("g", 8).N("a", 8).N("h", 8).N("c1", 8).N("d1", 4).Dynamik(8).N("g", 4).Strich();
    t.N("c1", 2).Dynamik(6).N("e1", 4).N("g1", 4).Strich(3);
    return t;
}

STIMMBAU BassOktaviert() {
    STIMMBAU b(6, 0);
    b.noten[0] = NeuerSchluessel(6, 1);
    b.N("c1", 8).N("h", 8).N("a", 8).N("g", 8).N("f", 2).Strich();
    b.Schluessel(6).N("C", 2).N("G", 2).Strich(3);
    return b;
}

STIMMBAU HoheSechzehntel() {
    STIMMBAU h;
    // Sixteen sixteenths, starting on c3 because i starts even, fill one 4/4 bar.
    for (int i = 0; i < 16; ++i) h.N(i % 2 ? "a2" : "c3", 16);
    h.Strich().N("c3", 1).Strich(3);
    return h;
}

STIMMBAU Sekunden() {
    STIMMBAU s;
    // Each chord is built from a note followed by A calls that add the step next to it.
    s.N("c1", 4).A("d1").N("f1", 4).A("g1").A("a1").N("h1", 4).A("c2").N("d2", 4).A("e2").Strich();
    s.N("e1", 2).A("f1").A("a1").N("c2", 2).A("d2").A("f2").Strich(3);
    return s;
}

STIMMBAU OhneTaktstriche() {
    STIMMBAU o;
    const char* toene[] = {"c1", "d1", "e1", "f1", "g1", "a1", "h1", "c2"};
    // There are 240 notes and no bar line. Every third index, starting at 0, is an eighth, giving
    // 80 eighths and 160 quarters, or 10 + 40 = 50 whole notes.
    for (int i = 0; i < 240; ++i) o.N(toene[i % 8], i % 3 ? 4 : 8);
    return o;
}

STIMMBAU Oberstimme() {
    STIMMBAU o(0, -1, 3, 4);
    for (int takt = 0; takt < 8; ++takt) {
        // A quarter, two eighths and a quarter fill the 3/4 bar. The text numbers cycle 1, 2, 3,
        // 4.
        o.N("f2", 4).Text(1 + takt % 4).N("e2", 8).N("d2", 8).N("c2", 4);
        o.Strich(takt == 7 ? 3 : 1);
    }
    return o;
}

// A singer above the piano: its lyrics and dynamics must stay clear of the piano's staff, its
// hairpin ends before the bar line.
STIMMBAU Gesang() {
    STIMMBAU g(0, -1, 3, 4);
    for (int takt = 0; takt < 8; ++takt) {
        // Bar 0 gets code 7, bar 3 gets code 8 and the others get 5.
        const uint8_t zeichen = takt == 0 ? 7 : takt == 3 ? 8 : 5;
        const uint8_t gabel = takt == 2 ? 6 : 5; // a crescendo up to the next bar's forte
        // The text numbers run backwards, 4, 3, 2, 1, against the cycle in Oberstimme.
        g.N("a1", 4).Dynamik(zeichen).Text(4 - takt % 4);
        g.N("g1", 4).Dynamik(gabel).N("f1", 4).Dynamik(gabel);
        g.Strich(takt == 7 ? 3 : 1);
    }
    return g;
}

STIMMBAU Unterstimme() {
    STIMMBAU u(6, -1, 3, 4);
    for (int takt = 0; takt < 8; ++takt) {
        // A single F and two two-tone chords fill each 3/4 bar. The first bar alone gets dynamic
        // code 2.
        u.N("F", 4).Dynamik(takt == 0 ? 2 : 5).N("c", 4).A("f").N("a", 4).A("c1");
        u.Strich(takt == 7 ? 3 : 1);
    }
    return u;
}

// Soprano and alto on one staff, each with its own rhythm, beams and a rest.
STIMMBAU Sopranstimme() {
    STIMMBAU s;
    s.N("e2", 4).N("d2", 8).N("c2", 8).N("h1", 4).N("c2", 4).Strich();
    // A half, a quarter rest and a quarter fill the bar.
    s.N("d2", 2).P(4).N("e2", 4).Strich();
    s.N("c2", 1).Strich(3);
    return s;
}

STIMMBAU Altstimme() {
    STIMMBAU a;
    a.N("g1", 4).N("g1", 4).N("f1", 8).N("e1", 8).N("e1", 4).Strich();
    a.N("f1", 4).P(4).N("gis1", 2).Strich();
    a.N("e1", 1).Strich(3);
    return a;
}

STIMMBAU Bassbegleitung() {
    STIMMBAU b(6);
    b.N("c", 2).N("G", 2).Strich().N("d", 2).N("e", 2).Strich().N("A", 1).Strich(3);
    return b;
}

// Long syllables under short notes next to short ones, centred and to one side.
// Dynamic marks on neighbouring short notes.
STIMMBAU Dynamik() {
    STIMMBAU d;
    const uint8_t zeichen[] = {0, 1, 2, 3, 7, 8, 9, 10};
    // These are the same eight codes as in Ornamente, on eight eighths that fill one bar.
    for (uint8_t z : zeichen) d.N("g1", 8).Dynamik(z);
    d.Strich(3);
    return d;
}

// Beams over leaps: an inner note beyond the line from the first notes to the last ones.
STIMMBAU Spruenge() {
    STIMMBAU b;
    const char* achtel[] = {"c1", "c1", "c1", "c3", "e1", "e2", "g1", "e1"};
    for (const char* ton : achtel) b.N(ton, 8);
    // Four eighths, four sixteenths and two eighths (2 + 1 + 1 quarters) fill the second bar.
    b.Strich().N("a2", 8).N("c1", 8).N("c1", 8).N("c1", 8);
    const char* sechzehntel[] = {"g1", "g2", "g1", "g2"};
    for (const char* ton : sechzehntel) b.N(ton, 16);
    b.N("c1", 8).N("e2", 8).Strich(3);
    return b;
}

// A first ending marked after the first note of its bar.
STIMMBAU VoltaImTakt() {
    STIMMBAU v;
    // Bar line code 7 follows the first half note, in the middle of the bar.
    v.N("c1", 1).Strich(4).N("e1", 2).Strich(7).N("f1", 2).Strich(5).Strich(8).N("d1", 1);
    v.Strich(3);
    return v;
}

// Notes that sound across bar lines: a syncopated melody with a held chord over a bass note
// tied through the middle of the piece.
STIMMBAU Synkopen() {
    STIMMBAU s;
    // No bar lines are given until the end. The values add up to four whole notes, so the d2, e2
    // and a2 reach across beats and bars.
    s.N("c2", 4).N("d2", 2).N("e2", 2).N("f2", 4).N("g2", 4).N("a2", 2, 1).N("g2", 4);
    s.N("f2", 2).A("a2").N("e2", 4).N("d2", 2).Strich(3);
    return s;
}

STIMMBAU Haltetoene() {
    STIMMBAU h(6);
    // The values also add up to four whole notes, 1 + 1/2 + 1 + 1/2 + 1, matching Synkopen.
    h.N("C", 1).N("G", 2).N("c", 1).N("F", 2).N("G", 1).Strich(3);
    return h;
}

// Silence: an alto entering in the second bar and leaving before the end under a soprano that
// sings throughout, a bass silent for a whole bar in between.
STIMMBAU Einsatz() {
    STIMMBAU a;
    // The voice starts with Abstand and ends without a bar line, after 1 3/8 whole notes of sound.
    a.Abstand(1, 1).N("e1", 4).N("f1", 4).N("g1", 2).N("a1", 4).N("g1", 8);
    return a;
}

STIMMBAU Durchgehend() {
    STIMMBAU s;
    // The values add up to four whole notes.
    s.N("c2", 2).N("d2", 2).N("e2", 1).N("f2", 2).N("e2", 4).N("d2", 4).N("c2", 1).Strich(3);
    return s;
}

STIMMBAU MitStillemTakt() {
    STIMMBAU b(6);
    b.N("c", 1).Abstand(2, 1).N("G", 1).N("C", 1).Strich(3);
    return b;
}

// A meter change entered after the note of its moment.
STIMMBAU TaktNachNote() {
    STIMMBAU t(0, 0, 3, 4);
    // The c2 and the notes after the Takt call add up to 1/4 + 1/8 + 1/8 + 1/4 + 1/4, one bar of
    // the new 4/4.
    t.N("c1", 4).N("e1", 4).N("g1", 4).Strich().N("c2", 4).Abstand(0, 1).Takt(4, 4);
    t.Abstand(1, 4).N("h1", 8).N("a1", 8).N("g1", 4).N("f1", 4).Strich().N("e1", 1).Strich(3);
    return t;
}

// Beams by the beats of 4/4, 3/4 and 6/8.
STIMMBAU BalkenNachSchlaegen() {
    STIMMBAU b;
    const char* toene[] = {"c2", "d2", "e2", "f2", "g2", "f2", "e2", "d2"};
    for (const char* ton : toene) b.N(ton, 8);
    b.Strich();
    for (const char* ton : toene) b.N(ton, 16);
    // Eight sixteenths plus a half fill the second 4/4 bar.
    b.N("c2", 2).Strich().Takt(3, 4);
    for (int i = 0; i < 6; ++i) b.N(toene[i], 8);
    b.Strich().Takt(6, 8);
    for (int i = 0; i < 6; ++i) b.N(toene[i], 8);
    b.Strich(3);
    return b;
}

STIMMBAU Silben() {
    STIMMBAU s;
    for (uint16_t wort = 1; wort <= 8; ++wort) {
        s.N(wort % 2 ? "g1" : "a1", 4).Text(wort);
        if (wort % 4 == 0) s.Strich();
    }
    // Four eighths carrying text each alternate with an eighth without text, filling one bar.
    for (uint16_t wort = 1; wort <= 4; ++wort) s.N("c2", 8).Text(wort, 1, 0, 0).N("h1", 8);
    s.Strich(3);
    return s;
}

} // namespace

// Builds sixteen movements as indices 0 to 15.
void FuelleMaengelStueck(MVF& partitur) {
    STUECK& stueck = partitur.HoleStueck();
    SetzeTextfeld(stueck.titel, "Gr\x81\xE1"
                                "e & 100% #1");
    // The composer field carries _, {, }, ~, ^ and a backslash.
    SetzeTextfeld(stueck.komponist, "M_ller {2024} ~^\\");
    stueck.standardLayout = 0;
    stueck.standardSysteme = 0;

    NeuerSatz(partitur, "Tonarten & Takte", 20, {{Tonarten().noten, 1, 1, 0, "Fl\x94te"}});
    partitur.SetzeNotentext(0, "a&b 50% #1 x_y");
    partitur.SetzeStrophentext(0, "20% Rabatt & mehr\n{Ende} $5");
    NeuerSatz(partitur, "Oktavschl\x81ssel", 20,
              {{Tenor().noten, 1, 1, 0, "Tenor"}, {BassOktaviert().noten, 2, 1, 0, "Bass 8va"}});
    NeuerSatz(
        partitur, "Balken und Sekunden", 20,
        {{HoheSechzehntel().noten, 1, 1, 0, "Geige"}, {Sekunden().noten, 2, 1, 0, "Klavier"}});
    NeuerSatz(partitur, "Ohne Taktstriche", 20, {{OhneTaktstriche().noten, 1, 1, 0, "Lang"}});
    NeuerSatz(partitur, "Zwei Systeme", 20,
              {{Gesang().noten, 1, 1, 0, "Gesang"},
               {Oberstimme().noten, 2, 1, 0, "Klavier"},
               {Unterstimme().noten, 2, 2, 0, "Acoustic Grand Piano"}});
    // Index 4 is the movement built just above, with Gesang as its only voice that has text.
    partitur.SetzeNotentext(4, "La- la- lei, lu");
    NeuerSatz(partitur, "Zwei Stimmen auf einem System", 20,
              {{Sopranstimme().noten, 1, 1, 0, "Sopran"},
               {Altstimme().noten, 1, 1, 0, "Alt"},
               {Bassbegleitung().noten, 2, 1, 0, "Bass"}});
    NeuerSatz(partitur, "Silben", 20, {{Silben().noten, 1, 1, 0, "Gesang"}});
    NeuerSatz(partitur, "Dynamik", 20, {{Dynamik().noten, 1, 1, 0, "Horn"}});
    NeuerSatz(partitur, "Taktwechsel nach der Note", 20, {{TaktNachNote().noten, 1, 1, 0, "Horn"}});
    NeuerSatz(partitur, "Balken nach Schl\x84gen", 20,
              {{BalkenNachSchlaegen().noten, 1, 1, 0, "Fl\x94te"}});
    NeuerSatz(partitur, "Pausen", 20,
              {{Durchgehend().noten, 1, 1, 0, "Sopran"},
               {Einsatz().noten, 1, 1, 0, "Alt"},
               {MitStillemTakt().noten, 2, 1, 0, "Bass"}});
    NeuerSatz(partitur,
              "\x9A"
              "berbindungen",
              20, {{Synkopen().noten, 1, 1, 0, "Geige"}, {Haltetoene().noten, 2, 1, 0, "Bass"}});
    NeuerSatz(partitur, "Volta im Takt", 20, {{VoltaImTakt().noten, 1, 1, 0, "Horn"}});
    NeuerSatz(partitur,
              "Balken \x81"
              "ber Spr\x81"
              "ngen",
              20, {{Spruenge().noten, 1, 1, 0, "Horn"}});
    // Index 6 is the Silben movement, not the one built just before this call.
    partitur.SetzeNotentext(6,
                            "a Wunderbarerweise o Himmelsleiter zu Ungeduldigkeit ja Sonnenblumen");
    // four voices on the upper staff over a piano whose hands came as two systems named alike
    NeuerSatz(partitur, "Vier Stimmen und ein Klavier", 20,
              {{Sopranstimme().noten, 1, 1, 0, "Chor"},
               {Altstimme().noten, 1, 1, 0, "Chor"},
               {Einsatz().noten, 1, 1, 0, "Chor"},
               {Durchgehend().noten, 1, 1, 0, "Chor"},
               {Sopranstimme().noten, 2, 1, 0, "Piano RH"},
               {Bassbegleitung().noten, 3, 1, 0, "Piano LH"}});
    // twelve staffs at 28.8pt would be taller than the page
    std::vector<STIMM_ANGABE> chor;
    // Three systems of four positions give twelve entries, each a fresh Sopranstimme.
    for (uint8_t system = 1; system <= 3; ++system)
        for (uint8_t unter = 1; unter <= 4; ++unter)
            chor.push_back({Sopranstimme().noten, system, unter});
    NeuerSatz(partitur, "Viele Systeme", 28, chor);
}
