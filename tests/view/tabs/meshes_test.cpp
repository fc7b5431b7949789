/*
 * Drives the mesh tab, its tree model and its commands with GoogleTest through the menus, clicks
 * and keys that a user would use, then checks the project's meshes and drawing, the renderer or
 * the widgets. GoogleTest builds a new fixture for each test, so the project held by its host
 * starts anew, and the test fills it with small sloped meshes. Code that opens a dialog runs only
 * after `expectDialog` has set up the answer, because the dialog is answered while the triggering
 * call is still running. The widgets may follow the project with a delay, so their state is mostly
 * polled with `waitUntil`, while the results of menu actions and commands are read directly.
 */
#include "core/settings/languages.h"
#include "project/mesh/mesh_cloud.h"
#include "support/program/program.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/processing/mesh_to_point_cloud_dialog.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"
#include "view/tabs/meshes/mesh_list_model.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/meshes/mesh_tab_commands.h"
#include "view/tabs/results_fixture.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

using namespace support;

namespace {

/// A full mesh: the stockpile's surface as plain triangles.
MorvaneMesh::Ptr fullMesh(const QString& name) {
    // Copying the surface model into a plain `MorvaneMesh` drops its grid type, so the tab treats
    // the result as a full mesh. The height is 0.1x + 0.2y, which lets a test work out the
    // expected height at any point: at (10, 5) it is 2.
    auto mesh = std::make_shared<MorvaneMesh>(*terrainDsm(20, 1, [](double x, double y) { return 0.1 * x + 0.2 * y; }));
    mesh->setName(name);
    // Tests that count shown meshes or expect a source to become hidden rely on this starting
    // state.
    mesh->setRendered(true);
    return mesh;
}

// Shared ground of the tests: a fake host that owns the project, and a lookup from a mesh to its
// row. The host outlives the locals of a test body, so a test that lends it a pointer to a local
// must take it back.
class Meshes : public testing::Test {
protected:
    Meshes() { registerProjectMetaTypes(); }

    MorvaneProject& project() { return *host.project(); }
    // Searches both levels of the tree, the groups and then their rows, and compares shared
    // pointers, so meshes of equal name are told apart. A mesh without a row gives an invalid
    // index. The index holds only until the model changes, so tests look it up again after a
    // change.
    QModelIndex rowOf(const QvMeshTab& tab, const MorvaneMesh::Ptr& mesh) {
        const MeshListModel& model = tab.treeModel();
        for (int group = 0; group < model.rowCount(); ++group)
            for (int row = 0; row < model.rowCount(model.index(group, 0)); ++row) {
                const QModelIndex index = model.index(row, 0, model.index(group, 0));
                if (index.data(Qt::UserRole).value<MorvaneMesh::Ptr>() == mesh)
                    return index;
            }
        return {};
    }

    FakeTabHost host;
};

// One table of the row menu: the entries of a full mesh and of a DSM, and which are enabled.
TEST_F(Meshes, TheContextMenuIsEnabledAsThePartSays) {
    const auto full = fullMesh("Full");
    const auto dsm = stockpileDsm();
    project().addMesh(full);
    project().addMesh(dsm);
    // The callback does nothing because this test only lists the entries and never triggers the
    // save.
    QvMeshTab tab(host, {.saveMeshAs = [](const MorvaneMesh::Ptr&) {}});
    // The flags of "Transform" and "Manual registration" are placeholders here; the loop sets them
    // for each mesh.
    const Entries common = {{"Transform", false},
                            {"Clip", true},
                            {"Manual registration", false},
                            {"Simplify", true},
                            {"Convert to point cloud", true},
                            {"Calculate texture", true},
                            {"Remove texture", false},
                            {"Colorize", true},
                            {"Project CAD to mesh", true},
                            {"Save as...", true},
                            {"Delete", true}};
    // The cast gives both list elements the same pointer type, without which the braced list could
    // not be deduced.
    for (const auto& mesh : {full, std::static_pointer_cast<MorvaneMesh>(dsm)}) {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(tab, mesh)));
        ASSERT_TRUE(menu);
        // A surface model made from a grid cannot be moved.
        Entries expected = common;
        // Positions 0 and 2 are "Transform" and "Manual registration", so reordering the table
        // means changing these indexes too.
        expected[0].second = expected[2].second = mesh->isTransformable();
        EXPECT_EQ(entriesOf(*menu), expected) << mesh->name().toStdString();
        for (const QAction* action : menu->actions())
            if (!action->isEnabled() && action->text() != "Remove texture") {
                EXPECT_FALSE(action->toolTip().isEmpty()) << "says why: " << action->text().toStdString();
            }
    }
    EXPECT_FALSE(tab.makeContextMenu(tab.treeModel().index(0, 0))) << "a group row has no menu";
}

/// With the mesh shown in a 3D view, the menu starts with its renderer's settings: each submenu's exclusive entries
/// check the renderer's present choice, a choice reaches the renderer, and a menu leaves nothing behind in the tab.
TEST_F(Meshes, TheRendererEntriesStartFromTheRendererAndLeaveNothingBehind) {
    const auto mesh = fullMesh("Full");
    project().addMesh(mesh);
    QvRenderArea view(&host.base.handler, host.project(), &host.base.model);
    view.enableMeshes();
    view.resize(200, 150);
    show(view);
    // The host gets a pointer to a local view, which has to be cleared before the view goes out of
    // scope.
    host.base.view = &view;
    // The renderer need not exist as soon as the view is shown, and the reference below is valid
    // only once it does.
    ASSERT_TRUE(waitUntil([&] { return view.meshRenderer(mesh.get()) != nullptr; }));
    MeshRender& renderer = *view.meshRenderer(mesh.get());
    QvMeshTab tab(host);
    // Counted before the first menu is made, to be compared after the last one is destroyed.
    const auto children = tab.findChildren<QObject*>().size();
    const auto submenu = [](const QMenu& menu, const QString& title) {
        for (QAction* action : menu.actions())
            if (action->menu() && action->text() == title)
                return action->menu();
        return static_cast<QMenu*>(nullptr);
    };
    const auto checkedIn = [&](const QMenu& menu, const QString& title) {
        const QMenu* choices = submenu(menu, title);
        // A missing submenu becomes a marker text, so a comparison by name fails readably instead
        // of following a null pointer.
        if (!choices)
            return QStringList{"(no submenu)"};
        QStringList checked;
        for (const QAction* action : choices->actions())
            if (action->isChecked())
                checked << action->text();
        return checked;
    };
    for (const auto& [mode, expected] :
         {std::pair{WireframeMode::Solid, "Disabled"}, std::pair{WireframeMode::SolidWithGrid, "Show grid"},
          std::pair{WireframeMode::WireOnly, "Wire only"}}) {
        // The mode is set before the menu is built, and each mode gets a new menu, since the check
        // marks are to come from the renderer's state at that moment.
        renderer.setWireframeMode(mode);
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(tab, mesh)));
        ASSERT_TRUE(menu);
        EXPECT_EQ(entriesOf(*menu).front(), (std::pair{QString("Zoom to this object"), true}));
        EXPECT_EQ(checkedIn(*menu, "Wireframe"), QStringList{expected});
        EXPECT_EQ(checkedIn(*menu, "Surface color"), QStringList{"Default"});
        EXPECT_EQ(checkedIn(*menu, "Texture compression").size(), 1);
    }
    {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(tab, mesh)));
        QMenu* wireframe = submenu(*menu, "Wireframe");
        ASSERT_TRUE(wireframe);
        // The loop above ended with `WireOnly`, so "Show grid" is a real change of mode.
        findAction(*wireframe, "Show grid").trigger();
        EXPECT_EQ(renderer.wireframeMode(), WireframeMode::SolidWithGrid);
        // Compared with its earlier value, so the test does not depend on whether shading starts
        // on or off.
        const bool shaded = renderer.shadingEnabled();
        findAction(*menu, "Shading").trigger();
        EXPECT_NE(renderer.shadingEnabled(), shaded);
    }
    // The braces above have already destroyed the last menu, so anything extra found here would
    // belong to the tab.
    EXPECT_EQ(tab.findChildren<QObject*>().size(), children);
    host.base.view = nullptr;
}

/// The heights come from the mesh under each vertex; the drawing is written once, on the GUI thread, after the job.
TEST_F(Meshes, ProjectsTheDrawingOntoTheMeshFromTheMenu) {
    const auto mesh = fullMesh("M");
    project().addMesh(mesh);
    MorvaneGeometryData& drawing = *project().geometryData();
    drawing::Line line = drawing.createLine();
    for (const auto& [x, y] : {std::pair{2.5f, 3.5f}, {7.25f, 4.0f}, {11.0f, 15.5f}})
        line.appendVertex({x, y, 50});
    drawing.addLine(line, kTerrainOrigin);
    QvMeshTab tab(host);
    // Attached after the line is added, so only the projection is counted: one signal for all
    // three vertices, not one each.
    const QSignalSpy changes(&drawing, &MorvaneGeometryData::geomDataModelChanged);
    const auto dialog = expectDialog<QvProjectCadToMeshDialog>(
        [](QvProjectCadToMeshDialog& projection) { clickButton(projection, "Project"); });
    std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(tab, mesh)));
    findAction(*menu, "Project CAD to mesh").trigger();
    ASSERT_TRUE(dialog.wasAnswered());
    EXPECT_EQ(changes.count(), 1);
    const Eigen::Vector3d origin = drawing.origin();
    for (const drawing::Vertex& vertex : drawing.lines()[0].vertices) {
        // Vertices are floats relative to the drawing's own origin. Adding that origin and taking
        // off the terrain's, in double, gives the x and y of the slope formula even where the two
        // origins differ.
        const Eigen::Vector3d world = vertex.position.cast<double>() + origin - kTerrainOrigin;
        EXPECT_NEAR(world.z(), 0.1 * world.x() + 0.2 * world.y(), 1e-3) << world.x() << ", " << world.y();
    }
}

/// A row's "Save as..." is the window's own save of that mesh, a full mesh and a surface model alike: the tab asks no
/// file of its own (a dialog that nobody expects fails the test).
TEST_F(Meshes, TheRowMenuSavesThroughTheWindowsSaveOfThatMesh) {
    const auto full = fullMesh("Full");
    const auto dsm = stockpileDsm();
    project().addMesh(full);
    project().addMesh(dsm);
    MorvaneMesh::Vector saved;
    QvMeshTab tab(host, {.saveMeshAs = [&](const MorvaneMesh::Ptr& mesh) { saved.push_back(mesh); }});
    // The opposite order to that in which the meshes were added, so the recorded list shows that
    // each row passes its own mesh.
    for (const auto& mesh : {std::static_pointer_cast<MorvaneMesh>(dsm), full}) {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(rowOf(tab, mesh)));
        findAction(*menu, "Save as...").trigger();
    }
    EXPECT_EQ(saved, (MorvaneMesh::Vector{dsm, full}));
}

TEST_F(Meshes, TheTreeGroupsGridsFirstAndMovesWithinAGroup) {
    const auto dsm = stockpileDsm();
    const auto first = fullMesh("First");
    const auto second = fullMesh("Second");
    for (const auto& mesh : {std::static_pointer_cast<MorvaneMesh>(dsm), first, second})
        project().addMesh(mesh);
    MeshListModel model(host.project());
    QAbstractItemModelTester tester(&model);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "Regular Grid Meshes");
    EXPECT_EQ(model.index(1, 0).data().toString(), "Full 3D Meshes");

    // Dragging the second full mesh to row 0 of its group puts it before the first, not before the DSM.
    const QModelIndex group = model.index(1, 0);
    // Row 1 of the group is "Second". Row 0 of the group is position 1 in the project's list,
    // because the surface model holds position 0.
    QMimeData* data = model.mimeData({model.index(1, 0, group)});
    EXPECT_TRUE(model.dropMimeData(data, Qt::MoveAction, 0, 0, group));
    // Qt hands the object from `mimeData` to the caller, and the drop does not take it over.
    delete data;
    EXPECT_EQ(project().meshes().objects(), (MorvaneMesh::Vector{dsm, second, first}));
}

/// A row renamed from its editor takes the name as typed; an empty name, or one of blanks only, keeps the old.
TEST_F(Meshes, ARowRenamedToNothingKeepsItsName) {
    const auto mesh = fullMesh("Cava 1");
    project().addMesh(mesh);
    QvMeshTab tab(host);
    show(tab);
    QTreeView& tree = tab.tree();
    // The cases run on one mesh in turn, so the first two must leave "Cava 1" for the next. The
    // last shows that a leading blank and a slash are kept: the name is tested for blanks but not
    // trimmed.
    for (const auto& [typed, kept] : {std::pair{"", "Cava 1"}, {"   ", "Cava 1"}, {" Cava 1/2027", " Cava 1/2027"}}) {
        SCOPED_TRACE(typed);
        const QModelIndex row = rowOf(tab, mesh);
        // F2 edits the current item, so the click has to come first.
        click(*tree.viewport(), tree.visualRect(row).center());
        hitKey(tree, Qt::Key_F2);
        // Turns null when the tree deletes the editor, which is how the wait below knows that
        // editing has ended.
        QPointer<QLineEdit> editor;
        ASSERT_TRUE(waitUntil([&] {
            editor = tree.viewport()->findChild<QLineEdit*>();
            return editor && editor->hasFocus();
        }));
        editor->selectAll();
        // Clears the old name, so that the case that types nothing really commits an empty text.
        hitKey(*editor, Qt::Key_Delete);
        typeText(*editor, typed);
        hitKey(*editor, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !editor; }));
        EXPECT_EQ(mesh->name(), QString(kept));
        EXPECT_TRUE(waitUntil([&] { return rowOf(tab, mesh).data().toString() == kept; }));
    }
}

/// A mesh or a surface model renamed outside the tree, as "Save mesh as" names it after its file, is announced to the
/// tree's views, which repaint only what they are told of.
TEST_F(Meshes, AMeshRenamedElsewhereIsAnnouncedToTheViews) {
    const auto full = fullMesh("Mesh 1");
    const auto dsm = stockpileDsm();
    project().addMesh(full);
    project().addMesh(dsm);
    QvMeshTab tab(host);
    for (const auto& [mesh, name] : {std::pair<MorvaneMesh::Ptr, QString>{full, "stockpile"}, {dsm, "stockpile-dsm"}}) {
        SCOPED_TRACE(name.toStdString());
        // New spies for each mesh, attached before the renaming, so signals from the previous pass
        // cannot satisfy the wait.
        QSignalSpy repaints(&tab.treeModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&tab.treeModel(), &QAbstractItemModel::modelReset);
        mesh->setName(name);
        mesh->notifyModelChanged();
        // Either signal makes a view read the row again, so the test does not settle which one the
        // model uses. A reset invalidates indexes, hence the new lookup below.
        EXPECT_TRUE(waitUntil([&] { return resets.count() > 0 || repaints.count() > 0; }));
        EXPECT_EQ(rowOf(tab, mesh).data().toString(), name);
    }
}

TEST_F(Meshes, TheButtonsFollowWhatIsShown) {
    const auto full = fullMesh("M");
    project().addMesh(full);
    QvMeshTab tab(host);
    show(tab);
    auto& merge = static_cast<QPushButton&>(findButton(tab, "Duplicate"));
    EXPECT_TRUE(merge.isEnabled());
    EXPECT_FALSE(find<QPushButton>(tab, "flatten").isEnabled()) << "no DSM is shown";
    EXPECT_FALSE(find<QPushButton>(tab, "wire_only").isEnabled()) << "the grid is off";
    // "wire_only" depends on the grid: it was disabled a line earlier and this click enables it.
    clickOn(find<QPushButton>(tab, "show_grid"));
    EXPECT_TRUE(find<QPushButton>(tab, "wire_only").isEnabled());

    clickOn(merge);
    ASSERT_EQ(project().meshes().size(), 2u);
    EXPECT_FALSE(full->isRendered()) << "the source of a duplicate is hidden";
    // One mesh has 800 triangles; counting the hidden source as well would give 1600.
    EXPECT_TRUE(waitUntil([&] { return find<QLabel>(tab, 0).text() == "Total: 800 triangles"; }))
        << "only the shown copy counts";
    EXPECT_TRUE(waitUntil([&] { return find<QPushButton>(tab, "merge").text() == "Duplicate"; }));
}

TEST_F(Meshes, ClippingByTwoLayersAddsOneMeshEachAndHidesTheSource) {
    const auto mesh = fullMesh("M");
    project().addMesh(mesh);
    MorvaneGeometryData& data = *project().geometryData();
    const auto addLayer = [&](const QString& name, const QPointF& centre) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = true;
        // The layer is added first because the line needs the key returned here to belong to it.
        const int key = data.addLayer(layer, true);
        drawing::Line line = data.createLine();
        for (const QPointF& corner : circleOnTerrain(centre, 3, 6))
            line.appendVertex({float(corner.x() - kTerrainOrigin.x()), float(corner.y() - kTerrainOrigin.y()), 0});
        line.closed = true;
        line.layerId = key;
        data.addLine(line, kTerrainOrigin);
    };
    addLayer("A", {5, 5});
    addLayer("B", {14, 14});
    QvMeshTab tab(host);
    const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& dialog) {
        setChecked(find<QCheckBox>(dialog), true);
        clickButton(dialog, "Calculate");
    });
    // The names are read straight after the call, so the clips must already be in the project when
    // it returns.
    EXPECT_TRUE(MeshCommands::clipByCadLayers(host, mesh, &tab));
    QStringList names;
    for (const auto& made : project().meshes())
        names << made->name();
    // The source keeps its place, and each clip is named after the source and its layer, in the
    // order of the layers.
    EXPECT_EQ(names, (QStringList{"M", "M-clip-A", "M-clip-B"}));
    EXPECT_FALSE(mesh->isRendered());
}

/// The cloud that the window makes of a mesh was named in English ("-converted") in every language; it is named in the
/// language's own word, as the window's other made names are.
TEST_F(Meshes, ACloudMadeOfAMeshIsNamedInTheInterfacesLanguage) {
    RunningLanguage running;
    // Loaded before the tab and the dialog are built, so that their texts are made in Czech.
    running.load(":/translations/i18n_cs.qm");
    const auto mesh = fullMesh("M");
    project().addMesh(mesh);
    QvMeshTab tab(host);
    const auto converting = expectDialog<MeshToPointCloudDialog>([](MeshToPointCloudDialog& dialog) {
        // The caption is looked up through the same translation, since an English text would not
        // match the button.
        clickButton(dialog, QCoreApplication::translate("MeshToPointCloudDialog", "calculate"));
    });
    ASSERT_TRUE(MeshCommands::convertToPointCloud(host, mesh, &tab));
    ASSERT_EQ(project().pointClouds().size(), 1u);
    EXPECT_EQ(project().pointClouds()[0]->name(), QString("M-převedené"));
}

TEST_F(Meshes, AStoppedClipLeavesTheSourceShown) {
    const auto mesh = fullMesh("M");
    project().addMesh(mesh);
    addOutline(*project().geometryData(), circleOnTerrain({5, 5}, 3, 6));
    // Set before the command runs, so its job is stopped at the start.
    host.stopAtOnce = true;
    QvMeshTab tab(host);
    const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& dialog) {
        setChecked(find<QCheckBox>(dialog), true);
        clickButton(dialog, "Calculate");
    });
    EXPECT_FALSE(MeshCommands::clipByCadLayers(host, mesh, &tab));
    // The stop is reported as a job error, which is collected here.
    takeJobError();
    // The source is hidden only when a clip succeeds; a stop that hid it would leave nothing in
    // view.
    EXPECT_TRUE(mesh->isRendered());
    EXPECT_EQ(project().meshes().size(), 1u);
}

} // namespace

/// The box at the head of the list shows the meshes' state after every change: from a row, from the box itself, from
/// a command and from a mesh that is added.
TEST_F(Meshes, TheListBoxShowsHowManyMeshesAreShown) {
    for (const char* name : {"A", "B", "C"})
        project().addMesh(fullMesh(name));
    QvMeshTab tab(host);
    show(tab);
    auto& box = find<QCheckBox>(tab, 0);
    // Confirms that the first check box found is the one at the head of the list and not one of
    // another part of the tab.
    ASSERT_EQ(box.text(), "List of Meshes:");
    // Polls, because the box may follow a change of the meshes later, whereas the meshes' own
    // flags are checked at once.
    const auto boxShows = [&](Qt::CheckState state) { return waitUntil([&] { return box.checkState() == state; }); };
    EXPECT_TRUE(boxShows(Qt::Checked));

    clickCheckBoxOf(tab.tree(), "A");
    EXPECT_FALSE(project().meshes()[0]->isRendered());
    EXPECT_TRUE(boxShows(Qt::PartiallyChecked)) << "two of three are shown: " << box.checkState();
    clickCheckBoxOf(tab.tree(), "B");
    EXPECT_TRUE(boxShows(Qt::PartiallyChecked)) << "one of three is shown: " << box.checkState();
    clickCheckBoxOf(tab.tree(), "C");
    EXPECT_TRUE(boxShows(Qt::Unchecked)) << box.checkState();

    // The cycle of a plain tristate `QCheckBox` goes from unchecked to partial; here the click has
    // to show all three meshes.
    clickOn(box);
    EXPECT_TRUE(std::ranges::all_of(project().meshes(), [](const auto& mesh) { return mesh->isRendered(); }));
    EXPECT_TRUE(boxShows(Qt::Checked)) << box.checkState();
    clickCheckBoxOf(tab.tree(), "B");
    EXPECT_TRUE(boxShows(Qt::PartiallyChecked)) << box.checkState();
    clickOn(box);
    EXPECT_TRUE(boxShows(Qt::Checked)) << "a partial box shows all: " << box.checkState();
    // Only from the fully checked state does a click hide every mesh.
    clickOn(box);
    EXPECT_TRUE(std::ranges::none_of(project().meshes(), [](const auto& mesh) { return mesh->isRendered(); }));
    EXPECT_TRUE(boxShows(Qt::Unchecked)) << box.checkState();

    // The new mesh arrives shown while the other three are hidden, so the box must leave unchecked
    // without any click.
    project().addMesh(fullMesh("D"));
    EXPECT_TRUE(boxShows(Qt::PartiallyChecked)) << "one added of four: " << box.checkState();
}
