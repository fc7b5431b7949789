// Every option dialog of the processing steps with all its parts unfolded, in metres and in feet, for comparing
// their pictures before and after a change to how they are built.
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

#include <QRegularExpression>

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

} // namespace
