/*
 * Supplies the default in-process clipboard and the pointer through which the program reaches the
 * clipboard currently installed. PROZESS_ZWISCHENABLAGE keeps one optional byte string behind a
 * mutex, so each call sees a whole value.
 */
#include "platform/zwischenablage.h"

#include <mutex>

namespace {

class PROZESS_ZWISCHENABLAGE : public ZWISCHENABLAGE {
public:
    bool Lege(const std::string& neu) override {
        std::lock_guard sperre(mutex);
        daten = neu;
        return true;
    }
    std::optional<std::string> Hole() override {
        std::lock_guard sperre(mutex);
        return daten;
    }
    bool HatDaten() override {
        std::lock_guard sperre(mutex);
        return daten.has_value();
    }

private:
    std::mutex mutex;
    std::optional<std::string> daten;
};

PROZESS_ZWISCHENABLAGE prozessZwischenablage;
ZWISCHENABLAGE* aktuelle = &prozessZwischenablage;

} // namespace

void SetzeZwischenablage(ZWISCHENABLAGE* zwischenablage) {
    // Falling back on nullptr keeps aktuelle non-null for HoleZwischenablage; an installed object
    // is not owned and must outlive its use.
    aktuelle = zwischenablage ? zwischenablage : &prozessZwischenablage;
}

ZWISCHENABLAGE& HoleZwischenablage() {
    return *aktuelle;
}
