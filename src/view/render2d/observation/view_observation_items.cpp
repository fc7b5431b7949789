/*
 * Draws a photograph and, over it, the vertices of a CAD item, which the user can drag, reset or
 * confirm. Rebuilding makes the crosshairs first, then the buttons, which copy a crosshair's
 * place, and last the line, which reads them all. A drag moves only the crosshair and redraws the
 * line; the new place leaves as a signal on release, and the shared state stays as it was until
 * its owner changes it and has the items rebuilt. Whatever a rebuild deletes must not be used
 * after it.
 */
#include "view/render2d/observation/view_observation_items.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QMenu>
#include <QPainterPath>
#include <QPen>
#include <QPointer>

#include <cmath>

namespace QvViewObservationRenderUtility {

namespace {

using Landmark = QvViewObservationRenderAreaLandmark;

// Its tr() looks texts up under the context QvViewObservationRenderArea, whichever item class
// asks.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QvViewObservationRenderArea)
};

constexpr double kPlaceholderOpacity = 0.125;
constexpr double kFadedOpacity = 0.5;
// With pens 4 wide the rings touch without overlapping: they cover 10 to 14, 14 to 18 and 18 to
// 22, fainter outwards by the alphas below.
constexpr std::array<double, 3> kRingRadii{12, 16, 20};
constexpr std::array<int, 3> kRingAlphas{128, 64, 32};
constexpr double kRingWidth = 4;
// Up and to the right of the crosshair's centre, x from 8 to 16 and y from -16 to -8, so that it
// stays clear of the circle and the ticks.
constexpr QRectF kResetButtonRect(8, -16, 8, 8);
/// The first step along the line towards a hidden vertex, as a share of the distance, and the pixel offset below
/// which a step counts as none.
constexpr double kFirstEdgeStep = 0.000005;
constexpr double kLastEdgeStep = 0.5;
constexpr double kLeastEdgeOffset = 0.0001;

// Built at the first call and shared by the crosshairs: a circle of radius 8 and four ticks that
// cross it, from 12 to 4 units off the centre, leaving the middle open to show the pixel aimed at.
const QPainterPath& crosshairPath() {
    static const QPainterPath path = [] {
        QPainterPath built;
        built.addEllipse(QPointF(0, 0), 8, 8);
        for (const auto& [from, to] : {std::pair{QPointF(0, -12), QPointF(0, -4)},
                                       {QPointF(12, 0), QPointF(4, 0)},
                                       {QPointF(0, 12), QPointF(0, 4)},
                                       {QPointF(-12, 0), QPointF(-4, 0)}}) {
            built.moveTo(from);
            built.lineTo(to);
        }
        return built;
    }();
    return path;
}

// A cosmetic pen keeps its width on screen at every zoom. The line needs that, as it scales with
// the picture; the crosshairs do not, since they ignore the view's transformation as whole items.
QPen outlinePen(const QColor& color, double width, bool cosmetic) {
    QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(cosmetic);
    return pen;
}

/// Drawn twice, light and wide under dark and thin, so that it shows on any picture.
void addOutlinedPath(QGraphicsItem* parent, const QPainterPath& path, bool cosmetic) {
    for (const QPen& pen : {outlinePen(QColor(255, 255, 255, 128), 3, cosmetic), outlinePen(Qt::black, 1, cosmetic)}) {
        auto* item = new QGraphicsPathItem(path, parent);
        item->setPen(pen);
        // With no button accepted, a press passes through the drawn path to what lies beneath it,
        // such as the crosshair that owns it.
        item->setAcceptedMouseButtons(Qt::NoButton);
    }
}

bool isFinite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QPointF toPoint(const Eigen::Vector2d& pixel) {
    return {pixel.x(), pixel.y()};
}

// The list of children is a copy, so the deletions do not disturb the loop. Pointers to the
// children dangle afterwards: callers that keep some must reset them.
void deleteChildrenOf(QGraphicsItem& item) {
    for (QGraphicsItem* child : item.childItems())
        delete child;
}

} // namespace

// ViewImageItem

ViewImageItem::ViewImageItem(QGraphicsItem* parent) : BaseItem(parent) {}

ViewImageItem::~ViewImageItem() = default;

void ViewImageItem::removeChildren() {
    // The item is as large as its children, so the scene must hear of the change before they go.
    prepareGeometryChange();
    deleteChildrenOf(*this);
    m_pixmap = nullptr;
}

void ViewImageItem::addPlaceholder() {
    if (m_placeholderSize.isEmpty())
        return;
    // The half pixel puts pixel centres on whole numbers: a picture 4000 wide covers x from -0.5
    // to 3999.5.
    auto* placeholder = new QGraphicsRectItem(QRectF(QPointF(-0.5, -0.5), QSizeF(m_placeholderSize)), this);
    placeholder->setPen(Qt::NoPen);
    placeholder->setBrush(Qt::white);
    placeholder->setOpacity(kPlaceholderOpacity);
}

void ViewImageItem::load(const QString& imagePath, const QSize& placeholderSize) {
    removeChildren();
    m_placeholderSize = placeholderSize;
    addPlaceholder();
    // Set before `changed` goes out, so that isActive() holds while the picture is read, even when
    // there is no placeholder.
    m_loading = true;
    // The stored pixels, without any EXIF rotation, since observations refer to them.
    m_picture.start(
        [imagePath] {
            // Runs on a pool thread, hence the captured copy of the path and no access to the
            // item.
            QImageReader reader(imagePath);
            reader.setAutoTransform(false);
            return reader.read();
        },
        [this](const QImage& image) { onImageReady(image); });
    Q_EMIT changed();
}

void ViewImageItem::onImageReady(const QImage& image) {
    removeChildren();
    // A null image means that reading failed. The placeholder has just been removed with the other
    // children, so it is made again.
    if (image.isNull()) {
        addPlaceholder();
    } else {
        m_pixmap = new QGraphicsPixmapItem(QPixmap::fromImage(image), this);
        // Takes the whole rectangle as the shape, which spares Qt deriving an outline from the
        // picture's mask.
        m_pixmap->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        m_pixmap->setPos(-0.5, -0.5);
        m_pixmap->setAcceptedMouseButtons(Qt::NoButton);
    }
    m_loading = false;
    Q_EMIT changed();
}

void ViewImageItem::clear() {
    m_picture.drop();
    m_loading = false;
    removeChildren();
    Q_EMIT changed();
}

// CurrentCadItem

CurrentCadItem::CurrentCadItem(const ItemState* state, const std::optional<std::uint64_t>* shownView,
                               const std::optional<ViewCamera>* camera, QGraphicsItem* parent)
    : BaseItem(parent), m_state(state), m_shownView(shownView), m_camera(camera) {}

void CurrentCadItem::rebuild() {
    prepareGeometryChange();
    deleteChildrenOf(*this);
    m_crosshairs.clear();
    m_buttons.clear();
    // Stays null until the new line exists, so that rebuildLine() does nothing in between.
    m_line = nullptr;
    if (shownView()) {
        for (std::size_t i = 0; i < m_state->landmarks.size(); ++i) {
            auto* crosshair = new CrosshairItem(this, i);
            crosshair->setZValue(0);
            auto* button = new ResetButtonItem(crosshair, this);
            button->setZValue(1);
            m_crosshairs.push_back(crosshair);
            m_buttons.push_back(button);
        }
        m_line = new LineItem(this);
        m_line->setZValue(-1);
        m_line->rebuild();
    }
    Q_EMIT changed();
}

void CurrentCadItem::rebuildLine() {
    if (m_line)
        m_line->rebuild();
}

void CurrentCadItem::setDragged(const CrosshairItem* crosshair) {
    // The children include the buttons and the line, so these fade as well; a null crosshair
    // brings them all back to full opacity.
    for (QGraphicsItem* child : childItems())
        child->setOpacity(crosshair && child != crosshair ? kFadedOpacity : 1.0);
    for (ResetButtonItem* button : m_buttons)
        button->setVisible(!crosshair);
}

QRectF CurrentCadItem::currentObservationRect() const {
    if (!m_state->hasCurrent())
        return {};
    const auto index = std::size_t(m_state->currentIndex);
    // The crosshairs date from the last rebuild() and can be fewer than the landmarks: there are
    // none while no view is shown.
    if (index >= m_crosshairs.size() || !m_crosshairs[index]->isVisible())
        return {};
    const CrosshairItem* crosshair = m_crosshairs[index];
    // This mapping knows nothing of the view's zoom, so the crosshair's extent in screen pixels
    // counts here as that many image pixels.
    return crosshair->mapToParent(crosshair->boundingRect()).boundingRect();
}

QRectF CurrentCadItem::imageRect() const {
    if (const ViewCamera* shown = camera())
        return shown->imageRect();
    return {-0.5, -0.5, 0, 0};
}

// CrosshairItem

CurrentCadItem::CrosshairItem::CrosshairItem(CurrentCadItem* owner, std::size_t index)
    : BaseItem(owner), m_owner(owner), m_index(index) {
    setInteractive(false);
    setFlag(ItemIgnoresTransformations);
    if (owner->state().currentIndex == std::int64_t(index))
        for (std::size_t ring = 0; ring < kRingRadii.size(); ++ring) {
            const double radius = kRingRadii[ring];
            auto* item = new QGraphicsEllipseItem(-radius, -radius, 2 * radius, 2 * radius, this);
            item->setPen(QPen(QColor(255, 0, 0, kRingAlphas[ring]), kRingWidth));
            item->setBrush(Qt::NoBrush);
            item->setAcceptedMouseButtons(Qt::NoButton);
        }
    addOutlinedPath(this, crosshairPath(), false);
    updateFromLandmark();
}

const QvViewObservationRenderAreaLandmark& CurrentCadItem::CrosshairItem::landmark() const {
    // The index is fixed at construction, so a change to the list of landmarks calls for a
    // rebuild() before the crosshair is used again.
    return *m_owner->state().landmarks.at(m_index);
}

void CurrentCadItem::CrosshairItem::setInteractive(bool on) {
    setAcceptHoverEvents(on);
    setFlag(ItemIsSelectable, on);
    setFlag(ItemIsMovable, on);
    // Without this flag Qt does not report moves to itemChange(), so placing a crosshair that is
    // not interactive neither marks it as moved nor redraws the line.
    setFlag(ItemSendsGeometryChanges, on);
    setCursor(Qt::ArrowCursor);
    setVisible(on);
}

void CurrentCadItem::CrosshairItem::updateFromLandmark() {
    const std::optional<std::uint64_t>& view = m_owner->shownView();
    const Landmark& shown = landmark();
    const auto observation = view ? shown.observations.find(*view) : shown.observations.end();
    const auto projection = view ? shown.projections.find(*view) : shown.projections.end();
    if (observation == shown.observations.end() && projection == shown.projections.end()) {
        m_isObservation = false;
        setInteractive(false);
        // Hidden items keep a finite place, so that the scene's extent stays sound.
        return;
    }
    m_isObservation = observation != shown.observations.end();
    // The observation wins over the projection: with the first at (120, 80) and the second at
    // (118, 83), the crosshair stands at (120, 80).
    const QPointF position = toPoint(m_isObservation ? observation->second.position : projection->second.position);
    // `enabled` counts for projections only, where it means inside the image; an observation is
    // shown whatever its flag says.
    const bool shownHere = isFinite(position) && (m_isObservation || projection->second.enabled);
    // Comes before setInteractive(), so that the first placing, in the constructor, is not
    // reported as a move.
    if (shownHere)
        setPos(position);
    setInteractive(shownHere);
}

QVariant CurrentCadItem::CrosshairItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // This notice comes before the move, so pos() is still the place being left; the line waits
    // for the second notice, when pos() is the new place.
    if (change == ItemPositionChange && m_owner->imageRect().contains(pos()))
        m_moved = true;
    else if (change == ItemPositionHasChanged)
        m_owner->rebuildLine();
    return BaseItem::itemChange(change, value);
}

void CurrentCadItem::CrosshairItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // While dragging, the crosshair is the pointer.
        setCursor(Qt::BlankCursor);
        // A click without a move must not count as an edit, so each press starts afresh.
        m_moved = false;
        m_owner->setDragged(this);
    } else {
        event->ignore();
    }
    BaseItem::mousePressEvent(event);
}

void CurrentCadItem::CrosshairItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    BaseItem::mouseMoveEvent(event);
    const QRectF image = m_owner->imageRect();
    const QPointF at = pos();
    if (image.contains(at)) {
        setCursor(Qt::BlankCursor);
        return;
    }
    setCursor(Qt::ForbiddenCursor);
    // The base class has already moved the crosshair, so it is put back to the nearest point of
    // the border. In an image 4000 wide, a drag to x = 4010 ends at 3999.5.
    setPos(std::clamp(at.x(), image.left(), image.right()), std::clamp(at.y(), image.top(), image.bottom()));
}

void CurrentCadItem::CrosshairItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        BaseItem::mouseReleaseEvent(event);
        return;
    }
    setCursor(Qt::ArrowCursor);
    // Read and cleared in one step, so that the flag does not carry over into a later drag.
    const bool moved = std::exchange(m_moved, false);
    m_owner->setDragged(nullptr);
    BaseItem::mouseReleaseEvent(event);
    if (moved) {
        m_owner->rebuildLine();
        // Sent last, since the answer to it leads to a rebuild() that deletes this crosshair.
        Q_EMIT m_owner->observationChanged(m_index, pos());
    }
}

std::unique_ptr<QMenu> CurrentCadItem::CrosshairItem::makeContextMenu() {
    auto menu = std::make_unique<QMenu>();
    const std::size_t count = landmark().observations.size();
    const std::size_t index = m_index;
    // The actions hold the index by value and the owner weakly, so that they do not depend on this
    // crosshair, which may be deleted while the menu is open.
    const QPointer<CurrentCadItem> owner = m_owner;
    const auto addEntry = [&](const char* key, bool enabled, void (CurrentCadItem::*signal)(std::size_t)) {
        QAction* action = menu->addAction(Texts::tr(key));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, m_owner, [owner, index, signal] {
            if (owner)
                Q_EMIT(owner->*signal)(index);
        });
    };
    addEntry("delete_this_observation", m_isObservation, &CurrentCadItem::observationReset);
    // Needs an observation here to keep and another to delete, hence a count of at least 2.
    addEntry("delete_other_observations", m_isObservation && count > 1, &CurrentCadItem::observationResetOther);
    addEntry("delete_all_observations", count > 0, &CurrentCadItem::observationResetAll);
    menu->addSeparator();
    addEntry("confirm_pos_delete_all_observations", count > 0, &CurrentCadItem::observationConfirm);
    return menu;
}

void CurrentCadItem::CrosshairItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    // The menu runs its own event loop, in which this item may be rebuilt away: nothing of it is touched afterwards.
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    event->accept();
    menu->exec(event->screenPos());
}

// ResetButtonItem

CurrentCadItem::ResetButtonItem::ResetButtonItem(const CrosshairItem* crosshair, CurrentCadItem* owner)
    : BaseItem(owner), m_owner(owner), m_index(crosshair->index()) {
    // Left without children, the button has no extent, so it neither shows nor takes clicks.
    if (!crosshair->isVisible() || crosshair->landmark().observations.empty())
        return;
    m_active = crosshair->isObservation();
    setFlag(ItemIgnoresTransformations);
    setCursor(m_active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* disc = new QGraphicsEllipseItem(kResetButtonRect, this);
    disc->setBrush(m_active ? QColor(Qt::red) : QColor(Qt::gray));
    disc->setPen(outlinePen(Qt::black, 1, false));
    disc->setAcceptedMouseButtons(Qt::NoButton);
    setToolTip(Texts::tr(m_active ? "delete_this_observation" : "has_observations_elsewhere"));
    setPos(crosshair->pos());
}

void CurrentCadItem::ResetButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_active) {
        // Accepting the press makes the button the mouse grabber; otherwise Qt would not send it
        // the release, which is what deletes the observation.
        event->accept();
        return;
    }
    event->ignore();
    BaseItem::mousePressEvent(event);
}

void CurrentCadItem::ResetButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_active) {
        event->accept();
        Q_EMIT m_owner->observationReset(m_index);
        return;
    }
    event->ignore();
    BaseItem::mouseReleaseEvent(event);
}

// LineItem

CurrentCadItem::LineItem::LineItem(CurrentCadItem* owner) : BaseItem(owner), m_owner(owner) {}

void CurrentCadItem::LineItem::rebuild() {
    const std::vector<CrosshairItem*>& crosshairs = m_owner->crosshairs();
    const std::size_t n = crosshairs.size();
    // A closed item has one more segment, from the last vertex back to the first: four vertices
    // give 4 segments closed and 3 open. The check for zero keeps the unsigned subtraction from
    // wrapping.
    const std::size_t pairs = m_owner->state().closed ? n : (n > 0 ? n - 1 : 0);
    QPainterPath path;
    const auto addSegment = [&path](const QPointF& from, const QPointF& to) {
        // Equal ends mean that edgePoint() found no way to the border, or that a closed item of
        // one vertex is paired with itself.
        if (from == to)
            return;
        path.addPolygon(QPolygonF(QVector<QPointF>{from, to}));
    };
    for (std::size_t i = 0; i < pairs; ++i) {
        const CrosshairItem& a = *crosshairs[i];
        const CrosshairItem& b = *crosshairs[(i + 1) % n];
        // A pair with both ends hidden adds nothing, even if its line would cross the image.
        if (a.isVisible() && b.isVisible())
            addSegment(a.pos(), b.pos());
        else if (a.isVisible())
            addSegment(a.pos(), edgePoint(a, b.landmark()));
        else if (b.isVisible())
            addSegment(b.pos(), edgePoint(b, a.landmark()));
    }
    prepareGeometryChange();
    deleteChildrenOf(*this);
    addOutlinedPath(this, path, true);
}

QPointF CurrentCadItem::LineItem::edgePoint(const CrosshairItem& from, const Landmark& towards) const {
    const QPointF start = from.pos();
    const ViewCamera* camera = m_owner->camera();
    if (!camera)
        return start;
    const Pinhole& model = *camera->model;
    const multiview::Pose3& pose = camera->pose;
    const auto sees = [&](const Eigen::Vector3d& world) { return model.projectToImage(pose.apply(world), false); };

    const Eigen::Vector3d direction = pose.rotation().transpose() * model.bearing({start.x(), start.y()});
    const Eigen::Vector3d centre = pose.center();
    // The foot of the perpendicular from the vertex's world position to the viewing ray through
    // the crosshair, which requires a bearing of unit length. Starting on that ray keeps the line
    // attached to the crosshair even where the user's observation and the projection differ.
    const Eigen::Vector3d nearest = centre + (from.landmark().position - centre).dot(direction) * direction;
    if (!sees(nearest))
        return start;
    const Eigen::Vector2d nearestPixel = model.projectWithPose(pose, nearest);

    Eigen::Vector2d offset = Eigen::Vector2d::Zero();
    // Only the direction of the offset is wanted, so the shortest usable step is taken, before the
    // point can leave the camera's sight. If 0.000005 of the way shifts the pixel by 0.00002, that
    // is too little; 0.00005 shifts it by about 0.0002 and ends the search.
    for (double step = kFirstEdgeStep;; step *= 10) {
        if (step > kLastEdgeStep)
            return start;
        const Eigen::Vector3d ahead = nearest + step * (towards.position - nearest);
        if (!sees(ahead))
            return start;
        offset = model.projectWithPose(pose, ahead) - nearestPixel;
        if (std::abs(offset.x()) >= kLeastEdgeOffset || std::abs(offset.y()) >= kLeastEdgeOffset)
            break;
    }

    const QRectF image = camera->imageRect();
    // Longer than the diagonal, so that a ray from inside the image reaches a side: at 4000 by
    // 3000 the diagonal is 5000 and the reach 8000.
    const double reach = 2.0 * std::max(image.width(), image.height());
    const Eigen::Vector2d end = Eigen::Vector2d(start.x(), start.y()) + reach * offset.normalized();
    const QLineF ray(start, toPoint(end));
    const QPointF corners[] = {image.topLeft(), image.topRight(), image.bottomRight(), image.bottomLeft()};
    for (int side = 0; side < 4; ++side) {
        QPointF crossing;
        // Bounded means that the crossing lies on both the ray and the side, not on their
        // extensions.
        if (ray.intersects(QLineF(corners[side], corners[(side + 1) % 4]), &crossing) == QLineF::BoundedIntersection)
            return crossing;
    }
    return start;
}

} // namespace QvViewObservationRenderUtility
