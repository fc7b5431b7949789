/// The photographs of the images tab, grouped by camera: positions, errors against the telemetry, reprojection errors,
/// and the check box that enables an image for processing.
#pragma once

#include "view/tabs/row_item_model.h"

#include "project/images/image_set.h"

class CsHandler;

/// Top-level rows are cameras, their children images. Nine columns: name, the three display axes, the 3D and angular
/// deviation of the pose from its telemetry, projections, mean reprojection error (pixels) and motion. A cell whose
/// data are missing is invalid and shows empty. Role `kSortRole` gives the value to sort by, `Qt::UserRole` the image's
/// absolute path.
///
/// A change of the images, the scene, the telemetry or the display units rebuilds the tree once, when control returns
/// to the event loop, whatever number of signals came; a change of the enabled flags only refreshes the check boxes.
/// GUI thread only.
class ImagesListModel : public AbstractItemModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 9;
    static constexpr int kSortRole = Qt::UserRole + 1;

    /// Both must outlive the model. Builds the tree at once.
    ImagesListModel(const CsHandler& handler, MorvaneImageSet::Ptr images, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Of all images: unchecked also when there are none.
    Qt::CheckState checkState() const;
    /// For the image rows among `indexes`, in column 0 and with `Qt::CheckStateRole`. False when there is none.
    bool setCheckStates(const QModelIndexList& indexes, const QVariant& value, int role);
    bool setAllCheckStates(const QVariant& value, int role);

    /// Builds the tree now, and drops a rebuild that waited.
    void rebuild() override;

Q_SIGNALS:
    void stateChanged(Qt::CheckState state);

private:
    void refreshCheckStates();

    const CsHandler& m_handler;
    MorvaneImageSet::Ptr m_images;
};
