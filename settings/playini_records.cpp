/*
 * Default player and playback-pause records: each starts zero-initialised, and only the fields
 * that differ from zero are set.
 */
#include "settings/playini_records.h"

PLAYINI StandardPlayINI() {
    PLAYINI record{};
    record.lautstaerke = 100;
    record.tonAn = 1;
    return record;
}

PAUSEABSPIELEN StandardPauseAbspielen() {
    PAUSEABSPIELEN record{};
    record.pauseVorStart = 0;
    record.sekundenVorStart = 2;
    record.satzpause = 1;
    record.sekundenSatzpause = 2;
    return record;
}
