/*
 * Exercises a zoomable thumbnail that keeps one observation of a photograph under its cross. Each
 * test builds the thumbnail over a generated picture, sends mouse or wheel input to its viewport,
 * and reads the result from the shared observation record or the slider. The thumbnail asks for
 * changes by signal and the fixture's slots write them into the record.
 */
#include "support/gui/gui.h"
#include "view/popups/georeferencing/orientation_image.h"

#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

/// A dark photograph with one bright dot, whose centre is `kDot` in pixels.
class OrientationImage : public testing::Test {
protected:
    static constexpr QPointF kDot{212, 147};

    OrientationImage() {
        QImage photograph(400, 300, QImage::Format_RGB888);
        photograph.fill(Qt::black);
        QPainter painter(&photograph);
        painter.fillRect(QRectF(kDot - QPointF(1.5, 1.5), QSizeF(4, 4)), Qt::white); // pixels 211 to 214
        painter.end();
        photograph.save(m_path);
        m_slider.setRange(5, 50);
        m_slider.setValue(20);
    }

    /// As the verify page does, the record follows the thumbnail's requests.
    std::unique_ptr<QvOrientationImage> makeThumbnail() {
        // The thumbnail gets pointers to the fixture's record and slider, and the slots below
        // capture the fixture, so it must be destroyed before the fixture is.
        auto image = std::make_unique<QvOrientationImage>(m_path, &m_observation, 120, &m_slider);
        QObject::connect(image.get(), &QvOrientationImage::observationMoved,
                         [this](Eigen::Vector2d position) { m_observation.position = position; });
        QObject::connect(image.get(), &QvOrientationImage::enableObservation,
                         [this](bool enabled) { m_observation.enabled = enabled; });
        support::show(*image);
        // The picture need not be there right after showing, and the tests map points through the
        // view's transform, so wait for it.
        EXPECT_TRUE(support::waitUntil([&] { return image->hasPicture(); }));
        return image;
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("photo.png");
    QSlider m_slider{Qt::Horizontal};
    BundleGroundControlPointObservation m_observation{.position = {200, 150}, .enabled = false};
};

TEST_F(OrientationImage, ARightClickPutsTheClickedPointUnderTheCrossAndSwitchesItOn) {
    const auto image = makeThumbnail();
    // The scene point s shows the image point s + 0.5: the cross of an observation o stands at o - 0.5.
    const QPointF onScreen = image->viewportTransform().map(kDot - QPointF(0.5, 0.5));
    support::click(*image->viewport(), QPointF(std::floor(onScreen.x()), std::floor(onScreen.y())), Qt::RightButton);
    EXPECT_TRUE(m_observation.enabled);
    EXPECT_LT((m_observation.position - Eigen::Vector2d(kDot.x(), kDot.y())).norm(), 0.5);
    support::screenshot(*image, "orientation_image");
}

TEST_F(OrientationImage, DraggingThePictureMovesTheObservationTheOtherWay) {
    const auto image = makeThumbnail();
    QSignalSpy active(image.get(), &QvOrientationImage::activeChanged);
    const QPointF centre = image->viewport()->rect().center();
    support::drag(*image->viewport(), centre, centre + QPointF(20, 0)); // 10 pixels at the zoom of 2
    // Dragging right by 10 image pixels brings a point further left under the cross: 200 - 10 =
    // 190, with y unchanged.
    EXPECT_NEAR(m_observation.position.x(), 190, 1e-9);
    EXPECT_NEAR(m_observation.position.y(), 150, 1e-9);

    support::doubleClick(*image->viewport(), centre);
    // The second double click undoes the first, so the signal carries true and then false.
    support::doubleClick(*image->viewport(), centre);
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[0].at(0).toBool(), true);
    EXPECT_EQ(active[1].at(0).toBool(), false);

    support::wheel(*image->viewport(), 1, centre, Qt::ControlModifier);
    EXPECT_EQ(m_slider.value(), 23);
    // One wheel step adds 3, as 20 to 23 showed. From 49 it would reach 52, above the maximum of
    // 50, and the value stays at 49 instead of being clamped to 50.
    m_slider.setValue(49);
    support::wheel(*image->viewport(), 1, centre, Qt::ControlModifier);
    EXPECT_EQ(m_slider.value(), 49) << "a step out of range is left out";
}

} // namespace
