/// What the tests of the import dialogs share: files to import, a project, and the answers of PROJ's own tools.
#pragma once

#include "core/settings/setting.h"
#include "crs/cs_handler.h"
#include "crs/display_name.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/view/gcp_marking.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/import/frozen_table.h"
#include "view/popups/import/load_dsv_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <gmock/gmock.h>

/// Two points given in the file in one CRS, which must land where cs2cs puts them in the project's.
struct TruthCase {
    const char* name;
    QString project; ///< As cs2cs names it.
    QString source;
    QString vertical;      ///< The entry of the source's vertical CRS, if any.
    QStringList columns;   ///< The labels of the three coordinate columns, in the file's order.
    Eigen::Vector3d first; ///< In the file, in its order and units.
    Eigen::Vector3d second;

    /// In metres and in the project's CRS, east first.
    Eigen::Vector3d expected(const Eigen::Vector3d& inFile) const {
        return support::cs2cs(vertical.isEmpty() ? source : source + "+" + vertical.section(' ', 0, 0), project,
                              inFile);
    }
    /// Two records "A" and "B" after a comment.
    QByteArray records() const {
        return QString::asprintf("# name a b c\nA %.6f %.6f %.6f\nB %.6f %.6f %.6f\n", first[0], first[1], first[2],
                                 second[0], second[1], second[2])
            .toUtf8();
    }
};

/// A foot CRS with its heights in feet, a CRS whose first axis points north, and WGS 84.
inline const TruthCase kTruthCases[] = {
    {"feet",
     "EPSG:6345+EPSG:5703",
     "EPSG:9748",
     "EPSG:6360 — NAVD88 height (ftUS)",
     {"Easting", "Northing", "Elevation"},
     {700000, 1200000, 500},
     {701500.5, 1198000.25, 480}},
    {"north_first",
     "EPSG:25833",
     "EPSG:3006",
     {},
     {"Northing", "Easting", "Elevation"},
     {6650000, 500000, 30},
     {6651234.5, 501111.25, 35}},
    {"wgs84",
     "EPSG:32633",
     "EPSG:4326",
     {},
     {"Latitude", "Longitude", "Altitude"},
     {60.1, 15.2, 210},
     {60.1012, 15.2034, 215.5}},
};

using support::browse;
using support::chooseColumns;
using support::chooseSource;

class ImportDialogTest : public testing::Test {
protected:
    static constexpr double kMillimetre = 0.001;
    static constexpr double kUsFoot = 1200.0 / 3937;

    ImportDialogTest() { settings_store::remove("view"); }

    QString file(const QByteArray& content, const QString& name) {
        const QString path = m_folder.filePath(name);
        support::writeBytes(path, content);
        return path;
    }

    /// Chooses the source CRS and the columns of the case.
    static void describe(LoadDsvDialog& dialog, const TruthCase& truth, const QString& nameColumn) {
        chooseSource(dialog, truth.source);
        if (!truth.vertical.isEmpty())
            support::chooseEntry(dialog.crsSelectorWidget().sourceSelector().verticalCombo(), truth.vertical);
        chooseColumns(dialog, QStringList{nameColumn} + truth.columns);
    }

    /// The window's stand-in, whose project and handler the dialogs show.
    support::FakeHost host;
    std::shared_ptr<MorvaneProject>& project = host.currentProject;
    CsHandler& handler = host.handler;
    QTemporaryDir m_folder;
};
