/*
 * Carries out an installation: it proposes choices from any stored profile, unpacks the
 * distribution archives in a Bearbeiten background job, writes folders and TeX program profiles
 * into the profile, and creates desktop objects. Installiere runs these stages in that order after
 * normalising and length-checking the folders. The job reads its INSTALLATION through job.Daten,
 * so that struct must live as long as the job, which it does as Installiere's local copy.
 * Konfiguriere reads the stored record before overwriting it, so existing program choices survive
 * unless the TeX system changed.
 */
#include "installer/melvinst.h"

#include "installer/objekte.h"
#include "installer/unzip.h"
#include "platform/bearbeit.h"
#include "platform/dateiart.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/protokolldialog.h"
#include "platform/textfeld.h"
#include "settings/inidatei.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "settings/texoptio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace {

// A trailing separator is dropped, except from the root folder itself.
std::string OhneSchraegstrich(std::string pfad) {
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    // "/home/u/melv//" becomes "/home/u/melv", while "/" stays "/".
    return pfad;
}

// Only a plain file counts: opening a FIFO of that name would wait for ever.
bool ArchivLesbar(const std::string& pfad) {
    QFile datei(QString::fromStdString(pfad));
    // The type is tested first, and && skips the open for anything that is not a plain file.
    return HoleDateiArt(pfad) == DATEIART::Datei && datei.open(QIODevice::ReadOnly);
}

// One archive into its folder: waits for it with message 30400 while it cannot be read, then
// unpacks it and tells what went wrong. A cancel, by the user or at the prompt, shows nothing
// further here.
bool Entpacke(Bearbeiten& job, int diskette, const char* archiv, const std::string& ziel) {
    const INSTALLATION& installation = job.Daten<INSTALLATION>();
    const std::string pfad = installation.quelle + "/" + archiv;
    // After each Ok the path is tested again, so the user can supply the archive and retry. A
    // cancelled job or any other answer to the prompt ends with false.
    while (!ArchivLesbar(pfad)) {
        if (job.Abgebrochen()) return false;
        if (Meldung(installation.fenster, 30400, MELDUNGSART::Warnung, KNOEPFE::OkAbbruch,
                    {std::to_string(diskette), pfad}) != ANTWORT::Ok)
            return false;
    }
    // Progress text from UnZip goes into the job's protocol field, and the second callback lets
    // UnZip stop once the job is cancelled.
    const int ergebnis = UnZip(
        pfad, ziel, [&job](const std::string& text) { job.SetzeText(feldProtokoll, text); },
        [&job] { return job.Abgebrochen(); });
    // Success and a cancel show nothing. A full disk gets its own message 30406; any other code is
    // passed to 30405 as its argument.
    if (ergebnis == unzipErfolg) return true;
    if (ergebnis == unzipAbgebrochen) return false;
    if (ergebnis == unzipVoll)
        Meldung(installation.fenster, 30406, MELDUNGSART::Warnung, KNOEPFE::Ok);
    else
        Meldung(installation.fenster, 30405, MELDUNGSART::Warnung, KNOEPFE::Ok,
                {std::to_string(ergebnis)});
    return false;
}

// Presets of LaTeX, MusiXflx, viewer, printer 1, printer 2 and graphic export.
std::array<uint16_t, 6> Voreinstellungen(TEXSYSTEM system) {
    switch (system) {
    case TEXSYSTEM::OS2TeX:
        return {1, 1, 12, 18, 18, 0};
    case TEXSYSTEM::TeXLive: {
        // The array index doubles as the MUSICTEXPROGRAMM value, so slot i holds the default
        // profile of program i's role.
        std::array<uint16_t, 6> profile{};
        for (std::size_t i = 0; i < profile.size(); ++i)
            profile[i] = VorgabeProfil(MusicTeXRolle(static_cast<MUSICTEXPROGRAMM>(i)));
        return profile;
    }
    default:
        return {0, 0, 0, 0, 0, 0};
    }
}

// The TeX installation a stored profile was made for, told by its LaTeX profile.
TEXSYSTEM GespeichertesTeXSystem(FENSTER fenster) {
    MUSICTEX musictex{};
    // A missing or unreadable MusicTeX record counts as TeX Live, the same default a new
    // INSTALLATION has.
    if (!IniSchluesselVorhanden(fenster, musicTeXSchluessel) || !HoleIniMusicTeX(fenster, musictex))
        return TEXSYSTEM::TeXLive;
    // This inverts the presets: LaTeX profile 0 is what Voreinstellungen gives the emTeX systems
    // and 1 what it gives OS/2TeX. Any other number is taken as TeX Live.
    switch (musictex.programme[programmLaTeX].profilNummer) {
    case 0:
        return TEXSYSTEM::emTeX;
    case 1:
        return TEXSYSTEM::OS2TeX;
    default:
        return TEXSYSTEM::TeXLive;
    }
}

} // namespace

// The installer's folder is checked first, then its dist subfolder; the first one holding
// melv26.zip as a file wins, else the current working directory.
std::string QuellVorschlag(const std::string& installerOrdner) {
    // a build keeps its archives in "dist" beside the programs
    for (const std::string& ordner : {installerOrdner, installerOrdner + "/dist"})
        if (QFileInfo(QString::fromStdString(ordner + "/melv26.zip")).isFile()) return ordner;
    return QDir::currentPath().toStdString();
}

INSTALLATION VorschlagInstallation(FENSTER fenster) {
    INSTALLATION vorschlag;
    vorschlag.quelle = QuellVorschlag(QCoreApplication::applicationDirPath().toStdString());
    vorschlag.programm = HeimPfad() + "/melv";
    vorschlag.tex = HeimPfad() + "/texmf";
    // Without a profile path or a stored directory record, the home-based defaults are returned
    // unchanged.
    if (HoleIniDateiPfad().empty() || !IniSchluesselVorhanden(fenster, verzeichnisseSchluessel))
        return vorschlag;
    VERZEICHNISSE gespeichert{};
    if (HoleIniVerzeichnisse(fenster, gespeichert)) {
        // A stored folder replaces the home default only when EigenerOrdner accepts it.
        if (EigenerOrdner(HoleTextfeld(gespeichert.programmPfad)))
            vorschlag.programm = HoleTextfeld(gespeichert.programmPfad);
        if (EigenerOrdner(HoleTextfeld(gespeichert.musixtexPfad)))
            vorschlag.tex = HoleTextfeld(gespeichert.musixtexPfad);
        // The TeX system is taken from the profile only when the directory record could be read.
        vorschlag.texSystem = GespeichertesTeXSystem(fenster);
    }
    return vorschlag;
}

bool EntpackenNoetig(const INSTALLATION& installation) {
    // OS/2TeX never unpacks TeX archives, matching EntpackeArchive, which returns before them. A
    // run with installieren off and OS/2TeX chosen therefore skips the job entirely.
    const bool texArchive = installation.texSystem != TEXSYSTEM::OS2TeX &&
                            (installation.dokumentation || installation.musixtex);
    return installation.installieren || texArchive;
}

bool EntpackeArchive(Bearbeiten& job) {
    const INSTALLATION& installation = job.Daten<INSTALLATION>();
    if (installation.installieren && !Entpacke(job, 1, "melv26.zip", installation.programm))
        return false;
    // Each later archive is tried only while the job is not cancelled. The manual and the macros
    // both go into the TeX tree.
    if (installation.texSystem == TEXSYSTEM::OS2TeX) return true;
    if (installation.dokumentation && !job.Abgebrochen() &&
        !Entpacke(job, 1, "mv_tdoc.zip", installation.tex))
        return false;
    if (installation.musixtex && !job.Abgebrochen() &&
        !Entpacke(job, 3, "mv_musix.zip", installation.tex))
        return false;
    // This catches a cancel that arrived after the last unpack, or one that arrived when no
    // archive step ran.
    return !job.Abgebrochen();
}

// Four subfolders of the program folder plus the TeX tree: programm "/home/u/melv" gives notenPfad
// "/home/u/melv/MVF2" and texPfad "/home/u/melv/TEX".
VERZEICHNISSE InstallationsVerzeichnisse(const INSTALLATION& installation) {
    VERZEICHNISSE v{};
    const std::string& p = installation.programm;
    const std::string& t = installation.tex;
    SetzeUtf8Textfeld(v.programmPfad, p);
    SetzeUtf8Textfeld(v.notenPfad, p + "/MVF2");
    SetzeUtf8Textfeld(v.imExportPfad, p + "/IMPEXP");
    SetzeUtf8Textfeld(v.tempPfad, p + "/TEMP");
    SetzeUtf8Textfeld(v.texPfad, p + "/TEX");
    SetzeUtf8Textfeld(v.musixtexPfad, t);
    // TeX Live needs no library folder; a made-up one would only lengthen LD_LIBRARY_PATH.
    switch (installation.texSystem) {
    case TEXSYSTEM::OS2TeX:
        SetzeUtf8Textfeld(v.libPfad, t + "/OS2TEX/BIN;");
        break;
    case TEXSYSTEM::TeXLive:
        break;
    default:
        SetzeUtf8Textfeld(v.libPfad, t + "/DLL;");
    }
    return v;
}

namespace {

// The profile in use lies in another folder: a copy goes into the new program folder, unless
// one lies there already. Only a plain file is copied.
void NimmProfilMit(const std::string& programm) {
    const std::string bisher = HoleIniDateiPfad();
    if (bisher.empty()) return;
    const QString quelle = QString::fromStdString(bisher + "/MELV.INI");
    const QString ziel = QString::fromStdString(programm + "/MELV.INI");
    // Canonical paths are compared, so the same file reached through a link is not copied onto
    // itself. An existing target is never overwritten, and a non-file source is skipped.
    if (QFileInfo(quelle).canonicalFilePath() == QFileInfo(ziel).canonicalFilePath() ||
        QFileInfo::exists(ziel) || HoleDateiArt(quelle.toStdString()) != DATEIART::Datei)
        return;
    QFile::copy(quelle, ziel);
}

// The profile keeps each folder in a field of 260 bytes. A longer name would be cut and then
// name another folder, which the installation would create and write into the profile.
bool PasstInsProfil(FENSTER fenster, const std::string& ordner, std::size_t zusatz) {
    // One byte of the field stays for the terminating zero, so with 260 bytes a folder plus its
    // suffix may take 259.
    constexpr std::size_t maxLaenge = sizeof(VERZEICHNISSE::programmPfad) - 1;
    if (ordner.size() + zusatz <= maxLaenge) return true;
    MeldungText(fenster,
                "Der Ordner „" + ordner + "“ ist zu lang: Melvora merkt sich Ordner (mit den " +
                    "Unterordnern, die es anlegt) bis " + std::to_string(maxLaenge) +
                    " Bytes. Bitte einen kürzeren Ordner wählen.",
                MELDUNGSART::Fehler, KNOEPFE::Ok);
    return false;
}

} // namespace

bool Konfiguriere(FENSTER fenster, const INSTALLATION& installation) {
    const VERZEICHNISSE v = InstallationsVerzeichnisse(installation);
    for (const char* ordner : {v.programmPfad, v.notenPfad, v.imExportPfad, v.tempPfad, v.texPfad})
        ErstelleOrdner(ordner);
    NimmProfilMit(installation.programm);
    if (!SchreibeIniDateiPfad(installation.programm)) return false;
    if (!SchreibeIniVerzeichnisse(fenster, v)) return false;

    // Whether to keep the program profiles is decided from the record as stored, before anything
    // is rewritten: they are kept only when a record exists and was made for the same TeX system.
    const bool eingerichtet = IniSchluesselVorhanden(fenster, musicTeXSchluessel) &&
                              GespeichertesTeXSystem(fenster) == installation.texSystem;
    MUSICTEX musictex{};
    // The current record is read first so that its other fields survive. Only the environment
    // file, the program settings and possibly the profile numbers change.
    if (!HoleIniMusicTeX(fenster, musictex)) return false;
    SetzeUtf8Textfeld(musictex.umgebungsDatei, HoleTextfeld(v.texPfad) + "/TEXENV.DAT");
    const auto profile = Voreinstellungen(installation.texSystem);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Profile numbers are replaced only on first setup or after a change of TeX system;
        // SetzeTeXProgramme runs every time with the new folders.
        if (!eingerichtet) musictex.programme[i].profilNummer = profile[i];
        SetzeTeXProgramme(musictex.programme[i], v);
    }
    return SchreibeIniMusicTeX(fenster, musictex);
}

bool Installiere(FENSTER fenster, INSTALLATION installation) {
    // Trailing separators are dropped before the length checks, so the profile stores
    // "/home/u/melv" rather than "/home/u/melv/".
    installation.quelle = OhneSchraegstrich(installation.quelle);
    installation.programm = OhneSchraegstrich(installation.programm);
    installation.tex = OhneSchraegstrich(installation.tex);
    installation.fenster = fenster;
    // Each folder is checked with its longest suffix: the program folder with "/IMPEXP" (7 bytes)
    // and the TeX tree with "/OS2TEX/BIN;" (12 bytes). A 252-byte program folder reaches exactly
    // 259 and passes.
    if (!PasstInsProfil(fenster, installation.programm, std::strlen("/IMPEXP")) ||
        !PasstInsProfil(fenster, installation.tex, std::strlen("/OS2TEX/BIN;")))
        return false;
    if (EntpackenNoetig(installation)) {
        // The job gets a pointer to this local copy, which lives until bearbeite returns. A failed
        // or cancelled job returns here, before anything is configured.
        Bearbeiten job(installationsDialog, 0, EntpackeArchive, &installation);
        if (!job.bearbeite(fenster)) return false;
    }
    // Each stage can be switched off. A failing stage stops the rest and suppresses the final
    // message.
    if (installation.konfigurieren && !Konfiguriere(fenster, installation)) return false;
    if (installation.objekte &&
        !LegeObjekteAn(fenster, installation.programm, installation.programm + "/MVF2"))
        return false;
    Meldung(fenster, 30402, MELDUNGSART::Information, KNOEPFE::Ok);
    return true;
}
