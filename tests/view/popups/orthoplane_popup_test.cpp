/*
 * Opens the orthoplane options popup over a live view and checks both directions of its link with
 * the view's box: typed values reach the box, and changes to the box return to the fields. The
 * fixture finds widgets by object name and holds the popup through QPointer, which turns null once
 * closing has destroyed it. The later tests check label punctuation per language and which source
 * the popup proposes when several are offered.
 */
#include "core/settings/languages.h"
#include "project/mesh/mesh_cloud.h"
#include "support/view/view_fixture.h"
#include "view/popups/orthoplane/orthoplane_calc_options_popup.h"
#include "view/render/boxes/orthoplane_box.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace support;

namespace {

class OrthoplanePopup : public ViewFixture {
protected:
    // The popup deletes itself after it is closed, so callers keep the result in a QPointer rather
    // than a raw pointer.
    QvOrthoplaneCalcOptionsPopup* open(MorvaneMesh::Vector meshes = {}) {
        auto* popup = new QvOrthoplaneCalcOptionsPopup(csHandler, std::move(meshes), {}, view.get(), nullptr);
        show(*popup);
        return popup;
    }
    // The name must match the spin box's object name: findChild returns null for an unknown one,
    // and the result is dereferenced at once.
    static QDoubleSpinBox& field(QWidget& popup, const char* name) { return *popup.findChild<QDoubleSpinBox*>(name); }
    static QString text(QWidget& popup, const char* name) { return popup.findChild<QLabel*>(name)->text(); }
};

} // namespace

TEST_F(OrthoplanePopup, EditsTheBoxInTheDisplayUnitsAndHidesItWhenClosed) {
    QPointer<QvOrthoplaneCalcOptionsPopup> popup = open();
    QvOrthoplaneBox& box = *view->orthoplaneBox();
    EXPECT_TRUE(box.isEnabled());
    // Nothing to compute from.
    EXPECT_EQ(text(*popup, "errorLabel"),
              "Error: Can't calculate orthophoto. Please calculate mesh or point cloud and try again.");
    EXPECT_FALSE(findButton(*popup, "Calculate").isEnabled());
    EXPECT_EQ(field(*popup, "resolutionSpin").text(), "1.01 cm/px");

    // A size of zero is not taken over: once Return commits the text, the box holds 0.001 instead.
    typeText(field(*popup, "size0"), "0");
    hitKey(field(*popup, "size0"), Qt::Key_Return);
    EXPECT_NEAR(box.sizes().x(), 0.001, 1e-9);
    typeText(field(*popup, "size0"), "10");
    typeText(field(*popup, "size1"), "5");
    typeText(field(*popup, "resolutionSpin"), "2");
    // At 2 cm per pixel, 10 m makes 500 steps and 5 m makes 250; the label counts one pixel more
    // on each side.
    EXPECT_EQ(text(*popup, "sizeLabel"), QStringLiteral("501×251"));
    typeText(field(*popup, "rotation0"), "30");
    double yaw, pitch, roll;
    box.angles(yaw, pitch, roll);
    EXPECT_NEAR(yaw, 30, 1e-9);
    typeText(field(*popup, "position0"), "500100.125");
    EXPECT_NEAR(box.position().x(), 500100.125, 1e-9);
    // The box's own changes come back.
    box.flip();
    // Flipping turns the yaw by half a circle, 30 - 180 = -150, and the field has to follow
    // without being typed into.
    EXPECT_NEAR(field(*popup, "rotation0").value(), -150, 1e-3);

    // In feet the sizes are converted, and the resolution is in inches.
    CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    // The handler is swapped while the popup is open, so the fields must convert in place: 10 m
    // becomes about 32.808 ft.
    csHandler.swap(feet);
    EXPECT_EQ(field(*popup, "resolutionSpin").suffix(), " in/px");
    EXPECT_NEAR(field(*popup, "size0").value(), 10 / 0.3048, 1e-3);
    EXPECT_EQ(field(*popup, "size0").suffix(), " ft");
    screenshot(*popup, "orthoplane_popup_in_feet");

    popup->close();
    // Deletion happens some time after close() returns, hence the wait. The box belongs to the
    // view and can still be asked afterwards.
    EXPECT_TRUE(waitUntil([&] { return !popup; }));
    EXPECT_FALSE(box.isEnabled());
}

// French sets a no-break space before the colon of the position's axes, as of its other labels.
TEST_F(OrthoplanePopup, LabelsThePositionsAxesAsTheLanguageDoes) {
    for (const auto& [file, colon] :
         {std::pair{":/translations/i18n_en.qm", ":"}, {":/translations/i18n_fr.qm", "\u00A0:"}}) {
        // The language is loaded before the popup is built, so its labels are made in that
        // language from the start.
        RunningLanguage language;
        language.load(file);
        QPointer<QvOrthoplaneCalcOptionsPopup> popup = open();
        for (int axis = 0; axis < 3; ++axis) {
            QDoubleSpinBox& position = field(*popup, QString("position%1").arg(axis).toUtf8().constData());
            const auto* form = qobject_cast<QFormLayout*>(position.parentWidget()->layout());
            ASSERT_NE(form, nullptr);
            const auto* label = qobject_cast<QLabel*>(form->labelForField(&position));
            ASSERT_NE(label, nullptr);
            // The fields count axes from 0 and the handler from 1, so "position0" goes with
            // axisAbbreviation(1).
            EXPECT_EQ(label->text(), csHandler.axisAbbreviation(axis + 1) + QString::fromUtf8(colon)) << file;
        }
        popup->close();
        EXPECT_TRUE(waitUntil([&] { return !popup; }));
    }
}

TEST_F(OrthoplanePopup, ProposesASourceThatCanGiveAnOrthophotoAndPutsTheBoxOnItsData) {
    // A surveyed surface with texture, a surface model without, and a cloud in local coordinates, 5,000 km away.
    auto dsm = std::make_shared<MorvaneMeshCloud>(4, 4);
    dsm->setName("DSM_1");
    dsm->setCellSize(1);
    dsm->setOrigin(kSite);
    const MorvaneMesh::Ptr textured = texturedSquare(fourColorImage());
    textured->setName("textured");
    const MorvanePointCloud::Ptr local = gridCloud(5);
    local->setName("local");
    local->setOrigin(Eigen::Vector3d(100, 200, 10));
    project->addMesh(dsm);
    project->addMesh(textured);
    project->addPointCloud(local);
    processEvents();

    QPointer<QvOrthoplaneCalcOptionsPopup> popup(
        new QvOrthoplaneCalcOptionsPopup(csHandler, {dsm, textured}, {local}, view.get(), nullptr));
    popup->setPreferMesh(true);
    show(*popup);
    // The surface model comes first in the list and meshes are preferred, so a choice by order
    // alone would pick it.
    EXPECT_EQ(popup->mesh(), textured) << "not the surface model, which has no texture";
    EXPECT_FALSE(popup->findChild<QLabel*>("errorLabel")->isVisible());
    const auto boxOnData = [&](const MorvaneCloud& object) {
        Eigen::Vector3d least, most;
        view->orthoplaneBox()->boundingBox(least, most);
        // An object's bounding box is relative to its origin, while the orthoplane box is in world
        // coordinates; the origin is added before the two are compared.
        return Eigen::AlignedBox3d(least, most).intersects(object.boundingBox().translated(object.origin()));
    };
    EXPECT_TRUE(boxOnData(*textured)) << "the box starts on the chosen source's data";

    auto& source = *popup->findChild<QComboBox*>("sourceCombo");
    // The entry is looked up by part of its text, so the test does not depend on what else the
    // combo box shows beside the name.
    chooseEntry(source, source.itemText(source.findText("local", Qt::MatchContains)));
    EXPECT_EQ(popup->pointCloud(), local);
    EXPECT_TRUE(boxOnData(*local)) << "and follows it to another";
    screenshot(*popup, "orthoplane_popup_on_a_local_cloud");
    popup->close();
}
