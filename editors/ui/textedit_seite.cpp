/*
 * Builds the text note editor page: a header with the movement and voice names, the line list
 * backed by TEXTEDIT_LISTE, an entry form whose group changes with the entry type, and the command
 * buttons. All editing goes through the TEDIT_ZUSTAND member and the TEdit functions; the widgets
 * only hold the form, which LiesFelder turns into a TEDIT_FORMULAR and ZeigeFelder shows again.
 * After each change the page refreshes in a fixed order: model, form, selected line, button
 * states, then focus on the note field. The flag waehltSelbst keeps the page's own selection
 * changes from being taken as the user's choice.
 */
#include "editors/ui/textedit_seite.h"

#include "editors/t_edit_zeile.h"
#include "editors/ui/textedit_bilder.h"
#include "editors/ui/textedit_liste.h"
#include "editors/ui/textedit_tastenfilter.h"
#include "model/zwischenablage.h"
#include "platform/cp850.h"
#include "platform/ui/qt_fenster.h"
#include "platform/ui/werte_drehfeld.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

constexpr int hilfePanel = 51;

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// A fixed-size text from a score record, code page 850, not necessarily NUL-terminated.
QString RecordText(const char* text, size_t groesse) {
    // strnlen stops at groesse when no NUL is found, so a record that fills its whole field is
    // taken whole and not read past its end.
    return Q(AusCp850(std::string(text, strnlen(text, groesse))));
}

QLineEdit* Feld(QWidget* eltern, const char* name, int zeichen) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setMaxLength(zeichen);
    // The field is sized for two more wide characters than it accepts; with zeichen 3 it is as
    // wide as five W's.
    int breite = feld->fontMetrics().horizontalAdvance(QString(zeichen + 2, QChar('W')));
    feld->setFixedWidth(breite);
    return feld;
}

QStringList Liste(const auto& texte) {
    QStringList liste;
    for (const auto& text : texte) liste << Q(text);
    return liste;
}

// Label above its control, as the form groups show them.
QWidget* MitTitel(const QString& titel, QWidget* feld) {
    auto* rahmen = new QWidget;
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* beschriftung = new QLabel(titel);
    beschriftung->setBuddy(feld);
    layout->addWidget(beschriftung);
    layout->addWidget(feld);
    layout->addStretch(1);
    return rahmen;
}

// A value set: pictures of which exactly one is chosen.
QButtonGroup* Wertemenge(QLayout* layout, const char* name, int anzahl, QPixmap (*bild)(int),
                         std::string (*tipp)(int)) {
    // Parenting the group to the layout gives it an owner; the button ids 0 … anzahl-1 are the
    // same numbers passed to bild and tipp, so checkedId gives the chosen value directly.
    auto* gruppe = new QButtonGroup(layout);
    for (int i = 0; i < anzahl; ++i) {
        auto* knopf = new QToolButton;
        knopf->setObjectName(QString("%1%2").arg(name).arg(i));
        QPixmap pixmap = bild(i);
        knopf->setIcon(pixmap);
        knopf->setIconSize(pixmap.size());
        knopf->setCheckable(true);
        knopf->setToolTip(Q(tipp(i)));
        gruppe->addButton(knopf, i);
        layout->addWidget(knopf);
    }
    // Picture 0 starts chosen, so a fresh group reads 0 rather than -1.
    gruppe->button(0)->setChecked(true);
    return gruppe;
}

QButtonGroup* Auswahlknoepfe(QLayout* layout, const char* name, const QStringList& texte) {
    // Unlike Wertemenge no button starts checked, so checkedId is -1 until a value is shown;
    // LiesFelder turns that into 0.
    auto* gruppe = new QButtonGroup(layout);
    for (int i = 0; i < texte.size(); ++i) {
        auto* knopf = new QRadioButton(texte[i]);
        knopf->setObjectName(QString("%1%2").arg(name).arg(i));
        gruppe->addButton(knopf, i);
        layout->addWidget(knopf);
    }
    return gruppe;
}

std::string TaktstrichTipp(int stil) {
    static constexpr const char* namen[] = {"Heller Taktstrich",
                                            "Taktstrich",
                                            "Doppelstrich",
                                            "Schlußstrich",
                                            "Wiederholung Anfang",
                                            "Wiederholung Ende",
                                            "Wiederholung Ende und Anfang",
                                            "Erste Klammer (1.)",
                                            "Zweite Klammer (2.)",
                                            "Punktierte Linie"};
    return namen[stil];
}

void Pruefe(QButtonGroup* gruppe, int id) {
    // An id with no button is ignored, leaving the previous choice checked.
    if (QAbstractButton* knopf = gruppe->button(id)) knopf->setChecked(true);
}

void Waehle(QComboBox* liste, int index) {
    // An index outside the list, such as -1, leaves the current choice unchanged.
    if (index >= 0 && index < liste->count()) liste->setCurrentIndex(index);
}

} // namespace

TEXTEDIT_SEITE::TEXTEDIT_SEITE(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* eltern)
    : QWidget(eltern) {
    setObjectName("Noten Editieren");
    // The state is opened before the model is made, because the model keeps a reference to it and
    // takes its line count from it.
    TEditOeffne(zustand, partitur, satz, stimme);
    modell = new TEXTEDIT_LISTE(zustand, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BaueKopf());
    liste = new QListView;
    liste->setObjectName("liste");
    liste->setModel(modell);
    // With uniform item sizes the view measures one line instead of every line, which keeps long
    // voices quick to show.
    liste->setUniformItemSizes(true);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    liste->setFont(schrift);
    // The list is at least 80 wide characters wide and 14 lines high in the fixed-pitch system
    // font.
    liste->setMinimumWidth(QFontMetrics(schrift).horizontalAdvance(QString(80, 'W')));
    liste->setMinimumHeight(QFontMetrics(schrift).lineSpacing() * 14);
    // The filter lets eventFilter catch Return and Enter on the list before the view handles them.
    liste->installEventFilter(this);
    layout->addWidget(liste, 1);
    connect(liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { ZeileGewaehlt(index.row()); });
    // clicked also covers a click on the line that is already current, for which currentRowChanged
    // is not emitted.
    connect(liste, &QListView::clicked, this,
            [this](const QModelIndex& index) { ZeileGewaehlt(index.row()); });

    layout->addWidget(BaueAbstand());
    gruppen = new QStackedWidget;
    // Stack page i is shown for entry type i, so these groups must be added in the order of the
    // entry type list.
    for (QWidget* gruppe :
         {BaueNotenGruppe(), BaueSchluesselGruppe(), BaueVorzeichenGruppe(), BaueTaktGruppe(),
          BaueTaktstrichGruppe(), BaueTempoGruppe(), BaueLiedtextGruppe()})
        gruppen->addWidget(gruppe);
    layout->addWidget(gruppen);
    layout->addWidget(BaueKnoepfe());

    // Changing the type shows its group and recomputes the buttons, because TEditKnoepfe decides
    // the possible commands from the type.
    connect(eintragTyp, &QComboBox::currentIndexChanged, this, [this](int art) {
        gruppen->setCurrentIndex(art);
        PasseKnoepfeAn();
    });
    // Runs only after every widget exists, since showing a voice resets, fills and reads all
    // fields.
    ZeigeStimme(stimme);
}

QWidget* TEXTEDIT_SEITE::BaueKopf() {
    auto* kopf = new QWidget;
    auto* layout = new QHBoxLayout(kopf);
    layout->setContentsMargins(0, 0, 0, 0);
    satzTitel = new QLabel;
    satzTitel->setObjectName("satzTitel");
    stimmenName = new QLabel;
    stimmenName->setObjectName("stimmenName");
    layout->addWidget(new QLabel("Satz:"));
    layout->addWidget(satzTitel, 1);
    layout->addWidget(new QLabel("Stimme:"));
    layout->addWidget(stimmenName, 1);
    return kopf;
}

QWidget* TEXTEDIT_SEITE::BaueAbstand() {
    auto* zeile = new QWidget;
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    abstandZaehler = Feld(zeile, "abstandZaehler", 3);
    abstandNenner = Feld(zeile, "abstandNenner", 3);
    auto* titel = new QLabel("&Zeit zum vorigen Eintrag");
    titel->setBuddy(abstandZaehler);
    layout->addWidget(titel);
    layout->addWidget(abstandZaehler);
    layout->addWidget(new QLabel("/"));
    layout->addWidget(abstandNenner);
    layout->addSpacing(24);
    eintragTyp = new QComboBox;
    eintragTyp->setObjectName("eintragTyp");
    eintragTyp->addItems(Liste(eintragTypNamen));
    auto* typTitel = new QLabel("Ein&tragtyp");
    typTitel->setBuddy(eintragTyp);
    layout->addWidget(typTitel);
    layout->addWidget(eintragTyp);
    layout->addStretch(1);
    return zeile;
}

QWidget* TEXTEDIT_SEITE::BaueNotenGruppe() {
    auto* gruppe = new QGroupBox("Note");
    auto* layout = new QHBoxLayout(gruppe);
    note = Feld(gruppe, "note", 6);
    laenge = Feld(gruppe, "laenge", 2);
    punkte = Feld(gruppe, "punkte", 2);
    bindung = Feld(gruppe, "bindung", 1);
    dynamik = Feld(gruppe, "dynamik", 4);
    ornament = Feld(gruppe, "ornament", 2);
    layout->addWidget(MitTitel("&Note", note));
    layout->addWidget(MitTitel("1/x", laenge));
    layout->addWidget(MitTitel(".", punkte));
    layout->addWidget(MitTitel("Bin.", bindung));
    layout->addWidget(MitTitel("Dyn.", dynamik));
    layout->addWidget(MitTitel("Orn.", ornament));
    layout->addStretch(1);
    // The key filter works on the note, length and dots fields; SetzeFormularZurueck resets it
    // together with the form.
    tastenfilter = new TEXTEDIT_TASTENFILTER(note, laenge, punkte, this);
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueSchluesselGruppe() {
    auto* seite = new QWidget;
    auto* layout = new QHBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bilder = new QGroupBox("Schlüssel");
    schluessel = Wertemenge(new QHBoxLayout(bilder), "schluessel", 7, MaleSchluessel,
                            [](int i) { return SchluesselName(static_cast<uint8_t>(i)); });
    auto* oktaven = new QGroupBox("Oktavverschiebung");
    oktavVerschiebung =
        Auswahlknoepfe(new QHBoxLayout(oktaven), "oktav", Liste(oktavVerschiebungTexte));
    // The shift is shown; changing it here is not offered.
    oktaven->setEnabled(false);
    layout->addWidget(bilder);
    layout->addWidget(oktaven);
    layout->addStretch(1);
    return seite;
}

QWidget* TEXTEDIT_SEITE::BaueVorzeichenGruppe() {
    auto* gruppe = new QGroupBox("Vorzeichen");
    auto* layout = new QHBoxLayout(gruppe);
    QStringList texte;
    // Fifteen texts for -7 … 7; the spin box value is the position in this list, which LiesFelder
    // and ZeigeFelder shift by 7.
    for (int v = -7; v <= 7; ++v) texte << Q(VorzeichenText(static_cast<int8_t>(v)));
    vorzeichen = new WERTE_DREHFELD(texte);
    vorzeichen->setObjectName("vorzeichen");
    modus = new QComboBox;
    modus->setObjectName("modus");
    for (uint8_t m = 0; m < 8; ++m) modus->addItem(Q(ModusName(m)));
    layout->addWidget(MitTitel("Vorzeichen", vorzeichen));
    layout->addWidget(MitTitel("Modus", modus));
    layout->addStretch(1);
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueTaktGruppe() {
    auto* gruppe = new QGroupBox("Takt");
    auto* layout = new QHBoxLayout(gruppe);
    taktZaehler = Feld(gruppe, "taktZaehler", 3);
    taktNenner = new WERTE_DREHFELD(Liste(taktNennerWerte));
    taktNenner->setObjectName("taktNenner");
    auto* titel = new QLabel("Takt");
    titel->setBuddy(taktZaehler);
    layout->addWidget(titel);
    layout->addWidget(taktZaehler);
    layout->addWidget(new QLabel("/"));
    layout->addWidget(taktNenner);
    layout->addStretch(1);
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueTaktstrichGruppe() {
    auto* gruppe = new QGroupBox("Taktstrich / Wiederholung");
    auto* layout = new QHBoxLayout(gruppe);
    taktstrich = Wertemenge(layout, "taktstrich", 10, MaleTaktstrich, TaktstrichTipp);
    layout->addStretch(1);
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueTempoGruppe() {
    auto* gruppe = new QGroupBox("Geschwindigkeit");
    auto* layout = new QHBoxLayout(gruppe);
    tempoLaenge = Feld(gruppe, "tempoLaenge", 2);
    geschwindigkeit = new QSpinBox;
    geschwindigkeit->setObjectName("geschwindigkeit");
    geschwindigkeit->setRange(1, geschwindigkeitMax);
    auto* titel = new QLabel("1 /");
    titel->setBuddy(tempoLaenge);
    layout->addWidget(titel);
    layout->addWidget(tempoLaenge);
    layout->addWidget(new QLabel("="));
    layout->addWidget(geschwindigkeit);
    layout->addStretch(1);
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueLiedtextGruppe() {
    auto* gruppe = new QGroupBox("Liedtext");
    auto* layout = new QGridLayout(gruppe);
    QStringList typen, positionen;
    for (uint8_t i = 0; i < 3; ++i) {
        typen << Q(LiedtextTypName(i));
        positionen << Q(LiedtextPositionName(i));
    }
    textTyp = new WERTE_DREHFELD(typen);
    textTyp->setObjectName("textTyp");
    textPosition = new WERTE_DREHFELD(positionen);
    textPosition->setObjectName("textPosition");
    erstesWort = new QComboBox;
    erstesWort->setObjectName("erstesWort");
    letztesWort = new QComboBox;
    letztesWort->setObjectName("letztesWort");
    FuelleWoerter();
    ausrichtungsFeld = new QWidget;
    auto* ausrichtung = new QHBoxLayout(ausrichtungsFeld);
    ausrichtung->setContentsMargins(0, 0, 0, 0);
    textAusrichtung = Auswahlknoepfe(ausrichtung, "ausrichtung",
                                     {"Links", "Zentriert", "Rechts (bezüglich der Noten)"});
    layout->addWidget(MitTitel("Typ", textTyp), 0, 0);
    layout->addWidget(MitTitel("Position", textPosition), 0, 1);
    layout->addWidget(MitTitel("Erstes Wort", erstesWort), 0, 2);
    layout->addWidget(MitTitel("Letztes Wort", letztesWort), 0, 3);
    layout->addWidget(ausrichtungsFeld, 1, 0, 1, 4);
    layout->setColumnStretch(4, 1);

    // Type and position decide which lyric fields apply, so a change of either re-runs
    // PasseLiedtextAn.
    connect(textTyp, &QSpinBox::valueChanged, this, [this] { PasseLiedtextAn(); });
    connect(textPosition, &QSpinBox::valueChanged, this, [this] { PasseLiedtextAn(); });
    // activated is sent only for a choice by the user, not for setCurrentIndex, so ZeigeFelder
    // sets both words untouched by these handlers; picking a first word moves the last word to it,
    // and a last word before the first pulls the first back, keeping first not after last.
    connect(erstesWort, &QComboBox::activated, this,
            [this](int wort) { letztesWort->setCurrentIndex(wort); });
    connect(letztesWort, &QComboBox::activated, this, [this](int wort) {
        if (wort < erstesWort->currentIndex()) erstesWort->setCurrentIndex(wort);
    });
    return gruppe;
}

QWidget* TEXTEDIT_SEITE::BaueKnoepfe() {
    auto* zeile = new QWidget;
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    auto knopf = [&](const char* name, const QString& text, auto befehl) {
        auto* k = new QPushButton(text);
        k->setObjectName(name);
        // A clicked or focused button must not take over Return: Return always appends.
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, befehl);
        layout->addWidget(k);
        return k;
    };
    anhaengen = knopf("anhaengen", "&Anhängen", [this] { Anhaengen(); });
    // Append is the default button of the row; keyPressEvent also routes plain Return to it
    // directly.
    anhaengen->setDefault(true);
    einfuegen = knopf("einfuegen", "&Einfügen", [this] { Einfuegen(); });
    veraendern = knopf("veraendern", "&Verändern", [this] { Veraendern(); });
    loeschen = knopf("loeschen", "&Löschen", [this] { Loeschen(); });
    block = knopf("block", "&Block / Zwischenablage", [this] { ZeigeBlockMenue(); });
    // Only emits the page's help panel number; showing the help is left to whoever connects the
    // signal.
    knopf("hilfe", "&Hilfe", [this] { emit HilfeAngefordert(hilfePanel); });
    layout->addStretch(1);
    return zeile;
}

TEDIT_FORMULAR TEXTEDIT_SEITE::LiesFelder() const {
    TEDIT_FORMULAR f;
    f.abstandZaehler = S(abstandZaehler->text());
    f.abstandNenner = S(abstandNenner->text());
    f.eintragTyp = eintragTyp->currentIndex();
    f.note = S(note->text());
    f.laenge = S(laenge->text());
    f.punkte = S(punkte->text());
    f.bindung = S(bindung->text());
    f.dynamik = S(dynamik->text());
    f.ornament = S(ornament->text());
    // An empty group or list gives -1; std::max turns that into value 0.
    f.schluessel = std::max(0, schluessel->checkedId());
    int oktave = oktavVerschiebung->checkedId(); // buttons from +2 down to -2
    // Button i thus stands for a shift of 2 - i: button 0 is +2, button 3 is -1; with no button
    // checked the shift is 0.
    f.oktavVerschiebung = oktave < 0 ? 0 : 2 - oktave;
    // Position 0 stands for -7, so position 9 gives +2.
    f.vorzeichen = vorzeichen->value() - 7;
    f.modus = std::max(0, modus->currentIndex());
    f.taktZaehler = S(taktZaehler->text());
    f.taktNenner = taktNenner->value();
    f.taktstrich = std::max(0, taktstrich->checkedId());
    f.tempoLaenge = S(tempoLaenge->text());
    f.geschwindigkeit = geschwindigkeit->value();
    f.textTyp = textTyp->value();
    f.textPosition = textPosition->value();
    f.erstesWort = std::max(0, erstesWort->currentIndex());
    f.letztesWort = std::max(0, letztesWort->currentIndex());
    f.textAusrichtung = std::max(0, textAusrichtung->checkedId());
    return f;
}

void TEXTEDIT_SEITE::ZeigeFelder(const TEDIT_FORMULAR& f) {
    abstandZaehler->setText(Q(f.abstandZaehler));
    abstandNenner->setText(Q(f.abstandNenner));
    // Setting a different type emits currentIndexChanged, which switches the group and recomputes
    // the buttons.
    Waehle(eintragTyp, f.eintragTyp);
    note->setText(Q(f.note));
    laenge->setText(Q(f.laenge));
    punkte->setText(Q(f.punkte));
    bindung->setText(Q(f.bindung));
    dynamik->setText(Q(f.dynamik));
    ornament->setText(Q(f.ornament));
    Pruefe(schluessel, f.schluessel);
    // The inverse of LiesFelder: a shift of +1 checks button 1, -2 checks button 4.
    Pruefe(oktavVerschiebung, 2 - f.oktavVerschiebung);
    vorzeichen->setValue(f.vorzeichen + 7);
    Waehle(modus, f.modus);
    taktZaehler->setText(Q(f.taktZaehler));
    taktNenner->setValue(f.taktNenner);
    Pruefe(taktstrich, f.taktstrich);
    tempoLaenge->setText(Q(f.tempoLaenge));
    geschwindigkeit->setValue(f.geschwindigkeit);
    textTyp->setValue(f.textTyp);
    textPosition->setValue(f.textPosition);
    Waehle(erstesWort, f.erstesWort);
    Waehle(letztesWort, f.letztesWort);
    Pruefe(textAusrichtung, f.textAusrichtung);
    // textTyp and textPosition signal only when their value changes, so the lyric fields are
    // adjusted once more here for the case that both stayed the same.
    PasseLiedtextAn();
}

void TEXTEDIT_SEITE::SetzeFormularZurueck() {
    // LeeresFormular is given the current fields and returns what the empty form shows.
    ZeigeFelder(LeeresFormular(LiesFelder()));
    tastenfilter->Zuruecksetzen();
}

void TEXTEDIT_SEITE::FuelleFormular() {
    // Without a current note the form keeps what it shows; FormularAusNote gets the current fields
    // and the number of words to build the new ones.
    if (const NOTE* aktuelle = TEditAktuelleNote(zustand))
        ZeigeFelder(FormularAusNote(*aktuelle, LiesFelder(), zustand.wortliste.size()));
}

void TEXTEDIT_SEITE::PasseLiedtextAn() {
    bool waehlbar = textTyp->value() != 2; // "Auto" places the words itself
    textPosition->setEnabled(waehlbar);
    erstesWort->setEnabled(waehlbar);
    letztesWort->setEnabled(waehlbar);
    ausrichtungsFeld->setEnabled(waehlbar);
    // The alignment row is shown only for position 0; for the automatic type it stays visible but
    // disabled.
    ausrichtungsFeld->setVisible(textPosition->value() == 0);
}

void TEXTEDIT_SEITE::PasseKnoepfeAn() {
    // The state decides from the current entry and the chosen type which commands are possible;
    // Append is not touched here.
    TEDIT_KNOEPFE knoepfe = TEditKnoepfe(zustand, eintragTyp->currentIndex());
    einfuegen->setEnabled(knoepfe.einfuegen);
    veraendern->setEnabled(knoepfe.veraendern);
    loeschen->setEnabled(knoepfe.loeschen);
}

void TEXTEDIT_SEITE::ZeigeStimme(uint8_t stimme) {
    TEditZeigeStimme(zustand, stimme);
    modell->Neu();
    // An empty voice starts with the note type.
    if (TEditAnzahl(zustand) == 0) eintragTyp->setCurrentIndex(EINTRAG_NOTE);
    const SATZ* satz = zustand.partitur->HoleSatz(zustand.satz);
    const STIMME* daten = zustand.partitur->HoleStimme(zustand.satz, stimme);
    // A missing movement or voice record leaves its header label empty.
    satzTitel->setText(satz ? RecordText(satz->titel, sizeof satz->titel) : QString());
    stimmenName->setText(daten ? RecordText(daten->name, sizeof daten->name) : QString());
    // The form is reset first so that, with no current note, it shows an empty form and not the
    // previous voice; FuelleFormular then overwrites it from the current note.
    SetzeFormularZurueck();
    FuelleFormular();
    WaehleAktuelleZeile();
    PasseKnoepfeAn();
    FokusAufNote();
}

void TEXTEDIT_SEITE::Schliesse() {
    // Tells the score that this movement is no longer open in this window.
    zustand.partitur->SetzeSatzOffen(AlsFenster(window()), zustand.satz, false);
}

void TEXTEDIT_SEITE::WaehleAktuelleZeile() {
    uint32_t anzahl = TEditAnzahl(zustand);
    // The flag makes ZeileGewaehlt ignore the selection signals this method causes, so they do not
    // change the state or the form.
    waehltSelbst = true;
    if (anzahl == 0) {
        liste->selectionModel()->clear();
    } else {
        // The current entry is clamped to the last one: with 10 entries and aktuell 12, entry 9 is
        // taken, then mapped to its list line by TEditZeileVonEintrag.
        auto eintrag = std::min(static_cast<uint32_t>(zustand.aktuell), anzahl - 1);
        QModelIndex index = modell->index(static_cast<int>(TEditZeileVonEintrag(zustand, eintrag)));
        liste->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(index);
    }
    waehltSelbst = false;
}

void TEXTEDIT_SEITE::ZeileGewaehlt(int zeile) {
    // Nothing happens for the page's own selection, for row -1 from an invalid index, or in an
    // empty voice.
    if (waehltSelbst || zeile < 0 || TEditAnzahl(zustand) == 0) return;
    // The state may settle on another line than the one picked; the list then moves its selection
    // there, guarded by waehltSelbst so this method does not run again.
    auto gewaehlt = static_cast<int>(TEditWaehleZeile(zustand, static_cast<uint32_t>(zeile)));
    if (gewaehlt != zeile) {
        waehltSelbst = true;
        liste->selectionModel()->setCurrentIndex(modell->index(gewaehlt),
                                                 QItemSelectionModel::ClearAndSelect);
        waehltSelbst = false;
    }
    FuelleFormular();
    PasseKnoepfeAn();
}

void TEXTEDIT_SEITE::FokusAufNote() {
    note->setFocus(Qt::OtherFocusReason);
}

void TEXTEDIT_SEITE::FuelleWoerter() {
    QStringList woerter;
    // Words are kept in code page 850 and shown converted.
    for (const std::string& wort : zustand.wortliste) woerter << Q(AusCp850(wort));
    for (QComboBox* feld : {erstesWort, letztesWort}) {
        // clear also drops the selection, so both lists stand at -1 until a form is shown.
        feld->clear();
        feld->addItems(woerter);
    }
}

void TEXTEDIT_SEITE::LiesNeu() {
    // Words are refilled before ZeigeGeaendert, so the word lists have their items when the form
    // picks word indices.
    TEditNeuGelesen(zustand);
    FuelleWoerter();
    ZeigeGeaendert();
}

void TEXTEDIT_SEITE::ZeigeGeaendert() {
    // A full reset, as any line may have changed.
    modell->Neu();
    if (TEditAnzahl(zustand) == 0)
        SetzeFormularZurueck();
    else
        FuelleFormular();
    WaehleAktuelleZeile();
    PasseKnoepfeAn();
    FokusAufNote();
}

bool TEXTEDIT_SEITE::LiesFormularOderMelde(NOTE& neu) {
    // On failure the error is shown, focus returns to the note field and neu is left as it was.
    TEDIT_LESEERGEBNIS ergebnis = LiesFormular(LiesFelder());
    if (!ergebnis.Gelungen()) {
        ZeigeFormularFehler(AlsFenster(this), ergebnis.fehler);
        FokusAufNote();
        return false;
    }
    neu = ergebnis.note;
    return true;
}

void TEXTEDIT_SEITE::Anhaengen() {
    NOTE neu;
    if (!LiesFormularOderMelde(neu)) return;
    TEditAnhaengen(zustand, neu);
    // Only the new rows are announced instead of a full reset.
    modell->Angehaengt();
    WaehleAktuelleZeile();
    SetzeFormularZurueck();
    PasseKnoepfeAn();
    // Set after the reset so it does not clear them: the time to the next entry is proposed from
    // the one just appended.
    auto [zaehler, nenner] = NaechsterAbstand(neu);
    abstandZaehler->setText(QString::number(zaehler));
    abstandNenner->setText(QString::number(nenner));
    FokusAufNote();
}

void TEXTEDIT_SEITE::Einfuegen() {
    NOTE neu;
    // The state changes only when the form reads without error, and the page refreshes only when
    // the command succeeds.
    if (LiesFormularOderMelde(neu) && TEditEinfuegen(zustand, neu)) ZeigeGeaendert();
}

void TEXTEDIT_SEITE::Veraendern() {
    NOTE neu;
    if (LiesFormularOderMelde(neu) && TEditVeraendern(zustand, neu)) ZeigeGeaendert();
}

void TEXTEDIT_SEITE::Loeschen() {
    // Nothing is refreshed when deletion fails.
    if (TEditLoeschen(zustand)) ZeigeGeaendert();
}

void TEXTEDIT_SEITE::BlockBefehl(bool (*befehl)(TEDIT_ZUSTAND&)) {
    // A failed block command leaves the page as it was and only returns focus to the note field.
    if (befehl(zustand))
        ZeigeGeaendert();
    else
        FokusAufNote();
}

QMenu* TEXTEDIT_SEITE::BaueBlockMenue(QWidget* eltern) {
    // The state decides item by item what is possible, including whether the clipboard holds notes
    // for the two paste items.
    TEDIT_BLOCKMENUE moeglich = TEditBlockMenue(zustand, ZwischenablageHatNoten());
    // The menu is a child of eltern; the caller decides when it is deleted.
    auto* menue = new QMenu(eltern);
    auto eintrag = [&](const QString& text, bool an, bool (*befehl)(TEDIT_ZUSTAND&)) {
        // Each action keeps its function pointer and runs it through BlockBefehl, so every block
        // command refreshes the page the same way.
        QAction* aktion = menue->addAction(text, this, [this, befehl] { BlockBefehl(befehl); });
        aktion->setEnabled(an);
    };
    eintrag("An&fang", moeglich.anfang, TEditBlockAnfang);
    eintrag("En&de", moeglich.ende, TEditBlockEnde);
    menue->addSeparator();
    eintrag("A&usschneiden", moeglich.ausschneiden, TEditAusschneiden);
    eintrag("&Kopieren", moeglich.kopieren, TEditKopieren);
    eintrag("&Einfügen", moeglich.einfuegen, TEditAblageEinfuegen);
    eintrag("&Anhängen", moeglich.anhaengen, TEditAblageAnhaengen);
    return menue;
}

void TEXTEDIT_SEITE::ZeigeBlockMenue() {
    // The menu is deleted once exec returns.
    std::unique_ptr<QMenu> menue(BaueBlockMenue(this));
    // Opened by mouse the menu appears at the pointer; opened by keyboard it appears below the
    // button's lower-left corner.
    QPoint ort =
        block->underMouse() ? QCursor::pos() : block->mapToGlobal(QPoint(0, block->height()));
    menue->exec(ort);
}

void TEXTEDIT_SEITE::keyPressEvent(QKeyEvent* taste) {
    // Escape goes on to the frame, which closes the whole editor as its close command does.
    // Return appends, whichever button was used last and in whichever voice: the dialog's own
    // default button follows the focus and would silently overwrite or do nothing.
    bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    // Only plain Return or Enter is taken; with a modifier the key goes on like any other.
    if (enter && taste->modifiers() == Qt::NoModifier) {
        // The key is accepted even when Append is disabled, so it does not travel on to the frame.
        taste->accept();
        if (anhaengen->isEnabled()) Anhaengen();
        return;
    }
    // All other keys, Escape included, take the usual way to the parent.
    QWidget::keyPressEvent(taste);
}

bool TEXTEDIT_SEITE::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Enter on the list picks the line; it must not reach the default button as well.
    if (objekt == liste && ereignis->type() == QEvent::KeyPress) {
        int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // With no current line the row is -1, which ZeileGewaehlt ignores.
            ZeileGewaehlt(liste->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
