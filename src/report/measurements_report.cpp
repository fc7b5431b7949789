/*
 * Writes the measurements document from top to bottom: head, plan, volume table with a heat map
 * per volume, then a table and chart per profile. The helpers append to the one `DocxDocument`
 * that `generate` owns, so the order of the calls is the order of the pages. Values stay in metres
 * until the `report::format…` functions convert them for the display. The target file is touched
 * only by the save at the end, so an exception while drawing leaves no half-written report.
 */
#include "report/measurements_report.h"

#include "core/files/names.h"
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "report/measurement_pictures.h"
#include "report/report_parts.h"
#include "view/render2d/profile/profile_chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {

// Shares the `MorReport` context with the project report and the common parts, so one set of
// translations serves all three.
QString tr(const char* key) {
    return QCoreApplication::translate("MorReport", key);
}

void writeVolumeTable(DocxDocument& document, const MorvaneVolume::Vector& volumes, const CsHandler& display) {
    using report::formatArea;
    using report::formatVolume;
    // The total is the net change, fill minus cut: 120 of fill and 150 of cut give -30.
    DocxDocument::Table table{.rows = {{tr("volume_name"), tr("volume_fill"), tr("volume_cut"), tr("volume_total"),
                                        tr("volume_area_3d"), tr("volume_area_2d")}}};
    double fill = 0, cut = 0, area3D = 0, area2D = 0;
    for (const MorvaneVolume::Ptr& volume : volumes) {
        table.rows.push_back({volume->name(), formatVolume(volume->fill, display), formatVolume(volume->cut, display),
                              formatVolume(volume->fill - volume->cut, display), formatArea(volume->area3D, display),
                              formatArea(volume->area2D, display)});
        fill += volume->fill;
        cut += volume->cut;
        area3D += volume->area3D;
        area2D += volume->area2D;
    }
    // One volume would just be repeated, so the sums start at two. They add the unrounded values:
    // at two decimals, two volumes of 1.004 print as 1.00 each and sum to 2.01.
    if (volumes.size() > 1)
        table.rows.push_back({tr("volume_sum"), formatVolume(fill, display), formatVolume(cut, display),
                              formatVolume(fill - cut, display), formatArea(area3D, display),
                              formatArea(area2D, display)});
    document.addTable(table);
}

void writeProfile(DocxDocument& document, const MorvaneProfile::Ptr& profile, const CsHandler& display) {
    document.addHeading(profile->name(), 2);
    // Drawn before anything but the heading, because a null chart decides that a note replaces
    // both the table and the picture.
    const QImage chart = report::profileChartPicture(profile, display);
    if (chart.isNull()) {
        document.addParagraph(tr("profile_without_points"), DocxDocument::Style::Note);
        return;
    }
    document.addTable(
        {.rows = {{tr("profile_kind"), profile->isTransverse() ? tr("profile_transverse") : tr("profile_longitudinal")},
                  {tr("profile_length"),
                   report::formatLength(ProfileRenderUtility::shortestDefinitionLength({profile}), display, 3)},
                  {tr("profile_points"), QLocale().toString(qulonglong(profile->points2d.size()))}},
         .header = false});
    // The chart carries its exaggeration as a text entry of the image, so the caption needs no
    // second calculation.
    document.addPicture(chart, report::kPictureWidthCm, tr("profile_caption").arg(chart.text("exaggeration")));
}

} // namespace

MorMeasurementsReport::MorMeasurementsReport(const MorvaneProject& project, MeasurementsReportRequest request)
    : m_project(project), m_request(std::move(request)) {}

QString MorMeasurementsReport::generate(Approximator::Proxy* progress) const {
    report::checkOutputFolder(m_request.outputFolder);
    const CsHandler& display = report::displayOf(m_request.display);
    const MorvaneVolume::Vector& volumes = m_request.volumes;
    const MorvaneProfile::Vector& profiles = m_request.profiles;
    std::shared_ptr<Approximator::Stepper> steps;
    // The two extra steps are the plan and the save: 3 volumes and 2 profiles make 7. A new
    // section that calls `advance` must raise this total.
    if (progress)
        steps = progress->stepper(2 + volumes.size() + profiles.size());
    const auto advance = [&] {
        if (steps)
            steps->advance();
    };

    DocxDocument document(m_request.projectName);
    report::writeHead(document, tr("measurements_report"), m_request.projectName, m_project.projection(), display);
    if (volumes.empty() && profiles.empty())
        document.addParagraph(tr("no_measurements"), DocxDocument::Style::Note);
    else
        document.addPicture(report::planPicture(m_request.orthophoto.get(), volumes, profiles), report::kPictureWidthCm,
                            tr("plan_caption"));
    // Counted for the note as well as for the plan, since the total includes this step either way.
    advance();

    if (!volumes.empty()) {
        document.addHeading(tr("volumes"));
        writeVolumeTable(document, volumes, display);
        for (const MorvaneVolume::Ptr& volume : volumes) {
            document.addHeading(volume->name(), 2);
            document.addPicture(
                report::heatmapPicture(volume, m_request.orthophoto.get(), display, m_request.heatmapColors),
                report::kPictureWidthCm, tr("heatmap_caption"));
            advance();
        }
    }
    if (!profiles.empty()) {
        document.addHeading(tr("profiles"));
        for (const MorvaneProfile::Ptr& profile : profiles) {
            writeProfile(document, profile, display);
            advance();
        }
    }

    const QString path =
        report::documentPath(m_request.outputFolder, m_request.projectName + ' ' + tr("measurements_file_suffix"));
    document.save(path);
    advance();
    return path;
}
