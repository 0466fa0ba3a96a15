#pragma once

#include "platform/partitursicht.h"

#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;

// The tree view itself: records with icons, drop of one file on the empty area, and the
// dotted frame that marks records (or the whole tree) a pop-up menu acts on.
class BAUMANSICHT : public QTreeWidget {
    Q_OBJECT
public:
    explicit BAUMANSICHT(QWidget* eltern);
    void SetzeGanzHervorgehoben(bool an);
    // Which files may be dropped (those that can be opened).
    void SetzeAblagePruefung(std::function<bool(const QString&)> pruefung);
    // What the empty tree says about how to begin; empty once there is a movement.
    QString Hinweis() const;

signals:
    void DateiAbgelegt(const QString& pfad);
    void Aktiviert(QTreeWidgetItem* eintrag);

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::optional<QString> AblegbareDatei(const QMimeData* daten, const QPoint& position) const;
    QPoint TastenMenueOrt() const;
    bool ganzHervorgehoben = false;
    std::function<bool(const QString&)> ablagePruefung;
};

// The score tree: the piece title above a separator line, then movement 1, its voices,
// movement 2, ... Names can be edited in place; the window decides whether a new name holds.
class PARTITURBAUM : public QWidget {
    Q_OBJECT
public:
    explicit PARTITURBAUM(QWidget* eltern);

    void SatzEinfuegen(uint8_t satz, const QString& titel);
    void StimmeEinfuegen(uint8_t satz, uint8_t stimme, const QString& name);
    void SatzEntfernen(uint8_t satz);
    void StimmeEntfernen(uint8_t satz, uint8_t stimme);
    void SetzeTitel(const QString& titel);
    QString Titel() const;
    void SetzeSatzOffen(uint8_t satz, bool offen);
    void SetzeName(const BAUMRECORD& record, const QString& name);

    void SetzeKleineIcons(bool klein);
    bool KleineIcons() const { return klein; }

    std::optional<BAUMRECORD> Kontext() const;
    void SetzeKontext(const BAUMRECORD& record);
    std::vector<BAUMRECORD> Markiert() const;

    // Marks what a pop-up menu acts on: the context record, all selected records when it is
    // one of them, or the whole tree when there is none.
    void SetzeQuellHervorhebung();
    void LoescheQuellHervorhebung();
    // Marks a record whose settings notebook is open.
    void SetzeInBenutzung(const BAUMRECORD& record, bool an);

    // Starts editing a name in place, or the title when `record` is empty.
    void BearbeiteName(const std::optional<BAUMRECORD>& record);

    BAUMANSICHT* Ansicht() const { return ansicht; }
    QTreeWidgetItem* Eintrag(const BAUMRECORD& record) const;
    BAUMRECORD RecordVon(const QTreeWidgetItem* eintrag) const;

signals:
    void PopupAngefordert(const QPoint& global, bool aufRecord);
    void Aktiviert();
    void NameBearbeitet(const BAUMRECORD& record, const QString& text);
    void TitelBearbeitet(const QString& text);
    void DateiAbgelegt(const QString& pfad);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void PopupAnfrage(const QPoint& position);
    void Vergessen(QTreeWidgetItem* eintrag);
    void TitelFertig(bool uebernehmen);

    QStackedWidget* titelStapel;
    QLabel* titel;
    QLineEdit* titelEditor;
    BAUMANSICHT* ansicht;
    QTreeWidgetItem* kontext = nullptr;
    bool klein = false;
    bool titelInBearbeitung = false;
};
