/*
 * Exercises what the object tabs have in common, using the point cloud tab as the example: when
 * render requests are sent, which tools exclude each other, how deletion asks, and when buttons
 * are enabled. Each tab test starts with the clouds A and B of 100 points, and the expected texts,
 * rows and counts build on that. Tests act through buttons and menus, then look at the project or
 * at signals. The last test needs no tab and checks the flat list model directly against a
 * project's list.
 */
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds_fixture.h"
#include "view/tabs/object_list_model.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

using namespace support;

namespace {

// The tab is created by its member initialiser, before the constructor's body adds the clouds. It
// therefore learns of A and B from the project's changes, not from a list that is already filled.
class TabTemplate : public testing::Test {
protected:
    TabTemplate() {
        registerProjectMetaTypes();
        project().addPointCloud(gridOfPoints("A", 100));
        project().addPointCloud(gridOfPoints("B", 100));
    }

    MorvaneProject& project() { return *host.project(); }
    // The cast is not checked at run time, so the text must belong to a QPushButton.
    QPushButton& button(const QString& text) { return static_cast<QPushButton&>(findButton(*tab, text)); }

    FakeTabHost host;
    std::unique_ptr<QvPointCloudTab> tab = std::make_unique<QvPointCloudTab>(host);
};

TEST_F(TabTemplate, SendsTheRenderThatWaitedWhenItIsShown) {
    // The spy is attached before the first show, because each show sends one request: two shows
    // make the count 2.
    QSignalSpy requests(tab.get(), &QvTabBase::renderRequested);
    tab->show();
    tab->hide();
    tab->show();
    ASSERT_EQ(requests.count(), 2);
    EXPECT_FALSE(requests[1][0].toBool()) << "nothing was pending";

    tab->hide();
    // Asks with false, yet the request sent at the next show carries true. A request made while
    // the tab is visible goes out at once with its own argument, as the last step shows.
    tab->requestRender(false);
    EXPECT_EQ(requests.count(), 2) << "a hidden tab only remembers";
    tab->show();
    ASSERT_EQ(requests.count(), 3);
    EXPECT_TRUE(requests[2][0].toBool()) << "what waited frames the view";

    tab->requestRender(false);
    ASSERT_EQ(requests.count(), 4);
    EXPECT_FALSE(requests[3][0].toBool());
}

TEST_F(TabTemplate, SnappingAndMeasuringExcludeEachOther) {
    support::show(*tab);
    // The tools act on the host's controller, so it has to run before a button is clicked.
    ASSERT_TRUE(waitUntil([&] { return host.controller->isRunning(); }));
    MorViewModel& model = host.viewModel();
    clickOn(button("Measurement"));
    // The controller changes its tool with a delay, so its state is waited for, while the buttons
    // and the model are checked directly.
    ASSERT_TRUE(waitUntil([&] { return host.controller->isMeasureTool(); }));
    EXPECT_TRUE(button("Measurement").isChecked());

    clickOn(button("Point snapping"));
    EXPECT_TRUE(model.pointSnapping.value);
    EXPECT_FALSE(button("Measurement").isChecked());
    EXPECT_TRUE(waitUntil([&] { return host.controller->currentTool() == cad::Controller::NoTool; }));

    // The other direction: choosing measurement while snapping is on must switch snapping off, in
    // the model as well as on its button.
    clickOn(button("Measurement"));
    EXPECT_FALSE(model.pointSnapping.value);
    EXPECT_FALSE(button("Point snapping").isChecked());

    model.setPointSnappingEnabled(false);
    EXPECT_FALSE(button("Point snapping").isEnabled()) << "the button follows its entry";
    model.setPointSnapping(true);
    EXPECT_FALSE(model.pointSnapping.value) << "a disabled entry ignores a change";
}

TEST_F(TabTemplate, AsksForEachObjectAndKeepsWhatWasConfirmedBeforeCancel) {
    support::show(*tab);
    {
        // Both questions come from one click. A is confirmed and deleted, and cancelling at B does
        // not bring it back, so B alone remains.
        const auto first = expectMessage("Do you want to delete A?", QMessageBox::Yes);
        const auto second = expectMessage("Do you want to delete B?", QMessageBox::Cancel);
        clickOn(button("Delete"));
    }
    ASSERT_EQ(project().pointClouds().size(), 1u);
    EXPECT_EQ(project().pointClouds().front()->name(), "B");

    // One object gets no "Yes to all".
    const auto only = expectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_FALSE(box.button(QMessageBox::YesToAll));
        box.button(QMessageBox::No)->click();
    });
    clickOn(button("Delete"));
    EXPECT_EQ(project().pointClouds().size(), 1u);
}

/// "Delete" stands under "Save as..." in a row's menu. It names the cloud, and Return, or a second click where the
/// menu was, keeps it: nothing brings a deleted cloud back.
TEST_F(TabTemplate, DeleteInARowsMenuAsksNamingTheCloudAndKeepsItByDefault) {
    tab->resize(400, 600);
    support::show(*tab);
    QTreeView& tree = tab->tree();
    const QModelIndex group = tree.model()->index(0, 0);
    // A row inside a collapsed group has no visible rectangle, so the group is expanded before the
    // click position is computed.
    tree.expand(group);
    const QModelIndex row = tree.model()->index(0, 0, group);
    ASSERT_EQ(row.data().toString(), "A");
    // visualRect works in the viewport's coordinates, which is why the menu is requested on the
    // viewport and not on the tree.
    const QPointF place = QRectF(tree.visualRect(row)).center();
    const auto chooseDelete = [&] {
        EXPECT_TRUE(chooseFromPoppedMenu("Delete", [&] { requestContextMenu(*tree.viewport(), place); }));
    };
    QString asked;
    {
        // Return presses the box's default button. That both clouds are still there afterwards
        // shows that the default is not "Yes".
        const auto question = expectDialog<QMessageBox>([&asked](QMessageBox& box) {
            asked = box.text();
            hitKey(box, Qt::Key_Return);
        });
        chooseDelete();
    }
    EXPECT_EQ(asked, "Do you want to delete A?");
    ASSERT_EQ(project().pointClouds().size(), 2u) << "Return keeps the cloud";

    {
        const auto yes = expectMessage("Do you want to delete A?", QMessageBox::Yes);
        chooseDelete();
    }
    ASSERT_EQ(project().pointClouds().size(), 1u);
    EXPECT_EQ(project().pointClouds().front()->name(), "B");
}

TEST_F(TabTemplate, DeleteNeedsARenderedObjectAndUndoAStep) {
    EXPECT_TRUE(button("Delete").isEnabled());
    EXPECT_FALSE(button("Undo").isEnabled());
    const auto& clouds = project().pointClouds();
    // Three of the 100 points are selected, so deleting leaves 97, and undoing restores 100 and
    // makes a step available to redo.
    clouds[0]->setSelected(std::vector<std::size_t>{0, 1, 2}, true);
    clickOn(button("Delete selected"));
    EXPECT_EQ(clouds[0]->size(), 97u);
    EXPECT_TRUE(button("Undo").isEnabled());
    clickOn(button("Undo"));
    EXPECT_EQ(clouds[0]->size(), 100u);
    EXPECT_TRUE(button("Redo").isEnabled());

    // The flag is changed first and announced afterwards, so that the buttons are judged by the
    // new state.
    for (const auto& cloud : clouds) {
        cloud->setRendered(false);
        cloud->notifyRenderChanged();
    }
    EXPECT_FALSE(button("Delete").isEnabled());
    // The step undone above has not been redone, so the button is disabled because no cloud is
    // rendered, not for want of a step.
    EXPECT_FALSE(button("Redo").isEnabled()) << "only rendered objects count";
}

/// The flat model follows the list one row at a time, and never resets.
TEST(ObjectListModel, FollowsItsListRowByRow) {
    registerProjectMetaTypes();
    auto project = MorvaneProject::create();
    ObjectListModel<MorvanePointCloud> model(project->pointClouds());
    // The tester checks the model's consistency as it changes and aborts the run at the first
    // violation, so much is verified here without an explicit expectation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy checks(&model, &QAbstractItemModel::dataChanged);

    for (const char* name : {"A", "B", "C"})
        project->addPointCloud(gridOfPoints(name, 30));
    EXPECT_EQ(inserted.count(), 3);
    // Moves one row from position 2 to position 0, which turns A, B, C into C, A, B.
    project->movePointClouds(2, 1, 0);
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data().toString();
        return shown;
    };
    EXPECT_EQ(names(), QStringList({"C", "A", "B"}));

    // Row 1 is A after the move. Edits through the model must reach the project's own cloud, so
    // the checks read the project and not the model.
    const QModelIndex second = model.index(1);
    EXPECT_TRUE(model.setData(second, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(project->pointClouds()[1]->isRendered());
    EXPECT_TRUE(model.setData(second, "renamed", Qt::EditRole));
    EXPECT_EQ(project->pointClouds()[1]->name(), "renamed");
    EXPECT_GE(checks.count(), 1);

    // Removes C from the front; the renamed A and B move up, still without a reset.
    project->removePointClouds({project->pointClouds()[0]});
    EXPECT_EQ(names(), QStringList({"renamed", "B"}));
    EXPECT_EQ(resets.count(), 0);
}

} // namespace
