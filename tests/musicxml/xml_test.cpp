#include "musicxml/import_leser.h"
#include "musicxml/xmlleser.h"
#include "musicxml/xmlschreiber.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The elements of a document as the reader walks them: name, the attribute "a" where there is
// one, children in braces; a leaf's text after "=".
std::string Baum(XMLLESER& r) {
    std::string s;
    while (r.NaechstesElement()) {
        s += std::string(r.Name());
        if (!r.Attribut("a").empty()) s += "[" + std::string(r.Attribut("a")) + "]";
        if (r.Name().front() == 't')
            s += "=" + r.Text();
        else
            s += "{" + Baum(r) + "}";
    }
    return s;
}

std::string Gelaufen(const std::string& dokument) {
    XMLLESER r(dokument);
    std::string s = Baum(r);
    if (r.HatFehler()) s += " FEHLER: " + r.Fehlergrund();
    return s;
}

TEST(XmlLeser, WohlgeformteDokumente) {
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"<r><x a='1'/><x a=\"2\"></x></r>", "r{x[1]{}x[2]{}}"},
        // references in attributes and text; blanks in attribute values become spaces
        {"<r a=\"&lt;&#65;&#x42;&amp;&quot;&apos;&gt;\"><t>&#xE4;&#246;</t></r>",
         "r[<AB&\"'>]{t=äö}"},
        {"<r a=\"x\ty\nz\"/>", "r[x y z]{}"},
        // text of child elements belongs to the text; CDATA is taken as it stands
        {"<r><t>x<b>y</b>z<![CDATA[<&>]]></t></r>", "r{t=xyz<&>}"},
        // declaration, comments, instructions and a document type whose internal subset holds
        // quotes, brackets and a comment with markup are passed over
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > b -->\n"
         "<!DOCTYPE r [<!ENTITY e \"x]>y\"><!-- ]> -->]>\n<?pi x?><r><!--c--><t>1</t></r>\n",
         "r{t=1}"},
        {"<r>\n  <t>ö</t>\n</r>", "r{t=ö}"},
    };
    for (const auto& [dokument, erwartet] : faelle) EXPECT_EQ(Gelaufen(dokument), erwartet);
}

// Whatever is not well-formed stops the reader with a reason; the end of the document in the
// middle of it is told apart. No entity but the predefined ones is expanded.
TEST(XmlLeser, FehlerMitGrund) {
    struct FALL {
        std::string dokument;
        std::string grund;
        bool vorzeitig = false;
    };
    std::string tief;
    for (int i = 0; i < 600; ++i) tief += "<x>";
    const std::vector<FALL> faelle{
        {"<r><x></r>", "</r> passt nicht"},
        {"<r><x>", "endet mitten", true},
        {"<r><!-- offen </r>", "endet mitten", true},
        {"<r a=\"1", "endet mitten", true},
        {"", "endet mitten", true},
        {"<!DOCTYPE r [<!ENTITY e \"lach\">]><r><t>&e;</t></r>", "&e; wird nicht aufgelöst"},
        {"<r><t>&#0;</t></r>", "Zeichenreferenz"},
        {"<r><t>&#x110000;</t></r>", "Zeichenreferenz"},
        {"<r><t>& </t></r>", "Referenz"},
        {"<r a=1/>", "Anführungszeichen"},
        {"<r a=\"1\" a=\"2\"/>", "doppelt"},
        {"<r a=\"<\"/>", "\"<\""},
        {"<r a=\"1\"b=\"2\"/>", "Leerraum"},
        {"Text<r/>", "außerhalb"},
        {"<r><t>\xC3\x28</t></r>", "UTF-8"},
        {"<r><t>\xED\xA0\x80</t></r>", "UTF-8"}, // a surrogate
        {"<r><t>\xC0\xAF</t></r>", "UTF-8"},     // overlong
        {"<r><t>a\x01</t></r>", "UTF-8"},
        {"<r><t>]]></t></r>", "]]>"},
        {"<r><1/></r>", "Name"},
        {tief, "verschachtelt"},
    };
    for (const FALL& f : faelle) {
        XMLLESER r(f.dokument);
        Baum(r);
        ASSERT_TRUE(r.HatFehler()) << f.dokument;
        EXPECT_NE(r.Fehlergrund().find(f.grund), std::string::npos)
            << f.dokument << ": " << r.Fehlergrund();
        EXPECT_EQ(r.VorzeitigesEnde(), f.vorzeitig) << f.dokument;
    }
}

TEST(XmlLeser, FehlerstelleInZeileUndSpalte) {
    XMLLESER r("<r>\n  <x>\n    </y>\n</r>");
    Baum(r);
    ASSERT_TRUE(r.HatFehler());
    EXPECT_EQ(r.Fehlerstelle().first, 3);
    EXPECT_GE(r.Fehlerstelle().second, 5);
}

// Other encodings than UTF-8 are read by their byte order mark or their declaration.
TEST(XmlLeser, KodierungenWerdenUmgewandelt) {
    const QString dokument = "<score-partwise><work><work-title>Flöte für Ängstliche</work-title>"
                             "</work></score-partwise>";
    QByteArray utf16 = "\xFF\xFE";
    for (QChar c : dokument) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    const std::vector<QByteArray> faelle{
        dokument.toUtf8(),
        utf16,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + dokument.toLatin1(),
        "<?xml version='1.0' encoding='windows-1252'?>" + dokument.toLatin1(),
    };
    for (const QByteArray& xml : faelle) {
        std::string fehler;
        const auto satz = LiesMusicXml(xml, fehler);
        ASSERT_TRUE(satz) << fehler;
        EXPECT_EQ(satz->werk, "Flöte für Ängstliche");
    }
    std::string fehler;
    EXPECT_FALSE(
        LiesMusicXml("<?xml version=\"1.0\" encoding=\"klingonisch\"?><score-partwise/>", fehler));
    EXPECT_NE(fehler.find("\"klingonisch\""), std::string::npos) << fehler;
}

// Text and attribute values come out escaped; characters XML cannot hold are left out; the
// result is indented and well-formed for xmllint and for the reader.
TEST(XmlSchreiber, MaskiertUndRueckt) {
    XMLSCHREIBER x;
    x.Kopf("<!DOCTYPE r>");
    x.Anfang("r");
    x.Attribut("a", "\"<&>'\n\t");
    x.Element("t", "x<&>\"y\x01z");
    x.Anfang("leer");
    x.Ende();
    x.Leer("e");
    x.Attribut("n", -12);
    x.Anfang("g");
    x.Element("t", 7);
    x.Anfang("v");
    x.Zeichen("1.");
    x.Ende();
    const std::string xml = x.Fertig();
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r>\n"
                   "<r a=\"&quot;&lt;&amp;&gt;'&#10;&#9;\">\n"
                   "  <t>x&lt;&amp;&gt;\"yz</t>\n"
                   "  <leer/>\n"
                   "  <e n=\"-12\"/>\n"
                   "  <g>\n"
                   "    <t>7</t>\n"
                   "    <v>1.</v>\n"
                   "  </g>\n"
                   "</r>\n");
    XMLLESER r(xml); // character references keep the tab and the line end
    EXPECT_EQ(Baum(r), "r[\"<&>'\n\t]{t=x<&>\"yzleer{}e{}g{t=7v{}}}");
    EXPECT_FALSE(r.HatFehler());

    QTemporaryDir ordner;
    QFile f(ordner.filePath("x.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.data(), static_cast<qint64>(xml.size()));
    f.close();
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--nonet", f.fileName()});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

} // namespace
