/*
 * Turns a score request into one LaTeX/MusiXTeX file. The file is opened first: either new with a
 * preamble, or an earlier file reread up to its document end. Each piece pass then writes a header
 * and every chosen movement, and the document end is written last. Each pass starts from its own
 * copy of the initial ERZEUGUNG, which it hands by reference to each of its movements.
 * Cancellation is polled before each movement and is also handed to the music writer.
 */
#include "typeset/erzeugen.h"

#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/ausgabedatei.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"
#include "typeset/erzeugen_datei.h"
#include "typeset/erzeugen_dokument.h"
#include "typeset/erzeugen_hoehe.h"
#include "typeset/erzeugen_musik.h"
#include "typeset/erzeugen_satz.h"

#include <QFileInfo>

namespace {

// Message number shown when the output file cannot be created.
constexpr int meldungTeXDatei = 511;
constexpr int fortschrittTitel = 341;
constexpr int fortschrittKomponist = 342;
constexpr int fortschrittSatz = 343;

// An empty callback counts as never cancelled.
bool Abgebrochen(const ERZEUGEN_BEGLEITUNG& begleitung) {
    return begleitung.abgebrochen && begleitung.abgebrochen();
}

// Converts the CP850 text to UTF-8 before handing it to the callback.
void ZeigeText(const ERZEUGEN_BEGLEITUNG& begleitung, int feld, const std::string& cp850) {
    if (begleitung.zeigeText) begleitung.zeigeText(feld, AusCp850(cp850));
}

// The piece's own layout is used unless it asks for the standard one. The standard layout is the
// built-in default overlaid with the window's saved settings.
ERZEUGUNG NeueErzeugung(const AUSGABE& ausgabe) {
    const MVF& partitur = *ausgabe.partitur;
    ERZEUGUNG erzeugung;
    erzeugung.layout = partitur.HoleStueck().layout;
    if (partitur.HoleStueck().standardLayout) {
        erzeugung.layout = StandardLayout();
        HoleIniLayout(ausgabe.fenster, erzeugung.layout);
    }
    erzeugung.notenabstandAn = partitur.notenabstandAn();
    erzeugung.notenabstand = partitur.notenabstand();
    erzeugung.einheitlich = ausgabe.einheitlich != 0;
    return erzeugung;
}

// First match wins: the movement's own staff systems, then the piece's, then the built-in standard
// overlaid with the window's saved settings.
SYSTEME WirksameSysteme(const AUSGABE& ausgabe, const SATZ& satz) {
    const STUECK& stueck = ausgabe.partitur->HoleStueck();
    if (!satz.stueckSysteme) return satz.systeme;
    if (!stueck.standardSysteme) return stueck.systeme;
    SYSTEME systeme = StandardSysteme();
    HoleIniSysteme(ausgabe.fenster, systeme);
    return systeme;
}

// The TeX folder the program proposes is made on first use; one the user chose must exist.
void ErstelleStandardOrdner(const std::string& name) {
    const std::string ordner = QFileInfo(QString::fromStdString(name)).absolutePath().toStdString();
    if (ordner == StandardVerzeichnisse().texPfad) ErstelleOrdner(ordner);
}

// Shows the write error itself, so callers only pass the result on.
bool Schliesse(TEXDATEI& datei, FENSTER fenster) {
    if (datei.Schliesse()) return true;
    MeldungText(fenster, "Fehler beim Schreiben der TeXdatei!", MELDUNGSART::Fehler,
                KNOEPFE::Abbruch);
    return false;
}

std::string Basisname(const AUSGABE& ausgabe) {
    return ausgabe.name.empty() ? ausgabe.partitur->HoleAusgabeName() : ausgabe.name;
}

// Walks the same sequence as the writing loop, so the progress reaches exactly 100 after the last
// movement.
int AnzahlSaetze(const AUSGABE& ausgabe) {
    int anzahl = 0;
    for (int16_t s = HoleErsteSatzNummer(ausgabe); s >= 0; s = HoleNaechsteSatzNummer(ausgabe, s))
        ++anzahl;
    return anzahl;
}

// Order matters here. The slots must exist before the height check can measure the instruments.
// That check may lower the note size before the movement's start is written with it. Without a
// note text the word list is built from null.
void ErzeugeSatz(ERZEUGUNG& erzeugung, TEXDATEI& datei, const AUSGABE& ausgabe, uint8_t nummer,
                 const ERZEUGEN_BEGLEITUNG& begleitung) {
    const MVF& partitur = *ausgabe.partitur;
    const SATZ& daten = *partitur.HoleSatz(nummer);
    const auto* notentext = partitur.HoleNotentext(nummer);
    const std::vector<std::string> woerter =
        BaueWortliste(notentext && *notentext ? (*notentext)->c_str() : nullptr);
    SATZ_ZUSTAND satz{erzeugung, datei, woerter};
    satz.systeme = WirksameSysteme(ausgabe, daten);
    ZeigeText(begleitung, fortschrittSatz, HoleTextfeld(daten.titel));
    BaueSlots(satz, partitur, ausgabe, nummer);
    HalteZeileAufDerSeite(satz, ausgabe, nummer);
    SchreibeSatzAnfang(satz, daten);
    ErzeugeMusik(satz, begleitung.abgebrochen);
    SchreibeSatzEnde(satz, partitur.HoleStrophentext(nummer), NaechsterSatz(ausgabe, nummer));
}

// The output file, new with its preamble or, in append mode, continued after a page break.
bool OeffneTeXDatei(const AUSGABE& ausgabe, const LAYOUT& layout, TEXDATEI& datei) {
    const std::string name = Basisname(ausgabe) + ".TeX";
    if (!AusgabeErlaubt(ausgabe.fenster, name)) return false;
    // The old file is read only in append mode. If it cannot be read, bisher stays empty and a new
    // file with a preamble is written.
    const auto bisher = ausgabe.anhaengen ? LiesBisDokumentende(name) : std::nullopt;
    // The layout texts only matter for a new preamble. When an earlier file is continued, its
    // preamble is kept and the check is skipped.
    if (const std::string fehler = LayoutFehler(layout); !bisher && !fehler.empty()) {
        MeldungText(ausgabe.fenster, fehler, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return false;
    }
    ErstelleStandardOrdner(name);
    if (!datei.Oeffne(name)) {
        Meldung(ausgabe.fenster, meldungTeXDatei, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return false;
    }
    // The earlier text already lacks its document-end line, so the piece follows a page break
    // inside the same document.
    if (bisher)
        datei << *bisher << "\\pagebreak\n\n";
    else
        datei << Praeambel(layout);
    return true;
}

// The piece header and the chosen movements, from a fresh state; false once the job is
// cancelled.
bool SchreibeStueck(ERZEUGUNG erzeugung, const AUSGABE& ausgabe, TEXDATEI& datei,
                    const ERZEUGEN_BEGLEITUNG& begleitung) {
    if (Abgebrochen(begleitung)) return false;
    const STUECK& stueck = ausgabe.partitur->HoleStueck();
    ZeigeText(begleitung, fortschrittTitel, HoleTextfeld(stueck.titel));
    ZeigeText(begleitung, fortschrittKomponist, HoleTextfeld(stueck.komponist));
    datei << Stueckkopf(stueck);
    const int saetze = AnzahlSaetze(ausgabe);
    int fertig = 0;
    for (int16_t s = HoleErsteSatzNummer(ausgabe); s >= 0; s = HoleNaechsteSatzNummer(ausgabe, s)) {
        // A cancel is noticed here, between movements.
        if (Abgebrochen(begleitung)) return false;
        ErzeugeSatz(erzeugung, datei, ausgabe, static_cast<uint8_t>(s), begleitung);
        // This is the integer share of finished movements: three movements give 33, 66, 100.
        // saetze is at least 1 here, since the loop only runs when a movement exists.
        if (begleitung.zeigeFortschritt) begleitung.zeigeFortschritt(++fertig * 100 / saetze);
    }
    return true;
}

int SchliesseDokument(TEXDATEI& datei, const AUSGABE& ausgabe,
                      const ERZEUGEN_BEGLEITUNG& begleitung) {
    // Returns 1 only when the commit succeeded and no cancel arrived meanwhile. A late cancel
    // still leaves a complete file in place but reports 0.
    datei << "\\end{document}\n";
    return Schliesse(datei, ausgabe.fenster) && !Abgebrochen(begleitung) ? 1 : 0;
}

} // namespace

// An open failure returns 0 before anything is written. A cancel closes the file without its end,
// so the partial text is committed.
int ErzeugeTeX(AUSGABE& ausgabe, const ERZEUGEN_BEGLEITUNG& begleitung) {
    const ERZEUGUNG anfang = NeueErzeugung(ausgabe);
    TEXDATEI datei;
    if (!OeffneTeXDatei(ausgabe, anfang.layout, datei)) return 0;
    if (!SchreibeStueck(anfang, ausgabe, datei, begleitung)) {
        Schliesse(datei, ausgabe.fenster);
        return 0;
    }
    return SchliesseDokument(datei, ausgabe, begleitung);
}

// All parts go into one open file: continuing it part by part would read and write the whole
// growing file again for every voice.
int EinzelstimmenErzeugen(AUSGABE& ausgabe, const ERZEUGEN_BEGLEITUNG& begleitung) {
    const MVF& partitur = *ausgabe.partitur;
    // The number of parts is the largest voice count over all movements.
    int stimmen = 0;
    for (int s = 0; s < partitur.HoleStueck().satzAnzahl; ++s)
        stimmen = std::max<int>(stimmen, partitur.HoleStimmenAnzahl(static_cast<uint8_t>(s)));
    // Append mode is cleared so the first part starts a new file with a preamble. With no voices
    // at all, 0 is returned without a message.
    ausgabe.anhaengen = 0;
    if (stimmen == 0) return 0;
    const ERZEUGUNG anfang = NeueErzeugung(ausgabe);
    TEXDATEI datei;
    if (!OeffneTeXDatei(ausgabe, anfang.layout, datei)) return 0;
    for (int v = 0; v < stimmen; ++v) {
        // Every row of the selection keeps only column v, so this pass writes voice v of each
        // movement.
        for (auto& zeile : ausgabe.markiert) {
            zeile.fill(0);
            zeile[v] = 1;
        }
        if (v > 0) datei << "\\pagebreak\n\n";
        if (!SchreibeStueck(anfang, ausgabe, datei, begleitung)) {
            Schliesse(datei, ausgabe.fenster);
            return 0;
        }
        ausgabe.anhaengen = 1;
    }
    return SchliesseDokument(datei, ausgabe, begleitung);
}
