/*
 * Makes orthophotos whose marks sit at known pixels, and measures where those marks turn up in a
 * rendered picture. pixelCentre carries a pixel into the world by the same WorldInfo terms that
 * markedOrthophoto filled in; a test maps that place to the viewport and asks markCentre what is
 * really seen near it.
 */
#include "orthophoto_fixture.h"

#include <QPainter>

#include <cmath>

namespace render2d_test {

MorvaneDOF::Ptr markedOrthophoto(QSize size, int tileSide, const std::vector<QPoint>& marks, int markSide,
                                 double rotation) {
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(kGround);
    {
        QPainter painter(&pixels);
        for (const QPoint& mark : marks)
            painter.fillRect(mark.x() - markSide / 2, mark.y() - markSide / 2, markSide, markSide, kMark);
    }
    MorvaneDOF::Subimages tiles;
    for (const QRect& rect : MorvaneDOF::evenGrid(size, tileSide))
        tiles.emplace_back(pixels.copy(rect), rect.topLeft());
    const double angle = rotation * M_PI / 180;
    WorldInfo world;
    // scaleY is negative because pixel rows run downwards while world y grows upwards: at rotation
    // 0 the skews vanish and row 100 lies 2 units below row 0.
    world.scaleX = kPixelSize * std::cos(angle);
    world.skewY = kPixelSize * std::sin(angle);
    world.skewX = kPixelSize * std::sin(angle);
    world.scaleY = -kPixelSize * std::cos(angle);
    world.positionX = kCorner.x();
    world.positionY = kCorner.y();
    auto orthophoto = MorvaneDOF::create(std::move(tiles), world, "marked");
    orthophoto->setRendered(true);
    return orthophoto;
}

QPointF pixelCentre(const MorvaneDOF& orthophoto, QPointF pixel) {
    const WorldInfo& world = orthophoto.worldInfo();
    return {world.positionX + pixel.x() * world.scaleX + pixel.y() * world.skewX,
            world.positionY + pixel.x() * world.skewY + pixel.y() * world.scaleY};
}

std::optional<QPointF> markCentre(const QImage& picture, QPointF near, double radius, MarkColour colour) {
    double weight = 0;
    QPointF sum;
    for (int y = std::max(0, int(near.y() - radius)); y < std::min(picture.height(), int(near.y() + radius) + 1); ++y)
        for (int x = std::max(0, int(near.x() - radius)); x < std::min(picture.width(), int(near.x() + radius) + 1);
             ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The ground has a grey of 55 and weighs 0, a white mark weighs 122. For red, ground
            // and white both weigh 0 and pure red weighs 155.
            const double redness = colour == MarkColour::Bright ? std::max(0, qGray(pixel) - 128)
                                                                : std::max(0, qRed(pixel) - qGreen(pixel) - 100);
            weight += redness;
            sum += redness * QPointF(x + 0.5, y + 0.5);
        }
    // Without any pixel above the threshold there is no centre, and the division below would be by
    // zero.
    if (weight == 0)
        return std::nullopt;
    return sum / weight;
}

OrthophotoViewTest::OrthophotoViewTest() : m_view(m_csHandler, m_project, &m_statusBar) {
    m_view.resize(400, 300);
    support::show(m_view);
}

} // namespace render2d_test
