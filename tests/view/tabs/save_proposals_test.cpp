/*
 * Checks that accepting the name a save dialog proposes writes a file that is not empty where it
 * is expected. The fixture fills a project with contour lines and a profile, then saves and
 * reloads it, so that the expected folder can be derived from the project's file. A table pairs
 * each action that opens a dialog with the path it should write. One loop runs the rows in order,
 * waits for background jobs and then looks at the disk. Later rows depend on the folder that
 * earlier ones leave behind, so the order of the table matters.
 */
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "project/project.h"
#include "project/results/profile.h"
#include "support/terrain/terrain.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/registration/point_data_source.h"
#include "view/popups/registration/point_picker_widget.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/render2d/profile/profile_viewer.h"
#include "view/tabs/contours/contours_tab.h"
#include "view/tabs/results_fixture.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QPointer>
#include <QTemporaryDir>

#include <functional>

using namespace support;

namespace {

/// A cross-section of 40 m over the terrain.
MorvaneProfile::Ptr crossSection() {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->setName("Section 1");
    profile->setRendered(true);
    profile->origin = kTerrainOrigin;
    profile->definitionLine = QPolygonF() << QPointF(kTerrainOrigin.x(), kTerrainOrigin.y())
                                          << QPointF(kTerrainOrigin.x() + 40, kTerrainOrigin.y());
    // The 2D coordinates are the distance along the section and the height, so the x values run
    // from 0 to 40 like the definition line. The loop below adds 81 points; steps of 0.5 are exact
    // in binary, so the end at 40 is reached.
    profile->line2d = QPolygonF({{0, 1}, {10, 3}, {20, 2}, {30, 5}, {40, 1}});
    for (double x = 0; x <= 40; x += 0.5)
        profile->points2d << QPointF(x, 1 + 4 * std::abs(std::sin(x / 13)));
    return profile;
}

// The folder is declared first and therefore removed last, after the host whose project was saved
// in it. `desktop` takes over requests to open files or folders, so an export starts no outside
// program.
class SaveProposals : public testing::Test {
protected:
    SaveProposals() {
        registerProjectMetaTypes();
        // A single contour at level 1, which spans 10 by 5 m from the terrain's origin. The
        // wizard's area is chosen around it.
        auto lines = std::make_shared<MorvaneContourLines>(
            MorvaneContourLines::Levels{{1, {{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}}}}, 1.0, kTerrainOrigin);
        lines->setName("Levels 1 m");
        lines->setRendered(true);
        host.project()->addContourLines(lines);
        host.project()->insertProfile(crossSection());
        // Must come last: only what the project holds by now reaches the file, and from here on
        // host.project() is the copy read back.
        useSavedProject(host, m_folder.filePath("pile.qvx"));
    }

    /// The orthophoto export of the contour lines' area, its proposal accepted in the browse dialog and exported.
    void exportWithTheWizard(DOFExportWizard::Kind kind) {
        // Leaves a margin of 5 m around the contour: x runs from -5 to 15 and y from -5 to 10,
        // relative to the terrain's origin.
        const QRectF shown(kTerrainOrigin.x() - 5, kTerrainOrigin.y() - 5, 20, 15);
        // The guarded pointer turns null when the wizard is deleted, which is how the end of the
        // export is recognised below.
        QPointer<DOFExportWizard> wizard = new DOFExportWizard(host, shown, kind);
        allowDialog(*wizard);
        wizard->show();
        ASSERT_TRUE(waitUntil([&] { return wizard->isVisible(); }));
        {
            // The expectation must exist before "Browse..." opens the dialog. The block ends it
            // before the wizard is finished.
            const auto proposal = expectProposalAccepted();
            clickButton(wizard->pathField(), "Browse...");
            ASSERT_TRUE(proposal.wasAnswered());
        }
        clickOn(*wizard->button(QWizard::FinishButton));
        ASSERT_TRUE(waitUntilNoJobRuns());
        EXPECT_TRUE(waitUntil([&] { return !wizard; }));
        // Reached with a live wizard only if the wait above failed; closing it keeps it from
        // standing in the way of the next row.
        if (wizard)
            wizard->close();
    }

    QTemporaryDir m_folder;
    FakeTabHost host;
    Desktop desktop;
};

// Every save dialog that the tabs and the orthophoto export open proposes a name, so that a user who accepts the
// proposal gets the file where it was proposed: the object's name with the format's suffix.
TEST_F(SaveProposals, EachSaveDialogsProposalAcceptedIsWrittenWhereProposed) {
    const QString results = m_folder.filePath("Qvproject/results");
    const QString project = host.project()->name();
    QvContoursTab contours(host);
    show(contours);
    ProfileViewer profiles(host);
    // The viewer lives on the stack, so Qt must not delete it when it closes.
    profiles.setAttribute(Qt::WA_DeleteOnClose, false);
    profiles.resize(900, 600);
    profiles.renderArea()->reloadProfiles(true);
    show(profiles);
    ManualPairwiseRegistration registration;
    PointDataSource pairs(&registration);
    // One point in list 0, the one this picker is made for, gives its export something to write.
    pairs.addPoints(0, {PointDataSource::Point::at("A", kTerrainOrigin)});
    PointPickerWidget picker(0, host, pairs, host.project()->geometryData(), nullptr);
    show(picker);

    struct Case {
        const char* dialog;
        std::function<void()> open;
        // Either an absolute path or a bare file name, which the loop resolves against the results
        // folder; an absolute path passes through that step unchanged.
        QString written;
    };
    // Wraps an action so that its save dialog is accepted and known to have appeared. The action
    // is captured by value because the wrapper outlives this call. The wizard's rows go without
    // it, since exportWithTheWizard sets up its own expectation around "Browse...".
    const auto accepting = [](std::function<void()> open) {
        return [open] {
            const auto proposal = expectProposalAccepted();
            open();
            EXPECT_TRUE(proposal.wasAnswered());
        };
    };
    const Case cases[] = {
        {"contours, Export PDF", accepting([&] { contours.exportPdf(); }), results + "/Levels 1 m.pdf"},
        {"contours, DXF - 3D", accepting([&] { triggerAction(contours, "DXF - 3D"); }), results + "/Levels 1 m.dxf"},
        {"orthophoto export, PDF", [&] { exportWithTheWizard(DOFExportWizard::Kind::Pdf); },
         results + '/' + project + ".pdf"},
        {"orthophoto export, image", [&] { exportWithTheWizard(DOFExportWizard::Kind::Image); },
         results + '/' + project + ".tiff"},
        {"profiles, DXF", accepting([&] { profiles.exportProfiles(ProfileViewer::ExportFormat::Dxf); }),
         "Section 1.dxf"},
        {"profiles, PDF", accepting([&] { profiles.exportProfiles(ProfileViewer::ExportFormat::Pdf); }),
         "Section 1.pdf"},
        {"registration points, Export", accepting([&] {
             // This export shows two dialogs, one for its options and one for the file, so both
             // expectations have to be alive during the call.
             const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& shown) { clickButton(shown, "OK"); });
             picker.exportPoints();
         }),
         project + ".dxf"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dialog);
        // The profiles' dialog starts in the folder last used, which the cases before have set.
        const QString expected = QDir(results).absoluteFilePath(each.written);
        each.open();
        // Exports may still be writing in a background job when the action returns, so the file is
        // checked only once none runs.
        ASSERT_TRUE(waitUntilNoJobRuns());
        EXPECT_TRUE(QFileInfo(expected).isFile() && QFileInfo(expected).size() > 0) << expected.toStdString();
    }
}

} // namespace
