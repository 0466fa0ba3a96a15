/*
 * Binds entry fields to code page 850 and converts record text to display text and back.
 */
#include "platform/ui/cp850_eingabe.h"

#include "platform/cp850.h"
#include "platform/ui/cp850_pruefer.h"

#include <QLineEdit>

void BindeCp850Feld(QLineEdit* feld, int maxZeichen) {
    feld->setValidator(new CP850_PRUEFER(feld));
    if (maxZeichen > 0) feld->setMaxLength(maxZeichen);
}

QString AlsText(const std::string& cp850) {
    return QString::fromStdString(AusCp850(cp850));
}

std::string AlsCp850(const QString& text) {
    std::string utf8 = text.toStdString();
    // Strict conversion comes first; when it fails, the lenient conversion still yields a string.
    return NachCp850Streng(utf8).value_or(NachCp850(utf8));
}
