/*
 * Drives the profile tab and the profile calculation dialog through their widgets and checks the
 * results: menu entries, emitted values, filled-in options, stored settings and definition lines.
 * Every test starts from its own fixture, whose host supplies the project that the tab or dialog
 * is built on. The dialog tests pass in an options record by reference; construction loads
 * remembered values into it and acceptance writes the edits back to it and to the settings.
 * Anything a test stores or inserts beforehand must therefore precede construction.
 */
#include "crs/cs_handler.h"
#include "project/cad/geometry_data.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/tabs/profiles/profile_tab.h"
#include "view/tabs/profiles/profiles_list_model.h"
#include "view/tabs/results_fixture.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeView>

using namespace support;

namespace {

// The group number decides the tree row: profiles sharing one are gathered under a common parent,
// as P1 and P2 are below.
MorvaneProfile::Ptr profile(const QString& name, int group) {
    auto made = std::make_shared<MorvaneProfile>();
    made->setName(name);
    made->groupId = group;
    made->points2d = {{0, 0}, {1, 1}};
    made->setRendered(true);
    return made;
}

class Profiles : public testing::Test {
protected:
    // Runs after the host member is built but before any test body creates a tab or dialog.
    Profiles() { registerProjectMetaTypes(); }
    MorvaneProject& project() { return *host.project(); }
    FakeTabHost host;
};

// One table of the row menu: a profile row offers Delete, a group row and empty space nothing.
TEST_F(Profiles, TheContextMenuIsOfferedOnProfileRowsOnly) {
    project().insertProfile(profile("P1", 1));
    project().insertProfile(profile("P2", 1));
    project().insertProfile(profile("Q", 2));
    QvProfileTab tab(host);
    const ProfilesListModel& model = tab.treeModel();
    // The tester takes a non-const pointer, hence the cast. It stays alive to check the model's
    // consistency for the rest of the test.
    QAbstractItemModelTester tester(const_cast<ProfilesListModel*>(&model));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "P1 - P2");
    // Row 0 is the group holding P1 and P2, so its first child is P1. Q is alone in group 2 and
    // stands at top level as a profile row itself, which is why row 1 has a menu.
    const struct {
        QModelIndex index;
        bool hasMenu;
    } cases[] = {{model.index(0, 0), false},
                 {model.index(0, 0, model.index(0, 0)), true},
                 {model.index(1, 0), true},
                 {QModelIndex(), false}};
    for (const auto& [index, hasMenu] : cases) {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(index));
        EXPECT_EQ(bool(menu), hasMenu);
        if (menu) {
            EXPECT_EQ(entriesOf(*menu), (Entries{{"Delete", true}}));
        }
    }
}

// The fraction is dropped, not rounded: 4.9 is sent as 4. The box is not tied to the slider's
// limit, so 25.7 stays in it while 10 is sent.
TEST_F(Profiles, TheExaggerationSentIsTheSlidersWholeNumber) {
    QvProfileTab tab(host);
    show(tab);
    QSignalSpy sent(&tab, &QvProfileTab::verticalExaggerationChanged);
    typeText(tab.exaggerationBox(), "4.9");
    hitKey(tab.exaggerationBox(), Qt::Key_Return);
    // Stops here if nothing was emitted, because last() on an empty list is invalid.
    ASSERT_GE(sent.count(), 1);
    EXPECT_EQ(sent.last()[0].toFloat(), 4.0f);
    typeText(tab.exaggerationBox(), "25.7");
    hitKey(tab.exaggerationBox(), Qt::Key_Return);
    EXPECT_EQ(sent.last()[0].toFloat(), 10.0f) << "the slider ends at 10";
    EXPECT_DOUBLE_EQ(tab.exaggerationBox().value(), 25.7);
    EXPECT_FALSE(tab.deleteButton().isEnabled()) << "no profile is shown";
}

TEST_F(Profiles, TheCalculationDialogWritesMetresAndRemembersOnlyWhenAccepted) {
    const CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    ProfileCalculation::Options options;
    {
        QvProfileCalculationDialog dialog(project(), feet, options);
        // The dialog lives on the stack, so closing it must not delete it.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        closeWith(
            dialog,
            [&] {
                auto& boxes = *dialog.findChildren<QDoubleSpinBox*>().first();
                // Lengths are shown in the project unit: 0.1 m / 0.3048 is 0.328, displayed as
                // 0.33 ft.
                EXPECT_EQ(boxes.text(), "0.33 ft");
                setChecked(find<QCheckBox>(dialog), true);
                // The box is picked by its position among the children, so adding or reordering
                // spin boxes can change which one is typed into.
                typeText(*dialog.findChildren<QDoubleSpinBox*>()[3], "20");
            },
            "Select profile definition line");
    }
    EXPECT_TRUE(options.transverse);
    // 20 ft becomes 6.096 m, and the single box sets both the left and the right side.
    EXPECT_NEAR(options.transverseLeft, 20 * 0.3048, 1e-5);
    EXPECT_EQ(options.transverseLeft, options.transverseRight);
    // A fresh record, so the values checked below can only come from what the second dialog loads
    // on construction.
    ProfileCalculation::Options next;
    QvProfileCalculationDialog again(project(), feet, next);
    again.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(next.transverse) << "what was accepted is remembered";
    EXPECT_NEAR(next.transverseLeft, 20 * 0.3048, 1e-5);
}

TEST_F(Profiles, TheCalculationDialogKeepsTheKeysOfStoredSettings) {
    // The fallback of -1 makes a missing key stand out from the lengths expected here.
    const auto stored = [](const char* key) {
        return Setting<double>(QString("view/popups/QvProfileCalculateOptions/") + key, -1);
    };
    stored("points_distance").setValue(0.5);
    stored("transverse_length").setValue(12.5);
    ProfileCalculation::Options options;
    QvProfileCalculationDialog dialog(project(), CsHandler::metric(), options);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(options.pointsDistance, 0.5);
    EXPECT_EQ(std::pair(options.transverseLeft, options.transverseRight), std::pair(12.5f, 12.5f));
    EXPECT_EQ(options.segmentLength, 0.3) << "a key without a value keeps the record's";
    closeWith(
        dialog, [&] { typeText(find<QDoubleSpinBox>(dialog, "segmentLength"), "2"); },
        "Select profile definition line");
    // Accepting writes untouched values too: transverse_distance was not seeded here, yet 10 is
    // stored.
    EXPECT_EQ(stored("segment_length").value(), 2);
    EXPECT_EQ(stored("transverse_distance").value(), 10);
    EXPECT_EQ(stored("transverse_length").value(), 12.5);
    // The widget's object name must not become a settings key; the stored spelling is
    // segment_length.
    EXPECT_FALSE(Setting<double>("view/popups/QvProfileCalculateOptions/segmentLength", -1).isStored());
}

// A closed CAD line is profiled all round: its definition line comes back to the first vertex; an open one does not.
TEST_F(Profiles, FromCadAClosedLineRunsBackToItsFirstVertex) {
    // Near 5188100 a float can only step by 0.5, so vertices are small float offsets from an
    // origin held in doubles.
    const Eigen::Vector3d origin(576700, 5188100, 160);
    // Closing only sets the flag and adds no vertex, so the ring below has four corners until the
    // dialog repeats the first.
    const auto line = [](std::initializer_list<Eigen::Vector3f> corners, bool closed) {
        drawing::Line made;
        for (const Eigen::Vector3f& corner : corners)
            made.appendVertex(corner);
        made.closed = closed;
        return made;
    };
    MorvaneGeometryData& drawing = *project().geometryData();
    drawing.addLine(line({{10, 83, 2}, {19.5f, 83, 2}, {19.7f, 76, 2}, {10, 75.7f, 2}}, true), origin);
    drawing.addLine(line({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false), origin);
    ProfileCalculation::Options options;
    QvProfileCalculationDialog dialog(project(), CsHandler::metric(), options);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    show(dialog);
    // Prepared before the click, because the chooser has to be answered while the click is being
    // handled.
    const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& chooser) {
        setChecked(find<QCheckBox>(chooser), true);
        clickButton(chooser, "Calculate");
    });
    clickButton(dialog, "From CAD");
    ASSERT_TRUE(layers.wasAnswered());
    const QVector<QPolygonF> lines = dialog.cadDefinitionLines();
    ASSERT_EQ(lines.size(), 2);
    const QPolygonF& ring = lines[0];
    ASSERT_EQ(ring.size(), 5);
    EXPECT_EQ(ring.first(), ring.last());
    EXPECT_NEAR(ring[0].x(), 576710, 1e-3);
    EXPECT_NEAR(ring[0].y(), 5188183, 1e-3);
    double length = 0;
    for (int i = 1; i < ring.size(); ++i)
        length += std::hypot(ring[i].x() - ring[i - 1].x(), ring[i].y() - ring[i - 1].y());
    // The last term is the closing side, from y 75.7 back up to 83. Without it the length would
    // fall short by 7.3.
    EXPECT_NEAR(length, 9.5 + std::hypot(0.2, 7) + std::hypot(9.7, 0.3) + 7.3, 1e-3)
        << "every side, the closing one too";
    EXPECT_EQ(lines[1].size(), 3) << "an open line is taken as it stands";
}

} // namespace
