/*
 * Tests volume calculation from the mesh tab's button to the stored result, and then its list
 * entry, its file and its heat map. The fixture holds a project with a stockpile surface and a CAD
 * outline, saved to a temporary folder and loaded back, so that a script run on the same file can
 * be compared with the window. Dialogs and messages are answered by handlers, which must be
 * registered before the click or call that opens them. Lists and tools that follow the project
 * through the event loop are awaited with waitUntil instead of being read at once.
 */
#include "project/cad/cad_utils.h"
#include "support/program/program.h"
#include "survey/project_calculations.h"
#include "view/cad/tools/controller.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/volumes/volume_calculation_dialog.h"
#include "view/popups/volumes/volume_result_dialog.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/results_fixture.h"
#include "view/tabs/volumes/volume_heatmap_widget.h"
#include "view/tabs/volumes/volumes_tab.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace support;

namespace {

class Volumes : public testing::Test {
protected:
    Volumes() {
        registerProjectMetaTypes();
        project().addMesh(stockpileDsm());
        addOutline(*project().geometryData(), circleOnTerrain({kPileDsmSide / 2, kPileDsmSide / 2}, 7, 48));
        // The window and the script both work on the project as a file holds it.
        project().saveAs(m_folder.filePath("pile.qvx"));
        host.base.currentProject = MorvaneProject::load(m_folder.filePath("pile.qvx"));
    }

    // Asks the host at each call and keeps no reference, because the constructor puts the loaded
    // project in place of the one it filled.
    MorvaneProject& project() { return *host.project(); }

    /// Through the mesh tab's button, the dialog's "From CAD" on every layer, and the result's Ok.
    void calculateFromTheMeshTab() {
        QvMeshTab tab(host);
        show(tab);
        // The three answers are registered before the click further down, since the dialogs open
        // during it. They are not met in this order: "From CAD" in the choice dialog leads to the
        // layer dialog, and the result comes last.
        const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& dialog) {
            setChecked(find<QCheckBox>(dialog), true);
            clickButton(dialog, "Calculate");
        });
        const auto choice = expectDialog<QvVolumeCalculationDialog>(
            [](QvVolumeCalculationDialog& dialog) { clickButton(dialog, "From CAD"); });
        const auto result = expectDialog<QvVolumeResult>([this](QvVolumeResult& dialog) {
            // The first label that ends in m³ wins, and the test of the figures expects it to be
            // the fill. The isEmpty test also keeps the text of an earlier calculation if this
            // helper runs twice in one test.
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (resultText.isEmpty() && label->text().endsWith("m³"))
                    resultText = label->text();
            screenshot(dialog, "volume_result");
            clickButton(dialog, "Ok");
        });
        clickButton(tab, "Calculate volume");
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // the number of volumes themselves.
        ASSERT_TRUE(choice.wasAnswered() && layers.wasAnswered() && result.wasAnswered());
    }

    /// What the script gives for the same surface and outline, printed to the last bit.
    std::pair<double, double> scriptFillAndCut(const QPolygonF& outline) {
        const QTemporaryDir& folder = m_folder;
        // 17 significant digits are enough to bring any double back unchanged from text, so the
        // script gets exactly the corners of the window's outline, and its printed figures can be
        // compared bit for bit.
        QStringList corners;
        for (const QPointF& corner : outline)
            corners << QString("Vector2(%1, %2)").arg(corner.x(), 0, 'g', 17).arg(corner.y(), 0, 'g', 17);
        writeBytes(folder.filePath("v.js"),
                   QString("const v = project.calculateVolume(project.digitalSurfaceModels[0], [%1]);\n"
                           "print(v.fill.toPrecision(17), v.cut.toPrecision(17));\n")
                       .arg(corners.join(", "))
                       .toUtf8());
        // Runs in the temporary folder, so the relative names find the script and the project as
        // the constructor saved it, without the volume that the window has calculated since.
        const auto run = runProgram(folder.path(), {"--script", "v.js", "pile.qvx"});
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // After a failed run the missing figures read as 0, and the caller's comparisons fail as
        // well.
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QStringList figures = run.output.trimmed().split(' ');
        return {figures.value(0).toDouble(), figures.value(1).toDouble()};
    }

    // Declared before the host and therefore destroyed after it, so the folder outlasts the
    // project that was loaded from it.
    QTemporaryDir m_folder;
    FakeTabHost host;
    QString resultText;
};

TEST_F(Volumes, TheStockpileFromTheMeshTabEqualsTheScriptAndTheCone) {
    calculateFromTheMeshTab();
    ASSERT_EQ(project().volumes().size(), 1u);
    const MorvaneVolume& volume = *project().volumes()[0];
    // Layer 0 holds just the constructor's outline, the one that the window's calculation used
    // through "From CAD".
    const std::vector<QPolygonF> outlines = CadUtils::collectPolygons(*project().geometryData(), {0});
    ASSERT_EQ(outlines.size(), 1u);

    const auto [fill, cut] = scriptFillAndCut(outlines[0]);
    EXPECT_EQ(volume.fill, fill) << "to the bit";
    EXPECT_EQ(volume.cut, cut);
    const double truth = site::stockpile().volume();
    // The signed error in percent goes into the test report, where a drift shows before it reaches
    // the limit of the next check, a quarter of a percent.
    RecordProperty("volumePercent", std::to_string(100 * (volume.fill - volume.cut - truth) / truth));
    EXPECT_NEAR(volume.fill - volume.cut, truth, 0.0025 * truth);
    EXPECT_EQ(resultText.toStdString(), QString("%1 m³").arg(volume.fill, 0, 'f', 3).toStdString());

    QvVolumesTab tab(host);
    show(tab);
    // The total is the net volume, fill less cut, whereas the result dialog's text checked above
    // is the fill alone.
    EXPECT_EQ(tab.totalText(2), QString("%1 m³").arg(volume.fill - volume.cut, 0, 'f', 3));
    VolumeHeatmapWidget& heatmap = tab.heatmapWidget();
    EXPECT_TRUE(heatmap.minimumBox(VolumeHeatmapModel::Type::Fill).isEnabled());
    // The fill is deepest under the top of the pile, so the upper end of its scale should be the
    // pile's height, here to within 0.05.
    EXPECT_NEAR(heatmap.maximumBox(VolumeHeatmapModel::Type::Fill).value(), site::stockpile().height, 0.05);
    screenshot(tab, "volumes_tab_heatmap");
}

// The selection that "From CAD" leaves on the surface is saved with it; hidden after a reopen, it is not the current
// one.
TEST_F(Volumes, FromTheSelectionWithNothingSelectedSaysSoAlsoWithTheSelectionOfCadLeftBehind) {
    // Opens the dialog from a fresh tab, expects the refusal and cancels. It is used twice: with
    // no selection at all, and with a selection on a hidden surface.
    const auto fromSelection = [&] {
        QvMeshTab tab(host);
        show(tab);
        const auto choice = expectDialog<QvVolumeCalculationDialog>([](QvVolumeCalculationDialog& dialog) {
            {
                // The message opens while the dialog is still being answered, so its handler is
                // registered inside the dialog's own. The inner block ends that handler's life
                // before Cancel is clicked.
                const auto refusal = expectMessage("Nothing is selected on DSM in the 3D view");
                clickButton(dialog, "From current selection");
                EXPECT_TRUE(refusal.wasAnswered());
            }
            EXPECT_TRUE(dialog.isVisible()) << "the user may choose From CAD instead";
            clickButton(dialog, "Cancel");
        });
        clickButton(tab, "Calculate volume");
        EXPECT_TRUE(choice.wasAnswered());
    };
    fromSelection();
    EXPECT_TRUE(project().volumes().empty());

    calculateFromTheMeshTab();
    ASSERT_EQ(project().volumes().size(), 1u);
    // Both the selection and the volume have to come through the reopening: the next assertion
    // needs the first, and the last check counts the second. The mesh is fetched only afterwards,
    // from the project then in use.
    useSavedProject(host, m_folder.filePath("pile.qvx"));
    MorvaneMesh& dsm = *project().meshes()[0];
    ASSERT_TRUE(std::ranges::any_of(dsm.shownPoints(), &PointXYZRGBL::isSelected)) << "the selection was saved";
    // The selection stays on the points and only the surface is hidden, so the refusal that
    // follows can come from nothing but the visibility.
    dsm.setRendered(false);
    dsm.notifyRenderChanged();
    fromSelection();
    EXPECT_EQ(project().volumes().size(), 1u) << "no volume over a selection that nobody sees";
}

TEST_F(Volumes, TheDialogRefusesTwiceTheSameSurfaceAndInterpolationUnderAFullMesh) {
    project().removeMeshes(project().meshes().objects());
    // A new dialog is built after each change to the project: with no surface, with one full mesh,
    // and with two surfaces.
    QvVolumeCalculationDialog none(project());
    EXPECT_FALSE(findButton(none, "From current selection").isEnabled());

    auto full = std::make_shared<MorvaneMesh>(*stockpileDsm());
    full->setName("Full");
    full->setRendered(true);
    project().addMesh(full);
    QvVolumeCalculationDialog one(project());
    // The pair is initial surface, then final surface. A null initial surface stands for the
    // interpolation, which is why this pair cannot be calculated here while the next one can.
    EXPECT_EQ(one.surfaces(), (MorvaneMesh::Vector{nullptr, full}));
    EXPECT_FALSE(findButton(one, "From CAD").isEnabled()) << "no interpolation under a full mesh";

    project().addMesh(stockpileDsm());
    QvVolumeCalculationDialog two(project());
    // With a second surface the full mesh moves to the initial place and the added one becomes the
    // final surface, so no interpolation is needed.
    EXPECT_EQ(two.surfaces(), (MorvaneMesh::Vector{full, project().meshes()[1]}));
    EXPECT_TRUE(findButton(two, "From CAD").isEnabled());
}

// A region selected on the shown surface alone meets no selection on the other: the warning says what it expects.
TEST_F(Volumes, AVolumeFromASelectionOnOneOfTwoSurfacesSaysWhatItExpects) {
    auto second = stockpileDsm();
    second->setName("Later");
    project().addMesh(second);
    const QPointF centre = stockpileDsmCentre();
    // A square of 10 by 10 around the pile's centre, on the first mesh only. The second mesh has
    // the same shape but no selected point, so the two selections cannot overlap.
    project().meshes()[0]->selectInPolygons({QPolygonF(QRectF(centre - QPointF(5, 5), QSizeF(10, 10)))}, true);
    QvMeshTab tab(host);
    show(tab);
    const auto choice = expectDialog<QvVolumeCalculationDialog>(
        [](QvVolumeCalculationDialog& dialog) { clickButton(dialog, "From current selection"); });
    const auto warning = expectMessage("region selected on the initial surface, DSM, overlaps a region selected on the "
                                       "final surface, Later. Select the area with Select on both surfaces");
    clickButton(tab, "Calculate volume");
    EXPECT_TRUE(choice.wasAnswered() && warning.wasAnswered());
    EXPECT_TRUE(project().volumes().empty());
    EXPECT_EQ(host.statusBar()->currentMessage(), "Calculating volumes (Empty selection)")
        << "a refused volume is not called finished";
}

TEST_F(Volumes, PerimetersAreNamedAfterTheirLayers) {
    MorvaneGeometryData& data = *project().geometryData();
    // Joins the constructor's outline on layer 0, which makes two perimeters there; their numbers
    // start from 1.
    addOutline(data, circleOnTerrain({5, 5}, 2, 8));
    const QVector<NamedPolygon> perimeters = namedPerimeters(data, {0});
    ASSERT_EQ(perimeters.size(), 2);
    const QString layer = data.layer(0).name();
    EXPECT_EQ(perimeters[0].name, layer + " #1");
    EXPECT_EQ(perimeters[1].name, layer + " #2");
}

// One table of the context menu: which entries a row offers, and which are enabled.
TEST_F(Volumes, TheContextMenuOffersWhatItsPartSays) {
    QvVolumesTab tab(host);
    auto volume = std::make_shared<MorvaneVolume>();
    volume->setName("V");
    project().addVolume(volume);
    // The list follows the project through the event loop, and the row index used below is valid
    // only once the row exists.
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 1; }));
    const struct {
        QModelIndex index;
        // Entry texts, each with whether it is enabled, in menu order. A valid index stands for a
        // click on a row, an invalid one for a click on the empty part of the list.
        Entries entries;
    } cases[] = {
        {tab.list().model()->index(0, 0), {{"Save as...", true}, {"Delete", true}}},
        {QModelIndex(), {{"Load", true}}},
    };
    for (const auto& [index, entries] : cases) {
        // The caller owns the menu that makeContextMenu returns; the unique_ptr deletes it at the
        // end of each round.
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(index));
        ASSERT_TRUE(menu);
        EXPECT_EQ(entriesOf(*menu), entries);
    }
}

/// The tab's Load offers only the volume file, the one format of volumes that is read, and adds the volume it holds.
TEST_F(Volumes, TheLoadOffersWhatCanBeReadAndAddsTheVolume) {
    QvVolumesTab tab(host);
    show(tab);
    auto volume = std::make_shared<MorvaneVolume>();
    volume->setName("V");
    project().addVolume(volume);
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 1; }));
    const QString path = m_folder.filePath("kept.Qvvolume");
    {
        const auto chooser = expectFileDialog({path});
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(0, 0)));
        findAction(*menu, "Save as...").trigger();
    }
    // The loading below reads this very file, so the test stops here if the saving wrote nothing.
    ASSERT_TRUE(QFileInfo::exists(path));
    QStringList offered;
    {
        // Only reads the filters and dismisses the dialog, so nothing is loaded. The count of two
        // volumes further down therefore comes from the first volume and the single real load.
        const auto fileDialog = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            dismiss(dialog);
        });
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(QModelIndex()));
        findAction(*menu, "Load").trigger();
    }
    // The filters are joined into one string before counting, so a second pattern would be noticed
    // in the same filter as well as in another.
    EXPECT_EQ(offered.join(' ').count("*."), 1) << offered.join('\n').toStdString();
    EXPECT_TRUE(offered.join(' ').contains("*.Qvvolume")) << offered.join('\n').toStdString();
    {
        const auto chooser = expectFileDialog({path});
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(QModelIndex()));
        findAction(*menu, "Load").trigger();
    }
    ASSERT_EQ(project().volumes().size(), 2u);
    // The loaded volume is called after its file, "kept", although the volume that was saved was
    // called "V".
    EXPECT_EQ(project().volumes()[1]->name(), "kept");

    // The proposal of a name with a dot, accepted as it stands.
    volume->setName("Pile 1.5");
    {
        const auto chooser = expectProposalAccepted();
        // Row 0 is still the first volume, now renamed. Its ".5" must not be taken for a file
        // suffix: the expected file is "Pile 1.5.Qvvolume", not "Pile 1.Qvvolume".
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(0, 0)));
        findAction(*menu, "Save as...").trigger();
    }
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("Pile 1.5.Qvvolume")));
}

TEST_F(Volumes, DeletingAsksForEachAndCancelKeepsWhatWasConfirmed) {
    QvVolumesTab tab(host);
    for (const char* name : {"A", "B", "C"}) {
        auto volume = std::make_shared<MorvaneVolume>();
        volume->setName(name);
        volume->setRendered(true);
        project().addVolume(volume);
    }
    const auto first = expectMessage("A", QMessageBox::Yes);
    const auto second = expectMessage("B", QMessageBox::No);
    const auto third = expectMessage("C", QMessageBox::Cancel);
    // A is confirmed, B is declined and C is cancelled, which leaves B and C. The cancel does not
    // bring A back.
    tab.deleteVolumes(project().volumes().objects());
    ASSERT_EQ(project().volumes().size(), 2u);
    EXPECT_EQ(project().volumes()[0]->name(), "B");
}

TEST_F(Volumes, TheHeatMapEditsTheModelAndShowingTheTabPicksTheSurfaceTool) {
    Approximator::Root progress;
    const auto outline = CadUtils::collectPolygons(*project().geometryData(), {0});
    // Calculated directly, without the dialogs. The null initial surface asks for the
    // interpolation, and the outline is given the name "Pile".
    calculateVolumes(project(), nullptr, project().meshes()[0], {{outline[0], "Pile"}}, progress);
    QvVolumesTab tab(host);
    show(tab);
    EXPECT_TRUE(waitUntil([&] { return host.controller->currentTool() == cad::Controller::VolumeSurface; }));
    VolumeHeatmapWidget& heatmap = tab.heatmapWidget();
    // The model that the views colour by, and the measurements report too.
    VolumeHeatmapModel& model = host.volumeHeatmapModel();
    using Type = VolumeHeatmapModel::Type;
    ASSERT_TRUE(model.hasData(Type::Fill));

    QSlider& fill = *heatmap.scale(Type::Fill).slider();
    fill.setFocus();
    // The slider moves the lower end of the fill's range: Home takes it to the least value in the
    // data, End to the greatest.
    hitKey(fill, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(model.userMinimum(Type::Fill), model.dataMinimum(Type::Fill));
    hitKey(fill, Qt::Key_End);
    EXPECT_NEAR(model.userMinimum(Type::Fill), model.dataMaximum(Type::Fill), 1e-9);

    // End has left the lower end at the data's maximum. It goes back first, so that the typed
    // maximum of 2.5 does not meet a minimum above it.
    hitKey(fill, Qt::Key_Home);
    typeText(heatmap.maximumBox(Type::Fill), "2.5");
    hitKey(heatmap.maximumBox(Type::Fill), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(model.userMaximum(Type::Fill), 2.5);
    clickOn(heatmap.linkButton());
    EXPECT_NE(model.isLinked(), true) << "the chain was closed at the start";
    // Hiding the tab has to give the tool back, or the 3D view would keep the volume tool under
    // another tab.
    tab.hide();
    EXPECT_TRUE(waitUntil([&] { return host.controller->currentTool() == cad::Controller::NoTool; }));
}

} // namespace
