// Every option dialog of the processing steps with all its parts unfolded, in metres and in feet, for comparing
// their pictures before and after a change to how they are built.
#include "core/settings/languages.h"
#include "option_cases.h"
#include "processing_steps.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/mesh_simplification_dialog.h"
#include "view/popups/processing/mesh_to_point_cloud_dialog.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/processing/reconstruction_options_popup.h"
#include "view/popups/processing/surface_reconstruction_dialog.h"
#include "view/widgets/controls/collapsible_group.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

using namespace support;

namespace {

const ProcessingDevices kOneDevice{{0}, {0}};

struct GalleryFixture : ProcessingSteps {
    FakeHost host;

    explicit GalleryFixture(bool inFeet) {
        if (inFeet) {
            CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
            host.handler.swap(feet);
        }
        addToProject(*host.currentProject, {makeCloud("classified", true, 1000, 2), makeCloud("plain", false)},
                     {makeMesh("mesh", true)});
    }
};

/// Unfolds every part that folds, as a user who wants to see all.
void unfold(QWidget& dialog) {
    for (CollapseButton* button : dialog.findChildren<CollapseButton*>())
        button->setCollapsed(false);
    for (CollapsibleGroup* group : dialog.findChildren<CollapsibleGroup*>())
        group->setCollapsed(false);
    dialog.adjustSize();
}

/// The suffixes of the dialog's number fields that name a length, an area or a volume in metric units where `inFeet`,
/// else in feet or inches, with the fields' names. The fields of folded parts and of other pages count too.
QStringList lengthsOfTheOtherSystem(const QWidget& dialog, bool inFeet) {
    static const QRegularExpression metric(R"((^|[^a-zA-Z])(m|cm|mm|km)([²³23/]|$|[^a-zA-Z]))");
    static const QRegularExpression imperial(R"((^|[^a-zA-Z])(ft|us-ft|in)([²³23/]|$|[^a-zA-Z]))");
    QStringList found;
    for (const QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>()) {
        const auto* decimal = qobject_cast<const QDoubleSpinBox*>(box);
        const auto* integer = qobject_cast<const QSpinBox*>(box);
        const QString suffix = (decimal ? decimal->suffix() : integer ? integer->suffix() : QString()).trimmed();
        if ((inFeet ? metric : imperial).match(suffix).hasMatch())
            found << box->objectName() + ": " + suffix;
    }
    return found;
}

/// What a screen of 1366 x 768 pixels leaves to a window beside a task bar of 40 pixels.
const QSize kLaptopRoom(1366, 728);

/// Opens every part that folds by a click on its button, as a user would, with the dialog's bottom a little above the
/// bottom of its screen: the dialog grows downwards.
void unfoldNearTheBottom(QDialog& dialog) {
    const QRect room = dialog.screen()->availableGeometry();
    dialog.move(dialog.x(), room.bottom() - dialog.frameGeometry().height() - 10);
    processEvents();
    for (CollapseButton* button : dialog.findChildren<CollapseButton*>())
        if (button->isVisible() && button->text() == CollapseButton::tr("show_more"))
            clickOn(*button);
    for (CollapsibleGroup* group : dialog.findChildren<CollapsibleGroup*>())
        group->setCollapsed(false);
    processEvents();
}

struct Shown {
    const char* name;
    std::function<std::unique_ptr<QDialog>(GalleryFixture&)> open;
};

const Shown kShown[] = {
    {"bundle_adjustment",
     [](GalleryFixture& f) { return std::make_unique<QvBundleAdjustmentOptions>(f.adjustment, kOneDevice); }},
    {"dense_reconstruction",
     [](GalleryFixture& f) { return std::make_unique<QvReconstructionOptions>(f.dense, kOneDevice); }},
    {"reconstruction",
     [](GalleryFixture& f) {
         return std::make_unique<ReconstructionOptions>(f.dense, f.surface, f.host.handler, kOneDevice);
     }},
    {"surface_reconstruction",
     [](GalleryFixture& f) { return std::make_unique<SurfaceReconstructionDialog>(f.surface); }},
    {"dsm", [](GalleryFixture& f) { return std::make_unique<QvDsmCalcOptionsPopup>(f.host, f.dsm); }},
    {"mesh_from_images",
     [](GalleryFixture& f) {
         return std::make_unique<QvMeshCalcOptionsPopup>(f.host, f.mesh, f.simplification, f.texturing, f.sampling,
                                                         f.normals, &f.surface);
     }},
    {"mesh_from_cloud",
     [](GalleryFixture& f) {
         return std::make_unique<QvMeshCalcOptionsPopup>(f.host, f.mesh, f.simplification, f.texturing, f.sampling,
                                                         f.normals, nullptr);
     }},
    {"orthophoto", [](GalleryFixture& f) { return std::make_unique<QvDofCalcOptionsPopup>(f.host); }},
    {"contour_lines",
     [](GalleryFixture& f) { return std::make_unique<QvContourLinesOptions>(f.host, f.contours, f.simplify); }},
    {"mesh_simplification",
     [](GalleryFixture& f) { return std::make_unique<MeshSimplificationDialog>(f.host, f.simplification); }},
    {"mesh_to_point_cloud",
     [](GalleryFixture& f) { return std::make_unique<MeshToPointCloudDialog>(f.host, f.converter); }},
};

TEST(OptionGallery, EveryDialogUnfoldedInMetresAndInFeet) {
    for (const bool inFeet : {false, true})
        for (const Shown& shown : kShown) {
            GalleryFixture fixture(inFeet);
            const std::unique_ptr<QDialog> dialog = shown.open(fixture);
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
            show(*dialog);
            unfold(*dialog);
            processEvents();
            screenshot(*dialog, QStringLiteral("gallery_%1_%2").arg(shown.name, inFeet ? "feet" : "metres"));
            // What the pictures are for: every length shows the project's unit.
            EXPECT_EQ(lengthsOfTheOtherSystem(*dialog, inFeet), QStringList())
                << shown.name << (inFeet ? " in feet" : " in metres");
            hitKey(*dialog, Qt::Key_Escape);
        }
}

// In the languages that users tried at 1366 x 768 pixels, each dialog unfolded can be made as small as the laptop's
// screen, and lies within its own: one that grows past the bottom of its screen moves up until its buttons are on show.
TEST(OptionGallery, EveryDialogUnfoldedFitsALaptopsScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 1366 || screen.height() < 768)
        GTEST_SKIP() << "the screen is smaller than a laptop's";
    for (const char* language : {"fr", "es"}) {
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        for (const bool inFeet : {false, true})
            for (const Shown& shown : kShown) {
                SCOPED_TRACE(std::string(shown.name) + " in " + language + (inFeet ? " in feet" : ""));
                GalleryFixture fixture(inFeet);
                const std::unique_ptr<QDialog> dialog = shown.open(fixture);
                dialog->setAttribute(Qt::WA_DeleteOnClose, false);
                show(*dialog);
                unfoldNearTheBottom(*dialog);
                const QRect frame = dialog->frameGeometry();
                const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
                EXPECT_LE(least.width(), kLaptopRoom.width());
                EXPECT_LE(least.height(), kLaptopRoom.height());
                EXPECT_TRUE(dialog->screen()->availableGeometry().contains(frame))
                    << frame.bottom() << " px below the top of a screen of "
                    << dialog->screen()->availableGeometry().height();
                screenshot(*dialog,
                           QStringLiteral("laptop_%1_%2_%3").arg(shown.name, language, inFeet ? "feet" : "metres"));
                hitKey(*dialog, Qt::Key_Escape);
            }
    }
}

} // namespace
