/*
 * Tests the profile charts on three levels: the functions that choose steps, ranges and labels,
 * the view that draws and edits the profiles, and the viewer window with its buttons and exports.
 * crossSection supplies the same small profile throughout, whose vertices the editing tests
 * address by index. Profiles go into the project first, reloadProfiles takes them into the view,
 * and ensureBuilt completes the charts before anything is measured. Positions are then mapped from
 * a profile's station and height through its chart transform to the screen, where the tests click,
 * drag or look at pixels.
 */
#include "core/settings/languages.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/render2d/profile/profile_viewer.h"

#include <QGraphicsScene>
#include <QPushButton>
#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace ProfileRenderUtility;

namespace {

// Large map coordinates with fractions, so that a loss of precision would show, and a height that
// differs from zero.
const Eigen::Vector3d kOrigin(500000.25, 5000000.75, 100);

/// A cross-section 40 m long, heights relative to its origin.
MorvaneProfile::Ptr crossSection(int groupId, double originHeight = kOrigin.z(), bool withPoints = true) {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->setName(QString("Section %1").arg(groupId));
    profile->setRendered(true);
    profile->groupId = groupId;
    // Line and points hold heights above this origin. Profiles with different origin heights in
    // one chart are therefore shifted against each other by the view's height offset.
    profile->origin = {kOrigin.x(), kOrigin.y(), originHeight};
    profile->definitionLine = QPolygonF()
                              << QPointF(kOrigin.x(), kOrigin.y()) << QPointF(kOrigin.x() + 40, kOrigin.y());
    // Five vertices as station and height. Several tests name them by index and compare the whole
    // line after an edit, so changing one here changes what those tests expect.
    profile->line2d = QPolygonF({{0, 1}, {10, 3}, {20, 2}, {30, 5}, {40, 1}});
    // 81 points with heights between 1 and 5, the range of the vertices above.
    if (withPoints)
        for (double x = 0; x <= 40; x += 0.5)
            profile->points2d << QPointF(x, 1 + 4 * std::abs(std::sin(x / 13)));
    return profile;
}

MorvaneProfile::Ptr withHeights(double low, double high, double length) {
    // An origin height of 0 makes the given heights absolute, so the axis limits can be read
    // straight from low and high.
    auto profile = crossSection(0, 0);
    // The station axis follows the length of this line, not the points, so the two have to be kept
    // in step.
    profile->definitionLine = QPolygonF() << QPointF(0, 0) << QPointF(length, 0);
    profile->points2d = {{0, low}, {length, high}};
    return profile;
}

} // namespace

TEST(ProfileChart, NiceStepsRunOneTwoTwoAndAHalfFive) {
    // A raw step goes up to the next of 1, 2, 2.5 or 5 times a power of ten: 0.3 passes 0.25 and
    // becomes 0.5, 7 becomes 10, and 1 stays. Zero, negative and NaN input falls back to 1, so
    // that no axis gets a step it cannot advance by.
    const std::vector<std::pair<double, double>> cases = {
        {1.7666, 2}, {10.43, 20}, {0.3, 0.5}, {2.2, 2.5}, {7, 10}, {1, 1}, {0, 1}, {-3, 1}, {std::nan(""), 1}};
    for (const auto& [raw, step] : cases)
        EXPECT_NEAR(niceStep(raw), step, 1e-12) << raw;
}

TEST(ProfileChart, HeightAxisCoversThePointsInWholeSteps) {
    const CsHandler metres = CsHandler::fromUnit("m", 1);
    const MorvaneProfile::Vector rendered = {withHeights(101.234, 118.9, 73)};
    MorvaneProfile::Vector sorted;
    GroupMap groups;
    HeightOffsets offsets;
    // Fills sorted, groups and offsets; computeRenderInfo reads the sorted list and the offsets,
    // so this comes first.
    groupProfiles(rendered, sorted, groups, offsets);
    const RenderInfo info = computeRenderInfo(10, rendered, sorted, offsets, metres);
    // The points span 17.666, which over 10 intervals is 1.7666 and rounds up to 2. The limits
    // then go outwards to whole steps: 101.234 down to 100 and 118.9 up to 120.
    EXPECT_DOUBLE_EQ(info.heightStep, 2);
    EXPECT_DOUBLE_EQ(info.heightMin, 100);
    EXPECT_DOUBLE_EQ(info.heightMax, 120);
    const StationAxis stations = stationAxis(73, metres);
    // The 73 m of the definition line end between the steps at 60 and 80, so the axis runs on to
    // 80.
    EXPECT_DOUBLE_EQ(stations.step, 20);
    EXPECT_DOUBLE_EQ(stations.end, 80);

    QGraphicsScene scene;
    QList<QGraphicsItem*> labels;
    drawHeightGrid(false, scene, QPen(), Qt::white, QTransform(), 0, 73, 0, 100, 120, 2, 0.01f, 0.01f, 2, labels,
                   metres);
    // From 100 to 120 in steps of 2 there are 11 heights but 10 labels: the last one reads 118,
    // and the top of the chart has none.
    ASSERT_EQ(labels.size(), 10);
    EXPECT_EQ(static_cast<QGraphicsSimpleTextItem*>(labels.back())->text(), "118.00");
}

TEST(ProfileChart, FlatOrEmptyProfilesStillGetAnAxis) {
    const CsHandler metres = CsHandler::fromUnit("m", 1);
    // One profile has length but no height range, the other has neither. Both would give a step of
    // zero if the range were simply divided.
    for (const auto& profile : {withHeights(5, 5, 20), withHeights(5, 5, 0)}) {
        // Picks out the profile of zero length and takes its points away, so that it stands for
        // the empty case.
        if (profile->definitionLine.last().x() == 0)
            profile->points2d.clear();
        const MorvaneProfile::Vector rendered = {profile};
        MorvaneProfile::Vector sorted;
        GroupMap groups;
        HeightOffsets offsets;
        groupProfiles(rendered, sorted, groups, offsets);
        const RenderInfo info = computeRenderInfo(10, rendered, sorted, offsets, metres);
        EXPECT_GT(info.heightStep, 0);
        // The strict comparisons matter: an axis whose ends coincide has no extent to scale a
        // chart by.
        EXPECT_GT(info.heightMax, info.heightMin);
        const StationAxis stations = stationAxis(shortestDefinitionLength({profile}), metres);
        EXPECT_GT(stations.step, 0);
        EXPECT_GT(stations.end, stations.start);
    }
}

TEST(ProfileChart, TransverseChartEndsWithItsDistanceFromTheCrossing) {
    const CsHandler metres = CsHandler::fromUnit("m", 1);
    QGraphicsScene scene;
    QList<QGraphicsItem*> labels;
    // 10 m to the left of the longitudinal profile and 30 m to the right.
    drawStationGrid(false, scene, QPen(), QPen(), Qt::white, QTransform(), 10, 40, 0, 0, 10, 5, 0.01f, 2, labels,
                    metres);
    QStringList texts;
    for (QGraphicsItem* item : labels)
        texts << static_cast<QGraphicsSimpleTextItem*>(item)->text();
    // Labels count from the crossing, not from the left end: 40 m in all with 10 m on the left run
    // from -10 to 40 - 10 = 30. The end is labelled although a step may not fall on it.
    EXPECT_EQ(texts.front(), "-10.00");
    EXPECT_TRUE(texts.contains("0.00"));
    EXPECT_EQ(texts.back(), "30.00");
}

TEST(ProfileChart, TransverseProfilesAreFoundWithinAMillimetre) {
    auto across = std::make_shared<MorvaneTransverseProfile>();
    across->setRendered(true);
    across->id = 7;
    // A sum of floats, as computed distances are, which is why the search allows a tolerance
    // instead of asking for equality.
    across->transverseDistanceStart = 0.1f + 0.2f;
    // The ordinary cross-section comes first and has to be passed over, as it is not a transverse
    // profile.
    const MorvaneProfile::Vector sorted = {crossSection(0), across};
    EXPECT_EQ(findTransverseProfile(sorted, 0, 7, 0.3f), across);
    // 0.31 is ten millimetres away and is not found; in the next line the distance fits but the id
    // does not.
    EXPECT_EQ(findTransverseProfile(sorted, 0, 7, 0.31f), nullptr);
    EXPECT_EQ(findTransverseProfile(sorted, 0, 8, 0.3f), nullptr);
}

// Holds a project and a view on it. The view is declared last because it is built from the handler
// and the project, and so it is also destroyed before them.
class ProfileViewTest : public testing::Test {
protected:
    ProfileViewTest() : m_view(&m_csHandler, m_project) { m_view.resize(640, 480); }

    // Puts the profiles in the project and brings the view to a state that can be measured. The
    // exaggeration is set before the reload so that the charts are laid out with it; ensureBuilt
    // then completes them at once, and the events let the layout of the shown window settle.
    void showProfiles(const MorvaneProfile::Vector& profiles, float exaggeration = 1) {
        for (const MorvaneProfile::Ptr& profile : profiles)
            m_project->insertProfile(profile);
        m_view.setVerticalExaggeration(exaggeration);
        m_view.reloadProfiles(true);
        support::show(m_view);
        m_view.ensureBuilt();
        support::processEvents();
    }

    // Gives the viewport pixel of a station and height as the profile stores them. The height
    // offset is taken off first, because the chart transform works on the heights of the whole
    // chart and not on those of one profile.
    QPoint screenOf(const MorvaneProfile::Ptr& profile, QPointF point) const {
        return m_view.mapFromScene(
            m_view.chartTransformOf(profile).map(point - QPointF(0, m_view.heightOffsetOf(profile))));
    }

    CsHandler m_csHandler = CsHandler::fromUnit("m", 1);
    MorvaneProject::Ptr m_project = MorvaneProject::create();
    QvProfileRenderArea m_view;
};

TEST_F(ProfileViewTest, DrawsTheVerticesAtTheirStationAndHeight) {
    const auto profile = crossSection(0);
    showProfiles({profile}, 2);
    support::saveScreenshot(m_view.grab().toImage(), "profile_view_cross_section");
    // Without the line through the vertices, the red weighed below comes from the anchor points.
    m_view.setProfileLinesVisible(false);
    const RenderInfo& layout = m_view.layout();
    for (const QPointF& vertex : profile->line2d) {
        // Independently of the view's transform: station from the chart's start, height from its bottom, times 2.
        const QPointF scene(vertex.x() - layout.stationRanges[0].first, -2 * (vertex.y() - layout.heightMin));
        // Close enough that the anchor point, a tenth of a metre wide, covers some pixels.
        m_view.setTransform(QTransform::fromScale(150, 150));
        m_view.centerOn(scene);
        const QImage picture = m_view.viewport()->grab().toImage();
        const QPointF expected = m_view.mapFromScene(scene);
        double weight = 0;
        QPointF sum;
        for (int y = int(expected.y()) - 12; y <= int(expected.y()) + 12; ++y)
            for (int x = int(expected.x()) - 12; x <= int(expected.x()) + 12; ++x) {
                const QColor color = picture.pixelColor(x, y);
                // White, grey and black have equal red and green and weigh nothing, so labels and
                // grid in such colours do not pull the centre.
                const double redness = std::max(0, color.red() - color.green() - 80);
                weight += redness;
                sum += redness * QPointF(x, y);
            }
        // Stops before the division by the weight when no red was found at all.
        ASSERT_GT(weight, 0) << vertex.x();
        const QPointF seen = sum / weight;
        // One pixel of tolerance, because mapFromScene rounds the expected place to whole pixels.
        EXPECT_NEAR(seen.x(), expected.x(), 1) << vertex.x();
        EXPECT_NEAR(seen.y(), expected.y(), 1) << vertex.x();
    }
}

/// On a nearly flat site at 1:1 every height label is seen whole, and apart from the others, also when they are made
/// larger.
TEST_F(ProfileViewTest, HeightLabelsOfAFlatProfileAtOneToOneNeitherOverlapNorLeaveTheView) {
    // 40 m of ground that rises by 2.4 m, as on a beach.
    const auto profile = crossSection(0);
    profile->line2d = QPolygonF({{0, 0.2}, {20, 1.4}, {40, 2.6}});
    // The sampled points have to follow the flat line too, as the height axis is made to cover
    // them and the steeper default points would stretch it.
    profile->points2d.clear();
    for (double x = 0; x <= 40; x += 0.5)
        profile->points2d << QPointF(x, 0.2 + 0.06 * x);
    showProfiles({profile}, 1);
    support::saveScreenshot(m_view.grab().toImage(), "profile_view_flat");
    // 0 stands for the first pass, which leaves the default text size alone; the second sets a
    // size of 20 and has the charts built again.
    for (const int size : {0, 20}) {
        if (size > 0) {
            m_view.yTextSizeValueChanged(size);
            m_view.ensureBuilt();
        }
        std::vector<QRectF> labels;
        // Height labels are recognised by their alignment, right and vertically centred; other
        // texts of the same class are left out.
        for (QGraphicsItem* item : m_view.scene()->items())
            if (const auto* text = dynamic_cast<const AlignedTextItem*>(item);
                text && text->alignment() == int(Qt::AlignRight | Qt::AlignVCenter))
                labels.push_back(text->sceneBoundingRect());
        // With fewer than two labels the comparison of pairs below would pass without checking
        // anything.
        ASSERT_GE(labels.size(), 2u) << size;
        const QRectF shown = m_view.mapToScene(m_view.viewport()->rect()).boundingRect();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Being seen whole is asked of the default size, at which the chart was fitted.
            // Enlarged labels may reach past the edge, but must still not overlap.
            if (size == 0) {
                EXPECT_TRUE(shown.contains(labels[i])) << "label " << i << " is cut";
            }
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j])) << size << ": labels " << i << " and " << j;
        }
    }
}

/// Fitted in the view at the default text size, a profile of any length shows its station and height labels and its
/// title at a height that can be read.
class ProfileLabelsTest : public ProfileViewTest, public testing::WithParamInterface<double> {};

TEST_P(ProfileLabelsTest, AreReadableAtTheDefaultSizeWhateverTheLength) {
    constexpr int kReadablePixels = 8;
    const double length = GetParam();
    const auto profile = crossSection(0);
    profile->definitionLine = QPolygonF()
                              << QPointF(kOrigin.x(), kOrigin.y()) << QPointF(kOrigin.x() + length, kOrigin.y());
    // Height grows with length, so a profile of 400 m is also ten times as high as one of 40 m and
    // has nearly the same shape once fitted.
    profile->line2d = QPolygonF() << QPointF(0, 1) << QPointF(length, 0.1 * length);
    profile->points2d.clear();
    // 81 points for any length: every 0.5 m on 40 m, every 5 m on 400 m.
    for (double x = 0; x <= length; x += length / 80)
        profile->points2d << QPointF(x, 1 + (0.1 * length - 1) * x / length);
    showProfiles({profile}, 1);
    support::saveScreenshot(m_view.grab().toImage(), QString("profile_view_%1m").arg(length));
    int labels = 0;
    for (QGraphicsItem* item : m_view.scene()->items())
        if (dynamic_cast<const AlignedTextItem*>(item) || dynamic_cast<const QGraphicsTextItem*>(item)) {
            ++labels;
            // Measured in viewport pixels, since the size in the scene says nothing about whether
            // a text can be read at the fitted zoom.
            EXPECT_GE(m_view.mapFromScene(item->sceneBoundingRect()).boundingRect().height(), kReadablePixels);
        }
    // Makes sure that texts were found at all, so that the loop above did check some.
    EXPECT_GE(labels, 4);
}

// The same chart at ten times the length: a text size fixed in scene units would shrink to a tenth
// on the screen.
INSTANTIATE_TEST_SUITE_P(Lengths, ProfileLabelsTest, testing::Values(40.0, 400.0));

/// On steep ground, a longitudinal profile of 24 m and five cross-sections as long, each its own chart below the
/// others, in the room that the window gives the profile view on a screen of 1366 x 768: fitted at the default text
/// size, every label and title is high enough to be read, and none lies over another.
TEST_F(ProfileViewTest, LabelsOfManyChartsOnALaptopAreReadableAndApart) {
    constexpr int kReadablePixels = 9;
    constexpr double kLength = 24;
    m_view.resize(1000, 560);
    MorvaneProfile::Vector profiles;
    // A group number of its own gives every profile its own chart.
    for (int group = 0; group < 6; ++group) {
        auto profile = crossSection(group);
        profile->definitionLine = QPolygonF()
                                  << QPointF(kOrigin.x(), kOrigin.y()) << QPointF(kOrigin.x() + kLength, kOrigin.y());
        // Climbs 8 m in 12 m, then falls by 5, which makes the charts high and so forces a small
        // scale when all six have to fit.
        profile->line2d = QPolygonF() << QPointF(0, 1) << QPointF(kLength / 2, 9) << QPointF(kLength, 4);
        profile->points2d = profile->line2d;
        profiles.push_back(profile);
    }
    showProfiles(profiles, 1);
    support::saveScreenshot(m_view.grab().toImage(), "profile_view_laptop_many_charts");
    std::vector<QRect> labels;
    for (QGraphicsItem* item : m_view.scene()->items())
        if (dynamic_cast<const AlignedTextItem*>(item) || dynamic_cast<const QGraphicsTextItem*>(item)) {
            const QRect onScreen = m_view.mapFromScene(item->sceneBoundingRect()).boundingRect();
            // Readability is checked on the whole rectangle, before the margin is cut off for the
            // overlap test.
            EXPECT_GE(onScreen.height(), kReadablePixels);
            // A text item's rectangle has a margin around the letters.
            const int margin = dynamic_cast<const QGraphicsTextItem*>(item) ? onScreen.height() / 4 : 0;
            // A text item 20 pixels high loses 5 on every side, so that empty margins touching do
            // not count as an overlap. AlignedTextItem keeps its full rectangle.
            labels.push_back(onScreen.adjusted(margin, margin, -margin, -margin));
        }
    // At least five texts for each of the six charts; fewer would make an overlap count of 0 worth
    // little.
    ASSERT_GE(labels.size(), 6u * 5);
    int overlaps = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            overlaps += labels[i].intersects(labels[j]);
    EXPECT_EQ(overlaps, 0);
}

/// How many pairs of texts of the view lie over each other on the screen.
int overlappingTexts(const QGraphicsView& view) {
    std::vector<QRect> texts;
    for (QGraphicsItem* item : view.scene()->items())
        if (dynamic_cast<const AlignedTextItem*>(item) || dynamic_cast<const QGraphicsTextItem*>(item)) {
            // Taken in viewport pixels, so the result holds for the current zoom, and a caller can
            // zoom and count again.
            const QRect onScreen = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
            // A text item's rectangle has a margin around the letters.
            const int margin = dynamic_cast<const QGraphicsTextItem*>(item) ? onScreen.height() / 4 : 0;
            texts.push_back(onScreen.adjusted(margin, margin, -margin, -margin));
        }
    int overlaps = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            overlaps += texts[i].intersects(texts[j]);
    return overlaps;
}

/// In Czech, on a laptop's screen, a longitudinal profile of 40 m and cross-sections of 5 m to either side, each its
/// own chart: the cross-sections' ends "-5,00" and "5,00" stand apart and clear of the height labels at the chart's
/// corner, at any exaggeration and zoom.
TEST_F(ProfileViewTest, CrossSectionsEndsStandApartFromEachOtherAndFromTheHeightLabels) {
    // Loaded before the charts are built, as the labels are made then and take their decimal comma
    // from the language.
    RunningLanguage czech;
    czech.load(":/translations/i18n_cs.qm");
    m_view.resize(870, 600);
    MorvaneProfile::Vector profiles = {crossSection(0)};
    for (int group = 1; group <= 5; ++group) {
        auto across = std::make_shared<MorvaneTransverseProfile>();
        across->setName(QString("Section 0+%1").arg(5 * group));
        across->setRendered(true);
        across->groupId = group;
        // The crossing lies 5 m along a line of 10 m, so the labels run from -5 to 10 - 5 = 5.
        across->transverseDistanceLeft = 5;
        across->origin = kOrigin;
        // Runs along y, at a right angle to the longitudinal profile, which runs along x.
        across->definitionLine = QPolygonF()
                                 << QPointF(kOrigin.x(), kOrigin.y()) << QPointF(kOrigin.x(), kOrigin.y() + 10);
        across->line2d = QPolygonF({{0, 2.5}, {5, 2.6}, {10, 2.2}});
        across->points2d = across->line2d;
        profiles.push_back(across);
    }
    showProfiles(profiles, 1);
    support::saveScreenshot(m_view.grab().toImage(), "profile_view_cross_sections_cs");
    QStringList ends;
    for (QGraphicsItem* item : m_view.scene()->items())
        if (const auto* text = dynamic_cast<const AlignedTextItem*>(item))
            ends << text->text();
    // One pair of ends for each of the five cross-sections. The count shows that crowding was not
    // solved by leaving labels out.
    EXPECT_EQ(ends.count("-5,00"), 5);
    EXPECT_EQ(ends.count("5,00"), 5);
    EXPECT_EQ(overlappingTexts(m_view), 0);
    for (const float exaggeration : {3.0f, 10.0f}) {
        m_view.setVerticalExaggeration(exaggeration);
        // A new exaggeration changes the heights of all charts, so they are loaded and built again
        // before the texts are measured.
        m_view.reloadProfiles(true);
        m_view.ensureBuilt();
        for (const double zoom : {1.0, 4.0, 0.25}) {
            m_view.scale(zoom, zoom);
            EXPECT_EQ(overlappingTexts(m_view), 0) << exaggeration << " x, zoom " << zoom;
        }
    }
}

TEST_F(ProfileViewTest, DraggingAnAnchorPointMovesTheStoredVertexByTheDraggedAmount) {
    const auto profile = crossSection(0);
    // A second profile higher up in the same chart, which shares the height of the first.
    const auto higher = crossSection(0, kOrigin.z() + 2.5);
    // An exaggeration of 3 makes a vertical drag count for a third of its length, so a mistake in
    // undoing the scale would show.
    showProfiles({profile, higher}, 3);
    QSignalSpy changed(higher.get(), &MorvaneProfile::profileModelChanged);
    const QPointF before = higher->line2d[2];
    const QPoint from = screenOf(higher, before);
    // 23 pixels to the right and 31 up; the y of the viewport grows downwards.
    const QPoint to = from + QPoint(23, -31);
    support::drag(*m_view.viewport(), from, to);
    // Both ends go back through the same transform and are subtracted. The height offset cancels
    // out, and what remains is the move in the profile's own stations and heights.
    const QPointF moved = m_view.chartTransformOf(higher).inverted().map(m_view.mapToScene(to)) -
                          m_view.chartTransformOf(higher).inverted().map(m_view.mapToScene(from));
    EXPECT_NEAR(higher->line2d[2].x() - before.x(), moved.x(), 1e-3);
    EXPECT_NEAR(higher->line2d[2].y() - before.y(), moved.y(), 1e-3);
    EXPECT_EQ(profile->line2d[2], QPointF(20, 2)) << "the other profile stays";
    // The drag passes through several mouse events but reports one change of the model.
    EXPECT_EQ(changed.size(), 1);
    ASSERT_EQ(higher->line3d.size(), 5u);
    // line3d is derived from line2d and has to follow the edit; its z is again a height above the
    // origin.
    EXPECT_NEAR(higher->line3d[2].z(), higher->line2d[2].y(), 1e-3);
}

TEST_F(ProfileViewTest, AnnotationsStayOnTheirLineUnderExaggeration) {
    const auto profile = crossSection(0);
    const auto higher = crossSection(0, kOrigin.z() + 2.5);
    // Added before the profiles are loaded, so that the view creates its item along with the
    // chart.
    higher->annotations.push_back({"A", higher->line2d[1], Eigen::Vector3d::Zero()});
    showProfiles({profile, higher}, 5);
    ASSERT_EQ(m_view.annotationItems().size(), 1);
    const QPointF tip = m_view.annotationItems().front()->scenePos();
    // The offset has to come off before the exaggeration multiplies: 2.5 m become 12.5 scene units
    // at 5 times, so an offset applied afterwards would leave the annotation 10 units from its
    // line.
    const QPointF onLine =
        m_view.chartTransformOf(higher).map(higher->line2d[1] - QPointF(0, m_view.heightOffsetOf(higher)));
    EXPECT_LT(QLineF(tip, onLine).length(), 1e-6);
}

TEST_F(ProfileViewTest, DeletingAVertexChangesOnlyTheChosenProfile) {
    // Sorted first, without points: it is drawn nowhere.
    const auto empty = crossSection(0, kOrigin.z(), false);
    const auto chosen = crossSection(1);
    showProfiles({empty, chosen});
    // The click selects the vertex at station 30. With an undrawn profile ahead in the sorted
    // order, an index taken from the drawn charts would point at the wrong one, and Delete would
    // strike there.
    support::click(*m_view.viewport(), screenOf(chosen, chosen->line2d[3]));
    support::hitKey(m_view, Qt::Key_Delete);
    EXPECT_EQ(chosen->line2d, QPolygonF({{0, 1}, {10, 3}, {20, 2}, {40, 1}}));
    EXPECT_EQ(empty->line2d.size(), 5);
}

TEST_F(ProfileViewTest, TwoSelectedPointsAreReconnected) {
    const auto profile = crossSection(0);
    showProfiles({profile});
    // The second click adds to the selection without a modifier key. R then joins vertices 1 and 4
    // directly and drops 2 and 3 between them.
    support::click(*m_view.viewport(), screenOf(profile, profile->line2d[1]));
    support::click(*m_view.viewport(), screenOf(profile, profile->line2d[4]));
    support::hitKey(m_view, Qt::Key_R);
    EXPECT_EQ(profile->line2d, QPolygonF({{0, 1}, {10, 3}, {40, 1}}));
}

TEST_F(ProfileViewTest, DoubleClickNearTheLineOffersANewAnchorPoint) {
    const auto profile = crossSection(0);
    showProfiles({profile});
    QSignalSpy added(&m_view, &QvProfileRenderArea::newAnchorPointAdded);
    // (15, 2.5) is the middle of the segment from (10, 3) to (20, 2), so it lies on the line.
    support::doubleClick(*m_view.viewport(), screenOf(profile, {15, 2.5}));
    ASSERT_EQ(added.size(), 1);
    // The signal carries the point and the index of the vertex before it, which is where a new
    // vertex would be inserted.
    EXPECT_EQ(added.front()[1].toInt(), 1) << "after the second vertex";
    EXPECT_NEAR(added.front()[0].toPointF().x(), 15, 0.2);
}

TEST_F(ProfileViewTest, AnAnnotationIsAddedWithTheTypedNameOrDropped) {
    const auto profile = crossSection(0);
    showProfiles({profile});
    m_view.setAnnotationAddingEnabled(true);
    QSignalSpy added(&m_view, &QvProfileRenderArea::newAnnotationAdded);
    // The line is at (2 + 5) / 2 = 3.5 at station 25, so this is one metre above it.
    const QPoint above = screenOf(profile, {25, 4.5});
    support::moveMouse(*m_view.viewport(), above);
    // Opens the entry of a name; the annotation is signalled when Return confirms it, not on the
    // click.
    support::click(*m_view.viewport(), above);
    support::typeText(m_view, "Edge");
    support::hitKey(m_view, Qt::Key_Return);
    ASSERT_EQ(added.size(), 1);
    const auto annotation = added.front()[1].value<MorvaneProfile::Annotation>();
    EXPECT_EQ(annotation.name, "Edge");
    EXPECT_NEAR(annotation.position2d.x(), 25, 0.1);

    support::moveMouse(*m_view.viewport(), above + QPoint(10, 0));
    support::click(*m_view.viewport(), above + QPoint(10, 0));
    // Escape drops the second annotation, so the signal count stays at 1 even after pending events
    // were handled.
    support::hitKey(m_view, Qt::Key_Escape);
    support::processEvents();
    EXPECT_EQ(added.size(), 1);
}

// The members are built in the order they depend on each other: the host points to the handler,
// the project comes from the host, and the viewer uses the host. Moving one up would hand it
// something not yet constructed.
class ProfileViewerTest : public testing::Test {
protected:
    ProfileViewerTest() {
        m_project->insertProfile(crossSection(0));
        // The viewer is a member and not on the heap, so Qt must not delete it when it closes.
        viewer.setAttribute(Qt::WA_DeleteOnClose, false);
        viewer.resize(900, 600);
        viewer.renderArea()->reloadProfiles(true);
        support::show(viewer);
    }

    CsHandler m_handler = CsHandler::fromUnit("m", 1);
    struct HandlerHost : support::FakeHost {
        explicit HandlerHost(const CsHandler& shown) { shownHandler = &shown; }
    } m_host{m_handler};
    MorvaneProject::Ptr m_project = m_host.project();
    ProfileViewer viewer{m_host};
};

TEST_F(ProfileViewerTest, AddingPointsShowsLinesAndAnnotations) {
    // These two clicks switch off what is shown at first, so that the next button has something to
    // switch back on.
    support::clickButton(viewer, "Profile lines");
    support::clickButton(viewer, "Added points");
    EXPECT_FALSE(support::findButton(viewer, "Profile lines").isChecked());
    // A point being added needs its line and the added points in sight, so this mode turns both
    // on.
    support::clickButton(viewer, "Add points");
    EXPECT_TRUE(support::findButton(viewer, "Profile lines").isChecked());
    EXPECT_TRUE(support::findButton(viewer, "Added points").isChecked());
    // It works the other way as well: hiding the added points ends the mode that adds them.
    support::clickButton(viewer, "Added points");
    EXPECT_FALSE(support::findButton(viewer, "Add points").isChecked());
    support::screenshot(viewer, "profile_viewer");
}

TEST_F(ProfileViewerTest, ExportsOnePdfPageAndKeepsTheScreenLook) {
    const QImage before = viewer.renderArea()->viewport()->grab().toImage();
    const QTemporaryDir folder;
    const QString path = folder.filePath("profile.pdf");
    ASSERT_TRUE(viewer.exportPdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after the name keeps "/Type /Pages", the node of the page tree, from being
    // counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // Whatever the export changes in the scene for paper has to be undone, so the view must look
    // the same to the pixel.
    EXPECT_EQ(viewer.renderArea()->viewport()->grab().toImage(), before);
}

TEST_F(ProfileViewTest, SampledPointsGetItemsOnlyWhileShown) {
    const auto profile = crossSection(0);
    showProfiles({profile});
    // Counts the visible ellipses that are not anchor points, because a ProfilePoint is drawn in
    // the scene whether or not the samples are shown.
    const auto ellipses = [&] {
        return std::ranges::count_if(m_view.scene()->items(), [](QGraphicsItem* item) {
            return item->isVisible() && item->type() == QGraphicsEllipseItem::Type &&
                   !dynamic_cast<ProfilePoint*>(item);
        });
    };
    EXPECT_EQ(ellipses(), 0);
    m_view.setProfilePointsVisible(true);
    // Showing the samples creates 81 items, which exist once the build is complete. Hiding them
    // below takes effect without another build.
    m_view.ensureBuilt();
    EXPECT_EQ(ellipses(), profile->points2d.size());
    m_view.setProfilePointsVisible(false);
    EXPECT_EQ(ellipses(), 0);
}

TEST_F(ProfileViewerTest, ExportsTheShownChartsAsDxfOrNothingWhenCancelled) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("profiles.dxf");
    {
        // An empty answer stands for a cancelled dialog. The expectation has to be in place before
        // the export opens it, and the block ends it before the next one is set.
        const auto cancel = support::expectFileDialog({});
        EXPECT_FALSE(viewer.exportProfiles(ProfileViewer::ExportFormat::Dxf));
    }
    // Cancelling returns false like a failure does, so the missing file is checked as well.
    EXPECT_FALSE(QFile::exists(path));
    {
        const auto save = support::expectFileDialog({path});
        EXPECT_TRUE(viewer.exportProfiles(ProfileViewer::ExportFormat::Dxf));
    }
    QFile dxf(path);
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QByteArray text = dxf.readAll();
    // In DXF a section opens with SECTION and closes with ENDSEC; finding both shows that the text
    // was not cut off before the first end.
    EXPECT_TRUE(text.contains("SECTION"));
    EXPECT_TRUE(text.contains("ENDSEC"));
}

// A file that cannot be written is said to have failed, and named, in the user's language.
TEST_F(ProfileViewerTest, AnExportThatCannotBeWrittenSaysSoNamingTheFile) {
    // A folder that is there, in which no one may write.
    const QString dxf = "/proc/profiles.dxf", pdf = "/proc/profiles.pdf";
    // Loaded before the exports, so that their messages are made in Polish.
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    {
        const auto save = support::expectFileDialog({dxf});
        EXPECT_FALSE(viewer.exportProfiles(ProfileViewer::ExportFormat::Dxf));
    }
    // A failed DXF export leaves its message as a job error, to be fetched afterwards. The PDF
    // export below shows a message box instead, which has to be expected before the call.
    EXPECT_EQ(support::takeJobError(), "Wystąpił błąd: Błąd zapisu profili DXF - zapis nie powiódł się (" + dxf + ")");
    const auto save = support::expectFileDialog({pdf});
    const auto refusal =
        support::expectMessage(QCoreApplication::translate("QvUtils", "exception")
                                   .arg("Błąd zapisu profili PDF - zapis nie powiódł się (" + pdf + ")"));
    EXPECT_FALSE(viewer.exportProfiles(ProfileViewer::ExportFormat::Pdf));
}
