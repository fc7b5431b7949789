/// The ground control points of the images tab: one row per surveyed point, with its target, its coordinates and how
/// far the adjusted point lies from it, and below it one row per image in which it is marked, with the reprojection
/// error of the surveyed point there. Read-only.
#pragma once

#include "view/tabs/row_item_model.h"

#include "image/scene/bundle.h"

class CsHandler;
class MorvaneImageSet;

/// Six columns. A change of the scene, of its priors or of the display units rebuilds the tree once, when control
/// returns to the event loop. GUI thread only.
class GCPsListModel : public AbstractItemModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;

    /// Both must outlive the model. Builds the tree at once.
    GCPsListModel(const CsHandler& handler, Bundle::Ptr bundle, QObject* parent = nullptr);
    /// Of the scene of `images`, whose photographs switched off hold no mark that locates a point; a change of which
    /// are switched off rebuilds the tree too.
    GCPsListModel(const CsHandler& handler, std::shared_ptr<const MorvaneImageSet> images, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void rebuild() override;

private:
    const CsHandler& m_handler;
    Bundle::Ptr m_bundle;
    std::shared_ptr<const MorvaneImageSet> m_images;
};
