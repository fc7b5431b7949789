#include "import_fixture.h"
#include "orientation/georeferencing/orientation.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "support/flight/flight.h"
#include "support/photo_set/photo_set.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/gcp_minimap.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_image.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/georeferencing/orientation_verify_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/render2d/markers/orientation_render_area.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

using support::site::MarkKind;

/// Every number of the scene that the wizard may change: poses, camera models, GCPs and their frame.
std::vector<double> sceneNumbers(const Bundle& scene) {
    std::vector<double> numbers{double(scene.local)};
    for (const auto& [id, pose] : scene.poses) {
        numbers.insert(numbers.end(), pose.rotation().data(), pose.rotation().data() + 9);
        numbers.insert(numbers.end(), pose.center().data(), pose.center().data() + 3);
    }
    for (const auto& [id, camera] : scene.intrinsics)
        numbers.insert(numbers.end(), camera.camera->parameters().begin(), camera.camera->parameters().end());
    for (const auto& [id, prior] : scene.ground_control_points_prior)
        numbers.insert(numbers.end(), prior.position.data(), prior.position.data() + 3);
    for (const auto& [id, point] : scene.ground_control_points)
        for (const auto& [viewId, observation] : point.observations)
            numbers.insert(numbers.end(), {double(viewId), observation.position.x(), observation.position.y()});
    return numbers;
}

/// The rendered flight with painted circles, oriented from its photographs with a GPS that is 3 m off.
class GeoreferencingWizard : public ImportDialogTest {
protected:
    static void SetUpTestSuite() {
        s_flight = new support::Flight(
            {.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3, .gpsOffset = {2, -2, 1}});
        s_folder = new QTemporaryDir;
        s_files = s_flight->copyPhotographsTo(s_folder->path());
        s_oriented = support::loadPhotoSet(s_files, support::site::kEpsgCode);
        Approximator::Root progress;
        BundleAdjustment(s_oriented)
            .run({.maxFeatures = 2000, .pairSelector = std::make_shared<TelemetryPairSelector>()}, progress);
    }
    static void TearDownTestSuite() {
        s_oriented.reset();
        delete s_folder;
        delete s_flight;
    }

    GeoreferencingWizard() {
        project->setProjection(support::epsg(support::site::kEpsgCode));
        Approximator::Root progress;
        project->imageSet()->loadMetadata(s_files, progress);
        project->imageSet()->assignBundle(*s_oriented->bundle(), false);
    }

    const support::Flight& flight() const { return *s_flight; }
    QString gcpFile() const { return s_flight->cachedFolder() + "/gcps_circle.txt"; }

    /// Answers the GCP import that opens with the wizard.
    support::ExpectedDialog expectGcpImport() {
        return support::expectDialog<LoadGcpDialog>([this](LoadGcpDialog& dialog) {
            browse(dialog, gcpFile());
            support::chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
            chooseSource(dialog, "EPSG:32633");
            chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
            support::clickOn(dialog.importPushButton());
        });
    }

    /// The points from the sixth on check the georeferencing.
    static void makeValidationPoints(GcpConfiguration& configuration) {
        for (int row = 5; row < configuration.table().rowCount(); ++row)
            support::chooseEntry(*qobject_cast<QComboBox*>(configuration.table().cellWidget(row, 0)), "Validation");
    }

    /// Selects the view in the list and the GCP in the combo, and clicks where the photograph shows it.
    void markByMouse(QvOrientationLocatePage& page, std::uint64_t gcpId, std::uint64_t viewId) const {
        QListWidget& list = page.imageList();
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->data(Qt::UserRole).toULongLong() == viewId) {
                list.scrollToItem(list.item(row));
                support::click(*list.viewport(), list.visualItemRect(list.item(row)).center());
            }
        ASSERT_EQ(page.currentViewId(), viewId);
        support::chooseEntry(page.gcpCombo(),
                             QString::fromStdString(support::site::marks(MarkKind::Circle)[gcpId].name));
        const Eigen::Vector2d truth =
            flight().cameras()[viewId].project(support::site::marks(MarkKind::Circle)[gcpId].position).value();
        QvOrientationRenderArea& area = page.renderArea();
        const QPointF onScreen = area.viewportTransform().map(QPointF(truth.x(), truth.y()));
        support::click(*area.viewport(), QPointF(std::floor(onScreen.x()), std::floor(onScreen.y())));
    }

    /// A view that sees the mark well inside its picture.
    std::vector<std::uint64_t> viewsSeeing(std::size_t markIndex) const {
        std::vector<std::uint64_t> views;
        const Eigen::Vector3d& position = support::site::marks(MarkKind::Circle)[markIndex].position;
        for (std::size_t index = 0; index < flight().cameras().size(); ++index) {
            const auto pixel = flight().cameras()[index].project(position);
            if (pixel && flight().cameras()[index].sees(position) && pixel->x() > 50 && pixel->y() > 50 &&
                pixel->x() < 750 && pixel->y() < 550)
                views.push_back(index);
        }
        return views;
    }

    static inline support::Flight* s_flight = nullptr;
    static inline QTemporaryDir* s_folder = nullptr;
    static inline QStringList s_files;
    static inline MorvaneImageSet::Ptr s_oriented;
};

TEST_F(GeoreferencingWizard, ImportedAndMarkedByMouseTheValidationPointsLandInPlace) {
    const auto before = sceneNumbers(*project->imageSet()->bundle());
    const auto import = expectGcpImport();
    support::runDialog(
        [&] { return std::make_unique<QvGeoOrientationWizard>(&handler, project, project->imageSet()); },
        [&](QDialog& shown) {
            auto& wizard = static_cast<QvGeoOrientationWizard&>(shown);
            ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
            auto& configuration = static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
            ASSERT_EQ(configuration.table().rowCount(), int(support::site::marks(MarkKind::Circle).size()));
            makeValidationPoints(configuration);
            support::typeText(configuration.generalParameterBox(), "0.80"); // the diameter of the painted circles
            EXPECT_TRUE(project->imageSet()->bundle()->ground_control_points_prior.empty()) << "the job's only";
            support::screenshot(wizard, "georeferencing_configuration");

            support::clickButton(wizard, "Next");
            auto& locate = *static_cast<QvOrientationLocatePage*>(wizard.page(1));
            ASSERT_EQ(wizard.currentId(), 1);
            for (std::size_t gcp = 0; gcp < 4; ++gcp) {
                const auto views = viewsSeeing(gcp);
                ASSERT_GE(views.size(), 2u) << gcp;
                markByMouse(locate, gcp, views[0]);
                markByMouse(locate, gcp, views[1]);
            }
            EXPECT_TRUE(locate.isComplete());
            EXPECT_EQ(locate.errorTable().rowCount(), 4) << "the GCPs that are located";
            support::screenshot(wizard, "georeferencing_locate");

            support::clickButton(wizard, "Next");
            ASSERT_EQ(wizard.currentId(), 2);
            auto& verify = *static_cast<QvOrientationVerifyPage*>(wizard.page(2));
            EXPECT_TRUE(verify.isComplete());
            EXPECT_GT(verify.images().size(), 20);
            ASSERT_TRUE(support::waitUntil([&] { return verify.images().front()->hasPicture(); }));
            support::screenshot(wizard, "georeferencing_verify");

            support::clickButton(wizard, "Next");
            ASSERT_EQ(wizard.currentId(), 3);
            auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
            EXPECT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            support::screenshot(wizard, "georeferencing_summary");
            EXPECT_EQ(sceneNumbers(*project->imageSet()->bundle()), before) << "nothing before Finish";
        },
        "Finish", [] { return 0; });

    const Bundle& after = *project->imageSet()->bundle();
    const double pixel = flight().groundPixel();
    int validation = 0;
    for (const auto& [gcpId, prior] : after.ground_control_points_prior) {
        const Eigen::Vector3d error = prior.position - after.ground_control_points.at(gcpId).position;
        RecordProperty("plan" + std::to_string(gcpId), std::to_string(error.head<2>().norm() / pixel));
        RecordProperty("height" + std::to_string(gcpId), std::to_string(std::abs(error.z()) / pixel));
        if (!prior.control)
            continue;
        ++validation;
        EXPECT_LT(error.head<2>().norm(), 0.1 * pixel) << prior.name.toStdString();
        EXPECT_LT(std::abs(error.z()), 0.3 * pixel) << prior.name.toStdString();
    }
    EXPECT_GE(validation, 2);
}

} // namespace
