/// The project's camera paths: made, named, chosen, exported, imported and deleted here.
#pragma once

#include "project/views/camera_path.h"

#include <QAbstractListModel>
#include <QWidget>

class MorvaneProject;
class QItemSelection;
class QPushButton;
class QTreeView;
class WindowHost;

/// Column 0 is the name; columns 1 to 3 carry the edit, export and delete buttons.
class RenderAreaRecorderPathsListModel : public QAbstractListModel {
public:
    explicit RenderAreaRecorderPathsListModel(std::shared_ptr<MorvaneProject> project);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// After paths were added or removed.
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    std::shared_ptr<MorvaneProject> m_project;
};

class QvRenderAreaRecorderPathsWidget : public QWidget {
    Q_OBJECT

public:
    explicit QvRenderAreaRecorderPathsWidget(WindowHost& host, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// A path that the cameras widget made on its first key frame.
    void onPathAdded(const CameraPath::Ptr& path);
    void createPath();
    void loadPath();
    void savePath(int row);
    void deletePath(int row);
    void activatePath(int row, bool resetCamera);
    /// Emits nothing.
    void selectRow(int row);

Q_SIGNALS:
    void pathChanged(CameraPath::Ptr newPath, bool resetCamera);
    void pathDeleted(CameraPath::Ptr path);
    void activatePathEdit();

private:
    void rebuildRowButtons();
    void onRowButton(const QModelIndex& index);
    void onSelectionChanged(const QItemSelection& selected);
    CameraPath::Ptr pathAt(int row) const;
    int lastRow() const;

    WindowHost& m_host;
    std::shared_ptr<MorvaneProject> m_project;
    RenderAreaRecorderPathsListModel* m_model;
    QTreeView* m_tree;
    QPushButton* m_create;
    QPushButton* m_import;
};
