/*
 * Paints a white rounded box with lines of black text near an anchor point. The record is visited
 * twice: first to wrap a copy of it in a renderer, then, whenever that renderer needs its path, to
 * collect the lines of text. The text is laid out around its own origin, so its bounding rectangle
 * can be measured first, a position chosen from it, and box and text then both shifted by that
 * position.
 */
#include "view/cad/overlay/info_box.h"

#include "core/settings/core_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

QFont infoFont() {
    QFont font("Arial", 12);
    font.setWeight(57);
    font.setItalic(false);
    return font;
}

// Read anew at each call, so a changed setting shows the next time the text is built.
int decimals() {
    return CoreSettings::kDecimalPlacesCad.value();
}

QString axisValue(double value, const QString& unit) {
    return numberWithUnit(value, decimals(), unit);
}

QStringList coordinateLines(const InfoData::AbstractData& data, const CsHandler& handler) {
    const Eigen::Vector3d at = data.absolute();
    // The first two axis values each take both x and y, since an axis of the coordinate system
    // need not follow either of them alone. Axes count from 1 and this array from 0.
    const double values[3] = {handler.toAxis1(at.x(), at.y()), handler.toAxis2(at.x(), at.y()),
                              handler.toAxis3(at.x(), at.y(), at.z())};
    QStringList lines;
    for (int axis = 1; axis <= 3; ++axis)
        lines << QvUtils::labelled(handler.axisAbbreviation(axis), axisValue(values[axis - 1], handler.axisUnit(axis)));
    return lines;
}

// Only scales by the unit of the third axis, so it suits differences as well as heights: with a
// factor of 0.5, a height of 3 shows as 6.
QString heightValue(double height, const CsHandler& handler) {
    return axisValue(height / handler.axis(3).unitFactor, handler.axisUnit(3));
}

/// Lines of text as one path, line k at the baseline k below the first.
QPainterPath textPath(const QStringList& lines) {
    const QFont font = infoFont();
    const QFontMetrics metrics(font);
    QPainterPath path;
    // The first baseline lies below the origin, so the text hangs down from it. With ascent 15,
    // descent 4 and height 19 the baselines are at 11, 30 and 49.
    for (int k = 0; k < lines.size(); ++k)
        path.addText(QPointF(0, metrics.ascent() - metrics.descent() + k * metrics.height()), font, lines[k]);
    return path;
}

class LinesRenderer : public PathBasedInfoRenderer {
public:
    // A template so that the concrete record is copied whole; through the abstract base its own
    // fields would be lost. The copy also frees the renderer from the lifetime of the original.
    template <class Record>
    explicit LinesRenderer(const Record& record) : m_record(std::make_shared<Record>(record)) {}
    // Builds the text again at each call and dereferences the handler, which must therefore not be
    // null.
    QPainterPath path(const CsHandler* handler) const override { return textPath(infoLines(*m_record, *handler)); }

private:
    std::shared_ptr<const InfoData::AbstractData> m_record;
};

class LineCollector : public InfoData::AbstractDataVisitor {
public:
    // Keeps a reference, so the handler must outlive the collector.
    explicit LineCollector(const CsHandler& handler) : m_handler(handler) {}

    void visitTextAndLocation(const InfoData::TextAndLocation& data) override {
        lines << data.text << coordinateLines(data, m_handler);
    }
    void visitPointLocation(const InfoData::PointLocation& data) override { lines << coordinateLines(data, m_handler); }
    void visitPlanePoint(const InfoData::PlanePoint& data) override {
        lines << QCoreApplication::translate("QvCadTab", "plane_definition_points") << coordinateLines(data, m_handler);
    }
    // The three flags act independently and the order is fixed as name, height, code. With all of
    // them off there are no lines at all.
    void visitCADPoint(const InfoData::CADPoint& data) override {
        if (data.displayName)
            lines << data.name;
        if (data.displayHeight)
            lines << heightValue(data.height, m_handler);
        if (data.displayCode)
            lines << data.code;
    }
    void visitVolume(const InfoData::Volume& data) override {
        const auto line = [&](const char* key, double value) {
            return QvUtils::labelled(QCoreApplication::translate("VolumeInfoRenderer", key),
                                     heightValue(value, m_handler));
        };
        // The sign is kept in the text: 10 before and 4 after give "cut" with -6. A difference of
        // exactly 0 is also labelled "cut".
        const double difference = data.after - data.before;
        lines << line("before", data.before) << line("after", data.after)
              << line(difference > 0 ? "fill" : "cut", difference);
    }

    QStringList lines;

private:
    const CsHandler& m_handler;
};

} // namespace

QStringList infoLines(const InfoData::AbstractData& data, const CsHandler& handler) {
    LineCollector collector(handler);
    data.accept(collector);
    return collector.lines;
}

void PathBasedInfoRenderer::draw(const CsHandler* handler, const QPoint& position, QPainter* painter) const {
    const PainterWrapper guard(painter);
    // Shifted by the same position that boxAt applies to the bounds, which keeps the text inside
    // its box.
    painter->fillPath(path(handler).translated(position), QBrush(Qt::black));
}

// The visit methods here exist to recover the concrete type that LinesRenderer has to copy. Each
// must set `result`, because paint uses it without a check.
void InfoBoxRendererFactoryVisitor::visitTextAndLocation(const InfoData::TextAndLocation& data) {
    result = std::make_shared<LinesRenderer>(data);
}

void InfoBoxRendererFactoryVisitor::visitPointLocation(const InfoData::PointLocation& data) {
    result = std::make_shared<LinesRenderer>(data);
}

void InfoBoxRendererFactoryVisitor::visitPlanePoint(const InfoData::PlanePoint& data) {
    result = std::make_shared<LinesRenderer>(data);
}

void InfoBoxRendererFactoryVisitor::visitCADPoint(const InfoData::CADPoint& data) {
    result = std::make_shared<LinesRenderer>(data);
}

void InfoBoxRendererFactoryVisitor::visitVolume(const InfoData::Volume& data) {
    result = std::make_shared<LinesRenderer>(data);
}

namespace {

// From the anchor to the text's origin on both axes. The box reaches kInfoMargin further out than
// the text, so it starts about 10 from the anchor.
constexpr int kInfoOffset = 20;
constexpr int kInfoMargin = 10;

QRectF boxAt(const QRectF& text, const QPoint& position) {
    return text.translated(position).adjusted(-kInfoMargin, -kInfoMargin, kInfoMargin, kInfoMargin);
}

// Puts the text to the lower right of the anchor and flips each axis on its own if the box would
// cross the right or bottom edge. An empty `within` sets no limit.
QPoint positionWithin(const QRectF& text, const QPoint& anchor, const QRect& within) {
    QPoint position = anchor + QPoint(kInfoOffset, kInfoOffset);
    if (within.isEmpty())
        return position;
    const QRectF box = boxAt(text, position);
    if (box.right() > within.right())
        position.rx() = anchor.x() - kInfoOffset - int(std::ceil(text.right()));
    // Rounded up so that a fractional extent cannot bring the text closer to the anchor than the
    // offset. Text 40 high at anchor y 580 in a view ending at 599 would reach 650 with its
    // margin, so it moves to 580 - 20 - 40 = 520.
    if (box.bottom() > within.bottom())
        position.ry() = anchor.y() - kInfoOffset - int(std::ceil(text.bottom()));
    return position;
}

} // namespace

QPoint infoTextPosition(const QRectF& text, const QPoint& anchor, const QRect& within, std::span<const QRect> clear) {
    QPoint position = positionWithin(text, anchor, within);
    // Bars are handled in order, and each attempt starts again from the anchor with the full area
    // cut on one side: first left of the bar, then above it.
    for (const QRect& bar : clear) {
        if (!boxAt(text, position).intersects(bar))
            continue;
        QRect leftOfIt = within;
        // The minimum keeps the view's own edge when the bar starts beyond it. A bar that begins
        // at the view's left edge leaves an empty area, which sets no limit, so the next test
        // decides whether to go above.
        leftOfIt.setRight(std::min(within.right(), bar.left() - 1));
        position = positionWithin(text, anchor, leftOfIt);
        if (!boxAt(text, position).intersects(bar))
            continue;
        QRect aboveIt = within;
        aboveIt.setBottom(std::min(within.bottom(), bar.top() - 1));
        position = positionWithin(text, anchor, aboveIt);
    }
    return position;
}

void InfoBoxRender::paint(const QPoint& anchor, QPainter* painter, const QRect& within,
                          std::span<const QRect> clear) const {
    if (!m_data || !m_handler)
        return;
    InfoBoxRendererFactoryVisitor visitor;
    // Fills visitor.result, which the following lines dereference.
    m_data->accept(visitor);
    const QRectF text = visitor.result->boundingRect(m_handler);
    const QPoint position = infoTextPosition(text, anchor, within, clear);
    const QRectF box = boxAt(text, position);
    const PainterWrapper guard(painter);
    painter->setPen(QColor(Qt::transparent));
    painter->setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    // Drawn before the text, because the opaque white fill would cover it. The transparent pen
    // leaves the box without an outline.
    painter->drawRoundedRect(box, 5, 5, Qt::AbsoluteSize);
    visitor.result->draw(m_handler, position, painter);
}
