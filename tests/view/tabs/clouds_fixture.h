/// Small clouds at map coordinates, and a tab on a fake host, for the tests of the tabs.
#pragma once

#include "core/event_logger.h"
#include "project/project.h"
#include "support/common/recorded_events.h"
#include "support/gui/gui.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "support/tabs/fake_tab_host.h"
#include <mutex>

#include <gmock/gmock.h>

namespace support {

inline const Eigen::Vector3d kNorthing5M(500000.25, 5000000.75, 120.5);

/// `count` points on a slanted grid a metre apart, starting at `origin`, coloured by position, in class `code`.
inline MorvanePointCloud::Ptr gridOfPoints(const QString& name, int count, std::uint8_t code = 0,
                                           const Eigen::Vector3d& origin = kNorthing5M) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(name);
    cloud->setOrigin(origin);
    const int side = std::max(1, static_cast<int>(std::sqrt(count)));
    for (int index = 0; index < count; ++index) {
        PointXYZRGBL point;
        const float x = static_cast<float>(index % side), y = static_cast<float>(index / side);
        point.setPosition({x, y, 0.1f * x + 0.05f * y});
        point.setRgb(index * 7 % 256, index * 13 % 256, index * 29 % 256);
        point.setClassCode(code);
        cloud->storedPoints().push_back(point);
    }
    cloud->resetHistory();
    return cloud;
}

/// Clicks Stop in the first progress dialog that shows it, as a user does while the job runs.
class StopWhenShown {
public:
    StopWhenShown() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<MorProgressDialog*>(window);
                if (!progress || !progress->isVisible() || m_clicked)
                    continue;
                for (QPushButton* button : progress->findChildren<QPushButton*>()) {
                    if (button->text() == "Stop" && button->isVisible() && button->isEnabled()) {
                        m_clicked = true;
                        clickOn(*button);
                        return;
                    }
                }
            }
        });
        m_timer.start(10);
    }
    bool clicked() const { return m_clicked; }

private:
    QTimer m_timer;
    bool m_clicked = false;
};

/// Right-clicks the row of the cloud in the tab's tree, as a user opens its menu.
inline void requestCloudMenu(QvPointCloudTab& tab, const MorvanePointCloud& target) {
    const PointCloudListModel& model = tab.treeModel();
    const int row = tab.host().project()->pointClouds().indexOf(&target);
    const QModelIndex index = model.index(row, 0, model.index(0, 0));
    QTreeView& tree = tab.tree();
    tree.scrollTo(index);
    const QPoint place = tree.viewport()->mapTo(&tree, tree.visualRect(index).center());
    requestContextMenu(tree, QPointF(place));
}

/// Right-clicks the row of the cloud in the tab's tree and clicks the entry with this text in the menu that opens.
inline void chooseFromCloudMenu(QvPointCloudTab& tab, const MorvanePointCloud& target, const QString& text) {
    ASSERT_TRUE(chooseFromPoppedMenu(text, [&] { requestCloudMenu(tab, target); }));
}

/// The entries of the menu that the right click on the cloud's row opens, as `readPoppedMenu` gives them.
inline testing::AssertionResult readCloudMenu(QvPointCloudTab& tab, const MorvanePointCloud& target,
                                              QStringList& entries) {
    return readPoppedMenu(entries, [&] { requestCloudMenu(tab, target); });
}

} // namespace support
