/*
 * Keeps undo and redo stacks of steps, each a list of voice or lyric states captured before a
 * change. Merke collects states into the open step until SchliesseSchritt files it. Rueckgaengig
 * and Wiederherstellen move whole steps between the two stacks through a swap function the caller
 * supplies. The insert and remove hooks renumber every stored state so it still names the right
 * voice.
 */
#include "model/verlauf.h"

#include <algorithm>

namespace {

size_t SchrittBytes(const VERLAUF::SCHRITT& schritt) {
    size_t summe = 0;
    for (const VERLAUFSSTAND& stand : schritt) summe += stand.Bytes();
    return summe;
}

size_t Bytes(const std::deque<VERLAUF::SCHRITT>& schritte) {
    size_t summe = 0;
    for (const auto& schritt : schritte) summe += SchrittBytes(schritt);
    return summe;
}

// Takes the newest step of `von`, swaps it with the score and keeps it in `nach`.
bool Tausche(std::deque<VERLAUF::SCHRITT>& von, std::deque<VERLAUF::SCHRITT>& nach,
             const VERLAUF::TAUSCH& tausche) {
    if (von.empty()) return false;
    VERLAUF::SCHRITT schritt = std::move(von.back());
    von.pop_back();
    for (VERLAUFSSTAND& stand : schritt) tausche(stand);
    nach.push_back(std::move(schritt));
    return true;
}

} // namespace

// Counts the struct plus the note and text contents, not spare vector or string capacity.
size_t VERLAUFSSTAND::Bytes() const {
    return sizeof(*this) + noten.size() * sizeof(NOTE) + (notentext ? notentext->size() : 0) +
           (strophentext ? strophentext->size() : 0);
}

void VERLAUF::Merke(VERLAUFSSTAND vorher) {
    // The first state captured is the one from before the step began; later captures of the same
    // voice within the step are discarded.
    if (!IstGemerkt(vorher.satz, vorher.stimme)) offen.push_back(std::move(vorher));
}

bool VERLAUF::IstGemerkt(uint8_t satz, uint8_t stimme) const {
    return std::any_of(offen.begin(), offen.end(),
                       [&](const VERLAUFSSTAND& s) { return s.Betrifft(satz, stimme); });
}

void VERLAUF::SchliesseSchritt(const GLEICH& gleich) {
    std::erase_if(offen, gleich);
    if (offen.empty()) return;
    // The vector is cleared after the move so the open step starts empty; a new closed step also
    // drops the redo stack, which no longer fits the score.
    rueckgaengig.push_back(std::move(offen));
    offen.clear();
    wiederherstellen.clear();
    Begrenze();
}

// The newest step stays even when it alone is larger than the bound: the last change can
// always be taken back.
void VERLAUF::Begrenze() {
    // Called from SchliesseSchritt, redo is empty here, so this counts the undo stack alone; each
    // dropped step subtracts its own size instead of a full recount.
    size_t bytes = Bytes();
    while (rueckgaengig.size() > 1 && (rueckgaengig.size() > maxSchritte || bytes > maxBytes)) {
        bytes -= SchrittBytes(rueckgaengig.front());
        rueckgaengig.pop_front();
    }
}

bool VERLAUF::Rueckgaengig(const TAUSCH& tausche) {
    return Tausche(rueckgaengig, wiederherstellen, tausche);
}

bool VERLAUF::Wiederherstellen(const TAUSCH& tausche) {
    return Tausche(wiederherstellen, rueckgaengig, tausche);
}

size_t VERLAUF::Bytes() const {
    return ::Bytes(rueckgaengig) + ::Bytes(wiederherstellen);
}

void VERLAUF::FuerAlle(const std::function<void(SCHRITT&)>& tue) {
    // The open step is included, so renumbering also reaches states captured before their step is
    // closed.
    tue(offen);
    for (auto& schritt : rueckgaengig) tue(schritt);
    for (auto& schritt : wiederherstellen) tue(schritt);
}

void VERLAUF::EntferneLeere() {
    // Steps emptied by a removal go away; the open step is left as it is.
    std::erase_if(rueckgaengig, [](const SCHRITT& s) { return s.empty(); });
    std::erase_if(wiederherstellen, [](const SCHRITT& s) { return s.empty(); });
}

void VERLAUF::StimmeEingefuegt(uint8_t satz, uint8_t stimme) {
    FuerAlle([&](SCHRITT& schritt) {
        // Lyric states carry keineStimme and are skipped: inserting voice 2 moves stored voices 2
        // and 3 to 3 and 4.
        for (VERLAUFSSTAND& s : schritt)
            if (s.satz == satz && !s.IstLiedtext() && s.stimme >= stimme) ++s.stimme;
    });
}

void VERLAUF::StimmeEntfernt(uint8_t satz, uint8_t stimme) {
    FuerAlle([&](SCHRITT& schritt) {
        // States of the removed voice are dropped before the rest shift down: removing voice 2
        // turns stored voice 3 into 2.
        std::erase_if(schritt, [&](const VERLAUFSSTAND& s) { return s.Betrifft(satz, stimme); });
        for (VERLAUFSSTAND& s : schritt)
            if (s.satz == satz && !s.IstLiedtext() && s.stimme > stimme) --s.stimme;
    });
    EntferneLeere();
}

void VERLAUF::SatzEingefuegt(uint8_t satz) {
    // Lyric states shift with their movement too.
    FuerAlle([&](SCHRITT& schritt) {
        for (VERLAUFSSTAND& s : schritt)
            if (s.satz >= satz) ++s.satz;
    });
}

void VERLAUF::SatzEntfernt(uint8_t satz) {
    FuerAlle([&](SCHRITT& schritt) {
        std::erase_if(schritt, [&](const VERLAUFSSTAND& s) { return s.satz == satz; });
        for (VERLAUFSSTAND& s : schritt)
            if (s.satz > satz) --s.satz;
    });
    EntferneLeere();
}
