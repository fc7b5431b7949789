/// One view of an X-ray (its top, front or right view, or a layout or section) as a 2D image, on which the user
/// draws and edits the project's CAD lines and points.
///
/// The image is the view's orthophoto, shown tile by tile like an orthophoto. The CAD elements come from the shared
/// `GeometryDataModel`, one adapter and one item per element that reaches into the view's box, projected by the
/// view's `RenderAreaView`. Scene coordinates are the image plane's coordinates minus the image's corner, so that the
/// scene never sees map coordinates; y grows upwards on the screen. While the UCS flag is on, ends, midpoints and
/// points near the mouse are acquired as cached positions, with tracking lines from them.
///
/// The model, the snap modes and the snapper options are shared by all views and not owned. GUI thread only.
#pragma once

#include "view/render2d/cad/geometry_data_items.h"
#include "view/render2d/cad/geometry_data_snapper.h"
#include "view/render2d/image_render_area.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"

#include <map>
#include <memory>

class MorvaneXrayView;

/// How a view of an X-ray lies in a scene: the mapping between the scene and the world, and the view's plane
/// coordinates (those of its image) at scene point (0, 0), the corner of the view's box.
struct XrayViewPlacement {
    std::unique_ptr<Render2d::RenderAreaView> mapping;
    QPointF sceneOrigin;

    /// The world point on the view's snapping plane under a pixel of the view's image (centre of pixel (i, j) at
    /// (i, j)).
    Eigen::Vector3d pixelToWorld(const MorvaneDOF& image, const QPointF& pixel) const;
};

/// `xrayTransform` is the transform of the view's X-ray.
XrayViewPlacement placeXrayView(const Eigen::Matrix4d& xrayTransform, const MorvaneXrayView& view);

class QvXrayRenderArea : public QvImageRenderArea {
    Q_OBJECT

public:
    QvXrayRenderArea(Render2d::GeometryDataModel& model, const RenderUtility::SnapModeOptions& snapModes,
                     SnapperOptionsXRay& snapperOptions, QWidget* parent = nullptr);
    ~QvXrayRenderArea() override;

    /// Shows the view as seen through `xrayTransform`, the transform of its X-ray. Every item of the scene goes.
    void setXrayView(const Eigen::Matrix4d& xrayTransform, const MorvaneXrayView& view);
    /// Empty without an image, or once it is gone.
    MorvaneDOF::Ptr orthophoto() const { return m_image.orthophoto.lock(); }
    /// Deletes every item that is not the view's own: those of the tools.
    void removeToolItems();

    QRectF imageRect() const override;
    /// None before `setXrayView`.
    const Render2d::RenderAreaView* mapping() const { return m_mapping.get(); }
    const Render2d::GeometryDataSnapper* snapper() const { return m_snapper.get(); }
    /// The item of a stored element, or null when it is not shown here.
    Render2d::GeometryDataElementItem* elementItem(Render2d::ElementKind kind, Render2d::Uid uid) const;
    /// The line or point being drawn, or null.
    Render2d::GeometryDataElementItem* drawingItem() const;
    const Render2d::CachedPositionItems& cachedPositionItems() const { return m_cachedPositions; }

    /// The view's plane coordinates of scene point (0, 0).
    QPointF sceneOrigin() const { return m_sceneOrigin; }
    TileCache& tileCache() { return m_tileCache; }

Q_SIGNALS:
    void mouseEntered();
    /// A left click, in scene coordinates.
    void mouseClicked(QPointF scenePosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadImageTiles();
    void rebuildGeometryItems();
    void deleteGeometryItems();
    void deleteDrawing();
    template <class Adapter, class Item>
    Item* createItem(Render2d::Uid uid);
    bool reachesIntoView(Render2d::ElementKind kind, Render2d::Uid uid) const;
    void onDrawAdded(Render2d::ElementKind kind, Render2d::Uid uid);
    void onEditChanged();
    void updateTracking(const QPointF& mouse);
    void acquire(const QPointF& candidate, const QPointF& mouse);
    std::vector<QPointF> trackingCandidates() const;
    void syncCachedPositionItems();
    void addCachedPositionItem(const QPointF& position, std::optional<QPointF> trackingTarget = {});
    void clearCachedPositionItems();
    void resetCachedPositions();
    std::vector<QGraphicsItem*> ownItems() const;
    double pixels(const QPointF& a, const QPointF& b) const;

    Render2d::GeometryDataModel& m_model;
    const RenderUtility::SnapModeOptions& m_snapModes;
    SnapperOptionsXRay& m_snapperOptions;
    std::unique_ptr<Render2d::RenderAreaView> m_mapping;
    TileCache m_tileCache;
    DofEntry m_image;
    QPointF m_sceneOrigin;
    Render2d::ElementAdapters m_adapters;
    std::map<Render2d::ElementKey, Render2d::GeometryDataElementItem*> m_items;
    Render2d::CachedPositionItems m_cachedPositions;
    std::unique_ptr<Render2d::GeometryDataSnapper> m_snapper;
    Render2d::MouseInitializable::Item* m_driver = nullptr;
    Render2d::GeometryDataElementItem* m_drawing = nullptr;
    /// The image is fitted again when the dock is resized, until the user zooms or pans.
    bool m_keepFitted = true;
};
