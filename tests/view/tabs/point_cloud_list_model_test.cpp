/*
 * Runs the tree model of point clouds, their classes and the external image groups against a fresh
 * project for each test. A test changes the project or edits through the model, then compares the
 * rows, roles and check states with what it expects, and counts signals to tell a repaint from a
 * rebuild. An item model tester in fatal mode is attached to the same model throughout, so a
 * broken index or row signal stops the run even where no expectation looks at it.
 */
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds_fixture.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QMimeData>
#include <QSignalSpy>

using namespace support;

namespace {

class PointCloudTree : public testing::Test {
protected:
    // The body runs after the members below are built, so the meta types are registered once the
    // empty model exists but before a test adds its first cloud.
    PointCloudTree() { registerProjectMetaTypes(); }

    /// The texts of the rows under `parent`, each followed by those of its children in brackets.
    QString shape(const QModelIndex& parent = {}) const {
        // Recurses depth first. A leaf gives an empty text and so gets no brackets, as in "Point
        // Clouds [B, A, C]".
        QStringList rows;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const QString children = shape(index);
            rows << index.data().toString() + (children.isEmpty() ? QString() : " [" + children + "]");
        }
        return rows.join(", ");
    }

    // Assumes that the cloud group is the first top-level row. Ask again after a rebuild instead
    // of keeping the index.
    QModelIndex cloudRow(int row) const { return model.index(row, 0, model.index(0, 0)); }

    // The order matters: the model is built on the project and the tester on the model, and they
    // are destroyed the other way round.
    MorvaneProject::Ptr project = MorvaneProject::create();
    PointCloudListModel model{project};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(PointCloudTree, ShowsCloudsWithTheirClassesAndTheOtherObjects) {
    QSignalSpy states(&model, &PointCloudListModel::stateChanged);
    EXPECT_EQ(model.rowCount(), 0) << "an empty project has not even groups";

    project->addPointCloud(gridOfPoints("only class 0", 10));
    auto classified = gridOfPoints("classified", 10, MorvanePointCloud::GROUND);
    // Four of the ten points leave GROUND for NA, 8, 63 and 70, so five classes remain to be
    // listed.
    classified->storedPoints()[0].setClassCode(MorvanePointCloud::NA);
    classified->storedPoints()[1].setClassCode(8);
    classified->storedPoints()[2].setClassCode(63);
    classified->storedPoints()[3].setClassCode(70);
    project->addPointCloud(classified);
    classified->setPointClassInfo(70, {true, "Kerbs"});
    auto group = std::make_shared<MorvaneExternalViewGroup>("Scans");
    project->addExternalViewGroup(group);

    // Class rows are sorted by code. A cloud with nothing but class 0 gets no class rows, and
    // codes 8 and 63 appear as bare numbers.
    EXPECT_EQ(shape(), "Point Clouds [only class 0, classified [0 - Never classified, 2 - Ground, 8, 63, 70 - Kerbs]], "
                       "External images [Scans]");
    const QModelIndex classes = cloudRow(1);
    EXPECT_TRUE(model.index(3, 0, classes).data(Qt::FontRole).value<QFont>().italic()) << "63";
    EXPECT_FALSE(model.index(4, 0, classes).data(Qt::FontRole).value<QFont>().italic()) << "70";
    EXPECT_EQ(model.index(1, 0, classes).data(Qt::UserRole).value<MorvanePointCloud::Code>(), 2);
    EXPECT_EQ(cloudRow(1).data(Qt::UserRole).value<MorvanePointCloud::Ptr>(), classified);
    EXPECT_EQ(model.aggregateCheckState(), Qt::Checked);
    EXPECT_GT(states.count(), 0);

    // Setting the flag is followed by the notification, as the model has to learn of the change.
    // One hidden cloud of two then makes the aggregate state partial.
    classified->setRendered(false);
    classified->notifyRenderChanged();
    EXPECT_EQ(model.aggregateCheckState(), Qt::PartiallyChecked);
    EXPECT_EQ(cloudRow(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
}

TEST_F(PointCloudTree, ShowingAClassOrRenamingRepaintsWithoutRebuilding) {
    auto cloud = gridOfPoints("cloud", 10, MorvanePointCloud::GROUND);
    cloud->storedPoints()[0].setClassCode(MorvanePointCloud::BUILDING);
    project->addPointCloud(cloud);
    // Taken after the cloud was added, so that only the edits below can raise the count.
    const int rebuilds = model.rebuildCount();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);

    // The classes present are 2 and 6, so row 1 is the building class. The same index is used
    // through all the edits, which works only as long as none of them resets the model.
    const QModelIndex building = model.index(1, 0, cloudRow(0));
    ASSERT_TRUE(model.setData(building, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(cloud->pointClasses().at(MorvanePointCloud::BUILDING).visible);
    EXPECT_TRUE(building.isValid()) << "the row that was edited is still there";
    EXPECT_EQ(building.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_TRUE(model.setData(building, "Houses", Qt::EditRole));
    EXPECT_EQ(building.data().toString(), "6 - Houses");
    EXPECT_TRUE(model.setData(cloudRow(0), "renamed", Qt::EditRole));
    EXPECT_EQ(cloud->name(), "renamed");
    // A blank name is refused, and the row keeps the one it had.
    for (const char* blank : {"", "  "}) {
        EXPECT_FALSE(model.setData(cloudRow(0), blank, Qt::EditRole));
        EXPECT_FALSE(model.setData(building, blank, Qt::EditRole));
    }
    EXPECT_EQ(cloud->name(), "renamed");
    EXPECT_EQ(building.data().toString(), "6 - Houses");

    EXPECT_EQ(model.rebuildCount(), rebuilds);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(repaints.count(), 0);

    // A new class is a new row.
    cloud->setClassOfPoints(std::vector<std::size_t>{1}, MorvanePointCloud::WATER);
    EXPECT_EQ(model.rebuildCount(), rebuilds + 1);
    // Point 0 is building, point 1 is now water and the other eight are still ground: three rows.
    EXPECT_EQ(model.rowCount(cloudRow(0)), 3);
}

/// A cloud renamed outside the tree, as "Save point cloud as" names it after its file, is announced to the tree's
/// views, which repaint only what they are told of.
TEST_F(PointCloudTree, ACloudRenamedElsewhereIsAnnouncedToTheViews) {
    const auto cloud = gridOfPoints("PointCloud_2027_01_03", 10);
    project->addPointCloud(cloud);
    QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    cloud->setName("beach-cloud");
    cloud->notifyModelChanged();
    // Either announcement will do: a reset, or a dataChanged whose range has the cloud's parent
    // and spans row 0. The signal's first two arguments are the top left and bottom right index.
    const bool announced = resets.count() > 0 || std::ranges::any_of(repaints, [&](const QList<QVariant>& signal) {
                               const auto first = signal[0].value<QModelIndex>(), last = signal[1].value<QModelIndex>();
                               return first.parent() == cloudRow(0).parent() && first.row() <= 0 && last.row() >= 0;
                           });
    EXPECT_TRUE(announced);
    EXPECT_EQ(cloudRow(0).data().toString(), "beach-cloud");
}

TEST_F(PointCloudTree, DragsACloudBetweenRowsOnly) {
    for (const char* name : {"A", "B", "C"})
        project->addPointCloud(gridOfPoints(name, 10));
    // Moves by way of mime data, as a view does. The target `to` is the gap between rows, counted
    // before the move, and -1 is how Qt reports a drop on the parent itself.
    const auto drop = [&](int from, int to) {
        std::unique_ptr<QMimeData> data(model.mimeData({cloudRow(from)}));
        return model.dropMimeData(data.get(), Qt::MoveAction, to, 0, model.index(0, 0));
    };
    EXPECT_FALSE(drop(1, -1)) << "onto a row";
    EXPECT_TRUE(drop(1, 0));
    EXPECT_EQ(shape(), "Point Clouds [B, A, C]");
    EXPECT_EQ(project->pointClouds()[0]->name(), "B");
    // B is in row 0 and gap 3 lies behind the last row, so A, C, B results.
    EXPECT_TRUE(drop(0, 3));
    EXPECT_EQ(shape(), "Point Clouds [A, C, B]");
}

} // namespace
