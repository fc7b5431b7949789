/// Where the window's file dialogs start and what they remember, as a user meets them on a fresh profile: nothing that
/// is saved at a dialog's own start folder may go where the program removes files when it quits.
#include "core/files/folders.h"
#include "project/project.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/view/view_fixture.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/widget_settings.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTreeView>

using namespace support;

namespace {

class FileDialogFolders : public WindowFixture {
protected:
    FileDialogFolders() { forgetFolders(); }
    ~FileDialogFolders() override { forgetFolders(); }

    static void forgetFolders() {
        for (const QString& purpose : QStringList{"point_cloud", "project", WidgetSettings::kAnyPurpose})
            WidgetSettings::kLastFolder.arg(purpose).remove();
    }

    /// A project of photographs in `folder` with one cloud, opened from its file, so that the current folder is the
    /// program's temporary one.
    void startWithCloud() {
        const auto project = orientedPhotographs();
        auto cloud = gridCloud(3);
        cloud->setName("kept");
        project->addPointCloud(cloud);
        project->setFilePath(folder.filePath("site.qvx"));
        start({project->filePath()});
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
        ASSERT_TRUE(isInDisposableFolder(QDir::currentPath())) << "the window works in its temporary folder";
    }

    /// Chooses "Save as..." in the row menu of the project's first cloud, as a user does with the pointer.
    void saveFirstCloudFromItsRow() {
        showTab(window->view().sideTabs(), "Point clouds");
        QvPointCloudTab& tab = window->view().pointCloudTab();
        QTreeView& tree = tab.tree();
        ASSERT_TRUE(waitUntil([&] { return tab.isVisible() && tree.model()->rowCount() > 0; }));
        const QModelIndex group = tree.model()->index(0, 0);
        tree.expand(group);
        const QModelIndex row = tree.model()->index(0, 0, group);
        ASSERT_TRUE(row.isValid());
        tree.scrollTo(row);
        const QPointF place = QRectF(tree.visualRect(row)).center();
        click(*tree.viewport(), place);
        ASSERT_TRUE(chooseFromPoppedMenu("Save as...", [&] { requestContextMenu(*tree.viewport(), place); }))
            << "in the row menu";
    }

    /// The file dialog's own start folder, where it is accepted with `name` typed.
    ExpectedDialog acceptAtStartFolder(const QString& name, QString* start) {
        return expectDialog<QFileDialog>([name, start](QFileDialog& dialog) {
            *start = dialog.directory().absolutePath();
            auto& field = *dialog.findChild<QLineEdit*>("fileNameEdit");
            field.selectAll();
            typeText(field, name);
            hitKey(field, Qt::Key_Return);
        });
    }
};

TEST_F(FileDialogFolders, ACloudSavedFromItsRowAtTheDialogsStartIsKeptAfterQuit) {
    startWithCloud();
    QString start;
    {
        const auto dialog = acceptAtStartFolder("kept.ply", &start);
        const auto options = expectDialog<LoadSaveDialog>([](LoadSaveDialog& shown) { clickButton(shown, "OK"); });
        saveFirstCloudFromItsRow();
    }
    ASSERT_TRUE(waitUntilNoJobRuns());
    EXPECT_EQ(takeJobError(), "");
    EXPECT_EQ(start, folder.path()) << "without a remembered folder the dialog starts in the project's";
    const QString saved = QDir(start).filePath("kept.ply");
    EXPECT_FALSE(isInDisposableFolder(saved));

    // Quit: the window goes, and with the process its temporary folder.
    window.reset();
    EXPECT_TRUE(QFileInfo(saved).isFile()) << saved.toStdString();
    EXPECT_EQ(WidgetSettings::kLastFolder.arg("point_cloud").value(), folder.path());
}

/// Each remembered or proposed folder that cannot be used is passed over, in the order that users expect.
TEST_F(FileDialogFolders, StartFolderSkipsWhatIsGoneOrRemoved) {
    startWithCloud();
    const QTemporaryDir elsewhere;
    const QString gone = elsewhere.filePath("gone");
    const QString working = QDir::currentPath();
    const QString intermediate = tempDirectory(folder.path()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(intermediate));
    struct Case {
        const char* what;
        QString proposed, rememberedForKey, rememberedForAny, expected;
    };
    const std::vector<Case> cases = {
        {"nothing remembered: the project's folder", {}, {}, {}, folder.path()},
        {"a remembered folder", {}, elsewhere.path(), {}, elsewhere.path()},
        {"a remembered folder that is gone", {}, gone, {}, folder.path()},
        {"the folder of any dialog", {}, gone, elsewhere.path(), elsewhere.path()},
        {"the working folder, remembered by an old run", {}, working, ".", folder.path()},
        {"intermediate files, proposed", intermediate, {}, {}, folder.path()},
        {"a proposed folder", elsewhere.path(), folder.path(), {}, elsewhere.path()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        forgetFolders();
        if (!each.rememberedForKey.isEmpty())
            WidgetSettings::kLastFolder.arg("point_cloud").setValue(each.rememberedForKey);
        if (!each.rememberedForAny.isEmpty())
            WidgetSettings::kLastFolder.arg(WidgetSettings::kAnyPurpose).setValue(each.rememberedForAny);
        EXPECT_EQ(QvUtils::startFolder("point_cloud", each.proposed), each.expected);
    }

    // A choice inside the working folder is not remembered.
    forgetFolders();
    const QString inside = QDir(working).filePath("cloud.ply");
    {
        const auto dialog = expectFileDialog({inside});
        EXPECT_EQ(QvUtils::getSaveFileName("point_cloud", window.get(), "Save", working), inside);
    }
    EXPECT_EQ(WidgetSettings::kLastFolder.arg("point_cloud").valueOr(QString()), QString());

    // Without a project's folder: the home folder.
    window.reset();
    EXPECT_EQ(QvUtils::startFolder("point_cloud"), QDir::homePath());
}

TEST_F(FileDialogFolders, ASaveDialogRefusesAFolderThatDoesNotExist) {
    start();
    const QString missing = folder.filePath("no such folder/cloud.las");
    QString message;
    const auto refusal = expectDialog<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        clickButton(box, "OK");
    });
    const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& shown) {
        auto& field = *shown.findChild<QLineEdit*>("fileNameEdit");
        typeText(field, missing);
        hitKey(field, Qt::Key_Return);
        EXPECT_TRUE(shown.isVisible()) << "the dialog stays open";
        shown.reject();
    });
    EXPECT_EQ(QvUtils::getSaveFileName("point_cloud", window.get(), "Save", folder.path()), QString());
    EXPECT_THAT(message.toStdString(), testing::HasSubstr(QFileInfo(missing).absolutePath().toStdString()));
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("does not exist"));
}

} // namespace
