#pragma once

#include <QValidator>

// Refuses, while the user types, every character that code page 850 cannot hold, so that a text
// meant for a record never has to be changed silently when it is stored.
class CP850_PRUEFER : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int& position) const override;
};
