/// The views of one X-ray side by side, each in a dock of its own that the user can move, stack and float, and what
/// they share: the 2D model of the project's CAD data, the active snap modes and the X-ray snapper options. It runs
/// the X-ray tools (alignment, layout and section, showing a view's box) and announces their model objects, which
/// the X-ray tab's dialogs then edit.
///
/// Docks follow the views' rendered flags: closing a dock clears its view's flag, setting the flag shows the dock.
/// The arrangement is rebuilt for every X-ray shown: top view on the left, front view on the right above the right
/// view, custom views in one more column. GUI thread only.
#pragma once

#include "project/project.h"
#include "view/render2d/xray/alignment.h"
#include "view/render2d/xray/xray_render_area.h"

#include <QPointer>
#include <QWidget>

class QDockWidget;
class QMainWindow;

class QvXrayRenderAreaAggregator : public QWidget {
    Q_OBJECT

public:
    /// The project must outlive the aggregator's use of its CAD data: the aggregator keeps it alive.
    explicit QvXrayRenderAreaAggregator(std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);
    ~QvXrayRenderAreaAggregator() override;

    /// Shows `xray`, or nothing for an empty pointer. The same X-ray again only refreshes the docks' visibility.
    void setXray(const MorvaneXray::Ptr& xray);
    const MorvaneXray::Ptr& xray() const { return m_xray; }

    /// On appends the mode, off removes it; emits `currentSnapModeChanged` either way.
    void setSnapMode(int mode, bool on);
    bool isSnapModeActive(int mode) const { return m_snapModes.contains(mode); }
    RenderUtility::SnapModeOptions snapModes() const { return m_snapModes; }
    void setUCS(bool on) { m_snapperOptions.setUCS(on); }
    bool isUCS() const { return m_snapperOptions.isUCS(); }
    /// On starts drawing a new line or point in every view; off stops drawing.
    void setDrawLines(bool on);
    void setDrawPoints(bool on);

    /// Arms the standard views: the first click places the alignment cross.
    void startAlignmentTool();
    /// Arms the standard views: a first click in the front or right view makes a layout, in the top view a section.
    void startLayoutSectionTool();
    /// Shows the box of a custom view of the shown X-ray, editable or as properties.
    void showViewBox(MorvaneXrayView* view, bool editable);
    /// Disarms the views and removes the tools' items.
    void stopTools();

    Render2d::GeometryDataModel& model() { return *m_model; }
    const SnapperOptionsXRay& snapperOptions() const { return m_snapperOptions; }
    std::vector<QvXrayRenderArea*> renderAreas() const;
    /// The view widget of a view of the shown X-ray, or null.
    QvXrayRenderArea* renderAreaOf(const MorvaneXrayView* view) const;
    QDockWidget* dockOf(const MorvaneXrayView* view) const;

Q_SIGNALS:
    void alignmentToolStarted(QvXrayRenderUtility::AlignmentModel* model);
    void layoutToolStarted(EditableAxisAlignedBox* model);
    void sectionToolStarted(EditableAxisUnalignedBox* model);
    void xrayPropertiesStarted(QObject* model);
    void reassessGeometryDataDraw();
    void cancelGeometryDataDraw();
    void currentSnapModeChanged(RenderUtility::SnapModeOptions snapModes);
    void UCSChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Dock {
        QPointer<MorvaneXrayView> view;
        QDockWidget* dock = nullptr;
        QvXrayRenderArea* area = nullptr;
    };
    struct StandardArea {
        QvXrayRenderArea* area;
        int index;
    };

    Dock& addViewDock(MorvaneXrayView* view, const QString& title);
    void removeAllDocks();
    void syncCustomViewDocks();
    void refreshDockVisibility();
    void shareColumns();
    std::vector<StandardArea> standardViewAreas() const;
    void armViews(const std::function<void(const StandardArea&, const QPointF&)>& onFirstClick);
    void disarmViews();
    void startAlignment(const StandardArea& clicked, const QPointF& point);
    void startLayoutOrSection(const StandardArea& clicked, const QPointF& point);
    EditableAxisAlignedBox* createLayoutBox(const StandardArea& clicked, const QPointF& point);
    EditableAxisUnalignedBox* createSectionBox(const StandardArea& clicked, const QPointF& point);
    template <class Item, class Adapter, class Box>
    Item* addBoxItem(QvXrayRenderArea& area, int index, Box& box, bool editable);
    /// Emits while watching `object`; false when a receiver deleted it.
    template <class Object, class Announce>
    bool announce(Object* object, Announce announcement);
    void deleteOnEnd(XrayToolModel* object, bool onConfirm);

    std::shared_ptr<MorvaneProject> m_project;
    std::unique_ptr<Render2d::GeometryDataModel> m_model;
    RenderUtility::SnapModeOptions m_snapModes;
    SnapperOptionsXRay m_snapperOptions;
    MorvaneXray::Ptr m_xray;
    QMainWindow* m_dockHost;
    std::vector<Dock> m_docks;
    QMetaObject::Connection m_xrayRemoved;
    QMetaObject::Connection m_xrayChanged;
    std::vector<QMetaObject::Connection> m_armed;
};
