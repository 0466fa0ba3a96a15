#pragma once

class QApplication;

// German for everything Qt itself shows: standard buttons, file dialogs, key names ("Strg").
void SetzeDeutsch(QApplication& anwendung);
