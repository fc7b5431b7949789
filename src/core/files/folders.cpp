#include "core/files/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

QDir resultsDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/results");
}

QDir tempDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/temp");
}

QString tempFilePath(const QDir& projectFolder, const QString& name) {
    return tempDirectory(projectFolder).filePath(name);
}

bool ensureResultsDirectory(const QDir& projectFolder) {
    return resultsDirectory(projectFolder).mkpath(".");
}

bool ensureUploadTempDirectory(const QDir& projectFolder) {
    return tempDirectory(projectFolder).mkpath(".");
}

QString projSubfolder(const QString& folder) {
    return folder + QDir::separator() + "proj";
}

QString applicationProjPath() {
    return projSubfolder(QCoreApplication::applicationDirPath());
}

QString writableProjPath() {
    return projSubfolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}
