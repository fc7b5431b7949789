/// The side tab of point clouds: the tree of the project's clouds and their classes, external images and auxiliary
/// objects, the point count of what is shown, the point size, and the buttons that start every command on clouds. The
/// commands themselves are in point_cloud_commands.h; the tab says what starts them and when each button is enabled.
///
/// There is no current cloud: the buttons act on the rendered clouds (or on all, as each says), the context menu on
/// the row under the mouse. GUI thread only.
#pragma once

#include "project/project.h"
#include "survey/profile/profile_calculation.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/render/render_area.h"
#include "view/tabs/tab.h"

#include <QPointer>

#include <functional>

class PointCloudListModel;
class QCheckBox;
class QLabel;
class QMenu;
class QSlider;
class QTreeView;

class QvPointCloudTab : public QvTab<MorvanePointCloud> {
    Q_OBJECT

public:
    /// What the tab asks of the main window. A row offers "Save as..." only when `savePointCloudAs` is given: the
    /// window's own save of that cloud, with its formats, option page and renaming.
    struct WindowCommands {
        std::function<void(const MorvanePointCloud::Ptr& cloud)> savePointCloudAs;
    };

    explicit QvPointCloudTab(TabHost& host, WindowCommands commands = {}, QWidget* parent = nullptr);
    ~QvPointCloudTab() override;

    PointCloudListModel& treeModel() const { return *m_model; }
    QTreeView& tree() const { return *m_tree; }

    void refreshButtonState() override;
    void refreshHeightmapButtonState();
    /// The menu of a row, with the tab as parent; null for a row without one. The caller runs and deletes it.
    QMenu* makeContextMenu(const QModelIndex& index);
    /// Opens the colour-selection dialog, unless one is open. It lives until it closes.
    void openColorSelectDialog();
    ColorBasedSelectionDialog* colorSelectionDialog() const { return m_colorDialog; }
    void closeColorSelectDialog();
    /// The ground classification, as a modal wizard.
    void classifyButtonClicked();
    /// Onto the first rendered cloud, or the first cloud, which the dialog may change.
    void registerAutomatically();
    /// A registration moves other clouds onto a reference, so it takes two clouds, shown or not; the button and the
    /// entry of a cloud's menu both follow this.
    bool offersAutomaticRegistration() const;
    /// Profiles of every rendered cloud, along the lines of chosen CAD layers at once, or else along a line that the
    /// user then draws in the 3D view, which the polygon selection gives way to meanwhile.
    void profileButtonClicked();
    /// The line drawn in the 3D view, in world x and y. Computes its profiles when the profile command waits for one.
    void lineSelectionConfirmed(const QPolygonF& line);
    /// The top view of a chosen cloud as a new orthophoto, which the orthophoto tab then shows.
    void pointCloudXray();

Q_SIGNALS:
    void baseCursorChanged(QCursor cursor);
    /// What a drag in the 3D view draws; the profile command asks for a line.
    void enableSelectionMode(QvRenderArea::SelectionMode mode);
    void pointRenderSize(int pointSize);

protected:
    void removeObjects(const Vector& objects) override;
    void undoRendered() override;
    void redoRendered() override;
    void deleteSelectedPoints(bool selected) override;
    void clearSelection() override;
    void selectInPolygons(const QVector<QPolygonF>& polygons) override;
    void increaseHeight(double value) override;
    void setHeight(double value) override;
    void averageHeight() override;
    void movePoints(double dx, double dy, double dz) override;

private:
    void followProject();
    QWidget* makeTopBlock();
    QWidget* makeViewOptions();
    QWidget* makeSelectionGroup();
    QWidget* makeToolsGroup();
    QPushButton* makeCommandButton(const char* key, std::function<void()> command, bool closesColorDialog = true);

    void selectionChanged();
    void updatePointsText();
    void expandRowsInTreeView();
    /// A rebuild of the rows, as after a cloud was renamed, added or moved, keeps the selection on the same object.
    void rememberSelectedRow();
    void selectRememberedRow();
    void setPointRenderSize(int pointSize);
    void openContextMenu(const QModelIndex& index, const QPoint& position);
    /// Gives the polygon selection back, with the arrow cursor, when the line of a profile has come or was cancelled.
    void endProfileLine();
    void noticeCancelledProfileLine(bool topDownEnabled);

    void addCloudEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud);
    void addRendererEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud);
    void addAttributeEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud);
    void addClassEntries(QMenu& menu, const MorvanePointCloud::Ptr& cloud, std::uint8_t code);
    /// Asks the question of `key`, "<key>_confirm", and says whether the answer was Yes.
    bool confirm(const char* key);

    void connectColorDialog(ColorBasedSelectionDialog& dialog, const std::shared_ptr<ColorBasedSelection>& options);
    void previewHoveredColor();

    WindowCommands m_commands;
    PointCloudListModel* m_model;
    QTreeView* m_tree;
    QCheckBox* m_listCheckBox;
    QLabel* m_pointsLabel;
    QSlider* m_pointSizeSlider;
    QPushButton* m_mergeButton;
    QPushButton* m_profileButton;
    QPushButton* m_classifyButton;
    QPushButton* m_generatePointsButton;
    QPushButton* m_reduceButton;
    QPushButton* m_xrayButton;
    QPushButton* m_automaticRegistrationButton;
    QAction* m_byColorAction;
    ProfileCalculation::Options m_profileOptions;
    bool m_awaitsProfileLine = false;
    QPointer<ColorBasedSelectionDialog> m_colorDialog;
    /// The object of the selected row while the rows are rebuilt; null for none.
    const void* m_selectedObject = nullptr;
};
