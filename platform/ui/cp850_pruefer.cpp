/*
 * Accepts an input only when all of it converts strictly to code page 850.
 */
#include "platform/ui/cp850_pruefer.h"

#include "platform/cp850.h"

QValidator::State CP850_PRUEFER::validate(QString& eingabe, int&) const {
    return NachCp850Streng(eingabe.toStdString()) ? Acceptable : Invalid;
}
