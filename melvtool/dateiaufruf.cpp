/*
 * Parses "DATEI [-o AUSGABE] [SCHALTER]": the switch may repeat, but a second -o or a second file
 * makes the call fail.
 */
#include "melvtool/dateiaufruf.h"

std::optional<DATEIAUFRUF> LiesDateiAufruf(const std::vector<std::string>& argumente,
                                           const std::string& schalter) {
    DATEIAUFRUF aufruf;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (!schalter.empty() && a == schalter)
            aufruf.schalter = true;
        else if (a == "-o" && i + 1 < argumente.size() && aufruf.ziel.empty())
            aufruf.ziel = argumente[++i];
        else if (a.empty() || a[0] == '-' || !aufruf.datei.empty())
            return std::nullopt;
        else
            aufruf.datei = a;
    }
    // A call of switches and -o alone, with no file, gives nothing.
    if (aufruf.datei.empty()) return std::nullopt;
    return aufruf;
}
