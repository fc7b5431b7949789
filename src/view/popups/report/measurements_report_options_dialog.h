/// The options of the measurements report: its name and folder, an optional orthophoto, and the volumes and profiles
/// it holds, ticked in two trees. Transverse profiles hang under the longitudinal profile of their group, and count
/// only while it is ticked. The choice goes into the opener's request on "Create"; the ticks are not remembered.
#pragma once

#include "report/report_requests.h"

#include <QAbstractItemModel>
#include <QDialog>

#include <memory>
#include <vector>

class CsHandler;
class MorvaneProject;
class QComboBox;
class QLabel;
class QPushButton;
class ReportOutputGroup;

/// A node of the trees. The root holds no object.
template <class T>
struct MeasurementsReportTreeItem {
    std::shared_ptr<T> object;
    std::vector<std::unique_ptr<MeasurementsReportTreeItem>> children;
    MeasurementsReportTreeItem* parent = nullptr;
    bool checked = false;

    MeasurementsReportTreeItem* addChild(std::shared_ptr<T> child, bool isChecked);
    int row() const;
};

/// One column of checkable names. A child is enabled only while its parent is checked.
template <class T>
class MeasurementsReportTreeModel : public QAbstractItemModel {
public:
    using Item = MeasurementsReportTreeItem<T>;

    explicit MeasurementsReportTreeModel(QString header, QObject* parent = nullptr)
        : QAbstractItemModel(parent), m_header(std::move(header)) {}

    Item& root() { return m_root; }
    /// The checked top-level objects, each followed by its checked descendants, depth first.
    std::vector<std::shared_ptr<T>> checkedObjects() const;
    bool hasCheckedTopLevel() const;

    int columnCount(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Item* itemOf(const QModelIndex& index) const;

    Item m_root;
    QString m_header;
};

using QvMeasurementsReportVolumesTreeModel = MeasurementsReportTreeModel<MorvaneVolume>;
using QvMeasurementsReportProfilesTreeModel = MeasurementsReportTreeModel<MorvaneProfile>;

/// Deletes itself when closed, unless the opener clears that; the request, project and handler must outlive it.
class QvMeasurementsReportOptions : public QDialog {
    Q_OBJECT

public:
    QvMeasurementsReportOptions(const CsHandler& handler, const MorvaneProject& project,
                                MeasurementsReportRequest& request, QWidget* parent = nullptr);

public Q_SLOTS:
    void refreshButtonState();
    void accept() override;

private:
    void buildVolumeTree();
    void buildProfileTree();

    const CsHandler& m_handler;
    const MorvaneProject& m_project;
    MeasurementsReportRequest& m_request;
    QvMeasurementsReportVolumesTreeModel* m_volumes;
    QvMeasurementsReportProfilesTreeModel* m_profiles;
    ReportOutputGroup* m_output;
    QComboBox* m_orthophotos;
    QLabel* m_note;
    QPushButton* m_create;
};
