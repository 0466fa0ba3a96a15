#include "musicxml/import_leser.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Beyond these a document describes no music anyone plays; they bound the work and memory.
constexpr int groessteTeile = 255;
constexpr int groessteDivisionen = 1 << 20;
constexpr long long groessteZeit = 1LL << 30;

struct TEILZUSTAND {
    int divisionen = 1;
    int position = 0;
    int letzterAnfang = 0;
    int hoechste = 0;
    std::size_t naechsterTakt = 0;
    int taktLaenge = ganzeNote;
};

int Zahl(const QString& text, int standard = 0) {
    bool ok = false;
    const double wert = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(wert) || std::abs(wert) > 1e9) return standard;
    return static_cast<int>(std::lround(wert));
}

class LESER {
public:
    explicit LESER(const QByteArray& daten) : r(daten) {}

    std::optional<XMLSATZ> Lies(std::string& fehler) {
        if (!r.readNextStartElement() ||
            (r.name() != u"score-partwise" && r.name() != u"score-timewise")) {
            fehler = r.hasError() ? Fehlertext() : "Die Datei ist kein MusicXML.";
            return std::nullopt;
        }
        const bool zeitweise = r.name() == u"score-timewise";
        while (r.readNextStartElement()) {
            if (r.name() == u"work")
                Werk();
            else if (r.name() == u"movement-title")
                satz.satz = Text();
            else if (r.name() == u"identification")
                Identifikation();
            else if (r.name() == u"part-list")
                Teilliste();
            else if (r.name() == u"part" && !zeitweise)
                TeilweiserTeil();
            else if (r.name() == u"measure" && zeitweise)
                ZeitweiserTakt();
            else
                r.skipCurrentElement();
        }
        if (r.hasError()) {
            fehler = Fehlertext();
            return std::nullopt;
        }
        return std::move(satz);
    }

private:
    std::string Fehlertext() const {
        return "Die MusicXML-Datei ist beschädigt (Zeile " + std::to_string(r.lineNumber()) +
               ", Spalte " + std::to_string(r.columnNumber()) + "): " +
               (r.error() == QXmlStreamReader::PrematureEndOfDocumentError
                    ? std::string("sie endet mitten im Dokument.")
                    : std::string("sie ist kein gültiges XML."));
    }

    std::string Text() {
        return r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString();
    }

    void Werk() {
        while (r.readNextStartElement())
            if (r.name() == u"work-title")
                satz.werk = Text();
            else
                r.skipCurrentElement();
    }

    void Identifikation() {
        while (r.readNextStartElement())
            if (r.name() == u"creator" && r.attributes().value("type") == u"composer")
                satz.komponist = Text();
            else
                r.skipCurrentElement();
    }

    XMLTEIL* Teil(const QString& id) {
        const auto gefunden = index.find(id);
        if (gefunden != index.end()) return &satz.teile[gefunden->second];
        if (satz.teile.size() >= groessteTeile) {
            satz.ausgelassen.insert("Stimmen über die 255. hinaus");
            return nullptr;
        }
        index[id] = satz.teile.size();
        satz.teile.push_back({});
        satz.teile.back().id = id.toStdString();
        zustaende.push_back({});
        return &satz.teile.back();
    }

    TEILZUSTAND& Zustand(const XMLTEIL& teil) {
        return zustaende[static_cast<std::size_t>(&teil - satz.teile.data())];
    }

    void Teilliste() {
        while (r.readNextStartElement()) {
            if (r.name() != u"score-part") {
                r.skipCurrentElement();
                continue;
            }
            XMLTEIL* teil = Teil(r.attributes().value("id").toString());
            while (r.readNextStartElement()) {
                if (!teil)
                    r.skipCurrentElement();
                else if (r.name() == u"part-name")
                    teil->name = Text();
                else if (r.name() == u"midi-instrument")
                    MidiInstrument(*teil);
                else
                    r.skipCurrentElement();
            }
        }
    }

    void MidiInstrument(XMLTEIL& teil) {
        while (r.readNextStartElement()) {
            if (r.name() == u"midi-channel" && teil.kanal < 0)
                teil.kanal = std::clamp(Zahl(r.readElementText(), 1), 1, 16) - 1;
            else if (r.name() == u"midi-program" && teil.programm < 0)
                teil.programm = std::clamp(Zahl(r.readElementText(), 1), 1, 128) - 1;
            else
                r.skipCurrentElement();
        }
    }

    void TeilweiserTeil() {
        XMLTEIL* teil = Teil(r.attributes().value("id").toString());
        while (r.readNextStartElement())
            if (teil && r.name() == u"measure")
                Takt(*teil);
            else
                r.skipCurrentElement();
    }

    void ZeitweiserTakt() {
        while (r.readNextStartElement())
            if (r.name() == u"part") {
                if (XMLTEIL* teil = Teil(r.attributes().value("id").toString()))
                    Takt(*teil);
                else
                    r.skipCurrentElement();
            } else {
                r.skipCurrentElement();
            }
    }

    // The measures of all parts share their times: the first part that reaches a measure
    // fixes its length.
    void Takt(XMLTEIL& teil) {
        TEILZUSTAND& z = Zustand(teil);
        const std::size_t nummer = z.naechsterTakt++;
        const int anfang = nummer == 0                          ? 0
                           : nummer - 1 < satz.taktEnden.size() ? satz.taktEnden[nummer - 1]
                                                                : z.position;
        z.position = z.letzterAnfang = z.hoechste = anfang;
        std::vector<std::pair<bool, XMLSTRICH>> striche; // left?, what
        while (r.readNextStartElement()) {
            if (r.name() == u"note")
                Note(teil, z);
            else if (r.name() == u"backup")
                z.position = std::max(anfang, z.position - Dauer(z));
            else if (r.name() == u"forward")
                Vor(z);
            else if (r.name() == u"attributes")
                Attribute(teil, z);
            else if (r.name() == u"direction")
                Richtung(teil, z);
            else if (r.name() == u"sound")
                Klang(z.position);
            else if (r.name() == u"barline")
                striche.push_back(Taktstrich());
            else if (r.name() == u"harmony")
                Auslassen("Akkordsymbole");
            else if (r.name() == u"figured-bass")
                Auslassen("Generalbassziffern");
            else
                r.skipCurrentElement();
        }
        int ende = z.hoechste > anfang ? z.hoechste : anfang + z.taktLaenge;
        if (nummer < satz.taktEnden.size())
            ende = satz.taktEnden[nummer];
        else
            satz.taktEnden.push_back(ende);
        z.position = ende;
        for (const auto& [links, strich] : striche)
            Verbinde(satz.striche[links ? anfang : ende], strich);
    }

    static void Verbinde(XMLSTRICH& a, const XMLSTRICH& b) {
        a.wiederholungVor |= b.wiederholungVor;
        a.wiederholungZurueck |= b.wiederholungZurueck;
        a.volta = std::max(a.volta, b.volta);
        a.doppelt |= b.doppelt;
        a.schluss |= b.schluss;
    }

    void Auslassen(const std::string& was) {
        satz.ausgelassen.insert(was);
        r.skipCurrentElement();
    }

    static int Umrechnen(long long dauer, const TEILZUSTAND& z) {
        const long long zeit = (dauer * divisionen + z.divisionen / 2) / z.divisionen;
        return static_cast<int>(std::clamp<long long>(zeit, -groessteZeit, groessteZeit));
    }

    int Dauer(const TEILZUSTAND& z) {
        int dauer = 0;
        while (r.readNextStartElement())
            if (r.name() == u"duration")
                dauer = Umrechnen(std::max(0, Zahl(r.readElementText())), z);
            else
                r.skipCurrentElement();
        return dauer;
    }

    void Vor(TEILZUSTAND& z) {
        z.position = std::min<long long>(groessteZeit, 0LL + z.position + Dauer(z));
        z.hoechste = std::max(z.hoechste, z.position);
    }

    void Attribute(XMLTEIL& teil, TEILZUSTAND& z) {
        while (r.readNextStartElement()) {
            if (r.name() == u"divisions")
                z.divisionen = std::clamp(Zahl(r.readElementText(), 1), 1, groessteDivisionen);
            else if (r.name() == u"key")
                Tonart(teil, z);
            else if (r.name() == u"time")
                Taktart(teil, z);
            else if (r.name() == u"staves")
                teil.systeme = std::clamp(Zahl(r.readElementText(), 1), 1, maxSysteme);
            else if (r.name() == u"clef")
                Schluessel(teil, z);
            else if (r.name() == u"transpose")
                Transposition(teil);
            else
                r.skipCurrentElement();
        }
    }
    static constexpr int maxSysteme = 16;

    void Tonart(XMLTEIL& teil, const TEILZUSTAND& z) {
        std::optional<int> quinten;
        uint8_t modus = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"fifths")
                quinten = std::clamp(Zahl(r.readElementText()), -7, 7);
            else if (r.name() == u"mode")
                modus = ModusAus(r.readElementText().trimmed().toStdString()).value_or(0);
            else
                r.skipCurrentElement();
        }
        if (quinten)
            teil.steuerungen.push_back(
                {z.position, NeueVorzeichen(static_cast<int8_t>(*quinten), modus), 0});
    }

    void Taktart(XMLTEIL& teil, TEILZUSTAND& z) {
        const QString symbol = r.attributes().value("symbol").toString();
        int zaehler = 0, nenner = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"beats") {
                for (const QString& teilzahl : r.readElementText().split('+'))
                    zaehler += Zahl(teilzahl);
            } else if (r.name() == u"beat-type") {
                nenner = Zahl(r.readElementText());
            } else {
                r.skipCurrentElement();
            }
        }
        if (zaehler <= 0 || nenner <= 0) return;
        NOTE takt = NeuerTakt(static_cast<uint8_t>(std::min(zaehler, 250)),
                              static_cast<uint8_t>(std::min(nenner, 64)));
        if (symbol == "common" && zaehler == 4 && nenner == 4) takt = NeuerTakt(TAKT_C, TAKT_C);
        if (symbol == "cut" && zaehler == 2 && nenner == 2)
            takt = NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE);
        if (zaehler > 250 || (nenner & (nenner - 1)) != 0 || nenner > 64)
            Merke("Taktarten, die Melvora nicht darstellen kann");
        z.taktLaenge = std::max(1, zaehler * ganzeNote / nenner);
        teil.steuerungen.push_back({z.position, takt, 0});
    }

    void Merke(const std::string& was) { satz.ausgelassen.insert(was); }

    void Schluessel(XMLTEIL& teil, const TEILZUSTAND& z) {
        const int system = std::max(1, Zahl(r.attributes().value("number").toString(), 1));
        QString zeichen;
        int linie = 0, oktave = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"sign")
                zeichen = r.readElementText().trimmed();
            else if (r.name() == u"line")
                linie = Zahl(r.readElementText());
            else if (r.name() == u"clef-octave-change")
                oktave = std::clamp(Zahl(r.readElementText()), -2, 2);
            else
                r.skipCurrentElement();
        }
        if (linie == 0) linie = zeichen == "F" ? 4 : zeichen == "C" ? 3 : 2;
        std::optional<uint8_t> s;
        if (zeichen.size() == 1) s = SchluesselAus(zeichen[0].toLatin1(), linie);
        if (!s) {
            if (zeichen != "percussion" && zeichen != "none")
                Merke("Schlüssel, die Melvora nicht kennt (als Violinschlüssel)");
            s = 0;
        }
        teil.steuerungen.push_back(
            {z.position, NeuerSchluessel(*s, static_cast<int8_t>(oktave)), system});
    }

    void Transposition(XMLTEIL& teil) {
        int chromatisch = 0, oktave = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"chromatic")
                chromatisch = Zahl(r.readElementText());
            else if (r.name() == u"octave-change")
                oktave = Zahl(r.readElementText());
            else
                r.skipCurrentElement();
        }
        teil.transposition = std::clamp(chromatisch + 12 * oktave, -1000, 1000);
    }

    XMLSTIMME& Stimme(XMLTEIL& teil, const std::string& nummer, int system) {
        for (XMLSTIMME& s : teil.stimmen)
            if (s.nummer == nummer) return s;
        teil.stimmen.push_back({nummer, system, {}});
        return teil.stimmen.back();
    }

    void Note(XMLTEIL& teil, TEILZUSTAND& z) {
        XMLNOTE n;
        bool vorschlag = false, stichnote = false, akkord = false;
        int dauer = 0, punkte = 0, tatsaechlich = 0, normal = 0, system = 1;
        std::string stimme = "1";
        QString typ;
        while (r.readNextStartElement()) {
            const auto name = r.name();
            if (name == u"grace") {
                vorschlag = true;
                r.skipCurrentElement();
            } else if (name == u"cue") {
                stichnote = true;
                r.skipCurrentElement();
            } else if (name == u"chord") {
                akkord = true;
                r.skipCurrentElement();
            } else if (name == u"pitch")
                Tonhoehe(n, "step", "alter", "octave");
            else if (name == u"unpitched")
                Tonhoehe(n, "display-step", "", "display-octave");
            else if (name == u"rest") {
                n.pause = true;
                r.skipCurrentElement();
            } else if (name == u"duration")
                dauer = Umrechnen(std::max(0, Zahl(r.readElementText())), z);
            else if (name == u"tie") {
                Bindung(n, r.attributes().value("type"));
                r.skipCurrentElement();
            } else if (name == u"voice")
                stimme = r.readElementText().trimmed().toStdString();
            else if (name == u"type")
                typ = r.readElementText().trimmed();
            else if (name == u"dot") {
                ++punkte;
                r.skipCurrentElement();
            } else if (name == u"time-modification")
                Tuole(tatsaechlich, normal);
            else if (name == u"staff")
                system = std::clamp(Zahl(r.readElementText(), 1), 1, maxSysteme);
            else if (name == u"notations")
                Notationen(n);
            else if (name == u"lyric")
                Silbe(n);
            else
                r.skipCurrentElement();
        }
        if (vorschlag) {
            satz.ausgelassen.insert("Vorschlagsnoten");
            return;
        }
        n.zeit = akkord ? z.letzterAnfang : z.position;
        n.dauer = dauer;
        if (!akkord) {
            z.letzterAnfang = z.position;
            z.position = std::min<long long>(groessteZeit, 0LL + z.position + dauer);
            z.hoechste = std::max(z.hoechste, z.position);
        }
        if (stichnote) {
            satz.ausgelassen.insert("Stichnoten");
            return;
        }
        n.wert = GeschriebenerWert(typ, punkte, tatsaechlich, normal, dauer);
        if (tatsaechlich && !(tatsaechlich == 3 && normal == 2) && !(tatsaechlich == normal))
            satz.ausgelassen.insert(
                "andere Tuolen als Triolen (auf die nächsten Notenwerte gerundet)");
        if (dauer <= 0) return;
        XMLSTIMME& s = Stimme(teil, stimme, system);
        s.noten.push_back(std::move(n));
    }

    std::optional<NOTENWERT> GeschriebenerWert(const QString& typ, int punkte, int tatsaechlich,
                                               int normal, int dauer) {
        auto laenge = LaengeAusTyp(typ.toStdString());
        if (!laenge || punkte > 2) return std::nullopt;
        int l = *laenge;
        if (tatsaechlich == 3 && normal == 2) {
            if (l < 2) return std::nullopt;
            l = l * 3 / 2;
        }
        const NOTENWERT wert{static_cast<uint8_t>(l), static_cast<uint8_t>(punkte)};
        if (std::abs(Dauer768(wert) - dauer) > 2) return std::nullopt;
        return wert;
    }

    void Tuole(int& tatsaechlich, int& normal) {
        while (r.readNextStartElement())
            if (r.name() == u"actual-notes")
                tatsaechlich = Zahl(r.readElementText());
            else if (r.name() == u"normal-notes")
                normal = Zahl(r.readElementText());
            else
                r.skipCurrentElement();
    }

    void Tonhoehe(XMLNOTE& n, const char* stufe, const char* alter, const char* oktave) {
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String(stufe)) {
                n.typ = TypAusStufe(r.readElementText().trimmed().toStdString()).value_or(0);
            } else if (*alter && r.name() == QLatin1String(alter)) {
                const QString text = r.readElementText();
                bool ok = false;
                const double wert = text.trimmed().toDouble(&ok);
                if (ok && wert != std::round(wert))
                    satz.ausgelassen.insert("Vierteltöne (auf Halbtöne gerundet)");
                n.versetzung = static_cast<int8_t>(std::clamp(Zahl(text), -2, 2));
            } else if (r.name() == QLatin1String(oktave)) {
                n.oktave =
                    static_cast<uint8_t>(std::clamp(Zahl(r.readElementText(), 4) + 3, 0, 15));
            } else {
                r.skipCurrentElement();
            }
        }
    }

    static void Bindung(XMLNOTE& n, QStringView art) {
        if (art == u"start") n.bindeAnfang = true;
        if (art == u"stop") n.bindeEnde = true;
    }

    void Notationen(XMLNOTE& n) {
        while (r.readNextStartElement()) {
            const auto name = r.name();
            if (name == u"tied") {
                Bindung(n, r.attributes().value("type"));
                r.skipCurrentElement();
            } else if (name == u"slur") {
                const auto art = r.attributes().value("type");
                if (art == u"start") n.bogenAnfang = true;
                if (art == u"stop") n.bogenEnde = true;
                r.skipCurrentElement();
            } else if (name == u"ornaments" || name == u"articulations" || name == u"technical") {
                while (r.readNextStartElement()) Zeichen(n, r.name().toString());
            } else if (name == u"dynamics") {
                while (r.readNextStartElement()) {
                    if (auto d = DynamikAus(r.name().toString().toStdString()))
                        n.dynamik = *d;
                    else
                        satz.ausgelassen.insert("Dynamikzeichen außer ppp bis fff");
                    r.skipCurrentElement();
                }
            } else if (name == u"fermata" || name == u"arpeggiate") {
                Zeichen(n, name.toString());
            } else if (name == u"tuplet") {
                r.skipCurrentElement();
            } else {
                satz.ausgelassen.insert("Notationszeichen (" + name.toString().toStdString() + ")");
                r.skipCurrentElement();
            }
        }
    }

    void Zeichen(XMLNOTE& n, const QString& name) {
        r.skipCurrentElement();
        if (name == "accidental-mark" || name == "wavy-line") return;
        const auto ornament = OrnamentAus(name.toStdString());
        if (!ornament)
            satz.ausgelassen.insert("Zeichen (" + name.toStdString() + ")");
        else if (n.ornament == 0)
            n.ornament = *ornament;
        else
            satz.ausgelassen.insert("mehr als ein Zeichen auf einer Note");
    }

    void Silbe(XMLNOTE& n) {
        const int strophe = std::max(1, Zahl(r.attributes().value("number").toString(), 1));
        std::string text, silbisch = "single";
        while (r.readNextStartElement()) {
            if (r.name() == u"text")
                text += r.readElementText().toStdString();
            else if (r.name() == u"elision") {
                text += " ";
                r.skipCurrentElement();
            } else if (r.name() == u"syllabic")
                silbisch = r.readElementText().trimmed().toStdString();
            else
                r.skipCurrentElement();
        }
        if (text.empty()) return;
        if (strophe > 3) {
            satz.ausgelassen.insert("Liedtext ab der 4. Strophe");
            return;
        }
        if (silbisch == "begin" || silbisch == "middle") text += "-";
        n.silben.push_back({strophe, text});
    }

    void Richtung(XMLTEIL& teil, const TEILZUSTAND& z) {
        std::vector<uint8_t> dynamik;
        std::string stimme;
        int system = 1, versatz = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"direction-type")
                RichtungsArt(dynamik);
            else if (r.name() == u"voice")
                stimme = r.readElementText().trimmed().toStdString();
            else if (r.name() == u"staff")
                system = std::clamp(Zahl(r.readElementText(), 1), 1, maxSysteme);
            else if (r.name() == u"offset")
                versatz = Umrechnen(Zahl(r.readElementText()), z);
            else if (r.name() == u"sound")
                Klang(z.position);
            else
                r.skipCurrentElement();
        }
        const int zeit = std::max(0, z.position + versatz);
        if (metronom) {
            satz.tempi[zeit] = *metronom;
            metronom.reset();
        }
        for (uint8_t d : dynamik) teil.marken.push_back({zeit, d, stimme, system});
    }

    void RichtungsArt(std::vector<uint8_t>& dynamik) {
        while (r.readNextStartElement()) {
            const auto name = r.name();
            if (name == u"dynamics") {
                while (r.readNextStartElement()) {
                    if (auto d = DynamikAus(r.name().toString().toStdString()))
                        dynamik.push_back(*d);
                    else
                        satz.ausgelassen.insert("Dynamikzeichen außer ppp bis fff");
                    r.skipCurrentElement();
                }
            } else if (name == u"wedge") {
                const auto art = r.attributes().value("type");
                if (art == u"crescendo") dynamik.push_back(6);
                if (art == u"diminuendo") dynamik.push_back(4);
                r.skipCurrentElement();
            } else if (name == u"metronome") {
                Metronom();
            } else if (name == u"words") {
                Auslassen("Textanweisungen");
            } else if (name == u"octave-shift") {
                Auslassen("Oktavierungszeichen (die Töne klingen richtig)");
            } else if (name == u"pedal") {
                Auslassen("Pedalzeichen");
            } else {
                r.skipCurrentElement();
            }
        }
    }

    void Metronom() {
        uint8_t laenge = 4;
        int punkte = 0, proMinute = 0;
        while (r.readNextStartElement()) {
            if (r.name() == u"beat-unit")
                laenge = LaengeAusTyp(r.readElementText().trimmed().toStdString()).value_or(4);
            else if (r.name() == u"beat-unit-dot") {
                ++punkte;
                r.skipCurrentElement();
            } else if (r.name() == u"per-minute")
                proMinute = Zahl(r.readElementText());
            else
                r.skipCurrentElement();
        }
        if (proMinute <= 0) return;
        if (punkte > 0) {
            // a dotted beat is written as quarters
            proMinute = static_cast<int>(std::lround(
                proMinute * Dauer768({laenge, static_cast<uint8_t>(std::min(punkte, 2))}) / 192.0));
            laenge = 4;
        }
        metronom = NeuesTempo(laenge, static_cast<uint16_t>(std::clamp(proMinute, 1, 65535)));
    }

    void Klang(int zeit) {
        const QString tempo = r.attributes().value("tempo").toString();
        r.skipCurrentElement();
        if (tempo.isEmpty() || metronom || satz.tempi.count(zeit)) return;
        const int proMinute = Zahl(tempo);
        if (proMinute > 0)
            satz.tempi[zeit] = NeuesTempo(4, static_cast<uint16_t>(std::min(proMinute, 65535)));
    }

    std::pair<bool, XMLSTRICH> Taktstrich() {
        const bool links = r.attributes().value("location") == u"left";
        XMLSTRICH s;
        while (r.readNextStartElement()) {
            if (r.name() == u"bar-style") {
                const QString stil = r.readElementText().trimmed();
                s.doppelt = stil == "light-light";
                s.schluss = stil == "light-heavy";
            } else if (r.name() == u"repeat") {
                const auto richtung = r.attributes().value("direction");
                s.wiederholungVor = richtung == u"forward";
                s.wiederholungZurueck = richtung == u"backward";
                r.skipCurrentElement();
            } else if (r.name() == u"ending") {
                const QString nummer = r.attributes().value("number").toString();
                if (r.attributes().value("type") == u"start")
                    s.volta =
                        Zahl(nummer.split(QRegularExpression("[ ,]")).value(0), 1) >= 2 ? 2 : 1;
                r.skipCurrentElement();
            } else {
                r.skipCurrentElement();
            }
        }
        return {links, s};
    }

    QXmlStreamReader r;
    XMLSATZ satz;
    std::map<QString, std::size_t> index;
    std::vector<TEILZUSTAND> zustaende;
    std::optional<NOTE> metronom;
};

} // namespace

std::optional<XMLSATZ> LiesMusicXml(const QByteArray& xml, std::string& fehler) {
    return LESER(xml).Lies(fehler);
}
