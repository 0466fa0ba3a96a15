/*
 * Holds the one open score as a vector of movements, each with its voices, their entry vectors and
 * two optional texts, and mirrors structural changes into the view's tree whenever a view exists.
 * Adding or removing movements and voices shifts positions in the history, recounts the stored
 * counters and calls SetzeVeraendert. That call closes the open undo step and, on the first change
 * only, starts the autosave timer. Callers snapshot a voice or a movement's texts with MerkeStimme
 * or MerkeLiedtext before editing. Undo and redo then swap those snapshots with the live data, and
 * file readers append through the HaengeGelesen methods, which leave the modified state and the
 * history alone.
 */
#include "model/mvf.h"

#include "model/leerzeichen.h"
#include "platform/meldung.h"
#include "platform/texte.h"
#include "settings/inirecords.h"

#include <algorithm>
#include <cstring>

namespace {

// Number of the text HoleText returns as the name of a score not yet saved; StandardDateiName
// compares the file name with the same text.
constexpr int keinNameText = 562;

// Base path for generated files: the TeX folder and the file's base name, blanks as "_".
std::string BerechneAusgabeName(FENSTER fenster, const std::string& dateiName) {
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole name stays;
    // "/a/My Song.mvf" gives "My Song.mvf".
    std::string basis = dateiName.substr(dateiName.find_last_of('/') + 1);
    // Only the last dot cuts, so "My Song.v2.mvf" becomes "My Song.v2" and the result is
    // "<texPfad>/My_Song.v2".
    if (auto punkt = basis.find_last_of('.'); punkt != std::string::npos) basis.resize(punkt);
    ErsetzeLeerzeichen(basis);
    return std::string(verzeichnisse.texPfad) + "/" + basis;
}

} // namespace

// The view's timer is stopped first because a new score starts unmodified; SetzeDateiName comes
// after InitialisiereStueck and also sets the output name and the window title.
MVF::MVF(PARTITURSICHT* sicht, FENSTER fenster) : sicht(sicht), fenster(fenster) {
    if (sicht) sicht->StoppeTimer(autoSichernTimer);
    ZeigeVeraendert();
    InitialisiereStueck();
    SetzeDateiName(HoleText(keinNameText));
    if (sicht) sicht->BaumSetzeTitel(stueck.titel);
}

MVF::~MVF() {
    if (!sicht) return;
    // The view learns the file name before the tree records go.
    sicht->PartiturEndet(dateiName);
    // The tree loses the records; the score itself goes without being marked modified.
    for (size_t satz = saetze.size(); satz-- > 0;) {
        for (size_t stimme = saetze[satz].stimmen.size(); stimme-- > 0;)
            sicht->BaumStimmeEntfernen(static_cast<uint8_t>(satz), static_cast<uint8_t>(stimme));
        sicht->BaumSatzEntfernen(static_cast<uint8_t>(satz));
    }
}

void MVF::InitialisiereStueck() {
    // Starts from a zeroed record, so anything the profile does not fill stays 0.
    stueck = STUECK{};
    HoleIniLayout(fenster, stueck.layout);
    HoleIniSysteme(fenster, stueck.systeme);
    HoleIniKanaele(fenster, stueck.kanaele);
    HoleIniDynamik(fenster, stueck.dynamikEinst);
    // The profile read may overwrite these defaults; a nonzero `an` turns the spacing on.
    NOTENABSTAND abstand = StandardNotenAbstand();
    HoleIniNotenAbstand(fenster, abstand);
    notenabstandAn_ = abstand.an != 0;
    notenabstand_ = abstand.abstand;
}

void MVF::SetzeDateiName(const std::string& name) {
    dateiName = name;
    // Recomputed on each rename, so a base path chosen through SetzeAusgabeName is replaced.
    ausgabeName = BerechneAusgabeName(fenster, name);
    if (sicht) sicht->SetzeFensterTitel("Melvora - " + name);
}

bool MVF::StandardDateiName() const {
    return dateiName == HoleText(keinNameText);
}

void MVF::SetzeNotenabstand(bool an, int32_t abstand) {
    notenabstandAn_ = an;
    notenabstand_ = abstand;
}

void MVF::SetzeVeraendert() {
    // Runs on every call, even when already modified, so each call ends the open undo step; the
    // rest happens only on the change from unmodified.
    SchliesseSchritt();
    if (veraendert) return;
    veraendert = true;
    ZeigeVeraendert();
    SICHERN sichern = StandardSichern();
    HoleIniSichern(fenster, sichern);
    if (sichern.autoSichern && sicht)
        // A damaged profile could hold 0 minutes, which would save without pause.
        sicht->StarteTimer(autoSichernTimer,
                           uint32_t{std::clamp<uint8_t>(sichern.minuten, 1, 240)} * 60000u);
}

void MVF::LoescheVeraendert() {
    veraendert = false;
    ZeigeVeraendert();
    // Keeps autosave from writing a score that has just been saved.
    if (sicht) sicht->StoppeTimer(autoSichernTimer);
}

bool MVF::NeuerSatz(FENSTER besitzer, uint8_t position) {
    // At 255 movements the user gets message 504 and nothing changes.
    if (saetze.size() >= maxSaetze) {
        Meldung(besitzer, 504, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return false;
    }
    // Out-of-range positions append: with 3 movements, position 9 becomes 3.
    position = std::min<size_t>(position, saetze.size());
    SATZ_DATEN neu{};
    // The new movement starts with copies of the piece's channel, staff and dynamics settings,
    // with the three stueck flags set to 1.
    neu.satz.stueckKanaele = 1;
    neu.satz.stueckSysteme = 1;
    neu.satz.stueckDynamik = 1;
    neu.satz.kanaele = stueck.kanaele;
    neu.satz.systeme = stueck.systeme;
    neu.satz.dynamikEinst = stueck.dynamikEinst;
    saetze.insert(saetze.begin() + position, std::move(neu));
    // The history shifts its recorded positions before the count and the tree follow, so a
    // snapshot taken earlier still names the right movement.
    verlauf.SatzEingefuegt(position);
    stueck.satzAnzahl = static_cast<uint8_t>(saetze.size());
    SetzeVeraendert();
    if (sicht) sicht->BaumSatzEinfuegen(position, "");
    return true;
}

SATZ* MVF::HoleSatz(uint8_t satz) {
    // The pointer stays valid only until a movement is inserted or erased, since the vector may
    // then move its elements.
    return satz < saetze.size() ? &saetze[satz].satz : nullptr;
}

const SATZ* MVF::HoleSatz(uint8_t satz) const {
    return satz < saetze.size() ? &saetze[satz].satz : nullptr;
}

bool MVF::LoescheSatz(FENSTER besitzer, uint8_t satz) {
    if (satz >= saetze.size()) return false;
    // Voices go one by one from the last, through LoescheStimme, so each leaves the tree and the
    // history the same way a single deletion does.
    while (!saetze[satz].stimmen.empty())
        LoescheStimme(besitzer, satz, static_cast<uint8_t>(saetze[satz].stimmen.size() - 1));
    if (sicht) sicht->BaumSatzEntfernen(satz);
    saetze.erase(saetze.begin() + satz);
    verlauf.SatzEntfernt(satz);
    stueck.satzAnzahl = static_cast<uint8_t>(saetze.size());
    SetzeVeraendert();
    return true;
}

uint8_t MVF::HoleStimmenAnzahl(uint8_t satz) const {
    // An invalid index gives keinSatz; otherwise the stored counter, which ZaehleStimmen keeps
    // equal to the vector size.
    return satz < saetze.size() ? saetze[satz].satz.stimmenAnzahl : keinSatz;
}

bool MVF::SetzeSatzOffen(FENSTER, uint8_t satz, bool offen) {
    if (satz >= saetze.size()) return false;
    // Only the tree changes; the model keeps no open state.
    if (sicht) sicht->BaumSetzeSatzOffen(satz, offen);
    return true;
}

const std::optional<std::string>* MVF::HoleNotentext(uint8_t satz) const {
    // Null means no such movement; an empty optional means the movement has no text.
    return satz < saetze.size() ? &saetze[satz].notentext : nullptr;
}

bool MVF::SetzeNotentext(uint8_t satz, std::optional<std::string> text) {
    if (satz >= saetze.size()) return false;
    // Neither marks the score modified nor records history; undo needs MerkeLiedtext beforehand.
    saetze[satz].notentext = std::move(text);
    return true;
}

const std::optional<std::string>* MVF::HoleStrophentext(uint8_t satz) const {
    return satz < saetze.size() ? &saetze[satz].strophentext : nullptr;
}

bool MVF::SetzeStrophentext(uint8_t satz, std::optional<std::string> text) {
    if (satz >= saetze.size()) return false;
    saetze[satz].strophentext = std::move(text);
    return true;
}

void MVF::ZaehleStimmen(SATZ_DATEN& satz) {
    satz.satz.stimmenAnzahl = static_cast<uint8_t>(satz.stimmen.size());
}

bool MVF::NeueStimme(FENSTER besitzer, uint8_t satz, uint8_t position) {
    if (satz >= saetze.size()) return false;
    SATZ_DATEN& s = saetze[satz];
    // At 255 voices the user gets message 505.
    if (s.stimmen.size() >= maxStimmen) {
        Meldung(besitzer, 505, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return false;
    }
    position = std::min<size_t>(position, s.stimmen.size());
    STIMME_DATEN neu{};
    neu.stimme.system = 1;
    neu.stimme.untersystem = 1;
    neu.stimme.satzDynamik = 1;
    neu.stimme.dynamikEinst = s.satz.dynamikEinst;
    // A new voice begins with the AnfangsNoten entries, and its stored count matches them.
    auto anfang = AnfangsNoten();
    neu.noten.assign(anfang.begin(), anfang.end());
    neu.stimme.notenAnzahl = static_cast<uint32_t>(neu.noten.size());
    s.stimmen.insert(s.stimmen.begin() + position, std::move(neu));
    verlauf.StimmeEingefuegt(satz, position);
    ZaehleStimmen(s);
    SetzeVeraendert();
    if (sicht) sicht->BaumStimmeEinfuegen(satz, position, "");
    return true;
}

MVF::STIMME_DATEN* MVF::HoleStimmenDaten(uint8_t satz, uint8_t stimme) {
    // Every voice accessor goes through this check of both indices; pointers stay valid only until
    // that movement's voice vector changes.
    if (satz >= saetze.size() || stimme >= saetze[satz].stimmen.size()) return nullptr;
    return &saetze[satz].stimmen[stimme];
}

const MVF::STIMME_DATEN* MVF::HoleStimmenDaten(uint8_t satz, uint8_t stimme) const {
    if (satz >= saetze.size() || stimme >= saetze[satz].stimmen.size()) return nullptr;
    return &saetze[satz].stimmen[stimme];
}

STIMME* MVF::HoleStimme(uint8_t satz, uint8_t stimme) {
    auto* daten = HoleStimmenDaten(satz, stimme);
    return daten ? &daten->stimme : nullptr;
}

const STIMME* MVF::HoleStimme(uint8_t satz, uint8_t stimme) const {
    auto* daten = HoleStimmenDaten(satz, stimme);
    return daten ? &daten->stimme : nullptr;
}

bool MVF::LoescheStimme(FENSTER, uint8_t satz, uint8_t stimme) {
    if (!HoleStimmenDaten(satz, stimme)) return false;
    if (sicht) sicht->BaumStimmeEntfernen(satz, stimme);
    SATZ_DATEN& s = saetze[satz];
    s.stimmen.erase(s.stimmen.begin() + stimme);
    verlauf.StimmeEntfernt(satz, stimme);
    ZaehleStimmen(s);
    SetzeVeraendert();
    return true;
}

uint32_t MVF::HoleNotenAnzahl(uint8_t satz, uint8_t stimme) const {
    auto* daten = HoleStimmenDaten(satz, stimme);
    // A missing voice reads as 0 entries, the same as an empty one.
    return daten ? static_cast<uint32_t>(daten->noten.size()) : 0;
}

NOTE* MVF::HoleNoten(uint8_t satz, uint8_t stimme) {
    auto* daten = HoleStimmenDaten(satz, stimme);
    return daten ? daten->noten.data() : nullptr;
}

const NOTE* MVF::HoleNoten(uint8_t satz, uint8_t stimme) const {
    auto* daten = HoleStimmenDaten(satz, stimme);
    return daten ? daten->noten.data() : nullptr;
}

bool MVF::SetzeNoten(uint8_t satz, uint8_t stimme, std::vector<NOTE> noten) {
    auto* daten = HoleStimmenDaten(satz, stimme);
    if (!daten) return false;
    daten->noten = std::move(noten);
    // The stored count follows the vector, so the file record written later matches.
    daten->stimme.notenAnzahl = static_cast<uint32_t>(daten->noten.size());
    return true;
}

bool MVF::SetzeNotenAnzahl(uint8_t satz, uint8_t stimme, uint32_t anzahl) {
    auto* daten = HoleStimmenDaten(satz, stimme);
    if (!daten) return false;
    // Growing adds default NOTE values at the end; shrinking drops entries from the end.
    daten->noten.resize(anzahl);
    daten->stimme.notenAnzahl = anzahl;
    return true;
}

uint32_t MVF::AddiereNotenAnzahl(uint8_t satz, uint8_t stimme, int32_t delta) {
    auto* daten = HoleStimmenDaten(satz, stimme);
    if (!daten) return 0;
    // Summed in 64 bits and floored at 0: 3 entries with delta -5 give 0, 10 with +4 give 14.
    int64_t neu = std::max<int64_t>(0, int64_t{daten->stimme.notenAnzahl} + delta);
    SetzeNotenAnzahl(satz, stimme, static_cast<uint32_t>(neu));
    return static_cast<uint32_t>(neu);
}

void MVF::HaengeGelesenenSatzAn(const SATZ& satz) {
    SATZ_DATEN neu{};
    neu.satz = satz;
    // The file's voice count is cleared because each voice appended later recounts it.
    neu.satz.stimmenAnzahl = 0;
    saetze.push_back(std::move(neu));
    stueck.satzAnzahl = static_cast<uint8_t>(saetze.size());
    if (sicht) sicht->BaumSatzEinfuegen(stueck.satzAnzahl - 1, satz.titel);
}

void MVF::HaengeGeleseneStimmeAn(uint8_t satz, const STIMME& stimme, std::vector<NOTE> noten) {
    if (satz >= saetze.size()) return;
    STIMME_DATEN neu{stimme, std::move(noten)};
    // The count from the file is replaced by the number of entries actually passed.
    neu.stimme.notenAnzahl = static_cast<uint32_t>(neu.noten.size());
    SATZ_DATEN& s = saetze[satz];
    s.stimmen.push_back(std::move(neu));
    ZaehleStimmen(s);
    if (sicht) sicht->BaumStimmeEinfuegen(satz, s.satz.stimmenAnzahl - 1, stimme.name);
}

void MVF::ZeigeVeraendert() {
    if (sicht) sicht->ZeigeVeraendert(veraendert);
}

void MVF::MerkeStimme(uint8_t satz, uint8_t stimme) {
    const STIMME_DATEN* daten = HoleStimmenDaten(satz, stimme);
    // Only the first snapshot of a voice in a step is kept, so undo returns to the state before
    // the step's first change.
    if (!daten || verlauf.IstGemerkt(satz, stimme)) return;
    VERLAUFSSTAND stand;
    stand.satz = satz;
    stand.stimme = stimme;
    stand.noten = daten->noten;
    verlauf.Merke(std::move(stand));
}

void MVF::MerkeLiedtext(uint8_t satz) {
    if (satz >= saetze.size() || verlauf.IstGemerkt(satz, VERLAUFSSTAND::keineStimme)) return;
    VERLAUFSSTAND stand;
    stand.satz = satz;
    stand.notentext = saetze[satz].notentext;
    stand.strophentext = saetze[satz].strophentext;
    verlauf.Merke(std::move(stand));
}

// Swapping serves undo and redo alike: afterwards `stand` holds the state it just replaced; a
// movement or voice that no longer exists is skipped.
void MVF::Tausche(VERLAUFSSTAND& stand) {
    if (stand.IstLiedtext()) {
        if (stand.satz >= saetze.size()) return;
        std::swap(saetze[stand.satz].notentext, stand.notentext);
        std::swap(saetze[stand.satz].strophentext, stand.strophentext);
        return;
    }
    STIMME_DATEN* daten = HoleStimmenDaten(stand.satz, stand.stimme);
    if (!daten) return;
    std::swap(daten->noten, stand.noten);
    daten->stimme.notenAnzahl = static_cast<uint32_t>(daten->noten.size());
}

// A snapshot whose movement or voice is gone counts as current, as does one equal to the live
// data.
bool MVF::IstJetzt(const VERLAUFSSTAND& stand) const {
    if (stand.IstLiedtext())
        return stand.satz >= saetze.size() ||
               (saetze[stand.satz].notentext == stand.notentext &&
                saetze[stand.satz].strophentext == stand.strophentext);
    const STIMME_DATEN* daten = HoleStimmenDaten(stand.satz, stand.stimme);
    return !daten || daten->noten == stand.noten;
}

void MVF::SchliesseSchritt() {
    // The history gets IstJetzt as the test of whether a remembered state still matches the score.
    verlauf.SchliesseSchritt([this](const VERLAUFSSTAND& stand) { return IstJetzt(stand); });
}

bool MVF::Rueckgaengig() {
    // Closing first makes edits of the still open step part of what is taken back; SetzeVeraendert
    // afterwards marks the score modified.
    SchliesseSchritt();
    if (!verlauf.Rueckgaengig([this](VERLAUFSSTAND& stand) { Tausche(stand); })) return false;
    SetzeVeraendert();
    return true;
}

bool MVF::Wiederherstellen() {
    SchliesseSchritt();
    if (!verlauf.Wiederherstellen([this](VERLAUFSSTAND& stand) { Tausche(stand); })) return false;
    SetzeVeraendert();
    return true;
}
