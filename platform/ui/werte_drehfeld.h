#pragma once

#include <QSpinBox>
#include <QStringList>

// A spin button that steps through a fixed list of texts; its value is the list index.
class WERTE_DREHFELD : public QSpinBox {
    Q_OBJECT
public:
    WERTE_DREHFELD(const QStringList& werte, QWidget* eltern = nullptr);

    QString Text() const { return werte.value(value()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString textFromValue(int wert) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    // Qt sizes a spin button for its first and last text only.
    int Zusatzbreite() const;

    QStringList werte;
};
