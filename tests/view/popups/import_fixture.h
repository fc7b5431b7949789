/// What the tests of the import dialogs share: files to import, a project, and the answers of PROJ's own tools.
#pragma once

#include "core/settings/setting.h"
#include "crs/cs_handler.h"
#include "crs/display_name.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"
#include "support/gui/gui.h"
#include "view/popups/crs/crs_component_selector.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/import/frozen_table.h"
#include "view/popups/import/load_dsv_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <gmock/gmock.h>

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

    /// Types the code into the source selector and takes it with Return.
    static void chooseSource(LoadDsvDialog& dialog, const QString& code) {
        CrsComponentSelector& source = dialog.crsSelectorWidget().sourceSelector();
        support::typeText(source.filterEdit(), code);
        support::hitKey(source.filterEdit(), Qt::Key_Return);
        ASSERT_EQ(CrsUtils::crsCodeText(source.crs()), code);
    }

    static void chooseColumns(LoadDsvDialog& dialog, const QStringList& labels) {
        for (int column = 0; column < labels.size(); ++column)
            support::chooseEntry(*dialog.columnCombo(column), labels[column]);
    }

    /// Opens the file with "Browse" as a user does.
    static void browse(LoadDsvDialog& dialog, const QString& path) {
        const auto chooser = support::expectFileDialog({path});
        support::clickOn(*dialog.browseFileButton());
    }

    std::shared_ptr<MorvaneProject> project = MorvaneProject::create();
    CsHandler handler = CsHandler::metric();
    QTemporaryDir m_folder;
};
