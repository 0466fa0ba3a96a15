#include "platform/ui/qt_dateiwahl.h"

#include "platform/ui/qt_fenster.h"

#include <QDir>
#include <QFileInfo>

void RichteDateiDialogEin(QFileDialog& dialog, DATEIWAHL::ART art, const QString& titel,
                          const QString& filter, const QString& anfang) {
    bool sichern = art == DATEIWAHL::ART::SichernAls;
    // Qt's own dialog: the pattern must match regardless of case, which the desktop's
    // dialogs do not promise on Linux.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(titel);
    dialog.setAcceptMode(sichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(sichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, "OK");
    dialog.setNameFilter(filter);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (sichern && filter.startsWith("*.")) dialog.setDefaultSuffix(filter.mid(2));
    // Whoever saves asks before replacing a file, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, sichern);

    // The start is a folder, a folder joined with the pattern, or a file to propose.
    QFileInfo start(anfang);
    if (start.isDir()) {
        dialog.setDirectory(anfang);
        return;
    }
    dialog.setDirectory(start.path());
    if (!start.fileName().contains('*')) dialog.selectFile(start.fileName());
}

std::optional<std::string> QT_DATEIWAHL::Waehle(FENSTER besitzer, ART art, const std::string& titel,
                                                const std::string& filter,
                                                const std::string& anfang) {
    QFileDialog dialog(AlsWidget(besitzer));
    RichteDateiDialogEin(dialog, art, QString::fromStdString(titel), QString::fromStdString(filter),
                         QString::fromStdString(anfang));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
