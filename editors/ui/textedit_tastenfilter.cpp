/*
 * Filters key events on the note, length and dots fields and lets the shared TEDIT_TASTENFILTER
 * state decide what each typed character does. A printable character without Ctrl, Alt or Meta
 * goes to TEditZeichen, which says whether the field keeps it, drops it or sends it on to another
 * field, and whether length and dots are emptied first. Key releases and all other keys only
 * update the state through TEditAndereTaste and are never swallowed.
 */
#include "editors/ui/textedit_tastenfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A key that types one printable character, without Ctrl or Alt.
bool TipptZeichen(const QKeyEvent& taste) {
    // Shortcut combinations are not typing, so they count as "other keys" even when they carry
    // text.
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = taste.text();
    return text.size() == 1 && text[0].isPrint();
}

} // namespace

TEXTEDIT_TASTENFILTER::TEXTEDIT_TASTENFILTER(QLineEdit* note, QLineEdit* laenge, QLineEdit* punkte,
                                             QObject* eltern)
    : QObject(eltern), note(note), laenge(laenge), punkte(punkte) {
    // The same filter object watches all three fields; eventFilter tells them apart by comparing
    // the watched object with the stored pointers.
    for (QLineEdit* feld : {note, laenge, punkte}) feld->installEventFilter(this);
}

QLineEdit* TEXTEDIT_TASTENFILTER::Feld(TEDIT_FELD feld) const {
    switch (feld) {
    case TEDIT_FELD::Note:
        return note;
    case TEDIT_FELD::Laenge:
        return laenge;
    case TEDIT_FELD::Punkte:
        return punkte;
    }
    // Reached only for a value outside the three enumerators; the note field is the fallback.
    return note;
}

bool TEXTEDIT_TASTENFILTER::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease)
        return false;
    // Any object other than the length or dots field is treated as the note field.
    TEDIT_FELD feld = objekt == laenge   ? TEDIT_FELD::Laenge
                      : objekt == punkte ? TEDIT_FELD::Punkte
                                         : TEDIT_FELD::Note;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Releases go through here too, so the state sees the end of every key press; returning false
    // lets the field handle the event normally.
    if (ereignis->type() == QEvent::KeyRelease || !TipptZeichen(*taste)) {
        TEditAndereTaste(zustand, feld);
        return false;
    }
    TEDIT_TASTE was =
        TEditZeichen(zustand, feld, taste->text()[0].unicode(), !note->text().isEmpty());
    if (was.laengeUndPunkteLeeren) {
        laenge->clear();
        punkte->clear();
    }
    switch (was.art) {
    case TEDIT_TASTE::Normal:
        return false;
    case TEDIT_TASTE::Verwerfen:
        return true;
    case TEDIT_TASTE::Weiterleiten:
        // The target field gets focus and the character; returning true keeps the original field
        // from also taking it.
        Feld(was.ziel)->setFocus(Qt::OtherFocusReason);
        Feld(was.ziel)->insert(taste->text());
        return true;
    }
    return false;
}
