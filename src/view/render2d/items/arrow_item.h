/// A segment with arrow heads, the piece of which measurements are drawn. GUI thread only.
#pragma once

#include <QColor>
#include <QGraphicsItem>

/// What the CAD items of the 2D views share.
class AbstractGeometryDataGraphicsItem : public QGraphicsItem {
public:
    /// `lineWidth` is in pixels, or in scene units when the item is drawn for export. With `scaleDependent` the heads
    /// keep their size on the screen.
    AbstractGeometryDataGraphicsItem(const QColor& color, float lineWidth, bool scaleDependent,
                                     QGraphicsItem* parent = nullptr)
        : QGraphicsItem(parent), m_color(color), m_lineWidth(lineWidth), m_scaleDependent(scaleDependent) {}

    const QColor& color() const { return m_color; }
    float lineWidth() const { return m_lineWidth; }
    bool isScaleDependent() const { return m_scaleDependent; }

private:
    QColor m_color;
    float m_lineWidth;
    bool m_scaleDependent;
};

class ArrowGraphicsItem : public AbstractGeometryDataGraphicsItem {
public:
    /// `headAngle` is the full opening of a head in degrees; a `headLength` of 0 follows from the line width.
    /// `exported` draws line widths in scene units, for an exported image.
    ArrowGraphicsItem(const QPointF& start, const QPointF& end, const QColor& color, float lineWidth,
                      bool scaleDependent, double headAngle, double headLength, bool doubleHeaded, bool exported,
                      QGraphicsItem* parent = nullptr);

    /// The segment grown by its heads and pen, at the zoom of the scene's views.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }
    /// In scene units, at a level of detail (screen pixels per scene unit).
    double headLength(double levelOfDetail) const;

private:
    double effectiveLevelOfDetail(double painterLevelOfDetail) const;
    /// The smallest level of detail among the views, which gives the largest heads.
    double smallestViewLevelOfDetail() const;

    QPointF m_start;
    QPointF m_end;
    double m_headAngle;
    double m_headLength;
    bool m_doubleHeaded;
    bool m_exported;
};
