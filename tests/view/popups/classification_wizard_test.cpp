/*
 * Drives the classification wizard through its pages as a user would and compares the point
 * classes it writes with those the engine gives without a window. A made-up sloping cloud with
 * three raised boxes supplies the known truth, so that shares of correctly found ground and roofs
 * can be counted. The fixture owns the host with its project and holds the wizard by a guarded
 * pointer, whose turning null marks the end of a run. Further tests cancel or stop a run and
 * expect classes and selection as before, or look at parameters, units and the side panel. The
 * last one repeats the engine comparison on a survey named by an environment variable.
 */
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/terrain/terrain.h"
#include "support/view/view_fixture.h"
#include "view/popups/classification/classification_wizard.h"
#include "view/render/render_area.h"
#include "view/render/render_area_toolbars.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

using namespace support;

namespace {

// Roof outlines as x, y, width and height, local to the cloud: the first spans x 10 to 22 and y 10
// to 18.
const std::vector<QRectF> kBuildings = {{10, 10, 12, 8}, {35.2, 30.3, 15, 20}, {4, 44, 8, 9}};

// Looks at x and y only, so a point gets the same answer before and after it is raised. Points on
// the outline count as inside.
bool onRoof(const PointXYZRGBL& point) {
    return std::ranges::any_of(kBuildings, [&](const QRectF& roof) { return roof.contains(point.x, point.y); });
}

/// Beside the roofs by more than the width of a DSM cell, where the ground is plain.
bool onOpenGround(const PointXYZRGBL& point) {
    // Each outline grows by 1 on all sides, so the first one becomes x 9 to 23 and y 9 to 19. A
    // point at (22.5, 14) is then neither roof nor open ground and enters neither share.
    return std::ranges::none_of(
        kBuildings, [&](const QRectF& roof) { return roof.adjusted(-1, -1, 1, 1).contains(point.x, point.y); });
}

/// Ground sloping 4 % east and 3 % north, with three box buildings 5 m high, at map coordinates.
MorvanePointCloud::Ptr slopeWithBuildings() {
    // Two calls have to give the same points, because one cloud goes through the wizard and its
    // twin through the engine. At local (16, 14) the height function gives 0.64 + 0.42 = 1.06, and
    // the loop below lifts the roof there to 6.06.
    const auto cloud = terrainCloud(
        60000, {60, 60}, [](double x, double y) { return 0.04 * x + 0.03 * y; }, 0.017);
    // A flat 5 for the whole roof keeps the slope of the ground below it, so only the step at its
    // edge sets it apart.
    for (PointXYZRGBL& point : *cloud)
        point.z += onRoof(point) ? 5 : 0;
    cloud->setName("slope");
    return cloud;
}

/// What the engine makes of a cloud with the wizard's options, and the seed region as ground.
void classifyDirectly(const MorvanePointCloud::Ptr& cloud) {
    // The DSM options are spelled out and all others keep their defaults. The comparisons with the
    // wizard hold only while the wizard starts from the same values.
    auto options = std::make_shared<Classification::Options>();
    options->dsmOptions = std::make_shared<MorDsmCalculation::Options>(MorDsmCalculation::Options{
        .cellSize = 0.5f, .fillMode = MorDsmCalculation::INNER, .smoothing = 0, .heightRule = MorDsmCalculation::MEAN});
    Classification classification;
    classification.setCloud(cloud);
    classification.setOptions(options);
    Approximator::Root first, second;
    // The order mirrors the wizard: first step, seed region by its button, second step, Finish.
    // The default component is asked for after the first step, and the second step starts from
    // what has been toggled by then.
    classification.classifyFirst(first);
    classification.toggleComponent(classification.defaultComponent());
    classification.classifySecond(second);
    classification.apply();
}

/// Pauses the first progress dialog that shows, then stops its job, as a user does.
/// Pauses the next job as its progress dialog appears, before the job can start, then stops it, so that no job ends
/// on its own however fast it is.
class Stopper : public QObject {
public:
    // The filter sits on the application and so sees the events of all widgets, whoever creates
    // the progress dialog. It is removed when the Stopper is destroyed, so jobs are stopped only
    // during its lifetime.
    Stopper() { qApp->installEventFilter(this); }
    bool stopped() const { return m_stopped; }

protected:
    // Returns false on every path: the filter watches events and swallows none, so the dialog
    // still handles its own Show.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<MorProgressDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || m_stopped)
            return false;
        // Set before the clicks, so that another Show arriving while they are handled cannot start
        // a second round.
        m_stopped = true;
        findButton(*dialog, "Pause").click();
        // The zero timer moves the Stop click out of the Show event and into the event loop. With
        // the dialog as context the call is dropped if the dialog dies first, so the captured
        // pointer cannot dangle.
        QTimer::singleShot(0, dialog, [dialog] { clickOn(findButton(*dialog, "Stop")); });
        return false;
    }

private:
    bool m_stopped = false;
};

// Opens one wizard at a time over the project of a fake host, and offers shorthands to press its
// buttons and to read classes and selection from a cloud.
class ClassificationWizard : public testing::Test {
protected:
    // Runs once, before the first fixture and its host are built.
    static void SetUpTestSuite() { registerProjectMetaTypes(); }

    // Nothing here deletes the wizard: it goes away after Finish, Cancel or a stop, which the
    // tests wait for. A further call points the member at the new wizard.
    void open() {
        wizard = new QvClassificationWizard(host);
        wizard->resize(1000, 640);
        show(*wizard);
    }

    QAbstractButton& buttonOf(QWizard::WizardButton which) const { return *wizard->button(which); }
    void press(QWizard::WizardButton which) { clickOn(buttonOf(which)); }

    // Keeps the order of the points, so that two equal vectors mean the same class for each point.
    std::vector<std::uint8_t> classesOf(const MorvanePointCloud& cloud) const {
        std::vector<std::uint8_t> codes;
        for (const PointXYZRGBL& point : cloud)
            codes.push_back(point.classCode());
        return codes;
    }
    // The regions chosen in the first step show as the selection of the cloud, so this count tells
    // how much is chosen.
    static std::size_t selectedCount(const MorvanePointCloud& cloud) {
        return std::ranges::count_if(cloud, [](const PointXYZRGBL& point) { return point.isSelected(); });
    }

    support::FakeHost host;
    // This reference and the next are bound to members of host, which therefore has to stay
    // declared before them.
    CsHandler& handler = host.handler;
    MorvaneProject::Ptr& project = host.currentProject;
    QPointer<QvClassificationWizard> wizard;
};

} // namespace

TEST_F(ClassificationWizard, TheSeedRegionAndTheSecondStepMakeTheSlopeGroundAndTheRoofsNot) {
    SKIP_WITHOUT_OPEN_GL();
    const auto other = slopeWithBuildings();
    other->setName("other");
    other->setRendered(false);
    const auto cloud = slopeWithBuildings();
    project->addPointCloud(other);
    project->addPointCloud(cloud);
    // Hidden again after both clouds have joined the project. It stands before "slope" in the
    // list, so the wizard has to pass over it to find the first rendered cloud.
    other->setRendered(false);
    open();
    // The first rendered cloud is chosen, and alone shown.
    auto& clouds = *wizard->findChild<QComboBox*>("cloudCombo");
    EXPECT_EQ(clouds.currentText(), "slope");
    EXPECT_TRUE(cloud->isRendered());
    EXPECT_FALSE(other->isRendered());
    // The custom buttons change with the page. The first one restores the parameters here, but
    // selects the seed region in the first step.
    EXPECT_TRUE(buttonOf(QWizard::CustomButton1).isVisible());
    EXPECT_FALSE(buttonOf(QWizard::CustomButton2).isVisible());
    EXPECT_FALSE(buttonOf(QWizard::CustomButton3).isVisible());
    screenshot(*wizard, "classification_cloud_page");
    // findButton reports a missing button by throwing, so this expects that there is no recorder
    // to press.
    EXPECT_THROW(findButton(*wizard, "Recorder"), std::exception);
    // Each page's view holds the cloud only while the page is current.
    const auto viewOf = [&](int id) -> QvRenderArea& {
        return static_cast<QvClassificationWizardPage*>(wizard->page(id))->view();
    };
    EXPECT_FALSE(viewOf(QvClassificationWizard::CloudPage).renderers().pointClouds().empty());
    EXPECT_TRUE(viewOf(QvClassificationWizard::FirstStepPage).renderers().pointClouds().empty());
    // Nor does the line before the recorder's place stay: each toolbar has a line between two buttons only.
    for (const QvViewerToolbar* toolbar : viewOf(QvClassificationWizard::CloudPage).findChildren<QvViewerToolbar*>()) {
        if (!toolbar->isVisible())
            continue;
        // The argument is never read and only carries the type to count. Direct children alone are
        // counted, so parts nested inside a button do not add to the number.
        const auto shown = [toolbar]<class Part>(const Part*) {
            const auto parts = toolbar->findChildren<Part*>(QString(), Qt::FindDirectChildrenOnly);
            return std::ranges::count_if(parts, [](const QWidget* part) { return part->isVisible(); });
        };
        // Two buttons need one line between them; a second line, left over from a missing button,
        // would make 2 against 1 and fail.
        EXPECT_EQ(shown(static_cast<const QFrame*>(nullptr)), shown(static_cast<const QPushButton*>(nullptr)) - 1)
            << toolbar->metaObject()->className();
    }

    press(QWizard::NextButton);
    ASSERT_EQ(wizard->currentId(), QvClassificationWizard::FirstStepPage);
    // Entering the step selects nothing: the ground has to be chosen by clicks or by the seed
    // button.
    EXPECT_EQ(selectedCount(*cloud), 0u);
    EXPECT_TRUE(buttonOf(QWizard::CustomButton3).isVisible());
    EXPECT_TRUE(viewOf(QvClassificationWizard::CloudPage).renderers().pointClouds().empty());
    QvRenderArea& view = viewOf(QvClassificationWizard::FirstStepPage);
    // Both conditions are needed before the click below: the cloud must have reached this page's
    // view, and the view must have drawn something.
    ASSERT_TRUE(waitUntil([&] { return !view.renderers().pointClouds().empty() && !view.capture().isNull(); }))
        << "renderers " << view.renderers().pointClouds().size() << ", shown " << view.isVisible() << ", drawn "
        << !view.capture().isNull();

    // A click on a roof toggles its region.
    const QRectF& roof = kBuildings[0];
    // The roof's centre at map coordinates: local (16, 14) with height 0.64 + 0.42 + 5 = 6.06,
    // added to the origin because the points are stored relative to it.
    const Eigen::Vector3d roofCentre =
        cloud->origin() +
        Eigen::Vector3d(roof.center().x(), roof.center().y(), 0.04 * roof.center().x() + 0.03 * roof.center().y() + 5);
    // project() gives no value while the point has no place in the view, and the dereference
    // further down relies on one.
    ASSERT_TRUE(waitUntil([&] { return view.camera().project(roofCentre, {}, true).has_value(); }))
        << (roofCentre - view.camera().worldCenter()).transpose();
    // Where the roof shows once the view has stopped moving.
    ASSERT_FALSE(steadyPicture([&] { return view.capture(); }).isNull());
    const QPointF place = *view.camera().project(roofCentre, {}, true);
    click(view, place);
    const std::size_t roofPoints =
        std::ranges::count_if(*cloud, [&](const PointXYZRGBL& point) { return roof.contains(point.x, point.y); });
    // The cells at the roof's edge lean, and join no region.
    EXPECT_GE(selectedCount(*cloud), roofPoints * 2 / 3);
    // Completes the check above: nothing outside this roof is selected, so the region neither runs
    // down to the ground nor reaches another building.
    EXPECT_TRUE(std::ranges::all_of(
        *cloud, [&](const PointXYZRGBL& point) { return !point.isSelected() || roof.contains(point.x, point.y); }));
    // The same place again takes the region out, so the seed region below starts from an empty
    // selection.
    click(view, place);
    EXPECT_EQ(selectedCount(*cloud), 0u);
    press(QWizard::CustomButton1);
    const std::size_t seed = selectedCount(*cloud);
    // The roofs cover 96 + 300 + 72 = 468 square metres, 13 % of a 60 by 60 field, so a seed
    // region on the ground has to hold well over half the points.
    EXPECT_GT(seed, cloud->size() / 2);
    screenshot(*wizard, "classification_first_step");

    press(QWizard::NextButton);
    ASSERT_EQ(wizard->currentId(), QvClassificationWizard::SecondStepPage);
    EXPECT_TRUE(buttonOf(QWizard::CustomButton2).isVisible());
    EXPECT_FALSE(buttonOf(QWizard::CustomButton3).isVisible());
    screenshot(*wizard, "classification_second_step");
    press(QWizard::FinishButton);
    // The classes are read only once the wizard has gone, as its last job may outlast the click.
    EXPECT_TRUE(waitUntil([&] { return !wizard; }));

    // Counted as doubles, so that the shares below are not cut to whole numbers.
    double ground = 0, groundFound = 0, roofs = 0, roofsFound = 0;
    for (const PointXYZRGBL& point : *cloud) {
        if (onRoof(point)) {
            ++roofs;
            // The comparison adds 0 or 1. A roof counts as found when it is left UNASSIGNED: the
            // test asks for ground or not ground, and for no building class.
            roofsFound += point.classCode() == MorvanePointCloud::UNASSIGNED;
        } else if (onOpenGround(point)) {
            ++ground;
            groundFound += point.classCode() == MorvanePointCloud::GROUND;
        }
    }
    EXPECT_GE(groundFound / ground, 0.98);
    EXPECT_GE(roofsFound / roofs, 0.98);
    RecordProperty("groundShare", std::to_string(groundFound / ground));
    RecordProperty("roofShare", std::to_string(roofsFound / roofs));
    std::cout << "ground " << groundFound / ground << ", roofs " << roofsFound / roofs << '\n';

    // The same with the engine alone, on the other cloud.
    ASSERT_EQ(other->size(), cloud->size());
    // A spot check that both clouds were generated alike. Otherwise a difference in the classes
    // could come from the points and not from the wizard.
    ASSERT_EQ(other->point(7).position(), cloud->point(7).position());
    classifyDirectly(other);
    EXPECT_EQ(classesOf(*cloud), classesOf(*other));
}

TEST_F(ClassificationWizard, CancelOrStopChangesNoClass) {
    const auto cloud = slopeWithBuildings();
    project->addPointCloud(cloud);
    // The reference for all three runs below: one cancelled, one stopped in each step.
    const auto before = classesOf(*cloud);

    open();
    press(QWizard::NextButton);
    press(QWizard::CustomButton1);
    // Makes sure that there is a selection for Cancel to clear; without one the last check of this
    // run would prove nothing.
    ASSERT_GT(selectedCount(*cloud), 0u);
    press(QWizard::CancelButton);
    EXPECT_TRUE(waitUntil([&] { return !wizard; }));
    EXPECT_EQ(classesOf(*cloud), before);
    EXPECT_EQ(selectedCount(*cloud), 0u);

    for (const bool inSecondStep : {false, true}) {
        // Stop asks before it acts. The answer has to be in place before the click, and is set up
        // anew for each round.
        const auto confirmation = expectMessage("Do you really want to stop?", QMessageBox::Yes);
        open();
        // Optional, because the moment of its creation decides which job is stopped. It takes the
        // first progress dialog it sees, so for the second step it may only exist once the first
        // job is through.
        std::optional<Stopper> stopper;
        if (!inSecondStep)
            stopper.emplace();
        press(QWizard::NextButton);
        if (inSecondStep) {
            press(QWizard::CustomButton1);
            stopper.emplace();
            press(QWizard::NextButton);
        }
        // Checked without waiting: the progress dialog has to appear within the press itself.
        EXPECT_TRUE(stopper->stopped());
        EXPECT_TRUE(waitUntil([&] { return !wizard; })) << "stopped in step " << (inSecondStep ? 2 : 1);
        EXPECT_EQ(classesOf(*cloud), before);
        EXPECT_EQ(selectedCount(*cloud), 0u);
    }
}

TEST_F(ClassificationWizard, TheCloudPageShowsTheParametersInTheDisplayUnitsAndRestoresThem) {
    project->addPointCloud(slopeWithBuildings());
    open();
    // Refers to the wizard's own options and so follows each edit below. It must not be used after
    // Cancel, and the second wizard is asked for its options afresh.
    const Classification::Options& options = *wizard->options();
    auto& elevation = *wizard->findChild<QDoubleSpinBox*>("pointPlaneDistance");
    auto& smoothing = *wizard->findChild<QCheckBox*>("smoothing");
    const auto shown = [&](const char* name) { return wizard->findChild<QDoubleSpinBox*>(name)->value(); };
    EXPECT_DOUBLE_EQ(shown("pointPlaneDistance"), 0.05);
    EXPECT_DOUBLE_EQ(shown("normalAngle"), 18);
    EXPECT_DOUBLE_EQ(shown("terrainDistance"), 0.5);
    EXPECT_DOUBLE_EQ(shown("cellSize"), 0.5);
    EXPECT_DOUBLE_EQ(shown("smoothingMaxDistance"), 0.05);
    // 0.5 is exact as a float, so no tolerance is needed.
    EXPECT_EQ(options.dsmOptions->cellSize, 0.5f);
    EXPECT_EQ(options.dsmOptions->smoothing, 0);

    typeText(elevation, "0.2");
    EXPECT_DOUBLE_EQ(options.pointPlaneDist, 0.2);
    setChecked(smoothing, false);
    EXPECT_FALSE(options.smoothing);
    EXPECT_FALSE(wizard->findChild<QSpinBox*>("smoothingFactor")->isEnabled());
    press(QWizard::CustomButton1);
    // The product is 0.05 again: the button takes back the typed 0.2, and with the next check the
    // cleared smoothing too.
    EXPECT_DOUBLE_EQ(options.pointPlaneDist, 0.2 / 0.2 * 0.05);
    EXPECT_TRUE(options.smoothing);
    press(QWizard::CancelButton);

    // In feet the stored values stay until they are edited.
    CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    // handler refers to the host's own, so the swap changes the units that the next wizard is
    // opened with.
    handler.swap(feet);
    open();
    auto& inFeet = *wizard->findChild<QDoubleSpinBox*>("pointPlaneDistance");
    // 0.05 m / 0.3048 is 0.164 ft, shown as 0.16. Reading the rounded text back would store 0.16 *
    // 0.3048 = 0.0488 m, which the check of the stored 0.05 rules out.
    EXPECT_EQ(inFeet.text(), "0.16 ft");
    EXPECT_NEAR(inFeet.minimum(), 0.03, 1e-9);
    EXPECT_NEAR(inFeet.maximum(), 32.81, 1e-2);
    EXPECT_DOUBLE_EQ(wizard->options()->pointPlaneDist, 0.05);
    press(QWizard::CancelButton);
}

/// The view's side panel leaves out the recorder, which records nothing here, and with it its separator and its room:
/// it ends with its last button.
TEST_F(ClassificationWizard, TheViewsSidePanelEndsWithItsLastButton) {
    project->addPointCloud(slopeWithBuildings());
    open();
    QvViewerToolbar* found = nullptr;
    // The side panel is told from the other toolbars by its type alone; if several matched, the
    // last would be taken.
    for (QvViewerToolbar* toolbar : wizard->findChildren<QvViewerToolbar*>())
        found = dynamic_cast<QvRenderAreaAuxiliaryToolbarWidget*>(toolbar) ? toolbar : found;
    ASSERT_NE(found, nullptr);
    QvViewerToolbar& panel = *found;
    ASSERT_TRUE(waitUntilSteady(*wizard));
    screenshot(*wizard, "classification_wizard_side_panel");
    QWidget* last = nullptr;
    int buttons = 0;
    // The layout holds the widgets in their order on screen. Spacers have no widget and hidden
    // widgets are passed over, so `last` ends as the final one on show.
    for (int index = 0; index < panel.layout()->count(); ++index)
        if (QWidget* widget = panel.layout()->itemAt(index)->widget(); widget && widget->isVisibleTo(&panel)) {
            last = widget;
            buttons += qobject_cast<QAbstractButton*>(widget) ? 1 : 0;
        }
    EXPECT_EQ(buttons, 2);
    EXPECT_NE(qobject_cast<QAbstractButton*>(last), nullptr) << "a separator ends the panel";
    EXPECT_LE(panel.height(), panel.layout()->sizeHint().height()) << "room for the recorder is left";
    press(QWizard::CancelButton);
}

/// On a real survey: with the seed region as ground, the wizard's classes are the engine's, to the bit.
TEST_F(ClassificationWizard, OnTheBeachGivesTheClassesOfTheEngine) {
    const QString survey = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
    if (survey.isEmpty() || !QFile::exists(survey + "/site.qvx"))
        GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no survey of the beach";
    // A copy, so that nothing the program writes beside the project reaches the original.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(survey + "/site.qvx", folder.filePath("site.qvx")));
    project = MorvaneProject::load(folder.filePath("site.qvx"));
    // Loaded a second time from the same copy, so the engine gets points that the wizard has not
    // touched, in the same order.
    const MorvaneProject::Ptr twin = MorvaneProject::load(folder.filePath("site.qvx"));
    ASSERT_FALSE(project->pointClouds().empty());
    const MorvanePointCloud::Ptr cloud = project->pointClouds().objects().front();
    const MorvanePointCloud::Ptr other = twin->pointClouds().objects().front();
    std::cout << "beach: " << cloud->size() << " points\n";

    open();
    wizard->resize(1400, 860);
    ASSERT_TRUE(waitUntilSteady(*wizard));
    screenshot(*wizard, "classification_beach_cloud_page");
    press(QWizard::NextButton);
    ASSERT_EQ(wizard->currentId(), QvClassificationWizard::FirstStepPage);
    press(QWizard::CustomButton1);
    ASSERT_TRUE(waitUntilSteady(*wizard));
    screenshot(*wizard, "classification_beach_first_step");
    press(QWizard::NextButton);
    ASSERT_EQ(wizard->currentId(), QvClassificationWizard::SecondStepPage);
    ASSERT_TRUE(waitUntilSteady(*wizard));
    screenshot(*wizard, "classification_beach_second_step");
    press(QWizard::FinishButton);
    // Asserted, because the classes of a wizard still at work would make the comparison
    // meaningless.
    ASSERT_TRUE(waitUntil([&] { return !wizard; }));

    classifyDirectly(other);
    const auto classes = classesOf(*cloud);
    EXPECT_TRUE(classes == classesOf(*other));
    // A cloud without points would give 0 / 0, which is not a number and fails the check below.
    const double ground = double(std::ranges::count(classes, MorvanePointCloud::GROUND)) / double(classes.size());
    std::cout << "beach: ground share " << ground << '\n';
    EXPECT_GT(ground, 0.5);
}
