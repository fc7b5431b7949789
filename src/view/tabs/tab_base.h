/// The controls that every object tab of points shares (point clouds, meshes): delete, undo and redo, the colouring
/// button, the 3D view's toggles, and the point selection with its manipulations. The base lays nothing out: each tab
/// places the controls in its own layout, and may leave some out.
///
/// The toggles mirror the view model's entries: a change there is shown with the button's signals blocked, and a
/// button sets its entry only while the entry is enabled. What a button does to the objects, the typed `QvTab<T>`
/// and its subclass say. GUI thread only.
#pragma once

#include "view/widgets/heightmap/heightmap_model.h"

#include <QPolygonF>
#include <QToolButton>
#include <QVector>
#include <QWidget>

class HeightmapButton;
class QMenu;
class QPushButton;
class TabHost;

/// A tool button that toggles by its body and opens its menu by its arrow.
class MenuToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit MenuToolButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

class QvTabBase : public QWidget {
    Q_OBJECT

public:
    QvTabBase(TabHost& host, bool showAuxiliaryObjects, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    TabHost& host() const { return m_host; }

    /// Showing the tab sends the render that waited while it was hidden, switches point snapping and selection off
    /// and ends the CAD tool.
    void setVisible(bool visible) override;

    void requestRenderKeepView() { requestRender(false); }
    void requestRenderFitView() { requestRender(true); }
    /// Emits `renderRequested` when the tab is on show; otherwise remembers that a render waits.
    void requestRender(bool resetCamera);
    /// Shows the colouring that the 3D view uses now on the colouring button, without sending it back.
    void showHeightmapType(HeightmapType type);

    /// Enables the controls by the state of the project. Subclasses call the base first.
    virtual void refreshButtonState();

    /// The texts of the template, in the context "QvTab".
    static QString tabText(const char* key);

Q_SIGNALS:
    /// Declared for listeners; no tab emits it.
    void toggledPointSnapping();
    /// Asks the 3D view to draw the tab's kind of object; `resetCamera` when the view should frame them.
    void renderRequested(bool resetCamera);
    void heightmapTypeChanged(HeightmapType type);

protected:
    // What the typed tab supplies.

    virtual bool hasObjects() const = 0;
    virtual bool hasRenderedObjects() const = 0;
    /// Whether a rendered object can undo (true) or redo (false).
    virtual bool anyRenderedObjectHas(bool undo) const = 0;
    virtual void deleteRenderedObjects() = 0;
    virtual void undoRendered() = 0;
    virtual void redoRendered() = 0;
    /// Deletes the selected points (true) or the others (false) of the rendered objects.
    virtual void deleteSelectedPoints(bool selected) = 0;
    virtual void clearSelection() = 0;
    /// Adds the points inside the polygons (world x and y) to the selection of every rendered object. Runs on a
    /// worker of the job runner.
    virtual void selectInPolygons(const QVector<QPolygonF>& polygons) = 0;
    /// Whether the move may change the height only.
    virtual bool movesVerticallyOnly() const { return false; }
    virtual void increaseHeight(double value) = 0;
    virtual void setHeight(double value) = 0;
    virtual void averageHeight() = 0;
    virtual void movePoints(double dx, double dy, double dz) = 0;

    // The controls, for the subclass to lay out.

    const bool m_showAuxiliaryObjects;
    QPushButton* m_deleteButton;
    QPushButton* m_undoButton;
    QPushButton* m_redoButton;
    HeightmapButton* m_heightmapButton;
    QPushButton* m_shadingButton;
    QPushButton* m_pointSnappingButton;
    QPushButton* m_measurementButton;
    MenuToolButton* m_selectButton;
    QMenu* m_selectMenu;
    QAction* m_fromCadAction;
    QPushButton* m_deselectButton;
    QPushButton* m_deleteSelectedButton;
    QPushButton* m_deleteOtherButton;
    QPushButton* m_clearButton;
    QPushButton* m_manipulatePointsButton;
    QMenu* m_manipulateMenu;
    QAction* m_setHeightAction;
    QAction* m_increaseHeightAction;
    QAction* m_averageHeightAction;
    QAction* m_moveAction;
    QPushButton* m_manualRegistrationButton;

private:
    void createToggles();
    void createSelectionBlock();
    void createManipulations();
    /// Posts the tool to the CAD controller, when there is one.
    void switchTool(int tool);
    void syncMeasurementButton();
    void selectPointsFromCad();
    /// Asks for a height in the display unit and returns it in metres.
    std::optional<double> askHeight(const char* title, const char* label);
    void showMoveDialog();

    TabHost& m_host;
    bool m_renderPending = false;
};
