/// The tree of the point-cloud tab: the project's point clouds with their classes, the external-image groups with
/// their images, and an "Other" group with the SfM scene and the CAD data. Every row's check box is the rendered flag
/// of its object (for a class, its visibility); names can be edited in place; clouds can be dragged to another place.
///
/// The rows hold the objects, not copies of their data. The tree follows the project: a model signal rebuilds the
/// rows, but when they would come out the same (a class shown or hidden, a renamed object) it only announces the
/// changed data, so views keep their expansion and an edit never deletes the row that it came from. A rendered signal
/// repaints the check marks. GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/tree_row_model.h"
#include "view/widgets/models/movable_item_model.h"

#include <memory>
#include <vector>

/// An auxiliary row (the SfM scene, the CAD data) carries its object as this.
Q_DECLARE_METATYPE(std::shared_ptr<MorvaneRenderedObject>)

struct PointCloudListRow;
extern template class TreeRowModel<PointCloudListRow, MovableItemModel>;

class PointCloudListModel : public TreeRowModel<PointCloudListRow, MovableItemModel> {
    Q_OBJECT

public:
    /// The top-level groups.
    enum class Group { Other = 0, PointClouds = 1, ExternalViews = 2 };

    PointCloudListModel(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);
    ~PointCloudListModel() override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Over the cloud rows only: unchecked without clouds.
    Qt::CheckState aggregateCheckState() const;
    /// How often the rows were replaced, for those who watch the cost of an edit.
    int rebuildCount() const { return m_rebuilds; }

    /// Builds the rows anew, unless they would come out the same; then it announces their data as changed.
    void rebuild();
    void refreshCheckStates();

Q_SIGNALS:
    void stateChanged(Qt::CheckState state);

protected:
    bool moveItems(const QModelIndexList& indexes, const QModelIndex& parent, int row) override;

private:
    std::vector<std::unique_ptr<PointCloudListRow>> buildRows() const;
    void announceAll(const QVector<int>& roles);

    std::shared_ptr<MorvaneProject> m_project;
    int m_rebuilds = 0;
};
