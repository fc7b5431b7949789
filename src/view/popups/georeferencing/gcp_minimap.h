/// The plan of all ground control points on the locate page: each one's name at its surveyed place, coloured by how far
/// it is located. Its one selection is the GCP that clicks on the photograph mark. GUI thread only.
#pragma once

#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

#include <cstdint>
#include <limits>
#include <memory>

class MorOrientation;
struct BundleGroundControlPointPrior;

class GcpMinimap : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr std::uint64_t kNoSelection = std::numeric_limits<std::uint64_t>::max();

    GcpMinimap(std::shared_ptr<MorOrientation> orientation, QWidget* parent);

    QSize sizeHint() const override { return {300, 300}; }
    void rebuild();
    /// Zooms until every label is in sight, with a margin.
    void fitToItems();
    std::uint64_t selectedGcp() const;
    bool hasSelection() const { return selectedGcp() != kNoSelection; }
    void clearSelection();
    /// Signals the new selection only: an unknown id clears it silently.
    void selectGcp(std::uint64_t gcpId);

Q_SIGNALS:
    void selectedChanged(std::uint64_t gcpId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectSelection();
    void disconnectSelection();

    std::shared_ptr<MorOrientation> m_orientation;
    QMetaObject::Connection m_selectionConnection;
};

/// One GCP's label: orange while a mark is proposed for it, blue once it has an enabled mark, else light grey.
class QvGraphicsItemGCP : public QGraphicsSimpleTextItem {
public:
    QvGraphicsItemGCP(const MorOrientation& orientation, std::uint64_t gcpId,
                      const BundleGroundControlPointPrior& prior, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
