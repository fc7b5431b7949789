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
/// The process holds a lock in it until it ends, so that a later run can tell that it has gone.
QDir programWorkingFolder();
/// Removes the folders of `programWorkingFolder` that runs of the program left when they were killed: those whose lock
/// no running process holds. The folders of runs that are still running are kept, as are those of other users and
/// those without the lock, which earlier versions made. The number removed. Called once at the start.
int removeAbandonedProgramFolders();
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
