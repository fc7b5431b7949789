/*
 * Shows the rendered profiles as one chart per group in a scene whose units are metres. Most
 * changes of data or scale set m_rebuildPending and ask for a repaint; paintEvent then calls
 * ensureBuilt, which clears the scene, groups the profiles, sizes the texts, computes the shared
 * layout and draws each group. A change of theme, print layout or coordinate system rebuilds at
 * once, and visibility switches mostly act on the existing items. The scene owns the items, and
 * the member lists only point at them, so lists and scene have to be cleared together.
 */
#include "view/render2d/profile/profile_render_area.h"

#include "core/color/rgb_color.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/camera/plan_extent.h"
#include "view/render2d/items/axis_units.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

using namespace ProfileRenderUtility;

namespace {

constexpr int kHeightIntervals = 10;
/// Height labels stand at least this many of their own heights apart.
constexpr double kLabelSpacing = 1.5;
/// How high the labels and titles are on the screen when the view fits the charts, at the default text size.
constexpr double kReadablePixels = 12;
/// Between two charts: the station labels below the one, the title above the other, and room between them.
constexpr double kTextLinesBetweenCharts = 3.5;
/// Between two charts, beside the height step under the title: the station labels, their offset, and room below.
constexpr double kTextLinesInGap = 2.2;
/// The title above the first chart and the station labels below the last.
constexpr double kTextLinesOutside = 3;
/// Of a chart's length, with the height labels beside it.
constexpr double kRoomForHeightLabels = 1.2;
// Both point sizes are in chart units and go through the chart's transform, so points grow and
// shrink with the zoom.
constexpr double kSampledPointSize = 0.01;
constexpr double kAnchorPointSize = 0.1;
constexpr double kHoverZ = 300;
const QColor kDarkBackground(33, 40, 48);
const QColor kLightBackground(222, 215, 207);

QRectF circular(QRectF rect) {
    const QPointF centre = rect.center();
    rect.setHeight(rect.width());
    rect.moveCenter(centre);
    return rect;
}

} // namespace

QvProfileRenderArea::QvProfileRenderArea(const CsHandler* csHandler, std::shared_ptr<MorvaneProject> project,
                                         QWidget* parent)
    : QGraphicsView(parent), m_csHandler(csHandler), m_project(std::move(project)) {
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(m_darkTheme == 1 ? kDarkBackground : kLightBackground);
    setDragMode(ScrollHandDrag);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // ScrollHandDrag gives the viewport an open hand as its cursor, so the arrow has to be set
    // after the drag mode, and on the viewport too.
    setCursor(Qt::ArrowCursor);
    viewport()->setCursor(Qt::ArrowCursor);
    // Without tracking, Qt sends move events only while a button is held, and nothing could follow
    // a free pointer.
    setMouseTracking(true);
    // Labels and steps depend on the units of the coordinate system, so the scene is remade at
    // once. m_rebuildPending is left as it is: a rebuild that already waits still runs at the next
    // paint.
    connect(m_csHandler, &CsHandler::changed, this, [this] {
        clearScene();
        buildScene();
    });
}

// Clearing the scene deletes its items, so each list, map and pointer that refers to them is
// emptied here. A new member that holds scene items has to be added. m_pendingItem is a QPointer
// and becomes null by itself when its annotation is deleted. m_layout stays until buildScene
// replaces it.
void QvProfileRenderArea::clearScene() {
    m_pendingAnnotation.reset();
    scene()->clear();
    m_anchorPoints.clear();
    m_profileLines.clear();
    m_profilePointItems.clear();
    m_transverseMarkers.clear();
    m_stationLabels.clear();
    m_heightLabels.clear();
    m_titleItems.clear();
    m_annotationItems.clear();
    m_annotationOwners.clear();
    m_selection.clear();
    m_sorted.clear();
    m_groups.clear();
    m_heightOffsets.clear();
    m_chartTransforms.clear();
    m_scenePolygons.clear();
    m_hover = nullptr;
}

// Expects a cleared scene, and the order matters: the text scale needs the groups, and the layout
// needs the text scale, because the height step must leave room for the labels. The label spacing
// is in scene units and is divided by the exaggeration to give metres of height: 3 units at an
// exaggeration of 2 are 1.5 m.
void QvProfileRenderArea::buildScene() {
    groupProfiles(m_rendered, m_sorted, m_groups, m_heightOffsets);
    scaleTextsToCharts();
    m_layout = computeRenderInfo(kHeightIntervals, m_rendered, m_sorted, m_heightOffsets, *m_csHandler,
                                 heightLabelSpacing() / m_verticalExaggeration);
    int counter = 0;
    int index = 0;
    for (const Group& group : std::as_const(m_groups))
        drawGroup(group, index++, counter);
    // A marker's target can lie in a chart that is drawn later, so the target rectangles are
    // filled in only once all groups are drawn.
    for (QGraphicsItem* item : std::as_const(m_transverseMarkers)) {
        const auto target = item->data(Qt::UserRole).value<MorvaneProfile::Ptr>();
        static_cast<TransLine*>(item)->targetRect = m_layout.chartRects.value(target);
    }
    // The last hover item was deleted with the scene, so each build makes a new one.
    m_hover = new AnnotationHover;
    m_hover->setZValue(kHoverZ);
    scene()->addItem(m_hover);
    m_hover->hide();
}

/// The texts are items of the charts' scene, in metres, and the view fits the charts: they are made as large in the
/// scene as shows them `kReadablePixels` high once the view fits the charts, however long and however many the charts
/// are, and the charts lie far enough apart to hold them.
void QvProfileRenderArea::scaleTextsToCharts() {
    const double fitted = fittedScale(kReadablePixels);
    // Solves fitted * text height * size * factor = kReadablePixels for the factor. With 0.5
    // pixels per unit, a text 16 pixels high and the default size 2, it is 12 / (0.5 * 16 * 2) =
    // 0.75. The default size is used, not the chosen one, so a chosen size of 4 still shows twice
    // as high. Without a chart or a viewport size the default factor stays.
    const float factor =
        fitted > 0 ? float(kReadablePixels / (fitted * textPixelsAtScaleOne() * TextStyle().size)) : TextStyle().factor;
    for (TextStyle& style : m_textStyles)
        style.factor = factor;
}

// The axes and heights are computed here without a label spacing, since that spacing depends on
// the text scale, which is derived from this result.
double QvProfileRenderArea::fittedScale(double textPixels) const {
    const QSize room = viewport()->size();
    if (m_groups.isEmpty() || room.isEmpty())
        return 0;
    double widest = 0;
    for (const Group& group : std::as_const(m_groups)) {
        const StationAxis axis = stationAxis(shortestDefinitionLength(group), *m_csHandler);
        widest = std::max(widest, axis.end - axis.start);
    }
    const RenderInfo heights = computeRenderInfo(kHeightIntervals, m_rendered, m_sorted, m_heightOffsets, *m_csHandler);
    // The lower bound keeps a flat profile from causing a division by zero.
    const double chart = std::max(double(m_verticalExaggeration) * (heights.heightMax - heights.heightMin), 1e-6);
    const double charts = m_groups.size();
    // The height labels beside the charts, and a line of text above the first chart and below the last.
    const double byWidth = room.width() / (widest * kRoomForHeightLabels);
    const double textRoom = kTextLinesOutside * textPixels;
    const double byGaps = (room.height() - textRoom) / (chart * (charts + (kChartSpacing - 1) * (charts - 1)));
    // Where the texts need more room than a gap of 0.4 charts leaves.
    const double byTexts =
        (room.height() - textRoom - (charts - 1) * kTextLinesBetweenCharts * textPixels) / (chart * charts);
    // The plain gap is used if it holds the texts at that scale. Take three charts 10 units high
    // and texts of 12 pixels. In 600 pixels, byGaps is 564 / 38 = 14.8, and a gap of 4 units gives
    // 59 pixels, more than the 42 needed. In 300 pixels it is 6.9 and the gap only 28 pixels, so
    // byTexts applies: (264 - 84) / 30 = 6.
    const double byHeight =
        (kChartSpacing - 1) * chart * byGaps >= kTextLinesBetweenCharts * textPixels ? byGaps : byTexts;
    // In a very low view the texts alone can use up the height, which makes byHeight zero or
    // negative; then only the width counts.
    return byHeight > 0 ? std::min(byWidth, byHeight) : byWidth;
}

double QvProfileRenderArea::textPixelsAtScaleOne() {
    return QFontMetricsF(QGraphicsSimpleTextItem().font()).height();
}

// The chart's length stands in for its widest label, negated so that room for a minus sign is
// counted, and converted to the axis unit first. Lengths below 1 m count as 1 m.
double QvProfileRenderArea::stationLabelSpacing(double length) const {
    const QString widest = plainNumber(-std::max(length, 1.0) / m_csHandler->axis(1).unitFactor, 2);
    return kLabelSpacing * QFontMetricsF(QGraphicsSimpleTextItem().font()).horizontalAdvance(widest) *
           m_textStyles[StationLabels].scale();
}

// The larger of the two scales is taken because a gap between charts holds both kinds of text.
double QvProfileRenderArea::textLineHeight() const {
    return textPixelsAtScaleOne() * std::max(m_textStyles[StationLabels].scale(), m_textStyles[Titles].scale());
}

// Reads m_layout, so it is valid only after computeRenderInfo. For a chart 10 units high, a text
// line of 2 and a height step of 2 at an exaggeration of 1, the gap is 2.2 * 2 + 2 = 6.4 and the
// spacing 1.64. High charts fall back to kChartSpacing.
double QvProfileRenderArea::chartSpacing() const {
    const double chart = double(m_verticalExaggeration) * (m_layout.heightMax - m_layout.heightMin);
    if (!(chart > 0))
        return kChartSpacing;
    // The title stands a height step above its chart.
    const double gap = kTextLinesInGap * textLineHeight() + double(m_verticalExaggeration) * m_layout.heightStep;
    return std::max(kChartSpacing, 1 + gap / chart);
}

double QvProfileRenderArea::heightLabelSpacing() const {
    return kLabelSpacing * textPixelsAtScaleOne() * m_textStyles[HeightLabels].scale();
}

void QvProfileRenderArea::ensureBuilt() {
    if (!m_rebuildPending)
        return;
    // The scene rectangle and the fit both measure the items, so they come after the build. A fit
    // asked for earlier is carried out here once and then forgotten; without one, the current zoom
    // is kept.
    clearScene();
    buildScene();
    updateSceneRect();
    if (m_fitPending) {
        fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
        m_fitPending = false;
    }
    m_rebuildPending = false;
}

// Appends one entry each to the layout's station ranges, chart lengths and station steps, so their
// positions match the chart index as long as the groups are drawn in order. `counter` numbers the
// profiles across all charts.
void QvProfileRenderArea::drawGroup(const Group& group, int index, int& counter) {
    const bool dark = m_darkTheme == 1;
    // A pen of width 0 is cosmetic in Qt and stays one pixel wide at any zoom; 0.05 is in scene
    // units and scales with the view.
    const double width = m_printLayout ? 0.05 : 0;
    const QPen axisPen(dark ? Qt::white : Qt::black, width);
    const QPen gridPen(dark ? QColor(180, 180, 180, 128) : QColor(80, 80, 80, 128), width);
    QPen centrePen(dark ? Qt::white : Qt::black, width);
    centrePen.setDashPattern(dark ? QVector<qreal>{11, 6, 1, 6} : QVector<qreal>{1, 2});
    const QPen markerPen(dark ? Qt::white : Qt::black, width);
    const QBrush textBrush(dark ? Qt::white : Qt::black);

    const double length = shortestDefinitionLength(group);
    const StationAxis axis = stationAxis(length, *m_csHandler, stationLabelSpacing(length));
    m_layout.stationRanges.emplace_back(axis.start, axis.end);
    m_layout.chartLengths << length;
    m_layout.stationSteps.push_back(axis.step);
    const QTransform transform = chartTransform(index, axis.start, m_layout.heightMin, m_layout.heightMax,
                                                m_verticalExaggeration, chartSpacing());

    QRectF chartRect =
        drawAxes(*scene(), axisPen, transform, length, axis.start, m_layout.heightMin, m_layout.heightMax);
    // Copied before the labels and the title enlarge chartRect: anchor points are held within the
    // axes, not within the labelled area.
    const QRectF clampRect = chartRect;
    const UnitSpecification heightUnit = heightUnitOf(*m_csHandler);
    for (const MorvaneProfile::Ptr& profile : group) {
        // Stored before the loop can skip to the next profile, so that the transform is known even
        // while the sampled points are hidden.
        m_chartTransforms[profile] = transform;
        const RgbColor cloudColor = distinctColor(std::uint32_t(profile->cloudId));
        // Only the hue comes from the cloud's colour; the fixed saturation and value keep the
        // points muted.
        QColor pointColor = QColor::fromHsvF(QColor(toQRgb(cloudColor)).hsvHueF(), 0.4, 0.5, 1);
        const QPen pointPen(pointColor, width);
        const float offset = m_heightOffsets.value(profile, 0);
        // A cloud's profile can hold a hundred thousand points: their items are made only while they are shown.
        if (!m_profilePointsVisible)
            continue;
        for (const QPointF& point : profile->points2d) {
            const QPointF at(point.x(), point.y() - offset);
            const QRectF rect = circular(transform.mapRect(QRectF(
                at - QPointF(kSampledPointSize, kSampledPointSize) / 2, QSizeF(kSampledPointSize, kSampledPointSize))));
            QGraphicsEllipseItem* item = scene()->addEllipse(rect, pointPen, Qt::NoBrush);
            // The point is drawn with the height offset taken off, but the tooltip gives the real
            // height. With y = 2, an offset of 0.5 and an origin at 100, the point stands at 1.5
            // and the tooltip shows 102, converted to the height unit.
            item->setToolTip(numberWithUnit(significantNumber((point.y() + profile->origin.z()) / heightUnit.factor),
                                            heightUnit.symbol));
            item->setVisible(m_profilePointsVisible);
            m_profilePointItems << item;
        }
    }
    // The same reference height serves all charts, taken from the first sorted profile, so their
    // height labels can be compared.
    const double reference = m_sorted.empty() ? 0 : m_sorted.front()->origin.z();
    chartRect |= drawHeightGrid(false, *scene(), gridPen, textBrush, transform, reference, length, axis.start,
                                m_layout.heightMin, m_layout.heightMax, m_layout.heightStep,
                                m_textStyles[StationLabels].factor, m_textStyles[HeightLabels].factor,
                                m_textStyles[HeightLabels].size, m_heightLabels, *m_csHandler);
    chartRect |= drawStationGrid(false, *scene(), gridPen, centrePen, textBrush, transform,
                                 transverseCentreOffset(group), length, axis.start, m_layout.heightMin,
                                 m_layout.heightMax, axis.step, m_textStyles[StationLabels].factor,
                                 m_textStyles[StationLabels].size, m_stationLabels, *m_csHandler);
    QStringList names;
    for (const MorvaneProfile::Ptr& profile : group)
        names << profile->name();
    chartRect |= drawTitle(*scene(), textBrush, transform, axis.start, m_layout.heightMax, m_layout.heightStep,
                           m_textStyles[Titles].factor, m_textStyles[Titles].size, names.join(", "), m_titleItems);
    // Takes chartRect only after the grids and the title have been united into it.
    drawProfileLines(*scene(), group, transform, m_heightOffsets, m_scenePolygons, m_profileLinesVisible,
                     m_profileLines, m_layout.chartRects, chartRect, m_printLayout);
    drawAnchorPoints(group, transform, clampRect, counter);
    drawTransverseMarkers(group, transform, axis.start, length, markerPen);
    drawAnnotations(group, transform);
    while (m_selection.size() < m_anchorPoints.size())
        m_selection << Selection{};
}

// Each profile adds exactly one entry to m_anchorPoints and one to m_selection, even if its line
// has no vertices, so profileIndex addresses both lists. A chart with two profiles followed by one
// with a single profile gives the indices 0, 1 and 2.
void QvProfileRenderArea::drawAnchorPoints(const Group& group, const QTransform& transform, const QRectF& clampRect,
                                           int& counter) {
    const UnitSpecification heightUnit = heightUnitOf(*m_csHandler);
    for (const MorvaneProfile::Ptr& profile : group) {
        const int profileIndex = counter++;
        const float offset = m_heightOffsets.value(profile, 0);
        QList<ProfilePoint*> points;
        for (int j = 0; j < profile->line2d.size(); ++j) {
            const QPointF vertex = profile->line2d[j];
            const QRectF rect = circular(transform.mapRect(
                QRectF(QPointF(vertex.x(), vertex.y() - offset) - QPointF(kAnchorPointSize, kAnchorPointSize) / 2,
                       QSizeF(kAnchorPointSize, kAnchorPointSize))));
            // `j` is the vertex's place in line2d at this moment. Once vertices are added or
            // removed, the indices held by the items no longer match until the next build.
            auto* point = new ProfilePoint(
                profile, rect, profileIndex, j, transform,
                [this](const MorvaneProfile::Ptr& edited, const QTransform& t, int i) {
                    updateProfileLine(edited, t, i);
                },
                [this](int i, int k) { togglePointSelection(i, k); }, offset, clampRect);
            point->setToolTip(numberWithUnit(significantNumber((vertex.y() + profile->origin.z()) / heightUnit.factor),
                                             heightUnit.symbol));
            point->setVisible(m_anchorPointsVisible);
            scene()->addItem(point);
            points << point;
        }
        m_anchorPoints << points;
        m_selection << Selection{profile, {}};
    }
}

void QvProfileRenderArea::drawTransverseMarkers(const Group& group, const QTransform& transform, double start,
                                                double length, const QPen& pen) {
    if (group.empty() || group.front()->isTransverse())
        return;
    // A spacing that is not positive would never advance.
    const float spacing = group.front()->transverseDistance;
    if (!(spacing > 0))
        return;
    // The station is computed from the step number rather than summed up, so rounding errors do
    // not accumulate. From a start of 0, with a spacing of 10 and a length of 25, marks are looked
    // for at 0, 10 and 20.
    for (int step = 0; float(start) + step * spacing <= length; ++step) {
        const float x = float(start) + step * spacing;
        for (const MorvaneProfile::Ptr& profile : group) {
            const MorvaneProfile::Ptr target = findTransverseProfile(m_sorted, 0, profile->id, x);
            if (!target)
                continue;
            auto* marker = new TransLine(
                QLineF(transform.map(QPointF(x, m_layout.heightMin)), transform.map(QPointF(x, m_layout.heightMax))),
                [this](const QRectF& rect) { fitInView(rect, Qt::KeepAspectRatio); }, pen);
            // buildScene reads this profile back to set the marker's targetRect.
            marker->setData(Qt::UserRole, QVariant::fromValue(target));
            scene()->addItem(marker);
            m_transverseMarkers << marker;
        }
    }
}

void QvProfileRenderArea::drawAnnotations(const Group& group, const QTransform& transform) {
    for (const MorvaneProfile::Ptr& profile : group) {
        const float offset = m_heightOffsets.value(profile, 0);
        for (int i = 0; i < int(profile->annotations.size()); ++i) {
            // Has to be a reference: the item keeps a pointer to this record's name. Whatever
            // moves or removes the records makes that pointer invalid, so the items must be remade
            // afterwards.
            MorvaneProfile::Annotation& annotation = profile->annotations[std::size_t(i)];
            auto* item = new Annotation(&annotation.name);
            item->setPos(annotationScenePosition(transform, annotation.position2d, offset));
            // Where annotations overlap, the one at the greater station lies on top.
            item->setZValue(annotation.position2d.x());
            item->setTextScale(m_textStyles[Annotations].scale());
            item->setVisible(m_annotationsVisible);
            item->setDarkTheme(m_darkTheme);
            m_annotationOwners[item] = {profile, i};
            m_annotationItems << item;
            scene()->addItem(item);
        }
    }
}

void QvProfileRenderArea::updateSceneRect() {
    setSceneRect(RenderUtility::fitRectToAspect(scene()->itemsBoundingRect(), size()));
}

void QvProfileRenderArea::paintEvent(QPaintEvent* event) {
    // The build has to come first, so that this paint already shows the new items.
    ensureBuilt();
    QGraphicsView::paintEvent(event);
}

void QvProfileRenderArea::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // Fits the charts on the first showing only; when the view is hidden and shown again, the
    // user's zoom and position remain.
    if (!m_shownOnce) {
        ensureBuilt();
        updateSceneRect();
        fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
        m_shownOnce = true;
    }
}

// Only the scene rectangle follows the new size. The text scale was derived from the viewport size
// at the last build and changes with the next one.
void QvProfileRenderArea::resizeEvent(QResizeEvent* event) {
    updateSceneRect();
    QGraphicsView::resizeEvent(event);
}

void QvProfileRenderArea::reloadProfiles(bool resetView) {
    // Requests add up until the next build: a reload with a reset followed by one without, before
    // a paint, still fits the view. The first profiles to arrive in an empty view also ask for a
    // fit.
    m_fitPending |= resetView;
    const MorvaneProfile::Vector rendered = m_project->renderedProfiles();
    if (m_rendered.empty())
        m_fitPending |= !rendered.empty();
    // Until the rebuild, the scene, m_sorted and m_groups still describe the previous profiles;
    // only m_rendered is new.
    m_rendered = rendered;
    m_rebuildPending = true;
    viewport()->update();
}

void QvProfileRenderArea::setVerticalExaggeration(float verticalExaggeration) {
    if (verticalExaggeration == m_verticalExaggeration)
        return;
    m_verticalExaggeration = verticalExaggeration;
    m_rebuildPending = true;
    viewport()->update();
}

QList<QGraphicsItem*>& QvProfileRenderArea::textItems(TextKind kind) {
    switch (kind) {
    case StationLabels:
        return m_stationLabels;
    case HeightLabels:
        return m_heightLabels;
    case Titles:
        return m_titleItems;
    default:
        return m_annotationItems;
    }
}

// `value` counts steps of m_sizeStep, so 20 gives the default size of 2.0. Height labels need a
// rebuild; the other kinds are rescaled in place, and the steps and gaps of the last build remain.
void QvProfileRenderArea::setTextSize(TextKind kind, int value) {
    m_textStyles[kind].size = float(value) * m_sizeStep;
    if (kind == HeightLabels) {
        // Their size sets the height step.
        m_rebuildPending = true;
        viewport()->update();
        return;
    }
    const float scale = m_textStyles[kind].scale();
    for (QGraphicsItem* item : textItems(kind)) {
        if (kind == Annotations)
            static_cast<Annotation*>(item)->setTextScale(scale);
        else
            item->setScale(scale);
    }
    if (kind == Annotations && m_hover)
        m_hover->setTextScale(scale);
    viewport()->update();
}

void QvProfileRenderArea::xTextSizeValueChanged(int value) {
    setTextSize(StationLabels, value);
}

void QvProfileRenderArea::yTextSizeValueChanged(int value) {
    setTextSize(HeightLabels, value);
}

void QvProfileRenderArea::titleTextSizeValueChanged(int value) {
    setTextSize(Titles, value);
}

void QvProfileRenderArea::annotationTextSizeValueChanged(int value) {
    setTextSize(Annotations, value);
}

void QvProfileRenderArea::showProfile(const MorvaneProfile::Ptr& profile) {
    // The chart rectangles come from the last build, so a waiting one has to run first. A profile
    // that is not drawn yields a null rectangle, which fitInView ignores.
    ensureBuilt();
    fitInView(m_layout.chartRects.value(profile), Qt::KeepAspectRatio);
}

void QvProfileRenderArea::resetView() {
    ensureBuilt();
    fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
}

// The items get their pens and brushes when they are made, so a change of theme remakes them.
void QvProfileRenderArea::setDarkTheme(bool dark) {
    clearScene();
    m_darkTheme = dark ? 1 : 0;
    buildScene();
}

void QvProfileRenderArea::setPrintLayout(bool print) {
    clearScene();
    m_printLayout = print;
    buildScene();
}

void QvProfileRenderArea::setProfileLinesVisible(bool visible) {
    m_profileLinesVisible = visible;
    for (QGraphicsItem* item : std::as_const(m_profileLines))
        item->setVisible(visible);
}

void QvProfileRenderArea::setProfilePointsVisible(bool visible) {
    // Stores the new value and returns if nothing changed. Showing the points needs a rebuild,
    // because drawGroup makes no items while they are hidden. Hiding them only hides the items,
    // which stay in the scene until the next build.
    if (std::exchange(m_profilePointsVisible, visible) == visible)
        return;
    if (visible) {
        m_rebuildPending = true;
        viewport()->update();
        return;
    }
    for (QGraphicsItem* item : std::as_const(m_profilePointItems))
        item->setVisible(false);
}

void QvProfileRenderArea::setAnchorPointsVisible(bool visible) {
    m_anchorPointsVisible = visible;
    for (const auto& points : std::as_const(m_anchorPoints))
        for (ProfilePoint* point : points)
            point->setVisible(visible);
}

void QvProfileRenderArea::setAnnotationsVisible(bool visible) {
    m_annotationsVisible = visible;
    for (QGraphicsItem* item : std::as_const(m_annotationItems))
        item->setVisible(visible);
}

void QvProfileRenderArea::setAnnotationAddingEnabled(bool enabled) {
    m_annotationAdding = enabled;
    // There is no hover item before the first build.
    if (!enabled && m_hover)
        m_hover->hide();
}

// Only the sign of the combined wheel movement counts, so each event zooms by one fixed step, and
// a step in followed by a step out restores the scale. The base class is not called, so the wheel
// never scrolls.
void QvProfileRenderArea::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().x() + event->angleDelta().y();
    const qreal factor = delta > 0 ? 1.1 : delta < 0 ? 1 / 1.1 : 1;
    scale(factor, factor);
    viewport()->update();
}
