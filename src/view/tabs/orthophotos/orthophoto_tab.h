/// The side tab of orthophotos: their list (show, hide, rename, reorder, delete), and the commands on them: cut,
/// merge, export, clip by CAD layers, and the correction, recalculation and area tools, which work with polygons drawn
/// on the window's orthophoto view. The tab draws nothing: it asks that view to show the rendered orthophotos.
///
/// Correction choices live in the tab until the rendered orthophotos are drawn again; they are not saved. GUI thread
/// only.
#pragma once

#include "ortho/mosaic/orthophoto_calculation.h"
#include "project/project.h"
#include "view/tabs/object_list_widget.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QMenu;
class QPushButton;
class QvDofRenderArea;
class TabHost;

class QvDofTab : public QWidget {
    Q_OBJECT

public:
    /// What the tab asks of the window beyond its host; an empty function hides its menu entry.
    struct WindowCommands {
        /// The window's save of an orthophoto, with its formats' options and the coordinate system beside the file.
        std::function<void(const MorvaneDOF::Ptr& orthophoto)> saveAs;
    };

    explicit QvDofTab(TabHost& host, WindowCommands commands = {}, QWidget* parent = nullptr);

    /// The window's orthophoto view, on which the tools draw; none in a window without it.
    void setOrthophotoView(QvDofRenderArea* view);
    ObjectListWidget<MorvaneDOF>& list() const { return *m_list; }
    QPushButton& button(const char* key) const;
    const std::vector<MorDofCalculation::CorrectionGrids>& correctionGrids() const { return m_correctionGrids; }

    void setVisible(bool visible) override;
    void refreshButtons();
    /// The menu of a row, with the tab as parent; null for a row without an orthophoto. The caller runs and deletes
    /// it.
    QMenu* makeContextMenu(const QModelIndex& index);

    void deleteDofs(const MorvaneDOF::Vector& orthophotos);
    void cutDofs();
    void mergeDofs();
    /// 0 is a PDF page, 1 an image.
    void exportDof(int kind);
    bool clipByLayers(const MorvaneDOF::Ptr& orthophoto);
    void startCorrectionSelection();
    void applyCorrection(const QPolygonF& polygon);
    bool recalculate();
    void startAreaSelection();
    void showAreaResult(const QPolygonF& polygon);

    void requestRender(bool fit);
    void requestRenderKeepFit();

Q_SIGNALS:
    void renderRequested(const MorvaneDOF::Vector& orthophotos, bool fit);

private:
    void renderNow(bool fit);
    void disconnectSelection();
    MorvaneDOF::Vector hideRendered();

    TabHost& m_host;
    WindowCommands m_commands;
    QPointer<QvDofRenderArea> m_view;
    QCheckBox* m_listCheckBox;
    ObjectListWidget<MorvaneDOF>* m_list;
    std::map<QString, QPushButton*> m_buttons;
    std::vector<MorDofCalculation::CorrectionGrids> m_correctionGrids;
    MorvaneDOF::Vector m_gridOwners;
    bool m_renderPending = true;
    bool m_pendingFit = true;
};
