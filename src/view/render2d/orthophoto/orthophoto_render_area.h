/// The 2D view of orthophotos in plan, with the project's profiles, contour lines, volumes, CAD data and ground
/// control points over them, a read-out of the coordinates under the mouse, and the polygon and rectangle tools of the
/// orthophoto tab and of the cut and merge dialogs. GUI thread only.
///
/// Scene coordinates are world x and y minus the view's origin, fixed when the view first shows something, so that the
/// view's integer scroll range and its single-precision parts never see map coordinates. Everything the view reports
/// (polygons, rectangles, the read-out) is in world coordinates again. Tiles are decoded on the thread pool at the
/// resolution at which they are seen, and only when seen; nothing here waits for a decode.
#pragma once

#include "view/render2d/image_render_area.h"
#include "view/render2d/orthophoto/tile_cache.h"

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class CsHandler;
class MorvaneProject;
class OrthophotoTileItem;
class QStatusBar;
class VolumeHeatmapModel;

/// One orthophoto shown by a view (the X-ray view keeps its section image the same way).
struct DofEntry {
    DofEntry() = default;
    explicit DofEntry(const MorvaneDOF::Ptr& orthophoto) : orthophoto(orthophoto) {}

    /// The orthophoto's extent, normalised; once it is gone, that of its tiles. In scene coordinates.
    QRectF rect(const QPointF& sceneOrigin) const;

    std::weak_ptr<MorvaneDOF> orthophoto;
    QGraphicsItem* outline = nullptr;
    /// By the identity of the tile's image.
    std::map<const void*, OrthophotoTileItem*> tiles;
};

/// Which overlays `QvDofRenderArea::renderDofs` draws.
struct DofOverlays {
    bool profiles = true;
    bool contourLines = true;
    bool volumes = true;
    bool cad = true;
    bool cadScreenLabels = true;
    bool groundControlPoints = true;
};

class QvDofRenderArea : public QvImageRenderArea {
    Q_OBJECT

public:
    /// Neither the handler nor the status bar is owned; the status bar may be null.
    QvDofRenderArea(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project, QStatusBar* statusBar,
                    QWidget* parent = nullptr);
    ~QvDofRenderArea() override;

    /// Shows exactly these orthophotos, the first lowest, with every overlay.
    void render(const MorvaneDOF::Vector& orthophotos, bool fit);
    void renderDofs(const MorvaneDOF::Vector& orthophotos, bool fit, const DofOverlays& overlays);

    QRectF imageRect() const override;
    /// The part of the orthophotos that holds the most of them, as Reset view frames the 3D scene: one in local
    /// coordinates beside a survey at map coordinates would otherwise leave both as dots in an empty view.
    QRectF framedRect() const override;
    void setSelectionStyle(QAbstractGraphicsShapeItem* item) override;
    void setVolumeHeatmapModel(VolumeHeatmapModel* model);
    void setDofOpacity(const MorvaneDOF* orthophoto, double opacity);
    /// `rect` is in world coordinates.
    bool intersectsDofs(const QRectF& rect) const;

    /// World x and y of scene point (0, 0).
    QPointF sceneOrigin() const { return m_sceneOrigin; }
    QPointF sceneToWorld(const QPointF& scene) const { return scene + m_sceneOrigin; }
    QPointF worldToScene(const QPointF& world) const { return world - m_sceneOrigin; }
    TileCache& tileCache() { return m_tileCache; }
    const std::map<const MorvaneDOF*, DofEntry>& entries() const { return m_entries; }

    // Polygon tool: free mode appends a polygon per drawing, fixed mode fills given slots.

    void startPolygon(int index);
    void abortPolygon();
    /// What the right button and Enter do while a polygon is drawn: confirms it and ends the drawing.
    void finishPolygon();
    void addPolygonPoint(int index, const QPoint& viewPosition);
    void createFixedPolygons(int count);
    /// In world coordinates. Leaves fixed mode, and deletes the slots.
    QVector<QPolygonF> takeFixedPolygons();
    void clearPolygons();
    /// -1 outside fixed mode.
    int filledPolygonCount() const;
    bool isDrawingPolygon() const { return m_drawing; }

    // Rectangle tool: two clicks, whose corners snap to whole display units of the first axis.

    /// `rect` is in world coordinates; an empty one starts with the orthophotos' extent.
    void startRectSelection(const QRectF& rect);
    void setRectSelection(const QRectF& rect);
    void endRectSelection();
    void updateRectSelection(const QPoint& viewPosition, bool finished);
    void showAreaRect(const QRectF& rect);
    void removeAreaRect();

Q_SIGNALS:
    /// In world coordinates; empty in fixed mode, where `takeFixedPolygons` gives the slots.
    void selectionConfirmed(const QPolygonF& polygon);
    void rectSelectionChanged(const QRectF& rect);
    void rectSelectionFinished(const QRectF& rect);
    /// A tile could not be decoded: it stays blank.
    void tileFailed(const QString& error);

public Q_SLOTS:
    void dofModelChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void chooseSceneOrigin(const MorvaneDOF::Vector& orthophotos);
    void addTiles(const MorvaneDOF::Ptr& orthophoto, DofEntry& entry, double z);
    void removeEntryItems(DofEntry& entry);
    bool isCurrent(const MorvaneDOF& orthophoto, const DofEntry& entry) const;
    void createOutlines();
    void drawOverlays(const DofOverlays& overlays);
    void showCoordinates(const QPoint& viewPosition);
    /// Takes back the coordinates that this view wrote, and no other message.
    void forgetCoordinates();
    QGraphicsPolygonItem* addStyledPolygon();
    QGraphicsPolygonItem* currentPolygonItem() const;
    QPolygonF toWorld(const QPolygonF& scenePolygon) const;
    QRectF toWorld(const QRectF& sceneRect) const { return sceneRect.translated(m_sceneOrigin); }

    TileCache m_tileCache;
    QVector<QGraphicsPolygonItem*> m_polygonItems;
    std::map<const MorvaneDOF*, DofEntry> m_entries;
    QGraphicsRectItem* m_selectionRectItem = nullptr;
    std::vector<QGraphicsItem*> m_volumeItems;
    QGraphicsRectItem* m_areaRectItem = nullptr;
    QPointer<QStatusBar> m_statusBar;
    QString m_shownCoordinates;
    bool m_drawing = false;
    bool m_fixedPolygons = false;
    const CsHandler& m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    QPointer<VolumeHeatmapModel> m_volumeHeatmapModel;
    bool m_firstCorner = true;
    int m_currentPolygon = -1;
    bool m_originChosen = false;
    QPointF m_sceneOrigin;
    std::map<const MorvaneDOF*, QMetaObject::Connection> m_modelConnections;
};
