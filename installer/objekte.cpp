/*
 * Creates freedesktop menu entries, icons, a Melvora submenu and a MIME type for the program,
 * either in the user's XDG folders or, when root installs outside his home, in system folders.
 * LegeObjekteAn writes the submenu's directory file, the menu layout and the MIME package first,
 * then one desktop file per entry. It refreshes the desktop caches only when every write
 * succeeded. ExecArgument and Zeichenkette escape values for desktop-entry syntax, and Schreibe
 * writes each file through QSaveFile and reports a failure.
 */
#include "installer/objekte.h"

#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

constexpr const char* mimeTyp = "application/x-melvora";

bool SystemZiel(const std::string& programm) {
    const std::string heim = HeimPfad() + "/";
    // This counts as a system target only for effective root with a program folder outside root's
    // home. Appending "/" to both sides keeps a sibling such as /home/u2 from counting as inside
    // /home/u.
    return geteuid() == 0 && (programm + "/").rfind(heim, 0) != 0;
}

std::string UmgebungsOrdner(const char* variable, const std::string& ersatz) {
    const char* wert = std::getenv(variable);
    // Only an absolute value counts; an unset, empty or relative variable falls back to the
    // default, as the XDG base directory rules require.
    return wert && *wert == '/' ? wert : ersatz;
}

bool Schreibe(FENSTER fenster, const std::string& pfad, const std::string& inhalt) {
    // The parent folder is created first. QSaveFile writes a temporary file and renames it on
    // commit, so an existing file is replaced only by a complete one.
    const auto schnitt = pfad.rfind('/');
    ErstelleOrdner(pfad.substr(0, schnitt));
    QSaveFile datei(QString::fromStdString(pfad));
    // unbuffered, so that a short write is seen before the file replaces the old one
    if (datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) ==
            static_cast<qint64>(inhalt.size()) &&
        datei.commit())
        return true;
    MeldungText(fenster, "Die Datei „" + pfad + "“ kann nicht geschrieben werden.",
                MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return false;
}

// Icons are taken from the program directory; one that is missing there is left out.
void KopiereSymbol(const std::string& quelle, const std::string& ziel) {
    if (!QFile::exists(QString::fromStdString(quelle))) return;
    ErstelleOrdner(ziel.substr(0, ziel.rfind('/')));
    // The old icon is removed first because QFile::copy does not overwrite an existing target.
    QFile::remove(QString::fromStdString(ziel));
    QFile::copy(QString::fromStdString(quelle), QString::fromStdString(ziel));
}

void LegeSymboleAn(const std::string& programm, const std::string& daten) {
    const std::string hicolor = daten + "/icons/hicolor/";
    const struct {
        const char* quelle;
        const char* name;
        const char* art;
    } symbole[] = {{"melvora", "melvora", "apps"},
                   {"werkzeuge", "melvora-installation", "apps"},
                   {"melvora", "application-x-melvora", "mimetypes"}};
    // Each source icon goes out as 16, 32 and 64 pixel PNGs plus one SVG. For example, "werkzeuge"
    // at 32 is copied from programm/icons/werkzeuge_32.png to
    // hicolor/32x32/apps/melvora-installation.png. The last row reuses the program icon for the
    // MIME type.
    for (const auto& s : symbole) {
        for (int groesse : {16, 32, 64}) {
            const std::string format = std::to_string(groesse) + "x" + std::to_string(groesse);
            KopiereSymbol(programm + "/icons/" + s.quelle + "_" + std::to_string(groesse) + ".png",
                          hicolor + format + "/" + s.art + "/" + s.name + ".png");
        }
        KopiereSymbol(programm + "/icons/" + s.quelle + ".svg",
                      hicolor + "scalable/" + s.art + "/" + s.name + ".svg");
    }
}

struct EINTRAG {
    std::string datei;
    std::string name;
    std::string exec;
    std::string symbol;
    std::string zusatz; // further lines
};

// A string value of a desktop file: backslashes and line breaks escaped.
std::string Zeichenkette(const std::string& text) {
    std::string wert;
    // A backslash becomes two backslashes, and a newline becomes a backslash followed by n; every
    // other character passes unchanged.
    for (char c : text) wert += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    return wert;
}

// Name, Exec and Icon are inserted as given, while Path passes through Zeichenkette. zusatz is
// appended last, so each of its lines must end in a newline.
std::string DesktopDatei(const EINTRAG& e, const std::string& programm) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           e.name + "\nExec=" + e.exec + "\nIcon=" + e.symbol + "\nPath=" + Zeichenkette(programm) +
           "\nTerminal=false\nCategories=AudioVideo;Audio;X-Melvora;\n" + e.zusatz;
}

std::string MimeDatei() {
    // Score files are recognised both by a signature at offset 0 of their content and by the *.mvf
    // file name, and they are shown with the icon LegeSymboleAn installs.
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           mimeTyp +
           "\">\n"
           "    <comment>Melvora score</comment>\n"
           "    <comment xml:lang=\"de\">Melvora-Partitur</comment>\n"
           "    <icon name=\"application-x-melvora\"/>\n"
           "    <magic priority=\"60\"><match type=\"string\" offset=\"0\" "
           "value=\"MVF020\"/></magic>\n"
           "    <glob pattern=\"*.mvf\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// The menu layout puts every entry of our category into the submenu "Melvora".
std::string MenueDatei() {
    // The Directory element names the file LegeObjekteAn writes into desktop-directories. The
    // Category matches the X-Melvora category that DesktopDatei gives every entry.
    return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
           "<Menu>\n"
           "  <Name>Applications</Name>\n"
           "  <Menu>\n"
           "    <Name>Melvora</Name>\n"
           "    <Directory>melvora-melvora.directory</Directory>\n"
           "    <Include><Category>X-Melvora</Category></Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

// The caches of the desktop are refreshed where their tools are installed; without them the
// desktop finds the new files at its next start.
void Aktualisiere(const QString& programm, const QStringList& argumente) {
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty()) return;
    QProcess prozess;
    // The tool's errors go to the installer's stderr and its output is discarded. The wait is
    // limited to 30 seconds, and its outcome is not used.
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess.setStandardOutputFile(QProcess::nullDevice());
    prozess.start(pfad, argumente);
    prozess.waitForFinished(30000);
}

std::vector<EINTRAG> Eintraege(const std::string& programm, const std::string& notenOrdner) {
    const std::string xdgOpen = "xdg-open ";
    // The program entry passes the file to open as %f and claims the MIME type. The other entries
    // start the installer, or open the scores folder or the manual (file name from text 30412)
    // with xdg-open.
    return {
        {"melvora-melv.desktop", "Melvora", ExecArgument(programm + "/melv") + " %f", "melvora",
         "GenericName=Notensatz\nComment=Noten schreiben, setzen und als MIDI abspielen\n"
         "MimeType=" +
             std::string(mimeTyp) + ";\n"},
        {"melvora-installation.desktop", HoleText(30410), ExecArgument(programm + "/melv-install"),
         "melvora-installation", ""},
        {"melvora-mvf2.desktop", "MVF2", xdgOpen + ExecArgument(notenOrdner), "folder-music",
         "Comment=Ordner der Partituren\n"},
        {"melvora-handbuch.desktop", HoleText(30411),
         xdgOpen + ExecArgument(programm + "/" + HoleText(30412)), "help-browser", ""},
    };
}

// The home page is a setting of the build; a build without an address gets no entry for it.
void HomepageEintrag(std::vector<EINTRAG>& eintraege) {
    // An empty value adds no entry; otherwise the home page entry is appended after the four fixed
    // ones.
    const std::string adresse = MELV_HOMEPAGE;
    if (!adresse.empty())
        eintraege.push_back({"melvora-homepage.desktop", "Melvora Homepage",
                             "xdg-open " + ExecArgument(adresse), "text-html", ""});
}

} // namespace

std::string ObjektDatenOrdner(const std::string& programm) {
    // ObjektMenueOrdner uses the same test, so the data files and the menu layout always land
    // together, either both in system folders or both in user folders.
    if (SystemZiel(programm)) return "/usr/local/share";
    return UmgebungsOrdner("XDG_DATA_HOME", HeimPfad() + "/.local/share");
}

std::string ObjektMenueOrdner(const std::string& programm) {
    if (SystemZiel(programm)) return "/etc/xdg/menus";
    return UmgebungsOrdner("XDG_CONFIG_HOME", HeimPfad() + "/.config") + "/menus";
}

// Inside a quoted Exec argument `"`, `` ` ``, `$` and the backslash take a backslash, and the
// string rules of the file double every backslash once more.
std::string ExecArgument(const std::string& argument) {
    // A folder named /home/u/a$b becomes "/home/u/a\\$b" in the file: the desktop string rules
    // reduce that to \$, and Exec quoting reduces it to $. A percent sign becomes %% so it is not
    // read as a field code.
    std::string text = "\"";
    for (char c : argument) {
        if (c == '\\')
            text += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$')
            text += std::string("\\\\") + c;
        else if (c == '%')
            text += "%%";
        else if (c == '\n')
            text += "\\n";
        else
            text += c;
    }
    return text + "\"";
}

bool LegeObjekteAn(FENSTER fenster, const std::string& programm, const std::string& notenOrdner) {
    const std::string daten = ObjektDatenOrdner(programm);
    const std::string anwendungen = daten + "/applications/";
    // The scores folder is created here so that the MVF2 entry's xdg-open finds it.
    ErstelleOrdner(notenOrdner);
    LegeSymboleAn(programm, daten);
    // The && chain stops at the first failed write; Schreibe has already shown its message, so
    // later files are not tried.
    bool gut =
        Schreibe(fenster, daten + "/desktop-directories/melvora-melvora.directory",
                 "[Desktop Entry]\nType=Directory\nName=Melvora\nIcon=melvora\n") &&
        Schreibe(fenster, ObjektMenueOrdner(programm) + "/applications-merged/melvora-melvora.menu",
                 MenueDatei()) &&
        Schreibe(fenster, daten + "/mime/packages/melvora.xml", MimeDatei());
    std::vector<EINTRAG> eintraege = Eintraege(programm, notenOrdner);
    HomepageEintrag(eintraege);
    for (const EINTRAG& e : eintraege)
        gut = gut && Schreibe(fenster, anwendungen + e.datei, DesktopDatei(e, programm));
    if (!gut) return false;
    // The caches are refreshed only after all files exist. xdg-mime default, which makes melv the
    // opener of the type, runs only for user installations.
    Aktualisiere("update-mime-database", {QString::fromStdString(daten + "/mime")});
    Aktualisiere("update-desktop-database", {QString::fromStdString(anwendungen)});
    if (!SystemZiel(programm))
        Aktualisiere("xdg-mime", {"default", "melvora-melv.desktop", mimeTyp});
    return true;
}
