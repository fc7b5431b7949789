#include "view/widgets/dialogs/file_dialogs.h"

#include "view/widgets/dialogs/file_manager.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/widget_settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QUrl>

namespace QvUtils {
namespace {

/// `ask` shows a dialog that starts in the given folder, and returns a path or a list of them.
template <class Ask>
auto withLastDirectory(const QString& key, QString dir, Ask ask) {
    using WidgetSettings::kAnyPurpose, WidgetSettings::kLastFolder;
    if (dir.isNull())
        dir = kLastFolder.arg(key).valueOr(kLastFolder.arg(kAnyPurpose).value());
    const auto chosen = ask(dir);
    if (!chosen.isEmpty())
        for (const QString& purpose : {key, kAnyPurpose})
            kLastFolder.arg(purpose).setValue(QFileInfo(QStringList(chosen).front()).absolutePath());
    return chosen;
}

/// In the status bar of the main window, until the next message there.
void showInStatusBar(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->isVisible())
            return main->statusBar()->showMessage(QDir::toNativeSeparators(text));
}

QString firstExtension(const QString& filterEntry) {
    return QRegularExpression(R"(\(\*\.(\w+))").match(filterEntry).captured(1);
}

/// Qt's dialog reads a typed name with a quote as a list of quoted names, and would save under another name elsewhere.
/// Such a name is refused, with a message, and the dialog stays open.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const auto* name = findChild<QLineEdit*>("fileNameEdit");
        if (name && name->text().contains('"')) {
            QvUtils::warning(this, windowTitle(), QCoreApplication::translate("QvUtils", "file_name_with_quote"));
            return;
        }
        QFileDialog::accept();
    }
};

QString askSavePath(const QPointer<QFileDialog>& dialog, QString* selectedFilter) {
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);
    // The dialog adds the extension itself, so that its question about overwriting is about the right file.
    const auto followFilter = [dialog](const QString& entry) { dialog->setDefaultSuffix(firstExtension(entry)); };
    followFilter(dialog->selectedNameFilter());
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, followFilter);

    QString path;
    if (dialog->exec() == QDialog::Accepted) {
        path = dialog->selectedFiles().value(0);
        if (selectedFilter)
            *selectedFilter = dialog->selectedNameFilter();
    }
    delete dialog;
    return path;
}

} // namespace

QString getExistingDirectory(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                             QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return QFileDialog::getExistingDirectory(parent, caption, start, options);
    });
}

QString getOpenFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return QFileDialog::getOpenFileName(parent, caption, start, filter, selectedFilter, options);
    });
}

QStringList getOpenFileNames(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                             const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return QFileDialog::getOpenFileNames(parent, caption, start, filter, selectedFilter, options);
    });
}

QString getSaveFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                        const QString& fileName, const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        auto* dialog = new SaveFileDialog(parent, caption, QDir(start).absoluteFilePath(fileName), filter);
        dialog->setOptions(options);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        return askSavePath(dialog, selectedFilter);
    });
}

void showInExplorer(const QString& path) {
    if (const QFileInfo file(path); !file.isDir() && !openInFileManager(file.absolutePath()))
        showInStatusBar(QCoreApplication::translate("QvUtils", "file_location").arg(file.absoluteFilePath()));
}

void openFolder(const QDir& folder) {
    if (!openInFileManager(folder.absolutePath()))
        showInStatusBar(QCoreApplication::translate("QvUtils", "folder_location").arg(folder.absolutePath()));
}

bool openFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace QvUtils
