/*
 * Keeps the recent-files list of the profile: a fixed record of at most recallAnzahl names, most
 * recent first. SetzeRecallName changes only the record in memory, and MerkeRecallName wraps it in
 * a read from the profile and a write back to it.
 */
#include "shell/recall.h"

#include "platform/texte.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"

#include <algorithm>

namespace {
constexpr int keinNameText = 562;
}

std::vector<std::string> RecallNamen(const RECALL& recall) {
    std::vector<std::string> namen;
    // The stored count is capped, so a record with a larger count is read as holding five names.
    int anzahl = std::min<int>(recall.anzahl, recallAnzahl);
    for (int i = 0; i < anzahl; ++i) namen.push_back(HoleTextfeld(recall.dateien[i]));
    return namen;
}

void SetzeRecallName(RECALL& recall, const std::string& name) {
    // A name equal to text 562 is not entered, and neither is an empty name.
    if (name == HoleText(keinNameText) || name.empty()) return;
    // A cut name would lead nowhere; such a file simply does not enter the list.
    if (name.size() >= sizeof recall.dateien[0]) return;
    int anzahl = std::min<int>(recall.anzahl, recallAnzahl);
    // i starts one past the last name, meaning "not in the list"; a match moves it to that name's
    // slot.
    int i = anzahl;
    for (int j = 0; j < anzahl; ++j)
        if (HoleTextfeld(recall.dateien[j]) == name) i = j;
    // The name is new and the list is full, so the oldest name, in the last slot, is dropped.
    if (i == recallAnzahl) i = recallAnzahl - 1;
    // Only a new name with room left makes the list longer; a name already listed just moves to
    // the front.
    if (anzahl < recallAnzahl && anzahl <= i) ++anzahl;
    // Slots 0..i−1 move down by one over slot i. For example, with [A,B,C] and name B, i is 1, A
    // moves to slot 1, and B is written to slot 0, giving [B,A,C].
    for (int j = i; j > 0; --j)
        std::copy(std::begin(recall.dateien[j - 1]), std::end(recall.dateien[j - 1]),
                  std::begin(recall.dateien[j]));
    SetzeTextfeld(recall.dateien[0], name);
    recall.anzahl = static_cast<uint16_t>(anzahl);
}

RECALL MerkeRecallName(FENSTER fenster, const std::string& name) {
    // The list is read first, so that the names already stored are kept.
    RECALL recall = StandardRecall();
    HoleIniRecall(fenster, recall);
    SetzeRecallName(recall, name);
    SchreibeIniRecall(fenster, recall);
    return recall;
}
