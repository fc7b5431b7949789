/// The side tab of volume results: their list (show, hide, rename, reorder, delete), the sums of the shown ones, and
/// the heat-map settings by which the views colour them. Showing the tab makes the volume surface the CAD tool.
/// GUI thread only.
#pragma once

#include "project/project.h"
#include "view/tabs/object_list_widget.h"

#include <QWidget>

#include <array>

class QLabel;
class QMenu;
class TabHost;
class VolumeHeatmapColorboxSelector;
class VolumeHeatmapModel;
class VolumeHeatmapWidget;

class QvVolumesTab : public QWidget {
    Q_OBJECT

public:
    explicit QvVolumesTab(TabHost& host, QWidget* parent = nullptr);

    /// For the 3D view and the 2D views, which colour the volumes by it.
    VolumeHeatmapModel& heatmapModel();
    VolumeHeatmapWidget& heatmapWidget() const { return *m_heatmap; }
    ObjectListWidget<MorvaneVolume>& list() const { return *m_list; }
    /// Fill, cut, total, 3D area and 2D area.
    QString totalText(int row) const;

    void setVisible(bool visible) override;
    /// The menu of a row, with the tab as parent; over empty space it offers loading. The caller runs and deletes it.
    QMenu* makeContextMenu(const QModelIndex& index);
    void deleteVolumes(const MorvaneVolume::Vector& volumes);

Q_SIGNALS:
    void renderRequested(bool resetView);

private:
    void updateTotals();
    void updateColorBoxes();

    TabHost& m_host;
    QCheckBox* m_listCheckBox;
    ObjectListWidget<MorvaneVolume>* m_list;
    VolumeHeatmapWidget* m_heatmap;
    VolumeHeatmapColorboxSelector* m_fillBox;
    VolumeHeatmapColorboxSelector* m_cutBox;
    std::array<QLabel*, 5> m_values{};
};
