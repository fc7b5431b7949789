/// The layer list of the CAD tab, driven through its own widgets.
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/layer_list_model.h"
#include "view/cad/panel/layers_tree_view.h"
#include "view/cad/tools/controller.h"
#include "view/widgets/controls/icon_buttons.h"

#include <QAbstractItemModelTester>
#include <QToolBar>
#include <QToolButton>

using namespace support;

namespace {

// Runs the whole CAD tab against a fake host. The controller starts asynchronously, so the
// constructor waits until it runs. It checks this with EXPECT_TRUE because an ASSERT macro returns
// a value and so does not compile in a constructor.
class CadTab : public testing::Test {
protected:
    CadTab() {
        tab.resize(420, 600);
        show(tab);
        EXPECT_TRUE(waitUntil([&] { return controller->isRunning(); }));
    }

    MorvaneGeometryData& data() const { return *project->geometryData(); }

    /// Two layers of three lines each; the second layer is selected.
    void drawTwoLayers() {
        drawing::Layer second;
        second.visible = true;
        second.setName("second");
        data().addLayer(second, true);
        std::vector<drawing::Line> lines;
        for (int k = 0; k < 6; ++k) {
            drawing::Line line;
            line.appendVertex({float(k), 0, 0});
            line.appendVertex({float(k), 1, 0});
            line.layerId = k < 3 ? 0 : 1;
            lines.push_back(line);
        }
        data().addLines(lines, data().origin());
    }

    // Members are built in this order and destroyed in reverse: the project comes from the host,
    // the controller needs the project, and the tab, which uses both host and controller, has to
    // go first.
    support::FakeHost host;
    MorvaneProject::Ptr project = host.project();
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    CsHandler& handler = host.handler;
    QvCadTab tab{host, controller};
};

TEST_F(CadTab, ListsTheLayersAndWritesTheirSwitchesBack) {
    drawTwoLayers();
    GeomDataLayerListModel& model = *tab.layersView()->layerModel();
    // In Fatal mode the tester aborts the run as soon as a model signal or index breaks Qt's model
    // contract, so it watches the layer changes below as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, GeomDataLayerListModel::Name).data().toString(), "second");
    EXPECT_TRUE(model.index(1, GeomDataLayerListModel::Selected).data(Qt::EditRole).toBool());
    EXPECT_TRUE(model.index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(model.index(0, GeomDataLayerListModel::LineWeight).data().toString(), "1.00");

    // A click on the visible switch of the second row hides that layer.
    auto* visible = qobject_cast<IconifiedCheckbox*>(
        tab.layersView()->indexWidget(model.index(1, GeomDataLayerListModel::Visible)));
    ASSERT_TRUE(visible);
    click(*visible);
    EXPECT_TRUE(waitUntil([&] { return !data().layer(1).visible; }));
    // Handles what the visibility change has queued, so that the widget pointer taken next belongs
    // to the settled row.
    processEvents();
    // An edit of elements leaves the rows and their widgets alone.
    QWidget* widget = tab.layersView()->indexWidget(model.index(1, GeomDataLayerListModel::Visible));
    drawing::Line extra;
    extra.appendVertex({0, 0, 0});
    data().addLine(extra, data().origin());
    EXPECT_EQ(tab.layersView()->indexWidget(model.index(1, GeomDataLayerListModel::Visible)), widget);
}

TEST_F(CadTab, DeletingALayerForgetsTheSelectionFirst) {
    drawTwoLayers();
    controller->session().applyAreaSelection(false, {4, 5}, {}, {}, {});
    ASSERT_EQ(controller->session().selectedIndices(cad::LineElement).size(), 2u);
    QToolBar* layerBar = nullptr;
    for (QToolBar* bar : tab.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == "Delete layer")
                layerBar = bar;
    ASSERT_TRUE(layerBar);
    {
        const auto answer = expectMessage("Do you want to delete layer", QMessageBox::Yes);
        for (QAction* action : layerBar->actions())
            if (action->text() == "Delete layer")
                click(*layerBar->widgetForAction(action));
    }
    ASSERT_TRUE(waitUntil([&] { return data().lines().size() == 3; }));
    EXPECT_TRUE(controller->session().selectedIndices(cad::LineElement).empty());
    // With the selection forgotten this has nothing to delete; stale indices would show up here as
    // a changed count.
    controller->session().deleteSelection();
    processEvents();
    EXPECT_EQ(data().lines().size(), 3);
}

} // namespace
