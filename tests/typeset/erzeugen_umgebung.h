#pragma once

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/note.h"
#include "tests/support/profil_umgebung.h"
#include "typeset/erzeugen.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Builds a voice entry by entry. Each entry starts when the note or rest before it ends (so a
// bar line stands at the end of its bar and the note after it follows at once), unless
// `Abstand` says otherwise; chord members and lyric references sound with the entry before.
class STIMMBAU {
public:
    // Starts with clef, key signature, tempo and meter, as every voice does.
    explicit STIMMBAU(uint8_t schluessel = 0, int8_t vorzeichen = 0, uint8_t taktZaehler = 4,
                      uint8_t taktNenner = 4);
    // No lead-in at all.
    static STIMMBAU Leer();

    STIMMBAU& N(const std::string& name, uint8_t laenge, uint8_t punkte = 0); // note
    STIMMBAU& A(const std::string& name);                                     // chord member
    STIMMBAU& P(uint8_t laenge, uint8_t punkte = 0);                          // rest
    STIMMBAU& Strich(uint8_t stil = 1);                                       // bar line
    STIMMBAU& Schluessel(uint8_t schluessel, int8_t verschiebung = 0);
    STIMMBAU& Tonart(int8_t vorzeichen);
    STIMMBAU& Takt(uint8_t zaehler, uint8_t nenner);
    STIMMBAU& Tempo(uint8_t laenge, uint16_t geschwindigkeit);
    STIMMBAU& Text(uint16_t erstesWort, uint8_t anzahl = 1, uint8_t position = 0,
                   uint8_t ausrichtung = 1);
    // The next entry starts zaehler/nenner after the one before it.
    STIMMBAU& Abstand(uint16_t zaehler, uint16_t nenner);

    // Marks on the last entry.
    STIMMBAU& Ornament(uint8_t code);
    STIMMBAU& Dynamik(uint8_t wert);
    STIMMBAU& Bindung(uint8_t wert);

    std::vector<NOTE> noten;

private:
    void Fuege(NOTE note, bool zeitlich);
    void Dauert(uint8_t laenge, uint8_t punkte);
    NOTE Ton(const std::string& name, uint8_t laenge) const;

    uint16_t offenZaehler = 0, offenNenner = 1; // time of the last note not yet passed on
    bool festerAbstand = false;
};

// How a voice is printed.
struct STIMM_ANGABE {
    STIMM_ANGABE(std::vector<NOTE> noten, uint8_t system = 1, uint8_t untersystem = 1,
                 uint8_t halsRichtung = 0, std::string name = {})
        : noten(std::move(noten)), system(system), untersystem(untersystem),
          halsRichtung(halsRichtung), name(std::move(name)) {}

    std::vector<NOTE> noten;
    uint8_t system;
    uint8_t untersystem;
    uint8_t halsRichtung;
    std::string name;
};

// Appends the voices to movement `satz` with their staff places, names and entries.
void FuegeStimmenEin(MVF& partitur, uint8_t satz, const std::vector<STIMM_ANGABE>& stimmen);

// A score made in the test, a request choosing all of it and the generated file.
class ERZEUGEN_TEST : public PROFIL_TEST {
protected:
    ERZEUGEN_TEST();

    // Appends a movement with these voices; returns its number.
    uint8_t Satz(const std::vector<STIMM_ANGABE>& stimmen, const std::string& titel = "");
    uint8_t Satz(const STIMMBAU& stimme) { return Satz({STIMM_ANGABE{stimme.noten}}); }

    // Generates the score with every voice chosen; returns the file's text.
    std::string Erzeuge();
    std::string LiesDatei() const;
    // The music of the first movement: what stands between "\startpiece" and its end.
    std::string Koerper();

    // Replaces the score's movements by one holding this single voice; returns its music.
    std::string EinStimmig(const STIMMBAU& stimme, uint8_t halsRichtung = 0);

    std::string Basis() const { return Heim() + "/stueck"; }

    MVF partitur;
    std::unique_ptr<AUSGABE> ausgabe = std::make_unique<AUSGABE>();
    int ergebnis = -1;
};

// The movement music of a generated text (first movement).
std::string KoerperVon(const std::string& text);
