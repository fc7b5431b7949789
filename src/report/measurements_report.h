/// The measurements report: a plan of the chosen volumes and profiles, a table of the volumes with their sums, each
/// volume's heat map of fill and cut, and each profile's chart, as one DOCX document.
#pragma once

#include "report/report_requests.h"

#include <QString>

namespace Approximator {
class Proxy;
}

class MorMeasurementsReport {
public:
    /// The project must outlive `generate`, and nobody may change it meanwhile.
    MorMeasurementsReport(const MorvaneProject& project, MeasurementsReportRequest request);

    /// Writes "<project name> measurements.docx" into the request's folder, replacing a file of that name, and returns
    /// its absolute path. A request without volumes and profiles gives a document that says so. Runs on any thread;
    /// `progress` may be null. Throws as `MorReport::generate` does.
    QString generate(Approximator::Proxy* progress = nullptr) const;

private:
    const MorvaneProject& m_project;
    MeasurementsReportRequest m_request;
};
