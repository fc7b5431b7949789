/// The folders of a project and of the program.
#pragma once

#include <QDir>
#include <QString>

/// "Qvproject/results" under the project's folder: what is made for the user. Not created.
QDir resultsDirectory(const QDir& projectFolder);
/// "Qvproject/temp" under the project's folder: intermediate files. Not created.
QDir tempDirectory(const QDir& projectFolder);
QString tempFilePath(const QDir& projectFolder, const QString& name);

/// The process's own temporary folder, made on first use under the system's temporary location and removed when the
/// process ends. The window makes it the current folder; nothing that the user keeps goes there. Thread-safe.
QDir programWorkingFolder();
/// Whether `path` lies in a folder that the program empties or removes: its own working folder, or the intermediate
/// files' folder of a project. False for a relative path, which names no folder by itself.
bool isInDisposableFolder(const QString& path);

/// These create the folder and say whether it exists afterwards.
bool ensureResultsDirectory(const QDir& projectFolder);
bool ensureUploadTempDirectory(const QDir& projectFolder);

QString projSubfolder(const QString& folder);
/// PROJ resources shipped beside the executable.
QString applicationProjPath();
/// Where downloaded grids are kept.
QString writableProjPath();
