/// A 3D view on the screen, and small objects at map coordinates to put in it.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "view/render/render_area.h"
#include "view/widgets/models/view_model.h"

#include <gmock/gmock.h>

namespace support {

/// The origin of all objects here; "offsets" count from it.
inline const Eigen::Vector3d kSite(500000.123, 5100000.456, 300.789);
inline constexpr QRgb kViewBackground = qRgb(25, 25, 25);

struct Marker {
    Eigen::Vector3f offset;
    QRgb color = qRgb(255, 255, 255);
    std::uint8_t classCode = 0;
};

MorvanePointCloud::Ptr cloudOf(const std::vector<Marker>& markers);
/// White points one unit apart, from -`reach` to `reach` in x and y, row by row.
MorvanePointCloud::Ptr gridCloud(int reach);
/// From -10 to 10 in x and y, with the height `slope` · x.
MorvaneMesh::Ptr squareMesh(QRgb color = qRgb(255, 255, 255), float slope = 0);
/// The same, showing `image` with north up.
MorvaneMesh::Ptr texturedSquare(const QImage& image);
/// The ground of the known site (support/flight/site.h), 50 m of it around its origin, shown on the same square: one
/// metre of the site is 0.4 units of the square.
MorvaneMesh::Ptr siteSquare();
/// Where a point of the site appears on `siteSquare`, as an offset from `kSite`.
Eigen::Vector3d siteSquareOffset(const Eigen::Vector2d& sitePosition);
/// Red and green above, blue and yellow below.
QImage fourColorImage();
/// From a level square to one that rises from -1 in the west to 1 in the east.
MorvaneVolume::Ptr wedgeVolume(QRgb color = qRgb(255, 255, 255));
MorvaneExternalView::Ptr panoramaAt(const Eigen::Vector3d& offset, const QImage& image);
/// Oriented views that look straight down, with telemetry 3 units to the north of them.
void addCameras(MorvaneImageSet& images, const std::vector<Eigen::Vector3d>& offsets);

MATCHER_P2(IsColor, expected, tolerance, "") {
    *result_listener << "which is " << QColor(arg).name().toStdString();
    return std::max({std::abs(qRed(arg) - qRed(expected)), std::abs(qGreen(arg) - qGreen(expected)),
                     std::abs(qBlue(arg) - qBlue(expected))}) <= tolerance;
}

/// Handles events until `view` is on show and its frame is the still one: the camera has stopped and settled, and a
/// large cloud is drawn whole. False when it never was.
[[nodiscard]] bool waitUntilStill(const QvRenderArea& view);

/// The platform offers the OpenGL that a 3D view draws with: an offscreen one with no display offers none.
bool openGlUsable();

/// Skips a test of what a 3D view draws where the platform cannot give it a context. It is one statement, which takes
/// no `else` of an `if` around it.
#define SKIP_WITHOUT_OPEN_GL()                                                                                         \
    if (!support::openGlUsable()) {                                                                                    \
        GTEST_SKIP() << "the platform offers no OpenGL for the 3D views";                                              \
    } else                                                                                                             \
        static_cast<void>(0)

/// The view is 400 x 300 pixels, follows every kind of object and hides the marker of the pivot.
class ViewFixture : public testing::Test {
protected:
    ViewFixture();
    /// Every test of the fixture looks at what the view draws, which it cannot without OpenGL.
    void SetUp() override { SKIP_WITHOUT_OPEN_GL(); }

    /// Ends any flight, and looks straight down at the site from `height`.
    void lookFrom(double height);
    /// Asserts `support::waitUntilStill` of the view.
    void waitUntilStill();

    /// Where the view's camera puts an offset.
    QPointF placeOf(const Eigen::Vector3d& offset) const;
    /// Of the last frame, at a place in the view's own (logical) pixels.
    QRgb pixelAt(const QPointF& place) const;
    QRgb colorAt(const Eigen::Vector3d& offset) const;
    /// Whether anything is drawn within two (logical) pixels of it.
    bool isDrawn(const Eigen::Vector3d& offset) const;

    CsHandler csHandler = CsHandler::metric();
    MorvaneProject::Ptr project = MorvaneProject::create();
    MorViewModel model;
    std::unique_ptr<QvRenderArea> view = std::make_unique<QvRenderArea>(&csHandler, project, &model);
};

/// `Fixture` for those of its tests that aim at what the view draws: where the platform offers no OpenGL, they are
/// skipped before the fixture's set-up waits for anything.
template <class Fixture>
class WithOpenGl : public Fixture {
protected:
    void SetUp() override {
        SKIP_WITHOUT_OPEN_GL();
        Fixture::SetUp();
    }
};

} // namespace support
