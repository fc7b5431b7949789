/*
 * Runs the command that triangulates a mesh from CAD points in a whole window, once with enough
 * points and once with too few. Each test writes layers and points straight into the project's
 * drawing, sets up a handler for the layer dialog and then triggers the command, so that the
 * handler can answer the dialog. The outcome is read from the project's meshes, the current side
 * tab, the job error and, where OpenGL is at hand, the mesh's renderer.
 */
#include "window_fixture.h"

#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/render/renderers/mesh_render.h"

#include <QLabel>
#include <QTabWidget>

using namespace support;

namespace {

/// A square of points 10 m a side at map coordinates, its corners 1 m lower than its centre, on a visible layer, and
/// one point far out on a hidden one.
void drawSurvey(MorvaneGeometryData& drawing) {
    const auto layerOf = [&](const QString& name, bool visible) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = visible;
        return drawing.addLayer(layer);
    };
    const int ground = layerOf("Ground", true);
    const int other = layerOf("Trees", false);
    std::vector<MorvaneGeometryData::Point> points;
    const auto add = [&](int layer, const Eigen::Vector3f& at) {
        MorvaneGeometryData::Point point;
        point.layerId = layer;
        point.location = at;
        points.push_back(point);
    };
    for (const Eigen::Vector3f& corner :
         {Eigen::Vector3f(0, 0, 0), Eigen::Vector3f(10, 0, 0), Eigen::Vector3f(10, 10, 0), Eigen::Vector3f(0, 10, 0)})
        add(ground, corner);
    add(ground, {5, 5, 1});
    add(other, {50, 50, 3});
    drawing.addPoints(std::move(points), kSite);
}

/// The window on a new project.
class CadMeshCommand : public WindowFixture {
protected:
    CadMeshCommand() { start(); }
};

} // namespace

TEST_F(CadMeshCommand, TheMeshOfTheChosenLayersShowsInItsTabColouredByHeight) {
    const auto project = window->view().project();
    drawSurvey(*project->geometryData());
    {
        // The handler must be alive when the command opens its dialog. The block ends it before
        // the next one is set up for the same dialog type.
        const auto cancel =
            expectDialog<CADLayerSelectionDialog>([](QDialog& dialog) { clickButton(dialog, "Cancel"); });
        triggerAction(*window, "Triangulate mesh from CAD data");
    }
    EXPECT_TRUE(project->meshes().empty());

    QString title;
    QStringList texts;
    {
        // The title and the labels are copied out while the dialog exists and are checked after
        // the command has returned.
        const auto calculate = expectDialog<CADLayerSelectionDialog>([&](QDialog& dialog) {
            title = dialog.windowTitle();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            screenshot(dialog, "cad_triangulation_layers");
            clickButton(dialog, "Calculate");
        });
        triggerAction(*window, "Triangulate mesh from CAD data");
    }
    EXPECT_EQ(title, "Mesh triangulation");
    EXPECT_TRUE(texts.contains("Points from selected layers will be used as vertex points in triangulation."))
        << texts.join('|').toStdString();
    // Fatal on failure, because front() of an empty list is undefined.
    ASSERT_EQ(project->meshes().size(), 1u);
    const MorvaneMesh& mesh = *project->meshes().front();
    EXPECT_EQ(window->view().sideTabs().currentWidget(), window->view().meshTab());
    SKIP_WITHOUT_OPEN_GL();
    QvRenderArea* view = window->view().renderArea();
    ASSERT_NE(view, nullptr);
    // The renderer can come later than the mesh itself, and it is looked up by the mesh's address.
    ASSERT_TRUE(waitUntil([&] { return view->meshRenderer(&mesh) != nullptr; }));
    EXPECT_TRUE(view->meshRenderer(&mesh)->heightmapEnabled());
    EXPECT_TRUE(view->meshRenderer(&mesh)->shadingEnabled());
    // Five points, four of them on the hull, give 2 * 5 - 2 - 4 = 4 triangles. With the hidden
    // point at (50, 50) there would be six.
    EXPECT_EQ(mesh.triangleCount(), 4u) << "the centre and the corners of the visible layer";
}

TEST_F(CadMeshCommand, TooFewPointsAreReportedAndAddNothing) {
    const auto project = window->view().project();
    MorvaneGeometryData& drawing = *project->geometryData();
    drawing::Layer layer;
    layer.setName("Pair");
    layer.visible = true;
    const int key = drawing.addLayer(layer);
    // Two points, at x = 0 and x = 1, are one short of a triangle.
    std::vector<MorvaneGeometryData::Point> points(2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].layerId = key;
        points[i].location = Eigen::Vector3f(float(i), 0, 0);
    }
    drawing.addPoints(std::move(points), kSite);
    // Taken before the command, so that a change of tab shows as a different pointer.
    const QWidget* before = window->view().sideTabs().currentWidget();
    {
        const auto calculate =
            expectDialog<CADLayerSelectionDialog>([](QDialog& dialog) { clickButton(dialog, "Calculate"); });
        triggerAction(*window, "Triangulate mesh from CAD data");
    }
    EXPECT_THAT(takeJobError().toStdString(), testing::HasSubstr("Too few points"));
    EXPECT_TRUE(project->meshes().empty());
    EXPECT_EQ(window->view().sideTabs().currentWidget(), before) << "no mesh, no change of tab";
}
