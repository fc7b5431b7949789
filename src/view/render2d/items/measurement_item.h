/// One CAD measurement in a plan scene: arrowed segments, their labels, the totals and the areas. GUI thread only.
#pragma once

#include "project/cad/elements.h"

#include <QGraphicsItem>

#include <vector>

class CsHandler;
class QGraphicsTextItem;

/// Built whole at construction from the measurement's vertices (x, y in its own frame); the item itself draws nothing,
/// but lays out the labels as they come on the device at each paint: the totals keep their place, and a segment label
/// that would run over them or over one placed before stands aside, as in the 3D view.
class MeasurementGraphicsItem : public QGraphicsItem {
public:
    /// With `screenLabels` labels and heads keep their size on the screen; else labels are drawn at 0.05 scene units a
    /// pixel. With `printWidths` labels are 5 times larger and lines are as wide in scene units as in `lineWidth`.
    MeasurementGraphicsItem(const drawing::Measurement& measurement, const CsHandler& csHandler, const QColor& color,
                            float lineWidth, bool screenLabels, bool printWidths, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return childrenBoundingRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    /// What the label of the segment from vertex `j` to vertex `k` (modulo the count) says; empty when nothing.
    static QString segmentLabel(const drawing::Measurement& measurement, int j, int k, const CsHandler& csHandler);

private:
    struct SegmentLabel {
        QGraphicsTextItem* text;
        double lift;
    };
    std::vector<SegmentLabel> m_segmentLabels;
    std::vector<QGraphicsTextItem*> m_totals;
};
