/*
 * Makes small images by painting into a `QImage`, which needs no window. The crop and the scale
 * bar both start from a filled background and return it as it is when there is nothing to draw.
 * `imagePatchAround` only wraps the crop as a pixmap.
 */
#include "view/widgets/look/images.h"

#include "core/color/scale.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "crs/units.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Takes the large unit as soon as the length in it reaches `basePerLarge`, equality included, and
// the small one below that.
UnitSpecification scaleBarUnit(double groundLength, const CsHandler::Axis& axis) {
    const UnitSpecification shown{axis.unitSymbol, axis.unitFactor};
    double basePerLarge = 1;
    const UnitSpecification large = convertUnitSymbol(shown, MetricUnit::Kilometre, ImperialUnit::Mile, &basePerLarge);
    return groundLength / large.factor >= basePerLarge
               ? large
               : convertUnitSymbol(shown, MetricUnit::Metre, ImperialUnit::Foot);
}

/// Two rows, of which an eighth, an eighth, a quarter and a half are black in turn.
void paintChecker(QPainter& painter, const QRect& bar) {
    const int eighth = bar.width() / 8;
    const int half = bar.height() / 2;
    // The last edge is the width itself, so the last segment absorbs what the divisions cut off: a
    // width of 85 gives 0, 10, 20, 41, 85.
    const int edges[] = {0, eighth, 2 * eighth, 2 * eighth + bar.width() / 4, bar.width()};
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, hence the
    // smaller one.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    for (int segment = 0; segment < 4; ++segment)
        painter.fillRect(bar.left() + edges[segment], bar.top() + segment % 2 * half,
                         edges[segment + 1] - edges[segment], half, Qt::black);
}

} // namespace

QImage toGrayscaleIndexed8(const QImage& image) {
    QVector<QRgb> greys;
    for (int value = 0; value < 256; ++value)
        greys << qRgb(value, value, value);
    // Qt would keep the table of an image that is indexed already.
    return image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, greys);
}

QPixmap imagePatchAround(const QString& path, QPointF centre, int size) {
    return QPixmap::fromImage(imageCropAround(path, centre, size));
}

QImage imageCropAround(const QString& path, QPointF centre, int size) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QRect square(0, 0, size, size);
    square.moveCenter(centre.toPoint());
    // In the file's pixels. Near a border this is smaller than the square, and the rest of the
    // patch keeps its black fill.
    const QRect inside = square & QRect({}, reader.size());

    QImage patch(size, size, QImage::Format_RGB32);
    patch.fill(Qt::black);
    if (!inside.isEmpty()) {
        reader.setClipRect(inside);
        QPainter painter(&patch);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The first difference places a clipped part: with `size` 5 and a centre at x = 1 the
        // square starts at -1, so file column 0 lands in patch column 1. The second shifts by the
        // fraction that rounding dropped: a centre at 10.3 moves the picture left by 0.3, which is
        // why smooth transformation is on.
        painter.drawImage(inside.topLeft() - square.topLeft() - (centre - centre.toPoint()), reader.read());
    }
    return patch;
}

QImage renderScaleBarImage(int width, double groundLength, int height, const CsHandler& csHandler) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // A width or height that is not positive gives a null image, on which nothing can be painted;
    // a useless ground length gives the blank strip.
    if (image.isNull() || !std::isfinite(groundLength) || groundLength <= 0)
        return image;

    const UnitSpecification unit = scaleBarUnit(groundLength, csHandler.axis(1));
    const double length = groundLength / unit.factor;
    const double barLength = niceTickStep(length / 4);
    // The bar gets its share of the strip's width: 200 of a length of 1000 takes 160 of 800
    // pixels.
    const QSize size(static_cast<int>(barLength / length * width), height / 2);
    const QRect bar({(width - size.width()) / 2, (height - size.height()) / 2}, size);

    QPainter painter(&image);
    paintChecker(painter, bar);
    QFont font = painter.font();
    font.setPixelSize(bar.height() + 2);
    painter.setFont(font);
    painter.drawText(static_cast<int>(bar.left() - 1.5 * font.pixelSize()), bar.bottom(), "0");
    painter.drawText(bar.left() + bar.width() + font.pixelSize(), bar.bottom(),
                     numberWithUnit(significantNumber(barLength), unit.symbol));
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}
