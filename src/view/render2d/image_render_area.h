/// The base of every 2D image view: one picture in its own scene, fitted into the widget, panned with the middle
/// mouse button and zoomed by the wheel towards the mouse. GUI thread only.
///
/// A picture placed at (-0.5, -0.5) has the centre of pixel (i, j) at the scene point (i, j); the plain view places
/// it where `drawImage` is told.
#pragma once

#include "view/widgets/jobs/background.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QMouseEvent>

#include <memory>

class QAbstractGraphicsShapeItem;

class QvImageRenderArea : public QGraphicsView {
public:
    explicit QvImageRenderArea(QWidget* parent = nullptr);

    /// Clears the scene, and shows the picture once it is decoded in the background, which starts now, or at the
    /// next show while the view is hidden. Only the picture asked for last is shown. A picture that cannot be read
    /// leaves the scene empty.
    void drawImage(const QString& imagePath, const QPointF& origin, bool grayscale);
    /// Deletes every item of the scene, those of subclasses too, and shows the picture before it returns, for those
    /// that draw over it at once.
    void drawImageNow(const QString& imagePath, const QPointF& origin, bool grayscale);

    /// The picture, without its position. Null without one.
    virtual QRectF imageRect() const;
    /// What fitting and the scene rectangle frame: the picture, unless a view shows parts that lie too far apart to
    /// be seen at once.
    virtual QRectF framedRect() const { return imageRect(); }
    virtual void setSelectionStyle(QAbstractGraphicsShapeItem* item);
    /// A cosmetic pen, or one of 0.1 scene units, a brush of `color` and z-value 1.
    virtual void setShapeStyle(QAbstractGraphicsShapeItem* item, const QColor& color, bool cosmetic);

    /// The framed part may be panned until its edge reaches the middle of the widget.
    void updateSceneRect();
    void fitImage();
    /// The cursor shown while nothing is dragged.
    void setBaseCursor(const QCursor& cursor, bool apply);
    /// Not entered as the view's picture. None for a null pixmap.
    QGraphicsPixmapItem* addPixmap(const QPixmap& pixmap, const QPointF& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void applyCursor(const QCursor& cursor);

private:
    struct DelayedDrawArgs {
        QString imagePath;
        QPointF origin;
        bool grayscale = false;
    };

    void clearImage();
    /// `forShow`: for the picture that the first show would have fitted.
    void startDecoding(const QString& imagePath, const QPointF& origin, bool grayscale, bool forShow);
    void showPicture(QImage picture, const QPointF& origin);

    std::shared_ptr<DelayedDrawArgs> m_delayedDraw;
    LatestResult<QImage> m_decoding;
    bool m_firstFitDone = false;
    /// The scene point that the wheel zooms about, kept while the pointer and the view stay as the last step left
    /// them, so that rounding to whole screen pixels does not add up over the steps.
    QPointF m_wheelAnchor;
    QPointF m_wheelPointer{-1, -1};
    QTransform m_wheelTransform;
    QCursor m_baseCursor{Qt::ArrowCursor};
    QVector<QGraphicsPixmapItem*> m_imageItems;
};

/// The left-button event as which QGraphicsView's hand drag takes a middle-button press, move or release.
QMouseEvent middleButtonPanEvent(const QMouseEvent& event);

/// As `QvImageRenderArea::addPixmap`, on any scene.
QGraphicsPixmapItem* addPixmapToScene(QGraphicsScene& scene, const QPixmap& pixmap, const QPointF& position);

/// The zoom of one wheel step.
inline constexpr float kWheelZoomIn = 1.1f;
inline constexpr float kWheelZoomOut = 1 / 1.1f;
