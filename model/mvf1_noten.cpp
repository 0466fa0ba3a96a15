#include "model/mvf1.h"

namespace {

constexpr uint8_t keineNote = 15; // an entry that only keeps the record's place in time

// Bar codes of a 1.x record; the others put a line of style code + 4 before the notes.
constexpr uint8_t codeWiederholungAnfang = 0;
constexpr uint8_t codeWiederholungEnde = 2;

constexpr uint8_t stilEinfach = 1;
constexpr uint8_t stilSchluss = 3;
constexpr uint8_t stilWiederholungEnde = 5;
constexpr uint8_t stilWiederholungEndeUndAnfang = 6;

struct BRUCH {
    uint16_t zaehler = 0;
    uint16_t nenner = 1;
    int In384() const { return zaehler * 384 / nenner; }
};

// Note code (chromatic step + 2) → letter, or the rest.
uint8_t Typ(uint8_t code) {
    switch (code) {
    case 2:
        return TYP_C;
    case 4:
        return TYP_D;
    case 6:
        return TYP_E;
    case 7:
        return TYP_F;
    case 9:
        return TYP_G;
    case 11:
        return TYP_A;
    case 13:
        return TYP_H;
    case 16:
        return TYP_PAUSE;
    default:
        return keineNote;
    }
}

uint8_t Oktave(unsigned nibble) {
    return static_cast<uint8_t>((nibble + 3) % 16);
}

struct RECORD {
    uint8_t b[mvf1RecordLaenge];
    uint8_t Code(int note) const { return b[note] & 0x1F; }
    int8_t Versetzung(int note) const {
        int wert = b[note] >> 5;
        return static_cast<int8_t>(wert >= 4 ? wert - 8 : wert);
    }
    uint8_t Laenge() const { return b[3]; }
    uint8_t OktavNibble(int note) const {
        return note == 0 ? b[4] & 0x0F : note == 1 ? b[4] >> 4 : b[5] & 0x0F;
    }
    uint8_t Ornament() const { return b[5] >> 4; }
    uint8_t Dynamik() const { return b[6] & 0x0F; }
    uint8_t Bindung() const { return (b[6] >> 4) & 0x03; }
    uint8_t Taktcode() const { return b[7] & 0x07; }
    uint8_t VMarke() const { return (b[7] >> 3) & 1; }
    bool Punktiert() const { return (b[7] >> 4) & 1; }

    // The next record starts when this one's notes end. A length of 0 gives no time at all
    // (1/0 cannot be stored as a distance).
    BRUCH Dauer() const {
        if (Laenge() == 0) return {};
        if (Punktiert()) return {3, static_cast<uint16_t>(2 * Laenge())};
        return {1, Laenge()};
    }
};

class UMWANDLUNG {
public:
    UMWANDLUNG(std::vector<NOTE>& noten, uint8_t taktNenner, uint16_t auftakt)
        : noten(noten), auftaktRest(taktNenner ? auftakt * 384 / taktNenner : auftakt * 96) {}

    void Record(const RECORD& r) {
        SchliesseAuftakt();
        TaktstrichVorDenNoten(r.Taktcode());
        NOTE erste = Note(r, 0);
        HaengeAn(erste, abstand);
        abstand = {};
        for (int akkord = 1; akkord <= 2; ++akkord)
            if (Typ(r.Code(akkord)) != keineNote) HaengeAn(Note(r, akkord, erste), {});
        if (r.Taktcode() == codeWiederholungEnde) HaengeAn(Taktstrich(stilWiederholungEnde), {});
        abstand = r.Dauer();
    }

    void Ende() {
        if (!EndetMit(stilWiederholungEnde)) HaengeAn(Taktstrich(stilSchluss), abstand);
    }

private:
    // The bar line after the pickup comes once, as soon as the pickup's time has passed.
    void SchliesseAuftakt() {
        if (auftaktRest <= 0) return;
        auftaktRest -= abstand.In384();
        if (auftaktRest > 0) return;
        HaengeAn(Taktstrich(stilEinfach), abstand);
        abstand = {};
    }

    void TaktstrichVorDenNoten(uint8_t code) {
        if (code != codeWiederholungAnfang && code < 3) return;
        if (code == codeWiederholungAnfang && EndetMit(stilWiederholungEnde)) {
            // the repeat that ends here begins again at once: one line for both
            noten.back() = Taktstrich(stilWiederholungEndeUndAnfang);
            Setze(noten.back(), abstand);
        } else {
            HaengeAn(Taktstrich(static_cast<uint8_t>(code + 4)), abstand);
        }
        abstand = {};
    }

    bool EndetMit(uint8_t stil) const {
        return !noten.empty() && noten.back().typ() == TYP_TAKTSTRICH &&
               noten.back().taktstrich() == stil;
    }

    static NOTE Taktstrich(uint8_t stil) {
        NOTE n;
        n.typ(TYP_TAKTSTRICH);
        n.taktstrich(stil);
        return n;
    }

    // The first note of the record, or a chord note that equals it but for letter,
    // accidental and octave.
    static NOTE Note(const RECORD& r, int note, NOTE n = {}) {
        n.typ(Typ(r.Code(note)));
        n.versetzung(r.Versetzung(note));
        n.oktave(Oktave(r.OktavNibble(note)));
        if (note > 0) return n;
        n.laenge(r.Laenge());
        n.ornament(r.Ornament());
        n.dynamik(r.Dynamik());
        n.bindung(r.Bindung());
        n.punktierung(r.Punktiert() ? 1 : 0);
        n.vMarke(r.VMarke());
        return n;
    }

    static void Setze(NOTE& n, BRUCH b) {
        n.abstandZaehler(b.zaehler);
        n.abstandNenner(b.nenner);
    }

    void HaengeAn(NOTE n, BRUCH b) {
        Setze(n, b);
        noten.push_back(n);
    }

    std::vector<NOTE>& noten;
    BRUCH abstand;   // what the next appended entry receives
    int auftaktRest; // in 1/384 of a whole note
};

} // namespace

void WandleMvf1Records(std::string_view records, uint8_t taktNenner, uint16_t auftakt,
                       std::vector<NOTE>& noten) {
    const size_t anzahl = records.size() / mvf1RecordLaenge;
    // at most five entries per record and the final bar
    noten.reserve(noten.size() + 5 * anzahl + 1);
    UMWANDLUNG umwandlung(noten, taktNenner, auftakt);
    for (size_t i = 0; i < anzahl; ++i) {
        RECORD r;
        records.copy(reinterpret_cast<char*>(r.b), mvf1RecordLaenge, i * mvf1RecordLaenge);
        umwandlung.Record(r);
    }
    umwandlung.Ende();
}
