#include "view/widgets/cad/cad_text_shape.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtMath>

#include <cmath>

namespace {

/// The size in which the letters are laid out before a view scales them.
constexpr int kLayoutPixels = 100;

bool isStretched(drawing::TextHorizontal horizontal) {
    return horizontal == drawing::TextHorizontal::Aligned || horizontal == drawing::TextHorizontal::Fit;
}

/// Where the baseline starts, from the justification's point, in a font of these measures.
QPointF baselineStart(drawing::TextHorizontal horizontal, drawing::TextVertical vertical, double width,
                      const QFontMetricsF& metrics) {
    using H = drawing::TextHorizontal;
    using V = drawing::TextVertical;
    const double x = horizontal == H::Centre || horizontal == H::Middle ? -width / 2
                     : horizontal == H::Right                           ? -width
                                                                        : 0;
    // The middle of a text both ways lies halfway between the top of its capitals and the bottom of its descenders.
    const double y = horizontal == H::Middle ? (metrics.capHeight() - metrics.descent()) / 2
                     : vertical == V::Bottom ? -metrics.descent()
                     : vertical == V::Middle ? metrics.capHeight() / 2
                     : vertical == V::Top    ? metrics.capHeight()
                                             : 0;
    return {x, y};
}

} // namespace

CadTextShape cadTextShape(const drawing::Text& text) {
    if (text.text.isEmpty() || !(text.height > 0))
        return {};
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLayoutPixels);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text.text);
    const double metres = text.height / metrics.capHeight();

    CadTextShape shape{.along = metres, .across = metres, .angle = text.rotation};
    const Eigen::Vector2f span = (text.alignmentPoint - text.position).head<2>();
    if (isStretched(text.horizontal) && span.norm() > 0 && width > 0) {
        shape.along = span.norm() / width;
        if (text.horizontal == drawing::TextHorizontal::Aligned)
            shape.across = shape.along;
        shape.angle = qRadiansToDegrees(std::atan2(double(span.y()), double(span.x())));
        shape.letters.addText(0, 0, font, text.text);
        return shape;
    }
    shape.atAlignmentPoint = text.isJustified() && !isStretched(text.horizontal);
    shape.letters.addText(baselineStart(text.horizontal, text.vertical, width, metrics), font, text.text);
    return shape;
}
