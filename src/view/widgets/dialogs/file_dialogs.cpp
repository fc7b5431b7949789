#include "view/widgets/dialogs/file_dialogs.h"

#include "core/files/folders.h"
#include "view/widgets/dialogs/file_manager.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/widget_settings.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTime>
#include <QTreeView>
#include <QUrl>

namespace QvUtils {
namespace {

std::function<QStringList()>& projectFolders() {
    static std::function<QStringList()> folders;
    return folders;
}

/// A folder that exists and that the program leaves alone. Relative paths, such as the old default ".", name the
/// current folder, which is the program's own temporary one.
bool isLastingFolder(const QString& folder) {
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() &&
           !isInDisposableFolder(folder);
}

QString rememberedFolder(const QString& purpose) {
    return WidgetSettings::kLastFolder.arg(purpose).valueOr(QString());
}

/// `ask` shows a dialog that starts in the given folder, and returns a path or a list of them.
template <class Ask>
auto withLastDirectory(const QString& key, const QString& dir, Ask ask) {
    using WidgetSettings::kAnyPurpose, WidgetSettings::kLastFolder;
    const auto chosen = ask(startFolder(key, dir));
    if (chosen.isEmpty())
        return chosen;
    if (const QString folder = QFileInfo(QStringList(chosen).front()).absolutePath(); isLastingFolder(folder))
        for (const QString& purpose : {key, kAnyPurpose})
            kLastFolder.arg(purpose).setValue(folder);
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

/// The columns of Qt's detail view of files.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

/// Qt's own dialog writes sizes and dates in the system's locale, beside labels in the program's language: these
/// columns follow the program's language too.
class LocalisedColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QLocale().formattedDataSize(files->size(source));
    }
};

/// Qt's own dialog in the program's language, made when it is first shown: sizes and dates through `LocalisedColumns`,
/// and columns of the detail view as wide as their headings, and as the language's longest sizes and dates.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

private:
    static void widenColumns(QTreeView& details) {
        constexpr int kCellMargins = 16;
        const QLocale locale;
        const QString longest[] = {
            {},
            locale.formattedDataSize(999'999'999),
            {},
            locale.toString(QDateTime(QDate(2000, 12, 30), QTime(23, 59)), QLocale::ShortFormat)};
        QHeaderView& header = *details.header();
        for (int section = 0; section < header.count(); ++section) {
            int width = std::max(header.sectionSize(section), header.sectionSizeHint(section));
            if (section == kSizeColumn || section == kDateColumn)
                width = std::max(width, details.fontMetrics().horizontalAdvance(longest[section]) + kCellMargins);
            header.resizeSection(section, width);
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!proxyModel())
            setProxyModel(new LocalisedColumns(this));
        if (auto* details = findChild<QTreeView*>("treeView"))
            widenColumns(*details);
        QFileDialog::showEvent(event);
    }
};

/// Qt's dialog reads a typed name with a quote as a list of quoted names, and would save under another name elsewhere;
/// and it accepts a name in a folder that does not exist, where no file can be written. Such a name is refused, with a
/// message, and the dialog stays open.
class SaveFileDialog : public FileDialog {
public:
    using FileDialog::FileDialog;

    void accept() override {
        const auto* name = findChild<QLineEdit*>("fileNameEdit");
        if (name && name->text().contains('"')) {
            QvUtils::warning(this, windowTitle(), QCoreApplication::translate("QvUtils", "file_name_with_quote"));
            return;
        }
        const QString folder = QFileInfo(selectedFiles().value(0)).absolutePath();
        if (!selectedFiles().isEmpty() && !QFileInfo(folder).isDir()) {
            QvUtils::warning(
                this, windowTitle(),
                QCoreApplication::translate("QvUtils", "folder_does_not_exist").arg(QDir::toNativeSeparators(folder)));
            return;
        }
        QFileDialog::accept();
    }
};

template <class Dialog = FileDialog>
QPointer<QFileDialog> makeDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                                 QFileDialog::Options options, QFileDialog::FileMode mode) {
    auto* dialog = new Dialog(parent, caption, start, filter);
    dialog->setOptions(options);
    dialog->setFileMode(mode);
    return dialog;
}

/// The chosen paths; none when cancelled. The dialog goes, also when its parent went while it was open.
QStringList askPaths(const QPointer<QFileDialog>& dialog, QString* selectedFilter) {
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);
    QStringList paths;
    if (dialog->exec() == QDialog::Accepted && dialog) {
        paths = dialog->selectedFiles();
        if (selectedFilter)
            *selectedFilter = dialog->selectedNameFilter();
    }
    delete dialog;
    return paths;
}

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

QString startFolder(const QString& key, const QString& proposed) {
    QStringList candidates{proposed, rememberedFolder(key), rememberedFolder(WidgetSettings::kAnyPurpose)};
    if (projectFolders())
        candidates << projectFolders()();
    for (const QString& folder : candidates)
        if (isLastingFolder(folder))
            return QDir(folder).absolutePath();
    return QDir::homePath();
}

void setProjectFolders(std::function<QStringList()> folders) {
    projectFolders() = std::move(folders);
}

QString getExistingDirectory(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                             QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return askPaths(makeDialog(parent, caption, start, {}, options, QFileDialog::Directory), nullptr).value(0);
    });
}

QString getOpenFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return askPaths(makeDialog(parent, caption, start, filter, options, QFileDialog::ExistingFile), selectedFilter)
            .value(0);
    });
}

QStringList getOpenFileNames(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                             const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        return askPaths(makeDialog(parent, caption, start, filter, options, QFileDialog::ExistingFiles),
                        selectedFilter);
    });
}

QString getSaveFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir,
                        const QString& fileName, const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options) {
    return withLastDirectory(key, dir, [&](const QString& start) {
        const QPointer<QFileDialog> dialog = makeDialog<SaveFileDialog>(
            parent, caption, QDir(start).absoluteFilePath(fileName), filter, options, QFileDialog::AnyFile);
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
