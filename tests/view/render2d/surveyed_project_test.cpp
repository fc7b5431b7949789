// The orthophoto view of a project that a survey script computed, with CAD data, a measurement and its volume, to be
// looked at. It runs when TOLLVIK_BEACH_SITE names the folder of a processed survey, as the window's long tests do.
#include "orthophoto_fixture.h"
#include "support/host/fake_host.h"

#include "survey/profile/profile_calculation.h"
#include "view/render2d/items/volume_item.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/render2d/profile/profile_viewer.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QDir>
#include <QGraphicsScene>

using namespace render2d_test;

namespace {

// Vertices are stored relative to `origin`, which takes x and y from `centre` and leaves z at 0.
// The heights below (190 and 191.25) are therefore absolute, while x and y are offsets in metres
// from the centre.
void addDrawing(MorvaneGeometryData& data, const QPointF& centre) {
    const Eigen::Vector3d origin(centre.x(), centre.y(), 0);
    // `layer` is a copy, so the visibility takes effect only once setLayer writes it back.
    drawing::Layer layer = data.layer(MorvaneGeometryData::kDefaultLayer);
    layer.visible = true;
    data.setLayer(MorvaneGeometryData::kDefaultLayer, layer);
    data.setRendered(true);

    drawing::Line outline = data.createLine();
    for (const auto& [x, y] : {std::pair(-14.f, -6.f), {-4.f, -6.f}, {-4.f, 2.f}, {-14.f, 2.f}})
        outline.appendVertex({x, y, 190});
    outline.closed = true;
    outline.color = qRgb(60, 160, 255);
    data.addLine(outline, origin);

    drawing::Point point = data.createPoint();
    point.location = {6, 8, 191.25f};
    point.name = "P1";
    point.code = "stake";
    data.addPoint(point, origin);

    drawing::Measurement measurement = data.createMeasurement();
    // With `closed` set, these three vertices enclose a triangle of 102 square metres: its edges
    // (14, 2) and (10, 16) from the first vertex give (14 * 16 - 2 * 10) / 2.
    for (const auto& [x, y] : {std::pair(2.f, -12.f), {16.f, -10.f}, {12.f, 4.f}})
        measurement.appendVertex({x, y, 190});
    measurement.closed = true;
    measurement.displayDist2d = true;
    measurement.displayArea2d = true;
    measurement.color = qRgb(255, 220, 0);
    data.addMeasurement(measurement, origin);
}

} // namespace

TEST(SurveyedProjectOnScreen, ShowsTheOrthophotoWithCadDataMeasurementsAndTheVolume) {
    const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
    if (site.isEmpty())
        GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed survey";
    const QString path = QDir(site).filePath("site.qvx");
    const MorvaneProject::Ptr project = MorvaneProject::load(path);
    // These checks stop the test before front() is called on an empty list, which would be
    // undefined.
    ASSERT_FALSE(project->renderedDOFs().empty());
    ASSERT_FALSE(project->renderedVolumes().empty());
    // The drawing, the profile line and the zoomed picture are all placed around this point, so
    // that they appear together with the volume.
    const QPointF centre = project->renderedVolumes().front()->selectionPolygon.boundingRect().center();
    addDrawing(*project->geometryData(), centre);
    ASSERT_FALSE(project->renderedPointClouds().empty());
    ProfileCalculation::Options options;
    options.transverse = true;
    options.transverseDistance = 10;
    options.transverseLeft = options.transverseRight = 12;
    // The line runs 47 m east and 33 m north, about 57 m in all, so cross sections 10 m apart fit
    // along it several times.
    options.definitionLine = QPolygonF() << centre + QPointF(-25, -18) << centre + QPointF(22, 15);
    Approximator::Root progress;
    project->addProfiles({ProfileCalculation::run(project->renderedPointClouds().front(), options, progress)},
                         options.transverseDistance);
    ASSERT_FALSE(project->renderedProfiles().empty());

    const CsHandler csHandler = CsHandler::fromUnit("m", 1);
    QStatusBar statusBar;
    QvDofRenderArea view(csHandler, project, &statusBar);
    VolumeHeatmapModel model(project);
    model.updateRanges(true);
    view.setVolumeHeatmapModel(&model);
    view.resize(1280, 900);
    support::show(view);
    view.render(project->renderedDOFs(), true);
    settledPicture(view);
    support::screenshot(view, "surveyed_project_orthophoto");

    // The scene square of 60 by 60 starts 30 before the volume's centre on both axes, which puts
    // the centre in the middle of the view.
    view.fitInView(QRectF(view.worldToScene(centre) - QPointF(30, 30), QSizeF(60, 60)), Qt::KeepAspectRatio);
    // The scene keeps ownership of the item. If it holds several volume items, the last one met is
    // used.
    VolumeGraphicsItem* volume = nullptr;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* found = dynamic_cast<VolumeGraphicsItem*>(item))
            volume = found;
    ASSERT_TRUE(volume);
    // The heat map is made in the background once the view has been painted, so the condition
    // paints on each attempt instead of just looking at the item.
    EXPECT_TRUE(support::waitUntil([&] {
        settledPicture(view);
        return !volume->isGenerating() && !volume->heatmapImage().isNull();
    }));
    support::screenshot(view, "surveyed_project_volume_and_cad");

    support::FakeHost host;
    host.currentProject = project;
    host.shownHandler = &csHandler;
    ProfileViewer viewer(host);
    // The viewer lives on the stack, so closing it must not make Qt delete it.
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.resize(1280, 900);
    viewer.renderArea()->setVerticalExaggeration(3);
    viewer.renderArea()->reloadProfiles(true);
    support::show(viewer);
    support::clickButton(viewer, "Profile points");
    support::screenshot(viewer, "surveyed_project_profiles");
    viewer.renderArea()->showProfile(project->renderedProfiles().front());
    support::screenshot(viewer, "surveyed_project_longitudinal_profile");
}
