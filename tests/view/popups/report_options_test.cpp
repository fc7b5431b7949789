/*
 * Drives the two report option dialogs as a user would, ticking, typing and pressing buttons, then
 * checks what reaches the request. Each test hands runDialog a maker for the dialog, a script to
 * play on it, the button that closes it and a callable that yields the result. The dialog and that
 * callable share one request object, so the result shows what Create wrote or that Cancel wrote
 * nothing. The projects are built in memory, and the order in which objects are added to them
 * matters, because the expectations rely on it.
 */
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/report/report_options_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeView>
#include <gmock/gmock.h>

using namespace support;

namespace {

/// A profile's `id` is shared by the longitudinal profile and the cross-sections of one calculation, and its group is
/// one for each station, as the project numbers them.
template <class T>
std::shared_ptr<T> named(const QString& name, int id = 0, int groupId = 0) {
    auto object = std::make_shared<T>();
    object->setName(name);
    // Only profiles take the two numbers. For other types, such as volumes or meshes, this branch
    // is not compiled in and the arguments are ignored.
    if constexpr (std::is_base_of_v<MorvaneProfile, T>) {
        object->id = id;
        object->groupId = groupId;
    }
    return object;
}

// The cast is unchecked, so the button labelled Create must really be a QPushButton in both
// dialogs.
QPushButton& createButton(QDialog& dialog) {
    return static_cast<QPushButton&>(findButton(dialog, "Create"));
}

// Looks for the English marker in the texts on show, so it holds only while the dialogs run in
// English.
bool noteShown(QDialog& dialog) {
    return textsOnShow(dialog).join('\n').contains("NOTE:");
}

// Starts with a valid name and folder but no top-level item ticked, so that a disabled Create can
// be put down to the missing tick alone.
class MeasurementsReportOptions : public testing::Test {
protected:
    MeasurementsReportOptions() {
        project->addVolumes({named<MorvaneVolume>("Pile A"), named<MorvaneVolume>("Pile B")});
        // Has the same id and group (7, 11) as "Road 0+10" below, so only its place ahead of
        // "Road" sets it apart. Moved after "Road", it would no longer test a section that comes
        // before its parent.
        project->insertProfile(named<MorvaneTransverseProfile>("Orphan 1", 7, 11));
        project->insertProfile(named<MorvaneProfile>("Road", 7, 10));
        project->insertProfile(named<MorvaneTransverseProfile>("Road 0+10", 7, 11));
        project->insertProfile(named<MorvaneTransverseProfile>("Road 0+20", 7, 12));
        // The dialog takes its first ticks from what is rendered, so a volume left rendered would
        // enable Create from the start.
        for (const MorvaneVolume::Ptr& volume : project->volumes())
            volume->setRendered(false);
        // Leaves one cross-section rendered under a parent that is not. It starts ticked but
        // cannot count until "Road" is ticked too.
        for (const MorvaneProfile::Ptr& profile : project->profiles())
            profile->setRendered(profile->name() == "Road 0+20");
        request.projectName = "Site";
        request.outputFolder = "/tmp";
    }

    MorvaneProject::Ptr project = MorvaneProject::create();
    // Passed to the dialog and read back after it, so it must outlive the dialog. Each test gets a
    // fresh one with the fixture.
    MeasurementsReportRequest request;
};

TEST_F(MeasurementsReportOptions, CreatesOnlyWithATickedTopLevelItemAndReportsChildrenAfterTheirParent) {
    const MeasurementsReportRequest chosen =
        runDialog([&] { return std::make_unique<QvMeasurementsReportOptions>(CsHandler::metric(), *project, request); },
                  [&](QDialog& dialog) {
                      // The trees are found by position: 0 holds the volumes and 1 the profiles.
                      auto& profiles = find<QTreeView>(dialog, 1);
                      EXPECT_EQ(profiles.model()->rowCount(), 1)
                          << "the transverse profile before its parent is left out";
                      EXPECT_FALSE(createButton(dialog).isEnabled());
                      EXPECT_TRUE(noteShown(dialog));
                      // Row 1 under "Road" is "Road 0+20", as "Road 0+10" takes row 0.
                      const QModelIndex child = profiles.model()->index(1, 0, profiles.model()->index(0, 0));
                      EXPECT_FALSE(profiles.model()->flags(child) & Qt::ItemIsEnabled);

                      auto& volumes = find<QTreeView>(dialog, 0);
                      clickCheckBoxOf(volumes, "Pile B");
                      EXPECT_TRUE(createButton(dialog).isEnabled());
                      EXPECT_FALSE(noteShown(dialog));
                      auto& name = find<QLineEdit>(dialog, 0);
                      // Typing replaces "Site", so one Backspace leaves the name empty. That
                      // disables Create although "Pile B" is still ticked.
                      typeText(name, "x");
                      hitKey(name, Qt::Key_Backspace);
                      EXPECT_FALSE(createButton(dialog).isEnabled());
                      typeText(name, "North pile");

                      clickCheckBoxOf(profiles, "Road");
                      EXPECT_TRUE(profiles.model()->flags(child) & Qt::ItemIsEnabled);
                      auto& orthophotos = find<QComboBox>(dialog);
                      // The fixture's project has no orthophoto, which is why the request's one
                      // stays null below.
                      EXPECT_FALSE(orthophotos.isEnabled());
                      EXPECT_EQ(orthophotos.currentText(), "(none)");
                      screenshot(dialog, "measurements_report_options");
                  },
                  "Create", [&] { return request; });

    EXPECT_EQ(chosen.projectName, "North pile");
    // Stops the test here on a wrong count, before the first element is read.
    ASSERT_EQ(chosen.volumes.size(), 1u);
    EXPECT_EQ(chosen.volumes[0]->name(), "Pile B");
    std::vector<QString> profiles;
    for (const auto& profile : chosen.profiles)
        profiles.push_back(profile->name());
    // "Road 0+20" was never clicked: its tick came from being rendered and took effect with its
    // parent's. "Road 0+10" was not rendered, so it stays out.
    EXPECT_THAT(profiles, testing::ElementsAre("Road", "Road 0+20"));
    EXPECT_EQ(chosen.orthophoto, nullptr);
    EXPECT_NE(chosen.display, nullptr);
}

TEST_F(MeasurementsReportOptions, CancellingLeavesTheRequest) {
    const MeasurementsReportRequest kept =
        runDialog([&] { return std::make_unique<QvMeasurementsReportOptions>(CsHandler::metric(), *project, request); },
                  [&](QDialog& dialog) { clickCheckBoxOf(find<QTreeView>(dialog, 0), "Pile A"); }, "Cancel",
                  [&] { return request; });
    EXPECT_TRUE(kept.volumes.empty());
    // The display is set only on Create, so null here shows that the request was not touched.
    EXPECT_EQ(kept.display, nullptr);
}

/// A project with one oriented image, a cloud, an ordinary mesh and an orthophoto, and a grid mesh only when asked.
MorvaneProject::Ptr reportableProject(bool withGrid) {
    auto project = MorvaneProject::create();
    Bundle& bundle = *project->imageSet()->bundle();
    bundle.intrinsics[0] = {};
    bundle.views[0] = {"photo.jpg", 0, 0, 0};
    project->imageSet()->syncMetadataWithViews();
    bundle.poses[0] = {};
    project->addPointCloud(named<MorvanePointCloud>("Cloud"));
    // Added ahead of the grid mesh, so that with a grid "Mesh" is at index 0 and "DSM" at index 1.
    project->addMesh(named<MorvaneMesh>("Mesh"));
    if (withGrid)
        project->addMesh(named<MorvaneMeshCloud>("DSM"));
    project->addDOF(named<MorvaneDOF>("Ortho"));
    return project;
}

TEST(ReportOptions, NeedsAGridMeshAndFillsTheRequestWithTheChosenObjects) {
    ReportRequest request{.projectName = "Site", .outputFolder = "/tmp"};
    const auto without = reportableProject(false);
    // Name and folder are filled in, so only the missing grid mesh keeps Create disabled. Nothing
    // is read back after Cancel, hence the dummy result.
    runDialog([&] { return std::make_unique<QvReportOptions>(CsHandler::metric(), *without, request); },
              [&](QDialog& dialog) {
                  EXPECT_FALSE(createButton(dialog).isEnabled());
                  EXPECT_TRUE(noteShown(dialog));
              },
              "Cancel", [] { return 0; });

    const auto project = reportableProject(true);
    const ReportRequest chosen =
        runDialog([&] { return std::make_unique<QvReportOptions>(CsHandler::metric(), *project, request); },
                  [&](QDialog& dialog) {
                      EXPECT_TRUE(createButton(dialog).isEnabled());
                      // The ordinary mesh comes first in the project, yet the grid mesh is the one
                      // preselected.
                      EXPECT_EQ(find<QComboBox>(dialog, 1).currentText(), "DSM");
                  },
                  "Create", [&] { return request; });
    // Compares pointers: the request must refer to the project's own objects, not to equal copies.
    EXPECT_EQ(chosen.pointCloud, project->pointClouds().at(0));
    EXPECT_EQ(chosen.dsm, project->meshes().at(1));
    EXPECT_EQ(chosen.orthophoto, project->dofs().at(0));
}

TEST(ReportOptions, ChoosesTheFolderThroughTheFileDialogAndKeepsItWhenThatIsCancelled) {
    const auto project = reportableProject(true);
    ReportRequest request{.projectName = "Site", .outputFolder = ""};
    QTemporaryDir folder;
    const ReportRequest chosen =
        runDialog([&] { return std::make_unique<QvReportOptions>(CsHandler::metric(), *project, request); },
                  [&](QDialog& dialog) {
                      EXPECT_FALSE(createButton(dialog).isEnabled());
                      {
                          // The answer is prepared before the click that opens the file dialog,
                          // and its block ends before the next answer is set up.
                          const auto files = expectFileDialog({folder.path()});
                          clickButton(dialog, "Browse");
                      }
                      EXPECT_TRUE(createButton(dialog).isEnabled());
                      {
                          // An empty list stands for a cancelled file dialog. The folder chosen
                          // before must survive it.
                          const auto files = expectFileDialog({});
                          clickButton(dialog, "Browse");
                      }
                  },
                  "Create", [&] { return request; });
    EXPECT_EQ(chosen.outputFolder, folder.path());
}

/// A folder typed wrong is refused as Create is pressed, before any work, and the dialog stays open to be mended.
TEST(ReportOptions, RefusesAFolderThatDoesNotExistAndStaysOpen) {
    const auto project = reportableProject(true);
    QTemporaryDir folder;
    MeasurementsReportRequest measurements{.projectName = "Site", .outputFolder = folder.path()};
    // Unlike the fixture's volumes, this one keeps its default rendered state. The script below
    // ticks nothing, so Create in the measurements dialog depends on this volume being ticked at
    // the start.
    project->addVolumes({named<MorvaneVolume>("Pile")});
    ReportRequest general{.projectName = "Site", .outputFolder = folder.path()};
    // Played on both dialogs, so each needs a line edit with the object name "folderEdit". It ends
    // with a valid folder typed, and the Create that runDialog then presses is the second one.
    const auto refuseThenMend = [&](QDialog& dialog) {
        auto& edit = *dialog.findChild<QLineEdit*>("folderEdit");
        // The path lies inside the temporary folder but is never created, so it is certain not to
        // exist.
        typeText(edit, folder.filePath("typo"));
        {
            // Expected through the same translation key as the message, so the check does not
            // depend on its wording. It has to be in place before the click that brings the
            // message up.
            const auto refusal = expectMessage(QCoreApplication::translate("LoadSaveMessages", "no_such_file_error"));
            clickButton(dialog, "Create");
        }
        EXPECT_TRUE(dialog.isVisible());
        typeText(edit, folder.path());
    };
    const ReportRequest chosen =
        runDialog([&] { return std::make_unique<QvReportOptions>(CsHandler::metric(), *project, general); },
                  refuseThenMend, "Create", [&] { return general; });
    EXPECT_EQ(chosen.outputFolder, folder.path());
    const MeasurementsReportRequest measured = runDialog(
        [&] { return std::make_unique<QvMeasurementsReportOptions>(CsHandler::metric(), *project, measurements); },
        refuseThenMend, "Create", [&] { return measurements; });
    EXPECT_EQ(measured.outputFolder, folder.path());
}

} // namespace
