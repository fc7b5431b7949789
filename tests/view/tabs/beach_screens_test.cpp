// The tabs over the results of a real survey, for the eye: run with TOLLVIK_SCREENSHOTS set.
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/processing/orthophoto_recalc_popup.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/tabs/contours/contours_tab.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/orthophotos/orthophoto_tab.h"
#include "view/tabs/profiles/profile_tab.h"
#include "view/tabs/results_fixture.h"
#include "view/tabs/volumes/volumes_tab.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTemporaryDir>

using namespace support;

namespace {

/// The folder into which `examples/survey.js` wrote its survey of the beach; the tests are skipped without it.
QString beachResults() {
    // Empty when the variable is not set, which SetUp treats like a missing survey.
    return qEnvironmentVariable("TOLLVIK_BEACH_SITE");
}

/// The orthophoto tab and the window's orthophoto view that it draws on, both shown.
struct TabBesideView {
    // The view is declared before the tab and so destroyed after it, which keeps the pointer given
    // to setOrthophotoView valid for the tab's whole life. The view gets no status bar.
    explicit TabBesideView(FakeTabHost& host) : view(host.csHandler(), host.project(), nullptr), tab(host) {
        view.resize(800, 600);
        tab.setOrthophotoView(&view);
        // Connected before either widget is shown, because a render request sent without a
        // connection would be lost and the view would stay empty.
        QObject::connect(&tab, &QvDofTab::renderRequested, &view, &QvDofRenderArea::render);
        show(tab);
        show(view);
    }

    QvDofRenderArea view;
    QvDofTab tab;
};

class Beach : public testing::Test {
protected:
    // Skipping or a failed assertion here returns from SetUp early, and GoogleTest then does not
    // run the test's body, so the tests may rely on a loaded project.
    void SetUp() override {
        if (beachResults().isEmpty() || !QFile::exists(beachResults() + "/site.qvx"))
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no survey of the beach";
        registerProjectMetaTypes();
        // A copy, so that nothing the program writes beside the project reaches the original.
        ASSERT_EQ(runTool("cp", {"-r", beachResults() + "/.", m_folder.path()}).exitCode, 0);
        // The project is loaded from the copy, so paths beside it also lead into the temporary
        // folder.
        host.base.currentProject = MorvaneProject::load(m_folder.filePath("site.qvx"));
    }

    template <class Tab>
    void look(Tab& tab, const QString& name) {
        // A tall, narrow size, like that of a side panel. Events are handled before the picture is
        // taken, so that the layout has settled.
        tab.resize(420, 760);
        show(tab);
        processEvents();
        screenshot(tab, name);
    }

    // Declared before the host and so destroyed after it: the folder is deleted once the host has
    // let go of its project.
    QTemporaryDir m_folder;
    FakeTabHost host;
};

TEST_F(Beach, EachTabShowsTheSurvey) {
    const MorvaneProject& project = *host.project();
    ASSERT_FALSE(project.meshes().empty());
    QvMeshTab meshes(host);
    look(meshes, "beach_meshes_tab");
    QvContoursTab contours(host);
    look(contours, "beach_contours_tab");
    // The tab must list each contour set of the project, which a picture alone would not prove.
    EXPECT_EQ(contours.list().count(), int(project.contourLines().size()));
    QvVolumesTab volumes(host);
    look(volumes, "beach_volumes_tab");
    QvProfileTab profiles(host);
    look(profiles, "beach_profiles_tab");

    QvDofRenderArea view(host.csHandler(), host.project(), nullptr);
    view.resize(800, 600);
    QvDofTab orthophotos(host);
    orthophotos.setOrthophotoView(&view);
    QObject::connect(&orthophotos, &QvDofTab::renderRequested, &view, &QvDofRenderArea::render);
    look(orthophotos, "beach_orthophotos_tab");
    show(view);
    // Showing the tab makes it ask for the orthophotos, and the view fills later, so the picture
    // has to wait for its entries.
    ASSERT_TRUE(waitUntil([&] { return !view.entries().empty(); }));
    screenshot(view, "beach_orthophoto_view");

    orthophotos.exportDof(1);
    auto* wizard = orthophotos.findChild<DOFExportWizard*>();
    ASSERT_TRUE(wizard);
    allowDialog(*wizard);
    ASSERT_TRUE(waitUntil([&] { return wizard->isVisible(); }));
    // Brought back to the normal state first, so that the size set next applies even if the wizard
    // opened maximised.
    wizard->showNormal();
    wizard->resize(1200, 900);
    ASSERT_TRUE(waitUntilSteady(*wizard));
    screenshot(*wizard, "beach_export_wizard");
    wizard->close();
}

TEST_F(Beach, AnImageExportAtItsDefaultsHasTheSizeAndTheGridOfTheOrthophoto) {
    const MorvaneDOF::Vector orthophotos = host.project()->renderedDOFs();
    // The export is compared with this one orthophoto, so the survey must show exactly one.
    ASSERT_EQ(orthophotos.size(), 1u);
    const MorvaneDOF& orthophoto = *orthophotos.front();
    TabBesideView shown(host);
    QvDofTab& tab = shown.tab;
    ASSERT_TRUE(waitUntil([&] { return !shown.view.entries().empty(); }));
    // The wizard is created by this action, so it can be looked up only afterwards.
    triggerAction(tab, "Export as image");
    auto* wizard = tab.findChild<DOFExportWizard*>();
    ASSERT_TRUE(wizard);
    allowDialog(*wizard);
    ASSERT_TRUE(waitUntil([&] { return wizard->isVisible(); }));
    const QString path = m_folder.filePath("exported.tif");
    typeText(wizard->pathField().edit(), path);
    clickOn(*wizard->button(QWizard::FinishButton));
    // Checked without waiting: Finish must have written the file by the time the click returns.
    ASSERT_TRUE(QFile::exists(path));

    // GDAL reads the file back, so size and position are judged by a reader independent of the
    // exporter.
    const auto read = runPython(R"py(
import json, sys
from osgeo import gdal
data = gdal.Open(sys.argv[1])
print(json.dumps({'transform': data.GetGeoTransform(), 'size': [data.RasterXSize, data.RasterYSize]}))
)py",
                                {path});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const QJsonObject exported = QJsonDocument::fromJson(read.output.toUtf8()).object();
    EXPECT_EQ(exported["size"].toArray(), (QJsonArray{orthophoto.extent().width(), orthophoto.extent().height()}));
    const QJsonArray transform = exported["transform"].toArray();
    ASSERT_EQ(transform.size(), 6);
    const double pixel = orthophoto.pixelWidth();
    // World y grows to the north, so once the rectangle is normalized, bottom(), its largest y, is
    // the northern edge. That is where the image's first row starts.
    const QRectF extent = orthophoto.worldRect().normalized();
    EXPECT_DOUBLE_EQ(transform[1].toDouble(), pixel);
    // The row height is negative because rows run from north to south while y grows to the north.
    EXPECT_DOUBLE_EQ(transform[5].toDouble(), -pixel);
    // The tolerance is a millionth of a pixel: with pixels of 0.05 m, the corner may be off by
    // 0.00000005 m.
    EXPECT_NEAR(transform[0].toDouble(), extent.left(), 1e-6 * pixel);
    EXPECT_NEAR(transform[3].toDouble(), extent.bottom(), 1e-6 * pixel);
}

TEST_F(Beach, ACorrectionMarksCellsOnlyWhenAnImageIsChosen) {
    TabBesideView shown(host);
    QvDofTab& tab = shown.tab;
    QvDofRenderArea& view = shown.view;
    ASSERT_TRUE(waitUntil([&] { return !view.entries().empty(); }));
    // Fits the image into the viewport, so that the square drawn around the middle lies on the
    // orthophoto.
    view.fitImage();
    // Draws a square of 80 by 80 pixels around the middle and answers the popup, either choosing
    // the first image and confirming or cancelling. It starts by pressing the select button, so it
    // can be called repeatedly.
    const auto drawAndConfirm = [&](bool choose) {
        clickOn(tab.button("select"));
        const QPoint middle = view.viewport()->rect().center();
        for (const QPoint offset : {QPoint(-40, -40), QPoint(40, -40), QPoint(40, 40), QPoint(-40, 40)})
            click(*view.viewport(), QPointF(middle + offset));
        // The answer is set up before the right click that opens the popup, as the popup has to be
        // dealt with while that click is still being handled.
        const auto popup = expectDialog<QvDofRecalcPopup>([choose](QvDofRecalcPopup& dialog) {
            if (choose)
                click(*find<QListWidget>(dialog).viewport(),
                      find<QListWidget>(dialog).visualItemRect(find<QListWidget>(dialog).item(0)).center());
            clickButton(dialog, choose ? "Confirm" : "Cancel");
        });
        click(*view.viewport(), QPointF(middle), Qt::RightButton);
        EXPECT_TRUE(popup.wasAnswered());
    };
    // Cancelling comes first, while there are no grids yet, so an empty list shows that drawing
    // alone marks nothing.
    drawAndConfirm(false);
    EXPECT_TRUE(tab.correctionGrids().empty()) << "nothing is marked without a choice";
    drawAndConfirm(true);
    ASSERT_EQ(tab.correctionGrids().size(), 1u);
    const auto& grids = tab.correctionGrids()[0];
    // A cell of 0 or more counts as marked, so index 0, the first image, counts too. One such cell
    // in one of the grids is enough.
    const bool marked = std::ranges::any_of(grids, [](const auto& grid) { return (grid.array() >= 0).any(); });
    EXPECT_TRUE(marked) << "the cells inside the polygon take the chosen image";
}

} // namespace
