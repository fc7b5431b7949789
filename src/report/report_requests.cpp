#include "report/report_requests.h"

#include "project/project.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The photographs' folder, where it still is; else the project's, as after the photographs were moved; else home.
QString proposedFolder(const MorvaneProject& project) {
    if (const QDir photographs = project.imageSet()->baseDirectory();
        !project.imageSet()->imagePaths().isEmpty() && photographs.exists())
        return photographs.absolutePath();
    if (const QFileInfo file(project.filePath()); project.hasFilePath() && file.absoluteDir().exists())
        return file.absolutePath();
    return QDir::homePath();
}

} // namespace

template <class Request>
Request proposedRequest(const MorvaneProject& project) {
    Request request;
    request.projectName = project.name();
    request.outputFolder = proposedFolder(project);
    return request;
}

template ReportRequest proposedRequest<ReportRequest>(const MorvaneProject&);
template MeasurementsReportRequest proposedRequest<MeasurementsReportRequest>(const MorvaneProject&);
