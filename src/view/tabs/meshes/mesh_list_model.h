/// The tree of the mesh tab: the DSM grid meshes, then the full 3D meshes, then an "Other" group with the SfM scene
/// and the CAD data; a group exists only when it has rows. Every row's check box is the rendered flag of its object,
/// mesh names are edited in place, and a mesh is dragged to another place within its group.
///
/// A model signal of the project rebuilds the rows, a rendered signal repaints the check marks. GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/tree_row_model.h"
#include "view/widgets/models/movable_item_model.h"

#include <memory>
#include <vector>

struct MeshListRow;
extern template class TreeRowModel<MeshListRow, MovableItemModel>;

class MeshListModel : public TreeRowModel<MeshListRow, MovableItemModel> {
    Q_OBJECT

public:
    /// The top-level groups, by their type numbers; the regular-grid group comes first all the same.
    enum class Group { Other = 0, FullMeshes = 1, RegularGridMeshes = 2 };

    MeshListModel(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);
    ~MeshListModel() override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Over the mesh rows only: unchecked without meshes.
    Qt::CheckState aggregateCheckState() const;

    void rebuild();
    void refreshCheckStates();

Q_SIGNALS:
    void stateChanged(Qt::CheckState state);

protected:
    bool moveItems(const QModelIndexList& indexes, const QModelIndex& parent, int row) override;

private:
    std::shared_ptr<MorvaneProject> m_project;
};
