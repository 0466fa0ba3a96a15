#pragma once

#include <functional>
#include <string>

// Results of UnZip, the numbers the installer shows in its error message. 0 is success; 50
// is a full target disk; every other value names the error.
enum UNZIP_ERGEBNIS : int {
    unzipErfolg = 0,
    unzipBeschaedigt = 2,    // a read error, a checksum that does not match, a broken directory
    unzipAbgelehnt = 3,      // an entry would leave the target folder or is a link
    unzipKeinArchiv = 9,     // the file cannot be opened as a zip archive
    unzipSchreibfehler = 11, // a file or folder in the target cannot be created
    unzipVoll = 50,
    unzipAbgebrochen = 80,
    unzipNichtUnterstuetzt = 81, // compression method or encryption we cannot read
};

// Receives the progress texts of an unpacking, each ending in a line feed.
using UNZIP_MELDUNG = std::function<void(const std::string& text)>;

// Whether an entry name stays inside the folder it is unpacked into: relative, without a ".."
// component (a backslash counts as a separator, as archives from other systems use it).
bool EintragBleibtImZiel(const std::string& name);

// Unpacks every entry of `archiv` into the folder `ziel` with the archive's folders below it,
// replacing existing files. An archive with an entry that would leave the folder, or with a
// link, writes nothing at all. `abgebrochen` is asked before each entry.
int UnZip(const std::string& archiv, const std::string& ziel, const UNZIP_MELDUNG& meldung,
          const std::function<bool()>& abgebrochen);
