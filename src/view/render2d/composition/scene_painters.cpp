/*
 * Builds orthophoto tiles, contour lines, profiles, volumes and ground control points as items of
 * a plan scene, with positions taken relative to `origin`. The scene has y up by default; with
 * `mirror` the items themselves are flipped to y down. Shapes keep scene coordinates and go
 * through mirrorGeometry, while labels go through placeText, which keeps their letters readable.
 * The painters share no state, so the order in which the caller runs them decides the stacking
 * among items of equal z value.
 */
#include "view/render2d/composition/scene_painters.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "geometry/polygon/label_point.h"
#include "image/scene/bundle.h"
#include "view/camera/measurement.h"
#include "view/render2d/orthophoto/subimage_decoder.h"
#include "view/render2d/orthophoto/tile_item.h"
#include "view/widgets/look/label_room.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QTextDocument>

#include <cmath>
#include <unordered_map>

using namespace SceneComposition;

namespace {

constexpr double kThickWidth = 0.05;
constexpr double kLineLabelScale = 0.05;
constexpr double kVolumeLabelScale = 0.1;
constexpr double kGcpLabelScale = 0.1;
constexpr int kMajorContourEvery = 5;
// Shorter lines are drawn without a label: four vertices get none, five get one.
constexpr int kLabelledContourVertices = 5;
/// The side of the cells in which the labels' room keeps them, in the labels' own pixels: about two labels wide.
constexpr double kLabelCell = 64;
/// As the DXF and the 3D view write contour heights.
constexpr int kLabelDecimals = 2;
const QColor kMinorContour(255, 127, 0);
const QColor kMajorContour(165, 82, 0);

QPen linePen(const QColor& color, bool thick) {
    // Width 0 is Qt's cosmetic pen, one pixel wide at any zoom; the thick width is in scene units
    // and scales with the plan.
    return {QBrush(color), thick ? kThickWidth : 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin};
}

// A path item, because a polygon item would draw the closing edge from the last vertex back to the
// first.
QGraphicsPathItem* addOpenPath(QGraphicsScene& scene, const QPolygonF& polygon, const QPen& pen, bool mirror) {
    QPainterPath path;
    path.addPolygon(polygon);
    QGraphicsPathItem* item = scene.addPath(path, pen, Qt::NoBrush);
    mirrorGeometry(item, mirror);
    return item;
}

QGraphicsTextItem* addLabel(QGraphicsScene& scene, const QString& text, const QColor& color) {
    QGraphicsTextItem* item = scene.addText(text, compositionLabelFont());
    item->setDefaultTextColor(color);
    return item;
}

/// Of a tile whose pixel (0, 0) sits at `world`.
QTransform tileTransform(const WorldInfo& world, const QPointF& origin, bool mirror) {
    QTransform transform = pixelToSceneTransform(world, origin);
    // Multiplied from the right, the flip acts last, on scene coordinates, after the tile has been
    // put in its place.
    if (mirror)
        transform *= QTransform::fromScale(1, -1);
    return transform;
}

/// Of the first segment, counter-clockwise from east in the world.
double firstSegmentAngle(const QPolygonF& line) {
    // The result lies between -180 and 180 degrees; a line with a single vertex counts as running
    // east.
    return line.size() > 1 ? std::atan2(line[1].y() - line[0].y(), line[1].x() - line[0].x()) * 180 / M_PI : 0;
}

/// Places `label` at the start of `line`, along its first segment. A line that runs west would turn its text upside
/// down: the text is then turned by half a turn about its own centre, so that it reads left to right over the same
/// stretch of the line.
void placeAlongLine(QGraphicsTextItem* label, const QPolygonF& line, double scale, bool mirror) {
    // Reads the first vertex, so the line must not be empty.
    const double angle = firstSegmentAngle(line);
    placeText(label, line[0], scale, angle, mirror);
    if (std::abs(angle) <= 90)
        return;
    // The centre is noted before the text is turned, since turning happens about its top left
    // corner and would carry it off the line. A segment at 135 degrees gives a text at -45, moved
    // back onto this centre; one at exactly 90 is left alone.
    const QPointF centre = label->mapToScene(label->boundingRect().center());
    placeText(label, line[0], scale, angle - 180, mirror);
    label->moveBy(centre.x() - label->mapToScene(label->boundingRect().center()).x(),
                  centre.y() - label->mapToScene(label->boundingRect().center()).y());
}

/// A text with a background that covers it, one step below it.
QGraphicsTextItem* addBackedLabel(QGraphicsScene& scene, const QString& text, const QColor& color,
                                  const QPointF& position, double scale, bool mirror, const QColor& background,
                                  double z = 0) {
    QGraphicsTextItem* label = addLabel(scene, text, color);
    placeText(label, position, scale, 0, mirror);
    label->setZValue(z);
    // Taken after the label is placed and already in scene coordinates, so the rectangle needs no
    // mirroring.
    QGraphicsRectItem* backing = scene.addRect(label->sceneBoundingRect(), QPen(Qt::transparent), background);
    // With z 2 the backing gets 1. With z 0 both stay at 0, and since the backing was added later
    // it would cover the text but for the explicit stacking below.
    backing->setZValue(z > 0 ? z - 1 : z);
    backing->stackBefore(label);
    return label;
}

} // namespace

namespace SceneComposition {

// Replaces the item's transform and flips about the item's own origin, so it suits items at
// position (0, 0) whose shape is in scene coordinates.
void mirrorGeometry(QGraphicsItem* item, bool mirror) {
    if (mirror)
        item->setTransform(QTransform::fromScale(1, -1));
}

// `position` is where the item's own origin goes, the top left corner for a text item, and
// `rotation` is counter-clockwise in the world in both modes. Position and transform are replaced,
// not accumulated, so an item may be placed again.
void placeText(QGraphicsItem* item, QPointF position, double scale, double rotation, bool mirror) {
    if (mirror) {
        item->setPos(position.x(), -position.y());
        item->setTransform(QTransform().rotate(-rotation).scale(scale, scale));
    } else {
        item->setPos(position);
        item->setTransform(QTransform().rotate(rotation).scale(scale, -scale));
    }
}

} // namespace SceneComposition

QFont compositionLabelFont() {
    QFont font("Courier New");
    // Lets Qt fall back on another fixed-width font where this family is not installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}

void ImageGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->drawImage(m_rect, m_image);
}

void drawDofTilesOnScene(QGraphicsScene& scene, const MorvaneDOF::Vector& orthophotos, bool mirror,
                         const QPointF& origin) {
    QString error;
    decodeSubimages(
        orthophotos,
        [&](const MorvaneDOF::Subimage* tile, const QImage& image) {
            // A tile that could not be decoded or has no owner is left out; without the owner
            // there is no transform to place it by.
            if (image.isNull() || !tile->owner())
                return;
            // Pixel (0, 0) has its centre at the tile's world position, so the image starts half a
            // pixel before it: 256 pixels span -0.5 to 255.5.
            auto* item = new ImageGraphicsItem(image, QRectF(QPointF(-0.5, -0.5), QSizeF(image.size())));
            item->setTransform(tileTransform(tile->owner()->transformAtPixel(tile->offset), origin, mirror));
            scene.addItem(item);
        },
        [&](const QString& failure) { error = failure; });
    // A later failure overwrites an earlier one, and the throw comes after the decoding call, so
    // tiles added by then stay in the scene.
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void drawContourLinesOnScene(QGraphicsScene& scene, const MorvaneContourLines::Vector& contours,
                             const CsHandler& csHandler, bool mirror, bool thick, const QPointF& origin) {
    const QPen minor = linePen(kMinorContour, thick);
    const QPen major = linePen(kMajorContour, thick);
    struct Labelled {
        QPolygonF polygon;
        double height;
        QColor color;
    };
    // Keyed by the address of polylines that the caller's contours keep alive for the whole call.
    std::unordered_map<const MorvaneContourLines::Polyline*, Labelled> labelled;
    std::vector<const MorvaneContourLines::Polyline*> majorLines, minorLines;
    for (const MorvaneContourLines::Ptr& contour : contours) {
        const QPointF shift(contour->origin.x() - origin.x(), contour->origin.y() - origin.y());
        for (const auto& [index, polylines] : contour->lines) {
            // Indices 0, 5, 10 and also -5 are major.
            const bool isMajor = index % kMajorContourEvery == 0;
            const QPen& pen = isMajor ? major : minor;
            for (const MorvaneContourLines::Polyline& polyline : polylines) {
                QPolygonF polygon;
                for (const Eigen::Vector3f& vertex : polyline)
                    polygon << QPointF(vertex.x(), vertex.y()) + shift;
                addOpenPath(scene, polygon, pen, mirror);
                // Passing this test also guarantees the first vertex that the height and the
                // label's placing rely on.
                if (polyline.size() < kLabelledContourVertices)
                    continue;
                const double height = csHandler.toAxis3(0, 0, polyline.front().z() + contour->origin.z());
                // The polygon is moved away only after its line has been drawn from it.
                labelled.emplace(&polyline, Labelled{std::move(polygon), height, pen.color()});
                (isMajor ? majorLines : minorLines).push_back(&polyline);
            }
        }
    }
    // The thick lines' labels first, then the thin ones', each the longest lines' first: where two would overlap,
    // the first placed stays.
    LabelRoom room(kLabelCell * kLineLabelScale);
    // Labels wait until the lines of all contours are known, because a place is given by rank
    // across them. The room's cells measure 64 pixels times 0.05, which is 3.2 scene units.
    for (const auto* lines : {&majorLines, &minorLines})
        for (const MorvaneContourLines::Polyline* polyline : longestContoursFirst(*lines)) {
            const Labelled& label = labelled.at(polyline);
            QGraphicsTextItem* item = addLabel(scene, plainNumber(label.height, kLabelDecimals), label.color);
            placeAlongLine(item, label.polygon, kLineLabelScale, mirror);
            const double margin = item->document()->documentMargin();
            // The document's blank margin is taken off, so that labels are kept apart by the
            // chosen gap between their letters and not by empty border. The label must be in place
            // already, as its scene outline is what claims the room.
            const QRectF text = item->boundingRect().marginsRemoved(QMarginsF(margin, margin, margin, margin));
            // Deleting a graphics item also takes it out of its scene.
            if (!room.take(item->mapToScene(text.marginsAdded(kLabelGap))))
                delete item;
        }
}

void drawProfilesOnScene(QGraphicsScene& scene, const MorvaneProfile::Vector& profiles, bool mirror, bool thick,
                         const QPointF& origin) {
    const QPen pen = linePen(Qt::green, thick);
    for (const MorvaneProfile::Ptr& profile : profiles) {
        const QPolygonF line = profile->definitionLine.translated(-origin);
        addOpenPath(scene, line, pen, mirror);
        // Placing the label needs a first vertex.
        if (line.isEmpty())
            continue;
        QGraphicsTextItem* label = addLabel(scene, profile->name(), Qt::green);
        placeAlongLine(label, line, kLineLabelScale, mirror);
    }
}

void drawVolumesOnScene(QGraphicsScene& scene, const MorvaneVolume::Vector& volumes, bool mirror,
                        const QPointF& origin) {
    const QFontMetricsF metrics(compositionLabelFont());
    for (const MorvaneVolume::Ptr& volume : volumes) {
        const QPolygonF polygon = volume->selectionPolygon.translated(-origin);
        mirrorGeometry(scene.addPolygon(polygon, QPen(Qt::transparent), QColor(255, 0, 0, 128)), mirror);
        QPen framePen(Qt::red, 0.1);
        // Dash lengths count in pen widths: 4 at a width of 0.1 is 0.4 scene units.
        framePen.setDashPattern({4, 4});
        mirrorGeometry(scene.addRect(polygon.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5), framePen), mirror);

        const QString& name = volume->name();
        const double advance = metrics.horizontalAdvance(name);
        // The factor 0.05 is half the label scale of 0.1 and must change with it. An advance of 60
        // moves the start 3 units left, centring a text 6 units wide; half a line height upwards
        // does the same vertically.
        const QPointF at = polygonLabelPoint(polygon) + QPointF(-advance * 0.05, metrics.height() * 0.05);
        addBackedLabel(scene, name, Qt::red, at, kVolumeLabelScale, mirror, QColor(255, 255, 255, 192));
    }
}

void drawGroundControlPointsOnScene(QGraphicsScene& scene, const Bundle& bundle, bool mirror, const QPointF& origin) {
    if (!bundle.isRendered())
        return;
    const QFontMetricsF metrics(compositionLabelFont());
    for (const auto& [id, point] : bundle.ground_control_points) {
        const auto prior = bundle.ground_control_points_prior.find(id);
        // Skips points without a prior, which supplies name, size and colour, and points whose
        // plan position is not finite; z is not tested.
        if (prior == bundle.ground_control_points_prior.end() || !point.position.head<2>().allFinite())
            continue;
        double size = 1;
        if (const auto* circle = dynamic_cast<const CircleGCPParameters*>(prior->second.parameters.get()))
            size = circle->diameter;
        else if (const auto* square = dynamic_cast<const SquareTagGCPParameters*>(prior->second.parameters.get()))
            size = square->size;
        // Also catches NaN and infinity, which would spoil the marker's rectangle; other marker
        // kinds keep the initial 1.
        if (!std::isfinite(size) || size <= 0)
            size = 1;
        // The flag is set on validation points.
        const QColor color(RenderUtility::markerColor(prior->second.control, false));
        const QPointF centre(point.position.x() - origin.x(), point.position.y() - origin.y());
        const QPen pen(Qt::black, size * 0.125);
        // The larger disc comes first so that the smaller lies on top. A size of 0.4 gives
        // diameters of 0.3 and 0.1.
        for (const double diameter : {0.75 * size, 0.25 * size})
            mirrorGeometry(
                scene.addEllipse(QRectF(centre - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter)), pen,
                                 color),
                mirror);

        const QString& name = prior->second.name;
        const double advance = metrics.horizontalAdvance(name);
        // Centres the name and puts its top above the marker: with size 1 and a line height of 16
        // that is 1 + 1.25 * 1.6 = 3 units over the centre.
        const QPointF at(centre.x() - kGcpLabelScale * advance / 2,
                         centre.y() + size + 1.25 * kGcpLabelScale * metrics.height());
        // At z 2, with its backing at 1, a name stays above neighbouring markers, which keep 0.
        addBackedLabel(scene, name, color, at, kGcpLabelScale, mirror, QColor(0, 0, 0, 128), 2);
    }
}
