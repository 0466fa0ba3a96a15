#pragma once

#include <QDialog>

class QIcon;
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

// The program's icon in all its sizes (window frames, task list, about box).
QIcon ProgrammSymbol();

// Shows the about box modally.
void ZeigeProduktinfo(QWidget* eltern);
