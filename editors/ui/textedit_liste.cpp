/*
 * Serves the entry lines of a TEDIT_ZUSTAND as a flat Qt list model; the row count is cached in
 * zeilen and changes only through Neu or Angehaengt, which announce it to the attached views.
 */
#include "editors/ui/textedit_liste.h"

TEXTEDIT_LISTE::TEXTEDIT_LISTE(const TEDIT_ZUSTAND& zustand, QObject* eltern)
    : QAbstractListModel(eltern), zustand(zustand) {}

int TEXTEDIT_LISTE::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : zeilen;
}

QVariant TEXTEDIT_LISTE::data(const QModelIndex& index, int rolle) const {
    if (rolle != Qt::DisplayRole || !index.isValid() || index.row() >= zeilen) return {};
    return QString::fromStdString(TEditZeilenText(zustand, static_cast<uint32_t>(index.row())));
}

void TEXTEDIT_LISTE::Neu() {
    beginResetModel();
    zeilen = static_cast<int>(TEditZeilenAnzahl(zustand));
    endResetModel();
}

void TEXTEDIT_LISTE::Angehaengt() {
    int neu = static_cast<int>(TEditZeilenAnzahl(zustand));
    // If the count did not grow, no row insertion can describe the change, so the whole model
    // resets.
    if (neu <= zeilen) return Neu();
    beginInsertRows(QModelIndex(), zeilen, neu - 1);
    zeilen = neu;
    endInsertRows();
}
