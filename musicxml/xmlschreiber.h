#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An indented XML document built in memory, escaped as XML needs. A score of tens of thousands
// of notes makes hundreds of thousands of elements; appending them to one string keeps the
// export within moments, where a general stream writer with its encoder and device takes a
// multiple of that.
class XMLSCHREIBER {
public:
    void Reserviere(std::size_t erwarteteGroesse) { xml.reserve(erwarteteGroesse); }

    // The XML declaration (UTF-8) and the document type declaration given as it is.
    void Kopf(std::string_view dokumenttyp);
    void Anfang(std::string_view name);
    // An element without content: attributes may follow, nothing else.
    void Leer(std::string_view name);
    void Attribut(std::string_view name, std::string_view wert);
    void Attribut(std::string_view name, long long wert);
    // An element that holds only this text.
    void Element(std::string_view name, std::string_view text);
    void Element(std::string_view name, long long zahl);
    void Zeichen(std::string_view text);
    void Ende();

    // The document, every element closed.
    std::string Fertig();

private:
    // "<name" on a line of its own, waiting for attributes
    void Tag(std::string_view name);
    void SchliesseTag();
    void NeueZeile();
    void Maskiert(std::string_view text, bool imAttribut);

    std::string xml;
    std::vector<std::string> offen;
    bool tagOffen = false;  // "<name attr=..." waits for ">" or "/>"
    bool leerOffen = false; // … and it is an empty element
    bool hatKinder = false; // the innermost open element holds elements
};
