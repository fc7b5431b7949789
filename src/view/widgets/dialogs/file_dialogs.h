/// File dialogs that remember their folder, and the desktop's file manager. GUI thread only.
///
/// Dialogs with the same `key` share a folder, in which they start when `dir` is null. Cancelling gives an empty
/// result.
#pragma once

#include <QFileDialog>

namespace QvUtils {

QString getExistingDirectory(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                             QFileDialog::Options options = QFileDialog::ShowDirsOnly);
QString getOpenFileName(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                        const QString& filter = {}, QString* selectedFilter = nullptr,
                        QFileDialog::Options options = {});
QStringList getOpenFileNames(const QString& key, QWidget* parent, const QString& caption, const QString& dir = {},
                             const QString& filter = {}, QString* selectedFilter = nullptr,
                             QFileDialog::Options options = {});
/// A name typed without an extension gets the first one of the chosen filter.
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
