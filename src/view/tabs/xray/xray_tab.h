/// The side tab of the project's X-rays: the X-ray tools (alignment, layout and section, drawing points and lines),
/// the snap modes and the object UCS above the tree of X-rays and their views. It draws nothing itself: it drives the
/// X-ray view aggregator, opens the tools' dialogs and runs the calculations they confirm. GUI thread only.
#pragma once

#include "view/popups/xray/xray_align_dialog.h"
#include "view/popups/xray/xray_layout_section_dialog.h"
#include "view/popups/xray/xray_properties_dialog.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"
#include "view/tabs/tab_host.h"
#include "view/tabs/xray/xray_jobs.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QToolBar;
class QTreeView;
class XrayListModel;

class QvXrayTab : public QWidget {
    Q_OBJECT

public:
    /// What the tab asks of the window beyond its host; an empty function hides its menu entry.
    struct WindowCommands {
        std::function<void(const MorvaneDOF::Ptr& image)> saveImageAs;
    };

    /// Neither the host nor the aggregator is owned; both must outlive the tab. Another tab made current closes the
    /// tab's dialogs.
    QvXrayTab(TabHost& host, QvXrayRenderAreaAggregator& aggregator, WindowCommands commands,
              QWidget* parent = nullptr);
    ~QvXrayTab() override;

    void setVisible(bool visible) override;
    void closeDialogs();

    XrayListModel& model() const { return *m_model; }
    QTreeView& treeView() const { return *m_tree; }
    QToolBar& toolsBar() const { return *m_toolsBar; }
    QvXrayAlignDialog* alignDialog() const { return m_alignDialog; }
    QvXrayLayoutSectionDialog* layoutSectionDialog() const { return m_layoutSectionDialog; }
    XrayProperitesDialog* propertiesDialog() const { return m_propertiesDialog; }

    /// The menu of a row, as the context menu shows it; empty for no row.
    QList<QAction*> contextActions(const QModelIndex& index, QObject* parent);

private:
    void connectAggregator();
    /// Hands a started tool's model to its dialog, or deletes it when that dialog is gone.
    template <class Model, class Dialog, class Confirmed>
    void takeToolModel(Model* model, Dialog* dialog, void (Dialog::*attach)(QObject*), Confirmed confirmed);
    QWidget* createToolsBox();
    QWidget* createViewsBox();
    void activateXray(const MorvaneXray::Ptr& xray);
    void expandRows();
    void openContextMenu(const QModelIndex& index, const QPoint& position);
    void closeObjectDialogs();
    void uncheckDrawTools();

    template <class Dialog>
    void showDialog(QPointer<Dialog>& slot, Dialog* dialog, QAction* opener);
    void openAlignDialog(bool checked, QAction* opener);
    void openLayoutSectionDialog(bool checked, QAction* opener);
    void openViewRecalculationDialog(const MorvaneXray::Ptr& xray, MorvaneXrayView* view);
    void openViewPropertiesDialog(MorvaneXrayView* view);
    void openXrayPropertiesDialog(const MorvaneXray& xray);

    void onAlignmentConfirmed(const QvXrayRenderUtility::AlignmentModel& model);
    void cloudXrayAlign(const QString& direction, const Eigen::Matrix4d& alignment);
    void onLayoutConfirmed(const EditableAxisAlignedBox& box);
    void onSectionConfirmed(const EditableAxisUnalignedBox& box);
    void calculateXrayView(const QString& kind, const Eigen::Matrix4d& viewMatrix, double planeOffset);
    void detectLines(const MorvaneXray& xray, const MorvaneXrayView& view);

    TabHost& m_host;
    std::shared_ptr<MorvaneProject> m_project;
    QvXrayRenderAreaAggregator& m_aggregator;
    WindowCommands m_commands;
    QToolBar* m_toolsBar = nullptr;
    QAction* m_drawPointsAction = nullptr;
    QAction* m_drawLinesAction = nullptr;
    QTreeView* m_tree = nullptr;
    XrayListModel* m_model = nullptr;
    QPointer<QvXrayAlignDialog> m_alignDialog;
    QPointer<QvXrayLayoutSectionDialog> m_layoutSectionDialog;
    QPointer<XrayProperitesDialog> m_propertiesDialog;
    bool m_firstShow = true;
};
