/*
 * Draws a volume's outline and name at once and its thickness colours when they are ready.
 * Painting decides whether the last picture still serves; if not, it starts a worker and meanwhile
 * draws the old one. The worker asks a thickness source, shared by all items of the same volume,
 * and its result comes back with the generation it was started for, so that outdated colours are
 * recognised. Sources sit in a map behind a mutex, keyed by the volume's address.
 */
#include "view/render2d/items/volume_item.h"

#include "core/log.h"
#include "geometry/polygon/label_point.h"
#include "project/mesh/mesh_interface.h"
#include "survey/volume/volume_heatmap.h"
#include "view/widgets/look/painter_wrapper.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMetaObject>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

constexpr double kOpacity = 0.6;
/// A picture is made anew when the zoom changed by more than 1 / 0.8.
constexpr double kLevelOfDetailRatio = 0.8;

HeatmapRanges rangesOf(const VolumeHeatmapModel& model) {
    const auto range = [&](VolumeHeatmapModel::Type type) {
        return HeatmapRange{model.userMinimum(type), model.userMaximum(type), model.minimumColor(type),
                            model.maximumColor(type)};
    };
    return {range(VolumeHeatmapModel::Type::Fill), range(VolumeHeatmapModel::Type::Cut)};
}

} // namespace

// The calculator points at the rays beside it, so the rays must be declared first and a caster
// must stay at its address.
struct VolumeThicknessSource::Caster {
    explicit Caster(const MorvaneMesh& mesh) : rays(mesh), thickness(&rays) {}
    MeshRayIntersection rays;
    VerticalLineIntersectionCalculator<double> thickness;
};

namespace {

/// The sources of the volumes that live. A source goes with its volume, on the thread that destroys the volume, so
/// that a closed project's ray casters (tens of megabytes for a large surface) do not wait for the next volume shown.
struct ThicknessSources {
    std::mutex mutex;
    std::map<const MorvaneVolume*, std::shared_ptr<VolumeThicknessSource>> byVolume;
};

/// Never destroyed, since a volume may go after the statics at the program's end.
ThicknessSources& thicknessSources() {
    static auto* sources = new ThicknessSources;
    return *sources;
}

} // namespace

std::shared_ptr<VolumeThicknessSource> VolumeThicknessSource::of(const MorvaneVolume::Ptr& volume) {
    ThicknessSources& sources = thicknessSources();
    // Held from the lookup to the insertion, so that two callers asking for a new volume at once
    // share one source.
    const std::scoped_lock lock(sources.mutex);
    std::shared_ptr<VolumeThicknessSource>& source = sources.byVolume[volume.get()];
    if (!source) {
        source = std::make_shared<VolumeThicknessSource>(volume);
        const MorvaneVolume* key = volume.get();
        // Only the address is captured. A shared pointer here would keep the volume alive, and the
        // signal that drops the source would never come. Dropping it also matters because a later
        // volume may get the same address.
        QObject::connect(volume.get(), &QObject::destroyed, [key] { dropThicknessSource(key); });
    }
    return source;
}

void VolumeThicknessSource::dropThicknessSource(const MorvaneVolume* volume) {
    ThicknessSources& sources = thicknessSources();
    std::unique_lock lock(sources.mutex);
    // Extracting takes the entry out without destroying it; erasing would free the caster while
    // other callers wait for the lock.
    const auto dropped = sources.byVolume.extract(volume);
    lock.unlock();
    // Its caster goes here, outside the lock, unless a worker still draws with it.
}

std::size_t VolumeThicknessSource::liveCount() {
    ThicknessSources& sources = thicknessSources();
    const std::scoped_lock lock(sources.mutex);
    return sources.byVolume.size();
}

VolumeThicknessSource::VolumeThicknessSource(const MorvaneVolume::Ptr& volume) : m_volume(volume) {}

VolumeThicknessSource::~VolumeThicknessSource() = default;

bool VolumeThicknessSource::isBuilt() const {
    return m_caster != nullptr;
}

QImage VolumeThicknessSource::render(const HeatmapRanges& ranges, const QRectF& worldRect, QSize size) {
    // Callers that come during the build wait for it. If the volume is already gone, the caster
    // stays null for good; if building throws, the flag stays unset and the next call tries again.
    std::call_once(m_once, [this] {
        if (const MorvaneVolume::Ptr volume = m_volume.lock())
            m_caster = std::make_unique<Caster>(*volume->meshDiff);
    });
    if (!m_caster)
        return {};
    const VolumeHeatmapGenerator generator{&ranges, &m_caster->thickness, worldRect, size};
    return generator.generateVolumeHeatmap();
}

VolumeGraphicsItem::VolumeGraphicsItem(MorvaneVolume::Ptr volume, VolumeHeatmapModel* model, const QPointF& origin)
    : m_volume(std::move(volume)),
      m_polygon(m_volume->selectionPolygon.translated(-origin)),
      m_origin(origin),
      m_source(VolumeThicknessSource::of(m_volume)) {
    setFlag(ItemUsesExtendedStyleOption);
    setOpacity(kOpacity);
    setHeatmapModel(model);
}

VolumeGraphicsItem::~VolumeGraphicsItem() = default;

QRectF VolumeGraphicsItem::boundingRect() const {
    return m_polygon.boundingRect();
}

void VolumeGraphicsItem::setHeatmapModel(VolumeHeatmapModel* model) {
    if (m_model == model)
        return;
    // The old model must no longer reach this item, or its changes would discard pictures made for
    // the new one.
    if (m_model)
        m_model->disconnect(this);
    if (model) {
        connect(model, &VolumeHeatmapModel::dataChanged, this, &VolumeGraphicsItem::dropImage);
        connect(model, &VolumeHeatmapModel::colorChanged, this, &VolumeGraphicsItem::dropImage);
    }
    m_model = model;
    dropImage();
}

void VolumeGraphicsItem::dropImage() {
    // A running worker cannot be called back, so its result is made outdated instead: one started
    // at generation 3 finds 4 on its return and is ignored.
    ++m_generation;
    m_image = QImage();
    m_imageRect = QRectF();
    update();
}

// For a picture made at level 10, a zoom to 12 gives 10 / 12 = 0.83 and keeps it, while 13 gives
// 0.77 and asks for a new one. Dividing the smaller by the larger treats zooming in and out alike.
bool VolumeGraphicsItem::needsImage(const QRectF& exposed, double levelOfDetail) const {
    return m_image.isNull() || !m_imageRect.contains(exposed) ||
           std::min(levelOfDetail, m_imageLevelOfDetail) / std::max(levelOfDetail, m_imageLevelOfDetail) <
               kLevelOfDetailRatio;
}

void VolumeGraphicsItem::startWorker(const QRectF& exposed, double levelOfDetail) {
    m_generating = true;
    // The colours are copied here: the model belongs to the GUI thread and may change or go while the worker runs.
    const HeatmapRanges ranges = rangesOf(*m_model);
    // One picture pixel per device pixel: 20 by 10 units at level 4 make 80 by 40. A sliver
    // narrower than a pixel still gets one.
    const QSize size(std::max(1, int(exposed.width() * levelOfDetail)),
                     std::max(1, int(exposed.height() * levelOfDetail)));
    const QRectF worldRect = exposed.translated(m_origin);
    const quint64 generation = m_generation;
    // The job holds the source, not this item, so the caster stays alive even if the volume is
    // dropped meanwhile.
    m_worker.start(
        [source = m_source, ranges, worldRect, size] {
            QImage image;
            try {
                image = source->render(ranges, worldRect, size);
            } catch (const std::exception& error) {
                logErr() << "Volume heat map: " << error.what() << '\n';
            }
            return image;
        },
        [this, generation, exposed, levelOfDetail](const QImage& image) {
            takeImage(generation, exposed, levelOfDetail, image);
        });
}

void VolumeGraphicsItem::takeImage(quint64 generation, const QRectF& rect, double levelOfDetail, const QImage& image) {
    // Cleared for failed and outdated results too, since painting starts no worker while it is
    // set. The update below then lets painting judge again whether a picture is needed.
    m_generating = false;
    if (generation == m_generation && !image.isNull()) {
        m_image = image;
        m_imageRect = rect;
        m_imageLevelOfDetail = levelOfDetail;
    }
    update();
}

void VolumeGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const PainterWrapper wrapper(painter);
    if (m_model) {
        const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
        const QRectF exposed = option->exposedRect.intersected(boundingRect());
        if (!exposed.isEmpty() && !m_generating && needsImage(exposed, lod))
            startWorker(exposed, lod);
        // The picture is drawn in the rectangle it was made for, so an older one stays in place,
        // only coarser or partial, until its successor arrives.
        if (!m_image.isNull() && m_imageRect.isValid()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::NoBrush);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(m_imageRect, m_image);
        }
    }

    // Width 0 makes the pen cosmetic: one pixel at any zoom.
    QPen outline(Qt::white, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(outline);
    painter->setBrush(m_model ? QBrush(Qt::transparent) : QBrush(QColor(255, 0, 0, 150)));
    painter->drawPolygon(m_polygon, Qt::OddEvenFill);

    QFont font("Courier New", 1);
    font.setStyleHint(QFont::Monospace);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QString name = m_volume->name();
    const QPointF label = polygonLabelPoint(m_polygon);
    // The flip keeps the text upright in a scene whose y points up, and is why the label's y is
    // negated. For a label point at (10, 5) and a name 6 wide and 2 high, the text starts at x = 7
    // with its baseline at 0.25 - 5 = -4.75, just under the point.
    painter->scale(1, -1);
    painter->drawText(
        QPointF(label.x() - metrics.size(Qt::TextSingleLine, name).width() / 2, 0.125 * metrics.height() - label.y()),
        name);
}
