/*
 * Keeps what a job reports: the latest text per field, every text of field feldSatz in order, and
 * each progress value. Window tasks run at once on the calling thread and are counted.
 */
#include "tests/support/fortschritts_rekorder.h"

void FORTSCHRITTS_REKORDER::SetzeFeld(int feld, const std::string& text) {
    felder[feld] = text;
    if (feld == feldSatz) saetze.push_back(text);
}

void FORTSCHRITTS_REKORDER::SetzeFortschritt(int prozent) {
    fortschritte.push_back(prozent);
    if (beiFortschritt) beiFortschritt(prozent);
}

void FORTSCHRITTS_REKORDER::AufFensterThread(const std::function<void()>& auftrag) {
    ++fensterAuftraege;
    auftrag();
}
