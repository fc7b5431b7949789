/*
 * Makes a report of the current project in one shared sequence: propose a request, let a dialog
 * edit it, write the document in a job, then show the file. The two public commands differ in the
 * report, request and dialog types that they give to the template, and in their event name and
 * progress title. The request is one local object that the dialog changes and the report then
 * reads.
 */
#include "app/commands/report_commands.h"

#include "app/window/project_view.h"
#include "project/project.h"
#include "report/measurements_report.h"
#include "report/project_report.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/jobs/out_stream.h"

#include <QDir>
#include <QStatusBar>

namespace {

/// Runs the options dialog as a local object, so that its request can be read after it has closed.
template <class Dialog, class Request>
bool askOptions(WindowHost& host, const MorvaneProject& project, Request& request) {
    Dialog dialog(host.csHandler(), project, request, host.mainWindow());
    // Qt would otherwise delete the dialog when it closes, and this one lives on the stack and is
    // destroyed again at the end of the scope.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

ReportCommands::ReportCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host),
      generateReportAction(
          makeAction(tr("generate_report"), [this] { generateReport(); }, {.statusTip = tr("generate_report_tip")})),
      generateMeasurementsReportAction(
          makeAction(tr("generate_measurements_report"), [this] { generateMeasurementsReport(); })),
      m_projects(projects) {}

// Defined in the source file, so it can be instantiated only here; a new kind of report needs its
// command here too.
template <class Report, class Request, class Options>
void ReportCommands::generate(const char* event, const QString& progressTitle) {
    // The shared pointer keeps the project alive while the dialog is open and the job runs.
    const std::shared_ptr<MorvaneProject> shown = project();
    auto request = proposedRequest<Request>(*shown);
    // Compiled in just for request types with a `heatmapColors` member, and set before the dialog
    // opens so that it starts from the colours of the view.
    if constexpr (requires { request.heatmapColors; })
        request.heatmapColors = m_projects.view().volumeHeatmapModel().colors();
    if (!askOptions<Options>(host(), *shown, request))
        return;
    // Logged after the dialog, so a cancelled report leaves no event.
    logEvent(event);
    const auto path = host().run<QString>(false, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(progressTitle);
        Q_EMIT stream->streamOut(request.projectName);
        return Report(*shown, request).generate(&progress);
    });
    // Empty when the job ended without a path, so no message names a document that was not
    // written.
    if (!path)
        return;
    host().statusBar()->showMessage(tr("report_written").arg(QDir::toNativeSeparators(*path)));
    QvUtils::showInExplorer(*path);
}

void ReportCommands::generateReport() {
    generate<MorReport, ReportRequest, QvReportOptions>("generateReport", tr("generating_general_report"));
}

void ReportCommands::generateMeasurementsReport() {
    generate<MorMeasurementsReport, MeasurementsReportRequest, QvMeasurementsReportOptions>(
        "generateMeasurementsReport", tr("generating_measurements_report"));
}
