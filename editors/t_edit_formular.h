#pragma once

#include "model/note.h"
#include "platform/fenster.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// The entry form of the text note editor as values: what the user typed (UTF-8) and what
// the lists, value sets and spin buttons have chosen. The window only copies between its
// controls and this record; reading and filling follow the rules here.

// Choices of "Eintragtyp", in list order.
enum EINTRAGTYP : int {
    EINTRAG_NOTE,
    EINTRAG_SCHLUESSEL,
    EINTRAG_VORZEICHEN,
    EINTRAG_TAKT,
    EINTRAG_TAKTSTRICH,
    EINTRAG_TEMPO,
    EINTRAG_LIEDTEXT,
};
constexpr std::array<const char*, 7> eintragTypNamen = {
    "Note", "Schlüssel", "Vorzeichen", "Takt", "Taktstrich", "Tempo", "Liedtext"};

// Values of the meter denominator's spin button; "C" and "A" stand for common time and
// alla breve.
constexpr std::array<const char*, 16> taktNennerWerte = {
    "1", "2", "3", "4", "6", "8", "12", "16", "24", "32", "48", "64", "96", "128", "C", "A"};
constexpr int taktNennerC = 14;
constexpr int taktNennerA = 15;

// Octave-shift buttons from +2 down to -2.
constexpr std::array<const char*, 5> oktavVerschiebungTexte = {"16", "8", "0", "-8", "-16"};

constexpr int geschwindigkeitMax = 65535;

struct TEDIT_FORMULAR {
    std::string abstandZaehler = "0";
    std::string abstandNenner = "1";
    int eintragTyp = EINTRAG_NOTE;
    // note or rest
    std::string note;
    std::string laenge;
    std::string punkte;
    std::string bindung;
    std::string dynamik;
    std::string ornament;
    // clef
    int schluessel = 0;
    int oktavVerschiebung = 0; // -2 … +2
    // key signature
    int vorzeichen = 0; // -7 … +7
    int modus = 0;
    // meter
    std::string taktZaehler = "4";
    int taktNenner = 3; // index in taktNennerWerte
    // bar line
    int taktstrich = 0;
    // tempo
    std::string tempoLaenge = "4";
    int geschwindigkeit = 120;
    // lyric reference
    int textTyp = 0;
    int textPosition = 0;
    int erstesWort = 0;
    int letztesWort = 0;
    int textAusrichtung = 2;
};

enum class TEDIT_FEHLER {
    Keiner,
    Positionszaehler,
    Positionsnenner,
    Notenangabe,
    Laengenangabe,
    PunktierteTriole,
    Ornamentangabe,
    Taktzaehler,
    Tempolaenge,
    Wortanzahl,
};

struct TEDIT_LESEERGEBNIS {
    NOTE note;
    TEDIT_FEHLER fehler = TEDIT_FEHLER::Keiner;
    bool Gelungen() const { return fehler == TEDIT_FEHLER::Keiner; }
};

// Reads the form into a new entry. Blanks in typed values do not count; the checks run in a
// fixed order and the first failing one is reported.
TEDIT_LESEERGEBNIS LiesFormular(const TEDIT_FORMULAR& formular);

// Shows the message of a failed check as an error box with a single Cancel button.
void ZeigeFormularFehler(FENSTER fenster, TEDIT_FEHLER fehler);

// The form after a reset: defaults everywhere, except that length, dots and the chosen
// entry type stay, so that consecutive notes of one length need no retyping.
TEDIT_FORMULAR LeeresFormular(const TEDIT_FORMULAR& bisher);

// The form showing `note`. Values the entry does not determine stay as in `bisher`;
// `woerter` is the size of the word list the lyric fields choose from.
TEDIT_FORMULAR FormularAusNote(const NOTE& note, const TEDIT_FORMULAR& bisher, size_t woerter);

// "Eintragtyp" of an entry; -1 for the unused kinds 14 and 15.
int EintragTypVon(const NOTE& note);

// Distance proposed for the entry after `note`: the length of a note or rest, 0/1 otherwise.
std::pair<int, int> NaechsterAbstand(const NOTE& note);
