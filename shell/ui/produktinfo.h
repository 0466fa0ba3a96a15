#pragma once

#include <QDialog>

class QLabel;

// The about box: program name and version. Typing D shows version, build date and build time.
class PRODUKTINFO : public QDialog {
    Q_OBJECT
public:
    explicit PRODUKTINFO(QWidget* eltern);
    QString VersionsZeile() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QLabel* version;
};

// Shows the about box modally.
void ZeigeProduktinfo(QWidget* eltern);
