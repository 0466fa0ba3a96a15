#include "model/mvf1_laden.h"

#include "model/dateileser.h"
#include "model/mvf1.h"
#include "model/mvf1_stimmendatei.h"

#include <cstring>
#include <set>

namespace {

// Voice records read for one import at most; far more than any 1.x score holds, and a
// damaged chain that names the same big voice file again and again still stays within it.
constexpr uint64_t hoechstensRecordBytes = uint64_t{1} << 23;

class MVF1_IMPORT {
public:
    MVF1_IMPORT(MVF& partitur, const std::string& dateiName)
        : partitur(partitur), stimmenDateien(dateiName) {}

    LESEERGEBNIS Lies(DATEILESER& leser) {
        if (LESEERGEBNIS kopf = LiesKopf(leser); kopf != LESEERGEBNIS::Gelesen) return kopf;
        uint32_t verweis = 0;
        if (!leser.Lies(verweis)) return LESEERGEBNIS::Unvollstaendig;
        std::set<uint32_t> gelesen;
        while (verweis != 0) {
            // A chain that returns to an earlier record or runs past what the model can hold
            // is damaged; the movements before that point stay.
            if (partitur.HoleStueck().satzAnzahl == maxSaetze) return LESEERGEBNIS::Unvollstaendig;
            if (!gelesen.insert(verweis).second) return LESEERGEBNIS::Unvollstaendig;
            MVF1_SATZ record;
            if (!leser.Springe(verweis) || !leser.Lies(record)) return LESEERGEBNIS::Unvollstaendig;
            BaueSatz(record);
            if (!leser.Lies(verweis)) return LESEERGEBNIS::Unvollstaendig;
        }
        return beschaedigt ? LESEERGEBNIS::Unvollstaendig : LESEERGEBNIS::Gelesen;
    }

private:
    LESEERGEBNIS LiesKopf(DATEILESER& leser) {
        char kennung[mvf1Kennungslaenge];
        if (!leser.Lies(kennung) || !IstMvf1Kennung({kennung, sizeof kennung}))
            return LESEERGEBNIS::FalscheKennung;
        STUECK& stueck = partitur.HoleStueck();
        char text[mvf1TextLaenge];
        if (!leser.Lies(text)) return LESEERGEBNIS::Unvollstaendig;
        Uebernimm(stueck.titel, text);
        if (!leser.Lies(text)) return LESEERGEBNIS::Unvollstaendig;
        Uebernimm(stueck.komponist, text);
        if (std::string_view(kennung, sizeof kennung) != mvf1KennungMitLayout)
            return LESEERGEBNIS::Gelesen; // the piece keeps the profile's layout
        std::array<uint8_t, mvf1LayoutLaenge> layout;
        if (!leser.Lies(layout)) return LESEERGEBNIS::Unvollstaendig;
        stueck.standardLayout = 0;
        UebernimmMvf1Layout(layout, stueck.layout);
        return LESEERGEBNIS::Gelesen;
    }

    template <size_t N> static void Uebernimm(char (&ziel)[N], const char (&text)[mvf1TextLaenge]) {
        std::string wert = Mvf1Text(text, mvf1TextLaenge);
        std::memcpy(ziel, wert.c_str(), wert.size() + 1);
    }

    void BaueSatz(MVF1_SATZ& record) {
        if (record.stimmenAnzahl > mvf1Stimmen) {
            // the record has no more voice slots than this
            record.stimmenAnzahl = mvf1Stimmen;
            beschaedigt = true;
        }
        partitur.HaengeGelesenenSatzAn(BaueMvf1Satz(partitur.HoleStueck(), record));
        const auto satz = static_cast<uint8_t>(partitur.HoleStueck().satzAnzahl - 1);
        const SATZ& neu = *partitur.HoleSatz(satz);
        for (int stimme = 0; stimme < record.stimmenAnzahl; ++stimme)
            partitur.HaengeGeleseneStimmeAn(satz, BaueMvf1Stimme(neu, record, stimme),
                                            Noten(record, stimme));
    }

    // A missing voice file leaves the voice with its opening entries, without a message.
    std::vector<NOTE> Noten(const MVF1_SATZ& record, int stimme) {
        auto anfang = Mvf1AnfangsNoten(record, stimme);
        std::vector<NOTE> noten(anfang.begin(), anfang.end());
        bool gekuerzt = false;
        auto records = stimmenDateien.Lies(
            Mvf1StimmenEndung(record.dateiNummer, record.stimmenDatei[stimme]), budget, gekuerzt);
        if (!records) return noten;
        budget -= records->size();
        beschaedigt |= gekuerzt;
        WandleMvf1Records(*records, record.taktNenner, record.auftakt, noten);
        noten.shrink_to_fit();
        return noten;
    }

    MVF& partitur;
    MVF1_STIMMENDATEIEN stimmenDateien;
    uint64_t budget = hoechstensRecordBytes;
    bool beschaedigt = false;
};

} // namespace

bool IstMvf1Kennung(std::string_view anfang) {
    anfang = anfang.substr(0, mvf1Kennungslaenge);
    return anfang == mvf1KennungMitLayout || anfang == mvf1KennungOhneLayout;
}

// The window keeps "Keinname.Mvf": the first save asks for a name.
LESEERGEBNIS Lade_MVF1(MVF& partitur, FENSTER fenster, const std::string& dateiName) {
    DATEILESER leser;
    LESEERGEBNIS ergebnis = LESEERGEBNIS::NichtGeoeffnet;
    if (leser.Oeffne(dateiName)) ergebnis = MVF1_IMPORT(partitur, dateiName).Lies(leser);
    return MeldeLeseergebnis(partitur, fenster, dateiName, ergebnis);
}
