/*
 * Adds a major tab with the dynamics page and, when channel settings are given, sixteen channel
 * subtabs sharing one instrument and one controller page, then the controller table page.
 */
#include "midi/ui/midiseiten.h"

#include "midi/ui/dynamikseite.h"
#include "midi/ui/kanalseiten.h"
#include "platform/texte.h"
#include "platform/ui/notizbuch.h"

namespace {

constexpr int textEinstellungen = 548;
constexpr int textKanal = 549;
constexpr int textKontrollwerte = 547;

QString Text(int nummer, std::initializer_list<std::string> werte = {}) {
    return QString::fromStdString(FuelleText(HoleText(nummer), werte));
}

} // namespace

void FuegeMidiSeitenHinzu(NOTIZBUCH& buch, DYNAMIK& dynamik, int dynamikGruppe,
                          KANAL_EINST* kanaele, int kanalGruppe) {
    buch.NeuerReiter(Text(textEinstellungen));
    buch.FuegeSeiteHinzu(new DYNAMIKSEITE(dynamik, &buch), dynamikGruppe);
    if (!kanaele) return;
    auto* instrument = new INSTRUMENTSEITE(*kanaele, &buch);
    auto* regler = new REGLERSEITE(*kanaele, &buch);
    // Only channel 1's tab receives the two pages; the other fifteen pass true as the last
    // argument, and every tab tells both pages its channel when turned to.
    for (int kanal = 0; kanal < 16; ++kanal) {
        buch.NeuerUnterreiter(
            Text(textKanal, {std::to_string(kanal + 1)}),
            [instrument, regler, kanal] {
                instrument->ZeigeKanal(kanal);
                regler->ZeigeKanal(kanal);
            },
            kanal > 0);
        if (kanal > 0) continue;
        buch.FuegeSeiteHinzu(instrument, kanalGruppe);
        buch.FuegeSeiteHinzu(regler, kanalGruppe);
    }
    buch.NeuerUnterreiter(Text(textKontrollwerte));
    buch.FuegeSeiteHinzu(new KANALOPTIONENSEITE(*kanaele, &buch), kanalGruppe);
}
