/*
 * Carries out the text note editor's commands on one voice of a movement. The editor's state lives
 * in a TEDIT_ZUSTAND: the shown voice, the current entry, the marked blocks and the word list. The
 * entries themselves stay in the MVF and are fetched anew on each call. Every change of entries
 * goes through FuegeEin or Entferne, or through the one-entry write in TEditVeraendern; each calls
 * MerkeStimme before touching the voice and SetzeVeraendert after. Block bounds are kept per voice
 * and read through Anfang/Ende, which index by `z.stimme`, so changing the voice changes which
 * block they see. The list functions translate between entries and list lines, which add up to two
 * marker lines.
 */
#include "editors/t_edit.h"

#include "editors/t_edit_formular.h"
#include "editors/t_edit_zeile.h"
#include "model/wortliste.h"
#include "model/zwischenablage.h"

#include <algorithm>
#include <optional>

namespace {

int32_t Anzahl(const TEDIT_ZUSTAND& z) {
    return static_cast<int32_t>(TEditAnzahl(z));
}

bool IstEintrag(const TEDIT_ZUSTAND& z, int32_t index) {
    return index >= 0 && index < Anzahl(z);
}

// Writable reference to the shown voice's block start; callers that must reach another voice's
// block set `z.stimme` first.
int32_t& Anfang(TEDIT_ZUSTAND& z) {
    return z.blockAnfang[z.stimme];
}
int32_t& Ende(TEDIT_ZUSTAND& z) {
    return z.blockEnde[z.stimme];
}
int32_t Anfang(const TEDIT_ZUSTAND& z) {
    return z.blockAnfang[z.stimme];
}
int32_t Ende(const TEDIT_ZUSTAND& z) {
    return z.blockEnde[z.stimme];
}

void LoescheBlock(TEDIT_ZUSTAND& z) {
    Anfang(z) = keinBlock;
    Ende(z) = keinBlock;
}

void SetzeBlock(TEDIT_ZUSTAND& z, int32_t anfang, int32_t ende) {
    Anfang(z) = anfang;
    Ende(z) = ende;
    // Counts both ends: a block from entry 4 to entry 6 gives 3.
    z.blockGroesse = ende - anfang + 1;
}

// Opens a gap of `anzahl` entries at `position` and fills it.
void FuegeEin(TEDIT_ZUSTAND& z, int32_t position, const NOTE* noten, uint32_t anzahl) {
    // The old count is taken before the voice grows, because it marks the end of the tail that
    // must be shifted.
    uint32_t alt = TEditAnzahl(z);
    z.partitur->MerkeStimme(z.satz, z.stimme);
    z.partitur->AddiereNotenAnzahl(z.satz, z.stimme, static_cast<int32_t>(anzahl));
    // The pointer is fetched only after the count has grown, so it addresses the enlarged voice.
    // Example: with 5 entries, position 2 and 2 new entries, entries 2 … 4 move to 4 … 6 and the
    // new entries fill 2 and 3.
    NOTE* p = z.partitur->HoleNoten(z.satz, z.stimme);
    std::move_backward(p + position, p + alt, p + alt + anzahl);
    std::copy(noten, noten + anzahl, p + position);
    z.partitur->SetzeVeraendert();
}

void Entferne(TEDIT_ZUSTAND& z, int32_t position, int32_t anzahl) {
    z.partitur->MerkeStimme(z.satz, z.stimme);
    NOTE* p = z.partitur->HoleNoten(z.satz, z.stimme);
    // The tail is moved down before the count shrinks, because Anzahl(z) must still include the
    // tail here. Example: with 6 entries, position 1 and 2 removed, entries 3 … 5 move to 1 … 3.
    std::move(p + position + anzahl, p + Anzahl(z), p + position);
    z.partitur->AddiereNotenAnzahl(z.satz, z.stimme, -anzahl);
    z.partitur->SetzeVeraendert();
}

// A block must name existing entries; deleting behind it would leave it dangling.
void BegrenzeBlock(TEDIT_ZUSTAND& z) {
    // If the voice is empty, `letzter` is -1, so both bounds fall back to keinBlock.
    int32_t letzter = Anzahl(z) - 1;
    if (Ende(z) > letzter) Ende(z) = letzter;
    if (Anfang(z) > letzter) Anfang(z) = letzter;
    if (Anfang(z) != keinBlock && Ende(z) != keinBlock) z.blockGroesse = Ende(z) - Anfang(z) + 1;
}

// A head entry (clef, key, tempo) may only be replaced by an entry of the same kind.
bool PasstZumKopf(const NOTE& eintrag, int eintragTyp) {
    return (eintrag.typ() == TYP_SCHLUESSEL && eintragTyp == EINTRAG_SCHLUESSEL) ||
           (eintrag.typ() == TYP_VORZEICHEN && eintragTyp == EINTRAG_VORZEICHEN) ||
           (eintrag.typ() == TYP_TEMPO && eintragTyp == EINTRAG_TEMPO);
}

bool FuegeAblageEin(TEDIT_ZUSTAND& z, int32_t position) {
    std::optional<std::vector<NOTE>> noten = HoleNotenAusZwischenablage();
    // Without notes on the clipboard nothing is inserted and the block stays as it was.
    if (!noten) return false;
    auto anzahl = static_cast<int32_t>(noten->size());
    FuegeEin(z, position, noten->data(), static_cast<uint32_t>(anzahl));
    SetzeBlock(z, position, position + anzahl - 1);
    z.aktuell = position;
    return true;
}

std::vector<std::string> WortlisteDesSatzes(const MVF& partitur, uint8_t satz) {
    const std::optional<std::string>* text = partitur.HoleNotentext(satz);
    // When the movement has no lyric text, BaueWortliste receives null.
    return BaueWortliste(text && *text ? (*text)->c_str() : nullptr);
}

// Marker lines: the start marker stands directly above the block's first entry, the end
// marker directly below its last.
std::optional<uint32_t> AnfangsMarkerZeile(const TEDIT_ZUSTAND& z) {
    if (!IstEintrag(z, Anfang(z))) return std::nullopt;
    bool endeDavor = IstEintrag(z, Ende(z)) && Ende(z) < Anfang(z);
    // If the end marker lies before the start marker (end < start), it takes a line above the
    // block start, so the start marker moves down one line.
    return static_cast<uint32_t>(Anfang(z)) + (endeDavor ? 1 : 0);
}

std::optional<uint32_t> EndeMarkerZeile(const TEDIT_ZUSTAND& z) {
    if (!IstEintrag(z, Ende(z))) return std::nullopt;
    // The end marker goes one line below the line of the block's last entry, which already counts
    // the markers above it.
    return TEditZeileVonEintrag(z, static_cast<uint32_t>(Ende(z))) + 1;
}

} // namespace

void TEditOeffne(TEDIT_ZUSTAND& z, MVF& partitur, uint8_t satz, uint8_t stimme) {
    z = TEDIT_ZUSTAND{};
    z.partitur = &partitur;
    z.satz = satz;
    z.stimme = stimme;
    // Explicit keinBlock values are needed, because the zero-initialised arrays would otherwise
    // name entry 0 as a block in every voice.
    z.blockAnfang.fill(keinBlock);
    z.blockEnde.fill(keinBlock);
    z.wortliste = WortlisteDesSatzes(partitur, satz);
}

void TEditZeigeStimme(TEDIT_ZUSTAND& z, uint8_t stimme) {
    // Sums the distances of entries 0 … current, giving the onset of the current entry. If the
    // current index is the entry count, `letzter` clamps the sum to the last entry.
    int64_t ziel = 0;
    const NOTE* alt = TEditNoten(z);
    int32_t letzter = std::min(z.aktuell, Anzahl(z) - 1);
    for (int32_t i = 0; i <= letzter; ++i) ziel += alt[i].Abstand384();
    z.zeitZiel = ziel;
    z.stimme = stimme;
    z.aktuell = 0;
    // An onset of 0, and also an empty old voice, leaves entry 0 current.
    if (ziel == 0) return;
    const NOTE* neu = TEditNoten(z);
    int64_t summe = 0;
    // Takes the first new entry whose running sum reaches the target. Example: old distances 0, 0,
    // 0, 96, 96 with entry 4 current give 192; new distances 0, 0, 0, 192 stop at entry 3. If no
    // entry reaches the target, the last entry stays current.
    for (int32_t i = 0; i < Anzahl(z); ++i) {
        summe += neu[i].Abstand384();
        z.aktuell = i;
        if (summe >= ziel) break;
    }
}

void TEditNeuGelesen(TEDIT_ZUSTAND& z) {
    z.wortliste = WortlisteDesSatzes(*z.partitur, z.satz);
    // The upper limit is the entry count itself, the value that means no entry is current.
    z.aktuell = std::clamp(z.aktuell, 0, Anzahl(z));
    const uint8_t gezeigt = z.stimme;
    // Anfang/Ende index by `z.stimme`, so the loop borrows the field to clamp the block of every
    // voice. The shown voice is restored afterwards.
    for (uint8_t s = 0; s < z.partitur->HoleStimmenAnzahl(z.satz); ++s) {
        z.stimme = s;
        BegrenzeBlock(z);
    }
    z.stimme = gezeigt;
}

uint32_t TEditAnzahl(const TEDIT_ZUSTAND& z) {
    return z.partitur->HoleNotenAnzahl(z.satz, z.stimme);
}

const NOTE* TEditNoten(const TEDIT_ZUSTAND& z) {
    return static_cast<const MVF*>(z.partitur)->HoleNoten(z.satz, z.stimme);
}

const NOTE* TEditAktuelleNote(const TEDIT_ZUSTAND& z) {
    return IstEintrag(z, z.aktuell) ? TEditNoten(z) + z.aktuell : nullptr;
}

bool TEditIstKopfeintrag(const TEDIT_ZUSTAND& z) {
    return IstEintrag(z, z.aktuell) && z.aktuell < kopfEintraege;
}

void TEditAnhaengen(TEDIT_ZUSTAND& z, const NOTE& note) {
    FuegeEin(z, Anzahl(z), &note, 1);
    // The count now points past the last entry, so no entry is current.
    z.aktuell = Anzahl(z);
}

bool TEditEinfuegen(TEDIT_ZUSTAND& z, const NOTE& note) {
    if (!IstEintrag(z, z.aktuell) || TEditIstKopfeintrag(z)) return false;
    // Inserts before the current entry; the current index then names the new entry.
    FuegeEin(z, z.aktuell, &note, 1);
    return true;
}

bool TEditVeraendern(TEDIT_ZUSTAND& z, const NOTE& note) {
    if (!IstEintrag(z, z.aktuell)) return false;
    // A head entry can only be replaced by an entry of its own kind.
    if (TEditIstKopfeintrag(z) && !PasstZumKopf(*TEditAktuelleNote(z), EintragTypVon(note)))
        return false;
    z.partitur->MerkeStimme(z.satz, z.stimme);
    z.partitur->HoleNoten(z.satz, z.stimme)[z.aktuell] = note;
    z.partitur->SetzeVeraendert();
    return true;
}

bool TEditLoeschen(TEDIT_ZUSTAND& z) {
    // The opening entries are never current here, so at least three entries remain.
    if (!IstEintrag(z, z.aktuell) || TEditIstKopfeintrag(z)) return false;
    Entferne(z, z.aktuell, 1);
    // After the last entry is deleted, the entry before it becomes current.
    if (z.aktuell == Anzahl(z)) --z.aktuell;
    BegrenzeBlock(z);
    return true;
}

bool TEditBlockAnfang(TEDIT_ZUSTAND& z) {
    if (!IstEintrag(z, z.aktuell) || TEditIstKopfeintrag(z)) return false;
    Anfang(z) = z.aktuell;
    // An unset end, or one before the new start, is pulled to the start, so the block always holds
    // at least the current entry.
    if (Ende(z) == keinBlock || Ende(z) < z.aktuell) Ende(z) = z.aktuell;
    z.blockGroesse = Ende(z) - Anfang(z) + 1;
    return true;
}

bool TEditBlockEnde(TEDIT_ZUSTAND& z) {
    if (!IstEintrag(z, z.aktuell) || TEditIstKopfeintrag(z)) return false;
    Ende(z) = z.aktuell;
    // The same rule in mirror image: an unset start, or one after the new end, moves to the end.
    if (Anfang(z) == keinBlock || Anfang(z) > z.aktuell) Anfang(z) = z.aktuell;
    z.blockGroesse = Ende(z) - Anfang(z) + 1;
    return true;
}

bool TEditKopieren(TEDIT_ZUSTAND& z) {
    // Passing false for the clipboard leaves only the block test in the menu result, which enables
    // copying.
    if (!TEditBlockMenue(z, false).kopieren) return false;
    z.blockGroesse = Ende(z) - Anfang(z) + 1;
    return LegeNotenInZwischenablage(TEditNoten(z) + Anfang(z),
                                     static_cast<uint32_t>(z.blockGroesse));
}

bool TEditAusschneiden(TEDIT_ZUSTAND& z) {
    if (!TEditBlockMenue(z, false).ausschneiden) return false;
    int32_t anfang = Anfang(z);
    z.blockGroesse = Ende(z) - anfang + 1;
    // The block is copied out before Entferne overwrites it with the tail.
    std::vector<NOTE> block(TEditNoten(z) + anfang, TEditNoten(z) + Ende(z) + 1);
    Entferne(z, anfang, z.blockGroesse);
    // The entry that followed the block becomes current, or the last entry if the block reached
    // the end. max(0, …) keeps the index at 0 when the voice became empty.
    z.aktuell = std::max(0, std::min(anfang, Anzahl(z) - 1));
    LoescheBlock(z);
    LegeNotenInZwischenablage(block.data(), static_cast<uint32_t>(block.size()));
    return true;
}

bool TEditAblageEinfuegen(TEDIT_ZUSTAND& z) {
    if (TEditIstKopfeintrag(z)) return false;
    // When no entry is current (index = count), the paste is an append.
    return FuegeAblageEin(z, std::min(z.aktuell, Anzahl(z)));
}

bool TEditAblageAnhaengen(TEDIT_ZUSTAND& z) {
    return FuegeAblageEin(z, Anzahl(z));
}

uint32_t TEditZeilenAnzahl(const TEDIT_ZUSTAND& z) {
    return TEditAnzahl(z) + (AnfangsMarkerZeile(z) ? 1 : 0) + (EndeMarkerZeile(z) ? 1 : 0);
}

TEDIT_ZEILE TEditZeileArt(const TEDIT_ZUSTAND& z, uint32_t zeile) {
    auto anfang = AnfangsMarkerZeile(z);
    auto ende = EndeMarkerZeile(z);
    // An empty optional never equals a line number, so a missing marker never matches.
    if (anfang == zeile) return {TEDIT_ZEILE::BlockAnfang, 0};
    if (ende == zeile) return {TEDIT_ZEILE::BlockEnde, 0};
    uint32_t eintrag =
        zeile - (anfang && *anfang < zeile ? 1 : 0) - (ende && *ende < zeile ? 1 : 0);
    return {TEDIT_ZEILE::Eintrag, eintrag};
}

uint32_t TEditZeileVonEintrag(const TEDIT_ZUSTAND& z, uint32_t eintrag) {
    auto i = static_cast<int32_t>(eintrag);
    // The start marker counts as above an entry from the block's first entry on; the end marker
    // only from the entry after the block's last.
    bool anfangDarueber = IstEintrag(z, Anfang(z)) && Anfang(z) <= i;
    bool endeDarueber = IstEintrag(z, Ende(z)) && Ende(z) < i;
    return eintrag + (anfangDarueber ? 1 : 0) + (endeDarueber ? 1 : 0);
}

std::string TEditZeilenText(const TEDIT_ZUSTAND& z, uint32_t zeile) {
    TEDIT_ZEILE art = TEditZeileArt(z, zeile);
    if (art.art == TEDIT_ZEILE::BlockAnfang) return BlockAnfangZeile();
    if (art.art == TEDIT_ZEILE::BlockEnde) return BlockEndeZeile();
    return TEditZeile(TEditNoten(z)[art.eintrag], art.eintrag, z.wortliste);
}

uint32_t TEditWaehleZeile(TEDIT_ZUSTAND& z, uint32_t zeile) {
    // An empty voice has no entry line, so the line is returned unchanged and nothing becomes
    // current.
    if (TEditAnzahl(z) == 0) return zeile;
    uint32_t zeilen = TEditZeilenAnzahl(z);
    // Moves down past marker lines. When only markers remain below, the second loop steps back up
    // to the nearest entry line, which handles an end marker on the last line.
    uint32_t ziel = std::min(zeile, zeilen - 1);
    while (ziel + 1 < zeilen && TEditZeileArt(z, ziel).art != TEDIT_ZEILE::Eintrag) ++ziel;
    while (TEditZeileArt(z, ziel).art != TEDIT_ZEILE::Eintrag) --ziel;
    z.aktuell = static_cast<int32_t>(TEditZeileArt(z, ziel).eintrag);
    return ziel;
}

TEDIT_KNOEPFE TEditKnoepfe(const TEDIT_ZUSTAND& z, int eintragTyp) {
    TEDIT_KNOEPFE knoepfe;
    const NOTE* aktuelle = TEditAktuelleNote(z);
    if (!aktuelle) return knoepfe;
    if (TEditIstKopfeintrag(z)) {
        knoepfe.veraendern = PasstZumKopf(*aktuelle, eintragTyp);
        return knoepfe;
    }
    // Every other current entry enables inserting, changing and deleting.
    return {true, true, true};
}

TEDIT_BLOCKMENUE TEditBlockMenue(const TEDIT_ZUSTAND& z, bool ablageHatNoten) {
    TEDIT_BLOCKMENUE menue;
    // Cutting and copying need both bounds on existing entries, in order.
    bool block = IstEintrag(z, Anfang(z)) && IstEintrag(z, Ende(z)) && Anfang(z) <= Ende(z);
    menue.ausschneiden = block;
    menue.kopieren = block;
    menue.anhaengen = ablageHatNoten;
    // On a head entry only cut, copy and append stay possible, so nothing can be set or pasted
    // before the opening entries.
    if (TEditIstKopfeintrag(z)) return menue;
    menue.anfang = menue.ende = IstEintrag(z, z.aktuell);
    menue.einfuegen = ablageHatNoten;
    return menue;
}
