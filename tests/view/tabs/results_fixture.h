/// A project of survey results whose answers are known, and a tab host over it, for the tests of the result tabs.
#pragma once

#include "project/project.h"
#include "support/flight/site.h"
#include "support/gui/gui.h"
#include "support/tabs/fake_tab_host.h"
#include "support/terrain/terrain.h"
#include "view/widgets/dialogs/file_manager.h"

#include <QMenu>
#include <gmock/gmock.h>

namespace support {

/// The side of the DSM around the site's stockpile, and its cell.
constexpr double kPileDsmSide = 40;
constexpr double kPileDsmStep = 0.1;

/// The site's surface, stockpile in the middle, on a DSM that starts at `kTerrainOrigin`.
inline MorvaneMeshCloud::Ptr stockpileDsm() {
    const site::Stockpile pile = site::stockpile();
    const Eigen::Vector2d corner = pile.centre - Eigen::Vector2d::Constant(kPileDsmSide / 2);
    const auto dsm = terrainDsm(static_cast<int>(kPileDsmSide / kPileDsmStep), kPileDsmStep, [&](double x, double y) {
        return site::surfaceHeight(corner + Eigen::Vector2d(x, y)) - site::origin().z();
    });
    dsm->setName("DSM");
    dsm->setRendered(true);
    return dsm;
}

/// The middle of `stockpileDsm` in the world.
inline QPointF stockpileDsmCentre() {
    return {kTerrainOrigin.x() + kPileDsmSide / 2, kTerrainOrigin.y() + kPileDsmSide / 2};
}

/// A closed CAD line on the default layer, which is shown.
inline void addOutline(MorvaneGeometryData& data, const QPolygonF& world) {
    drawing::Layer layer = data.layer(MorvaneGeometryData::kDefaultLayer);
    layer.visible = true;
    data.setLayer(MorvaneGeometryData::kDefaultLayer, layer);
    const Eigen::Vector3d origin(world.front().x(), world.front().y(), 0);
    drawing::Line line = data.createLine();
    for (const QPointF& corner : world)
        line.appendVertex({float(corner.x() - origin.x()), float(corner.y() - origin.y()), 0});
    line.closed = true;
    data.addLine(line, origin);
}

/// The texts of a menu's entries, with whether each is enabled; separators and submenus are left out.
inline std::vector<std::pair<QString, bool>> entriesOf(const QMenu& menu) {
    std::vector<std::pair<QString, bool>> entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && !action->menu())
            entries.emplace_back(action->text(), action->isEnabled());
    return entries;
}

using Entries = std::vector<std::pair<QString, bool>>;

} // namespace support

#include <QDesktopServices>
#include <QUrl>

namespace support {

/// Saves the host's project to `path`, and gives the host the project read back, as the program and a script see it.
inline void useSavedProject(FakeTabHost& host, const QString& path) {
    host.project()->saveAs(path);
    host.base.currentProject = MorvaneProject::load(path);
}

/// Records what the program asks the desktop to open, in its place.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop() {
        QDesktopServices::setUrlHandler("file", this, "open");
        setFolderOpener([this](const QString& folder) { open(QUrl::fromLocalFile(folder)); });
    }
    ~Desktop() override {
        QDesktopServices::unsetUrlHandler("file");
        setFolderOpener({});
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

} // namespace support
