/// A volume in a plan scene: its polygon, its name and, with a heat-map model, its thickness as colours.
/// GUI thread only; the colours are computed on the global thread pool.
#pragma once

#include "project/results/volume.h"
#include "view/widgets/jobs/background.h"

#include <QGraphicsObject>
#include <QImage>
#include <QPointer>

class VolumeHeatmapModel;
struct HeatmapRanges;
class VolumeThicknessSource;

/// Scene coordinates are world x and y minus `origin`.
class VolumeGraphicsItem : public QGraphicsObject {
    Q_OBJECT

public:
    VolumeGraphicsItem(MorvaneVolume::Ptr volume, VolumeHeatmapModel* model, const QPointF& origin = {});
    ~VolumeGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// None draws only the red polygon and the name.
    void setHeatmapModel(VolumeHeatmapModel* model);
    /// Whether a picture of the colours is being computed.
    bool isGenerating() const { return m_generating; }
    /// The last picture, and where it lies; null until one came.
    const QImage& heatmapImage() const { return m_image; }
    QRectF heatmapRect() const { return m_imageRect; }

private:
    void dropImage();
    bool needsImage(const QRectF& exposed, double levelOfDetail) const;
    void startWorker(const QRectF& exposed, double levelOfDetail);
    void takeImage(quint64 generation, const QRectF& rect, double levelOfDetail, const QImage& image);

    MorvaneVolume::Ptr m_volume;
    QPolygonF m_polygon;
    QPointF m_origin;
    std::shared_ptr<VolumeThicknessSource> m_source;
    QPointer<VolumeHeatmapModel> m_model;
    bool m_generating = false;
    /// Counts the changes of the model, so that a picture made with old colours is dropped.
    quint64 m_generation = 0;
    double m_imageLevelOfDetail = 0;
    QRectF m_imageRect;
    QImage m_image;
    /// One picture at a time: a new one is started only once the last came back.
    LatestResult<QImage> m_worker;
};

/// The thickness of a volume at each place in plan, with its ray caster built on first use, on whatever thread asks.
/// One is kept per volume while the volume lives, and dropped when it goes, so that redrawing the overlays builds
/// nothing again; it does not keep the volume alive, since the caster holds its own copy of the surface.
class VolumeThicknessSource {
public:
    static std::shared_ptr<VolumeThicknessSource> of(const MorvaneVolume::Ptr& volume);

    explicit VolumeThicknessSource(const MorvaneVolume::Ptr& volume);
    ~VolumeThicknessSource();

    /// A null image once the volume is gone before the caster was built. Throws what building the caster throws.
    /// Thread-safe.
    QImage render(const HeatmapRanges& ranges, const QRectF& worldRect, QSize size);
    bool isBuilt() const;
    /// How many volumes have a source kept; none once their project is gone.
    static std::size_t liveCount();

private:
    static void dropThicknessSource(const MorvaneVolume* volume);

    struct Caster;

    std::weak_ptr<MorvaneVolume> m_volume;
    std::once_flag m_once;
    std::unique_ptr<Caster> m_caster;
};
