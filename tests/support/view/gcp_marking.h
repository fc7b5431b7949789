/// A user's work on ground control points of the rendered flight: importing their file, and marking them in the
/// photographs with the mouse. For tests that link the window's dialogs.
#pragma once

#include "crs/display_name.h"
#include "image/scene/bundle.h"
#include "support/flight/flight.h"
#include "support/gui/gui.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/import/load_dsv_dialog.h"
#include "view/render2d/markers/orientation_render_area.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

#include <gtest/gtest.h>

namespace support {

/// Types the code into the source selector and takes it with Return.
inline void chooseSource(LoadDsvDialog& dialog, const QString& code) {
    CrsComponentSelector& source = dialog.crsSelectorWidget().sourceSelector();
    typeText(source.filterEdit(), code);
    hitKey(source.filterEdit(), Qt::Key_Return);
    ASSERT_EQ(CrsUtils::crsCodeText(source.crs()), code);
}

inline void chooseColumns(LoadDsvDialog& dialog, const QStringList& labels) {
    for (int column = 0; column < labels.size(); ++column)
        chooseEntry(*dialog.columnCombo(column), labels[column]);
}

/// Opens the file with "Browse" as a user does; an empty path cancels the chooser.
inline void browse(LoadDsvDialog& dialog, const QString& path) {
    const auto chooser = expectFileDialog(path.isEmpty() ? QStringList() : QStringList{path});
    clickOn(*dialog.browseFileButton());
}

/// Imports the flight's file of circles, "name;x;y;z" in EPSG:32633, through the import dialog.
inline void importCircleGcps(LoadDsvDialog& dialog, const Flight& flight) {
    browse(dialog, flight.cachedFolder() + "/gcps_circle.txt");
    chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
    chooseSource(dialog, "EPSG:32633");
    chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
    clickOn(dialog.importPushButton());
}

/// The views that see the point well inside their picture, `margin` pixels from its edges.
inline std::vector<std::uint64_t> viewsSeeing(const Flight& flight, const Eigen::Vector3d& position,
                                              double margin = 50) {
    std::vector<std::uint64_t> views;
    for (std::size_t index = 0; index < flight.cameras().size(); ++index) {
        const TrueCamera& camera = flight.cameras()[index];
        const auto pixel = camera.project(position);
        if (pixel && camera.sees(position) && pixel->x() > margin && pixel->y() > margin &&
            pixel->x() < camera.width - margin && pixel->y() < camera.height - margin)
            views.push_back(index);
    }
    return views;
}

inline std::vector<std::uint64_t> viewsSeeing(const Flight& flight, std::size_t circle, double margin = 50) {
    return viewsSeeing(flight, site::marks(site::MarkKind::Circle)[circle].position, margin);
}

/// Landmarks of a surveyed scene that serve as control points: among those seen in four photographs or more, the one
/// farthest along each of `directions` from their middle, then the one nearest the middle.
inline std::vector<std::uint64_t> controlLandmarks(const Bundle& scene,
                                                   std::initializer_list<Eigen::Vector2d> directions) {
    std::vector<std::uint64_t> seen;
    Eigen::Vector2d middle = Eigen::Vector2d::Zero();
    for (const auto& [id, landmark] : scene.landmarks)
        if (landmark.observations.size() >= 4) {
            seen.push_back(id);
            middle += landmark.position.head<2>();
        }
    middle /= double(std::max<std::size_t>(1, seen.size()));
    std::vector<std::uint64_t> chosen;
    const auto best = [&](const auto& score) {
        return *std::ranges::max_element(seen, {}, [&](std::uint64_t id) {
            return score(Eigen::Vector2d(scene.landmarks.at(id).position.head<2>() - middle));
        });
    };
    for (const Eigen::Vector2d& direction : directions)
        chosen.push_back(best([&](const Eigen::Vector2d& offset) { return offset.dot(direction); }));
    chosen.push_back(best([](const Eigen::Vector2d& offset) { return -offset.norm(); }));
    return chosen;
}

/// Clicks the view in the list, and waits until its photograph is shown.
inline void selectView(QvOrientationLocatePage& page, std::uint64_t viewId) {
    QListWidget& list = page.imageList();
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toULongLong() == viewId) {
            list.scrollToItem(list.item(row));
            click(*list.viewport(), list.visualItemRect(list.item(row)).center());
        }
    ASSERT_EQ(page.currentViewId(), viewId);
    ASSERT_TRUE(waitUntil([&] { return !page.renderArea().imageRect().isEmpty(); }));
}

/// Where the screen shows the photograph's `pixel`.
inline QPointF onScreen(QvOrientationRenderArea& area, const Eigen::Vector2d& pixel) {
    return area.viewportTransform().map(QPointF(pixel.x(), pixel.y()));
}

/// Selects the view in the list and the point in the combo, and clicks where the photograph shows `pixel`.
inline void markAtPixel(QvOrientationLocatePage& page, const QString& gcp, std::uint64_t viewId,
                        const Eigen::Vector2d& pixel) {
    selectView(page, viewId);
    chooseEntry(page.gcpCombo(), gcp);
    QvOrientationRenderArea& area = page.renderArea();
    const QPointF at = onScreen(area, pixel);
    click(*area.viewport(), QPointF(std::floor(at.x()), std::floor(at.y())));
}

/// As `markAtPixel`, the way a point on natural ground is marked well: the wheel turned over it until a pixel of the
/// photograph covers one of the screen or more, the click, and the wheel turned back as far.
inline void markZoomedIn(QvOrientationLocatePage& page, const QString& gcp, std::uint64_t viewId,
                         const Eigen::Vector2d& pixel) {
    selectView(page, viewId);
    chooseEntry(page.gcpCombo(), gcp);
    QvOrientationRenderArea& area = page.renderArea();
    constexpr int kMostNotches = 60;
    int notches = 0;
    for (; area.viewportTransform().m11() < 1 && notches < kMostNotches; ++notches)
        wheel(*area.viewport(), 1, onScreen(area, pixel));
    const QPointF at = onScreen(area, pixel);
    ASSERT_TRUE(area.viewport()->rect().contains(at.toPoint())) << "zoomed away from the point";
    click(*area.viewport(), QPointF(std::floor(at.x()), std::floor(at.y())));
    for (; notches > 0; --notches)
        wheel(*area.viewport(), -1, at);
}

/// Selects the view in the list and the mark's GCP in the combo, and clicks where the photograph shows the mark.
inline void markByMouse(QvOrientationLocatePage& page, const Flight& flight, const site::Mark& mark,
                        std::uint64_t viewId) {
    markAtPixel(page, QString::fromStdString(mark.name), viewId,
                flight.cameras()[viewId].project(mark.position).value());
}

inline void markByMouse(QvOrientationLocatePage& page, const Flight& flight, std::uint64_t circle,
                        std::uint64_t viewId) {
    markByMouse(page, flight, site::marks(site::MarkKind::Circle)[circle], viewId);
}

} // namespace support
