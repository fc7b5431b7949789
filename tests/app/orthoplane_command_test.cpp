/*
 * Drives the window's two orthophoto commands as a user would, with menu actions, typed values and
 * button clicks, and checks what they leave in the project, on the tabs and in the 3D view. For a
 * custom plane, the values typed into the popup shape the live box in the 3D view, and the
 * finished orthophoto is measured against the frame of that box. This popup stays open beside the
 * window, so the tests wait for its effects with waitUntil. The top-down command instead has its
 * dialog answered, and its orthophoto added, before it returns.
 */
#include "window_fixture.h"

#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/view/orthophoto_marks.h"
#include "view/cad/tools/controller.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/render/boxes/orthoplane_box.h"
#include "view/tabs/clouds/point_cloud_tab.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace support;

namespace {

// The constructor starts the window, so a test body begins with a running window and its project.
// start() has to come first, because the project is read through the window's view.
class OrthoplaneCommand : public WindowFixture {
protected:
    OrthoplaneCommand() {
        start();
        project = window->view().project();
    }

    // Looks the popup up among the window's children, because triggering the action hands nothing
    // back. A missing popup fails the EXPECT but still returns null, so the caller has to ASSERT
    // on the result before using it.
    QvOrthoplaneCalcOptionsPopup* openPopup() {
        triggerAction(*window, "Calculate new (custom plane)");
        auto* popup = window->findChild<QvOrthoplaneCalcOptionsPopup*>();
        EXPECT_TRUE(popup && waitUntil([&] { return popup->isVisible(); }));
        return popup;
    }

    // Types the value in fixed notation, rounded to `decimals` places: 1234.56789 goes in as
    // 1234.568. At three places the rounding is at most 0.0005, which the later comparison of the
    // box matrices has to tolerate. `name` must belong to a spin box of the popup, as the pointer
    // found is dereferenced directly.
    static void typeInto(QWidget& popup, const QString& name, double value, int decimals = 3) {
        typeText(*popup.findChild<QDoubleSpinBox*>(name), QString::number(value, 'f', decimals));
    }

    MorvaneProject::Ptr project;
};

} // namespace

TEST_F(OrthoplaneCommand, AnOrthophotoOnTheBoxOfThePopupPlacesThePaintedMarks) {
    SKIP_WITHOUT_OPEN_GL();
    project->addMesh(siteSquare());
    QvOrthoplaneCalcOptionsPopup* popup = openPopup();
    ASSERT_TRUE(popup);
    // The command shows the meshes and opens the popup on them.
    EXPECT_EQ(window->view().sideTabs().currentWidget(), window->view().meshTab());
    EXPECT_EQ(popup->mesh(), project->meshes().objects().front());
    QvOrthoplaneBox& box = *window->view().renderArea()->orthoplaneBox();
    EXPECT_TRUE(box.isEnabled());

    // The box, as the user types it.
    QvOrthoplaneBox wanted;
    wanted.resetAround(kSite);
    wanted.setAngles(30, -70, 10);
    wanted.setSizes(18, 18, 40);
    const Eigen::Vector3d planeCentre = kSite + Eigen::Vector3d(0, 0, 12);
    // The position is a corner, while the fourth column of the matrix is the plane's centre, so
    // the corner moves by the gap between the wanted centre and the present one: a centre 8 too
    // high lowers the corner by 8. This follows the angles and sizes, since they decide how far
    // the centre lies from the corner.
    wanted.setPosition(wanted.position() + planeCentre - wanted.boxMatrix().col(3).head<3>());
    const CsHandler& handler = window->view().csHandler();
    const Eigen::Vector3d& corner = wanted.position();
    typeInto(*popup, "rotation0", 30);
    typeInto(*popup, "rotation1", -70);
    typeInto(*popup, "rotation2", 10);
    typeInto(*popup, "size0", 18);
    typeInto(*popup, "size1", 18);
    typeInto(*popup, "size2", 40);
    // The position fields take the axes of the window's coordinate system, so the world corner
    // goes through the handler first. Each of the first two axes needs both x and y.
    typeInto(*popup, "position0", handler.toAxis1(corner.x(), corner.y()));
    typeInto(*popup, "position1", handler.toAxis2(corner.x(), corner.y()));
    typeInto(*popup, "position2", handler.toAxis3(corner.x(), corner.y(), corner.z()));
    typeInto(*popup, "resolutionSpin", 5, 2);
    EXPECT_LT((box.boxMatrix() - wanted.boxMatrix()).norm(), 2e-3) << box.boxMatrix() << "\n\n" << wanted.boxMatrix();
    // 18 m at 5 cm a pixel makes 360 steps, and the label counts one pixel more on each side,
    // hence 361.
    EXPECT_EQ(popup->findChild<QLabel*>("sizeLabel")->text(), QStringLiteral("361×361"));
    saveScreenshot(window->grab().toImage(), "orthoplane_popup_in_window");
    screenshot(*popup, "orthoplane_popup");
    // Copied before the calculation, because `box` refers to the live box, which the window
    // disables once the orthophoto is there.
    const Eigen::Matrix4d frame = box.boxMatrix();

    clickButton(*popup, "Calculate");
    ASSERT_TRUE(waitUntil([&] { return !project->dofs().empty(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(waitUntil([&] { return window->view().sideTabs().currentIndex() == 3; }));
    EXPECT_TRUE(waitUntil([&] { return !box.isEnabled(); }));
    const QImage image = DofManipulation::toImage(*project->dofs().objects().front());
    // 0.05 is the pixel size in metres, the 5 cm typed above; the two have to change together.
    const MarkPlacement placement = placementOfMarks(image, frame, 0.05);
    // At least three marks must have been found, or the worst error would say little about the
    // placement.
    EXPECT_GE(placement.checked, 3);
    RecordProperty("worstMarkError", std::to_string(placement.worst));
    std::cout << "worst mark error " << placement.worst << " px over " << placement.checked << " marks\n";
}

/// Its plane is set with a box in the 3D view, which the window does not make without OpenGL, and its orthophoto is
/// drawn with OpenGL: the command says so in place of a popup that could not work.
TEST_F(OrthoplaneCommand, SaysThatItNeedsOpenGlWhereTheWindowHasNo3dView) {
    // The reverse of SKIP_WITHOUT_OPEN_GL: this test runs just where the other custom-plane tests
    // are skipped.
    if (QvRenderArea::isOpenGlUsable())
        GTEST_SKIP() << "the platform offers OpenGL for the 3D views";
    project->addMesh(siteSquare());
    const auto notice = expectMessage(QvRenderArea::noOpenGlNotice());
    triggerAction(*window, "Calculate new (custom plane)");
    EXPECT_TRUE(notice.wasAnswered());
    EXPECT_EQ(window->findChild<QvOrthoplaneCalcOptionsPopup*>(), nullptr);
}

TEST_F(OrthoplaneCommand, ThePopupFollowsTheTabsAndShowsWhyItCannotCalculate) {
    SKIP_WITHOUT_OPEN_GL();
    auto untextured = squareMesh();
    untextured->setName("bare");
    project->addMesh(untextured);
    auto dsm = std::make_shared<MorvaneMeshCloud>();
    dsm->setName("dsm1");
    dsm->setCellSize(0.5);
    project->addMesh(dsm);
    project->addPointCloud(gridCloud(5));
    QvOrthoplaneCalcOptionsPopup* popup = openPopup();
    ASSERT_TRUE(popup);
    // The popup switches the CAD tool to the definition line, and the box follows it.
    cad::Controller& controller = *window->view().cadController();
    QvOrthoplaneBox& box = *window->view().renderArea()->orthoplaneBox();
    EXPECT_TRUE(waitUntil([&] { return controller.currentTool() == QvOrthoplaneBox::kDefinitionLineTool; }));
    EXPECT_TRUE(box.isDefiningLine());
    // The button toggles: one click returns the controller to tool 0 and takes the box out of line
    // mode, and the next arms both again.
    clickButton(*popup, "Definition line");
    EXPECT_TRUE(waitUntil([&] { return controller.currentTool() == 0 && !box.isDefiningLine(); }));
    clickButton(*popup, "Definition line");
    EXPECT_TRUE(waitUntil([&] { return box.isDefiningLine(); }));
    auto& calculate = *qobject_cast<QPushButton*>(&findButton(*popup, "Calculate"));
    // Reads the label anew at each call, since its text changes with the chosen source.
    const auto error = [&] { return popup->findChild<QLabel*>("errorLabel")->text(); };
    // Of the meshes tab's sources none has a texture: the popup starts on one that can give an orthophoto here.
    EXPECT_EQ(popup->pointCloud(), project->pointClouds().objects().front());
    EXPECT_TRUE(calculate.isEnabled());
    auto& sources = *popup->findChild<QComboBox*>("sourceCombo");
    chooseEntry(sources, "    bare - true orthophoto");
    EXPECT_EQ(error(), "Error: Can't calculate orthophoto. Mesh has no texture.");
    EXPECT_FALSE(calculate.isEnabled());
    // A DSM is listed with its cell size, and gives no orthophoto on a custom plane either.
    chooseEntry(sources, "    dsm1 [0.50 m] - traditional orthophoto");
    EXPECT_EQ(error(), "Error: Can't calculate orthophoto. Mesh has no texture.");
    EXPECT_FALSE(calculate.isEnabled());

    // A second command shows the same popup.
    triggerAction(*window, "Calculate new (custom plane)");
    EXPECT_EQ(window->findChildren<QvOrthoplaneCalcOptionsPopup*>().size(), 1);

    QTabWidget& tabs = window->view().sideTabs();
    tabs.setCurrentWidget(&window->view().pointCloudTab());
    EXPECT_EQ(popup->pointCloud(), project->pointClouds().objects().front());
    EXPECT_TRUE(calculate.isEnabled());
    // isHidden() asks whether the label itself was hidden, so a popup that is covered or not shown
    // could not satisfy this check by accident.
    EXPECT_TRUE(popup->findChild<QLabel*>("errorLabel")->isHidden());

    // Leaving for a tab without sources deletes the popup. The QPointer turns null then, whereas
    // `popup` and the references to its children dangle and must not be used below.
    QPointer<QvOrthoplaneCalcOptionsPopup> open(popup);
    tabs.setCurrentIndex(0);
    EXPECT_TRUE(waitUntil([&] { return !open; }));
    EXPECT_FALSE(box.isEnabled());
    EXPECT_TRUE(waitUntil([&] { return controller.currentTool() == 0 && !box.isDefiningLine(); }));
}

TEST_F(OrthoplaneCommand, TheTopDownOrthophotoIsShownOnItsTab) {
    // The textured mesh's orthophoto is a true one.
    if (!trueOrthophotoError().isEmpty())
        GTEST_SKIP() << "the platform gives no OpenGL surface for the true orthophoto";
    project->addMesh(siteSquare());
    QTabWidget& tabs = window->view().sideTabs();
    // Starts away from the Orthophotos tab, index 3, so that the switch checked below is the
    // command's doing.
    tabs.setCurrentIndex(0);
    {
        const auto popup = expectDialog<QvDofCalcOptionsPopup>([](QvDofCalcOptionsPopup& dialog) {
            typeText(*dialog.findChild<QDoubleSpinBox*>("resolutionSpin"), "20");
            clickButton(dialog, "Calculate");
        });
        triggerAction(*window, "Calculate new (top-down)");
    }
    ASSERT_EQ(project->dofs().size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return tabs.currentIndex() == 3; }));
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), "Orthophotos");
}
