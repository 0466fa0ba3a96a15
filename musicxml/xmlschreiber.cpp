/*
 * Builds the document by appending to one string. Tag writes "<name" on a new indented line and
 * leaves it open, so Attribut may add to it, and the next Tag, Zeichen, Ende or Fertig closes it
 * with ">" or "/>". The stack `offen` sets the indentation depth and supplies the end tags, and
 * hatKinder decides whether an end tag gets a line of its own. Attributes therefore belong only
 * directly after Anfang or Leer, before any other call.
 */
#include "musicxml/xmlschreiber.h"

#include <charconv>

namespace {

constexpr int einzug = 2;

// 24 bytes hold any long long: at most 19 digits plus a sign.
std::string_view Zahltext(long long zahl, char (&puffer)[24]) {
    const auto [ende, _] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    return {puffer, static_cast<std::size_t>(ende - puffer)};
}

} // namespace

void XMLSCHREIBER::Kopf(std::string_view dokumenttyp) {
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += dokumenttyp;
}

void XMLSCHREIBER::SchliesseTag() {
    if (!tagOffen) return;
    xml += leerOffen ? "/>" : ">";
    tagOffen = leerOffen = false;
}

void XMLSCHREIBER::NeueZeile() {
    xml += '\n';
    xml.append(offen.size() * einzug, ' ');
}

void XMLSCHREIBER::Tag(std::string_view name) {
    SchliesseTag();
    hatKinder = true;
    NeueZeile();
    xml += '<';
    xml += name;
    tagOffen = true;
}

void XMLSCHREIBER::Anfang(std::string_view name) {
    Tag(name);
    offen.emplace_back(name);
    // Tag has just marked the enclosing element as having a child; the new element starts with
    // none.
    hatKinder = false;
}

void XMLSCHREIBER::Leer(std::string_view name) {
    Tag(name);
    leerOffen = true;
}

void XMLSCHREIBER::Attribut(std::string_view name, std::string_view wert) {
    xml += ' ';
    xml += name;
    xml += "=\"";
    Maskiert(wert, true);
    xml += '"';
}

void XMLSCHREIBER::Attribut(std::string_view name, long long wert) {
    char puffer[24];
    Attribut(name, Zahltext(wert, puffer));
}

void XMLSCHREIBER::Element(std::string_view name, std::string_view text) {
    Tag(name);
    SchliesseTag();
    Maskiert(text, false);
    xml += "</";
    xml += name;
    xml += '>';
}

void XMLSCHREIBER::Element(std::string_view name, long long zahl) {
    char puffer[24];
    Element(name, Zahltext(zahl, puffer));
}

void XMLSCHREIBER::Zeichen(std::string_view text) {
    SchliesseTag();
    Maskiert(text, false);
}

void XMLSCHREIBER::Ende() {
    if (offen.empty()) return;
    // Moved into a local before pop_back, which would destroy the string that back() refers to.
    const std::string name = std::move(offen.back());
    offen.pop_back();
    // An element from Anfang that got nothing but attributes closes itself, e.g. "<a x=\"1\"/>"; a
    // still open Leer child is closed by SchliesseTag below instead.
    if (tagOffen && !leerOffen) {
        xml += "/>";
        tagOffen = false;
    } else {
        SchliesseTag();
        // After element children the end tag stands on its own line at the parent's depth (the
        // name is already popped); after text only it follows directly, as in "<a>text</a>", since
        // Zeichen does not set hatKinder.
        if (hatKinder) NeueZeile();
        xml += "</";
        xml += name;
        xml += '>';
    }
    // Whatever element just ended is a child of the one now innermost.
    hatKinder = true;
}

std::string XMLSCHREIBER::Fertig() {
    while (!offen.empty()) Ende();
    SchliesseTag();
    xml += '\n';
    return std::move(xml);
}

// Control characters other than tab and line ends cannot stand in XML 1.0 at all; they are
// left out rather than making the document unreadable.
void XMLSCHREIBER::Maskiert(std::string_view text, bool imAttribut) {
    for (const char c : text) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            // Only attribute values are delimited by '"', so text keeps it literal.
            xml += imAttribut ? "&quot;" : "\"";
            break;
        case '\t':
        case '\n':
        case '\r':
            // A reading parser turns a literal tab or line end in an attribute value into a space,
            // so character references keep them; in text they stay as they are.
            if (imAttribut)
                xml += c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;";
            else
                xml += c;
            break;
        default:
            // Bytes from 0x80 pass unchanged, so UTF-8 sequences survive; only the remaining
            // control characters are dropped.
            if (static_cast<unsigned char>(c) >= 0x20) xml += c;
        }
    }
}
