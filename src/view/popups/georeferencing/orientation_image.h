/// The thumbnail of one GCP observation on the verify page: a crop of the photograph around the observed pixel under
/// a fixed green cross. Dragging or right-clicking the picture moves the observation under the cross, a double click
/// switches it off or on, and Ctrl with the wheel zooms all thumbnails together through their shared slider.
#pragma once

#include "image/scene/ground_control_point.h"
#include "view/widgets/jobs/background.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>

#include <functional>

class QAbstractSlider;
class QCheckBox;
class QLabel;

class QvOrientationImage : public QGraphicsView {
    Q_OBJECT

public:
    /// `observation` is the job's live record, which must outlive the thumbnail.
    QvOrientationImage(const QString& imagePath, const BundleGroundControlPointObservation* observation, int size,
                       QAbstractSlider* zoomSlider, QWidget* parent = nullptr);

    const BundleGroundControlPointObservation& observation() const { return *m_observation; }
    QCheckBox& checkBox() const { return *m_checkBox; }
    void setSelectionMode(bool on) { m_selectionMode = on; }
    /// A red veil over an observation that is switched off.
    void updateVeil();
    /// Whether the crop has arrived.
    bool hasPicture() const { return m_picture != nullptr; }
    QGraphicsPixmapItem* picture() const { return m_picture; }

Q_SIGNALS:
    void activeChanged(bool active);
    void selectedChanged(QvOrientationImage* image, bool selected, bool ctrlDown = false, bool shiftDown = false);
    /// The receiver must update the record before it returns.
    void enableObservation(bool enabled);
    void observationMoved(Eigen::Vector2d position);

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addPicture(const QImage& crop);
    void toggle(bool enabled);

    const BundleGroundControlPointObservation* m_observation;
    bool m_selectionMode = false;
    QAbstractSlider* m_zoomSlider;
    LatestResult<QImage> m_crop;
    QCheckBox* m_checkBox;
    QLabel* m_label;
    QGraphicsPixmapItem* m_picture = nullptr;
};

/// The movable crop: moving it by d moves the observation by -d, so that what lies under the cross is observed.
class QvOrientationPixmapItem : public QGraphicsPixmapItem {
public:
    QvOrientationPixmapItem(const QPixmap& pixmap, const BundleGroundControlPointObservation* observation,
                            std::function<void(QPointF)> moved);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    const BundleGroundControlPointObservation* m_observation;
    std::function<void(QPointF)> m_moved;
};
