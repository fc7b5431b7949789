/// File dialogs that remember their folder, and the desktop's file manager. GUI thread only.
///
/// Dialogs with the same `key` share a folder. They start where `startFolder` says, and remember the folder of what was
/// chosen unless the program removes that folder. A save dialog's folder is forgotten again once the next dialog finds
/// that the save wrote nothing there, as in a read-only or full folder. Cancelling gives an empty result.
#pragma once

#include <QFileDialog>

#include <functional>

namespace QvUtils {

/// The folder in which a dialog of `key` starts: `proposed`, else the folder last used for `key`, else the one last
/// used by any dialog, else the first of the project's folders (`setProjectFolders`), else the home folder. Each is
/// skipped when it does not exist or lies where the program removes files (the process's working folder, a
/// project's intermediate files), so a dialog never starts there. An absolute path.
QString startFolder(const QString& key, const QString& proposed = {});

/// The folders of the open project in the order in which dialogs prefer them: its file's, then its photographs'. The
/// main window sets this for as long as it lives, and clears it with an empty function.
void setProjectFolders(std::function<QStringList()> folders);

QString getExistingDirectory(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                             QFileDialog::Options options = QFileDialog::ShowDirsOnly);
QString getOpenFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                        const QString& filter = {}, QString* selectedFilter = nullptr,
                        QFileDialog::Options options = {});
QStringList getOpenFileNames(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                             const QString& filter = {}, QString* selectedFilter = nullptr,
                             QFileDialog::Options options = {});
/// `fileName` is a file name, proposed in the start folder: the characters that a file name cannot hold on some
/// platform, folder separators among them, are replaced by "_".
/// A name whose extension is none of the chosen filter's gets the first of them added, unless it is one of another of
/// the filters, which is then chosen; a name without any gets it too. A name in a folder that does not exist is
/// refused with a message, and the dialog stays open.
QString getSaveFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                        const QString& fileName = {}, const QString& filter = {}, QString* selectedFilter = nullptr,
                        QFileDialog::Options options = {});

/// Opens the folder that holds the file in the file manager. Does nothing for a folder. Without a file manager it says
/// where the file is in the status bar of the main window.
void showInExplorer(const QString& path);
/// The same for a folder.
void openFolder(const QDir& folder);
/// In its default application. False for a folder and for a missing file.
bool openFile(const QString& path);

} // namespace QvUtils
