/*
 * Drives the create, set, view, print and graphic dialogs through their widgets, clicks confirm,
 * and checks what each writes back. Results land in three places: the shared AUSGABE, the score's
 * output name, and the remembered-value structs passed by reference. The fixture builds a score
 * and an AUSGABE pointing at it, with "/tex/LIED" as the output name, and every dialog reads from
 * and writes into these. Profil supplies the program record that the view, print and graphic
 * dialogs use to enable only what a profile's program supports. Remembered values carry choices
 * from one dialog instance to the next, as the last graphic test shows.
 */
#include "model/mvf.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/profil_umgebung.h"
#include "typeset/ui/ansehendialog.h"
#include "typeset/ui/druckendialog.h"
#include "typeset/ui/erzeugendialog.h"
#include "typeset/ui/graphikdialog.h"
#include "typeset/ui/setzendialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Only the musixtex path of the directory set is filled, so the programs SetzeTeXProgramme puts
// into the record depend on the kind and profile number alone.
PROG_PAR Profil(int32_t art, uint16_t profilNummer) {
    PROG_PAR record{};
    record.art = art;
    record.profilNummer = profilNummer;
    VERZEICHNISSE verzeichnisse{};
    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/emtex");
    SetzeTeXProgramme(record, verzeichnisse);
    return record;
}

class TEXDIALOGTEST : public PROFIL_TEST {
protected:
    // partitur is declared before ausgabe, so it already exists when the body stores its address;
    // the dialogs get *ausgabe and reach the score through that pointer.
    TEXDIALOGTEST() : partitur(nullptr, nullptr), ausgabe(std::make_unique<AUSGABE>()) {
        ausgabe->partitur = &partitur;
        partitur.SetzeAusgabeName("/tex/LIED");
    }

    MVF partitur;
    std::unique_ptr<AUSGABE> ausgabe;
};

TEST_F(TEXDIALOGTEST, ErzeugenLegtDieWahlInDieAnfrage) {
    // The remembered values given here decide which buttons the dialog checks at first, as the
    // expectations below show.
    ERZEUGEN_WERTE gemerkt{false, true, false};
    ERZEUGENDIALOG dialog(nullptr, *ausgabe, gemerkt);
    EXPECT_TRUE(dialog.Einzelstimmen()->isChecked());
    EXPECT_TRUE(dialog.Einheitlich()->isChecked());
    EXPECT_TRUE(dialog.Partitur()->isEnabled());
    EXPECT_TRUE(dialog.DateiFeld()->isEnabled());
    EXPECT_EQ(dialog.DateiFeld()->text(), "/tex/LIED");

    // Choosing score, append and a new name: after confirm, the request holds ausgabeArt 1 and
    // both flags as 1, the remembered values take the same choices, and the file field's text
    // becomes the score's output name.
    dialog.Partitur()->setChecked(true);
    dialog.Anhaengen()->setChecked(true);
    dialog.DateiFeld()->setText("/tex/ANDERS");
    dialog.BestaetigenKnopf()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ausgabe->ausgabeArt, 1);
    EXPECT_EQ(ausgabe->einheitlich, 1);
    EXPECT_EQ(ausgabe->anhaengen, 1);
    EXPECT_TRUE(gemerkt.partitur && gemerkt.einheitlich && gemerkt.anhaengen);
    EXPECT_EQ(partitur.HoleAusgabeName(), "/tex/ANDERS");
}

TEST_F(TEXDIALOGTEST, ErzeugenMitEigenemNamenUndFesterArt) {
    // An AUSGABE that already carries a name and a kind makes the dialog show them fixed: kind
    // buttons, append and file field are disabled, and append stays unchecked although it is
    // remembered.
    ERZEUGEN_WERTE gemerkt{false, false, true};
    ausgabe->name = "/eigen/NAME";
    ausgabe->ausgabeArt = 1;
    ERZEUGENDIALOG dialog(nullptr, *ausgabe, gemerkt);
    EXPECT_TRUE(dialog.Partitur()->isChecked());
    EXPECT_FALSE(dialog.Partitur()->isEnabled());
    EXPECT_FALSE(dialog.Einzelstimmen()->isEnabled());
    EXPECT_FALSE(dialog.Anhaengen()->isChecked());
    EXPECT_FALSE(dialog.Anhaengen()->isEnabled());
    EXPECT_EQ(dialog.DateiFeld()->text(), "/eigen/NAME");
    EXPECT_FALSE(dialog.DateiFeld()->isEnabled());
    dialog.BestaetigenKnopf()->click();
    // Confirming keeps append at 0 and does not write the fixed name into the score.
    EXPECT_EQ(ausgabe->anhaengen, 0);
    EXPECT_EQ(partitur.HoleAusgabeName(), "/tex/LIED"); // the score's own stays
}

TEST_F(TEXDIALOGTEST, SetzenSpeichertDenBasispfad) {
    SETZENDIALOG dialog(nullptr, *ausgabe, 2);
    // The title carries the number passed to the constructor.
    EXPECT_EQ(dialog.windowTitle(), "Note setzen - 2. MusiXflx");
    EXPECT_EQ(dialog.BestaetigenKnopf()->text(), "&Setzen");
    // long paths are not cut
    const QString lang = "/home/anna/melv/TEX/Eine_sehr_lange_Sonate_fuer_Klavier_und_Violine";
    dialog.DateiFeld()->setText(lang);
    // Confirm stores the field both as the score's output name and as the dialog's Basis.
    dialog.BestaetigenKnopf()->click();
    EXPECT_EQ(partitur.HoleAusgabeName(), lang.toStdString());
    EXPECT_EQ(dialog.Basis(), lang.toStdString());
}

TEST_F(TEXDIALOGTEST, AnsehenBietetNurWasDerBetrachterKann) {
    ANSEHEN_WERTE gemerkt{3, 0, 0};
    {
        // The first page field starts from the remembered 3; for this profile the last page and
        // every orientation button from 1 up are disabled.
        ANSEHENDIALOG xdvi(nullptr, *ausgabe, gemerkt, Profil(artAnsehen, 13));
        EXPECT_EQ(xdvi.ErsteSeite()->text(), "3");
        EXPECT_FALSE(xdvi.LetzteSeite()->isEnabled());
        for (int o = 1; o < anzahlOrientierungen; ++o)
            EXPECT_FALSE(xdvi.Orientierung()->Knopf(o)->isEnabled());
    }
    ANSEHENDIALOG emTeX(nullptr, *ausgabe, gemerkt, Profil(artAnsehen, 7));
    EXPECT_TRUE(emTeX.LetzteSeite()->isEnabled());
    EXPECT_TRUE(emTeX.Orientierung()->Knopf(7)->isEnabled());
    emTeX.ErsteSeite()->setText("2");
    // A cleared last-page field is stored as 0.
    emTeX.LetzteSeite()->clear();
    emTeX.Orientierung()->Knopf(1)->setChecked(true);
    emTeX.BestaetigenKnopf()->click();
    EXPECT_EQ(gemerkt.ersteSeite, 2);
    EXPECT_EQ(gemerkt.letzteSeite, 0);
    EXPECT_EQ(gemerkt.orientierung, 1);
}

TEST_F(TEXDIALOGTEST, DruckenFolgtDemGewaehltenDrucker) {
    // Default remembered values show one copy and the first printer checked.
    DRUCKEN_WERTE gemerkt;
    const PROG_PAR lp = Profil(artDrucker1, 19);
    PROG_PAR epson = Profil(artDrucker2, 2);
    SetzeUtf8Textfeld(epson.bezeichnung, "Epson FX80");
    DRUCKENDIALOG dialog(nullptr, *ausgabe, gemerkt, lp, epson);
    // Printer 1 has no name set, so the dialog builds its label from its profile; printer 2 shows
    // the name set on it.
    EXPECT_EQ(dialog.Drucker(1)->text(), "TeX Live - lp");
    EXPECT_EQ(dialog.Drucker(2)->text(), "Epson FX80");
    EXPECT_TRUE(dialog.Drucker(1)->isChecked());
    EXPECT_EQ(dialog.Exemplare()->text(), "1");
    // dvips turns pages into landscape, but does not mirror them
    EXPECT_TRUE(dialog.Orientierung()->Knopf(1)->isEnabled());
    EXPECT_FALSE(dialog.Orientierung()->Knopf(2)->isEnabled());

    // The orientation buttons follow the chosen printer: switching to printer 2 enables button 2.
    dialog.Drucker(2)->setChecked(true);
    EXPECT_TRUE(dialog.Orientierung()->Knopf(2)->isEnabled());
    dialog.Exemplare()->setText("3");
    dialog.Seiten(SEITENWAHL::Gerade)->setChecked(true);
    dialog.BestaetigenKnopf()->click();
    EXPECT_EQ(gemerkt.exemplare, 3);
    EXPECT_EQ(gemerkt.seiten, SEITENWAHL::Gerade);
    EXPECT_EQ(gemerkt.drucker, 2);
    // First page and orientation, left untouched, come back as 0.
    EXPECT_EQ(gemerkt.ersteSeite, 0);
    EXPECT_EQ(gemerkt.orientierung, 0);
}

TEST_F(TEXDIALOGTEST, GraphikBietetDieDateitypenDesProgramms) {
    const struct {
        uint16_t profil;
        std::vector<std::string> typen;
        // Index into the type buttons of the one expected checked.
        std::size_t gewaehlt; // nothing remembered yet: PCX for emTeX, else the first
    } faelle[] = {
        // PDF comes first, written by dvipdfmx whatever the profile names
        {0, {"PDF-Datei", "PCX-Datei", "BMP-OS/2 Datei", "BMP-Windows Datei"}, 1},
        {12, {"PDF-Datei", "PNG-Datei", "GIF-Datei"}, 0},
        {15, {"PDF-Datei", "SVG-Datei"}, 0},
        {16, {"PDF-Datei"}, 0},
    };
    for (const auto& fall : faelle) {
        GRAPHIK_WERTE gemerkt;
        GRAPHIKDIALOG dialog(nullptr, *ausgabe, gemerkt, Profil(artGraphik, fall.profil));
        std::vector<std::string> typen;
        for (const auto& [typ, knopf] : dialog.Typen())
            typen.push_back(knopf->text().toStdString());
        EXPECT_EQ(typen, fall.typen);
        // The profile number is printed with a failure to tell the cases apart.
        EXPECT_TRUE(dialog.Typen()[fall.gewaehlt].second->isChecked()) << fall.profil;
    }

    GRAPHIK_WERTE gemerkt;
    GRAPHIKDIALOG erstes(nullptr, *ausgabe, gemerkt, Profil(artGraphik, 12));
    // the graphic file starts as the base path, then keeps what the user wrote
    EXPECT_EQ(erstes.GraphikDatei()->text(), "/tex/LIED");
    EXPECT_EQ(erstes.Seite()->text(), "1");
    erstes.GraphikDatei()->setText("/bilder/SEITE4");
    erstes.Seite()->setText("4");
    erstes.Optionen()->setText("-T tight");
    // For profile 12, button 2 is the GIF type, stored as GRAPHIKTYP::GIF.
    erstes.Typen()[2].second->setChecked(true);
    erstes.BestaetigenKnopf()->click();
    EXPECT_EQ(gemerkt.seite, 4);
    EXPECT_EQ(gemerkt.typ, GRAPHIKTYP::GIF);
    EXPECT_EQ(gemerkt.optionen, "-T tight");

    // The new base path is ignored by the second dialog: file, type and options come from the
    // remembered values.
    partitur.SetzeAusgabeName("/tex/ANDERS");
    GRAPHIKDIALOG zweites(nullptr, *ausgabe, gemerkt, Profil(artGraphik, 12));
    EXPECT_EQ(zweites.GraphikDatei()->text(), "/bilder/SEITE4");
    EXPECT_TRUE(zweites.Typen()[2].second->isChecked());
    EXPECT_EQ(zweites.Optionen()->text(), "-T tight");
}

} // namespace
