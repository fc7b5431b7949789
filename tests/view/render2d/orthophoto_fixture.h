/// Orthophotos at map coordinates whose marked pixels are known, and a view to show them in.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/settled_picture.h"

#include <QStatusBar>
#include <gtest/gtest.h>

namespace render2d_test {

/// The world position of the centre of the orthophoto's pixel (0, 0).
inline const QPointF kCorner(500000.01, 5000000.01);
inline constexpr double kPixelSize = 0.02;
/// Marks differ in brightness, which JPEG keeps at full resolution, unlike colour.
inline const QColor kGround(40, 70, 40);
inline const QColor kMark(250, 250, 250);

/// `size` pixels in tiles of `tileSide`, dark green, with a white square of `markSide` pixels centred on each mark.
/// `rotation` turns the pixel axes counter-clockwise, in degrees.
MorvaneDOF::Ptr markedOrthophoto(QSize size, int tileSide, const std::vector<QPoint>& marks, int markSide,
                                 double rotation = 0);
/// Where the centre of a pixel lies in the world.
QPointF pixelCentre(const MorvaneDOF& orthophoto, QPointF pixel);

/// The centre of the bright (or red) pixels, weighted by how bright (or red) they are, within `radius` of `near`, in
/// widget coordinates (pixel (i, j) of the picture covers [i, i + 1) x [j, j + 1)). None when nothing bright is there.
enum class MarkColour { Bright, Red };
std::optional<QPointF> markCentre(const QImage& picture, QPointF near, double radius,
                                  MarkColour colour = MarkColour::Bright);

class OrthophotoViewTest : public testing::Test {
protected:
    OrthophotoViewTest();

    CsHandler m_csHandler = CsHandler::fromUnit("m", 1);
    MorvaneProject::Ptr m_project = MorvaneProject::create();
    QStatusBar m_statusBar;
    QvDofRenderArea m_view;
};

} // namespace render2d_test
