/// The tree of the profile tab: one group row for each profile group, holding its profiles in the project's order.
/// A group's check box shows all of its profiles; its text joins their names. Profiles without 2D points are not
/// listed. A model signal rebuilds the rows and keeps the groups open that were; a rendered signal repaints.
/// GUI thread only.
#pragma once

#include "project/project.h"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

class QTreeView;

class ProfilesListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    struct Row;

    /// The view is the parent; its expansion is kept across rebuilds.
    ProfilesListModel(std::shared_ptr<MorvaneProject> project, QTreeView* view);
    ~ProfilesListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void rebuild();

private:
    Row* rowOf(const QModelIndex& index) const;

    std::shared_ptr<MorvaneProject> m_project;
    QTreeView* m_view;
    std::vector<std::unique_ptr<Row>> m_rows;
};
