/*
 * Turns the visible elements of a CAD drawing into graphics items of a plan scene. The entry
 * function gathers the data, the flags and the shift between the two frames in one Painting, whose
 * methods then build the items kind by kind. Scene y points up unless `mirror` is set, in which
 * case positions get a negated y and letters are left unflipped. Area labels are created with
 * their lines, before the texts exist, yet must avoid them: both sides share one list of text
 * outlines, which the labels read only when painted.
 */
#include "view/render2d/composition/geometry_data_painter.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "geometry/polygon/label_point.h"
#include "geometry/primitives/circle.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/render2d/items/axis_units.h"
#include "view/render2d/items/cad_line_item.h"
#include "view/render2d/items/measurement_item.h"
#include "view/widgets/cad/cad_text_shape.h"
#include "view/widgets/cad/element_style.h"
#include "view/widgets/look/label_room.h"
#include "view/widgets/models/display_texts.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <vector>

namespace {

constexpr double kPointDiameter = 0.25;
constexpr int kDefaultPointFontSize = 10;
constexpr double kPointLabelScale = 0.08;
constexpr double kAreaLabelSceneScale = 0.05;
constexpr double kAreaLabelScreenScale = 0.9;
constexpr double kPrintWidthDivisor = 15;

/// The outlines of the drawing's texts in the scene, which its area labels keep clear of.
using TextOutlines = std::vector<QPolygonF>;

/// An area's label at its polygon's label point, or where it is painted at the nearest place clear of the drawing's
/// texts: a label of constant size on the screen covers more of them the farther the view is zoomed out.
class AreaLabelItem : public QGraphicsPathItem {
public:
    AreaLabelItem(const QPainterPath& path, std::shared_ptr<const TextOutlines> texts)
        : QGraphicsPathItem(path), m_texts(std::move(texts)) {}

    // Painting may move the label away from its path, so the box grows on each side by one label
    // height more than the number of steps. With three steps, a label 12 high would gain 48 on
    // each side. A smaller box would leave parts of a moved label unpainted or stale.
    QRectF boundingRect() const override {
        const QRectF box = QGraphicsPathItem::boundingRect();
        const double reach = (kLabelSteps + 1) * box.height();
        return box.adjusted(-reach, -reach, reach, reach);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
        const QTransform toDevice = painter->worldTransform();
        // A label of constant size on the screen has no scene transform of the view's scale: the view's own maps.
        const auto* view = widget ? qobject_cast<const QGraphicsView*>(widget->parentWidget()) : nullptr;
        // The left factor of a QTransform product acts first: without a view, scene to item, then
        // item to device.
        const QTransform sceneToDevice = view ? view->viewportTransform() : sceneTransform().inverted() * toDevice;
        // The room is filled anew at each paint, in device coordinates, because zooming changes
        // how much of the texts a label covers.
        LabelRoom room;
        for (const QPolygonF& text : *m_texts)
            room.take(sceneToDevice.map(text));
        const QRectF box = path().boundingRect();
        const QPointF place = clearPlace(room, toDevice, box.width(), box.height(), -box.bottom());
        // The place found is for the middle of the label's lower edge, in item coordinates, so the
        // shift is the difference from where that point is now.
        painter->translate(place - QPointF(box.center().x(), box.bottom()));
        QGraphicsPathItem::paint(painter, option, widget);
    }

private:
    std::shared_ptr<const TextOutlines> m_texts;
};

// Holds references to the caller's arguments, so it must not outlive the call that made it.
struct Painting {
    QGraphicsScene& scene;
    const MorvaneGeometryData& data;
    const CsHandler& csHandler;
    bool mirror;
    bool screenLabels;
    bool printWidths;
    bool dark;
    QPointF shift; ///< From the drawing's frame to the scene.
    double heightShift;
    // Shared with the area labels, which live on in the scene after this struct is gone. Const
    // methods can still append, since the constness does not reach through the pointer.
    std::shared_ptr<TextOutlines> texts = std::make_shared<TextOutlines>();

    // An element whose layer id is not in the table counts as hidden.
    bool isVisible(int layerId) const {
        return data.layers().contains(layerId) && data.layers().value(layerId).visible;
    }

    // Drops z. With a shift of 100 in x, a vertex at 2.5 lands at 102.5.
    QPointF place(const Eigen::Vector3f& position) const { return QPointF(position.x(), position.y()) + shift; }

    void addOutline(const QPolygonF& vertices, bool closed, const CadElementStyle& style) const {
        auto* item = new Render2d::CadLineItem;
        item->setLinePath(Render2d::cadLinePath(vertices, closed));
        item->setStyle(style);
        scene.addItem(item);
        SceneComposition::mirrorGeometry(item, mirror);
    }

    void addAreaLabel(const drawing::AbstractPolyline& line, const QPolygonF& polygon) const {
        QFont font("Courier New", 14);
        font.setStyleHint(QFont::Monospace);
        const QString text = areaText2D(line, areaUnitOf(csHandler));
        const QFontMetricsF metrics(font);
        QPainterPath path;
        // Centres the text on x = 0: an advance of 80 runs from -40 to 40. The baseline lies a
        // quarter of the font height above the anchor.
        path.addText(-metrics.horizontalAdvance(text) / 2, -metrics.height() / 4, font, text);
        auto* item = new AreaLabelItem(path, texts);
        item->setPen(QPen(QColor(0, 0, 0, 128), 0.25));
        item->setBrush(Qt::white);
        scene.addItem(item);
        const QPointF at = polygonLabelPoint(polygon);
        if (mirror) {
            item->setPos(at.x(), -at.y());
        } else {
            item->setPos(at);
            // The letters are laid out with y down, so in a y-up scene they need a flip of their
            // own. A screen label does not: ignoring the view's transformation drops the view's
            // flip too.
            if (!screenLabels)
                item->setTransform(QTransform::fromScale(1, -1));
        }
        if (screenLabels) {
            item->setScale(kAreaLabelScreenScale);
            item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        } else {
            // Here a font pixel is 0.05 scene units, so text 20 pixels high is 1 unit high and
            // zooms with the drawing.
            item->setScale(kAreaLabelSceneScale);
        }
    }

    void drawLine(const drawing::Line& line) const {
        QPolygonF polygon;
        for (const drawing::Vertex& vertex : line.vertices)
            polygon << place(vertex.position);
        addOutline(polygon, line.closed, cadElementPen(data, line, line.closed, printWidths, dark));
        if (line.closed && !polygon.isEmpty()) {
            // The first vertex is repeated only after the outline was added, which closes itself
            // by its flag; the label point gets an explicitly closed ring. The emptiness test
            // above protects first().
            polygon << polygon.first();
            addAreaLabel(line, polygon);
        }
    }

    void drawCircle(const drawing::Circle& circle) const {
        QPolygonF polygon;
        // The circle becomes a closed polygon in the drawing's frame, and each vertex is shifted
        // like a line's. It gets no area label.
        for (const Eigen::Vector3f& vertex : circleToPolygon(circle.center, circle.radius))
            polygon << place(vertex);
        addOutline(polygon, true, cadElementPen(data, circle, true, printWidths, dark));
    }

    void drawPoint(const drawing::Point& point) const {
        const QColor color(cadElementColor(data, point, dark));
        const QPointF centre = place(point.location);
        const QRectF disc(centre - QPointF(kPointDiameter, kPointDiameter) / 2, QSizeF(kPointDiameter, kPointDiameter));
        // The disc is built in scene coordinates with the item at (0, 0), so the mirroring turns a
        // centre at y = 5 into one at y = -5.
        SceneComposition::mirrorGeometry(scene.addEllipse(disc, QPen(Qt::transparent), color), mirror);
        drawPointLabels(point, centre, color);
    }

    void drawPointLabels(const drawing::Point& point, const QPointF& centre, const QColor& color) const {
        QFont font("Arial", point.fontSize.value_or(kDefaultPointFontSize), QFont::Bold);
        font.setStyleHint(QFont::SansSerif);
        // One text row in scene units: a font height of 16 gives 1.28.
        const double h = QFontMetricsF(font).height() * kPointLabelScale;
        // Text hangs down from the given position, so the three offsets, one row apart, stack
        // name, height and code beside the point. A row that is not shown leaves its place empty;
        // the others do not move up.
        const auto add = [&](bool shown, const QString& text, double dy) {
            if (!shown)
                return;
            QGraphicsTextItem* label = scene.addText(text, font);
            label->setDefaultTextColor(color);
            label->setZValue(1);
            SceneComposition::placeText(label, {centre.x() + h / 2, centre.y() + dy}, kPointLabelScale, 0, mirror);
        };
        // The point's z is relative to the drawing's origin; the shift is added before the
        // conversion to the height axis.
        const double height = csHandler.toAxis3(0, 0, point.location.z() + heightShift);
        add(point.displayName, point.name, 1.75 * h);
        add(point.displayHeight, plainNumber(height, ApplicationSettings::instance().decimalPlacesCad), 0.75 * h);
        add(point.displayCode, point.code, -0.25 * h);
    }

    /// To scale, as the drawing that it came from shows it.
    void drawText(const drawing::Text& text) const {
        const CadTextShape shape = cadTextShape(text);
        if (shape.letters.isEmpty())
            return;
        QGraphicsPathItem* item =
            scene.addPath(shape.letters, QPen(Qt::NoPen), QColor(cadElementColor(data, text, dark)));
        const QPointF at = place(shape.atAlignmentPoint ? text.alignmentPoint : text.position);
        // The scale acts on the letters first, then the rotation. In the y-up scene a positive
        // angle turns counter-clockwise and the letters need a negative y scale; mirrored, y
        // points down, so the angle changes sign instead and the letters stay as they are.
        if (mirror) {
            item->setPos(at.x(), -at.y());
            item->setTransform(QTransform().rotate(-shape.angle).scale(shape.along, shape.across));
        } else {
            item->setPos(at);
            item->setTransform(QTransform().rotate(shape.angle).scale(shape.along, -shape.across));
        }
        // Must follow the placing above. Mapping the box as a polygon keeps a slanted text's
        // outline slanted, so labels may use the free corners around it.
        texts->push_back(item->mapToScene(item->boundingRect()));
    }

    void drawMeasurement(const drawing::Measurement& measurement) const {
        const CadElementStyle style = cadElementPen(data, measurement, false, printWidths, dark);
        auto* item = new MeasurementGraphicsItem(measurement, csHandler, style.pen.color(), float(style.pen.widthF()),
                                                 screenLabels, printWidths);
        scene.addItem(item);
        if (mirror) {
            // The item keeps the drawing's own coordinates and gets the shift as its position.
            // Mirrored, both parts are negated: shift 100 and local y 3 give -103.
            item->setPos(shift.x(), -shift.y());
            item->setTransform(QTransform::fromScale(1, -1));
        } else {
            item->setPos(shift);
        }
    }
};

} // namespace

void drawGeometryDataOnScene(QGraphicsScene& scene, const MorvaneGeometryData& data, const CsHandler& csHandler,
                             bool mirror, bool screenLabels, const Eigen::Vector3d& origin, bool printWidths) {
    if (!data.isRendered())
        return;
    // The origins are subtracted from each other first, so that only their difference is added to
    // the single-precision vertices.
    const Painting painting{scene,
                            data,
                            csHandler,
                            mirror,
                            screenLabels,
                            printWidths,
                            screenLabels && !mirror,
                            QPointF(data.origin().x() - origin.x(), data.origin().y() - origin.y()),
                            data.origin().z() - origin.z()};
    // Items of equal z value stack in the order they are added, so the order of these loops
    // decides what covers what. Point labels raise themselves to z value 1.
    for (const drawing::Line& line : data.lines())
        if (painting.isVisible(line.layerId))
            painting.drawLine(line);
    for (const drawing::Circle& circle : data.circles())
        if (painting.isVisible(circle.layerId))
            painting.drawCircle(circle);
    for (const drawing::Text& text : data.texts())
        if (painting.isVisible(text.layerId))
            painting.drawText(text);
    for (const drawing::Point& point : data.points())
        if (painting.isVisible(point.layerId))
            painting.drawPoint(point);
    for (const drawing::Measurement& measurement : data.measurements())
        if (painting.isVisible(measurement.layerId))
            painting.drawMeasurement(measurement);
}
