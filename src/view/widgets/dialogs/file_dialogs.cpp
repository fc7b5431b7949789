#include "view/widgets/dialogs/file_dialogs.h"

#include "core/files/folders.h"
#include "core/files/names.h"
#include "view/widgets/dialogs/file_manager.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/widget_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTime>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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

/// A save's folder is remembered as it is chosen, and forgotten again, for the folders that were remembered before,
/// when the next dialog finds that nothing was written there: a read-only or full folder is not where the next dialog
/// of another kind starts.
struct ChosenSave {
    QString path;
    QDateTime chosenAt;
    std::vector<std::pair<QString, std::optional<QString>>> remembered;
};

std::optional<ChosenSave>& chosenSave() {
    static std::optional<ChosenSave> chosen;
    return chosen;
}

/// The file, or one of the parts into which a large raster is cut, named after it and written since `since`.
bool wasWritten(const QString& path, const QDateTime& since) {
    // File times come from a coarser clock than `currentDateTime`.
    constexpr int kClockMarginSeconds = 2;
    const QFileInfo file(path);
    const QDateTime earliest = since.addSecs(-kClockMarginSeconds);
    if (file.isFile() && file.lastModified() >= earliest)
        return true;
    const QFileInfoList parts = file.dir().entryInfoList({file.completeBaseName() + "*"}, QDir::Files);
    return std::ranges::any_of(parts, [&](const QFileInfo& part) { return part.lastModified() >= earliest; });
}

void settleChosenSave() {
    std::optional<ChosenSave> chosen = std::exchange(chosenSave(), std::nullopt);
    if (!chosen || wasWritten(chosen->path, chosen->chosenAt))
        return;
    for (const auto& [purpose, folder] : chosen->remembered) {
        if (folder)
            WidgetSettings::kLastFolder.arg(purpose).setValue(*folder);
        else
            WidgetSettings::kLastFolder.arg(purpose).remove();
    }
}

void noteChosenSave(const QString& path, std::vector<std::pair<QString, std::optional<QString>>> remembered) {
    static const bool settledAtExit = (qAddPostRoutine(settleChosenSave), true);
    (void)settledAtExit;
    chosenSave() = ChosenSave{path, QDateTime::currentDateTime(), std::move(remembered)};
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

/// The extensions of a filter entry such as "LAS (*.las *.laz)", without their dots; none when it takes every file.
QStringList extensionsOf(const QString& filterEntry) {
    const int open = filterEntry.lastIndexOf('(');
    const QStringList patterns = filterEntry.mid(open + 1).chopped(filterEntry.endsWith(')') ? 1 : 0).split(' ');
    QStringList extensions;
    for (const QString& pattern : patterns) {
        if (pattern == "*" || pattern == "*.*")
            return {};
        if (pattern.startsWith("*.") && pattern.size() > 2)
            extensions << pattern.mid(2);
    }
    return open < 0 ? QStringList() : extensions;
}

QString firstExtension(const QString& filterEntry) {
    return extensionsOf(filterEntry).value(0);
}

/// Whether `name` ends with one of the extensions of `filterEntry`, or the entry takes every file.
bool fitsFilter(const QString& name, const QString& filterEntry) {
    const QStringList extensions = extensionsOf(filterEntry);
    return extensions.isEmpty() || std::ranges::any_of(extensions, [&](const QString& extension) {
               return name.endsWith('.' + extension, Qt::CaseInsensitive);
           });
}

/// `name` as it is saved under `filterEntry`: with the filter's first extension added where its own is not one of the
/// filter's, so that a name such as "Orthophoto_cellSize0.35" is not taken for one of the extension "35".
QString withFilterExtension(const QString& name, const QString& filterEntry) {
    if (fitsFilter(name, filterEntry))
        return name;
    return (name.endsWith('.') ? name : name + '.') + extensionsOf(filterEntry).front();
}

/// The columns of Qt's detail view of files.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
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
/// and columns of the detail view as wide as their headings, and as the language's longest sizes and dates. A folder's
/// types, which other languages write in more letters than English ("Datoteka qvx" for "qvx File"), widen their column
/// when the folder has been read and when it is entered.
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

    /// The side list of places as wide as its longest entry ("Υπολογιστής" in Greek for the computer), taken from the
    /// files beside it.
    static void widenPlaces(QFileDialog& dialog) {
        auto* places = dialog.findChild<QListView*>("sidebar");
        auto* splitter = dialog.findChild<QSplitter*>("splitter");
        if (!places || !splitter || splitter->count() != 2 || splitter->widget(0) != places)
            return;
        QList<int> sizes = splitter->sizes();
        const int wanted = places->sizeHintForColumn(0) + places->width() - places->viewport()->width();
        if (sizes[0] >= wanted || sizes[0] == 0)
            return;
        sizes[1] -= wanted - sizes[0];
        sizes[0] = wanted;
        splitter->setSizes(sizes);
    }

    void fitTypes() {
        auto* details = findChild<QTreeView*>("treeView");
        if (!details)
            return;
        const int before = details->columnWidth(kTypeColumn);
        details->resizeColumnToContents(kTypeColumn);
        details->setColumnWidth(kTypeColumn, std::max(before, details->columnWidth(kTypeColumn)));
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!proxyModel()) {
            setProxyModel(new LocalisedColumns(this));
            if (auto* files = findChild<QFileSystemModel*>()) {
                connect(files, &QFileSystemModel::directoryLoaded, this, &FileDialog::fitTypes);
                // A folder whose path is typed has been read by the completer before it is shown; the view shows it
                // only once the change of folder is handled.
                connect(files, &QFileSystemModel::rootPathChanged, this, &FileDialog::fitTypes, Qt::QueuedConnection);
            }
        }
        if (auto* details = findChild<QTreeView*>("treeView"))
            widenColumns(*details);
        QFileDialog::showEvent(event);
        widenPlaces(*this);
    }
};

/// Qt's dialog reads a typed name with a quote as a list of quoted names, and would save under another name elsewhere;
/// and it accepts a name in a folder that does not exist, where no file can be written. Such a name is refused, with a
/// message, and the dialog stays open.
///
/// Qt's dialog also rewrites the name whenever another type is chosen, taking whatever follows its last dot for an
/// extension: "Orthophoto_cellSize0.35" chosen as KMZ became "Orthophoto_cellSize0.kmz", and "site.laz" accepted under
/// PLY, which chooses the type that lists ".laz", became "site.ply". This dialog keeps the name as it was, and changes
/// only an extension of one of its own types, to one of the chosen type.
class SaveFileDialog : public FileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
        : FileDialog(parent, caption, start, filter) {
        if (auto* types = findChild<QComboBox*>("fileTypeCombo"))
            types->installEventFilter(this);
        connect(this, &QFileDialog::filterSelected, this, &SaveFileDialog::keepName);
    }

    /// Chooses the type `entry` with the name kept.
    void selectFormat(const QString& entry) {
        if (const QLineEdit* name = nameField())
            m_nameBeforeChoice = name->text();
        selectNameFilter(entry);
        keepName(entry);
    }

    void accept() override {
        const QLineEdit* name = nameField();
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
        addFilterExtension();
        QFileDialog::accept();
    }

protected:
    /// A type is chosen in the list only after the pointer, a key or the wheel reached it: the name is taken then,
    /// before Qt's dialog rewrites it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
            if (const QLineEdit* name = nameField())
                m_nameBeforeChoice = name->text();
        return FileDialog::eventFilter(watched, event);
    }

private:
    QLineEdit* nameField() const { return findChild<QLineEdit*>("fileNameEdit"); }

    /// The longest of the extensions of the dialog's types that `name` ends with; empty when it ends with none.
    QString typeExtensionOf(const QString& name) const {
        QString longest;
        for (const QString& entry : nameFilters())
            for (const QString& extension : extensionsOf(entry))
                if (extension.size() > longest.size() && name.endsWith('.' + extension, Qt::CaseInsensitive))
                    longest = extension;
        return longest;
    }

    /// `name` under the type `entry`: as it stands where it fits the entry or has no extension of the dialog's types,
    /// else with that extension replaced by the entry's first.
    QString nameUnder(const QString& name, const QString& entry) const {
        const QString extension = typeExtensionOf(name);
        if (fitsFilter(name, entry) || extension.isEmpty())
            return name;
        return name.chopped(extension.size()) + firstExtension(entry);
    }

    /// Puts back the name that Qt's dialog rewrote when `entry` was chosen, as `nameUnder` has it.
    void keepName(const QString& entry) {
        const std::optional<QString> before = std::exchange(m_nameBeforeChoice, std::nullopt);
        QLineEdit* name = nameField();
        if (!before || !name)
            return;
        if (const QString kept = nameUnder(*before, entry); kept != name->text())
            name->setText(kept);
    }

    /// Of the dialog's types that list the extension of `name`, the one that lists the fewest extensions, so that a
    /// named type is chosen before "all supported formats"; empty when none does.
    QString formatOfExtension(const QString& name) const {
        QString narrowest;
        qsizetype fewest = std::numeric_limits<qsizetype>::max();
        for (const QString& entry : nameFilters()) {
            const qsizetype count = extensionsOf(entry).size();
            if (count > 0 && count < fewest && fitsFilter(name, entry)) {
                narrowest = entry;
                fewest = count;
            }
        }
        return narrowest;
    }

    /// In the field itself, before Qt's dialog reads it, so that its question about overwriting is about the file that
    /// is saved. A name with the extension of another of the dialog's formats chooses that format; a name of a folder
    /// is left to the dialog, which opens it.
    void addFilterExtension() {
        QLineEdit* name = nameField();
        if (!name || name->text().isEmpty() || QFileInfo(selectedFiles().value(0)).isDir())
            return;
        if (fitsFilter(name->text(), selectedNameFilter()))
            return;
        if (const QString format = formatOfExtension(name->text()); !format.isEmpty())
            return selectFormat(format);
        if (const QString saved = withFilterExtension(name->text(), selectedNameFilter()); saved != name->text())
            name->setText(saved);
    }

    std::optional<QString> m_nameBeforeChoice;
};

/// A name proposed for a save, often an object's, is a file name: the characters that a file name cannot hold on some
/// platform, a folder separator among them, become "_". A "/" in "Cava 1/2027" pointed the dialog into a folder that
/// is not there, and Qt's dialog then opened in the process's working folder, which the program removes at exit.
QString proposedFileName(const QString& name) {
    return sanitizeFileName(name, '_');
}

template <class Dialog = FileDialog>
QPointer<Dialog> makeDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                            QFileDialog::Options options, QFileDialog::FileMode mode) {
    auto* dialog = new Dialog(parent, caption, start, filter);
    dialog->setOptions(options);
    dialog->setFileMode(mode);
    return dialog;
}

/// The chosen paths; none when cancelled. The dialog goes, also when its parent went while it was open.
QStringList askPaths(const QPointer<FileDialog>& dialog, QString* selectedFilter) {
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

QString askSavePath(const QPointer<SaveFileDialog>& dialog, QString* selectedFilter) {
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectFormat(*selectedFilter);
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
    settleChosenSave();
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
    std::vector<std::pair<QString, std::optional<QString>>> remembered;
    const QString path = withLastDirectory(key, dir, [&](const QString& start) {
        for (const QString& purpose : {key, WidgetSettings::kAnyPurpose}) {
            const auto setting = WidgetSettings::kLastFolder.arg(purpose);
            remembered.emplace_back(purpose, setting.isStored() ? std::optional(setting.value()) : std::nullopt);
        }
        const QPointer<SaveFileDialog> dialog = makeDialog<SaveFileDialog>(
            parent, caption, QDir(start).filePath(proposedFileName(fileName)), filter, options, QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        return askSavePath(dialog, selectedFilter);
    });
    if (!path.isEmpty())
        noteChosenSave(path, std::move(remembered));
    return path;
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
