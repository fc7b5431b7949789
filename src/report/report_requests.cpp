#include "report/report_requests.h"

#include "project/project.h"

#include <QDir>

namespace {

QString proposedFolder(const MorvaneProject& project) {
    if (project.imageSet()->imagePaths().isEmpty())
        return QDir::homePath();
    return project.imageSet()->baseDirectory().absolutePath();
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
