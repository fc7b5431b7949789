/// The window on real photographs, as a new user drives it with the mouse and the keys: the building site `ranch` (75
/// photographs of a compact camera, poor GPS) to a cloud, a mesh, an orthophoto and a surface model, and the object
/// `banana` (16 hand-held photographs, no GPS, so local coordinates) to a cloud and a mesh, with every command that
/// needs map coordinates tried on it. Each takes many minutes: run them with TOLLVIK_TEST_DATA and
/// TOLLVIK_LONG_TESTS=1 set. The project is only read, to check what each step made.
#include "crs/display_name.h"
#include "image/camera/pinhole.h"
#include "main_road_fixture.h"
#include "project/orthophoto/orthophoto.h"
#include "support/gui/dialogs.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/tabs/images/images_tab.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <iostream>

using namespace support;

namespace {

/// The share of an orthophoto's pixels that show something: its opaque ones.
double opaqueShare(const MorvaneDOF& orthophoto) {
    std::int64_t opaque = 0;
    std::int64_t all = 0;
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages()) {
        const QImage pixels = tile.image->toImage();
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                opaque += qAlpha(pixels.pixel(x, y)) == 255;
        all += std::int64_t(pixels.width()) * pixels.height();
    }
    return all == 0 ? 0 : double(opaque) / double(all);
}

/// What a result tab shows of the project's results, for the trial's log.
void describeResults(const MorvaneProject& project) {
    for (const auto& cloud : project.pointClouds())
        std::cout << "cloud " << cloud->name().toStdString() << ": " << cloud->size() << " points" << std::endl;
    for (const auto& mesh : project.meshes())
        std::cout << "mesh " << mesh->name().toStdString() << ": " << mesh->triangleCount() << " triangles, "
                  << mesh->textures().size() << " textures" << std::endl;
    for (const auto& orthophoto : project.dofs())
        std::cout << "orthophoto " << orthophoto->name().toStdString() << ": " << orthophoto->extent().width() << " x "
                  << orthophoto->extent().height() << " pixels of " << orthophoto->pixelWidth() << " m, "
                  << orthophoto->subimages().size() << " tiles, opaque " << opaqueShare(*orthophoto) << std::endl;
}

class FieldTrial : public MainRoad {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA"))
            GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
        if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
            GTEST_SKIP() << "takes many minutes of CPU time; set TOLLVIK_LONG_TESTS=1";
        m_clock.start();
    }

    MorvaneProject& project() const { return *window->project(); }

    void stepDone(const char* step) { std::cout << "step " << step << ": " << m_clock.restart() << " ms" << std::endl; }

    QWidget& showObjectTab(const QString& title) const {
        auto& tabs = find<QTabWidget>(window->view());
        showTab(tabs, title);
        return *tabs.currentWidget();
    }

    /// The images tab's reconstruction at `level`, with what the dialog offers left as it is.
    void reconstruct(const QString& level) {
        const auto reconstruction = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& dialog) {
            chooseEntry(find<QComboBox>(dialog, "levelCombo"), level);
            screenshot(dialog, "trial_reconstruction_options");
            std::cout << "reconstruction offers cloud " << dialog.isPointCloudEnabled() << ", mesh "
                      << dialog.isMeshEnabled() << ", orthophoto " << dialog.isOrthophotoEnabled() << ", texture "
                      << dialog.isTextureEnabled() << std::endl;
            clickButton(dialog, "OK");
        });
        clickOn(findButton(imagesTab(), "Reconstruction"));
        ASSERT_TRUE(reconstruction.wasAnswered());
    }

    void surfaceModel() {
        const auto dsm = answerWith<QvDsmCalcOptionsPopup>("Calculate");
        chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
        ASSERT_TRUE(dsm.wasAnswered());
    }

    /// Every item of every menu, with whether it can be chosen.
    void printMenus() const {
        for (QAction* top : window->menuBar()->actions())
            if (top->menu())
                printMenu(*top->menu(), top->text());
    }

    static void printMenu(QMenu& menu, const QString& path) {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            const QString here = path + " > " + action->text();
            if (action->menu())
                printMenu(*action->menu(), here);
            else
                std::cout << "menu " << here.toStdString() << (action->isEnabled() ? "" : " (disabled)") << std::endl;
        }
    }

    /// Chooses a menu item with the mouse and answers whatever dialogs come by taking their picture and closing them.
    /// Returns the texts that they showed.
    QStringList tryMenuItem(const QString& menu, const QString& item, const QString& shot) {
        QStringList seen;
        int shown = 0;
        const AnyDialogs any([&](QDialog& dialog) {
            QStringList texts{dialog.windowTitle()};
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                texts << box->text() << box->informativeText();
            seen << texts.join(" | ");
            screenshot(dialog, QString("%1_%2").arg(shot).arg(shown++));
            dismiss(dialog);
        });
        chooseFromMenu(menu, item);
        EXPECT_TRUE(waitUntilNoJobRuns());
        EXPECT_TRUE(waitUntilSteady(*window));
        const QString jobError = takeJobError();
        if (!jobError.isEmpty())
            seen << "job error: " + jobError;
        std::cout << "tried " << menu.toStdString() << " > " << item.toStdString() << ": "
                  << (seen.isEmpty() ? QString("nothing shown") : seen.join(" || ")).toStdString() << std::endl;
        return seen;
    }

    QStringList copySite(const QString& site) const {
        runTool("cp",
                {"-r", qEnvironmentVariable("TOLLVIK_TEST_DATA") + "/" + site + "/photos", folder.filePath(site)});
        QStringList paths;
        for (const QFileInfo& file : QDir(folder.filePath(site)).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files))
            paths << file.absoluteFilePath();
        return paths;
    }

    QElapsedTimer m_clock;
};

/// Two photographs oriented in local coordinates, with no positions from telemetry, as of an object photographed by
/// hand.
class LocalScene : public MainRoad {
protected:
    void SetUp() override {
        start();
        MorvaneImageSet& images = *window->project()->imageSet();
        Bundle& scene = *images.bundle();
        scene.intrinsics[0].camera = std::make_shared<Pinhole>(1000, 800, 900, 500, 400);
        for (const std::uint64_t id : {0, 1}) {
            scene.views[id] =
                View{.image_path = QString("IMG_%1.jpg").arg(id), .id_view = id, .id_pose = id, .id_intrinsic = 0};
            scene.poses[id] = multiview::Pose3(Eigen::Matrix3d::Identity(), Eigen::Vector3d(double(id), 0, 0));
        }
        images.syncMetadataWithViews();
        Q_EMIT images.bundleChanged();
    }
};

TEST_F(LocalScene, GeoreferencingWithTelemetrySaysThatThePhotographsHaveNoPositions) {
    const auto notice = expectMessage("have no positions from telemetry");
    chooseFromMenu("Georeferencing", "Georeference with telemetry");
    EXPECT_TRUE(notice.wasAnswered());
    EXPECT_FALSE(window->project()->projection().isValid());
}

TEST_F(FieldTrial, BananaInLocalCoordinates) {
    const QStringList photos = copySite("banana");
    start();
    window->resize(1600, 1000);
    orient(photos);
    stepDone("orientation");
    screenshot(*window, "banana_oriented");
    // The window's default pairs only photographs whose largest features already match: 10 of the 16 here, where all
    // pairs orient 15.
    EXPECT_GE(project().imageSet()->bundle()->orientedViewCount(), 10u);
    EXPECT_FALSE(project().projection().isValid());
    printMenus();
    reconstruct("Medium");
    stepDone("reconstruction");
    screenshot(*window, "banana_reconstructed");
    describeResults(project());
    ASSERT_EQ(project().pointClouds().size(), 1u);
    ASSERT_EQ(project().meshes().size(), 1u);
    EXPECT_FALSE(project().meshes()[0]->textures().empty());
    for (const QString tab : {"Point clouds", "Meshes", "Orthophotos"}) {
        showObjectTab(tab);
        EXPECT_TRUE(waitUntilSteady(*window));
        screenshot(*window, "banana_tab_" + QString(tab).replace(' ', '_'));
    }
    printMenus();
    // Nothing places this scene on a map: the georeferencing that would needs positions, and says so.
    const QStringList telemetry = tryMenuItem("Georeferencing", "Georeference with telemetry", "banana_telemetry");
    ASSERT_EQ(telemetry.size(), 1);
    EXPECT_TRUE(telemetry[0].contains("no positions from telemetry")) << telemetry[0].toStdString();
    tryMenuItem("Images", "Telemetry", "banana_telemetry_table");
    tryMenuItem("Project", "Coordinate System...", "banana_crs");
    EXPECT_FALSE(project().projection().isValid());

    // A surface model and a top-down orthophoto over the local plane, with the dialogs' values.
    {
        const AnyDialogs any([&](QDialog& dialog) {
            std::cout << "surface model dialog " << dialog.metaObject()->className() << std::endl;
            screenshot(dialog, "banana_dsm_dialog");
            clickButton(dialog, "Calculate");
        });
        chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
        EXPECT_TRUE(waitUntilNoJobRuns());
        std::cout << "job error " << takeJobError().toStdString() << std::endl;
    }
    describeResults(project());
    {
        const AnyDialogs any([&](QDialog& dialog) {
            std::cout << "orthophoto dialog " << dialog.metaObject()->className() << std::endl;
            screenshot(dialog, "banana_dof_dialog");
            if (qobject_cast<QMessageBox*>(&dialog))
                dismiss(dialog);
            else
                clickButton(dialog, "Calculate");
        });
        chooseFromMenu("Orthophoto", "Calculate new (top-down)");
        EXPECT_TRUE(waitUntilNoJobRuns());
        std::cout << "job error " << takeJobError().toStdString() << std::endl;
    }
    describeResults(project());
    showObjectTab("Orthophotos");
    EXPECT_TRUE(waitUntilSteady(*window));
    screenshot(*window, "banana_tab_Orthophotos_top_down");
    stepDone("walk");
}

TEST_F(FieldTrial, RanchToOrthophotoAndSurfaceModel) {
    const QStringList photos = copySite("ranch");
    start();
    window->resize(1600, 1000);
    loadPhotographsWithTelemetry(photos);
    ASSERT_EQ(project().imageSet()->imagePaths().size(), photos.size());
    {
        const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
        // Its GPS misses the oriented cameras by about 15 m, which the window warns of.
        const auto warning = support::expectMessage("places the scene poorly");
        clickOn(findButton(imagesTab(), "Bundle Adjustment"));
        EXPECT_TRUE(warning.wasAnswered());
    }
    ASSERT_TRUE(project().imageSet()->hasOrientedImages());
    stepDone("orientation");
    screenshot(*window, "ranch_oriented");
    // All 75 can be oriented; the importer proposes the UTM zone of the positions.
    EXPECT_EQ(project().imageSet()->bundle()->orientedViewCount(), 75u);
    ASSERT_EQ(CrsUtils::crsCodeText(project().projection()), "EPSG:32614");
    reconstruct("Low");
    stepDone("reconstruction");
    screenshot(*window, "ranch_reconstructed");
    surfaceModel();
    stepDone("surface model");
    describeResults(project());
    ASSERT_EQ(project().pointClouds().size(), 1u);
    ASSERT_EQ(project().meshes().size(), 2u);
    ASSERT_EQ(project().dofs().size(), 1u);
    EXPECT_FALSE(project().meshes()[0]->textures().empty());
    EXPECT_GT(opaqueShare(*project().dofs()[0]), 0.5);
    for (const QString tab : {"Point clouds", "Meshes", "Orthophotos"}) {
        showObjectTab(tab);
        EXPECT_TRUE(waitUntilSteady(*window));
        screenshot(*window, "ranch_tab_" + QString(tab).replace(' ', '_'));
    }
}

} // namespace
