/*
 * Gathers the project's figures and pictures into one document, section by section, in the order
 * in which `generate` calls the writers. The main writers put down their heading first and, if
 * their object is missing or empty, a note in place of the tables. They read the project's
 * `Bundle`, or for ground control a bundle derived from it, and convert lengths and coordinates
 * through the display's `CsHandler`. Pictures are painted off screen on a `report::PlanFrame`,
 * which maps world positions to pixels. Progress is split into five weighted parts that are
 * addressed by index, so the list of weights and the calls must stay in step.
 */
#include "report/project_report.h"

#include "core/files/names.h"
#include "core/progress/approximator.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "ortho/overlap_calculation.h"
#include "project/project.h"
#include "report/report_parts.h"
#include "sfm/bundle/bundle_operations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using report::formatCoordinate;
using report::formatLength;

// Serves two quantities: reprojection errors in pixels and telemetry deviations in the display's
// unit. A change shows in both.
constexpr int kErrorDecimals = 4;
constexpr int kCoordinateDecimals = 3;
/// As the georeferencing shows residuals and accuracies: thousandths of the unit (millimetres where it is the metre).
constexpr int kResidualDecimals = 3;
/// Overlap counts from 0 to this, the last also standing for more.
constexpr int kOverlapClasses = 9;
// Cells along the longer side of the surface model in the overlap map. The cell size follows from
// it, so a model 350 m long is sampled every 0.5 m and the raster's size does not grow with the
// site.
constexpr int kOverlapSide = 700;

QString tr(const char* key) {
    return QCoreApplication::translate("MorReport", key);
}

/// With the group marks of the language, as the window writes counts.
QString count(std::size_t value) {
    return QLocale().toString(qulonglong(value));
}

void writeImages(DocxDocument& document, const MorvaneImageSet& images) {
    const Bundle& bundle = *images.bundle();
    document.addHeading(tr("images"));
    // Without views the camera table is left out too, even if the bundle holds intrinsics.
    if (bundle.views.empty()) {
        document.addParagraph(tr("no_images"), DocxDocument::Style::Note);
        return;
    }
    // Whether an image is enabled stands in the image set's metadata, not in the bundle's views,
    // hence a loop of its own.
    std::size_t enabled = 0;
    for (const auto& [id, metadata] : images.allMetadata())
        enabled += metadata->isEnabled() ? 1 : 0;
    // Counted per view through its pose: two views that share one prior pose add two.
    std::size_t located = 0;
    for (const auto& [id, view] : bundle.views)
        located += bundle.poses_prior.contains(view.id_pose) ? 1 : 0;
    document.addTable({.rows = {{tr("images_total"), count(bundle.views.size())},
                                {tr("images_enabled"), count(enabled)},
                                {tr("images_oriented"), count(bundle.orientedViewCount())},
                                {tr("images_with_position"), count(located)},
                                {tr("cameras"), count(bundle.intrinsics_prior.size())}},
                       .header = false});

    DocxDocument::Table cameras{.rows = {{tr("camera"), tr("camera_images"), tr("camera_size"),
                                          tr("camera_focal_nominal"), tr("camera_focal_adjusted")}}};
    // One row per intrinsic, also for one that no view refers to, which then shows 0 images.
    for (const auto& [id, intrinsic] : bundle.intrinsics_prior) {
        const auto images =
            std::ranges::count_if(bundle.views, [&](const auto& v) { return v.second.id_intrinsic == id; });
        const QString name = intrinsic.cameraName();
        const std::shared_ptr<CameraModel> model = bundle.cameraModel(id);
        // The model's first parameter is printed as the adjusted focal length, in pixels, while
        // the nominal one beside it is in millimetres, so the two columns cannot be compared
        // directly. A camera without a model, or with a model without parameters, gets the "not
        // available" text.
        const QString focal =
            model && !model->parameters().empty() ? numberWithUnit(model->parameters()[0], 2, "px") : tr("n_a");
        // A camera without a name is listed by its id, so that its row can still be told apart.
        cameras.rows.push_back(
            {name.isEmpty() ? QString::number(id) : name, count(std::size_t(images)),
             QString("%1 × %2").arg(intrinsic.image_size.width()).arg(intrinsic.image_size.height()),
             std::isfinite(intrinsic.focal_length) ? numberWithUnit(intrinsic.focal_length, 2, "mm") : tr("n_a"),
             focal});
    }
    document.addTable(cameras);
}

void writeOrientation(DocxDocument& document, const Bundle& bundle, const CsHandler& display) {
    document.addHeading(tr("orientation"));
    if (!bundle.hasOrientedViews()) {
        document.addParagraph(tr("not_oriented"), DocxDocument::Style::Note);
        return;
    }
    const auto errors = meanReprojectionError(bundle);
    // Keyed by view id, as the lookup in the table of positions below relies on. A view may be
    // absent.
    const QMap<std::uint64_t, Eigen::Vector3d> deviations = bundle.priorCenterDeviations();
    DocxDocument::Table figures{
        .rows = {{tr("tie_points"), count(bundle.landmarks.size())},
                 {tr("reprojection_error_mean"), numberWithUnit(errors.mean, kErrorDecimals, "px")},
                 {tr("reprojection_error_rms"), numberWithUnit(errors.rms, kErrorDecimals, "px")}},
        .header = false};
    // Without deviations the two telemetry rows are left out instead of showing zero, and the
    // division by their number is not reached.
    if (!deviations.isEmpty()) {
        Eigen::Vector3d squares = Eigen::Vector3d::Zero();
        for (const Eigen::Vector3d& deviation : deviations)
            squares += deviation.cwiseAbs2();
        // Root mean square per axis; the plan figure then joins the first two. Deviations (3, 0,
        // 1) and (0, 4, 1) give squares (9, 16, 2), means (4.5, 8, 1), a plan value of √12.5 ≈
        // 3.54 and a height value of 1. That plan value equals the root mean square of the
        // horizontal distances 3 and 4.
        const Eigen::Vector3d rms = (squares / double(deviations.size())).cwiseSqrt();
        figures.rows.push_back(
            {tr("telemetry_deviation_plan"), formatLength(std::hypot(rms.x(), rms.y()), display, kErrorDecimals)});
        figures.rows.push_back({tr("telemetry_deviation_height"), formatLength(rms.z(), display, kErrorDecimals)});
    }
    document.addTable(figures);

    document.addHeading(tr("camera_positions"), 2);
    DocxDocument::Table positions{.rows = {{tr("image"), report::axisHeader(1, display), report::axisHeader(2, display),
                                            report::axisHeader(3, display), tr("telemetry_deviation")}}};
    for (const auto& [id, view] : bundle.views) {
        // A view needs both an adjusted pose and the oriented state to get a row, so this table
        // can be shorter than the number of images given above.
        const auto pose = bundle.poses.find(view.id_pose);
        if (pose == bundle.poses.end() || !bundle.isViewOriented(id))
            continue;
        const Eigen::Vector3d centre = pose->second.center();
        // The full 3D distance for this one image, unlike the split into plan and height above. An
        // image without a deviation keeps its row and coordinates.
        const QString deviation =
            deviations.contains(id) ? formatLength(deviations[id].norm(), display, kErrorDecimals) : tr("n_a");
        positions.rows.push_back({QFileInfo(view.image_path).completeBaseName(),
                                  formatCoordinate(1, centre, display, kCoordinateDecimals),
                                  formatCoordinate(2, centre, display, kCoordinateDecimals),
                                  formatCoordinate(3, centre, display, kCoordinateDecimals), deviation});
    }
    document.addTable(positions);
}

/// Each mark's distance from where its photograph shows the adjusted point, worst first, so that a wrong one can be
/// found.
void writeMarkResiduals(DocxDocument& document, const Bundle& bundle) {
    // Bundles without marks get no heading either, so no empty subsection appears.
    const std::vector<MarkResidual> marks = markResiduals(bundle);
    if (marks.empty())
        return;
    document.addHeading(tr("gcp_marks"), 2);
    DocxDocument::Table table{.rows = {{tr("gcp_name"), tr("image"), tr("mark_residual")}}, .firstNumberColumn = 2};
    // Keeps the order in which `markResiduals` returns the marks; nothing is sorted here. `at`
    // throws for an unknown id, so the marks have to come from this same bundle.
    for (const MarkResidual& mark : marks)
        table.rows.push_back({bundle.ground_control_points_prior.at(mark.gcpId).name,
                              QFileInfo(bundle.views.at(mark.viewId).image_path).fileName(), markResidualText(mark)});
    document.addTable(table);
}

/// The root mean square residuals of each kind of point, as the georeferencing showed them.
void writeResidualRms(DocxDocument& document, const Bundle& bundle, const CsHandler& display) {
    const GcpResidualSummary summary =
        summarizeResiduals(bundle.ground_control_points_prior, bundle.ground_control_points);
    // The translated text behind `key` takes the number of points, so the first column names the
    // kind of point and how many the figures rest on.
    const auto row = [&](const char* key, const ResidualRms& rms) {
        return QStringList{
            tr(key).arg(QLocale().toString(qulonglong(rms.count))), formatLength(rms.plan, display, kResidualDecimals),
            formatLength(rms.height, display, kResidualDecimals), formatLength(rms.total, display, kResidualDecimals)};
    };
    DocxDocument::Table table{.rows = {{QString(), tr("rms_plan"), tr("rms_height"), tr("rms_total")}}};
    if (summary.gcps.count > 0)
        table.rows.push_back(row("rms_gcps", summary.gcps));
    if (summary.validation.count > 0)
        table.rows.push_back(row("rms_validation", summary.validation));
    // The header counts as one row, so a table without any residuals is not written at all.
    if (table.rows.size() > 1)
        document.addTable(table);
}

/// As the georeferencing's summary writes a residual's length beside the accuracy that its warnings compare it with.
int totalDecimals(const Eigen::Vector3d& residual, const Bundle::ById<double>& accuracies, std::uint64_t gcpId,
                  const CsHandler& display) {
    // A point without an adjusted accuracy has nothing to be compared with and keeps the usual
    // decimals.
    const auto accuracy = accuracies.find(gcpId);
    if (accuracy == accuracies.end())
        return kResidualDecimals;
    // Both values are brought into the display's unit before the decimals are chosen, because it
    // is the printed figures that must be told apart: with a factor of 0.3048, a residual of
    // 0.03048 m counts as 0.1.
    const double unitFactor = display.axis(1).unitFactor;
    return residualDecimals(residual.norm() / unitFactor, accuracy->second / unitFactor, kResidualDecimals);
}

// Lists each surveyed point in one of three ways: marked in a single photograph, not triangulated,
// or with its differences. After the table come the root mean squares, the drawn accuracy if there
// is one, the warnings and the single marks.
void writeGroundControl(DocxDocument& document, const Bundle& bundle, const CsHandler& display) {
    document.addHeading(tr("ground_control_points"));
    if (bundle.ground_control_points_prior.empty()) {
        document.addParagraph(tr("no_ground_control_points"), DocxDocument::Style::Note);
        return;
    }
    DocxDocument::Table table{.rows = {{tr("gcp_name"), tr("gcp_kind"), tr("gcp_error_axis1"), tr("gcp_error_axis2"),
                                        tr("gcp_error_axis3"), tr("gcp_error_3d")}},
                              .firstNumberColumn = 2};
    // The translated headers hold a placeholder for the axis abbreviation. Columns 2 to 4 belong
    // to axes 1 to 3, the order in which the rows below are filled.
    table.rows.front()[2] = table.rows.front()[2].arg(display.axisAbbreviation(1));
    table.rows.front()[3] = table.rows.front()[3].arg(display.axisAbbreviation(2));
    table.rows.front()[4] = table.rows.front()[4].arg(display.axisAbbreviation(3));
    const std::vector<OneMarkPoint> once = oneMarkPoints(bundle, bundle.ground_control_points);
    const Bundle::ById<double> accuracies = adjustedAccuracies(bundle);
    for (const auto& [id, prior] : bundle.ground_control_points_prior) {
        // A set `control` flag marks a validation point, and an unset one a ground control point.
        // The overview picture chooses its colours by the same rule.
        QStringList row{prior.name, prior.control ? tr("validation_point") : tr("ground_control_point")};
        const auto estimate = bundle.ground_control_points.find(id);
        const auto onlyMark = std::ranges::find(once, id, &OneMarkPoint::gcpId);
        // Tested before the estimate, so a point with a single mark is reported as such even if
        // the bundle holds a position for it.
        if (onlyMark != once.end()) {
            // The message takes the first error column, and the three empty cells keep the row at
            // the six columns of the header.
            row << tr("marked_once").arg(QFileInfo(bundle.views.at(onlyMark->viewId).image_path).fileName())
                << QString() << QString() << QString();
        } else if (estimate == bundle.ground_control_points.end() || !estimate->second.position.allFinite()) {
            // Reached when there is no estimate or when its position is not finite, which would
            // make every difference below meaningless.
            row << tr("not_triangulated") << QString() << QString() << QString();
        } else {
            // Differences of displayed coordinates, so that their signs follow the axes: surveyed minus measured, as
            // the georeferencing shows them.
            const Eigen::Vector3d& a = prior.position;
            const Eigen::Vector3d& b = estimate->second.position;
            // A coordinate surveyed at 100.250 and measured at 100.262 prints -0.012. Converting
            // both positions before subtracting also brings the difference into the unit of its
            // axis.
            for (int axis = 1; axis <= 3; ++axis)
                row << plainNumber(display.toAxis(axis, a.x(), a.y(), a.z()) -
                                       display.toAxis(axis, b.x(), b.y(), b.z()),
                                   kResidualDecimals);
            // Taken from the stored positions, not from the three printed differences, so rounding
            // and the directions of the displayed axes do not affect it.
            row << formatLength((a - b).norm(), display, totalDecimals(a - b, accuracies, id, display));
        }
        table.rows.push_back(row);
    }
    document.addParagraph(tr("gcp_error_sign"), DocxDocument::Style::Note);
    document.addTable(table);
    writeResidualRms(document, bundle, display);
    if (bundle.gcp_adjustment.drawn_accuracy > 0)
        document.addParagraph(
            tr("drawn_accuracy").arg(formatLength(bundle.gcp_adjustment.drawn_accuracy, display, kResidualDecimals)));
    // The warnings get the factor and the unit of axis 1, the same axis that `formatLength` uses,
    // so their lengths match the table's.
    for (const QString& warning : adjustmentWarnings(bundle, display.axis(1).unitFactor, display.axisUnit(1)))
        document.addParagraph(warning, DocxDocument::Style::Note);
    writeMarkResiduals(document, bundle);
}

void writePointCloud(DocxDocument& document, const MorvanePointCloud* cloud, const CsHandler& display) {
    document.addHeading(tr("point_cloud"));
    if (!cloud) {
        document.addParagraph(tr("no_point_cloud"), DocxDocument::Style::Note);
        return;
    }
    const Eigen::AlignedBox3d box = cloud->boundingBox();
    const Eigen::Vector3d size = box.sizes();
    // The density divides the number of points by the plan area of the bounding box, so a cloud
    // that fills only part of its box shows a lower value than its surface has. The squared unit
    // factor turns points per square metre into points per square display unit: 1,000,000 points
    // over 100 m × 50 m are 200 per m², or about 18.58 with a factor of 0.3048. A box without area
    // has no density.
    document.addTable(
        {.rows = {{tr("name"), cloud->name()},
                  {tr("points"), count(cloud->size())},
                  {tr("extent"), QString("%1 × %2 × %3")
                                     .arg(formatLength(size.x(), display, 2), formatLength(size.y(), display, 2),
                                          formatLength(size.z(), display, 2))},
                  {tr("density"),
                   box.sizes().head<2>().prod() > 0
                       ? numberWithUnit(double(cloud->size()) / box.sizes().head<2>().prod() *
                                            std::pow(display.axis(1).unitFactor, 2),
                                        2, '/' + display.axis(1).unitSymbol + QvUtils::superscriptNumber(2))
                       : tr("n_a")}},
         .header = false});
}

void writeDsm(DocxDocument& document, const MorvaneMeshCloud* dsm, const CsHandler& display) {
    document.addHeading(tr("dsm"));
    if (!dsm) {
        document.addParagraph(tr("no_dsm"), DocxDocument::Style::Note);
        return;
    }
    // The box's heights are relative to the mesh's origin, so the origin's z is added before they
    // are printed: 12.5 with an origin at 400 is shown as 412.5.
    const Eigen::AlignedBox3d box = dsm->boundingBox();
    document.addTable({.rows = {{tr("name"), dsm->name()},
                                {tr("cell_size"), formatLength(dsm->cellSize(), display, 3)},
                                {tr("grid_size"), QString("%1 × %2").arg(dsm->grid().cols()).arg(dsm->grid().rows())},
                                {tr("triangles"), count(dsm->triangleCount())},
                                {tr("height_range"),
                                 QString("%1 – %2").arg(formatLength(box.min().z() + dsm->origin().z(), display, 3),
                                                        formatLength(box.max().z() + dsm->origin().z(), display, 3))}},
                       .header = false});
}

/// The orthophoto with the oriented cameras and the surveyed points over it.
QImage overviewPicture(const MorvaneDOF* orthophoto, const Bundle& bundle) {
    // Grows to take in the oriented cameras and the orthophoto, and thereby settles what the
    // picture covers.
    QRectF world;
    std::vector<std::pair<QPointF, QString>> cameras;
    for (const auto& [id, view] : bundle.views)
        if (bundle.isViewOriented(id)) {
            const Eigen::Vector3d centre = bundle.poses.at(view.id_pose).center();
            cameras.emplace_back(QPointF(centre.x(), centre.y()), QFileInfo(view.image_path).completeBaseName());
            // The tiny size matters: uniting with a `QRectF` of zero width and height leaves the
            // other rectangle unchanged, so a bare point would not extend the world.
            world |= QRectF(cameras.back().first, QSizeF(1e-9, 1e-9));
        }
    if (orthophoto)
        world |= orthophoto->worldRect();
    // With neither an oriented camera nor an orthophoto the result is null, and `generate` then
    // leaves out the heading as well.
    if (world.isEmpty())
        return {};
    // Five percent of the longer side on all four sides keeps symbols at the edge in view: 200 m ×
    // 100 m becomes 220 m × 120 m.
    const double margin = 0.05 * std::max(world.width(), world.height());
    const report::PlanFrame frame =
        report::PlanFrame::around(world.adjusted(-margin, -margin, margin, margin), report::kPictureSide);
    QImage picture(frame.size, QImage::Format_ARGB32_Premultiplied);
    // Shows wherever the orthophoto is missing or transparent.
    picture.fill(QColor(40, 44, 52));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (orthophoto)
        painter.drawImage(0, 0, report::drawOrthophoto(*orthophoto, frame));
    QFont font("Liberation Sans");
    // Label and symbol sizes follow the picture's width, with lower limits for narrow pictures:
    // 1800 pixels give a font of 20 and a radius of 9.
    font.setPixelSize(std::max(12, frame.size.width() / 90));
    painter.setFont(font);
    const double radius = std::max(5, frame.size.width() / 200);
    for (const auto& [position, name] : cameras) {
        const QPointF at = frame.toPixel(position);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(255, 215, 0));
        painter.drawEllipse(at, radius, radius);
        // The label is drawn as a path to give it an outline that reads on light and dark ground.
        // The black stroke has to come before the white fill, or it would cover part of the
        // letters.
        QPainterPath text;
        text.addText(at + QPointF(radius * 1.5, -radius * 0.5), font, name);
        painter.strokePath(text, QPen(Qt::black, 3));
        painter.fillPath(text, Qt::white);
    }
    // Painted after the cameras, so the points lie on top. They do not widen `world`: a point
    // beyond its margin falls outside the picture.
    for (const auto& [id, prior] : bundle.ground_control_points_prior) {
        const QPointF at = frame.toPixel({prior.position.x(), prior.position.y()});
        // Pixel rows count downwards, so the negative offset is the tip and the triangle points
        // up.
        const QPolygonF triangle(QVector<QPointF>{at + QPointF(0, -radius * 1.6), at + QPointF(radius * 1.4, radius),
                                                  at + QPointF(-radius * 1.4, radius)});
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(prior.control ? QColor(255, 140, 0) : QColor(0, 160, 0));
        painter.drawPolygon(triangle);
    }
    return picture;
}

std::vector<int> overlapColors() {
    std::vector<int> colors{int(qRgb(255, 255, 255))};
    for (int i = 1; i <= kOverlapClasses; ++i)
        colors.push_back(int(QColor::fromHsvF(0.75 * (kOverlapClasses - i) / (kOverlapClasses - 1), 0.85, 0.95).rgb()));
    return colors;
}

/// How many cameras see each place of the surface model, with a legend of the colours.
QImage overlapPicture(const Bundle& bundle, const MorvaneMeshCloud& dsm, Approximator::Proxy* progress) {
    const Eigen::AlignedBox3d box = dsm.boundingBox();
    const double side = std::max(box.sizes().x(), box.sizes().y());
    // Written as a negation so that a side that is not a number ends here too, as does the
    // negative size of an empty box.
    if (!(side > 0))
        return {};
    const std::vector<int> colors = overlapColors();
    OrthophotoOverlapCalculation calculation;
    calculation.setBundle(&bundle);
    calculation.setMesh(&dsm);
    calculation.setPixelSize(side / kOverlapSide);
    calculation.setColors(colors);
    const MorvaneDOF::Ptr overlap = calculation.run(progress);
    if (!overlap || overlap->subimages().empty())
        return {};
    const report::PlanFrame frame = report::PlanFrame::around(overlap->worldRect(), report::kPictureSide);
    // The legend is a strip below the map, a fourteenth of its height: under 1400 pixels it has
    // 100, with the swatches from 15 to 55 and the labels from there to 100.
    const int legendHeight = frame.size.height() / 14;
    QImage picture(frame.size + QSize(0, legendHeight), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, report::drawOrthophoto(*overlap, frame));
    QFont font("Liberation Sans");
    font.setPixelSize(legendHeight / 3);
    painter.setFont(font);
    const double cell = double(frame.size.width()) / colors.size();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const QRectF swatch(i * cell, frame.size.height() + legendHeight * 0.15, cell, legendHeight * 0.4);
        painter.fillRect(swatch, QColor(QRgb(colors[i])));
        painter.setPen(Qt::black);
        painter.drawRect(swatch);
        // The last class also holds all higher counts, so of the ten labels 0 to 9 the final one
        // reads "≥ 9".
        const QString label = i + 1 == colors.size() ? QString("≥ %1").arg(i) : QString::number(i);
        painter.drawText(QRectF(swatch.left(), swatch.bottom(), cell, legendHeight * 0.45), Qt::AlignCenter, label);
    }
    return picture;
}

void writeOrthophoto(DocxDocument& document, const MorvaneDOF* orthophoto, const CsHandler& display) {
    document.addHeading(tr("orthophoto"));
    if (!orthophoto) {
        document.addParagraph(tr("no_orthophoto"), DocxDocument::Style::Note);
        return;
    }
    // Normalised so that width and height are positive in the table whichever way the world
    // rectangle runs.
    const QRectF world = orthophoto->worldRect().normalized();
    document.addTable({.rows = {{tr("name"), orthophoto->name()},
                                {tr("pixels"), QString("%1 × %2").arg(orthophoto->width()).arg(orthophoto->height())},
                                {tr("pixel_size"), formatLength(orthophoto->pixelWidth(), display, 4)},
                                {tr("extent"), QString("%1 × %2").arg(formatLength(world.width(), display, 2),
                                                                      formatLength(world.height(), display, 2))}},
                       .header = false});
    const report::PlanFrame frame = report::PlanFrame::around(world, report::kPictureSide);
    document.addPicture(report::drawOrthophoto(*orthophoto, frame), report::kPictureWidthCm, orthophoto->name());
}

} // namespace

MorReport::MorReport(const MorvaneProject& project, ReportRequest request)
    : m_project(project), m_request(std::move(request)) {}

// Checks the folder first, so that an unusable one fails before the slow work, and saves last,
// once all sections are in the document.
QString MorReport::generate(Approximator::Proxy* progress) const {
    report::checkOutputFolder(m_request.outputFolder);
    const CsHandler& display = report::displayOf(m_request.display);
    const Bundle& bundle = *m_project.imageSet()->bundle();
    // The map needs a surface to look at and cameras that see it; without either, its heading is
    // left out as well.
    const bool hasOverlap = m_request.dsm && bundle.hasOrientedViews();
    std::shared_ptr<Approximator::Main> parts;
    // The weights stand for the tables, the overview, the overlap, the cloud, surface model and
    // orthophoto, and the save. The overlap takes 6 of 11 when it is drawn; otherwise it keeps a
    // token 0.01, so that the later indices stay the same.
    if (progress)
        parts = progress->main({1, 1, hasOverlap ? 6.0 : 0.01, 2, 1});
    // Null without a progress, which is why each `finish` below is guarded.
    const auto part = [&](std::size_t index) { return parts ? &parts->part(index) : nullptr; };

    DocxDocument document(m_request.projectName);
    report::writeHead(document, tr("project_report"), m_request.projectName, m_project.projection(), display);
    writeImages(document, *m_project.imageSet());
    writeOrientation(document, bundle, display);
    // Ground control is reported from the bundle that `photographsInUse` returns, whereas the
    // images and the orientation come from the project's own.
    writeGroundControl(document, *photographsInUse(bundle, *m_project.imageSet(), false), display);
    if (auto* p = part(0))
        p->finish();

    if (const QImage overview = overviewPicture(m_request.orthophoto.get(), bundle); !overview.isNull()) {
        document.addHeading(tr("overview"));
        document.addPicture(overview, report::kPictureWidthCm, tr("overview_caption"));
    }
    if (auto* p = part(1))
        p->finish();

    writePointCloud(document, m_request.pointCloud.get(), display);
    writeDsm(document, m_request.dsm.get(), display);
    // A second-level heading, so it belongs to the surface model's section written just before and
    // has to stay directly after it.
    if (hasOverlap) {
        document.addHeading(tr("overlap"), 2);
        // The calculation reports into its part itself; the other branch has to finish that part
        // by hand.
        document.addPicture(overlapPicture(bundle, *m_request.dsm, part(2)), report::kPictureWidthCm,
                            tr("overlap_caption"));
    } else if (auto* p = part(2)) {
        p->finish();
    }
    writeOrthophoto(document, m_request.orthophoto.get(), display);
    if (auto* p = part(3))
        p->finish();

    const QString path =
        report::documentPath(m_request.outputFolder, m_request.projectName + ' ' + tr("report_file_suffix"));
    document.save(path);
    if (auto* p = part(4))
        p->finish();
    return path;
}
