/*
 * Converts the records of a 1.x file into the current model: text fields, the layout block, the
 * key name, movement and voice records, and the four opening entries of a voice. BaueMvf1Satz
 * starts from the piece's channel, system and dynamics settings. It then overlays the record's
 * channels and a system layout derived from the voice count. BaueMvf1Stimme places voice n into
 * system n/4+1, staff n%4+1, matching the four staffs per system that VerteileSysteme hands out.
 * Mvf1AnfangsNoten builds clef, key, tempo and meter entries, using Mvf1Tonart to turn the
 * three-character key name into a signature and a mode.
 */
#include "model/mvf1.h"

#include "model/textfelder.h"

#include <algorithm>
#include <cstring>

namespace {

// Key names with their signature, from seven flats to seven sharps.
struct TONARTNAME {
    const char* dur;
    const char* moll;
};
constexpr TONARTNAME tonartNamen[15] = {{"Ces", "as"}, {"Ges", "es"},  {"Des", "b"},  {"As", "f"},
                                        {"Es", "c"},   {"B", "g"},     {"F", "d"},    {"C", "a"},
                                        {"G", "e"},    {"D", "h"},     {"A", "fis"},  {"E", "cis"},
                                        {"H", "gis"},  {"Fis", "dis"}, {"Cis", "ais"}};

// Only ASCII A to Z are lowered; every other byte, including those above 127, passes through
// unchanged.
char KleinAscii(char zeichen) {
    return zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
}

// A 1.x text into a model text field, which is always larger and stays NUL-terminated.
template <size_t N> void KopiereText(char (&ziel)[N], const char* feld) {
    static_assert(N > mvf1TextLaenge);
    // Mvf1Text stops at the first NUL or after mvf1TextLaenge bytes, so text.size() is at most
    // mvf1TextLaenge, which is below N, and the copy plus its NUL fits.
    std::string text = Mvf1Text(feld, mvf1TextLaenge);
    std::memcpy(ziel, text.c_str(), text.size() + 1);
}

void UebernimmKanaele(const MVF1_SATZ& record, KANAL_EINST& kanaele) {
    for (int k = 0; k < 16; ++k) {
        KANAL& kanal = kanaele.kanal[k];
        // A channel that no slot points at keeps instrument 1.
        kanal.instrument = 1;
        // every slot takes part, also those beyond the voice count; the last one wins
        for (int slot = 0; slot < mvf1Stimmen; ++slot)
            if (record.kanal[slot] == k) kanal.instrument = record.programm[slot];
        const MVF1_KANAL& alt = record.kanaele[k];
        for (int regler = 0; regler < 13; ++regler) {
            // Bit r of the mask switches controller r on; only the low 13 bits are looked at.
            kanal.aktiv[regler] = (alt.reglerMaske >> regler) & 1;
            kanal.werte[regler][0] = alt.werte[regler][0];
            kanal.werte[regler][1] = alt.werte[regler][1];
        }
    }
}

// Voices fill systems of four staffs each.
void VerteileSysteme(int stimmen, SYSTEME& systeme) {
    // With no voices the systems copied from the piece stay as they are.
    if (stimmen < 1) return;
    // For 9 voices: 8/4+1 gives 3 systems, the first two with 4 staffs and the last with 8%4+1 =
    // 1; for 4 voices, one system of 4.
    systeme.anzahlSysteme = static_cast<uint8_t>((stimmen - 1) / 4 + 1);
    for (int s = 0; s + 1 < systeme.anzahlSysteme; ++s) systeme.untersysteme[s] = 4;
    systeme.untersysteme[systeme.anzahlSysteme - 1] = static_cast<uint8_t>((stimmen - 1) % 4 + 1);
}

NOTE OhneAbstand(uint8_t typ) {
    NOTE n;
    // Numerator 0 over denominator 1 puts the entry at distance 0, and Abstand384 never meets a
    // zero denominator.
    n.abstandNenner(1);
    n.typ(typ);
    return n;
}

} // namespace

std::string Mvf1Text(const char* feld, size_t laenge) {
    // A field without any NUL yields all laenge bytes.
    return std::string(feld, std::find(feld, feld + laenge, '\0'));
}

void UebernimmMvf1Layout(const std::array<uint8_t, mvf1LayoutLaenge>& block, LAYOUT& layout) {
    auto* ziel = reinterpret_cast<uint8_t*>(&layout);
    // The block is copied in three runs: bytes 0..77 to the start, 79..83 from zeilenabstandAn on,
    // and 84..127 from neueSeiteNachSatz on.
    std::memcpy(ziel, block.data(), 78); // format .. taktnummernAlle
    std::memcpy(ziel + offsetof(LAYOUT, zeilenabstandAn), block.data() + 79, 5); // byte 78 unused
    std::memcpy(ziel + offsetof(LAYOUT, neueSeiteNachSatz), block.data() + 84, 44);
    // System spacing is set to off and 0 whatever the copied bytes held there.
    layout.systemabstandAn = 0;
    layout.systemabstand = 0;
    TerminiereTexte(layout);
}

MVF1_TONART Mvf1Tonart(const char (&name)[4]) {
    std::string text = Mvf1Text(name, 3);
    // From the second character on the name is lowered, so "FIS" becomes "Fis" and matches a major
    // key, while "fis" matches a minor one.
    for (size_t i = 1; i < text.size(); ++i) text[i] = KleinAscii(text[i]);
    // The mode is 1 when the first byte is above 96, which covers the lowercase letters used for
    // minor keys.
    MVF1_TONART tonart{0, static_cast<uint8_t>(static_cast<unsigned char>(name[0]) > 96)};
    for (int i = 0; i < 15; ++i)
        if (text == tonartNamen[i].dur || text == tonartNamen[i].moll)
            tonart.vorzeichen = static_cast<int8_t>(i - 7);
    return tonart;
}

SATZ BaueMvf1Satz(const STUECK& stueck, const MVF1_SATZ& record) {
    SATZ satz{};
    KopiereText(satz.titel, record.titel);
    // Channels and systems are copied from the piece and then overwritten from the record, with
    // their flags 0; dynamics are copied unchanged with flag 1.
    satz.stueckKanaele = 0;
    satz.kanaele = stueck.kanaele;
    UebernimmKanaele(record, satz.kanaele);
    satz.stueckSysteme = 0;
    satz.systeme = stueck.systeme;
    VerteileSysteme(record.stimmenAnzahl, satz.systeme);
    satz.stueckDynamik = 1;
    satz.dynamikEinst = stueck.dynamikEinst;
    satz.stimmenAnzahl = record.stimmenAnzahl;
    return satz;
}

STIMME BaueMvf1Stimme(const SATZ& satz, const MVF1_SATZ& record, int stimme) {
    STIMME s{};
    KopiereText(s.name, record.namen[stimme]);
    // The voice's MIDI channel is the slot's channel byte as it stands.
    s.midiKanal = record.kanal[stimme];
    s.system = static_cast<uint8_t>(stimme / 4 + 1);
    s.untersystem = static_cast<uint8_t>(stimme % 4 + 1);
    s.satzDynamik = 1;
    s.dynamikEinst = satz.dynamikEinst;
    return s;
}

std::array<NOTE, 4> Mvf1AnfangsNoten(const MVF1_SATZ& record, int stimme) {
    NOTE schluessel = OhneAbstand(TYP_SCHLUESSEL);
    schluessel.schluessel(record.schluessel[stimme]);
    NOTE vorzeichen = OhneAbstand(TYP_VORZEICHEN);
    MVF1_TONART tonart = Mvf1Tonart(record.tonart);
    vorzeichen.vorzeichen(tonart.vorzeichen);
    vorzeichen.modus(tonart.modus);
    NOTE tempo = OhneAbstand(TYP_TEMPO);
    tempo.geschwindigkeit(record.tempo);
    // The tempo's note length is the record's meter denominator.
    tempo.tempoLaenge(record.taktNenner);
    NOTE takt = OhneAbstand(TYP_TAKT);
    // For alla breve both numerator and denominator carry TAKT_ALLA_BREVE, so
    // IstTaktCOderAllaBreve sees it in either field.
    bool allaBreve = record.taktZaehler == TAKT_ALLA_BREVE;
    takt.taktZaehler(record.taktZaehler);
    takt.taktNenner(allaBreve ? TAKT_ALLA_BREVE : record.taktNenner);
    return {schluessel, vorzeichen, tempo, takt};
}
