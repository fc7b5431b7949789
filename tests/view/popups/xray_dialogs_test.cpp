/*
 * Opens the X-ray dialogs on small hand-made models and checks both directions: what a dialog
 * shows of its model, and what typing or closing does to that model. Lengths are kept in metres
 * and opacity as a fraction, while the fields show centimetres per pixel and transparency in
 * percent, so many expected values are conversions. The section and alignment tests also count the
 * signals sent when a dialog ends, because confirming must not be followed by a cancellation.
 */
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/terrain/terrain.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/popups/xray/xray_align_dialog.h"
#include "view/popups/xray/xray_layout_section_dialog.h"
#include "view/popups/xray/xray_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <gmock/gmock.h>

using namespace support;

namespace {

// Ten points, one metre apart along x from 0 to 9. The tests tell such clouds apart by name and by
// the rendered flag.
MorvanePointCloud::Ptr namedCloud(const QString& name, bool rendered) {
    auto cloud = cloudOf(10, [](std::size_t i) { return Eigen::Vector3d(double(i), 0, 0); });
    cloud->setName(name);
    cloud->setRendered(rendered);
    return cloud;
}

} // namespace

TEST(PointCloudXrayDialog, StartsWithTheShownCloudAndWritesTheSettingsInTheirUnits) {
    auto project = MorvaneProject::create();
    project->addPointCloud(namedCloud("hidden", false));
    project->addPointCloud(namedCloud("shown", true));
    // Set once more after both clouds are in the project, so that the second is the one shown
    // whatever adding did to the flag.
    project->pointClouds().objects().front()->setRendered(false);
    const CsHandler metres = CsHandler::metric();
    PointCloudXray calculation;
    // The fields show these converted: 0.02 m is 2 cm per pixel, and an opacity of 0.3 is a
    // transparency of 70 %.
    calculation.setCalculationParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    PointCloudXrayDialog dialog(nullptr, nullptr, metres, *project, calculation);
    show(dialog);
    EXPECT_EQ(find<QComboBox>(dialog).currentText(), "shown");
    EXPECT_EQ(dialog.pointCloud(), project->pointClouds().objects().back().get());
    EXPECT_FALSE(textsOnShow(dialog).contains("Point classes:")) << "one class only";
    auto& resolution = find<QDoubleSpinBox>(dialog);
    EXPECT_EQ(resolution.suffix(), " cm/px");
    EXPECT_DOUBLE_EQ(resolution.value(), 2.0);
    typeText(resolution, "5");
    // Typing alone changes the calculation, with no button pressed: 5 cm is stored as 0.05 m.
    EXPECT_DOUBLE_EQ(calculation.calculationParameters().targetResolution, 0.05);
    auto& transparency = find<QSpinBox>(dialog);
    EXPECT_EQ(transparency.value(), 70);
    typeText(transparency, "1");
    // A transparency of 1 % is stored as its complement, 1 - 0.01 = 0.99.
    EXPECT_DOUBLE_EQ(calculation.calculationParameters().opacity, 0.99);
    setChecked(find<QCheckBox>(dialog), false);
    EXPECT_FALSE(calculation.calculationParameters().transparent);
    screenshot(dialog, "point_cloud_xray_dialog");
}

TEST(XrayLayoutSectionDialog, ClampsThroughTheBoxAndLeavesTheTypedValueAlone) {
    MorvaneXray xray;
    auto calculation = std::make_shared<PointCloudXray>();
    const CsHandler metres = CsHandler::metric();
    auto dialog = new QvXrayLayoutSectionDialog(&xray, nullptr, calculation, metres);
    // Closing has to destroy the dialog, since the end of the test waits for the pointer that
    // watches it to become null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    show(*dialog);
    // There is nothing to confirm until a box has been set.
    EXPECT_FALSE(findButton(*dialog, "Confirm").isEnabled());
    auto* box = new EditableAxisAlignedBox({0, 0, 0}, {10, 6, 4});
    // Both signals go into one list, so comparing it whole catches a cancellation as well as a
    // second confirmation.
    std::vector<std::string> heard;
    QObject::connect(box, &EditableAxisAlignedBox::confirmed, [&] { heard.push_back("confirmed"); });
    QObject::connect(box, &EditableAxisAlignedBox::canceled, [&] { heard.push_back("canceled"); });
    dialog->setBox(box);
    EXPECT_TRUE(dialog->createAsNew());
    EXPECT_FALSE(textsOnShow(*dialog).contains("Create new:"));
    QDoubleSpinBox& xMin = find<QDoubleSpinBox>(*dialog, 0);
    QDoubleSpinBox& xMax = find<QDoubleSpinBox>(*dialog, 1);
    // The box reaches from 0 to 10 in x, so a minimum of 12 would pass its maximum. The box stops
    // at 10 while the field keeps 12.
    typeText(xMin, "12");
    EXPECT_EQ(box->bound(EditableAxisAlignedBox::XMin), 10);
    EXPECT_EQ(xMin.value(), 12) << "what was typed stays";
    EXPECT_EQ(xMax.value(), 10);
    screenshot(*dialog, "xray_layout_dialog");

    const QPointer<QvXrayLayoutSectionDialog> watched(dialog);
    clickButton(*dialog, "Confirm");
    ASSERT_TRUE(waitUntil([&] { return !watched; }));
    EXPECT_EQ(heard, std::vector<std::string>{"confirmed"}) << "closing after the confirmation cancels nothing";
    // The dialog leaves the box to its caller, so it is deleted here, after the dialog that used
    // it has gone.
    delete box;
}

TEST(XrayAlignDialog, EndsWithItsModelAndCancelsItOnlyWhenItGoesFirst) {
    // Declared before the dialogs and shared by both of them, so it outlives each one.
    QvXrayRenderUtility::AlignmentModel model(0);
    int canceled = 0;
    QObject::connect(&model, &QvXrayRenderUtility::AlignmentModel::canceled, [&] { ++canceled; });
    auto* dialog = new QvXrayAlignDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    show(*dialog);
    dialog->setAlignmentModel(&model);
    processEvents();
    EXPECT_TRUE(textsOnShow(*dialog).contains("Top"));
    // The angle travels both ways: typing sets it in the model, and setting it in the model
    // updates the field.
    typeText(find<QDoubleSpinBox>(*dialog), "12.5");
    EXPECT_DOUBLE_EQ(model.angle(), 12.5);
    model.setAngle(-4);
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>(*dialog).value(), -4);
    const QPointer<QvXrayAlignDialog> watched(dialog);
    // Confirming the model is enough to close the dialog, which then deletes itself. The count
    // must still be 0 after that.
    model.confirm();
    ASSERT_TRUE(waitUntil([&] { return !watched; }));
    EXPECT_EQ(canceled, 0);

    auto* second = new QvXrayAlignDialog;
    second->setAlignmentModel(&model);
    // Deleted directly, without being shown or closed, so the cancellation comes from the
    // destruction itself and needs no waiting.
    delete second;
    EXPECT_EQ(canceled, 1) << "a dialog that goes first cancels its model";
}

TEST(XrayProperitesDialog, ShowsHowAViewWasMade) {
    MorvaneXray xray;
    xray.setName("site");
    // Shown as 70 %, from 1 - 0.3, and as 2.00 cm/px, from 0.02 m.
    xray.setParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    const CsHandler metres = CsHandler::metric();
    XrayProperitesDialog ofXray(metres, xray);
    show(ofXray);
    const QStringList texts = textsOnShow(ofXray);
    EXPECT_TRUE(texts.contains("N/A")) << "its cloud is gone";
    EXPECT_TRUE(texts.contains("70%"));
    EXPECT_TRUE(texts.contains("2.00 cm/px"));

    EditableAxisUnalignedBox section;
    section.setLine({500000, 5000000, 500010, 5000000});
    section.setValue(EditableAxisUnalignedBox::ZMax, 304);
    section.setValue(EditableAxisUnalignedBox::ZMin, 300);
    section.setValue(EditableAxisUnalignedBox::RightOffset, 1);
    section.setValue(EditableAxisUnalignedBox::LeftOffset, 2);
    MorvaneXrayView view;
    view.setName("Section");
    // The view gets its geometry from the section box through this matrix, and the dialog is given
    // just the view, so the lengths it shows come from there.
    view.setViewMatrix(section.sectionBox(), 1);
    XrayProperitesDialog ofView(metres, view);
    show(ofView);
    const QStringList viewTexts = textsOnShow(ofView);
    EXPECT_TRUE(viewTexts.contains("500010.00 m"));
    EXPECT_TRUE(viewTexts.contains("2.00 m")) << "the left offset";
    EXPECT_FALSE(viewTexts.contains("Snapping plane height:"));
    screenshot(ofView, "xray_properties_dialog");
}
