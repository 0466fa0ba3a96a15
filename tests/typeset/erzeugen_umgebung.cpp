/*
 * Helpers for tests that build a score and generate its TeX file. STIMMBAU builds one voice's
 * entry list step by step; each timed entry carries the spacing that the step before it left open.
 * FuegeStimmenEin and Satz place such voices in a new movement of `partitur`. Erzeuge marks
 * everything, runs ErzeugeTeX and reads the written file back. KoerperVon cuts out the music body,
 * which is what most expectations compare.
 */
#include "tests/typeset/erzeugen_umgebung.h"

#include "model/notenname.h"
#include "platform/textfeld.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// A voice opens with clef, key, a tempo of 120 per quarter and a time signature; Leer starts from
// no entries at all.
STIMMBAU::STIMMBAU(uint8_t schluessel, int8_t vorzeichen, uint8_t taktZaehler, uint8_t taktNenner) {
    noten = {NeuerSchluessel(schluessel), NeueVorzeichen(vorzeichen), NeuesTempo(4, 120),
             NeuerTakt(taktZaehler, taktNenner)};
}

STIMMBAU STIMMBAU::Leer() {
    STIMMBAU bau;
    bau.noten.clear();
    return bau;
}

NOTE STIMMBAU::Ton(const std::string& name, uint8_t laenge) const {
    uint8_t typ = 0, oktave = 0;
    int8_t versetzung = 0;
    // An unparsable note name throws invalid_argument carrying the name, so a typo in a test fails
    // loudly.
    if (!NotenNote(typ, versetzung, oktave, name)) throw std::invalid_argument(name);
    return NeueNote(typ, laenge, oktave, versetzung);
}

// Timed entries, and any entry after Abstand, take the open spacing, which is then reset to 0/1.
// Chord notes and lyrics added with `zeitlich` false leave the spacing open, so it passes on to
// the next timed entry.
void STIMMBAU::Fuege(NOTE note, bool zeitlich) {
    if (zeitlich || festerAbstand) {
        note.abstandZaehler(offenZaehler);
        note.abstandNenner(offenNenner);
        offenZaehler = 0;
        offenNenner = 1;
        festerAbstand = false;
    }
    noten.push_back(note);
}

// `punkte` must be 0, 1 or 2 to index the tables. A dotted quarter gives 3/(4*2) = 3/8, and a
// double-dotted half gives 7/(2*4) = 7/8.
void STIMMBAU::Dauert(uint8_t laenge, uint8_t punkte) {
    static const uint16_t zaehler[] = {1, 3, 7};
    static const uint16_t faktor[] = {1, 2, 4};
    offenZaehler = zaehler[punkte];
    offenNenner = static_cast<uint16_t>(laenge * faktor[punkte]);
}

STIMMBAU& STIMMBAU::N(const std::string& name, uint8_t laenge, uint8_t punkte) {
    NOTE note = Ton(name, laenge);
    note.punktierung(punkte);
    Fuege(note, true);
    Dauert(laenge, punkte);
    return *this;
}

// Takes its length and dots from the last entry, so the voice must not be empty.
STIMMBAU& STIMMBAU::A(const std::string& name) {
    NOTE note = Ton(name, noten.back().laenge());
    note.punktierung(noten.back().punktierung());
    Fuege(note, false);
    return *this;
}

STIMMBAU& STIMMBAU::P(uint8_t laenge, uint8_t punkte) {
    NOTE pause = NeuePause(laenge);
    pause.punktierung(punkte);
    Fuege(pause, true);
    Dauert(laenge, punkte);
    return *this;
}

STIMMBAU& STIMMBAU::Strich(uint8_t stil) {
    Fuege(NeuerTaktstrich(stil), true);
    return *this;
}

STIMMBAU& STIMMBAU::Schluessel(uint8_t schluessel, int8_t verschiebung) {
    Fuege(NeuerSchluessel(schluessel, verschiebung), true);
    return *this;
}

STIMMBAU& STIMMBAU::Tonart(int8_t vorzeichen) {
    Fuege(NeueVorzeichen(vorzeichen), true);
    return *this;
}

STIMMBAU& STIMMBAU::Takt(uint8_t zaehler, uint8_t nenner) {
    Fuege(NeuerTakt(zaehler, nenner), true);
    return *this;
}

STIMMBAU& STIMMBAU::Tempo(uint8_t laenge, uint16_t geschwindigkeit) {
    Fuege(NeuesTempo(laenge, geschwindigkeit), true);
    return *this;
}

STIMMBAU& STIMMBAU::Text(uint16_t erstesWort, uint8_t anzahl, uint8_t position,
                         uint8_t ausrichtung) {
    NOTE text = NeuerLiedtext(erstesWort, anzahl);
    text.textPosition(position);
    text.textAusrichtung(ausrichtung);
    Fuege(text, false);
    return *this;
}

// The spacing set here is given to the very next entry, even an untimed one.
STIMMBAU& STIMMBAU::Abstand(uint16_t zaehler, uint16_t nenner) {
    offenZaehler = zaehler;
    offenNenner = nenner;
    festerAbstand = true;
    return *this;
}

// Ornament, Dynamik and Bindung change the last entry, so an entry must come first.
STIMMBAU& STIMMBAU::Ornament(uint8_t code) {
    noten.back().ornament(code);
    return *this;
}

STIMMBAU& STIMMBAU::Dynamik(uint8_t wert) {
    noten.back().dynamik(wert);
    return *this;
}

STIMMBAU& STIMMBAU::Bindung(uint8_t wert) {
    noten.back().bindung(wert);
    return *this;
}

// Each voice is numbered by its index in `stimmen`.
void FuegeStimmenEin(MVF& partitur, uint8_t satz, const std::vector<STIMM_ANGABE>& stimmen) {
    for (std::size_t v = 0; v < stimmen.size(); ++v) {
        const auto nummer = static_cast<uint8_t>(v);
        partitur.NeueStimme(nullptr, satz, nummer);
        STIMME& stimme = *partitur.HoleStimme(satz, nummer);
        stimme.system = stimmen[v].system;
        stimme.untersystem = stimmen[v].untersystem;
        stimme.halsRichtung = stimmen[v].halsRichtung;
        SetzeTextfeld(stimme.name, stimmen[v].name);
        partitur.SetzeNoten(satz, nummer, stimmen[v].noten);
    }
}

ERZEUGEN_TEST::ERZEUGEN_TEST() : partitur(nullptr, nullptr) {
    ausgabe->partitur = &partitur;
    ausgabe->name = Basis();
    partitur.HoleStueck().standardLayout = 0;
    partitur.HoleStueck().standardSysteme = 0;
    // Every voice opens with a tempo; the cases that are about its mark switch it on.
    partitur.HoleStueck().layout.geschwindigkeitAusgeben = 0;
}

uint8_t ERZEUGEN_TEST::Satz(const std::vector<STIMM_ANGABE>& stimmen, const std::string& titel) {
    const uint8_t satz = partitur.HoleStueck().satzAnzahl;
    partitur.NeuerSatz(nullptr, satz);
    // Copies at most 127 characters of the title.
    titel.copy(partitur.HoleSatz(satz)->titel, 127);
    FuegeStimmenEin(partitur, satz, stimmen);
    return satz;
}

std::string ERZEUGEN_TEST::LiesDatei() const {
    // Read in binary so that any carriage return stays visible to the checks.
    std::ifstream datei(Basis() + ".TeX", std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

std::string ERZEUGEN_TEST::Erzeuge() {
    MarkiereAlles(*ausgabe);
    ergebnis = ErzeugeTeX(*ausgabe);
    return LiesDatei();
}

std::string ERZEUGEN_TEST::Koerper() {
    return KoerperVon(Erzeuge());
}

std::string ERZEUGEN_TEST::EinStimmig(const STIMMBAU& stimme, uint8_t halsRichtung) {
    while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
    Satz({STIMM_ANGABE{stimme.noten, 1, 1, halsRichtung}});
    return Koerper();
}

// The body starts after "\startpiece%\n%" and ends at the line break before "stoppiece". If either
// marker is missing, a marker text is returned, which makes a failing expectation show what went
// wrong.
std::string KoerperVon(const std::string& text) {
    const std::string anfang = "\\startpiece%\n%";
    auto start = text.find(anfang);
    if (start == std::string::npos) return "(kein \\startpiece)";
    start += anfang.size();
    auto ende = text.find("stoppiece\n", start);
    if (ende == std::string::npos) return "(kein Ende)";
    ende = text.rfind('\n', ende);
    return text.substr(start, ende - start);
}
