/*
 * Builds a zip archive with libzip from the given entries, storing names as UTF-8 and each entry's
 * Unix mode, so tests can craft any name or file type.
 */
#include "tests/installer/zip_archiv.h"

#include <zip.h>

bool SchreibeZip(const std::string& pfad, const std::vector<ZIP_EINTRAG>& eintraege) {
    int fehler = 0;
    zip_t* archiv = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!archiv) return false;
    for (const ZIP_EINTRAG& e : eintraege) {
        // With 0 as the free flag, zip_source_buffer reads the entry's bytes in place, so they
        // must stay alive until zip_close writes the archive.
        zip_source_t* quelle = zip_source_buffer(archiv, e.inhalt.data(), e.inhalt.size(), 0);
        zip_int64_t index = zip_file_add(archiv, e.name.c_str(), quelle, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(quelle);
            zip_discard(archiv);
            return false;
        }
        // The Unix mode goes into the upper 16 bits of the external attributes.
        zip_file_set_external_attributes(archiv, index, 0, ZIP_OPSYS_UNIX, e.modus << 16);
    }
    return zip_close(archiv) == 0;
}
