/*
 * Builds the graphic editor's default settings record and repairs a loaded one in place so every
 * field lies in its accepted range.
 */
#include "settings/graphikedit_record.h"

#include <algorithm>

GRAPHIKEDIT StandardGraphikEdit() {
    // Value-initialization zeroes every field not set below.
    GRAPHIKEDIT record{};
    record.raster = 8;
    record.triolen = 0;
    record.vertikal = 1;
    record.horizontal = 15;
    record.hilfslinien = 1;
    record.filterNoten = 1;
    record.filterSchluessel = 1;
    record.filterVorzeichen = 1;
    record.filterTaktart = 1;
    record.filterTaktstrich = 1;
    record.filterTempo = 1;
    record.filterLiedtext = 1;
    record.mauszeiger = 1;
    record.autoAbstaende = 1;
    record.autoTaktstriche = 1;
    record.autoTextTon = 0;
    record.autoTextSchlag = 0;
    record.schlagAbstand = 0;
    return record;
}

void PruefeGraphikEdit(GRAPHIKEDIT& record) {
    const uint16_t r = record.raster;
    // Keeps only powers of two from 2 to 128: 12 & 11 = 8 is nonzero, so 12 becomes 8, while 16 &
    // 15 = 0 keeps 16.
    if (r < 2 || r > 128 || (r & (r - 1)) != 0) record.raster = 8;
    record.vertikal = std::max<uint16_t>(record.vertikal, 1);
    // Zero spacings are raised, vertically to 1 and horizontally to 3.
    record.horizontal = std::max<uint16_t>(record.horizontal, 3);
    // Any nonzero switch becomes 1, so later checks can compare against 1.
    for (int32_t* schalter :
         {&record.triolen, &record.hilfslinien, &record.filterNoten, &record.filterSchluessel,
          &record.filterVorzeichen, &record.filterTaktart, &record.filterTaktstrich,
          &record.filterTempo, &record.filterLiedtext, &record.mauszeiger, &record.autoAbstaende,
          &record.autoTaktstriche, &record.autoTextTon, &record.autoTextSchlag})
        *schalter = *schalter != 0;
    // Triplets are never kept on at raster 128.
    if (record.raster == 128) record.triolen = 0;
    // A beat spacing outside 0 to 4 reverts to 0, its default.
    if (record.schlagAbstand < 0 || record.schlagAbstand > 4) record.schlagAbstand = 0;
}
