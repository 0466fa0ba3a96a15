#pragma once

#include "model/mvf.h"
#include "platform/partitursicht.h"
#include "settings/verzeichnisse.h"
#include "shell/befehle.h"
#include "shell/datei.h"
#include "shell/editorbuch.h"

#include <QMainWindow>

#include <string>

class MENUES;
class PARTITURBAUM;
class QTimer;

// The main window: owns the open score, shows it as the score tree, carries every command of
// the program in its menus and keys and hands each to whoever registered for it.
class HAUPTFENSTER : public QMainWindow, public PARTITURSICHT {
    Q_OBJECT
public:
    // Opens `dateiName` as a score file, or starts with an empty score when it is empty. On
    // the first start it asks for the settings (message 605, the options notebook).
    explicit HAUPTFENSTER(const std::string& dateiName = {});
    ~HAUPTFENSTER() override;

    MVF& Partitur() { return *partitur; }
    PARTITURBAUM* Baum() const { return baum; }
    MENUES* Menues() const { return menues; }
    BEFEHLSTABELLE& Befehle() { return befehle; }
    EDITORBUCH& Editoren() { return editoren; }
    DATEIBEFEHLE& Datei() { return datei; }
    FENSTER Fenster() { return AlsFenster(); }

    // Sends a command as its menu item or key would; unknown commands are ignored.
    void Befehl(int befehl);

    void SetzeFensterTitel(const std::string& titel) override;
    void ZeigeVeraendert(bool veraendert) override;
    void StarteTimer(int timer, uint32_t millisekunden) override;
    void StoppeTimer(int timer) override;
    void BaumSatzEinfuegen(uint8_t satz, const std::string& titel) override;
    void BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) override;
    void BaumSatzEntfernen(uint8_t satz) override;
    void BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) override;
    void BaumSetzeTitel(const std::string& titel) override;
    void BaumSetzeSatzOffen(uint8_t satz, bool offen) override;
    std::optional<BAUMRECORD> HoleKontextRecord() override;
    std::vector<BAUMRECORD> HoleMarkierteRecords() override;
    void SetzeKontextRecord(const BAUMRECORD& record) override;
    void PartiturEndet(const std::string& dateiName) override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    FENSTER AlsFenster();
    void RegistriereEigeneBefehle();
    void RegistriereHilfe();
    void BaueBearbeitenMenue();
    void SetzeKleineIcons(bool klein);
    void ZeigeRecall(const RECALL& recall);
    void ZeigePopup(const QPoint& ort, bool aufRecord);
    void NameBearbeitet(const BAUMRECORD& record, const QString& text);
    void TitelBearbeitet(const QString& text);
    bool NeuerNameZulaessig(const QString& text, std::string& cp850);

    BEFEHLSTABELLE befehle;
    EDITORBUCH editoren;
    DATEIBEFEHLE datei;
    PARTITURBAUM* baum;
    MENUES* menues = nullptr;
    QTimer* autoSichern;
    QString fensterTitel;
    bool veraendert = false;
    PARTITUR partitur;
};
