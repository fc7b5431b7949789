#include "core/files/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

QDir resultsDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/results");
}

QDir tempDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/temp");
}

QString tempFilePath(const QDir& projectFolder, const QString& name) {
    return tempDirectory(projectFolder).filePath(name);
}

QDir programWorkingFolder() {
    static const QTemporaryDir folder;
    return folder.path();
}

bool isInDisposableFolder(const QString& path) {
    if (QDir::isRelativePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    const auto isWithin = [&clean](const QString& folder) { return clean == folder || clean.startsWith(folder + '/'); };
    if (isWithin(QDir::cleanPath(programWorkingFolder().absolutePath())))
        return true;
    // Any project's, not only the open one's: the folder of another project is emptied when that one is processed.
    const QStringList parts = clean.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "Qvproject" && parts[i + 1] == "temp")
            return true;
    return false;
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
