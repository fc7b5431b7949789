/// The folders of a project and of the program.
#pragma once

#include <QDir>
#include <QString>

/// "Qvproject/results" under the project's folder: what is made for the user. Not created.
QDir resultsDirectory(const QDir& projectFolder);
/// "Qvproject/temp" under the project's folder: intermediate files. Not created.
QDir tempDirectory(const QDir& projectFolder);
QString tempFilePath(const QDir& projectFolder, const QString& name);

/// These create the folder and say whether it exists afterwards.
bool ensureResultsDirectory(const QDir& projectFolder);
bool ensureUploadTempDirectory(const QDir& projectFolder);

QString projSubfolder(const QString& folder);
/// PROJ resources shipped beside the executable.
QString applicationProjPath();
/// Where downloaded grids are kept.
QString writableProjPath();
