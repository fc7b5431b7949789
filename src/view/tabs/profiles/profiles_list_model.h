/// The tree of the profile tab: one group row for each profile group, holding its profiles in the project's order.
/// A group's check box shows all of its profiles; its text joins their names. Profiles without 2D points are not
/// listed. A model signal rebuilds the rows and keeps the groups open that were; a rendered signal repaints.
/// GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/tree_row_model.h"

#include <memory>
#include <vector>

class QTreeView;

struct ProfilesListRow;
extern template class TreeRowModel<ProfilesListRow>;

class ProfilesListModel : public TreeRowModel<ProfilesListRow> {
    Q_OBJECT

public:
    /// The view is the parent; its expansion is kept across rebuilds.
    ProfilesListModel(std::shared_ptr<MorvaneProject> project, QTreeView* view);
    ~ProfilesListModel() override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void rebuild();

private:
    std::shared_ptr<MorvaneProject> m_project;
    QTreeView* m_view;
};
