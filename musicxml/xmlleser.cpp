/*
 * A pull parser over one UTF-8 document held in memory. The constructor checks every byte once.
 * After that, each call to Weiter moves pos past one piece of markup or character data and reports
 * a start tag, an end tag, text or the end. Text and attribute values are built in strings because
 * references are resolved into them. The first error stops everything: it is kept with its
 * position, and every later Weiter returns Schluss. NaechstesElement, Text and Ueberspringe build
 * on Weiter to walk the tree one level at a time.
 */
#include "musicxml/xmlleser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Deeper nesting is no score; it bounds the reader's own memory.
constexpr std::size_t groessteTiefe = 512;

bool IstLeer(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every byte from 0x80 up may start or continue a name. Non-ASCII names therefore pass without
// their characters being checked against XML's name classes.
bool IstNamensanfang(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool IstNamenszeichen(unsigned char c) {
    return IstNamensanfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IstXmlZeichen(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Encodes a code point of at most 0x10FFFF, as Referenz ensures, in one to four bytes. Example:
// 0xE9 becomes C3 A9.
void HaengeUtf8An(std::string& ziel, unsigned long c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (c >> 18));
        ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Where the document stops being UTF-8 of XML characters; its size when it never does.
std::size_t ErsterFehlerImText(std::string_view d) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data());
    const std::size_t n = d.size();
    std::size_t i = 0;
    while (i < n) {
        // eight printable ASCII bytes at once: no high bit, none below a blank
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            constexpr std::uint64_t hoch = 0x8080808080808080ULL, blank = 0x2020202020202020ULL;
            // (w - blank) & ~w sets a byte's high bit when that byte is below 0x20, and w's own
            // high bits mark non-ASCII bytes. All eight bytes are skipped only when neither case
            // occurs; otherwise the byte-by-byte path decides.
            if (((w | ((w - blank) & ~w)) & hoch) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x80) {
            ++i;
            continue;
        }
        if (c < 0x80) {
            if (c != '\t' && c != '\n' && c != '\r') return i;
            ++i;
            continue;
        }
        // Lead bytes 0xC2–0xDF take one continuation byte, 0xE0–0xEF take two and 0xF0–0xF4 take
        // three. Continuation bytes and 0xC0–0xC1 cannot start a character.
        const int folge = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (folge < 0 || c > 0xF4) return i;
        unsigned long z = c & (0x3F >> folge);
        for (int k = 1; k <= folge; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return i;
            z = (z << 6) | (p[i + k] & 0x3F);
        }
        const unsigned long kleinste[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, that is, values that fit in fewer bytes, and rejects non-XML
        // characters. Example: ED A0 80 decodes to 0xD800, a surrogate, and stops here.
        if (z < kleinste[folge] || !IstXmlZeichen(z)) return i;
        i += static_cast<std::size_t>(folge) + 1;
    }
    return n;
}

} // namespace

XMLLESER::XMLLESER(std::string_view dokument) : d(dokument) {
    // A byte order mark is stepped over, and its bytes still pass the check below as U+FEFF.
    if (d.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    const std::size_t falsch = ErsterFehlerImText(d);
    if (falsch < d.size()) {
        // The error is placed at the first bad byte. Since Weiter returns Schluss once an error is
        // set, none of the document is read.
        pos = falsch;
        Fehler("sie enthält Zeichen, die in UTF-8-kodiertem XML nicht stehen dürfen");
    }
}

bool XMLLESER::Fehler(const std::string& grund) {
    // Only the first error is kept, with its position. Returning false lets callers end with
    // return Fehler(...).
    if (fehler.empty()) {
        fehler = grund;
        fehlerPos = std::min(pos, d.size());
    }
    return false;
}

bool XMLLESER::Ende(const char* wo) {
    vorzeitig = true;
    pos = d.size();
    return Fehler(std::string("sie endet mitten ") + wo);
}

void XMLLESER::Abbrechen(const std::string& grund) {
    Fehler(grund);
}

std::pair<long, long> XMLLESER::Fehlerstelle() const {
    const std::string_view davor = d.substr(0, fehlerPos);
    const long zeile = 1 + static_cast<long>(std::count(davor.begin(), davor.end(), '\n'));
    const std::size_t umbruch = davor.rfind('\n');
    const long spalte =
        1 + static_cast<long>(umbruch == std::string_view::npos ? davor.size()
                                                                : davor.size() - umbruch - 1);
    return {zeile, spalte};
}

bool XMLLESER::NaechstesElement() {
    for (;;) {
        // Character data between elements is skipped. An end tag or the end of the document gives
        // false, so a loop over NaechstesElement visits the children of the element opened last.
        switch (Weiter()) {
        case ART::Anfang:
            return true;
        case ART::Text:
            continue;
        default:
            return false;
        }
    }
}

std::string XMLLESER::Text() {
    std::string ergebnis;
    BisZumEnde(&ergebnis);
    return ergebnis;
}

void XMLLESER::Ueberspringe() {
    BisZumEnde(nullptr);
}

void XMLLESER::BisZumEnde(std::string* zeichen) {
    // Starts inside an element just opened, at depth 1, and returns after its matching end tag.
    // Text of nested elements is collected too, and an error ends the walk early.
    for (int tiefe = 1; tiefe > 0;) {
        switch (Weiter()) {
        case ART::Text:
            if (zeichen) *zeichen += text;
            break;
        case ART::Anfang:
            ++tiefe;
            break;
        case ART::Ende:
            --tiefe;
            break;
        case ART::Schluss:
            return;
        }
    }
}

// A missing attribute gives an empty view, the same as an empty value. The values belong to the
// last start tag and are overwritten by the next one.
std::string_view XMLLESER::Attribut(std::string_view gesucht) const {
    for (std::size_t i = 0; i < attributeBenutzt; ++i)
        if (attribute[i].first == gesucht) return attribute[i].second;
    return {};
}

XMLLESER::ART XMLLESER::Weiter() {
    if (!fehler.empty()) return ART::Schluss;
    // An empty-element tag was already reported as Anfang, so its Ende comes now without reading
    // any input.
    if (leerElement) {
        leerElement = false;
        name = offen.back();
        offen.pop_back();
        return ART::Ende;
    }
    while (pos < d.size()) {
        if (d[pos] != '<') {
            const ART art = Zeichendaten();
            // Schluss without an error here means blanks outside the root were consumed, so
            // reading goes on. Below, the same holds for a skipped comment, instruction or
            // doctype.
            if (art != ART::Schluss) return art;
            if (!fehler.empty()) return ART::Schluss;
            continue;
        }
        const ART art = Markierung();
        if (!fehler.empty()) return ART::Schluss;
        if (art != ART::Schluss) return art;
    }
    // Input ran out with elements still open, or without any root element at all.
    if (!offen.empty() || !wurzelGesehen) Ende("im Dokument");
    return ART::Schluss;
}

// Character data up to the next markup; outside the root element only blanks may stand.
// Schluss when there is nothing to report.
XMLLESER::ART XMLLESER::Zeichendaten() {
    const std::size_t anfang = pos;
    const void* lt = std::memchr(d.data() + pos, '<', d.size() - pos);
    const std::size_t ende =
        lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - d.data()) : d.size();
    const std::string_view roh = d.substr(anfang, ende - anfang);
    if (offen.empty()) {
        for (char c : roh)
            if (!IstLeer(c)) return Fehler("Text steht außerhalb des Wurzelelements"), ART::Schluss;
        pos = ende;
        return ART::Schluss;
    }
    if (roh.find("]]>") != std::string_view::npos)
        return Fehler("\"]]>\" steht im Text"), ART::Schluss;
    text.clear();
    // Without any '&' the text is copied as is. Otherwise references are resolved byte by byte,
    // with Referenz moving pos past each one.
    if (roh.find('&') == std::string_view::npos) {
        text.assign(roh);
        pos = ende;
    } else {
        while (pos < ende) {
            if (d[pos] == '&') {
                if (!Referenz(&text)) return ART::Schluss;
            } else {
                text += d[pos++];
            }
        }
    }
    return ART::Text;
}

XMLLESER::ART XMLLESER::Markierung() {
    const std::string_view rest = d.substr(pos);
    if (rest.size() < 2) return Ende("in einer Markierung"), ART::Schluss;
    if (rest[1] == '/') return Endtag();
    if (rest[1] == '?') {
        pos += 2;
        UeberspringeBis("?>");
        return ART::Schluss;
    }
    if (rest.substr(0, 4) == "<!--") {
        pos += 4;
        UeberspringeBis("-->");
        return ART::Schluss;
    }
    if (rest.substr(0, 9) == "<![CDATA[") {
        if (offen.empty()) return Fehler("CDATA steht außerhalb des Wurzelelements"), ART::Schluss;
        pos += 9;
        const std::size_t ende = d.find("]]>", pos);
        if (ende == std::string_view::npos) return Ende("in einem CDATA-Abschnitt"), ART::Schluss;
        // CDATA content comes out as Text unchanged, with no reference resolved.
        text.assign(d.substr(pos, ende - pos));
        pos = ende + 3;
        return ART::Text;
    }
    if (rest.substr(0, 9) == "<!DOCTYPE") {
        if (wurzelGesehen || !offen.empty())
            return Fehler("die Dokumenttypdeklaration steht an falscher Stelle"), ART::Schluss;
        pos += 9;
        UeberspringeDokumenttyp();
        return ART::Schluss;
    }
    return Starttag();
}

bool XMLLESER::UeberspringeBis(std::string_view ende) {
    const std::size_t gefunden = d.find(ende, pos);
    if (gefunden == std::string_view::npos) return Ende("in einem Kommentar oder einer Anweisung");
    pos = gefunden + ende.size();
    return true;
}

// The internal subset is passed over whole: its declarations are never used, so no entity it
// defines can be expanded and no external one fetched.
bool XMLLESER::UeberspringeDokumenttyp() {
    int klammern = 0;
    while (pos < d.size()) {
        const char c = d[pos];
        // Quoted literals are jumped over, so a ']' or '>' inside them counts for nothing. An
        // unclosed quote ends in the error below.
        if (c == '"' || c == '\'') {
            const std::size_t ende = d.find(c, pos + 1);
            if (ende == std::string_view::npos) break;
            pos = ende + 1;
        } else if (d.substr(pos, 4) == "<!--") {
            pos += 4;
            if (!UeberspringeBis("-->")) return false;
        } else {
            ++pos;
            if (c == '[') ++klammern;
            if (c == ']') --klammern;
            // A '>' closes the declaration only outside the bracketed internal subset. Example:
            // <!DOCTYPE a [<!ELEMENT a ANY>]> ends at its last '>'.
            if (c == '>' && klammern <= 0) return true;
        }
    }
    return Ende("in der Dokumenttypdeklaration");
}

bool XMLLESER::LiesName(std::string_view& ziel) {
    const std::size_t anfang = pos;
    if (pos >= d.size()) return Ende("in einem Namen");
    if (!IstNamensanfang(static_cast<unsigned char>(d[pos]))) return Fehler("ein Name fehlt");
    while (pos < d.size() && IstNamenszeichen(static_cast<unsigned char>(d[pos]))) ++pos;
    ziel = d.substr(anfang, pos - anfang);
    return true;
}

void XMLLESER::Leerraum() {
    while (pos < d.size() && IstLeer(d[pos])) ++pos;
}

XMLLESER::ART XMLLESER::Starttag() {
    ++pos;
    std::string_view neu;
    if (!LiesName(neu)) return ART::Schluss;
    if (offen.empty() && wurzelGesehen) return Fehler("ein zweites Wurzelelement"), ART::Schluss;
    if (offen.size() >= groessteTiefe) return Fehler("zu tief verschachtelt"), ART::Schluss;
    // The attribute slots are reused from tag to tag; only the first attributeBenutzt slots hold
    // this tag's attributes.
    attributeBenutzt = 0;
    for (;;) {
        const std::size_t vorher = pos;
        Leerraum();
        if (pos >= d.size()) return Ende("in einem Element"), ART::Schluss;
        if (d[pos] == '>' || d.substr(pos, 2) == "/>") break;
        // If no whitespace moved pos, a name follows the previous value or the element name
        // directly, as in <a b='1'c='2'>.
        if (pos == vorher) return Fehler("zwischen Attributen fehlt ein Leerraum"), ART::Schluss;
        std::string_view attributName;
        if (!LiesName(attributName)) return ART::Schluss;
        for (std::size_t i = 0; i < attributeBenutzt; ++i)
            if (attribute[i].first == attributName)
                return Fehler("ein Attribut steht doppelt"), ART::Schluss;
        Leerraum();
        if (pos >= d.size()) return Ende("in einem Element"), ART::Schluss;
        if (d[pos] != '=') return Fehler("nach einem Attributnamen fehlt \"=\""), ART::Schluss;
        ++pos;
        Leerraum();
        if (pos >= d.size()) return Ende("in einem Element"), ART::Schluss;
        const char anfuehrung = d[pos];
        if (anfuehrung != '"' && anfuehrung != '\'')
            return Fehler("ein Attributwert steht nicht in Anführungszeichen"), ART::Schluss;
        ++pos;
        if (attributeBenutzt == attribute.size()) attribute.emplace_back();
        auto& [n, wert] = attribute[attributeBenutzt++];
        n = attributName;
        if (!LeseWert(wert, anfuehrung)) return ART::Schluss;
    }
    // For "/>" the element is opened now and closed by the next Weiter.
    leerElement = d[pos] == '/';
    pos += leerElement ? 2 : 1;
    wurzelGesehen = true;
    offen.push_back(neu);
    name = neu;
    return ART::Anfang;
}

bool XMLLESER::LeseWert(std::string& ziel, char anfuehrung) {
    ziel.clear();
    while (pos < d.size()) {
        const char c = d[pos];
        if (c == anfuehrung) {
            ++pos;
            return true;
        }
        if (c == '<') return Fehler("\"<\" steht in einem Attributwert");
        if (c == '&') {
            if (!Referenz(&ziel)) return false;
            continue;
        }
        // Each blank, tab, CR or LF becomes a space, while a reference such as &#10; keeps its own
        // character.
        ziel += IstLeer(c) ? ' ' : c;
        ++pos;
    }
    return Ende("in einem Attributwert");
}

bool XMLLESER::Referenz(std::string* ziel) {
    const std::size_t ende = d.find(';', pos);
    // The ';' must lie within 32 bytes of the '&'; a longer reference is refused.
    if (ende == std::string_view::npos || ende - pos > 32)
        return Fehler("ein \"&\" beginnt keine gültige Referenz");
    const std::string_view ref = d.substr(pos + 1, ende - pos - 1);
    static constexpr std::pair<std::string_view, char> vordefiniert[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [n, zeichen] : vordefiniert)
        if (ref == n) {
            *ziel += zeichen;
            pos = ende + 1;
            return true;
        }
    if (ref.size() < 2 || ref[0] != '#')
        return Fehler("die Entität &" + std::string(ref) +
                      "; wird nicht aufgelöst (nur &amp; &lt; &gt; &quot; &apos;)");
    // Only a lower-case 'x' marks hexadecimal. &#X41; fails because 'X' is not a decimal digit.
    const bool hex = ref[1] == 'x';
    const std::string_view ziffern = ref.substr(hex ? 2 : 1);
    unsigned long wert = 0;
    for (char c : ziffern) {
        int z = c >= '0' && c <= '9'          ? c - '0'
                : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : -1;
        if (z < 0) return Fehler("eine Zeichenreferenz ist ungültig");
        wert = wert * (hex ? 16 : 10) + static_cast<unsigned long>(z);
        // Checking after every digit keeps the value from overflowing, since it stops as soon as
        // the value passes 0x10FFFF. Example: &#x41; gives 0x41, 'A'.
        if (wert > 0x10FFFF) return Fehler("eine Zeichenreferenz ist ungültig");
    }
    if (ziffern.empty() || !IstXmlZeichen(wert)) return Fehler("eine Zeichenreferenz ist ungültig");
    HaengeUtf8An(*ziel, wert);
    pos = ende + 1;
    return true;
}

XMLLESER::ART XMLLESER::Endtag() {
    pos += 2;
    std::string_view zu;
    if (!LiesName(zu)) return ART::Schluss;
    Leerraum();
    if (pos >= d.size()) return Ende("in einem End-Tag"), ART::Schluss;
    if (d[pos] != '>') return Fehler("ein End-Tag ist nicht geschlossen"), ART::Schluss;
    // The end tag must close the innermost open element. Whitespace before '>' was allowed above.
    if (offen.empty() || offen.back() != zu)
        return Fehler("das End-Tag </" + std::string(zu) + "> passt nicht"), ART::Schluss;
    ++pos;
    offen.pop_back();
    name = zu;
    return ART::Ende;
}
