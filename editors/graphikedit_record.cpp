/*
 * Builds the graphic editor's default settings: the record starts zeroed, every filter and the
 * helper lines are on, automatic spacing and bar lines are on, and both automatic lyric modes are
 * off.
 */
#include "editors/graphikedit_record.h"

GRAPHIKEDIT StandardGraphikEdit() {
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
