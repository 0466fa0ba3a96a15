/*
 * Holds the built-in program profiles of each TeX role and the rules that turn a PROG_PAR record
 * into a command line. HoleProgrammProfile maps a role to its table, and an entry's position there
 * is the index stored in a record. The index helpers, the visibility list and the list lookup all
 * work on those positions. SetzeTeXProgramme copies a profile into a record: it puts emTeX and
 * OS/2TeX programs below the TeX directory, fills "%2" in LaTeX parameters, adds a port switch for
 * emTeX printers and keeps a chosen lp destination across the rewrite. DruckerZiel and
 * SetzeDruckerZiel read and write that destination inside the lp parameter line.
 */
#include "settings/texoptio.h"

#include "platform/texte.h"
#include "platform/textfeld.h"

#include <algorithm>
#include <array>

namespace {

// dvips hands the PostScript to lp; a chosen printer goes into lp's own command line.
constexpr const char* lpParameter = "-o !lp";
// A chosen destination turns lpParameter into -o "!lp -d NAME"; DruckerZiel and SetzeDruckerZiel
// both depend on this exact prefix and on the closing quote.
constexpr const char* lpZielAnfang = "-o \"!lp -d ";

constexpr auto emTeX = TEXFAMILIE::emTeX;
constexpr auto os2TeX = TEXFAMILIE::OS2TeX;
constexpr auto texLive = TEXFAMILIE::TeXLive;

// Positions are stored indices, so inserting or moving an entry changes what saved records mean.
// 322 and 323 are session types from sitzungsTypen.
const PROGRAMMPROFIL laTeX[] = {
    {"emTeX - LaTeX 2e", "/BIN/TEX386.EXE", "/ms16000 &latex", 322, emTeX, true},
    {"OS/2TeX - LaTeX 2e", "/OS2TEX/BIN/TEX.EXE",
     "-r -ff latex.fmt -pf %2/OS2TEX/BIN -pi .;%2/TEX -pt %2/FONTS/TFM", 322, os2TeX, true},
    {"TeX Live - LaTeX", "latex", "-interaction=nonstopmode", 322, texLive, false},
};

// The same three families in the same order as the LaTeX table, so index 2 is TeX Live here too.
const PROGRAMMPROFIL musiXflx[] = {
    {"emTeX - MusiXflx", "/BIN/MUSIXFLX.EXE", "", 322, emTeX, true},
    {"OS/2TeX - MusiXflx", "/OS2TEX/BIN/MUSIXFLX.EXE", "", 322, os2TeX, true},
    {"TeX Live - MusiXflx", "musixflx", "", 322, texLive, false},
};

// Adjacent string literals join, so "bj.cnf" yields "@bj.cnf /o3 /pt ..."; the twelve viewer
// entries differ only in name and configuration file.
#define EMTEX_ANSEHEN(name, cnf)                                                                   \
    { name, "/BIN/DVIPM.EXE", "@" cnf " /o3 /pt /h11.75 /w8.25 /fl=-1 /fb /fa-", 323, emTeX, true }
const PROGRAMMPROFIL ansehen[] = {
    EMTEX_ANSEHEN("emTeX - Canon BJ (360x360 DPI)", "bj.cnf"),
    EMTEX_ANSEHEN("emTeX - Epson FX (240x216 DPI)", "fx.cnf"),
    EMTEX_ANSEHEN("emTeX - Epson FX (120x216 DPI)", "mx_fx.cnf"),
    EMTEX_ANSEHEN("emTeX - Epson FX (120x72 DPI)", "mxl_fx.cnf"),
    EMTEX_ANSEHEN("emTeX - Epson MX (120x216 DPI)", "mx.cnf"),
    EMTEX_ANSEHEN("emTeX - Epson Stylus (360x360 DPI)", "sty.cnf"),
    EMTEX_ANSEHEN("emTeX - HP Deskjet (300x300 DPI)", "dj.cnf"),
    EMTEX_ANSEHEN("emTeX - HP Laserjet (300x300 DPI)", "lj.cnf"),
    EMTEX_ANSEHEN("emTeX - HP Laserjet IV (600x600 DPI)", "ljh.cnf"),
    EMTEX_ANSEHEN("emTeX - Nec P6 / Epson LQ (360x360 DPI)", "p6h.cnf"),
    EMTEX_ANSEHEN("emTeX - Nec P6 / Epson LQ (360x180 DPI)", "p6m.cnf"),
    EMTEX_ANSEHEN("emTeX - Nec P6 / Epson LQ (180x180 DPI)", "p6l.cnf"),
    {"OS/2TeX - Ansehen", "/OS2TEX/BIN/DVI.EXE", "%1.DVI", 323, os2TeX, true},
    {"TeX Live - xdvi", "xdvi", "", 323, texLive, false},
};
#undef EMTEX_ANSEHEN

// The program name is joined to "/BIN/", for example "/BIN/DVIDOT.EXE", which SetzeTeXProgramme
// then puts below the TeX directory.
#define EMTEX_DRUCKER(name, programm, parameter)                                                   \
    { name, "/BIN/" programm, parameter, 322, emTeX, true }
// Shared by both printer roles. Eighteen emTeX entries take indices 0 to 17, OS/2TeX 18, lp 19 and
// the PS file 20. DruecktUeberLp finds lp by parameter text, so any entry with the same text would
// count as lp too.
const PROGRAMMPROFIL drucker[] = {
    EMTEX_DRUCKER("emTeX - Canon BJ 10eh (360x360 DPI)", "DVIDOT.EXE",
                  "bj10eh @bj.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Canon BJ 300h (360x360 DPI)", "DVIDOT.EXE",
                  "bj300h @bj.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson FX 80 (240x216 DPI)", "DVIDOT.EXE", "fx80 @fx.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson FX 80 (120x72 DPI)", "DVIDOT.EXE",
                  "fx80l @mxl_fx.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson LQ (360x360 DPI)", "DVIDOT.EXE", "lqh @p6h.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson LQ (360x180 DPI)", "DVIDOT.EXE", "lqm @p6m.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson LQ (180x180 DPI)", "DVIDOT.EXE", "lql @p6l.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson MX 80 (120x216 DPI)", "DVIDOT.EXE", "mx80 @mx.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Epson Stylus 800 (360x360 DPI)", "DVIDOT.EXE",
                  "sty800 @sty.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - HP Deskjet (300x300 DPI)", "DVIHPLJ.EXE",
                  "+printer-model:deskjet @dj.cnf /h11.75 /w8.25 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - HP Laserjet (300x300 DPI)", "DVIHPLJ.EXE", "@lj.cnf /fb /fa-"),
    EMTEX_DRUCKER("emTeX - HP Laserjet IV (600x600 DPI)", "DVIHPLJ.EXE",
                  "@ljh.cnf /h12 /og=600 /om=2000 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P6 (360x360 DPI)", "DVIDOT.EXE", "p6h @p6h.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P6 (360x180 DPI)", "DVIDOT.EXE", "p6m @p6m.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P6 (180x180 DPI)", "DVIDOT.EXE", "p6l @p6l.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P7 (360x360 DPI)", "DVIDOT.EXE", "p7h @p6h.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P7 (360x180 DPI)", "DVIDOT.EXE", "p7m @p6m.cnf /h=12 /fb /fa-"),
    EMTEX_DRUCKER("emTeX - Nec P7 (180x180 DPI)", "DVIDOT.EXE", "p7l @p6l.cnf /h=12 /fb /fa-"),
    {"OS/2TeX - Drucken", "/OS2TEX/BIN/DVI.EXE", "%1.DVI", 323, os2TeX, true},
    // The printer's name is kept to 19 characters when a page stores it, so these stay short.
    {"TeX Live - lp", "dvips", lpParameter, 323, texLive, false},
    {"TeX Live - PS-Datei", "dvips", "", 323, texLive, false},
};
#undef EMTEX_DRUCKER

#define EMTEX_GRAPHIK(name, cnf)                                                                   \
    { name, "/BIN/DVIDOT.EXE", "@" cnf " /fl=-1 /fb /fa-", 322, emTeX, true }
// Only the last entry here sets vorgabe, so VorgabeProfil gives 17 for this role; the TeX Live
// entries run from 12 to 17.
const PROGRAMMPROFIL graphik[] = {
    EMTEX_GRAPHIK("emTeX - Canon BJ (360x360 DPI)", "bj.cnf"),
    EMTEX_GRAPHIK("emTeX - Epson FX (240x216 DPI)", "fx.cnf"),
    EMTEX_GRAPHIK("emTeX - Epson FX (120x216 DPI)", "mx_fx.cnf"),
    EMTEX_GRAPHIK("emTeX - Epson FX (120x72 DPI)", "mxl_fx.cnf"),
    EMTEX_GRAPHIK("emTeX - Epson MX (120x216 DPI)", "mx.cnf"),
    EMTEX_GRAPHIK("emTeX - Epson Stylus (360x360 DPI)", "sty.cnf"),
    EMTEX_GRAPHIK("emTeX - HP Deskjet (300x300 DPI)", "dj.cnf"),
    EMTEX_GRAPHIK("emTeX - HP Laserjet (300x300 DPI)", "lj.cnf"),
    EMTEX_GRAPHIK("emTeX - HP Laserjet IV (600x600 DPI)", "ljh.cnf"),
    EMTEX_GRAPHIK("emTeX - Nec P6 / Epson LQ (360x360 DPI)", "p6h.cnf"),
    EMTEX_GRAPHIK("emTeX - Nec P6 / Epson LQ (360x180 DPI)", "p6m.cnf"),
    EMTEX_GRAPHIK("emTeX - Nec P6 / Epson LQ (180x180 DPI)", "p6l.cnf"),
    {"TeX Live - PNG (150 DPI)", "dvipng", "-D 150", 323, texLive, false},
    {"TeX Live - PNG (300 DPI)", "dvipng", "-D 300", 323, texLive, false},
    {"TeX Live - PNG (600 DPI)", "dvipng", "-D 600", 323, texLive, false},
    {"TeX Live - SVG", "dvisvgm", "--no-fonts", 323, texLive, false},
    {"TeX Live - PDF", "dvipdfmx", "", 323, texLive, false},
    // plain pdfTeX sets the document on both passes (mv_plain.tex gives it what the file takes
    // from LaTeX, whose format costs a third of a run to load) and writes the PDF on the last,
    // so the output chain saves LaTeX and the converter; it makes the whole document, never a
    // single page. Its generated documents define a few thousand names; TeX's default room for
    // another 600,000 took a fifth of every pass to set up.
    {"TeX Live - PDF (schnell)", "pdftex", "-interaction=nonstopmode -cnf-line=hash_extra=50000",
     323, texLive, false, true},
};
#undef EMTEX_GRAPHIK

// The first two entries are marked emTeX but not below the TeX directory, so they are found
// through PATH; for this role TeXLiveProfil gives 2.
const PROGRAMMPROFIL editor[] = {
    {"EPM", "EPM.EXE", "", 323, emTeX, false},
    {"System-Editor", "E.EXE", "", 323, emTeX, false},
    {"Desktop-Editor (xdg-open)", "xdg-open", "", 323, texLive, false},
};

// The typ numbers are the same ones the profile tables use.
const SITZUNGSTYP sitzungsTypen[] = {
    {321, "Im Terminal",
     "Das Programm läuft in einem Terminalfenster, in dem man seine Ausgaben liest; ohne "
     "Terminal kommen sie in eine Protokolldatei neben dem Dokument."},
    {322, "Im Hintergrund",
     "Das Programm läuft ohne Fenster; seine Ausgaben kommen in eine Protokolldatei neben "
     "dem Dokument (NAME-PROGRAMM.log)."},
    {323, "Eigenes Fenster",
     "Ein Programm mit eigenem Fenster, etwa ein Betrachter; seine Ausgaben kommen in eine "
     "Protokolldatei neben dem Dokument."},
};

// Indexed by PROG_PAR::port; a port of 7 or more adds no switch.
constexpr std::array<const char*, 7> ports = {"LPT1", "LPT2", "LPT3", "COM1",
                                              "COM2", "COM3", "COM4"};

bool IstDrucker(int32_t art) {
    return art == artDrucker1 || art == artDrucker2;
}

// Every "%2" is replaced in one pass, so a TeX directory that itself holds "%2" cannot make
// the replacement run forever.
std::string ErsetzeAlle(const std::string& text, const std::string& suche,
                        const std::string& ersatz) {
    // Searching resumes behind each match in the original text, never inside a replacement.
    // Example: "-pf %2/BIN -pi %2/TEX" with ersatz "/t" gives "-pf /t/BIN -pi /t/TEX".
    std::string ergebnis;
    std::size_t von = 0;
    for (auto stelle = text.find(suche); stelle != std::string::npos;
         stelle = text.find(suche, von)) {
        ergebnis += text.substr(von, stelle - von) + ersatz;
        von = stelle + suche.size();
    }
    return ergebnis + text.substr(von);
}

} // namespace

std::span<const PROGRAMMPROFIL> HoleProgrammProfile(int32_t art) {
    switch (art) {
    case artLaTeX:
        return laTeX;
    case artMusiXflx:
        return musiXflx;
    case artAnsehen:
        return ansehen;
    case artDrucker1:
    case artDrucker2:
        return drucker;
    case artGraphik:
        return graphik;
    case artEditor:
        return editor;
    }
    // An unknown role gives an empty span, so every later index test against its size fails.
    return {};
}

// Example: LaTeX gives 2, the viewer 13 and the printers 19. A role without a TeX Live entry, or
// an unknown role, gives 255.
uint16_t TeXLiveProfil(int32_t art) {
    const auto profile = HoleProgrammProfile(art);
    for (std::size_t i = 0; i < profile.size(); ++i)
        if (profile[i].familie == TEXFAMILIE::TeXLive) return static_cast<uint16_t>(i);
    return benutzerdefiniert;
}

// The graphics role gives 17 through its marked entry; every other role has no marked entry and
// falls back to its first TeX Live index.
uint16_t VorgabeProfil(int32_t art) {
    const auto profile = HoleProgrammProfile(art);
    for (std::size_t i = 0; i < profile.size(); ++i)
        if (profile[i].vorgabe) return static_cast<uint16_t>(i);
    return TeXLiveProfil(art);
}

// False for 255 and for any other index past the table, so a user-defined record never counts as
// old.
bool AltesProfil(const PROG_PAR& record) {
    const auto profile = HoleProgrammProfile(record.art);
    return record.profilNummer < profile.size() &&
           profile[record.profilNummer].familie != TEXFAMILIE::TeXLive;
}

// Compares the text, not the pointer, so a record whose parameter was just set from lpParameter is
// recognised.
bool DruecktUeberLp(const PROG_PAR& record) {
    const auto profile = HoleProgrammProfile(record.art);
    return IstDrucker(record.art) && record.profilNummer < profile.size() &&
           profile[record.profilNummer].parameter == std::string(lpParameter);
}

// Example: -o "!lp -d Buero" gives "Buero". The plain lpParameter lacks the prefix and gives
// empty.
std::string DruckerZiel(const PROG_PAR& record) {
    const std::string parameter = HoleTextfeld(record.parameter);
    const std::string anfang = lpZielAnfang;
    if (!DruecktUeberLp(record) || !parameter.starts_with(anfang) || !parameter.ends_with('"'))
        return {};
    return parameter.substr(anfang.size(), parameter.size() - anfang.size() - 1);
}

// Accepted are printable ASCII characters other than the blank, both quotes, backslash, slash and
// "#". An empty ziel passes vacuously and restores the plain lpParameter. Both tests must hold
// before anything is changed.
bool SetzeDruckerZiel(PROG_PAR& record, const std::string& ziel) {
    // CUPS names hold no blanks, quotes, slashes or "#"; anything else could leave lp's
    // command line
    const bool gueltig = std::all_of(ziel.begin(), ziel.end(), [](unsigned char z) {
        return z > ' ' && z < 0x7F && z != '"' && z != '\\' && z != '/' && z != '#' && z != '\'';
    });
    if (!DruecktUeberLp(record) || !gueltig) return false;
    SetzeUtf8Textfeld(record.parameter,
                      ziel.empty() ? std::string(lpParameter) : lpZielAnfang + ziel + "\"");
    return true;
}

void SetzeTeXProgramme(PROG_PAR& record, const VERZEICHNISSE& verzeichnisse) {
    const auto profile = HoleProgrammProfile(record.art);
    if (record.profilNummer >= profile.size()) return;
    const PROGRAMMPROFIL& profil = profile[record.profilNummer];
    // Read before the parameter line is rewritten, since the rewrite resets it to the profile's
    // plain text. The call at the end puts the destination back; for any non-lp profile it returns
    // false and changes nothing.
    const std::string ziel = DruckerZiel(record);
    const std::string texPfad = HoleTextfeld(verzeichnisse.musixtexPfad);

    std::string parameter = profil.parameter;
    // Only the OS/2TeX LaTeX entry carries "%2" placeholders.
    if (record.art == artLaTeX) parameter = ErsetzeAlle(parameter, "%2", texPfad);
    // only the emTeX drivers know the port switch
    if (IstDrucker(record.art) && profil.familie == TEXFAMILIE::emTeX && record.port < ports.size())
        parameter += std::string(" /po=") + ports[record.port];

    SetzeUtf8Textfeld(record.bezeichnung, profil.name);
    // Example: TeX directory "/opt/emtex" and "/BIN/TEX386.EXE" give "/opt/emtex/BIN/TEX386.EXE".
    SetzeUtf8Textfeld(record.programm, profil.imTeXVerzeichnis ? texPfad + profil.programm
                                                               : std::string(profil.programm));
    SetzeUtf8Textfeld(record.parameter, parameter);
    record.sitzungsTyp = profil.sitzungsTyp;
    SetzeDruckerZiel(record, ziel);
}

std::vector<uint16_t> SichtbareProfile(const PROG_PAR& record) {
    const auto profile = HoleProgrammProfile(record.art);
    std::vector<uint16_t> sichtbar;
    // The old profile leads, then the default, then the remaining TeX Live entries in table order.
    // Example for a printer: index 5 gives [5, 19, 20], and 255 gives [19, 20].
    if (AltesProfil(record)) sichtbar.push_back(record.profilNummer);
    const uint16_t vorgabe = VorgabeProfil(record.art);
    if (vorgabe < profile.size()) sichtbar.push_back(vorgabe);
    for (std::size_t i = 0; i < profile.size(); ++i)
        if (profile[i].familie == TEXFAMILIE::TeXLive && i != vorgabe)
            sichtbar.push_back(static_cast<uint16_t>(i));
    return sichtbar;
}

std::vector<std::string> ProfilListe(int32_t art, const std::vector<uint16_t>& sichtbar) {
    const auto profile = HoleProgrammProfile(art);
    std::vector<std::string> liste;
    for (uint16_t index : sichtbar)
        if (index < profile.size()) liste.emplace_back(profile[index].name);
    // Text 525 closes the list; its position equals sichtbar.size(), the position
    // ProfilListenEintrag returns for unlisted indices.
    liste.push_back(HoleText(525));
    return liste;
}

int ProfilListenEintrag(const std::vector<uint16_t>& sichtbar, const PROG_PAR& record) {
    const auto stelle = std::find(sichtbar.begin(), sichtbar.end(), record.profilNummer);
    // find returns end for an absent index, so the difference is sichtbar.size(). Example: with
    // [19, 20], index 20 gives 1 and 255 gives 2.
    return static_cast<int>(stelle - sichtbar.begin());
}

std::span<const SITZUNGSTYP> SitzungsTypen() {
    return sitzungsTypen;
}

std::span<const char* const> DruckerPorts() {
    return ports;
}
