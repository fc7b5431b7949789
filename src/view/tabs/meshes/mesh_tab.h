/// The side tab of meshes: the tree of the project's DSMs and full meshes, the triangle count of what is shown, the
/// mesh's view options, the point selection and its manipulations, and the buttons of the survey commands (volume,
/// contour lines, orthophoto drape). The commands are in mesh_commands.h; the tab says what starts them and when each
/// control is enabled. GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/tab.h"

#include <functional>

class MeshListModel;
class QCheckBox;
class QLabel;
class QMenu;
class QTreeView;

class QvMeshTab : public QvTab<MorvaneMesh> {
    Q_OBJECT

public:
    /// What the tab asks of the main window. A row offers "Save as..." only when `saveMeshAs` is given: the window's
    /// own save of that mesh, with its formats, option page and renaming.
    struct WindowCommands {
        std::function<void(const MorvaneMesh::Ptr& mesh)> saveMeshAs;
    };

    explicit QvMeshTab(TabHost& host, WindowCommands commands = {}, QWidget* parent = nullptr);

    MeshListModel& treeModel() const { return *m_model; }
    QTreeView& tree() const { return *m_tree; }

    /// The mesh of the row that the user highlighted in the tree, shown or not; null without one.
    MorvaneMesh::Ptr highlightedMesh() const;

    void refreshButtonState() override;
    /// The menu of a row, with the tab as parent; null for a row without a mesh. The caller runs and deletes it.
    QMenu* makeContextMenu(const QModelIndex& index);

Q_SIGNALS:
    /// Declared for listeners; no operation of the tab emits them.
    void meshCloudSelectionChanged(MorvaneMesh::Vector& selectedMeshClouds);
    void meshCloudRenderedChanged();

protected:
    void removeObjects(const Vector& meshes) override;
    void undoRendered() override {}
    void redoRendered() override {}
    void deleteSelectedPoints(bool selected) override;
    void clearSelection() override;
    void selectInPolygons(const QVector<QPolygonF>& polygons) override;
    bool movesVerticallyOnly() const override;
    void increaseHeight(double value) override;
    void setHeight(double value) override;
    void averageHeight() override;
    void movePoints(double dx, double dy, double dz) override;

private:
    void followProject();
    QPushButton* makeButton(const char* key, std::function<void()> command);
    void addRendererEntries(QMenu& menu, const MorvaneMesh::Ptr& mesh);
    void addCommandEntries(QMenu& menu, const MorvaneMesh::Ptr& mesh);
    void selectionChanged();
    void expandRowsInTreeView();
    void updateTrianglesCount();
    void openContextMenu(const QModelIndex& index, const QPoint& position);

    WindowCommands m_commands;
    MeshListModel* m_model;
    QTreeView* m_tree;
    QCheckBox* m_listCheckBox;
    QLabel* m_trianglesLabel;
    QPushButton* m_mergeButton;
    QPushButton* m_gridButton;
    QPushButton* m_wireButton;
    QPushButton* m_textureButton;
    QPushButton* m_volumeButton;
    QPushButton* m_contourButton;
    QPushButton* m_flattenButton;
    QPushButton* m_drapeButton;
};
