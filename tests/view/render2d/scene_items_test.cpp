/*
 * Exercises the 2D render items and views on a live Qt scene, from bounding rectangles and
 * mouse-driven point entry up to section projection and picture loading. Projection and clipping
 * are checked against a box at coordinates in the millions, where a loss of precision would show.
 * The picture tests share a fixture that writes a small picture to a temporary folder. Because
 * pictures can arrive after the call that asks for them, those tests show the view, ask for the
 * picture, and wait for a non-empty image rectangle before measuring anything. A picture fed
 * through a named pipe lets a test hold a read open and decide when it ends.
 */
#include "support/gui/gui.h"
#include "view/render2d/image_render_area.h"
#include "view/render2d/items/arrow_item.h"
#include "view/render2d/items/base_graphics_object.h"
#include "view/render2d/items/mouse_initializable.h"
#include "view/render2d/render_area_view.h"
#include "view/widgets/look/cursors.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

using namespace Render2d;

TEST(BaseGraphicsObject, IsAsLargeAsItsVisibleChildren) {
    BaseGraphicsObject parent;
    EXPECT_TRUE(parent.boundingRect().isNull());
    auto* child = new QGraphicsRectItem(0, 0, 10, 10, &parent);
    // The default pen is one unit wide and would widen the rectangle by half a unit on each side,
    // so it is turned off to keep the expected numbers whole.
    child->setPen(Qt::NoPen);
    child->setPos(5, 5);
    child->setRotation(90);
    // Turning by 90 degrees maps (x, y) to (-y, x), so the child covers x -10 to 0 and y 0 to 10.
    // Its position then shifts that by (5, 5), giving x -5 to 5 and y 5 to 15.
    EXPECT_EQ(parent.boundingRect(), QRectF(-5, 5, 10, 10));
    child->hide();
    EXPECT_TRUE(parent.boundingRect().isNull());
}

TEST(BoundingRectCachingBaseGraphicsObject, DropsTheCacheOnItsOwnChangesOnly) {
    QGraphicsScene scene;
    auto* parent = new BoundingRectCachingBaseGraphicsObject;
    // The scene takes ownership of the parent, and the parent of its children, so nothing here is
    // deleted by hand.
    scene.addItem(parent);
    auto* first = new QGraphicsRectItem(0, 0, 10, 10, parent);
    first->setPen(Qt::NoPen);
    EXPECT_EQ(parent->boundingRect(), QRectF(0, 0, 10, 10));
    first->setPos(100, 0);
    EXPECT_EQ(parent->boundingRect(), QRectF(0, 0, 10, 10)) << "a child's own move keeps the cache";
    auto* second = new QGraphicsRectItem(-20, 0, 5, 5, parent);
    second->setPen(Qt::NoPen);
    // Adding a child does drop the cache, and the new union also picks up the earlier move. The
    // first child now spans x 100 to 110 and the second -20 to -15, so the width is 110 + 20 =
    // 130.
    EXPECT_EQ(parent->boundingRect(), QRectF(-20, 0, 130, 10));
}

namespace {

// Plays the part of the object being initialized: it notes which callbacks arrive and with which
// index, and its return values steer the item.
class Recorder : public MouseInitializable::Interface {
public:
    bool beginInitialization() override { return true; }
    bool setInitializationPoint(std::uint64_t, const QPointF&) override { return true; }
    // True asks for another point and false ends the entry, so indices 0 and 1 go on and index 2
    // is the last of three.
    bool addInitializationPoint(std::uint64_t index, const QPointF&) override {
        added.push_back(index);
        return index < 2;
    }
    // Returning false declines to finish, so the entry goes on at the same index after the other
    // button is clicked.
    bool finishInitializationByButton(std::uint64_t index, const QPointF&, Qt::MouseButton button) override {
        finished.emplace_back(index, button);
        return false;
    }
    bool initializationKeyPressed(std::uint64_t, int key) override { return key == Qt::Key_Backspace; }

    std::vector<std::uint64_t> added;
    std::vector<std::pair<std::uint64_t, Qt::MouseButton>> finished;
};

} // namespace

TEST(MouseInitializableItem, CountsPointsAndLetsGoAfterTheLast) {
    QGraphicsScene scene(0, 0, 200, 200);
    QGraphicsView view(&scene);
    view.resize(240, 240);
    support::show(view);
    Recorder recorder;
    auto* item = new MouseInitializable::Item(&recorder);
    scene.addItem(item);
    ASSERT_TRUE(item->start());
    QWidget& viewport = *view.viewport();
    support::click(viewport, QPointF(20, 20));
    support::click(viewport, QPointF(40, 20), Qt::RightButton);
    EXPECT_EQ(item->pointIndex(), 1u) << "another button adds no point";
    support::click(viewport, QPointF(60, 20));
    support::click(viewport, QPointF(80, 20));
    EXPECT_THAT(recorder.added, testing::ElementsAre(0, 1, 2));
    ASSERT_EQ(recorder.finished.size(), 1u);
    EXPECT_EQ(recorder.finished[0], std::make_pair(std::uint64_t{1}, Qt::RightButton));
    // The third point ended the entry, so the count is back at zero and the item no longer holds
    // the mouse. A grab left behind would keep later clicks from reaching other items.
    EXPECT_EQ(item->pointIndex(), 0u);
    EXPECT_EQ(scene.mouseGrabberItem(), nullptr);
}

namespace {

/// A box at survey coordinates, turned about z, with a world transform that moves and turns it again.
struct SectionSetup {
    Eigen::Affine3d world;
    // The first three columns are the half-extents along the box's own axes and the fourth is its
    // centre, all in the space that the world transform maps into.
    Eigen::Matrix4d box = Eigen::Matrix4d::Identity();
};

SectionSetup rotatedSection() {
    SectionSetup setup;
    // The turn is applied first and the shift second. A world point that lands near the box
    // therefore has x near 1.96 million and y near 4.63 million.
    setup.world = Eigen::Translation3d(-500000, -5000000, -300) * Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ());
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(0.7, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    // Half-extents of 20, 5 and 2 make a box 40 wide, 10 high and 4 deep. The width and height
    // match the 40 by 10 scene rectangles used below.
    setup.box.block<3, 1>(0, 0) = turn * Eigen::Vector3d(20, 0, 0);
    setup.box.block<3, 1>(0, 1) = turn * Eigen::Vector3d(0, 0, 5);
    setup.box.block<3, 1>(0, 2) = turn * Eigen::Vector3d(0, 2, 0);
    setup.box.block<3, 1>(0, 3) = Eigen::Vector3d(3, 4, 1);
    return setup;
}

} // namespace

TEST(RenderAreaView, ProjectsAndUnprojectsAtSurveyCoordinates) {
    const SectionSetup setup = rotatedSection();
    const RenderAreaView view(setup.world, setup.box, 0.5, QRectF(100, 200, 40, 10));
    const RenderAreaView::Frame& frame = view.frame();
    // Two opposite corners and a point between them. At these coordinates single precision
    // resolves only about half a unit, so a round trip within 1e-6 needs double precision
    // throughout.
    for (const QPointF scene : {QPointF(100, 200), QPointF(117.25, 203.5), QPointF(140, 210)}) {
        const Eigen::Vector3d world = view.unproject(scene);
        const ProjectedPoint back = view.project(world);
        EXPECT_TRUE(back.inView);
        EXPECT_LT(QLineF(back.point, scene).length(), 1e-6);
    }
    const Eigen::Vector3d inside = view.unproject({120, 205});
    // The frame's axis lives in the transformed space. The transpose of a rotation is its inverse,
    // so this turns the axis back into world space without changing its length.
    const Eigen::Vector3d xAxis = setup.world.linear().transpose() * frame.xAxis;
    // Scene x 120 is local x 20; the box is 40 wide.
    EXPECT_TRUE(view.project(inside + xAxis * 20.0005).inView);
    // The view accepts a little beyond the face at 40: local x 40.0005 still counts as inside,
    // while 40.002 does not.
    EXPECT_FALSE(view.project(inside + xAxis * 20.002).inView);
    EXPECT_EQ(view.clampToView({90, 150}), QPointF(100, 200));
}

TEST(RenderAreaView, ClipsSegmentsToTheBox) {
    const SectionSetup setup = rotatedSection();
    const RenderAreaView view(setup.world, setup.box, 0.5, QRectF(0, 0, 40, 10));
    const Eigen::Affine3d toWorld = setup.world.inverse();
    const RenderAreaView::Frame& frame = view.frame();
    // Builds world points from box-local ones by going through the frame and then back through the
    // inverse world transform, the reverse of the check further down.
    const auto fromLocal = [&](double x, double y, double z) {
        return Eigen::Vector3d(toWorld * frame.fromLocal({x, y, z}));
    };

    Eigen::Vector3d a = fromLocal(5, 5, 0.5), b = fromLocal(30, 2, 1.5);
    const Eigen::Vector3d a0 = a, b0 = b;
    EXPECT_TRUE(view.clipSegment(a, b));
    // A segment wholly inside must come back bit for bit, hence the exact comparison instead of a
    // tolerance.
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);

    a = fromLocal(-10, 5, 0.5);
    b = fromLocal(50, 5, 1.5);
    ASSERT_TRUE(view.clipSegment(a, b));
    const Eigen::Vector3d la = frame.local(setup.world * a), lb = frame.local(setup.world * b);
    // An independent clip: the segment is linear in x, so the crossing is where x meets the faces.
    EXPECT_NEAR(la.x(), -0.001, 2e-3);
    // The segment runs 60 units in x while z rises by 1. It enters at x -0.001, after 9.999 of
    // those units, so z is 0.5 + 9.999 / 60, about 0.667. It leaves at x 40.001, after 50.001
    // units, with z about 1.333.
    EXPECT_NEAR(la.z(), 0.5 + (10 - 0.001) / 60, 2e-3);
    EXPECT_NEAR(lb.x(), 40.001, 2e-3);
    EXPECT_NEAR(lb.z(), 0.5 + 50.001 / 60, 2e-3);

    a = fromLocal(-10, 5, 1);
    b = fromLocal(-20, 5, 1);
    EXPECT_FALSE(view.clipSegment(a, b));
    // A segment that misses the box is reported as such and its end is left as it was.
    EXPECT_EQ(a, fromLocal(-10, 5, 1));
}

TEST(ArrowGraphicsItem, HeadsFollowTheLineWidthAndTheZoom) {
    const ArrowGraphicsItem fixed({0, 0}, {10, 0}, Qt::red, 1, false, 40, 0, true, false);
    EXPECT_DOUBLE_EQ(fixed.headLength(1), 0.8);
    // With the fifth argument false, the head length is the same for 1 and for 100.
    EXPECT_DOUBLE_EQ(fixed.headLength(100), 0.8);
    const ArrowGraphicsItem onScreen({0, 0}, {10, 0}, Qt::red, 1, true, 40, 0, true, false);
    EXPECT_DOUBLE_EQ(onScreen.headLength(4), 4.0);
    // The rectangle reaches 4 units, one head length at this zoom, past the line from x 0 to 10 on
    // every side.
    EXPECT_TRUE(onScreen.boundingRect().contains(QRectF(-4, -4, 18, 8))) << "the heads and pen are inside";
}

class ImageRenderAreaTest : public testing::Test {
protected:
    ImageRenderAreaTest() {
        QImage picture(400, 300, QImage::Format_RGB32);
        // Red and green differ widely, so a pixel where they are equal can only come from a
        // conversion to grey.
        picture.fill(QColor(200, 40, 40));
        m_path = m_folder.filePath("picture.png");
        picture.save(m_path);
    }

    QTemporaryDir m_folder;
    QString m_path;
};

TEST_F(ImageRenderAreaTest, DrawsOnceShownAndFrames) {
    QvImageRenderArea view;
    view.resize(800, 300);
    view.drawImage(m_path, {-0.5, -0.5}, false);
    EXPECT_TRUE(view.imageRect().isNull());
    view.drawImage(m_path, {-0.5, -0.5}, true);
    support::show(view);
    ASSERT_TRUE(support::waitUntil([&] { return !view.imageRect().isEmpty(); }));
    EXPECT_EQ(view.imageRect(), QRectF(0, 0, 400, 300));
    const QRectF scene = view.sceneRect();
    // The fitted scene is twice the picture's height, 2 * 300 = 600. The window is wider in
    // proportion than the picture, so the width follows the window's shape: about 600 * 800 / 300
    // = 1600.
    EXPECT_NEAR(scene.height(), 600, 1e-3);
    EXPECT_NEAR(scene.width(), 2 * 300.0 * view.width() / view.height(), 0.01 * scene.width());
    const QColor shown = view.viewport()->grab().toImage().pixelColor(view.mapFromScene(200, 150));
    EXPECT_EQ(shown.red(), shown.green()) << "drawn in greys";
}

TEST_F(ImageRenderAreaTest, ZoomsOneStepAWheelNotchAndPansWithTheMiddleButton) {
    QvImageRenderArea view;
    view.resize(400, 300);
    support::show(view);
    view.drawImage(m_path, {-0.5, -0.5}, false);
    ASSERT_TRUE(support::waitUntil([&] { return !view.imageRect().isEmpty(); }));
    const double start = view.transform().m11();
    // The first event turns the wheel by five notches and the other two by one. Scaling by the
    // turn would give 1.1 to the 7th, whereas one step per event gives 1.1 cubed, about 1.331.
    for (int notch = 0; notch < 3; ++notch)
        support::wheel(*view.viewport(), notch == 0 ? 5 : 1);
    EXPECT_NEAR(view.transform().m11() / start, std::pow(1.1f, 3), 1e-5) << "one step whatever the turn";
    for (int notch = 0; notch < 3; ++notch)
        support::wheel(*view.viewport(), -1);
    EXPECT_NEAR(view.transform().m11() / start, 1, 1e-5);

    // A base cursor unlike the default one shows that the release brings back the cursor set here.
    view.setBaseCursor(crossHugeCursor(), false);
    const QPointF before = view.mapToScene(view.viewport()->rect().center());
    support::press(*view.viewport(), QPointF(200, 150), Qt::MiddleButton);
    EXPECT_EQ(view.viewport()->cursor().shape(), closedHandCursor().shape());
    support::moveMouse(*view.viewport(), QPointF(150, 150));
    support::release(*view.viewport(), QPointF(150, 150), Qt::MiddleButton);
    // Dragging the picture 50 pixels to the left brings scene points further right to the centre.
    EXPECT_GT(view.mapToScene(view.viewport()->rect().center()).x(), before.x());
    EXPECT_EQ(view.viewport()->cursor().shape(), crossHugeCursor().shape());
}

TEST_F(ImageRenderAreaTest, TheWheelZoomsAboutThePointInUnderThePointer) {
    QvImageRenderArea view;
    view.resize(400, 300);
    support::show(view);
    view.drawImage(m_path, {-0.5, -0.5}, false);
    ASSERT_TRUE(support::waitUntil([&] { return !view.imageRect().isEmpty(); }));
    // Near the picture's corner, as a target at a photograph's edge, then at a second place without moving between.
    for (const QPointF pointer : {QPointF(30, 25), QPointF(370, 280)}) {
        // The inverted viewport transform is used because mapToScene takes whole pixels only. The
        // target is fixed once for each pointer, so drift adding up over the 25 notches would be
        // caught.
        const QPointF target = view.viewportTransform().inverted().map(pointer);
        for (int notch = 0; notch < 25; ++notch) {
            support::wheel(*view.viewport(), 1, pointer);
            const double pixel = 1 / view.transform().m11();
            const QPointF under = view.viewportTransform().inverted().map(pointer);
            // Scroll bars hold whole pixels, so the point may shift slightly. The allowance is
            // measured in screen pixels and therefore shrinks in scene units as the zoom grows, to
            // about 10.8 times after 25 notches.
            ASSERT_LE((under - target).manhattanLength(), 2 * pixel) << notch;
        }
        for (int notch = 0; notch < 25; ++notch)
            support::wheel(*view.viewport(), -1, pointer);
    }
}

/// A picture that arrives through a pipe only when the test lets it, or five seconds later at the latest, so that
/// reading it blocks until then.
class SlowPicture {
public:
    SlowPicture(const QTemporaryDir& folder, const QString& from) : m_path(folder.filePath("slow.png")) {
        QFile file(from);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        // The bytes are read up front and moved into the thread, so the writer depends on the
        // original file no longer.
        m_writer = std::thread([this, bytes = file.readAll()] {
            {
                std::unique_lock lock(m_mutex);
                m_letGo.wait_for(lock, std::chrono::seconds(5), [this] { return m_arrive; });
            }
            QFile pipe(m_path);
            // Opening a pipe for writing blocks until something opens it for reading, so the
            // thread can stay here even after it was let go.
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write(bytes);
        });
    }
    ~SlowPicture() {
        arrive();
        // Frees the name, so that a later instance in the same folder can create its pipe again.
        QFile::remove(m_path);
    }

    const QString& path() const { return m_path; }
    /// Writes the picture once its reader has opened the pipe, and waits until it has taken it.
    void arrive() {
        {
            // The flag changes under the mutex so that the writer cannot miss the wake-up between
            // testing the flag and going to sleep.
            const std::lock_guard lock(m_mutex);
            m_arrive = true;
        }
        m_letGo.notify_all();
        // Lets this be called more than once: after the first join the destructor's call passes
        // through.
        if (m_writer.joinable())
            m_writer.join();
    }

private:
    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_letGo;
    bool m_arrive = false;
    std::thread m_writer;
};

TEST_F(ImageRenderAreaTest, ThePictureIsReadBesideTheWindowAndShownWhenItArrives) {
    QvImageRenderArea view;
    view.resize(800, 300);
    support::show(view);
    SlowPicture slow(m_folder, m_path);
    view.drawImage(slow.path(), {-0.5, -0.5}, false);
    support::waitFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(view.imageRect().isNull()) << "the window goes on while the picture is read";

    // Letting the picture go blocks until the reader has taken it, so it runs on its own thread
    // while this one waits for the view.
    std::thread letGo([&] { slow.arrive(); });
    const bool shown = support::waitUntil([&] { return !view.imageRect().isEmpty(); });
    // Joined before the assertion, which returns from the test on failure; destroying a thread
    // that is still joinable ends the program.
    letGo.join();
    ASSERT_TRUE(shown);
    EXPECT_EQ(view.imageRect(), QRectF(0, 0, 400, 300));
    EXPECT_NEAR(view.sceneRect().height(), 600, 1e-3) << "fitted";
    EXPECT_EQ(view.viewport()->grab().toImage().pixelColor(view.mapFromScene(200, 150)), QColor(200, 40, 40));
}

TEST_F(ImageRenderAreaTest, OnlyTheLastPictureAskedForIsShown) {
    // A size unlike the fixture's picture lets the image rectangle tell which of the two is shown.
    QImage other(200, 100, QImage::Format_RGB32);
    other.fill(Qt::blue);
    const QString otherPath = m_folder.filePath("other.png");
    ASSERT_TRUE(other.save(otherPath));
    QvImageRenderArea view;
    view.resize(400, 300);
    support::show(view);
    // The picture drawn at once as well as the one read beside the window supersede one still being read.
    for (const bool now : {false, true}) {
        SlowPicture slow(m_folder, m_path);
        view.drawImage(slow.path(), {-0.5, -0.5}, false);
        if (now)
            view.drawImageNow(otherPath, {-0.5, -0.5}, false);
        else
            view.drawImage(otherPath, {-0.5, -0.5}, false);
        ASSERT_TRUE(support::waitUntil([&] { return !view.imageRect().isEmpty(); })) << now;
        std::thread letGo([&] { slow.arrive(); });
        support::waitFor(std::chrono::milliseconds(100));
        letGo.join();
        // Gives the superseded picture time to reach the view after its read has ended, so that a
        // late replacement would be seen below.
        support::waitFor(std::chrono::milliseconds(100));
        EXPECT_EQ(view.imageRect(), QRectF(0, 0, 200, 100)) << now;
        // A single item means that the superseded picture was not added beside the current one,
        // and that the second pass did not pile up on the first.
        EXPECT_EQ(view.scene()->items().size(), 1) << now;
    }
}

TEST_F(ImageRenderAreaTest, NullPixmapAddsNothing) {
    QvImageRenderArea view;
    EXPECT_EQ(view.addPixmap(QPixmap(), {}), nullptr);
    EXPECT_TRUE(view.scene()->items().isEmpty());
    // No file of this name is ever written, so loading fails and the scene has to stay empty.
    view.drawImageNow(m_folder.filePath("missing.png"), {}, false);
    EXPECT_TRUE(view.scene()->items().isEmpty());
}
