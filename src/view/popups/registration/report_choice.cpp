/*
 * Keeps the path and browse button of a report choice in step with its check box, and finds a
 * results folder by trying the image set's folder, then the project file's, passing over folders
 * that the program removes.
 */
#include "view/popups/registration/report_choice.h"

#include "core/files/folders.h"
#include "project/project.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPathWidth = 260; ///< Pixels, so that the end of a long path shows.

} // namespace

ReportChoice::ReportChoice(const QString& browseText)
    : generate(new QCheckBox), path(new QLineEdit), browse(new QPushButton(browseText)) {
    generate->setObjectName("generate_report");
    path->setObjectName("report_path");
    path->setReadOnly(true);
    path->setMinimumWidth(kPathWidth);
    path->setEnabled(false);
    browse->setEnabled(false);
    // `clicked` follows the user only: after a `setChecked` from code the two stay as they were.
    // The lambda copies the pointers, not `this`, so the connection still holds when the struct is
    // copied or moved.
    QObject::connect(generate, &QCheckBox::clicked, path, [path = path, browse = browse](bool checked) {
        path->setEnabled(checked);
        browse->setEnabled(checked);
    });
}

QString ReportChoice::chosenPath() const {
    return generate->isChecked() ? path->text() : QString();
}

QString registrationResultsFolder(const MorvaneProject& project) {
    // A project without photographs has the program's working folder as its base, which goes at exit with the report.
    QDir base = project.imageSet()->baseDirectory();
    if (isInDisposableFolder(base.absolutePath()) && project.hasFilePath())
        base = QFileInfo(project.filePath()).absoluteDir();
    // Asked again because the project file may itself lie in such a folder.
    if (isInDisposableFolder(base.absolutePath()))
        return QDir::homePath();
    ensureResultsDirectory(base);
    return resultsDirectory(base).absolutePath();
}

QString projectResultsFolder(const MorvaneProject& project) {
    const bool photographs = !project.imageSet()->bundle()->views.empty();
    QString base = photographs ? project.imageSet()->baseDirectory().absolutePath() : QString();
    if ((base.isEmpty() || isInDisposableFolder(base)) && project.hasFilePath())
        base = QFileInfo(project.filePath()).absolutePath();
    // The empty path is ruled out first, since `QDir` takes it for the current folder, and the
    // folder is made last, so that nothing is created in a place that is turned down.
    if (base.isEmpty() || isInDisposableFolder(base) || !ensureResultsDirectory(QDir(base)))
        return {};
    return resultsDirectory(QDir(base)).absolutePath();
}
