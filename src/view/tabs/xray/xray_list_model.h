/// The tree of the X-ray tab: one row per X-ray of the project, in project order, with one child row per view (the
/// standard views that exist, then the custom ones). Check boxes show and hide X-rays and views, names of X-rays and
/// custom views are edited in place, and the active X-ray is the first rendered one. The whole tree is rebuilt
/// whenever the list of X-rays or any X-ray changes. GUI thread only.
#pragma once

#include "project/project.h"

#include <QAbstractItemModel>

/// The X-ray and view of a row; the view is null for an X-ray row, both for no row.
struct XrayItemRef {
    MorvaneXray::Ptr xray;
    MorvaneXrayView* view = nullptr;
};

class XrayListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    XrayListModel(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);
    ~XrayListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    XrayItemRef itemAt(const QModelIndex& index) const;

public Q_SLOTS:
    void rebuild();

Q_SIGNALS:
    void activeXrayChanged(MorvaneXray::Ptr xray);

private:
    struct Row {
        MorvaneXray::Ptr xray;
        std::vector<MorvaneXrayView*> views;
    };

    /// Row of the X-ray for a view index, whose internal id is the X-ray's row + 1; 0 marks an X-ray row.
    const Row* rowOf(const QModelIndex& index) const;
    void scheduleRebuild();

    std::shared_ptr<MorvaneProject> m_project;
    std::vector<Row> m_rows;
    MorvaneXray::Ptr m_active;
    bool m_rebuildPending = false;
};
