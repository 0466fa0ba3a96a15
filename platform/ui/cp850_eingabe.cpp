#include "platform/ui/cp850_eingabe.h"

#include "platform/cp850.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class CP850_PRUEFER : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int&) const override {
        for (QChar z : eingabe)
            if (z.unicode() < 0x20) return Invalid;
        return NachCp850Streng(eingabe.toStdString()) ? Acceptable : Invalid;
    }
};

} // namespace

void BindeCp850Feld(QLineEdit* feld, int maxZeichen) {
    feld->setValidator(new CP850_PRUEFER(feld));
    if (maxZeichen > 0) feld->setMaxLength(maxZeichen);
}

QString AlsText(const char* cp850) {
    return QString::fromStdString(AusCp850(cp850));
}

std::string AlsCp850(const QString& text) {
    std::string utf8 = text.toStdString();
    return NachCp850Streng(utf8).value_or(NachCp850(utf8));
}
