/// The general project report: what was photographed, how well it was oriented and georeferenced, and the cloud, the
/// surface model and the orthophoto made from it, as one DOCX document.
#pragma once

#include "report/report_requests.h"

#include <QString>

namespace Approximator {
class Proxy;
}

class MorReport {
public:
    /// Both must outlive `generate`. The project is only read; nobody may change it meanwhile.
    MorReport(const MorvaneProject& project, ReportRequest request);

    /// Writes "<project name> report.docx" into the request's folder, replacing a file of that name, and returns its
    /// absolute path. Parts whose objects are missing say so. Runs on any thread; `progress` may be null. Throws
    /// `FileError` when the document cannot be written, before any work when the folder does not exist or cannot be
    /// written in, `std::runtime_error` when an orthophoto tile cannot be decoded,
    /// and `StopError`.
    QString generate(Approximator::Proxy* progress = nullptr) const;

private:
    const MorvaneProject& m_project;
    ReportRequest m_request;
};
