/*
 * Checks how the parameter line for a DVI program is built. HoleDviWerkzeug picks the tool from
 * the program text of a PROG_PAR. DviOptionen turns a DVIWAHL (copies, first and last page, page
 * parity, orientation, paper) into that tool's switches. HoleDviFaehigkeiten states which of those
 * choices the tool can express, and the tests hold DviOptionen to it. AlsArgument quotes a text so
 * that TeileParameter splits it back into one word, and PapierAusKlassenOptionen reads the paper
 * size in millimetres from LaTeX class options.
 */
#include "platform/programmaufruf.h"
#include "platform/textfeld.h"
#include "typeset/dvioptionen.h"

#include <gtest/gtest.h>

namespace {

// Only the program text is set in an otherwise zeroed record, so recognition can rest on nothing
// but the name.
PROG_PAR MitProgramm(const std::string& programm) {
    PROG_PAR record{};
    SetzeUtf8Textfeld(record.programm, programm);
    return record;
}

// Recognition goes by the file name, whatever the folder or the case: "DVIPS.EXE" counts as dvips,
// "xdvi-xaw" as xdvi and "xdvipdfmx" as dvipdfmx. Names that fit no tool, such as "dvips.sh",
// "DVI.EXE" or the empty text, fall back to emTeX.
TEST(DviWerkzeug, WirdAmProgrammnamenErkannt) {
    const struct {
        std::string programm;
        DVIWERKZEUG werkzeug;
    } faelle[] = {
        {"xdvi", DVIWERKZEUG::xdvi},
        {"/usr/bin/xdvi-xaw", DVIWERKZEUG::xdvi},
        {"/opt/texlive/bin/dvips", DVIWERKZEUG::dvips},
        {"/mnt/c/BIN/DVIPS.EXE", DVIWERKZEUG::dvips},
        {"dvipng", DVIWERKZEUG::dvipng},
        {"dvisvgm", DVIWERKZEUG::dvisvgm},
        {"xdvipdfmx", DVIWERKZEUG::dvipdfmx},
        {"/usr/bin/pdflatex", DVIWERKZEUG::pdflatex},
        {"/usr/BIN/DVIPM.EXE", DVIWERKZEUG::emTeX},
        {"/usr/OS2TEX/BIN/DVI.EXE", DVIWERKZEUG::emTeX},
        {"/usr/bin/dvips.sh", DVIWERKZEUG::emTeX},
        {"", DVIWERKZEUG::emTeX},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(HoleDviWerkzeug(MitProgramm(fall.programm)), fall.werkzeug) << fall.programm;
}

// DVIWAHL is filled as copies, first page, last page, parity, orientation. A page of 0 means no
// bound, so dvisvgm writes "2-" or "-3". A non-empty result always starts with a space, and
// defaults give the empty text.
TEST(DviOptionen, JedesWerkzeugMitSeinenSchaltern) {
    using W = DVIWERKZEUG;
    using S = SEITENWAHL;
    const struct {
        W werkzeug;
        DVIWAHL wahl;
        // The expected tail of the parameter line, appended after the program's own parameters.
        std::string optionen;
    } faelle[] = {
        {W::emTeX, {1, 2, 0, S::Alle, 1}, " /b2 /tr1"},   // viewing from page 2, landscape
        {W::emTeX, {3, 0, 0, S::Gerade, 0}, " /nf3 /de"}, // three copies of the even pages
        {W::emTeX, {1, 0, 0, S::Alle, 0}, ""},
        {W::emTeX, {1, 4, 4, S::Alle, 0}, " /b4 /e4"},
        {W::emTeX, {2, 1, 9, S::Ungerade, 7}, " /nf2 /b1 /e9 /do /tr7"},
        {W::dvips, {3, 2, 5, S::Gerade, 1}, " -C 3 -p =2 -l =5 -B -t landscape"},
        {W::dvips, {1, 0, 0, S::Ungerade, 0}, " -A"},
        {W::xdvi, {1, 2, 0, S::Alle, 0}, " +2"},
        {W::dvipng, {1, 4, 4, S::Alle, 0}, " -p =4 -l =4"},
        {W::dvisvgm, {1, 4, 4, S::Alle, 3}, " -p 4 --rotate=270"},
        {W::dvisvgm, {1, 2, 0, S::Alle, 5}, " -p 2- '--transform=FV w/2'"},
        {W::dvisvgm, {1, 0, 3, S::Alle, 4}, " -p -3 '--transform=R90 FV w/2'"},
        {W::dvipdfmx, {1, 2, 5, S::Alle, 1}, " -s 2-5 -l"},
        {W::dvipdfmx, {1, 3, 3, S::Alle, 0}, " -s 3"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(DviOptionen(fall.werkzeug, fall.wahl), fall.optionen) << fall.optionen;
}

// The dialogs offer exactly what the switches can say: whatever a program cannot do must
// change nothing in its parameter line.
TEST(DviOptionen, WasEinWerkzeugNichtKannBleibtWeg) {
    using W = DVIWERKZEUG;
    for (W werkzeug :
         {W::emTeX, W::xdvi, W::dvips, W::dvipng, W::dvisvgm, W::dvipdfmx, W::pdflatex}) {
        const DVIFAEHIGKEITEN kann = HoleDviFaehigkeiten(werkzeug);
        // The baseline is one copy from page 2, no last page, all pages and orientation 0. Each
        // check below changes one field of it.
        const DVIWAHL schlicht{1, 2, 0, SEITENWAHL::Alle, 0};
        const std::string ohne = DviOptionen(werkzeug, schlicht);
        EXPECT_TRUE(kann.orientierungen[0]);
        for (int o = 1; o < anzahlOrientierungen; ++o) {
            DVIWAHL wahl = schlicht;
            wahl.orientierung = o;
            // Comparing "differs from the baseline" with the capability flag catches two faults: a
            // switch written for a choice the tool lacks, and a supported choice that is silently
            // dropped.
            EXPECT_EQ(DviOptionen(werkzeug, wahl) != ohne, kann.orientierungen[o])
                << static_cast<int>(werkzeug) << " " << o;
        }
        DVIWAHL wahl = schlicht;
        wahl.exemplare = 2;
        EXPECT_EQ(DviOptionen(werkzeug, wahl) != ohne, kann.exemplare);
        wahl = schlicht;
        wahl.letzteSeite = 5;
        EXPECT_EQ(DviOptionen(werkzeug, wahl) != ohne, kann.letzteSeite);
        for (SEITENWAHL seiten : {SEITENWAHL::Gerade, SEITENWAHL::Ungerade}) {
            wahl = schlicht;
            wahl.seiten = seiten;
            EXPECT_EQ(DviOptionen(werkzeug, wahl) != ohne, kann.geradeUngerade);
        }
    }
}

// A plain name stays as it is. Any other text is quoted so that it comes back as one word. The
// cases cover a space, a single quote, the empty text, a double quote with a backslash, and a tab.
TEST(DviOptionen, AlsArgumentBleibtEinArgument) {
    EXPECT_EQ(AlsArgument("SEITE4.png"), "SEITE4.png");
    for (const std::string text :
         {"/home/anna/Meine Noten/SEITE 4.png", "It's", "", "a\"b\\c", "tab\there"})
        EXPECT_EQ(TeileParameter("-o " + AlsArgument(text)),
                  (std::vector<std::string>{"-o", text}));
}

} // namespace

namespace {

// Results are in millimetres. Options match without regard to case, and spaces after commas are
// ignored. landscape swaps width and height, the last paper option wins, and without one LaTeX's
// letter paper is taken.
TEST(Papier, AusDenKlassenOptionen) {
    const struct {
        std::string optionen;
        double breite, hoehe;
    } faelle[] = {
        {"a4paper", 210, 297},
        {"a4paper,12pt", 210, 297},
        {"11pt, a5paper", 148, 210},
        {"A4PAPER,landscape", 297, 210},
        {"b5paper", 176, 250},
        {"legalpaper", 215.9, 355.6},
        {"12pt", 215.9, 279.4}, // no paper option: LaTeX's letter paper
        {"", 215.9, 279.4},
        {"a4paper,letterpaper", 215.9, 279.4}, // the last one counts, as in LaTeX
    };
    for (const auto& fall : faelle) {
        const PAPIER papier = PapierAusKlassenOptionen(fall.optionen);
        EXPECT_DOUBLE_EQ(papier.breite, fall.breite) << fall.optionen;
        EXPECT_DOUBLE_EQ(papier.hoehe, fall.hoehe) << fall.optionen;
    }
}

// The graphic programs make the image of the whole sheet; without the paper they cut it
// where the printed matter ends.
TEST(DviOptionen, GraphikprogrammeBekommenDasGanzePapier) {
    using W = DVIWERKZEUG;
    // Page 3 alone. dvipng gets the paper as -T and dvisvgm as --bbox, in millimetres with the
    // decimals as given, e.g. 184.15 stays 184.15.
    DVIWAHL wahl{1, 3, 3, SEITENWAHL::Alle, 0};
    wahl.papier = {210, 297};
    EXPECT_EQ(DviOptionen(W::dvipng, wahl), " -p =3 -l =3 -T 210mm,297mm");
    EXPECT_EQ(DviOptionen(W::dvisvgm, wahl), " -p 3 --bbox=210mm,297mm");
    wahl.papier = {215.9, 279.4};
    EXPECT_EQ(DviOptionen(W::dvipng, wahl), " -p =3 -l =3 -T 215.9mm,279.4mm");
    wahl.papier = {184.15, 266.7};
    EXPECT_EQ(DviOptionen(W::dvisvgm, wahl), " -p 3 --bbox=184.15mm,266.7mm");
    // dvipdfmx would take the paper of its configuration, letter or A4, not the layout's
    wahl.papier = {215.9, 279.4};
    // dvipdfmx takes the paper through -p after its page range.
    EXPECT_EQ(DviOptionen(W::dvipdfmx, wahl), " -s 3 -p 215.9mm,279.4mm");
    wahl.papier = {210, 297};
    EXPECT_EQ(DviOptionen(W::dvipdfmx, wahl), " -s 3 -p 210mm,297mm");
    // For these three tools the paper field must leave the output unchanged.
    for (W andere : {W::emTeX, W::dvips, W::xdvi}) {
        DVIWAHL ohne = wahl;
        ohne.papier = {};
        EXPECT_EQ(DviOptionen(andere, wahl), DviOptionen(andere, ohne))
            << "the printers and viewers know their paper themselves";
    }
}

} // namespace
