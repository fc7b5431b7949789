/// Registration driven as a user drives it, on two copies of beach's cloud: one moved by a small rotation and shift
/// and registered back automatically, within a centimetre and a hundredth of a degree; one moved by a large one, with
/// photographs and a drawing, and registered back from four pairs of points picked in the two 3D views of the
/// point-pair dialog at its defaults: with all that went with it, within a millimetre, and the reference unmoved.
#include "geometry/fitting/similarity_fit.h"
#include "io/object_files.h"
#include "pointcloud/registration/transform_model.h"
#include "support/registration/point_picking.h"
#include "support/view/view_fixture.h"
#include "view/popups/registration/automatic_multiview_registration_dialog.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/point_data_source.h"
#include "view/popups/registration/point_picker_area.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds_fixture.h"
#include "view/widgets/controls/grouped_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <numbers>

using namespace support;

namespace {

/// Beach's cloud, read once.
const MorvanePointCloud& beach() {
    // The lambda runs on the first call only, and each later call returns the same cloud. The
    // result is const because all tests share it; they work on the thinned copies that beachEvery
    // makes.
    static const MorvanePointCloud::Ptr cloud = [] {
        const QString path = testDataPath("beach/reference.laz");
        Approximator::Root progress;
        return loadPointCloud(*pointCloudFormatForExtension(path), path, progress, CsHandler::metric());
    }();
    return *cloud;
}

/// Every `step`th point of beach's cloud.
MorvanePointCloud::Ptr beachEvery(std::size_t step, const QString& name) {
    // Index 0 is kept first, then each `step`th one: 1000 points at a step of 150 keep 0, 150 and
    // so on up to 900, which makes 7. Two calls with the same step keep the same indices in the
    // same order, which recoveryOf and the picking of pairs by index rely on.
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < beach().size(); index += step)
        kept.push_back(index);
    auto cloud = std::make_shared<MorvanePointCloud>(beach(), kept);
    cloud->setName(name);
    return cloud;
}

/// For the automatic registration: enough points to register, few enough for a software renderer.
constexpr std::size_t kRegisteredStep = 15;
/// For picking: points some pixels apart on the screen, so that the one under the pointer is the one picked.
constexpr std::size_t kPickedStep = 150;

// The bounding box is relative to the cloud's origin, so the origin is added to get a world
// position. This is the middle of the box, not the mean of the points.
Eigen::Vector3d centreOf(const MorvaneCloud& cloud) {
    return cloud.origin() + cloud.boundingBox().center();
}

/// A turn about the vertical through the cloud's centre, then a shift.
Eigen::Affine3d movement(const MorvaneCloud& cloud, double degrees, const Eigen::Vector3d& shift) {
    // The product applies from right to left: the centre goes to zero, the cloud turns there, then
    // it goes back and takes the shift. The centre itself therefore moves by exactly `shift`. A
    // turn about the world's zero would instead swing a cloud with large coordinates far away. At
    // 0.5 degrees a point 50 m from the axis moves about 0.44 m by the turn alone.
    const Eigen::Vector3d centre = centreOf(cloud);
    return Eigen::Translation3d(shift + centre) *
           Eigen::AngleAxisd(degrees * std::numbers::pi / 180, Eigen::Vector3d::UnitZ()) *
           Eigen::Translation3d(-centre);
}

// Both values near zero mean that the cloud is back. The distance also shows a shift that is left
// over, which the angle cannot.
struct Recovery {
    double largestDistance = 0; ///< Metres, between a point and where it was.
    double angle = 0;           ///< Degrees, of what is left of the turn.
};

/// How far the moved cloud is from the reference, point by point; both hold the same points in the same order.
Recovery recoveryOf(const MorvaneCloud& moved, const MorvaneCloud& reference) {
    Recovery recovery;
    // Large clouds are sampled: 5000 points give a step of 2 and 2500 pairs. Below 2000 points the
    // division gives 0, and the maximum with 1 keeps the loop below from standing still.
    const std::size_t step = std::max<std::size_t>(1, reference.size() / 2000);
    std::vector<Eigen::Vector3d> from, to;
    for (std::size_t index = 0; index < reference.size(); index += step) {
        from.push_back(moved.worldPosition(index));
        to.push_back(reference.worldPosition(index));
        recovery.largestDistance = std::max(recovery.largestDistance, (from.back() - to.back()).norm());
    }
    // Both sets are taken relative to the same reference point. Large world coordinates would cost
    // the fit precision, and a common offset leaves the rotation between the sets as it is.
    Eigen::Matrix3Xd a(3, Eigen::Index(from.size())), b(3, Eigen::Index(to.size()));
    for (std::size_t i = 0; i < from.size(); ++i) {
        a.col(Eigen::Index(i)) = from[i] - to.front();
        b.col(Eigen::Index(i)) = to[i] - to.front();
    }
    // The fit carries the moved points onto the reference, so its rotation is the turn that still
    // remains. Eigen gives the angle of an angle-axis made from a matrix without a sign, so the
    // callers need to check an upper bound only.
    recovery.angle = Eigen::AngleAxisd(Find3DAffineTransform(a, b, true).linear()).angle() * 180 / std::numbers::pi;
    return recovery;
}

// The "-" sends the text to standard output, and "-layout" keeps the words of a table row on one
// line, so that callers can search for whole lines. If the tool cannot be started the result is
// empty, and the callers' searches fail rather than this function.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Renders the first page with pdftoppm and saves it among the screenshots.
void screenshotOfPdf(const QString& path, const QString& name) {
    // pdftoppm appends a page number to the prefix, with a width that depends on the number of
    // pages, so the image is looked up by pattern below. The failing assertion there leaves only
    // this function, not the test that called it.
    const QString prefix = QFileInfo(path).absolutePath() + "/" + name;
    QProcess process;
    process.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", path, prefix});
    process.waitForFinished();
    const QStringList pages = QDir(QFileInfo(path).absolutePath()).entryList({name + "*.png"});
    ASSERT_FALSE(pages.isEmpty()) << "pdftoppm made no page of " << path.toStdString();
    saveScreenshot(QImage(QFileInfo(path).absolutePath() + "/" + pages.front()), name);
}

// Holds two equal thinned copies of the beach in one project, with a point cloud tab over it.
// Tests displace `moved` and measure it against `reference`, which works because both keep the
// same points in the same order. The tab is built on the host and declared after it, so it is
// destroyed first.
class RegistrationOnBeach : public testing::Test {
protected:
    // Reads the cloud before the first test, so that no single test bears the loading time. This
    // runs even when the test data is not configured, hence the check; SetUp then skips each test.
    static void SetUpTestSuite() {
        registerProjectMetaTypes();
        registerTransformModelMetaTypes();
        if (!testDataPath().isEmpty())
            (void)beach();
    }

    void SetUp() override {
        if (testDataPath().isEmpty())
            GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
        host.project()->imageSet()->setBaseDirectory(QDir(folder.path()));
        // The report of the point-pair registration prints this name, and its test looks for
        // "Project: beach".
        host.project()->setName("beach");
        // The density follows from the test's name: one that contains "Picked" gets each 150th
        // point, the others each 15th. Renaming a test can therefore change the cloud it runs on.
        const bool picking =
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()).find("Picked") !=
            std::string::npos;
        // Both copies must use the same step, or index i would no longer mean the same point in
        // both. The names are what the tests look for in the dialogs' lists and in the report.
        reference = beachEvery(picking ? kPickedStep : kRegisteredStep, "reference");
        moved = beachEvery(picking ? kPickedStep : kRegisteredStep, "moved");
        project().addPointCloud(reference);
        project().addPointCloud(moved);
        tab = std::make_unique<QvPointCloudTab>(host);
        tab->resize(360, 760);
        support::show(*tab);
    }

    MorvaneProject& project() { return *host.project(); }

    void chooseFromMenu(const MorvanePointCloud& target, const QString& text) {
        chooseFromCloudMenu(*tab, target, text);
    }

    QTemporaryDir folder;
    FakeTabHost host;
    MorvanePointCloud::Ptr reference;
    MorvanePointCloud::Ptr moved;
    std::unique_ptr<QvPointCloudTab> tab;
};

} // namespace

TEST_F(RegistrationOnBeach, AutomaticRegistrationBringsBackASmallTurnAndShift) {
    moved->transform(movement(*moved, 0.5, {0.3, 0, 0}));
    const Recovery before = recoveryOf(*moved, *reference);
    // Guards against an empty success: if the cloud had not moved, the checks after the
    // registration would pass without any work. The shift alone gives 0.3 m, and the turn adds to
    // it on one side of the centre.
    ASSERT_GT(before.largestDistance, 0.3);
    const auto events = RecordedEvents::install();
    QString reportPath;
    // The answers are set up before the click that opens the dialog, and they run while it is
    // open. The report's path is read there too, since the dialog is at hand only inside this
    // handler.
    const auto dialog = expectDialog<AutomaticMultiviewRegistrationDialog>([&](QDialog& dialog) {
        EXPECT_EQ(find<QComboBox>(dialog, "reference").currentText(), "reference");
        chooseEntry(find<QComboBox>(dialog, "mode"), "Precise");
        // The box starts unticked, so one click turns the report on; the recorded event is later
        // expected to say "true".
        clickOn(find<QCheckBox>(dialog, "generate_report"));
        reportPath = find<QLineEdit>(dialog, "report_path").text();
        clickButton(dialog, "Match");
    });
    clickButton(*tab, "Automatic registration");
    ASSERT_TRUE(dialog.wasAnswered());

    // Measured on the same sample of points as before the registration, so the two results can be
    // compared directly.
    const Recovery after = recoveryOf(*moved, *reference);
    EXPECT_LT(after.largestDistance, 0.01) << "before: " << before.largestDistance;
    EXPECT_LT(after.angle, 0.01) << "before: " << before.angle;
    RecordProperty("largest_distance_m", std::to_string(after.largestDistance));
    RecordProperty("angle_degrees", std::to_string(after.angle));
    std::cout << "automatic: largest distance " << after.largestDistance << " m, angle " << after.angle << " degrees\n";
    EXPECT_TRUE(std::ranges::any_of(events->events, [](const auto& event) {
        return event.first == "automaticRegistration" && event.second["generate_report"] == "true";
    }));

    ASSERT_TRUE(QFileInfo::exists(reportPath)) << reportPath.toStdString();
    const QString text = pdfText(reportPath);
    for (const char* line : {"Automatic registration report", "2 clouds have been registered:",
                             "Cloud moved is preregistered on cloud reference.", "Transformation matrices:"})
        EXPECT_TRUE(text.contains(line)) << line;
    screenshotOfPdf(reportPath, "automatic_registration_report");
}

TEST_F(RegistrationOnBeach, PointPairsPickedInBothViewsBringBackALargeTurnAndShift) {
    // The points are picked on what the dialog's two 3D views draw.
    SKIP_WITHOUT_OPEN_GL();
    // Taken before the cloud is transformed, because the turn's centre comes from where `moved`
    // stands now. The same transform then places the photographs, the drawn point and the cloud,
    // so that a single inverse brings all of them back.
    const Eigen::Affine3d movedBy = movement(*moved, 20, {30, 0, 0});
    // What the project holds beside the moved cloud was surveyed with it and went with it: photographs above the site
    // and a point drawn on it. Where each belongs is known.
    const std::vector<Eigen::Vector3d> truePlaces{centreOf(*reference) + Eigen::Vector3d(0, 0, 60),
                                                  centreOf(*reference) + Eigen::Vector3d(40, -20, 60),
                                                  reference->worldPosition(0)};
    // The ids 0 and 1 also index `truePlaces`. Only the centres are displaced; the rotations stay
    // at identity, since the checks at the end compare centres alone.
    Bundle& bundle = *project().imageSet()->bundle();
    for (std::uint64_t id : {0, 1})
        bundle.poses[id] = {Eigen::Matrix3d::Identity(), movedBy * truePlaces[id]};
    MorvaneGeometryData::Point mark;
    mark.name = "mark";
    project().geometryData()->addPoint(mark, movedBy * truePlaces[2]);
    // A sample of the reference, each 97th point, kept for an exact comparison at the end. The
    // loop there must use the same stride.
    std::vector<Eigen::Vector3d> referenceBefore;
    for (std::size_t index = 0; index < reference->size(); index += 97)
        referenceBefore.push_back(reference->worldPosition(index));
    moved->transform(movedBy);
    const Eigen::AlignedBox3d box = reference->boundingBox();
    // Four points that stand well apart: the cloud's points nearest to the middles of the box's quarters.
    std::vector<std::size_t> chosen;
    // The shares are fractions of the box's sides: on a box of 100 by 80 m the aims lie at (30,
    // 24), (70, 24), (70, 56) and (30, 52) from its lower corner.
    for (const Eigen::Vector2d& share : {Eigen::Vector2d(0.3, 0.3), Eigen::Vector2d(0.7, 0.3),
                                         Eigen::Vector2d(0.7, 0.7), Eigen::Vector2d(0.3, 0.65)}) {
        const Eigen::Vector3d aim = box.min() + Eigen::Vector3d(share.x(), share.y(), 0.5).cwiseProduct(box.sizes());
        std::size_t best = 0;
        double nearest = std::numeric_limits<double>::max();
        for (std::size_t index = 0; index < reference->size(); ++index) {
            // Point positions and the box share the cloud's local frame, so no origin is added.
            // Only x and y count, and the aim's height is dropped. On a tie the lower index stays,
            // because the comparison is strict.
            const double distance = (reference->point(index).position().cast<double>() - aim).head<2>().norm();
            if (distance < nearest) {
                nearest = distance;
                best = index;
            }
        }
        chosen.push_back(best);
    }

    const auto events = RecordedEvents::install();
    QString reportPath;
    const auto dialog = expectDialog<ManualPairwiseRegistrationDialog>([&](ManualPairwiseRegistrationDialog& dialog) {
        // Large views leave more pixels between neighbouring points, which the picking depends on.
        // The size is set before anything is picked.
        dialog.resize(1500, 950);
        ASSERT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
        EXPECT_EQ(dialog.sourceObject(), moved.get()) << "the cloud of the menu";
        // Side 0 holds the moved cloud and side 1 must hold the reference. It is chosen by hand
        // only if the dialog has not preselected it, and it is found by the end of its entry's
        // text.
        GroupedComboBox& to = dialog.area(1).objectBox();
        if (dialog.area(1).currentObject() != reference.get())
            chooseEntry(to, to.itemText(to.findText("reference", Qt::MatchEndsWith)));
        for (int side : {0, 1})
            ASSERT_TRUE(waitUntilReadyToPick(dialog.area(side))) << "side " << side;
        // One index names the same physical point in both clouds, so each pair is a true
        // correspondence although the clouds lie 30 m and 20 degrees apart.
        for (const std::size_t index : chosen)
            EXPECT_TRUE(pickPair(dialog.area(0), *moved, dialog.area(1), *reference, moved->worldPosition(index)))
                << index;
        EXPECT_EQ(dialog.dataSource().errors().size(), 4u);
        clickOn(find<QCheckBox>(dialog, "generate_report"));
        reportPath = find<QLineEdit>(dialog, "report_path").text();
        processEvents();
        processEvents();
        saveScreenshot(withFrames(dialog, {&dialog.area(0), &dialog.area(1)}), "manual_registration_beach");
        clickButton(dialog, "Register");
    });
    chooseFromMenu(*moved, "Manual registration");
    ASSERT_TRUE(dialog.wasAnswered());

    // Registering leads on to the transform popup. The results are measured only after its
    // "Confirm".
    ASSERT_TRUE(host.transformPopup);
    QvTransformBoxPopup& popup = *host.transformPopup;
    ASSERT_TRUE(waitUntil([&] { return popup.isVisible(); }));
    EXPECT_TRUE(find<QCheckBox>(popup).isChecked()) << "the project by default, also after a registration";
    // A missing label gives an empty text, so the later check fails with a message instead of a
    // null pointer being followed here. The text is copied while the popup is still open.
    const auto* staysLabel = popup.findChild<QLabel*>("project_stays");
    const QString stays = staysLabel ? staysLabel->text() : QString();
    screenshot(popup, "transform_box_popup_after_registration");
    clickButton(popup, "Confirm");

    // The dialog's defaults move the project onto the reference, which stays where it was.
    const Recovery after = recoveryOf(*moved, *reference);
    EXPECT_LT(after.largestDistance, 0.001);
    EXPECT_LT(after.angle, 0.001);
    // `index` walks the cloud and `k` the saved sample. The comparison is exact, with no
    // tolerance, because the reference must not be transformed at all, not even by a tiny amount.
    for (std::size_t index = 0, k = 0; index < reference->size(); index += 97, ++k)
        ASSERT_EQ(reference->worldPosition(index), referenceBefore[k]) << "the reference moved";
    for (std::uint64_t id : {0, 1})
        EXPECT_LT((bundle.poses[id].center() - truePlaces[id]).norm(), 0.001) << "photograph " << id << " left behind";
    // Drawn points are stored as floats relative to the drawing's origin, so the world position is
    // the sum of the two, formed in double.
    const MorvaneGeometryData& drawing = *project().geometryData();
    ASSERT_EQ(drawing.points().size(), 1u);
    EXPECT_LT((drawing.origin() + drawing.points().front().location.cast<double>() - truePlaces[2]).norm(), 0.001)
        << "the drawing left behind";
    EXPECT_TRUE(stays.contains("reference")) << "the popup says what stays: " << stays.toStdString();
    std::cout << "point pairs at the defaults: largest distance " << after.largestDistance << " m\n";
    std::cout << "point pairs: largest distance " << after.largestDistance << " m, angle " << after.angle
              << " degrees\n";
    EXPECT_TRUE(std::ranges::any_of(events->events, [](const auto& event) {
        return event.first == "manualRegistration" && event.second["source_type"] == "point_cloud";
    }));
    ASSERT_TRUE(QFileInfo::exists(reportPath)) << reportPath.toStdString();
    const QString text = pdfText(reportPath);
    // The mean error is printed with four decimals, so "0.0000 m" means less than 0.00005 m. Both
    // clouds are copies of the same points, which leaves little but rounding.
    for (const char* line : {"Point list registration report", "Project: beach", "4 correspondences found.",
                             "Point ID, 3D error, X error, Y error, Z error", "Mean registration error 0.0000 m"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
    screenshotOfPdf(reportPath, "point_list_registration_report");
}

TEST_F(RegistrationOnBeach, TheTransformOfTheMenuMovesTheCloudOrTheWholeProject) {
    const Eigen::Vector3d start = moved->worldPosition(0);
    const Eigen::Vector3d other = reference->worldPosition(0);
    // The first round moves the cloud alone, the second the whole project. The moved cloud thus
    // takes the offset twice, 24.69 m, and the reference once, 12.345 m, so a round with the wrong
    // scope shows in one of the two checks.
    for (const bool wholeProject : {false, true}) {
        chooseFromMenu(*moved, "Transform");
        ASSERT_TRUE(host.transformPopup);
        QvTransformBoxPopup& popup = *host.transformPopup;
        // The box is clicked only when it differs from what the round needs, so the test does not
        // depend on the state in which the popup opens.
        if (find<QCheckBox>(popup).isChecked() != wholeProject)
            clickOn(find<QCheckBox>(popup));
        typeText(find<QDoubleSpinBox>(popup, "offset_1"), "12.345");
        // Leaving the field with Tab makes the spin box take over the typed text before "Confirm"
        // reads it.
        hitKey(find<QDoubleSpinBox>(popup, "offset_1"), Qt::Key_Tab);
        clickButton(popup, "Confirm");
        processEvents();
    }
    EXPECT_NEAR(moved->worldPosition(0).x() - start.x(), 2 * 12.345, 1e-6);
    EXPECT_NEAR(reference->worldPosition(0).x() - other.x(), 12.345, 1e-6) << "only the project's transform";
}
