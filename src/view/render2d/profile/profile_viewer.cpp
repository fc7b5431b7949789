/*
 * Builds the page that shows profiles, wires its buttons to the render area and writes the shown
 * profiles as DXF, PDF or Caddy files. Clicks go straight to the render area or through small
 * handlers that keep dependent toggles consistent; edits come back from the area as signals and
 * are stored in the profile and the project. An export chosen from the menu starts in
 * exportProfiles, which asks for a path and hands it to the writer of the format. DXF and Caddy
 * run as host tasks, while the PDF is painted from the scene. DXF and PDF need the area built
 * first, since they read its groups, layout or scene.
 */
#include "view/render2d/profile/profile_viewer.h"

#include "core/files/replacing_file.h"
#include "io/dxf/dxf_exports.h"
#include "io/formats/format_kit.h"
#include "io/results/caddy_profiles.h"
#include "project/project.h"
#include "survey/profile/profile_editing.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

namespace {

// Dots per inch of the PDF writer. At this value the margin below comes to about 2835 dots (15 /
// 25.4 * 4800).
constexpr int kPdfResolution = 4800;
constexpr double kPdfMarginMillimetres = 15;

// Makes one group per station range, in the same order. Ranges, lengths and steps are matched by
// index, and a range without a step of its own gets 0 instead of a read past the end.
ProfileChartLayout chartLayoutOf(const ProfileRenderUtility::RenderInfo& info) {
    ProfileChartLayout layout;
    for (std::size_t i = 0; i < info.stationRanges.size(); ++i)
        layout.groups.push_back({info.stationRanges[i].first, info.chartLengths.value(int(i)),
                                 i < info.stationSteps.size() ? info.stationSteps[i] : 0});
    layout.minHeight = info.heightMin;
    layout.maxHeight = info.heightMax;
    layout.heightStep = info.heightStep;
    layout.heightOrigin = info.referenceHeight;
    // The shifts are keyed by raw pointer, so finding one takes the very same object and not an
    // equal copy.
    for (auto it = info.heightOffsets.begin(); it != info.heightOffsets.end(); ++it)
        layout.verticalShifts[it.key().get()] = it.value();
    return layout;
}

/// The writers say only that they failed; the file is named.
FileError notWritten(const char* format, const QString& path) {
    // Returns the error without throwing it; the DXF export throws it inside its host task, the
    // PDF export inside showingErrors.
    return FileError(FileReason::kWrite).during(io::kSaveProfiles, format).inFile(path);
}

} // namespace

// The render area is built from m_csHandler and m_project, so the class must keep declaring both
// before m_renderArea. The handler is borrowed from the host, which has to outlive the page; the
// project is shared.
ProfileViewer::ProfileViewer(WindowHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_csHandler(&host.csHandler()),
      m_project(host.project()),
      m_renderArea(new QvProfileRenderArea(m_csHandler, m_project, this)) {
    // Closing the page deletes it, so a pointer kept elsewhere must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_renderArea, 1);
    // The buttons wrap onto further lines where the page is narrower than their texts.
    auto* row = new FlowLayout(4);
    layout->addLayout(row);

    // This toggle reads its state from the area. The other four start from the constants given
    // here, which are not sent to the area at this point.
    m_profilePoints = addToggle("profile_points", m_renderArea->profilePointsVisible());
    m_profileLines = addToggle("profile_lines", true);
    m_anchorPoints = addToggle("anchor_points", true);
    m_annotations = addToggle("annotations", true);
    m_annotationAdding = addToggle("annotation_adding", false);
    auto* resetView = new QPushButton(tr("reset_view"), this);
    auto* reconnect = new QPushButton(tr("reconnect"), this);
    auto* remove = new QPushButton(tr("delete"), this);
    auto* exportButton = new QPushButton(tr("export"), this);
    auto* menu = new QMenu(exportButton);
    menu->setToolTipsVisible(true);
    QAction* dxf = menu->addAction(tr("export_profile_dxf"));
    menu->setDefaultAction(dxf);
    QAction* pdf = menu->addAction(tr("export_profile_pdf"));
    QAction* caddy = menu->addAction(tr("export_profile_caddy"));
    exportButton->setMenu(menu);
    for (QPushButton* button : {m_profilePoints, m_profileLines, m_anchorPoints, m_annotations, m_annotationAdding,
                                resetView, reconnect, remove, exportButton})
        row->addWidget(button);

    // clicked carries the new checked state and fires for clicks, not for setChecked. A handler
    // that changes another button therefore has to call the render area itself.
    connect(m_profilePoints, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::setProfilePointsVisible);
    connect(m_profileLines, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::setProfileLinesVisible);
    connect(m_anchorPoints, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::setAnchorPointsVisible);
    // Hiding the annotations also ends the adding mode, in the button and in the area. Showing
    // them again does not bring the mode back.
    connect(m_annotations, &QPushButton::clicked, this, [this](bool checked) {
        m_renderArea->setAnnotationsVisible(checked);
        if (!checked) {
            m_annotationAdding->setChecked(false);
            m_renderArea->setAnnotationAddingEnabled(false);
        }
    });
    connect(m_annotationAdding, &QPushButton::clicked, this, [this](bool checked) {
        if (checked) {
            // Adding works with lines and annotations in view, so both are switched on before the
            // mode starts. The blockers silence the two buttons, and the area is told directly
            // instead. Leaving the mode keeps both layers shown.
            const QSignalBlocker linesBlocker(m_profileLines);
            const QSignalBlocker annotationsBlocker(m_annotations);
            m_profileLines->setChecked(true);
            m_annotations->setChecked(true);
            m_renderArea->setProfileLinesVisible(true);
            m_renderArea->setAnnotationsVisible(true);
        }
        m_renderArea->setAnnotationAddingEnabled(checked);
    });
    connect(resetView, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::resetView);
    connect(reconnect, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::reconnectSelected);
    connect(remove, &QPushButton::clicked, m_renderArea, &QvProfileRenderArea::deleteSelected);
    connect(dxf, &QAction::triggered, this, [this] { exportProfiles(ExportFormat::Dxf); });
    connect(pdf, &QAction::triggered, this, [this] { exportProfiles(ExportFormat::Pdf); });
    connect(caddy, &QAction::triggered, this, [this] { exportProfiles(ExportFormat::Caddy); });
    connect(m_renderArea, &QvProfileRenderArea::newAnchorPointAdded, this, &ProfileViewer::addAnchorPoint);
    connect(m_renderArea, &QvProfileRenderArea::newAnnotationAdded, this, &ProfileViewer::addAnnotation);
}

QPushButton* ProfileViewer::addToggle(const char* key, bool checked) {
    auto* button = new QPushButton(tr(key), this);
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

// The vertex goes in first so that the 3D line is computed with it in place. The signal comes
// last, so receivers find both up to date.
void ProfileViewer::addAnchorPoint(QPointF point, int location, const MorvaneProfile::Ptr& profile) {
    insertProfileLineVertex(*profile, point, location);
    computeProfileLine3d(*profile);
    Q_EMIT profile->profileRenderChanged(false);
}

// Stores the annotation twice: in the profile and as a named point in the project's geometry data.
// The signal is emitted between the two steps, so a directly connected receiver does not yet find
// the new point in the geometry data. The position is narrowed to float, and the profile's origin
// is passed beside it.
void ProfileViewer::addAnnotation(const MorvaneProfile::Ptr& profile, const MorvaneProfile::Annotation& annotation) {
    profile->annotations.push_back(annotation);
    Q_EMIT profile->profileModelChanged(false);
    MorvaneGeometryData& data = *m_project->geometryData();
    drawing::Point point = data.createPoint();
    point.layerId = -1;
    point.name = annotation.name;
    point.location = annotation.position3d.cast<float>();
    data.addPoint(point, profile->origin);
}

// Pushes the state of three buttons to the area. exportPdf calls it after each theme switch, so
// that these layers follow the buttons whatever the switch did to them.
void ProfileViewer::applyVisibilities() {
    m_renderArea->setProfilePointsVisible(m_profilePoints->isChecked());
    m_renderArea->setAnchorPointsVisible(m_anchorPoints->isChecked());
    m_renderArea->setProfileLinesVisible(m_profileLines->isChecked());
}

bool ProfileViewer::exportProfiles(ExportFormat format) {
    struct Dialog {
        const char* caption;
        QvExtensionFilter filter;
    };
    // The last branch takes whatever is neither DXF nor PDF, here and in the dispatch below. A new
    // format needs a branch in both places, or it would be written as Caddy.
    const Dialog dialog = format == ExportFormat::Dxf ? Dialog{"save_profile_dxf", {"dxf_format", {"dxf"}}}
                          : format == ExportFormat::Pdf
                              ? Dialog{"save_profile_pdf", {"pdf_format", {"pdf"}}}
                              : Dialog{"save_profile_caddy", {"profile_caddy_format", {"lng", "que"}}};
    // The suggested file name is that of the first shown profile, even when several are shown;
    // with none shown it is the project's name.
    const MorvaneProfile::Vector shown = m_project->renderedProfiles();
    const QString name = shown.empty() ? m_project->name() : shown.front()->name();
    const QString path = QvUtils::getSaveFileName("profiles", this, tr(dialog.caption), {}, name,
                                                  QvExtensionFilter::filterString(false, {dialog.filter}));
    if (path.isEmpty())
        return false;
    // exportPdf reports failure by its result alone, so a false is turned into an exception inside
    // showingErrors, which is given the page and the caption. The other two exports return what
    // the host's task returned.
    const bool written = format == ExportFormat::Dxf   ? exportDxf(path)
                         : format == ExportFormat::Pdf ? QvUtils::showingErrors(this, tr(dialog.caption),
                                                                                [&] {
                                                                                    if (!exportPdf(path))
                                                                                        throw notWritten("PDF", path);
                                                                                })
                                                       : exportCaddy(path);
    if (written)
        QvUtils::showInExplorer(path);
    return written;
}

bool ProfileViewer::exportDxf(const QString& path) {
    // Groups and layout are read from the built chart, so building comes before both.
    m_renderArea->ensureBuilt();
    ProfileGroups groups;
    for (auto it = m_renderArea->groups().begin(); it != m_renderArea->groups().end(); ++it)
        groups[it.key()] = it.value();
    const ProfileChartLayout layout = chartLayoutOf(m_renderArea->layout());
    // The task borrows path, groups and layout by reference, so they have to live until it has
    // ended. A false from the writer becomes an exception, which carries the path.
    return m_host.runTask(false, [&](MorOutStream* stream) {
        stream->begin(tr("exporting_profiles"));
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        if (!exportProfilesDxf(groups, path, layout, *m_csHandler))
            throw notWritten("DXF", path);
    });
}

// Takes the profiles from the project and not from the render area, so nothing has to be built
// first. The writer is called with a leading :: because the plain name would find the member
// function exportProfiles.
bool ProfileViewer::exportCaddy(const QString& path) {
    const MorvaneProfile::Vector profiles = m_project->renderedProfiles();
    return m_host.runTask(false, [&](MorOutStream* stream) {
        stream->begin(tr("exporting_profiles"));
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        ::exportProfiles(path, profiles);
    });
}

// Paints the visible part of the scene in the light theme and with print line widths, then puts
// the screen look back. It changes the live view while it runs, so it belongs on the GUI thread.
bool ProfileViewer::exportPdf(const QString& path) {
    m_renderArea->ensureBuilt();
    // The visible scene area is taken before the theme and the print layout change, so neither can
    // shift what gets printed.
    const QRectF source = m_renderArea->mapToScene(m_renderArea->viewport()->rect()).boundingRect();
    m_renderArea->setDarkTheme(false);
    applyVisibilities();
    bool written = false;
    ReplacingFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(
            QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres),
            QPageLayout::Millimeter);
        QPainter painter;
        if (painter.begin(&writer)) {
            // Lines of real width: hairlines vanish at this resolution.
            m_renderArea->setPrintLayout(true);
            // The target is the page inside its margins, 180 by 267 mm. A view of 1600 by 900 is
            // limited by the width and comes out 180 by about 101 mm, undistorted.
            m_renderArea->scene()->render(&painter, QRectF(painter.viewport()), source, Qt::KeepAspectRatio);
            written = painter.end();
        }
    }
    // Commit is reached after a successful painter.end(), when painter and writer are already
    // destroyed and can write nothing more. If opening or painting failed, it is skipped.
    written = written && file.commit();
    // These steps run whether or not the file could be opened and painted, so a failed export does
    // not leave the view in its print look.
    m_renderArea->setPrintLayout(false);
    m_renderArea->setDarkTheme(true);
    applyVisibilities();
    return written;
}
