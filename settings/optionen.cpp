/*
 * Builds, loads and stores the whole set of option records, and the TeX environment file.
 * StandardOptionen, LiesOptionen and SchreibeOptionen each walk the twelve records of
 * OPTIONSRECORDS in the same order, and each record goes to its own default, read or write
 * routine. Writing shares one opened profile, which SchliesseIni finishes. The environment text is
 * built from the folder records and the chosen LaTeX profile: the emTeX variables for an emTeX
 * LaTeX, otherwise a single TEXINPUTS line. The file itself is read with a byte limit and written
 * through a save file that replaces the old one only on commit.
 */
#include "settings/optionen.h"

#include "platform/ausgabedatei.h"
#include "platform/pfade.h"
#include "platform/textfeld.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "settings/texoptio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

namespace {

// An unset variable and an empty one both give null, so callers fall back with a single test.
const char* Variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert && *wert ? wert : nullptr;
}

// True only when the stored LaTeX index lies inside the built-in table and that entry is of the
// emTeX family; a user-defined index (255) gives false, so the TEXINPUTS line is written instead.
bool LaTeXIstEmTeX(const MUSICTEX& musicTeX) {
    const PROG_PAR& latex = musicTeX.programme[programmLaTeX];
    const auto profile = HoleProgrammProfile(artLaTeX);
    return latex.profilNummer < profile.size() &&
           profile[latex.profilNummer].familie == TEXFAMILIE::emTeX;
}

// The lines an emTeX installation needs, its folders written the Linux way.
std::string EmTeXUmgebung(const std::string& tex, const std::string& ausgabe) {
    const char* comspec = Variable("COMSPEC");
    const char* hilfe = Variable("HELP");
    std::string text = "EMXOPT=-h40\nMFJOBOPT=/3 /i\n";
    text += "EMTEXDIR=" + tex + "\n";
    text += "PATH=" + tex + "/BIN\n";
    text += "DPATH=" + tex + "/DATA\n";
    // Without COMSPEC the OS/2 command shell path is written.
    text += "COMSPEC=" + std::string(comspec ? comspec : "C:\\OS2\\CMD.EXE") + "\n";
    // With HELP set, the emTeX help folder goes before the inherited value; without it, a fixed
    // system help folder comes first and the emTeX one after it.
    text +=
        hilfe ? "HELP=" + tex + "/HELP;" + hilfe + "\n" : "HELP=C:\\OS2\\HELP;" + tex + "/HELP\n";
    // Example: tex "/opt/tex" and ausgabe "/home/u/out" give
    // "TEXINPUT=/opt/tex/TEXINPUT!!;/home/u/out".
    text += "TEXINPUT=" + tex + "/TEXINPUT!!;" + ausgabe + "\n";
    text += "DVIDRVFONTS=" + tex + "/PK\n";
    return text;
}

} // namespace

OPTIONSRECORDS StandardOptionen() {
    // Value-initialised, so any field no default routine sets stays zero.
    OPTIONSRECORDS r{};
    r.verzeichnisse = StandardVerzeichnisse();
    r.layout = StandardLayout();
    r.notenabstand = StandardNotenAbstand();
    r.systeme = StandardSysteme();
    r.musicTeX = StandardMusicTeX();
    r.kanaele = StandardKanalEinst();
    r.dynamik = StandardDynamik();
    r.midiImport = StandardMIDIImport();
    // The rest values share the MIDI import record type and start from the same defaults.
    r.pausen = StandardMIDIImport();
    r.pauseAbspielen = StandardPauseAbspielen();
    r.sichern = StandardSichern();
    r.rtMidi = StandardRTMidi();
    return r;
}

void LiesOptionen(FENSTER fenster, OPTIONSRECORDS& r) {
    HoleIniVerzeichnisse(fenster, r.verzeichnisse);
    HoleIniLayout(fenster, r.layout);
    HoleIniNotenAbstand(fenster, r.notenabstand);
    HoleIniSysteme(fenster, r.systeme);
    HoleIniMusicTeX(fenster, r.musicTeX);
    HoleIniKanaele(fenster, r.kanaele);
    HoleIniDynamik(fenster, r.dynamik);
    HoleIniMIDIImport(fenster, r.midiImport);
    HoleIniPausen(fenster, r.pausen);
    HoleIniPauseAbspielen(fenster, r.pauseAbspielen);
    HoleIniSichern(fenster, r.sichern);
    HoleIniRTMidi(fenster, r.rtMidi);
}

bool SchreibeOptionen(FENSTER fenster, const OPTIONSRECORDS& r) {
    // When the profile cannot be opened, nothing is written. Otherwise every writer runs, and only
    // SchliesseIni's result decides success.
    INIPROFIL* profil = OeffneIni(fenster);
    if (!profil) return false;
    SchreibeIniVerzeichnisse(fenster, r.verzeichnisse, profil);
    SchreibeIniLayout(fenster, r.layout, profil);
    SchreibeIniNotenAbstand(fenster, r.notenabstand, profil);
    SchreibeIniSysteme(fenster, r.systeme, profil);
    SchreibeIniMusicTeX(fenster, r.musicTeX, profil);
    SchreibeIniKanaele(fenster, r.kanaele, profil);
    SchreibeIniDynamik(fenster, r.dynamik, profil);
    SchreibeIniMIDIImport(fenster, r.midiImport, profil);
    SchreibeIniPausen(fenster, r.pausen, profil);
    SchreibeIniPauseAbspielen(fenster, r.pauseAbspielen, profil);
    SchreibeIniSichern(fenster, r.sichern, profil);
    SchreibeIniRTMidi(fenster, r.rtMidi, profil);
    return SchliesseIni(profil);
}

std::string UmgebungsDateiName(const VERZEICHNISSE& verzeichnisse) {
    // Example: texPfad "/home/u/tex" gives "/home/u/tex/TEXENV.DAT".
    return HoleTextfeld(verzeichnisse.texPfad) + "/TEXENV.DAT";
}

std::string ErzeugeUmgebungsText(const VERZEICHNISSE& verzeichnisse, const MUSICTEX& musicTeX) {
    const std::string tex = HoleTextfeld(verzeichnisse.musixtexPfad);
    const std::string ausgabe = HoleTextfeld(verzeichnisse.texPfad);
    if (LaTeXIstEmTeX(musicTeX)) return EmTeXUmgebung(tex, ausgabe);
    // Example: programmPfad "/usr/share/melv" and ausgabe "/home/u/tex" give
    // "TEXINPUTS=/usr/share/melv/tex:/home/u/tex:".
    return "TEXINPUTS=" + HoleTextfeld(verzeichnisse.programmPfad) + "/tex:" + ausgabe + ":\n";
}

UMGEBUNGSDATEI LiesUmgebungsText(const std::string& datei, std::string& text) {
    // Cleared first, so text is empty after every result but Gelesen.
    text.clear();
    QFile file(QString::fromStdString(datei));
    if (!file.exists()) return UMGEBUNGSDATEI::Fehlt;
    // A folder or other non-regular file under that name counts as unreadable, not missing.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return UMGEBUNGSDATEI::Unlesbar;
    // Asking for one byte more than the limit tells an overlong file from one that fills it
    // exactly: 2048 bytes pass, while 2049 give ZuLang.
    const QByteArray inhalt = file.read(maxUmgebungsText + 1);
    if (inhalt.size() > static_cast<qsizetype>(maxUmgebungsText)) return UMGEBUNGSDATEI::ZuLang;
    text = inhalt.toStdString();
    return UMGEBUNGSDATEI::Gelesen;
}

bool SchreibeUmgebungsText(const std::string& datei, const std::string& text) {
    // A non-empty obstacle text means the target must not be written, and nothing is touched.
    if (!AusgabeHindernis(datei).empty()) return false;
    const QString ordner = QFileInfo(QString::fromStdString(datei)).absolutePath();
    // Only when the file lies in the default TeX output folder is that folder created first.
    if (ordner.toStdString() == StandardVerzeichnisse().texPfad)
        ErstelleOrdner(ordner.toStdString());
    QSaveFile file(QString::fromStdString(datei));
    // unbuffered, so that a short write is seen before the old file is replaced
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto laenge = static_cast<qint64>(text.size());
    // A short write cancels the save, so the old file stays as it was; commit then puts the
    // finished file in its place.
    if (file.write(text.data(), laenge) != laenge) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool OrdnerVorhanden(const std::string& pfad) {
    // A path that names a regular file gives false.
    return pfad.empty() || QFileInfo(QString::fromStdString(pfad)).isDir();
}
