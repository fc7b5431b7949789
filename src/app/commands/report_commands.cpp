#include "app/commands/report_commands.h"

#include "project/project.h"
#include "report/measurements_report.h"
#include "report/project_report.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/jobs/out_stream.h"

namespace {

/// Runs the options dialog as a local object, so that its request can be read after it has closed.
template <class Dialog, class Request>
bool askOptions(WindowHost& host, const MorvaneProject& project, Request& request) {
    Dialog dialog(host.csHandler(), project, request, host.mainWindow());
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

ReportCommands::ReportCommands(WindowHost& host)
    : CommandGroup(host),
      generateReportAction(makeAction(tr("generate_report"), [this] { generateReport(); })),
      generateMeasurementsReportAction(
          makeAction(tr("generate_measurements_report"), [this] { generateMeasurementsReport(); })) {}

void ReportCommands::generateReport() {
    const std::shared_ptr<MorvaneProject> shown = project();
    auto request = proposedRequest<ReportRequest>(*shown);
    if (!askOptions<QvReportOptions>(host(), *shown, request))
        return;
    logEvent("generateReport");
    const auto path = host().run<QString>(false, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("generating_general_report"));
        Q_EMIT stream->streamOut(request.projectName);
        return MorReport(*shown, request).generate(&progress);
    });
    if (path)
        QvUtils::showInExplorer(*path);
}

void ReportCommands::generateMeasurementsReport() {
    const std::shared_ptr<MorvaneProject> shown = project();
    auto request = proposedRequest<MeasurementsReportRequest>(*shown);
    if (!askOptions<QvMeasurementsReportOptions>(host(), *shown, request))
        return;
    logEvent("generateMeasurementsReport");
    const auto path = host().run<QString>(false, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("generating_measurements_report"));
        Q_EMIT stream->streamOut(request.projectName);
        return MorMeasurementsReport(*shown, request).generate(&progress);
    });
    if (path)
        QvUtils::showInExplorer(*path);
}
