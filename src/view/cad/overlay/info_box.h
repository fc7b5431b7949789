/// The box of white text lines that a CAD tool shows next to the point under the pointer: its coordinates, the
/// heights of a volume there, or the attributes of the point about to be placed.
#pragma once

#include "view/cad/tools/info_data.h"

#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <span>

class CsHandler;
class QPainter;

class AbstractInfoRenderer {
public:
    virtual ~AbstractInfoRenderer() = default;
    virtual QRectF boundingRect(const CsHandler* handler) const = 0;
    virtual void draw(const CsHandler* handler, const QPoint& position, QPainter* painter) const = 0;
};

/// Lays its lines out as one path, from which its size and its drawing follow.
class PathBasedInfoRenderer : public AbstractInfoRenderer {
public:
    QRectF boundingRect(const CsHandler* handler) const override { return path(handler).boundingRect(); }
    /// Fills the text; it has no outline.
    void draw(const CsHandler* handler, const QPoint& position, QPainter* painter) const override;
    virtual QPainterPath path(const CsHandler* handler) const = 0;
};

/// Makes the renderer of each kind of record.
class InfoBoxRendererFactoryVisitor : public InfoData::AbstractDataVisitor {
public:
    void visitTextAndLocation(const InfoData::TextAndLocation& data) override;
    void visitPointLocation(const InfoData::PointLocation& data) override;
    void visitPlanePoint(const InfoData::PlanePoint& data) override;
    void visitCADPoint(const InfoData::CADPoint& data) override;
    void visitVolume(const InfoData::Volume& data) override;

    std::shared_ptr<AbstractInfoRenderer> result;
};

class InfoBoxRender {
public:
    /// `handler` must outlive this.
    explicit InfoBoxRender(const CsHandler* handler) : m_handler(handler) {}

    void setInfoData(std::shared_ptr<InfoData::AbstractData> data) { m_data = std::move(data); }
    std::shared_ptr<InfoData::AbstractData> infoData() const { return m_data; }

    /// Draws the box 20 pixels right of and below `anchor`, or where it would reach past the right or the bottom of
    /// `within` (the view, in the painter's pixels), left of or above it: the box is whole wherever the pointer is.
    /// An empty `within` keeps no bounds. Where the box would lie over one of `clear` (the tool bars over the view),
    /// it goes left of the anchor, or else above it. The texts follow the handler's axes and units and the CAD decimal
    /// places as they are at this paint.
    void paint(const QPoint& anchor, QPainter* painter, const QRect& within = {},
               std::span<const QRect> clear = {}) const;

private:
    const CsHandler* m_handler;
    std::shared_ptr<InfoData::AbstractData> m_data;
};

/// Where the box puts the top left of the text `text` (its bounding rectangle at the origin) for `anchor`, as `paint`
/// says.
QPoint infoTextPosition(const QRectF& text, const QPoint& anchor, const QRect& within,
                        std::span<const QRect> clear = {});

/// The lines of a record as the box shows them, top to bottom.
QStringList infoLines(const InfoData::AbstractData& data, const CsHandler& handler);
