/*
 * Shows a score as a tree: movements are the top-level records, each movement's voices are its
 * children, and a title that can be edited sits above them. A record is addressed by a BAUMRECORD
 * of movement and voice positions, worked out from where the items stand. So the caller must
 * insert and remove records in step with its own score. Renames are only reported through signals;
 * the text changes when the caller sets it. kontext holds the record that the last pop-up or
 * activation was about, and the source highlight marks what a pop-up acts on until it is cleared.
 */
#include "shell/ui/baum.h"

#include "platform/ui/cp850_eingabe.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Item data roles. Quellhervorhebung makes the delegate draw a dotted frame around an item, and
// Offen records whether a movement is shown as open.
enum ROLLE { Quellhervorhebung = Qt::UserRole + 1, Offen };
enum ART { SatzRecord = QTreeWidgetItem::UserType, StimmeRecord };

// Both sizes are added so that the icon stays sharp at either of the two icon sizes that
// SetzeKleineIcons picks.
QIcon Symbol(const char* name) {
    QIcon symbol;
    symbol.addFile(QString(":/icons/%1_16.png").arg(name), QSize(16, 16));
    symbol.addFile(QString(":/icons/%1_32.png").arg(name), QSize(32, 32));
    return symbol;
}

// The window decides whether a new name holds, so the delegate only reports it; the record's
// text changes when the window sets it.
class BAUMDELEGAT : public QStyledItemDelegate {
public:
    // Giving the tree as the parent ties the delegate's lifetime to the tree.
    BAUMDELEGAT(PARTITURBAUM* baum) : QStyledItemDelegate(baum), baum(baum) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(eltern);
        // The field is bound in the same way as the title field, so records and the title accept
        // the same input.
        BindeCp850Feld(editor, 0);
        (void)option;
        (void)index;
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        // The model is never written. An unchanged name emits nothing, and a changed one is only
        // reported.
        auto* eintrag = baum->Ansicht()->itemFromIndex(index);
        QString text = static_cast<QLineEdit*>(editor)->text();
        if (eintrag && text != eintrag->text(0))
            emit baum->NameBearbeitet(baum->RecordVon(eintrag), text);
    }

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The default drawing comes first, so that the frame lies on top of the selection colour.
        QStyledItemDelegate::paint(maler, option, index);
        if (!index.data(Quellhervorhebung).toBool()) return;
        // save and restore keep the dotted pen from reaching later drawing.
        maler->save();
        maler->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        // The −1 on the right and bottom keeps the one-pixel frame inside the cell.
        maler->drawRect(option.rect.adjusted(0, 0, -1, -1));
        maler->restore();
    }

private:
    PARTITURBAUM* baum;
};

} // namespace

BAUMANSICHT::BAUMANSICHT(QWidget* eltern) : QTreeWidget(eltern) {
    setAcceptDrops(true);
    // Drag events arrive at the viewport, so the viewport has to accept drops as well.
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void BAUMANSICHT::SetzeGanzHervorgehoben(bool an) {
    ganzHervorgehoben = an;
    // The whole-tree frame is drawn in paintEvent, so a repaint is enough.
    viewport()->update();
}

void BAUMANSICHT::SetzeAblagePruefung(std::function<bool(const QString&)> pruefung) {
    ablagePruefung = std::move(pruefung);
}

// Only one local file, and only on the empty area: a record is no place to drop a score.
std::optional<QString> BAUMANSICHT::AblegbareDatei(const QMimeData* daten,
                                                   const QPoint& position) const {
    // A drag that carries two or more files is refused outright.
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) return std::nullopt;
    const QUrl url = daten->urls().front();
    if (!url.isLocalFile() || itemAt(position)) return std::nullopt;
    // With no check set, any local file may be dropped.
    if (ablagePruefung && !ablagePruefung(url.toLocalFile())) return std::nullopt;
    return url.toLocalFile();
}

void BAUMANSICHT::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (AblegbareDatei(ereignis->mimeData(), ereignis->position().toPoint())) {
        ereignis->setDropAction(Qt::MoveAction);
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

// The test is repeated on every move, because moving over a record turns an accepted drag into a
// refused one.
void BAUMANSICHT::dragMoveEvent(QDragMoveEvent* ereignis) {
    if (AblegbareDatei(ereignis->mimeData(), ereignis->position().toPoint())) {
        ereignis->setDropAction(Qt::MoveAction);
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void BAUMANSICHT::dropEvent(QDropEvent* ereignis) {
    // The file is checked again at the drop, since the last move event may have come from another
    // point.
    auto datei = AblegbareDatei(ereignis->mimeData(), ereignis->position().toPoint());
    if (!datei) {
        ereignis->ignore();
        return;
    }
    ereignis->setDropAction(Qt::MoveAction);
    ereignis->accept();
    emit DateiAbgelegt(*datei);
}

void BAUMANSICHT::keyPressEvent(QKeyEvent* ereignis) {
    bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // While a name is being edited, Enter goes to the field and finishes the edit instead of
    // activating the record.
    if (enter && state() != QAbstractItemView::EditingState && currentItem()) {
        emit Aktiviert(currentItem());
        return;
    }
    bool menueTaste =
        ereignis->key() == Qt::Key_Menu ||
        (ereignis->key() == Qt::Key_F10 && ereignis->modifiers() == Qt::ShiftModifier);
    if (menueTaste && state() != QAbstractItemView::EditingState) {
        // The point goes through the same signal as a right click, so PopupAnfrage looks up the
        // record at that point again.
        emit customContextMenuRequested(TastenMenueOrt());
        return;
    }
    QTreeWidget::keyPressEvent(ereignis);
}

// From the keyboard the pop-up menu belongs to the current record, or to the empty area below
// the records when there is none.
QPoint BAUMANSICHT::TastenMenueOrt() const {
    if (currentItem()) return visualItemRect(currentItem()).center();
    return QPoint(viewport()->width() / 2, viewport()->height() - 1);
}

// The right button only asks for a pop-up menu; what is selected stays selected, so that the
// menu can act on the selection or on the record under the pointer alone.
void BAUMANSICHT::mousePressEvent(QMouseEvent* ereignis) {
    // The base class is skipped, so neither the selection nor the current record changes. The
    // pop-up itself comes from Qt's context-menu event.
    if (ereignis->button() == Qt::RightButton) {
        ereignis->accept();
        return;
    }
    QTreeWidgetItem* eintrag = itemAt(ereignis->position().toPoint());
    // Alt+left click is the only mouse route to renaming, because edit triggers are limited to the
    // edit key.
    if (ereignis->button() == Qt::LeftButton && ereignis->modifiers() == Qt::AltModifier &&
        eintrag) {
        ereignis->accept();
        setCurrentItem(eintrag);
        editItem(eintrag);
        return;
    }
    QTreeWidget::mousePressEvent(ereignis);
}

QString BAUMANSICHT::Hinweis() const {
    // The hint is shown only while there is no movement.
    return topLevelItemCount() == 0
               ? QString::fromUtf8("Stück → Erstellen → Satz, oder eine Datei hierher ziehen")
               : QString();
}

void BAUMANSICHT::paintEvent(QPaintEvent* ereignis) {
    QTreeWidget::paintEvent(ereignis);
    QPainter maler(viewport());
    // The hint is drawn on the viewport, inset by 12 pixels and wrapped, after the records.
    if (const QString hinweis = Hinweis(); !hinweis.isEmpty()) {
        maler.setPen(palette().color(QPalette::PlaceholderText));
        maler.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                       Qt::AlignCenter | Qt::TextWordWrap, hinweis);
    }
    if (!ganzHervorgehoben) return;
    maler.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    // The frame around the whole tree is inset so that its right and bottom edges stay visible.
    maler.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

// The title stack holds the label first, so the label is shown until an edit switches to the
// field.
PARTITURBAUM::PARTITURBAUM(QWidget* eltern)
    : QWidget(eltern), titelStapel(new QStackedWidget(this)), titel(new QLabel(titelStapel)),
      titelEditor(new QLineEdit(titelStapel)), ansicht(new BAUMANSICHT(this)) {
    titel->setAlignment(Qt::AlignCenter);
    titel->setMargin(4);
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    // Both the label and the field are filtered: the label for a double click, and the field for
    // Escape and loss of focus.
    titel->installEventFilter(this);
    titelEditor->setAlignment(Qt::AlignCenter);
    BindeCp850Feld(titelEditor, 0);
    titelEditor->installEventFilter(this);
    // After Enter, the focus moving away causes a second finish, which TitelFertig ignores.
    connect(titelEditor, &QLineEdit::returnPressed, this, [this] { TitelFertig(true); });
    titelStapel->addWidget(titel);
    titelStapel->addWidget(titelEditor);
    titelStapel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);

    ansicht->setHeaderHidden(true);
    // With single selection, Markiert gives at most one record.
    ansicht->setSelectionMode(QAbstractItemView::SingleSelection);
    ansicht->setExpandsOnDoubleClick(false);
    // A click on the selected record only selects it: renaming starts with Alt+click on the
    // name (or the platform's edit key where no command holds it), never by a slow second click.
    ansicht->setEditTriggers(QAbstractItemView::EditKeyPressed);
    ansicht->setItemDelegate(new BAUMDELEGAT(this));
    ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    ansicht->setFrameShape(QFrame::NoFrame);
    connect(ansicht, &QWidget::customContextMenuRequested, this, &PARTITURBAUM::PopupAnfrage);
    // A double click takes the same path as Enter, so both set kontext before Aktiviert is
    // emitted.
    connect(ansicht, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* eintrag) { emit ansicht->Aktiviert(eintrag); });
    connect(ansicht, &BAUMANSICHT::Aktiviert, this, [this](QTreeWidgetItem* eintrag) {
        // kontext is set before the signal, so a receiver can read Kontext().
        kontext = eintrag;
        emit Aktiviert();
    });
    connect(ansicht, &BAUMANSICHT::DateiAbgelegt, this, &PARTITURBAUM::DateiAbgelegt);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titelStapel);
    layout->addWidget(linie);
    layout->addWidget(ansicht);
    // The tree starts with 32-pixel icons.
    SetzeKleineIcons(false);
}

QTreeWidgetItem* PARTITURBAUM::Eintrag(const BAUMRECORD& record) const {
    QTreeWidgetItem* satz = ansicht->topLevelItem(record.satz);
    // Gives null for a movement or voice position that does not exist.
    if (!satz || record.IstSatz()) return satz;
    return satz->child(record.stimme);
}

BAUMRECORD PARTITURBAUM::RecordVon(const QTreeWidgetItem* eintrag) const {
    // A voice has its movement as parent. The positions are read fresh each time, so they follow
    // any insertion in front of the record.
    if (QTreeWidgetItem* satz = eintrag->parent())
        return {static_cast<uint8_t>(ansicht->indexOfTopLevelItem(satz)),
                static_cast<uint8_t>(satz->indexOfChild(const_cast<QTreeWidgetItem*>(eintrag)))};
    return {
        static_cast<uint8_t>(ansicht->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(eintrag)))};
}

void PARTITURBAUM::SatzEinfuegen(uint8_t satz, const QString& name) {
    // Inserting at a position shifts every later movement down by one, just as it shifts in the
    // score.
    auto* eintrag = new QTreeWidgetItem(QStringList(name), SatzRecord);
    eintrag->setIcon(0, Symbol("satz"));
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    ansicht->insertTopLevelItem(satz, eintrag);
    eintrag->setExpanded(true);
}

void PARTITURBAUM::StimmeEinfuegen(uint8_t satz, uint8_t stimme, const QString& name) {
    auto* eintrag = new QTreeWidgetItem(QStringList(name), StimmeRecord);
    eintrag->setIcon(0, Symbol("stimme"));
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    // satz must name an existing movement; the parent is not checked.
    QTreeWidgetItem* eltern = ansicht->topLevelItem(satz);
    eltern->insertChild(stimme, eintrag);
    eltern->setExpanded(true);
}

void PARTITURBAUM::Vergessen(QTreeWidgetItem* eintrag) {
    // The item is about to be deleted, and so are its voices if it is a movement: kontext must not
    // outlive them.
    if (kontext == eintrag || (kontext && kontext->parent() == eintrag)) kontext = nullptr;
}

void PARTITURBAUM::SatzEntfernen(uint8_t satz) {
    QTreeWidgetItem* eintrag = ansicht->topLevelItem(satz);
    Vergessen(eintrag);
    // takeTopLevelItem only detaches the item, and delete frees it along with its voices.
    delete ansicht->takeTopLevelItem(satz);
}

void PARTITURBAUM::StimmeEntfernen(uint8_t satz, uint8_t stimme) {
    QTreeWidgetItem* eltern = ansicht->topLevelItem(satz);
    Vergessen(eltern->child(stimme));
    delete eltern->takeChild(stimme);
}

void PARTITURBAUM::SetzeTitel(const QString& text) {
    titel->setText(text);
}

QString PARTITURBAUM::Titel() const {
    return titel->text();
}

void PARTITURBAUM::SetzeSatzOffen(uint8_t satz, bool offen) {
    if (QTreeWidgetItem* eintrag = ansicht->topLevelItem(satz)) {
        eintrag->setIcon(0, Symbol(offen ? "satz_offen" : "satz"));
        eintrag->setData(0, Offen, offen);
    }
}

void PARTITURBAUM::SetzeName(const BAUMRECORD& record, const QString& name) {
    if (QTreeWidgetItem* eintrag = Eintrag(record)) eintrag->setText(0, name);
}

void PARTITURBAUM::SetzeKleineIcons(bool kleineIcons) {
    klein = kleineIcons;
    int groesse = klein ? 16 : 32;
    ansicht->setIconSize(QSize(groesse, groesse));
    // The indentation grows with the icons: 20 pixels for 16-pixel icons, 28 for 32-pixel ones.
    ansicht->setIndentation(klein ? 20 : 28);
}

std::optional<BAUMRECORD> PARTITURBAUM::Kontext() const {
    if (!kontext) return std::nullopt;
    return RecordVon(kontext);
}

void PARTITURBAUM::SetzeKontext(const BAUMRECORD& record) {
    // A record that does not exist leaves kontext null and clears the current record.
    kontext = Eintrag(record);
    ansicht->setCurrentItem(kontext);
}

std::vector<BAUMRECORD> PARTITURBAUM::Markiert() const {
    std::vector<BAUMRECORD> records;
    for (QTreeWidgetItem* eintrag : ansicht->selectedItems()) records.push_back(RecordVon(eintrag));
    return records;
}

void PARTITURBAUM::SetzeQuellHervorhebung() {
    if (!kontext) {
        // A pop-up on the empty area concerns the whole score, so the whole tree is framed.
        ansicht->SetzeGanzHervorgehoben(true);
        return;
    }
    QList<QTreeWidgetItem*> ziel{kontext};
    // A right click keeps the selection, so a pop-up on a selected record acts on all selected
    // records.
    if (kontext->isSelected()) ziel = ansicht->selectedItems();
    for (QTreeWidgetItem* eintrag : ziel) eintrag->setData(0, Quellhervorhebung, true);
}

void PARTITURBAUM::LoescheQuellHervorhebung() {
    ansicht->SetzeGanzHervorgehoben(false);
    for (QTreeWidgetItemIterator it(ansicht); *it; ++it)
        if ((*it)->data(0, Quellhervorhebung).toBool()) (*it)->setData(0, Quellhervorhebung, {});
}

void PARTITURBAUM::SetzeInBenutzung(const BAUMRECORD& record, bool an) {
    QTreeWidgetItem* eintrag = Eintrag(record);
    if (!eintrag) return;
    // A record in use gets a dotted background in the palette's Mid colour, and turning it off
    // restores the default brush.
    eintrag->setBackground(0, an ? QBrush(palette().color(QPalette::Mid), Qt::Dense5Pattern)
                                 : QBrush());
}

void PARTITURBAUM::PopupAnfrage(const QPoint& position) {
    // A point with no record under it makes kontext null, which the emitted flag reports as false.
    kontext = ansicht->itemAt(position);
    SetzeQuellHervorhebung();
    emit PopupAngefordert(ansicht->viewport()->mapToGlobal(position), kontext != nullptr);
}

void PARTITURBAUM::BearbeiteName(const std::optional<BAUMRECORD>& record) {
    if (!record) {
        titelEditor->setText(titel->text());
        // The flag is set before the stack switches, so that the focus changes which follow count
        // as the end of this edit.
        titelInBearbeitung = true;
        titelStapel->setCurrentWidget(titelEditor);
        titelEditor->setFocus();
        titelEditor->selectAll();
        return;
    }
    // Editing a record goes through the delegate, which reports the new name on commit.
    if (QTreeWidgetItem* eintrag = Eintrag(*record)) ansicht->editItem(eintrag);
}

// Switching the stack takes the focus from the field, which finishes the edit again: only the
// first finish counts.
void PARTITURBAUM::TitelFertig(bool uebernehmen) {
    // std::exchange clears the flag and returns its old value, so a second call does nothing.
    if (!std::exchange(titelInBearbeitung, false)) return;
    titelStapel->setCurrentWidget(titel);
    // The label keeps its old text; the caller sets the new one with SetzeTitel if it accepts the
    // name.
    if (uebernehmen && titelEditor->text() != titel->text())
        emit TitelBearbeitet(titelEditor->text());
    // The focus returns to the tree, so the keyboard works on the records again.
    ansicht->setFocus();
}

// The title is edited in place like a record: double click to start, Enter or leaving the
// field to finish, Escape to cancel.
bool PARTITURBAUM::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == titel && ereignis->type() == QEvent::MouseButtonDblClick) {
        BearbeiteName(std::nullopt);
        // The double click is consumed and starts the title edit.
        return true;
    }
    if (objekt == titelEditor) {
        if (ereignis->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
            TitelFertig(false);
            return true;
        }
        // Leaving the field commits the edit, and the event still reaches the field.
        if (ereignis->type() == QEvent::FocusOut) TitelFertig(true);
    }
    return QWidget::eventFilter(objekt, ereignis);
}
