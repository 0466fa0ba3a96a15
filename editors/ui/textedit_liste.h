#pragma once

#include "editors/t_edit.h"

#include <QAbstractListModel>

// The entry list of the text note editor. Lines are formatted when the view asks for them,
// so a voice of many thousand entries opens and scrolls at once.
class TEXTEDIT_LISTE : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TEXTEDIT_LISTE(const TEDIT_ZUSTAND& zustand, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;

    // The voice or its block changed: every line may be different.
    void Neu();
    // One entry was appended behind the last line.
    void Angehaengt();

private:
    const TEDIT_ZUSTAND& zustand;
    int zeilen = 0;
};
