#include "io/object_files.h"
#include "pointcloud/color/color_based_selection.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/classification/classification_wizard.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds_fixture.h"
#include "view/widgets/controls/colorbox_selector.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVector3D>

using namespace support;

namespace {

class PointCloudTab : public testing::Test {
protected:
    PointCloudTab() { registerProjectMetaTypes(); }

    MorvaneProject& project() { return *host.project(); }
    QAbstractButton& button(const QString& text) { return findButton(*tab, text); }
    /// The enabled buttons among those whose state the tab sets.
    QStringList enabledCommands() {
        QStringList enabled;
        for (const char* text :
             {"Delete", "Undo", "Redo", "Merge", "Duplicate", "Calculate profile", "Classification",
              "Automatic registration", "Generate CAD points", "Reduce point cloud", "X-ray", "Manual registration"})
            for (const QAbstractButton* shown : tab->findChildren<QAbstractButton*>())
                if (shown->text() == text && shown->isEnabled())
                    enabled << text;
        return enabled;
    }

    /// "Entry", "Entry (off)" for a disabled one, "Menu >" for a submenu, "|" for a separator.
    static QStringList entries(const QMenu& menu) {
        QStringList listed;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                listed << "|";
            else
                listed << action->text() + (action->menu() ? " >" : "") + (action->isEnabled() ? "" : " (off)");
        }
        return listed;
    }

    QStringList menuOf(const QModelIndex& index) {
        std::unique_ptr<QMenu> menu(tab->makeContextMenu(index));
        return menu ? entries(*menu) : QStringList{"(none)"};
    }

    FakeTabHost host;
    std::unique_ptr<QvPointCloudTab> tab;
};

TEST_F(PointCloudTab, EnablesItsCommandsByTheClouds) {
    struct Case {
        const char* name;
        std::vector<bool> rendered;
        QStringList enabled;
    };
    // The profile's definition line is drawn top-down in orthographic mode, which this view model allows.
    const Case cases[] = {
        {"empty project", {}, {"Merge", "Calculate profile"}},
        {"one hidden cloud",
         {false},
         {"Merge", "Calculate profile", "Classification", "Generate CAD points", "Reduce point cloud",
          "Manual registration"}},
        {"one rendered cloud",
         {true},
         {"Delete", "Duplicate", "Calculate profile", "Classification", "Generate CAD points", "Reduce point cloud",
          "Manual registration"}},
        {"two, one rendered",
         {true, false},
         {"Delete", "Duplicate", "Calculate profile", "Classification", "Automatic registration", "Generate CAD points",
          "Reduce point cloud", "Manual registration"}},
        {"two rendered",
         {true, true},
         {"Delete", "Merge", "Calculate profile", "Classification", "Automatic registration", "Generate CAD points",
          "Reduce point cloud", "Manual registration"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        host.base.currentProject = MorvaneProject::create();
        for (const bool rendered : example.rendered) {
            project().addPointCloud(gridOfPoints("cloud", 100));
            project().pointClouds().back()->setRendered(rendered);
        }
        tab = std::make_unique<QvPointCloudTab>(host);
        QStringList expected = example.enabled;
        // The merge button is there with one of its texts, enabled or not.
        if (example.name == std::string("empty project") || example.name == std::string("one hidden cloud"))
            expected.removeAll("Merge");
        EXPECT_EQ(enabledCommands(), expected);
        const auto checkBox = find<QCheckBox>(*tab).checkState();
        const auto shown = std::ranges::count(example.rendered, true);
        EXPECT_EQ(checkBox, shown == 0                              ? Qt::Unchecked
                            : shown == std::ssize(example.rendered) ? Qt::Checked
                                                                    : Qt::PartiallyChecked);
    }
    // Only the rendered clouds count, with digit grouping.
    project().pointClouds().back()->setRendered(false);
    project().pointClouds().back()->notifyRenderChanged();
    project().addPointCloud(gridOfPoints("large", 12345));
    QStringList labels;
    for (const QLabel* label : tab->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Total: 12,445 points")) << labels.join('|').toStdString();
}

/// The definition line drawn in the 3D view: the button arms the view and keeps the point selection off until the
/// line is confirmed; then every rendered cloud gets its profile. Without top-down mode at hand there is no command.
TEST_F(PointCloudTab, ProfilesTheRenderedCloudsAlongTheLineDrawnInTheView) {
    const auto cloud = gridOfPoints("slope", 400);
    project().addPointCloud(cloud);
    QvRenderArea view(&host.base.handler, host.project(), &host.base.model);
    view.enablePointClouds();
    view.resize(300, 300);
    support::show(view);
    host.base.view = &view;
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    QObject::connect(&view, &QvRenderArea::lineSelectionConfirmed, tab.get(), &QvPointCloudTab::lineSelectionConfirmed);

    view.resetView();
    waitFor(std::chrono::milliseconds(1500));
    {
        const auto options = expectDialog<QvProfileCalculationDialog>(
            [](QvProfileCalculationDialog& dialog) { clickButton(dialog, "Select profile definition line"); });
        clickOn(button("Calculate profile"));
    }
    EXPECT_FALSE(host.viewModel().pointSelection.enabled);
    EXPECT_FALSE(host.viewModel().pointDeselection.enabled);
    ASSERT_TRUE(waitUntil([&] { return host.viewModel().renderTopDown.value; }));
    waitFor(std::chrono::milliseconds(300));
    // Along the tenth row of the grid, whose points lie a metre apart.
    const auto onScreen = [&](double x, double y) {
        const Eigen::Vector3d local = cloud->origin() + Eigen::Vector3d(x, y, 0) - view.rig().worldCenter();
        return view.camera().projectLocal(QVector3D(float(local.x()), float(local.y()), float(local.z())), true);
    };
    const auto from = onScreen(2, 9), to = onScreen(17, 9);
    ASSERT_TRUE(from && to);
    click(view, *from);
    click(view, *to);
    click(view, *to, Qt::RightButton);

    ASSERT_TRUE(waitUntil([&] { return !project().profiles().empty(); }));
    EXPECT_EQ(project().profiles()[0]->name(), "Profile 1");
    EXPECT_FALSE(project().profiles()[0]->points2d.isEmpty());
    EXPECT_TRUE(host.viewModel().pointSelection.enabled);
    EXPECT_FALSE(host.viewModel().pointSelection.value);

    host.viewModel().setRenderTopDownState(false, false);
    EXPECT_FALSE(button("Calculate profile").isEnabled());
    tab.reset();
}

TEST_F(PointCloudTab, ClassificationOpensTheWizardOnTheProject) {
    const auto events = RecordedEvents::install();
    project().addPointCloud(gridOfPoints("cloud", 400));
    tab = std::make_unique<QvPointCloudTab>(host);
    show(*tab);
    QString title;
    {
        const auto wizard = expectDialog<QvClassificationWizard>([&](QvClassificationWizard& shown) {
            title = shown.windowTitle();
            clickButton(shown, "Cancel");
        });
        clickOn(button("Classification"));
    }
    EXPECT_EQ(title, "Classification");
    ASSERT_FALSE(events->events.empty());
    EXPECT_EQ(events->events.back().first, "openClassificationWizard");
}

TEST_F(PointCloudTab, TheListCheckBoxShowsAndHidesEveryCloud) {
    project().addPointCloud(gridOfPoints("A", 10));
    project().addPointCloud(gridOfPoints("B", 10));
    project().pointClouds()[1]->setRendered(false);
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    auto& all = find<QCheckBox>(*tab);
    ASSERT_EQ(all.checkState(), Qt::PartiallyChecked);
    clickOn(all);
    EXPECT_EQ(all.checkState(), Qt::Checked);
    EXPECT_TRUE(project().pointClouds()[1]->isRendered());
    clickOn(all);
    EXPECT_EQ(all.checkState(), Qt::Unchecked);
    EXPECT_TRUE(project().renderedPointClouds().empty());
    screenshot(*tab, "point_cloud_tab_hidden");
}

/// Every entry of the context menu, for each kind of row, and which are enabled.
TEST_F(PointCloudTab, OffersTheEntriesOfEachKindOfRow) {
    auto plain = gridOfPoints("plain", 100);
    auto scanned = gridOfPoints("scanned", 100, MorvanePointCloud::GROUND);
    scanned->storedPoints()[0].setClassCode(MorvanePointCloud::NA);
    scanned->setHasNormals(true);
    scanned->intensity().assign(100, 7);
    scanned->gpsTimes().assign(100, 1.5);
    scanned->returns().assign(100, 1);
    auto timed = gridOfPoints("timed", 100);
    timed->gpsTimes().assign(100, 2.5);
    auto views = std::make_shared<MorvaneExternalViewGroup>("Scans");
    views->addExternalView(std::make_shared<MorvaneExternalView>(
        "pano", kNorthing5M, Eigen::Matrix3d::Identity(), std::make_unique<MorvaneExternalView::EmbeddedImage>()));
    for (const auto& cloud : {plain, scanned, timed})
        project().addPointCloud(cloud);
    project().addExternalViewGroup(views);

    QvRenderArea view(&host.base.handler, host.project(), &host.base.model);
    view.enablePointClouds();
    view.resize(200, 150);
    support::show(view);
    tab = std::make_unique<QvPointCloudTab>(host);
    const PointCloudListModel& model = tab->treeModel();
    const QModelIndex clouds = model.index(0, 0);

    const QStringList commands = {"Transform",
                                  "Clip",
                                  "Reduce point cloud",
                                  "Manual registration",
                                  "Automatic registration",
                                  "|",
                                  "Set class to selected points",
                                  "|",
                                  "Colorize",
                                  "|"};
    const QStringList ending = {"|", "Save as...", "Delete"};
    const QStringList renderer = {"Zoom to this object", "|", "Shading"};
    const QStringList rendererEnd = {"Max rendered points: >", "Point render size: >", "Point color >", "|"};
    const auto join = [](std::initializer_list<QStringList> parts) {
        QStringList all;
        for (const QStringList& part : parts)
            all += part;
        return all;
    };

    struct Case {
        const char* name;
        QModelIndex row;
        QStringList expected;
    };
    const std::vector<Case> withoutView = {
        {"hidden plain cloud", model.index(0, 0, clouds), join({commands, {"Calculate normals"}, ending})},
        {"cloud with normals and scans", model.index(1, 0, clouds),
         join({commands,
               {"Remove normals", "Invert normals", "|", "Remove intensity", "Remove scanning time",
                "Remove return data"},
               ending})},
        {"class 0",
         model.index(0, 0, model.index(1, 0, clouds)),
         {"Set this class to selected points", "|", "Remove (off)"}},
        {"class 2", model.index(1, 0, model.index(1, 0, clouds)), {"Set this class to selected points", "|", "Remove"}},
        {"image group", model.index(0, 0, model.index(1, 0)), {"Remove external image group"}},
        {"image", model.index(0, 0, model.index(0, 0, model.index(1, 0))), {"Remove external image"}},
        {"group row", clouds, {"(none)"}},
    };
    host.base.view = nullptr;
    for (const Case& example : withoutView) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(menuOf(example.row), example.expected);
    }

    host.base.view = &view;
    ASSERT_TRUE(waitUntil([&] { return view.pointCloudRenderer(timed.get()) != nullptr; }));
    const std::vector<Case> withView = {
        {"shown plain cloud", model.index(0, 0, clouds),
         join({renderer, {"Heightmap"}, rendererEnd, commands, {"Calculate normals"}, ending})},
        {"shown cloud with scanning times", model.index(2, 0, clouds),
         join({renderer,
               {"Heightmap >"},
               rendererEnd,
               commands,
               {"Calculate normals", "|", "Remove scanning time"},
               ending})},
    };
    for (const Case& example : withView) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(menuOf(example.row), example.expected);
    }
    std::unique_ptr<QMenu> menu(tab->makeContextMenu(model.index(2, 0, clouds)));
    const QMenu* heights = menu->actions()[3]->menu();
    ASSERT_TRUE(heights);
    EXPECT_EQ(entries(*heights), QStringList({"None", "Height", "scanning time"}));
}

/// A closed square on a named layer and an empty one, as CAD lines in world coordinates.
void drawSquares(MorvaneGeometryData& drawing, const Eigen::Vector3d& corner) {
    for (const char* name : {"Plots", "  "}) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = true;
        const int key = drawing.addLayer(layer);
        MorvaneGeometryData::Line square;
        square.layerId = key;
        square.closed = true;
        const float side = name[0] == 'P' ? 4.5f : 2.5f;
        for (const Eigen::Vector3f& vertex : {Eigen::Vector3f(-0.5f, -0.5f, 0), Eigen::Vector3f(side, -0.5f, 0),
                                              Eigen::Vector3f(side, side, 0), Eigen::Vector3f(-0.5f, side, 0)})
            square.appendVertex(vertex);
        drawing.addLine(square, corner);
    }
}

TEST_F(PointCloudTab, ClipsByEachLayerAndSavesAsTheFileSays) {
    auto cloud = gridOfPoints("site", 100);
    project().addPointCloud(cloud);
    drawSquares(*project().geometryData(), cloud->origin());
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    // The rows are made anew when a cloud arrives.
    const auto choose = [&](const QString& text) {
        const QModelIndex row = tab->treeModel().index(0, 0, tab->treeModel().index(0, 0));
        std::unique_ptr<QMenu> menu(tab->makeContextMenu(row));
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no entry " << text.toStdString();
    };
    {
        const auto layers = expectDialog<CADLayerSelectionDialog>([](QDialog& dialog) {
            screenshot(dialog, "clip_layer_dialog");
            clickButton(dialog, "Calculate");
        });
        choose("Clip");
    }
    QStringList names;
    std::vector<std::size_t> sizes;
    for (const auto& clipped : project().pointClouds()) {
        names << clipped->name();
        sizes.push_back(clipped->size());
    }
    EXPECT_EQ(names, QStringList({"site", "site-clip-Plots", "site-clip"}));
    EXPECT_EQ(sizes, std::vector<std::size_t>({100, 25, 9}));
    EXPECT_FALSE(cloud->isRendered());

    const QTemporaryDir folder;
    const QString path = folder.filePath("site.ply");
    {
        const auto file = expectFileDialog({path});
        choose("Save as...");
    }
    Approximator::Root progress;
    const auto saved = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, host.csHandler());
    ASSERT_EQ(saved->size(), cloud->size());
    EXPECT_LT((saved->worldPosition(99) - cloud->worldPosition(99)).norm(), 1e-3);
}

/// The clip box of the 3D view limits a selection by colour only while it is shown.
TEST_F(PointCloudTab, SelectsByColourInsideTheClipBoxWhileItIsShown) {
    auto cloud = gridOfPoints("grey", 400);
    for (PointXYZRGBL& point : cloud->storedPoints())
        point.setRgb(90, 90, 90);
    project().addPointCloud(cloud);
    QvRenderArea view(&host.base.handler, host.project(), &host.base.model);
    view.enablePointClouds();
    view.resize(200, 150);
    support::show(view);
    host.base.view = &view;
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);

    host.viewModel().setRenderBoundingBox(true);
    const Eigen::Vector3d corner = cloud->origin() - view.rig().worldCenter();
    view.rig().clipBox().setFromMinMax(corner + Eigen::Vector3d(-0.5, -0.5, -10),
                                       corner + Eigen::Vector3d(4.5, 9.5, 10));
    ASSERT_TRUE(view.getBoundingBox().isVisible());

    triggerAction(*tab, "By color");
    ColorBasedSelectionDialog* dialog = tab->colorSelectionDialog();
    ASSERT_TRUE(dialog);
    support::show(*dialog);
    {
        const auto colors = expectDialog<QColorDialog>([](QColorDialog& chooser) {
            chooser.setCurrentColor(QColor(90, 90, 90));
            clickButton(chooser, "OK");
        });
        click(find<QvColorboxSelector>(*dialog));
    }
    clickButton(*dialog, "Apply");
    const auto selected = [&] { return std::ranges::count_if(*cloud, &PointXYZRGBL::isSelected); };
    EXPECT_EQ(selected(), 5 * 10) << "five columns and ten rows lie in the box";

    host.viewModel().setRenderBoundingBox(false);
    ASSERT_FALSE(view.getBoundingBox().isVisible());
    clickButton(*dialog, "Apply");
    EXPECT_EQ(selected(), 400) << "a hidden box limits nothing";
    dialog->close();
    processEvents();
    tab.reset();
}

} // namespace
