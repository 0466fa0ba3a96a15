/*
 * Edits a movement's two lyric texts in a tabbed dialog, one LIEDTEXTSEITE per text. Each page
 * loads its stored text from code page 850 and checks only the range just inserted. When that
 * range holds something that cannot be stored, a queued call strips every such character from the
 * whole document and shows a single warning listing each rejected character once. Saving turns
 * line separators back into line feeds and code page 850, and counts as a change only when the
 * page was modified. The dialog writes both texts to the score together, and the score's
 * `liedtextEditor` points at it from construction until Beenden or the destructor clears it.
 */
#include "editors/ui/liedtext_editor.h"

#include "editors/liedtext_seite.h"
#include "editors/ui/verlauf_befehle.h"
#include "model/mvf.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "platform/ui/wartezeiger.h"
#include "settings/positionsschluessel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int hilfeSeite = 59;

// The document separates lines with its own separators; stored texts use line feeds.
bool IstZeilenTrenner(char32_t zeichen) {
    return zeichen == QChar::ParagraphSeparator || zeichen == QChar::LineSeparator;
}

// Accepts ASCII other than NUL, the document's line separators, and whatever InLiedtextSpeicherbar
// accepts; for example 'A' (0x41) passes the first test and 0 fails it.
bool Speicherbar(char32_t zeichen) {
    return (zeichen < 0x80 && zeichen != 0) || IstZeilenTrenner(zeichen) ||
           InLiedtextSpeicherbar(zeichen);
}

// Calls `tue(position, laenge, zeichen)` for every character; a lone surrogate is a character of
// its own that nothing can store. Stops when `tue` returns false.
template <class F> void JedesZeichen(const QString& text, F tue) {
    // `i` advances by the length just handled: a pair at i = 3 reaches `tue` as (3, 2, combined
    // code point), and i then jumps to 5.
    for (qsizetype i = 0; i < text.size();) {
        const QChar z = text[i];
        const bool paar =
            z.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t zeichen = paar ? QChar::surrogateToUcs4(z, text[i + 1]) : z.unicode();
        const int laenge = paar ? 2 : 1;
        if (!tue(static_cast<int>(i), laenge, zeichen)) return;
        i += laenge;
    }
}

QPushButton* Knopf(const QString& text, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    // Enter belongs to the edit field; it must never trigger "Widerrufen".
    knopf->setAutoDefault(false);
    return knopf;
}

} // namespace

LIEDTEXTSEITE::LIEDTEXTSEITE(const std::optional<std::string>& gespeichert, QWidget* eltern)
    : QWidget(eltern), gespeichert(gespeichert), feld(new QPlainTextEdit(this)) {
    feld->setLineWrapMode(QPlainTextEdit::NoWrap);
    feld->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* widerrufen = Knopf("&Widerrufen", this);
    auto* hilfe = Knopf("&Hilfe", this);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(widerrufen);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(feld);
    layout->addLayout(knoepfe);

    connect(widerrufen, &QPushButton::clicked, this, &LIEDTEXTSEITE::Widerrufen);
    connect(hilfe, &QPushButton::clicked, this, [this] { emit HilfeAngefordert(hilfeSeite); });
    connect(feld->document(), &QTextDocument::contentsChange, this, &LIEDTEXTSEITE::PruefeEingabe);
    // The field is filled after the connect, so the loaded text passes through PruefeEingabe just
    // like typed text.
    Widerrufen();
}

void LIEDTEXTSEITE::ZeigeGespeichert(const std::optional<std::string>& text) {
    gespeichert = text;
    Widerrufen();
}

void LIEDTEXTSEITE::Widerrufen() {
    // A missing text (nullopt) shows as an empty field; clearing the modified flag makes Speichern
    // treat a freshly shown text as untouched.
    feld->setPlainText(QString::fromStdString(AusCp850(gespeichert.value_or(""))));
    feld->document()->setModified(false);
}

// Typing, pasting, dropping and undoing all end up here; the cleaning runs once the edit is
// complete, since the document must not be changed while it reports a change.
void LIEDTEXTSEITE::PruefeEingabe(int position, int, int eingefuegt) {
    // A pure deletion brings in nothing new. While a removal is already queued, that removal scans
    // the whole document anyway, so this check is skipped.
    if (eingefuegt == 0 || pruefungAngefordert) return;
    QTextCursor neu(feld->document());
    neu.setPosition(position);
    // characterCount includes the document's final paragraph separator, which a cursor cannot
    // select, hence the −1. Example: after typing "ab" into an empty field the count is 3, and
    // inserting 2 at 0 selects up to min(2, 2).
    neu.setPosition(std::min(position + eingefuegt, feld->document()->characterCount() - 1),
                    QTextCursor::KeepAnchor);
    bool allesSpeicherbar = true;
    // Returning false at the first unstorable character stops the walk and leaves
    // `allesSpeicherbar` false.
    JedesZeichen(neu.selectedText(), [&](int, int, char32_t zeichen) {
        allesSpeicherbar = Speicherbar(zeichen);
        return allesSpeicherbar;
    });
    if (allesSpeicherbar) return;
    // The flag keeps further insertions made before the queued call runs from queuing it a second
    // time.
    pruefungAngefordert = true;
    QMetaObject::invokeMethod(this, &LIEDTEXTSEITE::EntferneNichtSpeicherbares,
                              Qt::QueuedConnection);
}

void LIEDTEXTSEITE::EntferneNichtSpeicherbares() {
    pruefungAngefordert = false;
    std::vector<std::pair<int, int>> stellen; // position and length in the document
    std::vector<char32_t> abgelehnt;
    // Scans the whole document, not one range, because several edits may have arrived before this
    // queued call ran.
    JedesZeichen(feld->document()->toRawText(), [&](int position, int laenge, char32_t zeichen) {
        if (Speicherbar(zeichen)) return true;
        stellen.emplace_back(position, laenge);
        if (std::find(abgelehnt.begin(), abgelehnt.end(), zeichen) == abgelehnt.end())
            abgelehnt.push_back(zeichen);
        return true;
    });
    if (stellen.empty()) return;

    QTextCursor cursor(feld->document());
    // The edit block makes all removals a single undo step. Each removal reports zero inserted
    // characters, so PruefeEingabe ignores it.
    cursor.beginEditBlock();
    // Removing from the back keeps earlier positions valid. With hits at 2 and 5, removing 5 first
    // leaves 2 in place, while the other order would shift 5 to 4.
    for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    MeldungText(AlsFenster(this), ZeichenAbgelehntMeldung(abgelehnt), MELDUNGSART::Warnung,
                KNOEPFE::Ok);
}

std::string LIEDTEXTSEITE::SeitenText() const {
    QString text = feld->document()->toRawText();
    for (QChar& zeichen : text)
        if (IstZeilenTrenner(zeichen.unicode())) zeichen = u'\n';
    // Every character was checked when it came in, so none is replaced here.
    return NachCp850(text.toStdString());
}

bool LIEDTEXTSEITE::Speichern(std::optional<std::string>& ziel) {
    // A queued removal that has not run yet is done now, so nothing unstorable reaches `ziel`.
    if (pruefungAngefordert) EntferneNichtSpeicherbares();
    // An untouched page keeps the stored text byte for byte, even where the field shows it
    // differently (a carriage return becomes a line break there).
    if (!feld->document()->isModified()) return false;
    return UebernimmSeitenText(ziel, SeitenText());
}

namespace {
constexpr const char* positionsSchluessel = liedtexteditPosition;
} // namespace

LIEDTEXTEDITOR::LIEDTEXTEDITOR(MVF& partitur, uint8_t satz, QWidget* besitzer)
    : QDialog(besitzer), partitur(partitur), satz(satz), notizbuch(new QTabWidget(this)) {
    // The wait cursor covers the whole construction, including reading the texts and the stored
    // window position.
    WARTEZEIGER warten;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Liedtexteditor");
    partitur.liedtextEditor = AlsFenster(this);

    const auto* lied = partitur.HoleNotentext(satz);
    const auto* strophe = partitur.HoleStrophentext(satz);
    // A text the score does not have gives a page showing an empty field.
    notentext = new LIEDTEXTSEITE(lied ? *lied : std::nullopt, notizbuch);
    strophentext = new LIEDTEXTSEITE(strophe ? *strophe : std::nullopt, notizbuch);
    notizbuch->addTab(notentext, "&Notentext");
    notizbuch->addTab(strophentext, "&Strophentext");
    for (auto* seite : {notentext, strophentext})
        connect(seite, &LIEDTEXTSEITE::HilfeAngefordert, this, &LIEDTEXTEDITOR::HilfeAngefordert);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(notizbuch);
    FuegeVerlaufBefehleHinzu(this, nullptr, [&partitur] { return &partitur; });
    resize(640, 420);
    // The 640×420 default is set first, so a stored window geometry read here can replace it.
    HoleIniFenster(AlsFenster(this), positionsSchluessel);
}

LIEDTEXTEDITOR::~LIEDTEXTEDITOR() {
    // A window destroyed without closing (its owner went first) must not stay recorded. One
    // that was closed has left the score already, which may be gone by now (a new score
    // replaces the old one before the closed window is deleted).
    if (!beendet && partitur.liedtextEditor == AlsFenster(this)) partitur.liedtextEditor = nullptr;
}

void LIEDTEXTEDITOR::Beenden() {
    if (beendet) return;
    beendet = true;
    {
        WARTEZEIGER warten;
        Uebernehmen();
        partitur.liedtextEditor = nullptr;
        // Undoes the "open" mark that OeffneLiedtextEditor set on the movement in the score tree.
        partitur.SetzeSatzOffen(partitur.HoleFenster(), satz, false);
        SchreibeIniFenster(AlsFenster(this), positionsSchluessel);
    }
    // Deletion waits for the event loop, so closeEvent or reject, which are still on the stack,
    // finish on a live object.
    hide();
    deleteLater();
}

bool LIEDTEXTEDITOR::Uebernehmen() {
    const auto* lied = partitur.HoleNotentext(satz);
    const auto* strophe = partitur.HoleStrophentext(satz);
    // If the score lacks either text, nothing is stored.
    if (!lied || !strophe) return false;
    std::optional<std::string> neuLied = *lied, neuStrophe = *strophe;
    // Both pages are always asked, with no short-circuit, so each page finishes its pending
    // cleaning and reports its own change.
    const bool liedGeaendert = notentext->Speichern(neuLied);
    const bool stropheGeaendert = strophentext->Speichern(neuStrophe);
    if (!liedGeaendert && !stropheGeaendert) return false;
    partitur.MerkeLiedtext(satz);
    partitur.SetzeNotentext(satz, std::move(neuLied));
    partitur.SetzeStrophentext(satz, std::move(neuStrophe));
    partitur.SetzeVeraendert();
    // Reloading makes each page's stored text and modified flag match what the score now holds.
    LiesNeu();
    return true;
}

void LIEDTEXTEDITOR::LiesNeu() {
    const auto* lied = partitur.HoleNotentext(satz);
    const auto* strophe = partitur.HoleStrophentext(satz);
    if (!lied || !strophe) return;
    notentext->ZeigeGespeichert(*lied);
    strophentext->ZeigeGespeichert(*strophe);
}

void LIEDTEXTEDITOR::reject() {
    // Escape goes through Beenden like closing the window does, so the typed texts are kept.
    Beenden();
}

void LIEDTEXTEDITOR::closeEvent(QCloseEvent* ereignis) {
    Beenden();
    ereignis->accept();
}

LIEDTEXTEDITOR* OeffneLiedtextEditor(MVF& partitur, uint8_t satz, QWidget* besitzer) {
    // qobject_cast yields null when no window is recorded or the recorded one is not a lyrics
    // editor.
    if (auto* offen = qobject_cast<LIEDTEXTEDITOR*>(AlsWidget(partitur.liedtextEditor))) {
        if (offen->HoleSatz() == satz) {
            offen->raise();
            offen->activateWindow();
            return offen;
        }
        // Beenden stores the other movement's texts before this editor replaces it.
        offen->Beenden();
    }
    // A movement the score lacks gives null, even after an editor on another movement was already
    // closed above.
    if (!partitur.HoleSatz(satz)) return nullptr;
    partitur.SetzeSatzOffen(partitur.HoleFenster(), satz, true);
    auto* editor = new LIEDTEXTEDITOR(partitur, satz, besitzer);
    editor->show();
    return editor;
}

void SchliesseLiedtextEditor(MVF& partitur) {
    if (auto* offen = qobject_cast<LIEDTEXTEDITOR*>(AlsWidget(partitur.liedtextEditor)))
        offen->Beenden();
}
