#pragma once

#include "platform/bearbeit.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A progress dialog without a window for BearbeiteOhneFenster: keeps what the job reported.
// Its members are written by the worker thread; read them after the job has ended.
class FORTSCHRITTS_REKORDER : public BEARBEITUNGSFENSTER {
public:
    void SetzeFeld(int feld, const std::string& text) override;
    void SetzeFortschritt(int prozent) override;
    void AufFensterThread(const std::function<void()>& auftrag) override;
    void VorzeitigBeendet() override { ++vorzeitig; }
    void Beendet() override { ++beendet; }

    std::map<int, std::string> felder;
    // every text field 343 had, in order
    std::vector<std::string> saetze;
    std::vector<int> fortschritte;
    int fensterAuftraege = 0;
    int vorzeitig = 0;
    int beendet = 0;
    // runs at each progress report, e.g. to cancel the job there as a user would
    std::function<void(int prozent)> beiFortschritt;
};
