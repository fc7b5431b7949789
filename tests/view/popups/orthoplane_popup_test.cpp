#include "support/view/view_fixture.h"
#include "view/popups/orthoplane/orthoplane_calc_options_popup.h"
#include "view/render/boxes/orthoplane_box.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace support;

namespace {

class OrthoplanePopup : public ViewFixture {
protected:
    QvOrthoplaneCalcOptionsPopup* open(MorvaneMesh::Vector meshes = {}) {
        auto* popup = new QvOrthoplaneCalcOptionsPopup(csHandler, std::move(meshes), {}, view.get(), nullptr);
        show(*popup);
        return popup;
    }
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

    typeText(field(*popup, "size0"), "0");
    hitKey(field(*popup, "size0"), Qt::Key_Return);
    EXPECT_NEAR(box.sizes().x(), 0.001, 1e-9);
    typeText(field(*popup, "size0"), "10");
    typeText(field(*popup, "size1"), "5");
    typeText(field(*popup, "resolutionSpin"), "2");
    EXPECT_EQ(text(*popup, "sizeLabel"), QStringLiteral("501×251"));
    typeText(field(*popup, "rotation0"), "30");
    double yaw, pitch, roll;
    box.angles(yaw, pitch, roll);
    EXPECT_NEAR(yaw, 30, 1e-9);
    typeText(field(*popup, "position0"), "500100.125");
    EXPECT_NEAR(box.position().x(), 500100.125, 1e-9);
    // The box's own changes come back.
    box.flip();
    EXPECT_NEAR(field(*popup, "rotation0").value(), -150, 1e-3);

    // In feet the sizes are converted, and the resolution is in inches.
    CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    csHandler.swap(feet);
    EXPECT_EQ(field(*popup, "resolutionSpin").suffix(), " in/px");
    EXPECT_NEAR(field(*popup, "size0").value(), 10 / 0.3048, 1e-3);
    EXPECT_EQ(field(*popup, "size0").suffix(), " ft");
    screenshot(*popup, "orthoplane_popup_in_feet");

    popup->close();
    EXPECT_TRUE(waitUntil([&] { return !popup; }));
    EXPECT_FALSE(box.isEnabled());
}
