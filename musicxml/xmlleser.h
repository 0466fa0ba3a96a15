#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A strict pull reader of XML documents in UTF-8, walked element by element. A large score is
// tens of megabytes of small elements; this reads them several times faster than a general
// reader that decodes into UTF-16 first.
//
// It never fetches anything and expands no entity but the five predefined ones and character
// references: a document type declaration is passed over (its internal subset included), and a
// reference to any other entity is an error, so no document can make it read a file or grow
// beyond its own size. What is not well-formed XML stops it with the line and column.
class XMLLESER {
public:
    // The document must outlive the reader. Another encoding than UTF-8 is an error.
    explicit XMLLESER(std::string_view dokument);

    // The next start element inside the current one: true, positioned on it; false when the
    // current element ends (its end tag read), at the end of the document or at an error.
    bool NaechstesElement();
    std::string_view Name() const { return name; }
    // The value of an attribute of the current start element, references resolved; empty when
    // it has none.
    std::string_view Attribut(std::string_view name) const;
    // The text inside the current element, that of its child elements included, references
    // resolved; afterwards the element has ended.
    std::string Text();
    // Passes over the rest of the current element.
    void Ueberspringe();

    // Stops the reading as an error in the document would, with this reason.
    void Abbrechen(const std::string& grund);
    bool HatFehler() const { return !fehler.empty(); }
    bool VorzeitigesEnde() const { return vorzeitig; }
    const std::string& Fehlergrund() const { return fehler; }
    // Line and column (from 1) where the error was found.
    std::pair<long, long> Fehlerstelle() const;
    // How far the reading got, in bytes.
    std::size_t Position() const { return pos; }

private:
    enum class ART { Anfang, Ende, Text, Schluss };

    ART Weiter();
    // to the end of the current element, its text into `zeichen` when given
    void BisZumEnde(std::string* zeichen);
    ART Markierung();
    ART Starttag();
    ART Endtag();
    ART Zeichendaten();
    bool UeberspringeBis(std::string_view ende);
    bool UeberspringeDokumenttyp();
    bool LiesName(std::string_view& ziel);
    bool LeseWert(std::string& ziel, char anfuehrung);
    bool Referenz(std::string* ziel);
    void Leerraum();
    bool Fehler(const std::string& grund);
    bool Ende(const char* wo);

    std::string_view d;
    std::size_t pos = 0;
    std::size_t fehlerPos = 0;
    std::string fehler;
    bool vorzeitig = false;
    bool wurzelGesehen = false;
    bool leerElement = false; // the current start tag ended in "/>": its end comes next
    std::vector<std::string_view> offen;
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string>> attribute;
    std::size_t attributeBenutzt = 0;
    std::string text; // character data of the last Text event, references resolved
};
