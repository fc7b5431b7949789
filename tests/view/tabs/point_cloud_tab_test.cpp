/*
 * Drives the point cloud tab as a user does, by its buttons, check box, row menus and dialogs, and
 * reads the outcome back from the project, the fake host, the recorded events and the tab's
 * signals. A test fills the host's project, builds the tab on the host, and registers an expected
 * dialog or message before the click that brings it up. Where menus or the clip box depend on a 3D
 * view, a real one is put into the host as well. The grid clouds have their points 1 m apart, so
 * expected sizes and counts can be worked out by hand.
 */
#include "core/settings/languages.h"
#include "pointcloud/color/color_based_selection.h"
#include "support/view/view_fixture.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/classification/classification_wizard.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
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
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeView>

using namespace support;

namespace {

// Declared ahead because the fixture calls it, while its definition stands further down beside the
// profile tests that rely on its lines.
void drawTwoRows(MorvaneGeometryData& drawing, const Eigen::Vector3d& corner);

class PointCloudTab : public testing::Test {
protected:
    PointCloudTab() { registerProjectMetaTypes(); }

    // Looks the project up in the host at each call, so a test may replace the host's current
    // project and go on using this.
    MorvaneProject& project() { return *host.project(); }
    /// A grid cloud on show, two CAD lines along its rows, and the tab.
    MorvanePointCloud::Ptr showCloudUnderTwoRows() {
        // The project is complete before the tab is built on it. The lines are placed from the
        // cloud's own origin, so they run through its points.
        const auto cloud = gridOfPoints("site", 100);
        cloud->setRendered(true);
        project().addPointCloud(cloud);
        drawTwoRows(*project().geometryData(), cloud->origin());
        tab = std::make_unique<QvPointCloudTab>(host);
        show(*tab);
        return cloud;
    }
    QAbstractButton& button(const QString& text) { return findButton(*tab, text); }
    /// The enabled buttons among those whose state the tab sets.
    QStringList enabledCommands() {
        // The result follows the order of the text list, not that of the widgets, so expected
        // lists must keep that order. Two enabled buttons with the same text would put it in
        // twice.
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
        // A disabled submenu gets both marks, the arrow first: "Menu > (off)".
        QStringList listed;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                listed << "|";
            else
                listed << action->text() + (action->menu() ? " >" : "") + (action->isEnabled() ? "" : " (off)");
        }
        return listed;
    }

    // The caller owns the menu that the tab makes. A row without a menu gives a null pointer,
    // shown here as "(none)" to set it apart from an empty menu.
    QStringList menuOf(const QModelIndex& index) {
        std::unique_ptr<QMenu> menu(tab->makeContextMenu(index));
        return menu ? entries(*menu) : QStringList{"(none)"};
    }

    // Declared before the tab, which is built on it, so that the tab is destroyed first.
    FakeTabHost host;
    std::unique_ptr<QvPointCloudTab> tab;
};

TEST_F(PointCloudTab, EnablesItsCommandsByTheClouds) {
    // `rendered` has one entry for each cloud to add, and `enabled` lists texts in the order of
    // enabledCommands().
    struct Case {
        const char* name;
        std::vector<bool> rendered;
        QStringList enabled;
    };
    // The last three rows show the differing conditions: merging takes two rendered clouds,
    // duplicating exactly one, and automatic registration a second cloud whether rendered or not.
    const Case cases[] = {
        {"empty project", {}, {"Merge"}},
        {"one hidden cloud",
         {false},
         {"Merge", "Classification", "Generate CAD points", "Reduce point cloud", "X-ray", "Manual registration"}},
        {"one rendered cloud",
         {true},
         {"Delete", "Duplicate", "Calculate profile", "Classification", "Generate CAD points", "Reduce point cloud",
          "X-ray", "Manual registration"}},
        {"two, one rendered",
         {true, false},
         {"Delete", "Duplicate", "Calculate profile", "Classification", "Automatic registration", "Generate CAD points",
          "Reduce point cloud", "X-ray", "Manual registration"}},
        {"two rendered",
         {true, true},
         {"Delete", "Merge", "Calculate profile", "Classification", "Automatic registration", "Generate CAD points",
          "Reduce point cloud", "X-ray", "Manual registration"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        // Each case gets a new project, and the tab is built only after its clouds are in, so this
        // checks the state a tab starts with.
        host.base.currentProject = MorvaneProject::create();
        for (const bool rendered : example.rendered) {
            project().addPointCloud(gridOfPoints("cloud", 100));
            project().pointClouds().back()->setRendered(rendered);
        }
        tab = std::make_unique<QvPointCloudTab>(host);
        // A copy, since "Merge" is taken out again for the first two cases: no enabled button may
        // bear that text there.
        QStringList expected = example.enabled;
        // The merge button is there with one of its texts, enabled or not.
        if (example.name == std::string("empty project") || example.name == std::string("one hidden cloud"))
            expected.removeAll("Merge");
        EXPECT_EQ(enabledCommands(), expected);
        const auto checkBox = find<QCheckBox>(*tab).checkState();
        const auto shown = std::ranges::count(example.rendered, true);
        // Zero has to be tested first. In an empty project the number shown also equals the number
        // of clouds, and the second test alone would ask for a checked box.
        EXPECT_EQ(checkBox, shown == 0                              ? Qt::Unchecked
                            : shown == std::ssize(example.rendered) ? Qt::Checked
                                                                    : Qt::PartiallyChecked);
    }
    // Only the rendered clouds count, with digit grouping.
    project().pointClouds().back()->setRendered(false);
    project().pointClouds().back()->notifyRenderChanged();
    // The last case left two clouds of 100 points. One is hidden just above, so the total is 100 +
    // 12,345 = 12,445, and the hidden 100 must not be in it.
    project().addPointCloud(gridOfPoints("large", 12345));
    QStringList labels;
    for (const QLabel* label : tab->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Total: 12,445 points")) << labels.join('|').toStdString();
}

TEST_F(PointCloudTab, TheTotalFollowsADeletionOfSelectedPointsAndItsUndo) {
    project().addPointCloud(gridOfPoints("cloud", 400));
    tab = std::make_unique<QvPointCloudTab>(host);
    show(*tab);
    // Searches the labels at each call, so it reads the text of the moment. Without such a label
    // it returns an empty text, which fails the comparison instead of crashing.
    const auto total = [this] {
        for (const QLabel* label : tab->findChildren<QLabel*>())
            if (label->text().startsWith("Total"))
                return label->text();
        return QString();
    };
    EXPECT_EQ(total(), "Total: 400 points");
    // Three distinct indices are selected, hence 400 - 3 = 397 after the deletion.
    project().pointClouds()[0]->setSelected(std::vector<std::size_t>{0, 1, 2}, true);
    clickOn(button("Delete selected"));
    EXPECT_EQ(total(), "Total: 397 points");
    screenshot(*tab, "point_cloud_tab_after_delete");
    clickOn(button("Undo"));
    EXPECT_EQ(total(), "Total: 400 points");
}

TEST_F(PointCloudTab, ClassificationOpensTheWizardOnTheProject) {
    SKIP_WITHOUT_OPEN_GL();
    const auto events = RecordedEvents::install();
    project().addPointCloud(gridOfPoints("cloud", 400));
    tab = std::make_unique<QvPointCloudTab>(host);
    show(*tab);
    QString title;
    {
        // Registered before the click, which is what opens the wizard. The title is copied out
        // while the wizard is shown and compared after the scope has closed.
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

/// The classification and the manual registration work in 3D views: where those cannot draw, as with no display, each
/// says so in place of opening a dialog of views that show nothing.
TEST_F(PointCloudTab, TheCommandsThatWorkIn3dViewsSayWhyWhereThoseCannotDraw) {
    // Takes only the platforms that cannot draw, since with usable OpenGL the commands would open
    // their dialogs and no notice would come.
    if (QvRenderArea::isOpenGlUsable())
        GTEST_SKIP() << "the platform offers OpenGL for the 3D views";
    project().addPointCloud(gridOfPoints("cloud", 400));
    tab = std::make_unique<QvPointCloudTab>(host);
    show(*tab);
    for (const char* command : {"Classification", "Manual registration"}) {
        SCOPED_TRACE(command);
        // Made anew for each command, so both have to show the notice themselves.
        const auto notice = expectMessage(QvRenderArea::noOpenGlNotice());
        clickOn(button(command));
        EXPECT_TRUE(notice.wasAnswered());
    }
}

TEST_F(PointCloudTab, TheListCheckBoxShowsAndHidesEveryCloud) {
    project().addPointCloud(gridOfPoints("A", 10));
    project().addPointCloud(gridOfPoints("B", 10));
    project().pointClouds()[1]->setRendered(false);
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    auto& all = find<QCheckBox>(*tab);
    ASSERT_EQ(all.checkState(), Qt::PartiallyChecked);
    // From the partial state a click has to lead to checked, showing the hidden cloud B too. Only
    // the next click hides both.
    clickOn(all);
    EXPECT_EQ(all.checkState(), Qt::Checked);
    EXPECT_TRUE(project().pointClouds()[1]->isRendered());
    clickOn(all);
    EXPECT_EQ(all.checkState(), Qt::Unchecked);
    EXPECT_TRUE(project().renderedPointClouds().empty());
    screenshot(*tab, "point_cloud_tab_hidden");
}

// "Save point cloud as" names the cloud after its file; the next export must find the row on the same cloud, whatever
// its name and place in the list have become.
TEST_F(PointCloudTab, TheSelectedRowStaysOnItsCloudThroughARenameAndAMove) {
    const auto list = gridOfPoints("a-list", 25);
    const auto scan = gridOfPoints("z-scan", 100);
    project().addPointCloud(list);
    project().addPointCloud(scan);
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    QTreeView& tree = tab->tree();
    // Identifies the cloud by its pointer and not by its name or row, since the test changes both.
    // Anything but exactly one selected index counts as no cloud.
    const auto selectedCloud = [&] {
        const QModelIndexList selected = tree.selectionModel()->selectedIndexes();
        return selected.size() == 1 ? selected.front().data(Qt::UserRole).value<MorvanePointCloud::Ptr>() : nullptr;
    };
    const QAbstractItemModel& model = tab->treeModel();
    const QModelIndex scanRow = model.index(1, 0, model.index(0, 0));
    ASSERT_EQ(scanRow.data().toString(), "z-scan");
    // The click goes to the viewport, because visualRect() gives viewport coordinates.
    click(*tree.viewport(), tree.visualRect(scanRow).center());
    ASSERT_EQ(selectedCloud(), scan);

    // Each step from here on changes something a row could wrongly be remembered by: the name, the
    // place, then the number of clouds. The selection is checked after each, so a failure points
    // to its step.
    scan->setName("c01");
    scan->notifyModelChanged();
    EXPECT_EQ(selectedCloud(), scan);
    project().movePointClouds(1, 1, 0);
    EXPECT_EQ(selectedCloud(), scan);
    project().addPointCloud(gridOfPoints("b-more", 10));
    EXPECT_EQ(selectedCloud(), scan);
    // Qt keeps the current index apart from the selection, so it is checked on its own.
    EXPECT_EQ(tree.selectionModel()->currentIndex().data().toString(), "c01");
    // With its cloud gone the selection must end, not pass to a neighbouring row.
    project().removePointClouds({scan});
    EXPECT_EQ(selectedCloud(), nullptr);
}

/// Every entry of the context menu, for each kind of row, and which are enabled.
TEST_F(PointCloudTab, OffersTheEntriesOfEachKindOfRow) {
    // The three clouds differ in what their menus depend on: one has no extra data, one has
    // normals, intensity, times, returns and two classes, and one has scanning times only.
    auto plain = gridOfPoints("plain", 100);
    auto scanned = gridOfPoints("scanned", 100, MorvanePointCloud::GROUND);
    scanned->storedPoints()[0].setClassCode(MorvanePointCloud::NA);
    scanned->setHasNormals(true);
    // These arrays hold one value per point, so their length has to match the cloud's 100 points.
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
    // The save command does nothing here, but the tab has to be given one for "Save as..." to be
    // among the entries.
    tab = std::make_unique<QvPointCloudTab>(host, QvPointCloudTab::WindowCommands{[](const auto&) {}});
    const PointCloudListModel& model = tab->treeModel();
    const QModelIndex clouds = model.index(0, 0);

    // The menus are put together from these shared runs of entries. Separators are part of the
    // runs, so an entry that moves across a separator fails the comparison.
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
    // The indices are taken once for the whole table, so nothing in the loop may rebuild the
    // model. Class 0 differs from class 2 in that its "Remove" is disabled, and a group row has no
    // menu at all.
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
    // Without a view in the host a cloud has no renderer, so the menu must start with the commands
    // and leave out zoom, shading and sizes.
    host.base.view = nullptr;
    for (const Case& example : withoutView) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(menuOf(example.row), example.expected);
    }

    host.base.view = &view;
    // The renderer entries need the cloud's renderer, which the view does not have at once. The
    // wait is for the last cloud that was added.
    ASSERT_TRUE(waitUntil([&] { return view.pointCloudRenderer(timed.get()) != nullptr; }));
    // Scanning times turn the plain "Heightmap" entry into a submenu, as there is then more than
    // height to colour by.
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
    // Separators count as actions: zoom is 0, the separator 1, shading 2 and the heightmap 3. The
    // submenu is used only while `menu` is alive.
    const QMenu* heights = menu->actions()[3]->menu();
    ASSERT_TRUE(heights);
    EXPECT_EQ(entries(*heights), QStringList({"None", "Height", "scanning time"}));
}

/// The entries of a cloud's menu whose commands have a button of the tab are offered exactly where the button is: an
/// automatic registration takes a second cloud, from the menu too.
TEST_F(PointCloudTab, TheCloudMenuOffersTheCommandsOfTheButtonsAsTheButtonsDo) {
    const char* const commands[] = {"Reduce point cloud", "Manual registration", "Automatic registration"};
    struct Case {
        const char* name;
        int clouds;
        bool registersAutomatically;
    };
    const Case cases[] = {{"one cloud", 1, false}, {"two clouds", 2, true}};
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        host.base.currentProject = MorvaneProject::create();
        for (int index = 0; index < example.clouds; ++index)
            project().addPointCloud(gridOfPoints(QString("cloud %1").arg(index + 1), 100));
        tab = std::make_unique<QvPointCloudTab>(host);
        show(*tab);
        // Pins the button to the table first. Otherwise a button and a menu entry that were wrong
        // in the same way would still agree below.
        ASSERT_EQ(button("Automatic registration").isEnabled(), example.registersAutomatically);
        for (const auto& cloud : project().pointClouds()) {
            SCOPED_TRACE(cloud->name().toStdString());
            QStringList entries;
            ASSERT_TRUE(readCloudMenu(*tab, *cloud, entries));
            for (const QString command : commands) {
                SCOPED_TRACE(command.toStdString());
                // With one cloud the text looked for is "Automatic registration (off)", with two
                // it is the plain text. A count of exactly one rejects a missing entry as well as
                // a doubled one.
                const QString offered = button(command).isEnabled() ? command : command + " (off)";
                EXPECT_EQ(entries.count(offered), 1) << entries.join('|').toStdString();
            }
        }
    }
}

/// A closed square on a named layer and an empty one, as CAD lines in world coordinates.
void drawSquares(MorvaneGeometryData& drawing, const Eigen::Vector3d& corner) {
    // The second name is only blanks: a layer that has no usable name to add to the clipped
    // cloud's name.
    for (const char* name : {"Plots", "  "}) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = true;
        // The key returned here is what ties the line to its layer, so the layer has to be added
        // first.
        const int key = drawing.addLayer(layer);
        MorvaneGeometryData::Line square;
        square.layerId = key;
        square.closed = true;
        // The edges run halfway between grid points, so no point lies on an edge. From -0.5 to 4.5
        // there are five points each way, 25 in all; from -0.5 to 2.5 there are three, so 9.
        const float side = name[0] == 'P' ? 4.5f : 2.5f;
        for (const Eigen::Vector3f& vertex : {Eigen::Vector3f(-0.5f, -0.5f, 0), Eigen::Vector3f(side, -0.5f, 0),
                                              Eigen::Vector3f(side, side, 0), Eigen::Vector3f(-0.5f, side, 0)})
            square.appendVertex(vertex);
        // The vertices are relative to the corner, which is passed along to place the square in
        // the world.
        drawing.addLine(square, corner);
    }
}

/// The clipped clouds' names ended in English ("-clip") in every language; they end in the language's own word, as the
/// window's other made names do, with the layer's name kept as it is.
TEST_F(PointCloudTab, NamesTheClippedCloudsInTheInterfacesLanguage) {
    // The language is loaded before the tab is built, so that the tab's texts are made in it.
    RunningLanguage running;
    running.load(":/translations/i18n_cs.qm");
    auto cloud = gridOfPoints("site", 100);
    project().addPointCloud(cloud);
    drawSquares(*project().geometryData(), cloud->origin());
    tab = std::make_unique<QvPointCloudTab>(host);
    support::show(*tab);
    {
        // Button and menu texts are in the loaded language too, so they are looked up by their
        // translation keys and not by English words.
        const auto layers = expectDialog<CADLayerSelectionDialog>(
            [](QDialog& dialog) { clickButton(dialog, QCoreApplication::translate("QvMorvane", "calculate")); });
        const QModelIndex row = tab->treeModel().index(0, 0, tab->treeModel().index(0, 0));
        std::unique_ptr<QMenu> menu(tab->makeContextMenu(row));
        for (QAction* action : menu->actions())
            if (action->text() == QCoreApplication::translate("QvMorvane", "clip"))
                action->trigger();
    }
    QStringList names;
    for (const auto& clipped : project().pointClouds())
        names << clipped->name();
    // The layer's name is added untranslated, and the blank one adds nothing, not even a second
    // hyphen.
    EXPECT_EQ(names, QStringList({"site", "site-ořez-Plots", "site-ořez"}));
}

TEST_F(PointCloudTab, ClipsByEachLayerAndSavesThroughTheWindow) {
    auto cloud = gridOfPoints("site", 100);
    project().addPointCloud(cloud);
    drawSquares(*project().geometryData(), cloud->origin());
    // Collects what the tab hands to the window's save command, so the test can see which cloud
    // was chosen and how often.
    MorvanePointCloud::Vector saved;
    tab = std::make_unique<QvPointCloudTab>(
        host, QvPointCloudTab::WindowCommands{[&](const MorvanePointCloud::Ptr& chosen) { saved.push_back(chosen); }});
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
    // The original stays first and unchanged in size, followed by one new cloud for each layer, in
    // the order of the layers.
    EXPECT_EQ(names, QStringList({"site", "site-clip-Plots", "site-clip"}));
    EXPECT_EQ(sizes, std::vector<std::size_t>({100, 25, 9}));
    // Clipping hides the source cloud, which would otherwise cover the clipped ones in the view.
    EXPECT_FALSE(cloud->isRendered());

    // "Save as..." is the window's own save of the row's cloud, with the window's formats and option pages.
    choose("Save as...");
    EXPECT_EQ(saved, MorvanePointCloud::Vector({cloud}));
    // A tab built without window commands has nothing to save with, so the entry must be absent,
    // not merely disabled.
    tab = std::make_unique<QvPointCloudTab>(host);
    const QModelIndex row = tab->treeModel().index(0, 0, tab->treeModel().index(0, 0));
    std::unique_ptr<QMenu> menu(tab->makeContextMenu(row));
    EXPECT_TRUE(std::ranges::none_of(menu->actions(), [](QAction* action) { return action->text() == "Save as..."; }));
}

/// The clip box of the 3D view limits a selection by colour only while it is shown.
TEST_F(PointCloudTab, SelectsByColourInsideTheClipBoxWhileItIsShown) {
    auto cloud = gridOfPoints("grey", 400);
    // One colour for every point, so the colour excludes none of them and only the box can limit
    // the selection.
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
    // The clip box is set in coordinates relative to the view's world centre, so the cloud's world
    // origin is shifted by it first.
    const Eigen::Vector3d corner = cloud->origin() - view.rig().worldCenter();
    // The 400 points form 20 rows of 20. The box takes x from 0 to 4 and y from 0 to 9, which is 5
    // by 10 points, again with its sides between the points.
    view.rig().clipBox().setFromMinMax(corner + Eigen::Vector3d(-0.5, -0.5, -10),
                                       corner + Eigen::Vector3d(4.5, 9.5, 10));
    ASSERT_TRUE(view.getBoundingBox().isVisible());

    triggerAction(*tab, "By color");
    ColorBasedSelectionDialog* dialog = tab->colorSelectionDialog();
    ASSERT_TRUE(dialog);
    support::show(*dialog);
    {
        // The colour is set in the chooser's handler, which has to be waiting before the click on
        // the colour box opens the chooser.
        const auto colors = expectDialog<QColorDialog>([](QColorDialog& chooser) {
            chooser.setCurrentColor(QColor(90, 90, 90));
            clickButton(chooser, "OK");
        });
        click(find<QvColorboxSelector>(*dialog));
    }
    clickButton(*dialog, "Apply");
    const auto selected = [&] { return std::ranges::count_if(*cloud, &PointXYZRGBL::isSelected); };
    EXPECT_EQ(selected(), 5 * 10) << "five columns and ten rows lie in the box";

    // Only the visibility changes. The box keeps its size, so the larger count after the next
    // "Apply" can come from nothing else.
    host.viewModel().setRenderBoundingBox(false);
    ASSERT_FALSE(view.getBoundingBox().isVisible());
    clickButton(*dialog, "Apply");
    EXPECT_EQ(selected(), 400) << "a hidden box limits nothing";
    // The tab belongs to the fixture and would outlive the local view. The dialog is closed,
    // pending events are handled and the tab is destroyed while the view still exists.
    dialog->close();
    processEvents();
    tab.reset();
}

/// Two open lines along rows of the grid, 2 m and 5 m from its first row, on one layer.
void drawTwoRows(MorvaneGeometryData& drawing, const Eigen::Vector3d& corner) {
    drawing::Layer layer;
    layer.setName("Sections");
    layer.visible = true;
    const int key = drawing.addLayer(layer);
    // On a 10 by 10 grid each line runs from x = 0 to x = 9 exactly along a row, so it passes
    // through ten points. The lines are not marked as closed.
    for (const float row : {2.0f, 5.0f}) {
        MorvaneGeometryData::Line line;
        line.layerId = key;
        line.appendVertex({0, row, 0});
        line.appendVertex({9, row, 0});
        drawing.addLine(line, corner);
    }
}

/// "From CAD" computes at once, as the accepting button does once the line is drawn: with a number that its field
/// refused it does nothing, and with one that the field took it computes with that.
TEST_F(PointCloudTab, ProfilesFromCadTakeOnlyNumbersThatTheFieldsTook) {
    const auto events = RecordedEvents::install();
    showCloudUnderTwoRows();
    {
        // Both expectations are in place before the one click below: the options dialog comes
        // first, and its "From CAD" then brings up the choice of layers.
        const auto options = expectDialog<QvProfileCalculationDialog>([&](QDialog& dialog) {
            auto& distance = find<QDoubleSpinBox>(dialog, "pointsDistance");
            // The field refuses 500, and that must disable "From CAD" as well, not only the
            // accepting button.
            typeText(distance, "500");
            QAbstractButton& fromCad = findButton(dialog, "From CAD");
            EXPECT_FALSE(fromCad.isEnabled());
            clickOn(fromCad);
            // Lets anything the click may have queued take effect, so that the checks for an open
            // dialog and no profiles mean something.
            processEvents();
            ASSERT_TRUE(dialog.isVisible());
            EXPECT_TRUE(project().profiles().empty());
            typeText(distance, "0.5");
            EXPECT_TRUE(fromCad.isEnabled());
            clickOn(fromCad);
        });
        const auto layers =
            expectDialog<CADLayerSelectionDialog>([](QDialog& dialog) { clickButton(dialog, "Calculate"); });
        clickOn(button("Calculate profile"));
    }
    // One profile for each of the two lines. The event must carry the 0.5 that was typed last, not
    // the refused 500.
    ASSERT_EQ(project().profiles().size(), 2u);
    ASSERT_FALSE(events->events.empty());
    EXPECT_EQ(events->events.back().second["points_distance"].toDouble(), 0.5);
}

TEST_F(PointCloudTab, ProfilesFollowTheCadLinesOrWaitForALineDrawnInTheView) {
    const auto events = RecordedEvents::install();
    const auto cloud = showCloudUnderTwoRows();
    ASSERT_TRUE(button("Calculate profile").isEnabled());
    {
        const auto options = expectDialog<QvProfileCalculationDialog>([](QDialog& dialog) {
            // Not what another test may have left remembered.
            setChecked(find<QCheckBox>(dialog), false);
            typeText(*dialog.findChildren<QDoubleSpinBox*>().first(), "0.1");
            screenshot(dialog, "cloud_profile_dialog");
            clickButton(dialog, "From CAD");
        });
        const auto layers =
            expectDialog<CADLayerSelectionDialog>([](QDialog& dialog) { clickButton(dialog, "Calculate"); });
        clickOn(button("Calculate profile"));
    }
    ASSERT_EQ(project().profiles().size(), 2u) << "one longitudinal profile a line";
    ASSERT_FALSE(events->events.empty());
    EXPECT_EQ(events->events.back().first, "calculateProfile");
    // A copy of the event's values, which stays as it is when later events are recorded.
    const QVariantMap cad = events->events.back().second;
    EXPECT_EQ(cad["definition"], "cad");
    EXPECT_FALSE(cad.contains("transverse_distance")) << "no transverse profiles were asked for";

    // Without CAD lines the 3D view is asked for a line, and nothing is computed before it comes.
    MorViewModel& model = host.viewModel();
    // Switched on beforehand, so that the checks below can see the request for a line switch it
    // off.
    model.setPointSelection(true);
    std::vector<QvRenderArea::SelectionMode> modes;
    QObject::connect(tab.get(), &QvPointCloudTab::enableSelectionMode,
                     [&](QvRenderArea::SelectionMode mode) { modes.push_back(mode); });
    QSignalSpy cursors(tab.get(), &QvPointCloudTab::baseCursorChanged);
    {
        const auto options = expectDialog<QvProfileCalculationDialog>(
            [](QDialog& dialog) { clickButton(dialog, "Select profile definition line"); });
        clickOn(button("Calculate profile"));
    }
    // Comparing the whole list shows that line mode was asked for once and no other mode was.
    EXPECT_EQ(modes, std::vector{QvRenderArea::SelectionMode::Line});
    ASSERT_EQ(cursors.count(), 1);
    // A bitmap shape means a cursor of the tab's own making. The arrow returns once the line is
    // confirmed.
    EXPECT_EQ(cursors[0][0].value<QCursor>().shape(), Qt::BitmapCursor);
    // While the line is awaited, point selection is both off and not to be switched on, so the two
    // cannot compete for the mouse.
    EXPECT_FALSE(model.pointSelection.enabled);
    EXPECT_FALSE(model.pointSelection.value);
    EXPECT_EQ(project().profiles().size(), 2u);

    // What the 3D view sends when the user has drawn the line.
    const Eigen::Vector3d& origin = cloud->origin();
    // Stands in for the view's signal. The line lies 7 m from the first row, along a row of points
    // that neither CAD line uses.
    tab->lineSelectionConfirmed(
        QPolygonF(QVector<QPointF>{{origin.x(), origin.y() + 7}, {origin.x() + 9, origin.y() + 7}}));
    EXPECT_EQ(project().profiles().size(), 3u);
    EXPECT_EQ(events->events.back().second["definition"], "user");
    EXPECT_EQ(cursors.last()[0].value<QCursor>().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(model.pointSelection.enabled);
    // The command is offered again, but it is not switched back on, although it was on before the
    // line was asked for.
    EXPECT_FALSE(model.pointSelection.value);
    // A line drawn for another purpose computes nothing.
    tab->lineSelectionConfirmed(QPolygonF(QVector<QPointF>{{origin.x(), origin.y()}, {origin.x() + 9, origin.y()}}));
    EXPECT_EQ(project().profiles().size(), 3u);

    // A line beside the cloud finds no point, and says so.
    {
        const auto options = expectDialog<QvProfileCalculationDialog>(
            [](QDialog& dialog) { clickButton(dialog, "Select profile definition line"); });
        clickOn(button("Calculate profile"));
    }
    // The grid is only 9 m wide, so a line starting 500 m to the side meets none of its points.
    // The request was pending this time, so the job does run and has to report why it made
    // nothing.
    tab->lineSelectionConfirmed(
        QPolygonF(QVector<QPointF>{{origin.x() + 500, origin.y()}, {origin.x() + 509, origin.y()}}));
    EXPECT_EQ(takeJobError(),
              "An error has occurred: No point of the shown point clouds lies along the profile line: there is no "
              "profile");
    EXPECT_EQ(project().profiles().size(), 3u);
}

TEST_F(PointCloudTab, AnXrayAddsTheTopViewOfTheCloudAsAnOrthophotoAndShowsItsTab) {
    const auto cloud = gridOfPoints("site", 400);
    project().addPointCloud(cloud);
    tab = std::make_unique<QvPointCloudTab>(host);
    show(*tab);
    ASSERT_TRUE(button("X-ray").isEnabled()) << "a hidden cloud is enough";
    {
        // Cancelling comes first, while the project has no orthophotos, so any image that was made
        // regardless would show up.
        const auto cancel = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) { clickButton(dialog, "Cancel"); });
        clickOn(button("X-ray"));
    }
    EXPECT_TRUE(project().dofs().empty());
    {
        // The typed 5 is in centimetres a pixel. 19 m then take 380 pixels, and 400 points on 380
        // x 380 = 144,400 pixels cover 0.28%. At 95 cm a pixel, 19 m take 20 pixels, and 20 x 20 =
        // 400 gives one point a pixel.
        const auto generate = expectDialog<PointCloudXrayDialog>([](QDialog& dialog) {
            typeText(find<QDoubleSpinBox>(dialog), "5");
            clickButton(dialog, "Generate");
        });
        // 400 points on 19 m by 19 m.
        const auto sparse = expectMessage("“site-X-ray-resolution20_top” shows a point on 0.28% of its pixels at 5.00 "
                                          "cm/px. Its box holds 400 of the cloud's points, on 0.28% of the pixels: "
                                          "0.0028 points a pixel. At 95.00 cm/px there would be about one point a "
                                          "pixel.");
        // The options dialog and the notice about the sparse image both follow from this click, so
        // both have to be expected by now.
        clickOn(button("X-ray"));
        EXPECT_TRUE(sparse.wasAnswered());
    }
    ASSERT_EQ(project().dofs().size(), 1u);
    const MorvaneDOF& image = *project().dofs().front();
    EXPECT_EQ(image.name(), "site-X-ray-resolution20_top");
    // The grid spans 19 m each way; at 5 cm a pixel the image is about 380 pixels a side.
    EXPECT_NEAR(double(image.width()), 380, 2);
    // The host notes each tab it is asked to show. The check for an entry comes first because
    // back() on an empty list is undefined.
    ASSERT_FALSE(host.currentTabs.empty());
    EXPECT_EQ(host.currentTabs.back(), ObjectTab::Orthophotos);
}

} // namespace
