/*
 * Reads a score file in the order PartiturBytes writes it: identifier, piece record, each movement
 * record followed by its voices, each voice by its entries, then a note text and a verse text per
 * movement, and finally the spacing pair. Records are read byte for byte into the structs, which
 * the static_assert ties to little-endian hosts. Every text field is re-terminated right after
 * reading, since file bytes need not hold a NUL. Movements and voices are appended to the score as
 * soon as they are complete, so a damaged file leaves what came before the damage in place.
 * MeldeLeseergebnis ends every path.
 */
#include "model/mvf_datei.h"

#include "model/dateileser.h"
#include "model/textfelder.h"
#include "platform/meldung.h"

#include <bit>
#include <cstring>
#include <optional>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "score files hold little-endian records that are read as they stand");

namespace {

void TerminiereTexte(KANAL_EINST& kanaele) {
    for (auto& bezeichnung : kanaele.bezeichnungen) Terminiere(bezeichnung);
}

// The piece's texts include those inside its layout and channel settings.
void TerminiereTexte(STUECK& stueck) {
    Terminiere(stueck.titel);
    Terminiere(stueck.komponist);
    TerminiereTexte(stueck.layout);
    TerminiereTexte(stueck.kanaele);
}

void TerminiereTexte(SATZ& satz) {
    Terminiere(satz.titel);
    Terminiere(satz.komponist);
    TerminiereTexte(satz.kanaele);
}

void TerminiereTexte(STIMME& stimme) {
    Terminiere(stimme.name);
    Terminiere(stimme.wavInstrument);
}

// A voice record and its entries; false when the file ends inside them (the voice is dropped).
bool LiesStimme(DATEILESER& leser, MVF& partitur, uint8_t satz) {
    STIMME stimme;
    if (!leser.Lies(stimme)) return false;
    // The count is checked against the bytes left before allocating, so a corrupt count cannot
    // reserve more entries than the file could still hold.
    if (stimme.notenAnzahl > leser.Rest() / sizeof(NOTE)) return false;
    std::vector<NOTE> noten(stimme.notenAnzahl);
    // The product is formed in 64 bits so it cannot overflow.
    if (!leser.Lies(noten.data(), uint64_t{stimme.notenAnzahl} * sizeof(NOTE))) return false;
    TerminiereTexte(stimme);
    partitur.HaengeGeleseneStimmeAn(satz, stimme, std::move(noten));
    return true;
}

// A movement record and its voices; the movement stays with the voices read completely.
bool LiesSatz(DATEILESER& leser, MVF& partitur, uint8_t satz) {
    SATZ record;
    if (!leser.Lies(record)) return false;
    TerminiereTexte(record);
    uint8_t stimmen = record.stimmenAnzahl;
    partitur.HaengeGelesenenSatzAn(record);
    for (unsigned stimme = 0; stimme < stimmen; ++stimme)
        if (!LiesStimme(leser, partitur, satz)) return false;
    return true;
}

bool LiesStueckUndSaetze(DATEILESER& leser, MVF& partitur) {
    STUECK stueck;
    if (!leser.Lies(stueck)) return false;
    TerminiereTexte(stueck);
    uint8_t saetze = stueck.satzAnzahl;
    stueck.satzAnzahl = 0; // counts up as the movements are read
    partitur.HoleStueck() = stueck;
    for (unsigned satz = 0; satz < saetze; ++satz)
        if (!LiesSatz(leser, partitur, static_cast<uint8_t>(satz))) return false;
    return true;
}

enum class TEXTLESEN { Gelesen, Dateiende, Abgeschnitten };

// A length (0: no text) followed by that many bytes; the text ends at its first NUL.
TEXTLESEN LiesText(DATEILESER& leser, std::optional<std::string>& text) {
    uint32_t laenge = 0;
    if (!leser.Lies(laenge)) return TEXTLESEN::Dateiende;
    if (laenge == 0) return TEXTLESEN::Gelesen;
    // The length is checked against the bytes left before the buffer is allocated.
    if (laenge > leser.Rest()) return TEXTLESEN::Abgeschnitten;
    std::string bytes(laenge, '\0');
    if (!leser.Lies(bytes.data(), laenge)) return TEXTLESEN::Abgeschnitten;
    // A length of 6 with bytes "Abc" and three NULs gives "Abc"; bytes without any NUL are all
    // kept, since std::string adds its own terminator.
    bytes.resize(std::strlen(bytes.c_str()));
    text = std::move(bytes);
    return TEXTLESEN::Gelesen;
}

// Older files may end before the texts; that is no damage. A text cut short is.
bool LiesTexte(DATEILESER& leser, MVF& partitur) {
    for (unsigned satz = 0; satz < partitur.HoleStueck().satzAnzahl; ++satz) {
        std::optional<std::string> notentext, strophentext;
        TEXTLESEN ergebnis = LiesText(leser, notentext);
        // The verse text is read only when the note text was read in full; both setters still run,
        // so a text not read stays empty.
        if (ergebnis == TEXTLESEN::Gelesen) ergebnis = LiesText(leser, strophentext);
        partitur.SetzeNotentext(static_cast<uint8_t>(satz), std::move(notentext));
        partitur.SetzeStrophentext(static_cast<uint8_t>(satz), std::move(strophentext));
        // The file ending between texts counts as complete; a cut-off text does not. Movements
        // after this one get no texts.
        if (ergebnis != TEXTLESEN::Gelesen) return ergebnis == TEXTLESEN::Dateiende;
    }
    return true;
}

// A missing pair, or a flag that is neither 0 nor 1, means no fixed spacing.
void LiesNotenabstand(DATEILESER& leser, MVF& partitur) {
    int32_t paar[2] = {0, 0};
    // A pair cut short, or a flag of 2, turns both values to 0.
    if (!leser.Lies(paar) || (paar[0] != 0 && paar[0] != 1)) paar[0] = paar[1] = 0;
    partitur.SetzeNotenabstand(paar[0] == 1, paar[1]);
}

LESEERGEBNIS LiesInhalt(DATEILESER& leser, MVF& partitur) {
    // Six bytes are compared; the literal's NUL is not part of the file.
    char kennung[sizeof partiturKennung - 1];
    if (!leser.Lies(kennung) || std::memcmp(kennung, partiturKennung, sizeof kennung) != 0)
        return LESEERGEBNIS::FalscheKennung;
    if (!LiesStueckUndSaetze(leser, partitur)) return LESEERGEBNIS::Unvollstaendig;
    if (!LiesTexte(leser, partitur)) {
        // After damaged texts the spacing pair cannot be located, so spacing is switched off.
        partitur.SetzeNotenabstand(false, 0);
        return LESEERGEBNIS::Unvollstaendig;
    }
    LiesNotenabstand(leser, partitur);
    return LESEERGEBNIS::Gelesen;
}

} // namespace

LESEERGEBNIS MeldeLeseergebnis(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                               LESEERGEBNIS ergebnis) {
    switch (ergebnis) {
    case LESEERGEBNIS::NichtGeoeffnet:
        Meldung(fenster, 502, MELDUNGSART::Information, KNOEPFE::Ok, {dateiName});
        break;
    case LESEERGEBNIS::FalscheKennung:
        Meldung(fenster, 515, MELDUNGSART::Fehler, KNOEPFE::Ok);
        break;
    case LESEERGEBNIS::Unvollstaendig:
        Meldung(fenster, 509, MELDUNGSART::Fehler, KNOEPFE::Ok);
        break;
    case LESEERGEBNIS::Gelesen:
        break;
    }
    // The title is set on every outcome; after NichtGeoeffnet it is the empty score's.
    if (partitur.HoleSicht()) partitur.HoleSicht()->BaumSetzeTitel(partitur.HoleStueck().titel);
    return ergebnis;
}

LESEERGEBNIS LiesPartitur(MVF& partitur, FENSTER fenster, const std::string& dateiName) {
    DATEILESER leser;
    LESEERGEBNIS ergebnis = LESEERGEBNIS::NichtGeoeffnet;
    if (leser.Oeffne(dateiName)) {
        // The name is set only once the file opened, so a file that cannot be opened leaves the
        // score unnamed, while a wrong identifier keeps the name.
        partitur.SetzeDateiName(dateiName);
        ergebnis = LiesInhalt(leser, partitur);
    }
    return MeldeLeseergebnis(partitur, fenster, dateiName, ergebnis);
}
