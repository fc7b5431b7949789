/// The 2D view of the project's rendered profiles: one chart per profile group, with the profile lines, the sampled
/// points, the editable anchor points (vertices of the 2D lines), the marks of transverse profiles and the annotations.
/// Changes only set a flag; the scene is rebuilt at the next paint. GUI thread only.
#pragma once

#include "view/render2d/profile/profile_chart.h"
#include "view/render2d/profile/profile_items.h"

#include <QGraphicsView>
#include <QPointer>

class CsHandler;
class MorvaneProject;

class QvProfileRenderArea : public QGraphicsView {
    Q_OBJECT

public:
    /// The handler is not owned.
    QvProfileRenderArea(const CsHandler* csHandler, std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    void reloadProfiles(bool resetView);
    void showProfile(const MorvaneProfile::Ptr& profile);
    void resetView();
    void setDarkTheme(bool dark);
    /// Lines of a real width, for printing.
    void setPrintLayout(bool print);
    void setProfileLinesVisible(bool visible);
    void setProfilePointsVisible(bool visible);
    bool profilePointsVisible() const { return m_profilePointsVisible; }
    void setAnchorPointsVisible(bool visible);
    void setAnnotationsVisible(bool visible);
    void setAnnotationAddingEnabled(bool enabled);

    /// Removes the selected anchor points and annotations.
    void deleteSelected();
    /// On each profile with exactly two selected anchor points, removes the vertices between them.
    void reconnectSelected();
    void clearSelection();

    /// For tests and exports: the layout of the last build, and where each profile was drawn.
    const ProfileRenderUtility::RenderInfo& layout() const { return m_layout; }
    QTransform chartTransformOf(const MorvaneProfile::Ptr& profile) const { return m_chartTransforms.value(profile); }
    float heightOffsetOf(const MorvaneProfile::Ptr& profile) const { return m_heightOffsets.value(profile, 0); }
    const QList<QGraphicsItem*>& annotationItems() const { return m_annotationItems; }
    /// The profiles of each drawn chart, by group id.
    const ProfileRenderUtility::GroupMap& groups() const { return m_groups; }
    /// Rebuilds now when a rebuild waits.
    void ensureBuilt();

Q_SIGNALS:
    /// A double click near a profile line: `point` in the profile's own frame, to go after vertex `location`.
    void newAnchorPointAdded(QPointF point, int location, MorvaneProfile::Ptr profile);
    void newAnnotationAdded(MorvaneProfile::Ptr profile, MorvaneProfile::Annotation annotation);

public Q_SLOTS:
    void xTextSizeValueChanged(int value);
    void yTextSizeValueChanged(int value);
    void titleTextSizeValueChanged(int value);
    void annotationTextSizeValueChanged(int value);
    void setVerticalExaggeration(float verticalExaggeration);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum TextKind { StationLabels, HeightLabels, Titles, Annotations, TextKinds };

    struct TextStyle {
        float factor = 0.01f;
        float size = 2.0f;
        float scale() const { return factor * size; }
    };

    /// The selected vertices of one drawn profile, in selection order, with the profile they belong to.
    struct Selection {
        MorvaneProfile::Ptr profile;
        QVector<int> indices;
    };

    void clearScene();
    void buildScene();
    void drawGroup(const ProfileRenderUtility::Group& group, int index, int& counter);
    void drawAnchorPoints(const ProfileRenderUtility::Group& group, const QTransform& transform,
                          const QRectF& clampRect, int& counter);
    void drawTransverseMarkers(const ProfileRenderUtility::Group& group, const QTransform& transform, double start,
                               double length, const QPen& pen);
    void drawAnnotations(const ProfileRenderUtility::Group& group, const QTransform& transform);
    void updateSceneRect();
    void scaleTextsToCharts();
    /// The pixels of the view for a unit of the scene once the view fits the charts, with texts `textPixels` high;
    /// 0 before there is a chart.
    double fittedScale(double textPixels) const;
    /// The least distance between two height labels, in scene units.
    double heightLabelSpacing() const;
    /// The least distance between two station labels of a chart of `length`, in metres.
    double stationLabelSpacing(double length) const;
    /// The height of a line of text at a scale of 1, in pixels.
    static double textPixelsAtScaleOne();
    /// The height of a line of the labels and titles, in scene units.
    double textLineHeight() const;
    /// Top to top, in chart heights: a gap between two charts holds the station labels of the one and the title of
    /// the other.
    double chartSpacing() const;
    void setTextSize(TextKind kind, int value);
    QList<QGraphicsItem*>& textItems(TextKind kind);

    void updateProfileLine(const MorvaneProfile::Ptr& profile, const QTransform& transform, int profileIndex);
    void togglePointSelection(int profileIndex, int pointIndex);
    void commitPendingAnnotation();
    void cancelPendingAnnotation();
    void discardPendingItem();
    MorvaneProfile::Ptr hoveredProfile(const QPointF& scenePoint) const;
    void updateHover(const QPointF& scenePoint);
    void placePendingAnnotation();

    const CsHandler* m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    MorvaneProfile::Vector m_rendered;
    MorvaneProfile::Vector m_sorted;
    QList<QList<ProfileRenderUtility::ProfilePoint*>> m_anchorPoints;
    QList<QGraphicsItem*> m_profileLines;
    QList<QGraphicsItem*> m_profilePointItems;
    QList<QGraphicsItem*> m_transverseMarkers;
    QList<QGraphicsItem*> m_stationLabels;
    QList<QGraphicsItem*> m_heightLabels;
    QList<QGraphicsItem*> m_titleItems;
    QList<QGraphicsItem*> m_annotationItems;
    /// Which profile and annotation each annotation item shows.
    QMap<QGraphicsItem*, std::pair<MorvaneProfile::Ptr, int>> m_annotationOwners;
    ProfileRenderUtility::GroupMap m_groups;
    ProfileRenderUtility::HeightOffsets m_heightOffsets;
    QMap<MorvaneProfile::Ptr, QTransform> m_chartTransforms;
    QMap<MorvaneProfile::Ptr, QPolygonF> m_scenePolygons;
    float m_verticalExaggeration = 1;
    bool m_pointEdited = false;
    MorvaneProfile::Ptr m_editedProfile;
    TextStyle m_textStyles[TextKinds];
    float m_sizeStep = 0.1f;
    int m_darkTheme = 1;
    ProfileRenderUtility::RenderInfo m_layout;
    QList<Selection> m_selection;
    std::shared_ptr<std::pair<MorvaneProfile::Ptr, MorvaneProfile::Annotation>> m_pendingAnnotation;
    QPointer<ProfileRenderUtility::Annotation> m_pendingItem;
    ProfileRenderUtility::AnnotationHover* m_hover = nullptr;
    bool m_shownOnce = false;
    bool m_profilePointsVisible = false;
    bool m_profileLinesVisible = true;
    bool m_anchorPointsVisible = true;
    bool m_annotationsVisible = true;
    bool m_annotationAdding = false;
    bool m_rebuildPending = false;
    bool m_fitPending = false;
    bool m_printLayout = false;
};
