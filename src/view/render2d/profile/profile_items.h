/// The interactive items of the profile charts. They know nothing of the view and report through their handlers,
/// which hold only a pointer to it. GUI thread only.
#pragma once

#include "project/results/profile.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsObject>
#include <QGraphicsPolygonItem>
#include <QGraphicsTextItem>

#include <functional>

namespace ProfileRenderUtility {

/// A vertex of a profile's 2D line that can be dragged, within the chart's stations, and selected.
class ProfilePoint : public QGraphicsEllipseItem {
public:
    using MoveHandler = std::function<void(const MorvaneProfile::Ptr&, const QTransform&, int profileIndex)>;
    using SelectHandler = std::function<void(int profileIndex, int pointIndex)>;

    /// `rect` is in the scene; `transform` maps the chart to the scene.
    ProfilePoint(MorvaneProfile::Ptr profile, const QRectF& rect, int profileIndex, int pointIndex,
                 const QTransform& transform, MoveHandler moveHandler, SelectHandler selectHandler, float heightOffset,
                 const QRectF& clampRect, QGraphicsItem* parent = nullptr);

    int profileIndex() const { return m_profileIndex; }
    int pointIndex() const { return m_pointIndex; }
    const MorvaneProfile::Ptr& profile() const { return m_profile; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF m_initialRect;
    QRectF m_clampRect;
    int m_profileIndex;
    int m_pointIndex;
    QTransform m_transform;
    QTransform m_inverse;
    MorvaneProfile::Ptr m_profile;
    float m_heightOffset;
    MoveHandler m_moveHandler;
    SelectHandler m_selectHandler;
};

/// The mark of a transverse profile on its longitudinal chart; selecting it shows that profile's chart.
class TransLine : public QGraphicsLineItem {
public:
    TransLine(const QLineF& line, std::function<void(const QRectF&)> selectHandler, const QPen& pen,
              QGraphicsItem* parent = nullptr);

    QRectF targetRect;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    std::function<void(const QRectF&)> m_selectHandler;
};

/// A labelled arrow whose tip is the annotated point; its text is edited in place.
class Annotation : public QGraphicsObject {
    Q_OBJECT

public:
    class ArrowItem : public QGraphicsPolygonItem {
    public:
        using QGraphicsPolygonItem::QGraphicsPolygonItem;
    };

    class TextItem : public QGraphicsTextItem {
    public:
        explicit TextItem(const QString& text, QGraphicsItem* parent = nullptr);

        std::function<void(const QString&)> textHandler;
        std::function<void()> cancelHandler;
        QString savedText;

        bool isEditing() const { return textInteractionFlags() == Qt::TextEditorInteraction; }

    protected:
        void focusOutEvent(QFocusEvent* event) override;
        void keyPressEvent(QKeyEvent* event) override;
        void keyReleaseEvent(QKeyEvent* event) override;

    private:
        void endEditing();
    };

    /// `text` belongs to the record that the annotation shows and must outlive it.
    explicit Annotation(QString* text, QGraphicsItem* parent = nullptr);

    std::function<void()> cancelHandler;
    std::function<void(const QString&)> commitHandler;

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    void setTextScale(float scale);
    void updateLayout();
    void updateColors();
    void setDarkTheme(int dark);
    void startEditing();
    TextItem* textItem() const { return m_text; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_darkTheme = 0;
    ArrowItem* m_arrow;
    TextItem* m_text;
    QString* m_textPointer;
};

/// What a click would add: a dashed vertical guide and the annotation at the crossing with the line.
class AnnotationHover : public QGraphicsItemGroup {
public:
    explicit AnnotationHover(QGraphicsItem* parent = nullptr);

    /// `guide` is in chart coordinates.
    void setAnnotation(const MorvaneProfile::Ptr& profile, const MorvaneProfile::Annotation& annotation,
                       const QTransform& transform, float heightOffset, const QLineF& guide);
    void setTextScale(float scale);

    const MorvaneProfile::Ptr& profile() const { return m_profile; }
    const MorvaneProfile::Annotation& annotation() const { return m_annotation; }

private:
    MorvaneProfile::Ptr m_profile;
    MorvaneProfile::Annotation m_annotation;
    QGraphicsLineItem* m_guide;
    Annotation* m_item = nullptr;
};

/// Where an annotation of a profile with `heightOffset` stands in the scene: on its line.
QPointF annotationScenePosition(const QTransform& transform, const QPointF& position, float heightOffset);

} // namespace ProfileRenderUtility
