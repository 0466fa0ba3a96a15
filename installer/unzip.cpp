#include "installer/unzip.h"

#include "platform/pfade.h"

#include <zip.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ARCHIV = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EINTRAG = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

int SchreibFehler(int fehler) {
    return fehler == ENOSPC || fehler == EDQUOT ? unzipVoll : unzipSchreibfehler;
}

int LeseFehler(int zipFehler) {
    switch (zipFehler) {
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return unzipNichtUnterstuetzt;
    default:
        return unzipBeschaedigt;
    }
}

bool IstLink(zip_t* archiv, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(archiv, index, 0, &system, &attribute) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attribute >> 16);
}

// Programs (an execute bit stored with the entry) become 0755, everything else 0644: the
// archive's other bits, writable for all for instance, are not taken over.
mode_t Rechte(zip_t* archiv, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(archiv, index, 0, &system, &attribute) == 0 &&
        system == ZIP_OPSYS_UNIX && ((attribute >> 16) & 0111) != 0)
        return 0755;
    return 0644;
}

// Whether the entry's data can be read at all: the method and encryption are looked at
// before anything is written, since libzip calls an unknown method damaged data.
bool Lesbar(zip_t* archiv, zip_uint64_t index) {
    zip_stat_t daten;
    zip_stat_init(&daten);
    if (zip_stat_index(archiv, index, 0, &daten) != 0) return true; // found when it is read
    if ((daten.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(static_cast<zip_int32_t>(daten.comp_method), 0))
        return false;
    return !(daten.valid & ZIP_STAT_ENCRYPTION_METHOD) || daten.encryption_method == ZIP_EM_NONE;
}

uint32_t Zahl(const std::string& bytes, size_t stelle, int laenge) {
    uint32_t wert = 0;
    for (int i = laenge - 1; i >= 0; --i)
        wert = wert << 8 | static_cast<uint8_t>(bytes[stelle + static_cast<size_t>(i)]);
    return wert;
}

// libzip refuses to open an archive whose entry names a method it does not know (99 for AES
// without its extra field) as inconsistent. Its central directory, read here, tells whether
// that was the reason: then the archive is not damaged but not supported.
bool UnbekannteMethode(const std::string& archiv) {
    std::ifstream datei(archiv, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(datei)), {});
    const size_t ende = bytes.rfind(std::string("PK\x05\x06", 4));
    if (ende == std::string::npos || ende + 22 > bytes.size()) return false;
    size_t stelle = Zahl(bytes, ende + 16, 4);
    for (uint32_t n = Zahl(bytes, ende + 10, 2); n > 0 && stelle + 46 <= ende; --n) {
        if (bytes.compare(stelle, 4, std::string("PK\x01\x02", 4)) != 0) return false;
        const auto methode = static_cast<zip_int32_t>(Zahl(bytes, stelle + 10, 2));
        if (!zip_compression_method_supported(methode, 0)) return true;
        stelle += 46 + Zahl(bytes, stelle + 28, 2) + Zahl(bytes, stelle + 30, 2) +
                  Zahl(bytes, stelle + 32, 2);
    }
    return false;
}

// Whether a folder of the entry's path below `ziel` is a symbolic link already lying there:
// writing through it would put the file wherever it points.
bool LinkImPfad(const std::string& ziel, const std::string& name) {
    std::string pfad = ziel;
    for (size_t anfang = 0, ende; (ende = name.find('/', anfang)) != std::string::npos;
         anfang = ende + 1) {
        pfad += "/" + name.substr(anfang, ende - anfang);
        struct stat info {};
        if (lstat(pfad.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return true;
    }
    return false;
}

// Creates the folders of a relative path below `ziel`, one component after the other.
int ErstelleUnterordner(const std::string& ziel, const std::string& relativ) {
    std::string pfad = ziel;
    size_t anfang = 0;
    while (anfang < relativ.size()) {
        size_t ende = relativ.find('/', anfang);
        if (ende == std::string::npos) ende = relativ.size();
        std::string teil = relativ.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (teil.empty() || teil == ".") continue;
        pfad += "/" + teil;
        if (mkdir(pfad.c_str(), 0755) != 0 && errno != EEXIST) return SchreibFehler(errno);
        struct stat info {};
        if (lstat(pfad.c_str(), &info) != 0) return unzipSchreibfehler;
        if (S_ISLNK(info.st_mode)) return unzipAbgelehnt;
        if (!S_ISDIR(info.st_mode)) return unzipSchreibfehler;
    }
    return unzipErfolg;
}

std::string Normalisiert(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

// The file is written beside its place and renamed over it: a link already lying there is
// replaced rather than followed, and a running program can be replaced by its new version.
// The temporary name is a new one each time, so it never takes the place of an entry.
int SchreibeDatei(zip_file_t* eintrag, const std::string& pfad, mode_t rechte) {
    std::string temp = pfad + ".melv-XXXXXX";
    int datei = mkostemp(temp.data(), O_CLOEXEC);
    if (datei < 0) return SchreibFehler(errno);
    std::vector<char> puffer(1 << 16);
    int ergebnis = unzipErfolg;
    for (;;) {
        zip_int64_t gelesen = zip_fread(eintrag, puffer.data(), puffer.size());
        if (gelesen < 0) {
            ergebnis = LeseFehler(zip_error_code_zip(zip_file_get_error(eintrag)));
            break;
        }
        if (gelesen == 0) break;
        for (zip_int64_t geschrieben = 0; geschrieben < gelesen && ergebnis == unzipErfolg;) {
            ssize_t n = write(datei, puffer.data() + geschrieben, gelesen - geschrieben);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ergebnis = SchreibFehler(n < 0 ? errno : ENOSPC);
            else
                geschrieben += n;
        }
        if (ergebnis != unzipErfolg) break;
    }
    if (ergebnis == unzipErfolg && fchmod(datei, rechte) != 0) ergebnis = SchreibFehler(errno);
    if (close(datei) != 0 && ergebnis == unzipErfolg) ergebnis = SchreibFehler(errno);
    if (ergebnis == unzipErfolg && rename(temp.c_str(), pfad.c_str()) != 0)
        ergebnis = SchreibFehler(errno);
    if (ergebnis != unzipErfolg) unlink(temp.c_str());
    return ergebnis;
}

// Every entry is looked at before anything is written, so a doctored archive leaves no trace.
bool AllesImZiel(zip_t* archiv, zip_int64_t anzahl, const std::string& ziel,
                 const UNZIP_MELDUNG& meldung) {
    bool gut = true;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const char* name = zip_get_name(archiv, i, 0);
        std::string text = name ? name : "";
        if (!name || !EintragBleibtImZiel(text)) {
            meldung("  abgelehnt: " + text + " (Pfad führt aus dem Zielordner hinaus)\n");
            gut = false;
        } else if (IstLink(archiv, i)) {
            meldung("  abgelehnt: " + text + " (symbolischer Link)\n");
            gut = false;
        } else if (LinkImPfad(ziel, Normalisiert(text))) {
            meldung("  abgelehnt: " + text + " (ein Ordner im Ziel ist ein symbolischer Link)\n");
            gut = false;
        }
    }
    return gut;
}

// An entry that cannot be read stops the archive before anything of it is written.
bool AllesLesbar(zip_t* archiv, zip_int64_t anzahl, const UNZIP_MELDUNG& meldung) {
    for (zip_int64_t i = 0; i < anzahl; ++i)
        if (!Lesbar(archiv, static_cast<zip_uint64_t>(i))) {
            const char* name = zip_get_name(archiv, i, 0);
            meldung("  nicht unterstützte Kompression oder Verschlüsselung: " +
                    std::string(name ? name : "") + "\n");
            return false;
        }
    return true;
}

int EntpackeEintrag(zip_t* archiv, zip_uint64_t index, const std::string& ziel,
                    const UNZIP_MELDUNG& meldung) {
    std::string name = Normalisiert(zip_get_name(archiv, index, 0));
    bool ordner = name.back() == '/';
    size_t schnitt = name.find_last_of('/', ordner ? name.size() - 2 : std::string::npos);
    std::string eltern = schnitt == std::string::npos ? "" : name.substr(0, schnitt);
    if (int e = ErstelleUnterordner(ziel, ordner ? name : eltern); e != unzipErfolg) return e;
    if (ordner) return unzipErfolg;
    EINTRAG eintrag(zip_fopen_index(archiv, index, 0), &zip_fclose);
    if (!eintrag) return LeseFehler(zip_error_code_zip(zip_get_error(archiv)));
    meldung("  entpacke: " + name + "\n");
    return SchreibeDatei(eintrag.get(), ziel + "/" + name, Rechte(archiv, index));
}

} // namespace

bool EintragBleibtImZiel(const std::string& name) {
    std::string pfad = Normalisiert(name);
    if (pfad.empty() || pfad.front() == '/') return false;
    size_t anfang = 0;
    while (anfang <= pfad.size()) {
        size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        if (pfad.compare(anfang, ende - anfang, "..") == 0 && ende - anfang == 2) return false;
        anfang = ende + 1;
    }
    return pfad.find('\0') == std::string::npos;
}

int UnZip(const std::string& archiv, const std::string& ziel, const UNZIP_MELDUNG& meldung,
          const std::function<bool()>& abgebrochen) {
    meldung("Archiv: " + archiv + "\n");
    int fehler = 0;
    ARCHIV zip(zip_open(archiv.c_str(), ZIP_RDONLY, &fehler), &zip_discard);
    if (!zip && fehler == ZIP_ER_INCONS && UnbekannteMethode(archiv)) {
        meldung("  nicht unterstützte Kompression oder Verschlüsselung\n");
        return unzipNichtUnterstuetzt;
    }
    if (!zip) {
        meldung("  kein lesbares ZIP-Archiv\n");
        return fehler == ZIP_ER_INCONS ? unzipBeschaedigt : unzipKeinArchiv;
    }
    zip_int64_t anzahl = zip_get_num_entries(zip.get(), 0);
    if (!AllesImZiel(zip.get(), anzahl, ziel, meldung)) return unzipAbgelehnt;
    if (!AllesLesbar(zip.get(), anzahl, meldung)) return unzipNichtUnterstuetzt;
    if (!ErstelleOrdner(ziel)) {
        meldung("  Zielordner " + ziel + " kann nicht angelegt werden\n");
        return unzipSchreibfehler;
    }
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        if (abgebrochen && abgebrochen()) return unzipAbgebrochen;
        if (int e = EntpackeEintrag(zip.get(), i, ziel, meldung); e != unzipErfolg) {
            meldung("  Fehler beim Entpacken von " + std::string(zip_get_name(zip.get(), i, 0)) +
                    "\n");
            return e;
        }
    }
    return unzipErfolg;
}
