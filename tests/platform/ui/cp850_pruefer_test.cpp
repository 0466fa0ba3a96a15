/*
 * Checks the code page 850 validator both ways: characters typed one by one into a line edit,
 * where only the foreign ones drop out, and whole strings given to validate at once, where one
 * foreign character refuses all of it.
 */
#include "platform/ui/cp850_pruefer.h"
#include "tests/support/ui/tippen.h"

#include <gtest/gtest.h>

#include <QLineEdit>

TEST(Cp850Pruefer, TypedCharactersOutsideTheCodePageAreRefused) {
    QLineEdit feld;
    feld.setValidator(new CP850_PRUEFER(&feld));
    Tippe(&feld, QString::fromUtf8("Grüße€ 漢ß"));
    EXPECT_EQ(feld.text(), QString::fromUtf8("Grüße ß"));
}

TEST(Cp850Pruefer, PastedTextWithAForeignCharacterIsRefusedWhole) {
    CP850_PRUEFER pruefer;
    struct FALL {
        const char* text;
        QValidator::State erwartet;
    } faelle[] = {
        {"", QValidator::Acceptable},
        {"a4paper", QValidator::Acceptable},
        {"Fußzeile ½ ÄÖÜ", QValidator::Acceptable},
        {"a4paper€", QValidator::Invalid},
        {"\xF0\x9F\x8E\xB5", QValidator::Invalid},
    };
    for (const FALL& f : faelle) {
        QString text = QString::fromUtf8(f.text);
        // validate takes the cursor position by reference, so it must be a variable; every case
        // starts with the cursor at 0.
        int position = 0;
        EXPECT_EQ(pruefer.validate(text, position), f.erwartet) << f.text;
    }
}
