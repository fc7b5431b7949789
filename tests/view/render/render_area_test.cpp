#include "driver_code.h"

#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "support/view/view_fixture.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/render_area_extension.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/heightmap/heightmap_widget.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QThreadPool>

using namespace support;

namespace {

class RenderArea : public ViewFixture {
protected:
    void addEverything() {
        project->addMesh(texturedSquare(fourColorImage().scaled(1024, 1024)));
        project->addPointCloud(gridCloud(3));
        project->addVolume(wedgeVolume());
        project->addContourLines(std::make_shared<MorvaneContourLines>(
            MorvaneContourLines::Levels{{1, {{{0, 0, 1}, {5, 5, 1}}}}}, 1, kSite));
        auto profile = std::make_shared<MorvaneProfile>();
        profile->origin = kSite;
        profile->points3d = gridCloud(1);
        profile->points2d = {{0, 0}, {10, 0}};
        profile->line3d = {{-5, 12, 0}, {5, 12, 0}};
        project->addProfiles({{profile}}, 0);
        auto group = std::make_shared<MorvaneExternalViewGroup>();
        group->addExternalView(panoramaAt({0, 0, 3}, fourColorImage()));
        project->addExternalViewGroup(group);
        addCameras(*project->imageSet(), {{-5, 0, 9}, {5, 0, 9}});
        project->imageSet()->bundle()->landmarks[0] = {kSite, {255, 0, 0}};
    }

    void removeEverything() {
        project->removeMeshes(project->meshes().objects());
        project->removePointClouds(project->pointClouds().objects());
        project->removeVolumes(project->volumes().objects());
        project->removeContourLines(project->contourLines().objects());
        project->removeProfiles(project->profiles().objects());
        project->removeExternalViewGroup(project->externalViewGroups().front());
        project->imageSet()->bundle()->clear();
    }

    /// One letter each for cloud, mesh, profile, contour lines and volume, and for the three sets of cameras.
    std::string visibleKinds() {
        RendererRegistry& all = view->renderers();
        const std::pair<char, const AbstractRenderedObject*> kinds[] = {
            {'c', all.pointClouds()[0].get()},
            {'m', all.meshes()[0].get()},
            {'p', all.rendererOf(project->profiles()[0].get())},
            {'l', all.rendererOf(project->contourLines()[0].get())},
            {'v', all.volumes()[0].get()},
            {'K', &all.sceneCameras()},
            {'T', &all.telemetryCameras()},
            {'S', &all.sparseCloudCameras()}};
        std::string letters;
        for (const auto& [letter, renderer] : kinds)
            if (renderer->isVisible())
                letters += letter;
        return letters;
    }
};

TEST_F(RenderArea, EachTabShowsItsKindsWithoutAGlError) {
    addEverything();
    lookFrom(40);
    EXPECT_TRUE(isDrawn({0, 12, 0}));
    const std::tuple<TabMode, const char*, const char*> cases[] = {
        {TabMode::PointClouds, "cplv", "cmplvK"}, {TabMode::Meshes, "mplv", "cmplvK"},
        {TabMode::ContourLines, "l", "lK"},       {TabMode::Telemetry, "plvT", "cmplvT"},
        {TabMode::SparseCloud, "plvS", "cmplvS"}, {TabMode::Volumes, "v", "vK"},
        {TabMode::Cad, "cmplv", "cmplvK"}};
    for (const auto& [tab, plain, withAllAndCameras] : cases) {
        for (const bool more : {false, true}) {
            view->setTab(tab);
            model.setRenderAll(more);
            model.setRenderCameras(more);
            EXPECT_EQ(visibleKinds(), more ? withAllAndCameras : plain);
            view->capture();
            EXPECT_EQ(gl().glGetError(), GL_NO_ERROR);
        }
    }
}

TEST_F(RenderArea, RenderersComeAndGoWithTheirObjects) {
    int added = 0;
    QObject::connect(view.get(), &QvRenderArea::rendererAdded, [&added] { ++added; });
    view->renderVolumes(false);
    addEverything();
    EXPECT_EQ(added, 6);
    EXPECT_EQ(view->tab(), TabMode::PointClouds);
    view->enablePointClouds();
    EXPECT_EQ(view->renderers().pointClouds().size(), 1);
    view->disableVolumes();
    project->addVolume(wedgeVolume());
    EXPECT_TRUE(view->renderers().volumes().empty());

    // The textures are still being decoded, and the camera is in flight.
    model.setRenderAll(true);
    view->capture();
    removeEverything();
    QThreadPool::globalInstance()->waitForDone();
    processEvents();
    EXPECT_TRUE(view->sceneBox(true).isEmpty());
    EXPECT_FALSE(find<HeightmapWidget>(*view).model()->isValid());
    QImage empty(view->capture().size(), QImage::Format_RGB32);
    empty.fill(kViewBackground);
    EXPECT_EQ(view->capture(), empty);
}

TEST_F(RenderArea, PanoramasFollowTheViewsOfTheGroupsInTheProject) {
    const auto earlier = std::make_shared<MorvaneExternalViewGroup>();
    const auto later = std::make_shared<MorvaneExternalViewGroup>();
    project->addExternalViewGroup(earlier);
    view = std::make_unique<QvRenderArea>(&csHandler, project, &model);
    view->enableSphericalPoses();
    project->addExternalViewGroup(later);
    const auto first = panoramaAt({0, 0, 3}, QImage()), second = panoramaAt({5, 0, 3}, QImage());
    earlier->addExternalViews({first});
    later->addExternalViews({second});
    EXPECT_EQ(view->renderers().sphericalPoses().size(), 2);

    earlier->removeExternalViews({first});
    project->removeExternalViewGroup(later);
    later->addExternalViews({first});
    EXPECT_TRUE(view->renderers().sphericalPoses().empty());
}

TEST_F(RenderArea, ClosingItInAnyStateLeavesTheModelAndTheProjectAlone) {
    addEverything();
    const std::function<void()> states[] = {
        [&] { view->resetView(); },
        [&] { doubleClick(*view); },
        [&] { view->animateCameraTo({kSite}, true); },
        [&] { model.setRenderOrbitalAnimation(true); },
        [&] { model.setRenderFreeFlight(true); },
        [&] { view->screenCapture(); },
        [&] { view->toggleTransformBox(view->renderers().meshes()[0].get()); },
        [&] { view->setSphericalImageMode(view->renderers().sphericalPoses()[0].get()); }};
    for (const auto& enterState : states) {
        model.setRenderOrbitalAnimation(false);
        model.setRenderFreeFlight(false);
        view = std::make_unique<QvRenderArea>(&csHandler, project, &model);
        view->enableMeshes();
        view->enableSphericalPoses();
        view->renderMeshes(true);
        view->resize(120, 90);
        show(*view);
        enterState();
        view->capture();
        QSignalSpy switched(&model, &MorViewModel::RenderOrbitalAnimationChanged);
        view.reset();
        processEvents();
        EXPECT_TRUE(switched.isEmpty());
    }
    EXPECT_EQ(project->meshes()[0].use_count(), 1);
}

TEST_F(RenderArea, ItMayOutliveItsModelAndItsUnitsWhenAWindowIsTakenApart) {
    addEverything();
    auto units = std::make_unique<CsHandler>(csHandler);
    auto switches = std::make_unique<MorViewModel>();
    view = std::make_unique<QvRenderArea>(units.get(), project, switches.get());
    view->enablePointClouds();
    view->enableMeshes();
    view->renderCadData(true);
    project->addMesh(squareMesh(0, 0.1f));
    project->addMesh(squareMesh(0, 0.2f));
    view->setHeightmapType(HeightmapType::Height);
    switches->setRenderOrbitalAnimation(true);
    view->addExtension(new RenderAreaExtension(view.get()));
    show(*view);
    units.reset();
    switches.reset();
    view.reset();
    EXPECT_EQ(project.use_count(), 1);
}

TEST_F(RenderArea, ASceneAtTheOriginOrOfOnePointIsFramedOnce) {
    const auto cloud = cloudOf({{{0, 0, 0}}});
    cloud->setOrigin({0, 0, 0});
    project->addPointCloud(cloud);
    waitUntilStill();
    EXPECT_EQ(view->rig().eye(), QVector3D(0, 0, 0.75));
    EXPECT_EQ(view->rig().lens().farPlane, 10);
    view->renderMeshes(false);
    view->rerenderGeomData();
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(RenderArea, TheKeyCSavesAPictureWithoutTheMarkerAndFlashes) {
    EXPECT_TRUE(QvRenderArea(&csHandler, project, &model).capture().isNull());
    view->renderers().worldCenter().setVisible(true);
    lookFrom(5);
    const QImage withMarker = view->capture();
    EXPECT_TRUE(isDrawn({0.7, 0, 0}));
    const QImage withoutMarker = view->screenCapture();
    EXPECT_NE(withoutMarker, withMarker);
    EXPECT_TRUE(view->hasFlashAnimation());
    EXPECT_GT(qRed(colorAt({1, 1, 0})), 200);
    ASSERT_TRUE(waitUntil([&] { return !view->hasFlashAnimation(); }));
    EXPECT_EQ(view->capture(), withMarker);

    const QTemporaryDir folder;
    const QString workingFolder = QDir::currentPath();
    project->setFilePath(folder.filePath("site.qvx"));
    QDir::setCurrent(workingFolder);
    hitKey(*view, Qt::Key_C);
    QThreadPool::globalInstance()->waitForDone();
    // No file browser shall open.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    const QFileInfoList files = QDir(folder.filePath("Qvproject/results")).entryInfoList({"capture_*.png"});
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QImage(files[0].filePath()), withoutMarker);
}

TEST_F(RenderArea, ToolbarsKeepTheirCorners) {
    auto* extra = new QvViewerToolbar(QvViewerToolbar::Horizontal);
    view->setExtraToolbar(extra);
    extra->show();
    extra->resize(100, 40);
    view->resize(800, 600);
    ASSERT_TRUE(waitUntil([&] { return view->capture().size() == QSize(800, 600) * view->devicePixelRatioF(); }));
    const QRect auxiliary = findButton(*view, "Recorder").parentWidget()->geometry();
    EXPECT_EQ(findButton(*view, "Cameras").parentWidget()->pos(), QPoint(12, 12));
    EXPECT_EQ(auxiliary.bottomRight(), QPoint(787, 587));
    EXPECT_EQ(extra->pos(), QPoint(auxiliary.left() - 112, 548));
    QSignalSpy requested(view.get(), &QvRenderArea::recorderRequested);
    clickButton(*view, "Recorder");
    EXPECT_EQ(requested.size(), 1);
}

/// Draws a magenta dot beneath the site, and writes down what it is told.
class Probe final : public RenderAreaExtension {
public:
    Probe() { m_dot.assign({QVector3D(0, 0, -3)}); }

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override {
        log += "g" + QString::number(int(pass));
        if (pass == GlPass::Drawing || pass == GlPass::OverPanorama)
            PrimitivePass(camera, {kSite}).drawDots(m_dot, {0, 1}, 9, Qt::magenta);
    }
    void paintPass(PainterPass pass, const QvRenderAreaCamera&, QPainter* painter) override {
        log += "p" + QString::number(int(pass));
        painter->fillRect(0, 0, 10, 10, Qt::cyan);
    }
    void mousePress(QMouseEvent*) override { log += "v"; }
    void mouseMove(QMouseEvent*) override { log += "m"; }
    void mouseRelease(QMouseEvent*) override { log += "^"; }
    void mouseDoubleClick(QMouseEvent*) override { log += "D"; }
    void wheel(QWheelEvent*) override { log += "w"; }
    void keyPress(QKeyEvent*) override { log += "k"; }
    void keyRelease(QKeyEvent*) override { log += "K"; }
    void resize(QResizeEvent*) override { log += "r"; }
    bool hasTextInputFocus() const override { return typing; }
    bool isIdle() const override { return idle; }
    Eigen::AlignedBox3d sceneBox() const override { return Eigen::AlignedBox3d(kSite + Eigen::Vector3d(90, 0, 0)); }

    QString log;
    bool typing = false;
    bool idle = true;

private:
    VertexBuffer m_dot;
};

TEST_F(RenderArea, AnExtensionDrawsListensAndHoldsBackKeys) {
    addEverything();
    view->renderMeshes(false);
    lookFrom(40);
    auto probe = std::make_unique<Probe>();
    view->addExtension(probe.get());
    const Eigen::Vector3d dot(0, 0, -3);
    EXPECT_EQ(pixelAt({5, 5}), qRgb(0, 255, 255));
    EXPECT_EQ(std::exchange(probe->log, {}), "g0g1g2g3p0p1p2");
    EXPECT_EQ(pixelAt({203, 150}), qRgb(255, 0, 255));
    // Only once live frames are asked for is the scene kept: the first live frame draws it and keeps it, the next one
    // starts from it, dot and all; any other request draws it again, and keeps it for the live frame after it.
    for (const char* passes : {"g0g1g2g3p0p1p2", "g2g3p0p1p2", "g2g3p0p1p2"}) {
        Q_EMIT probe->requestLiveUpdate();
        EXPECT_EQ(pixelAt({203, 150}), qRgb(255, 0, 255));
        EXPECT_EQ(std::exchange(probe->log, {}), passes);
    }
    Q_EMIT probe->requestUpdate();
    EXPECT_EQ(pixelAt({203, 150}), qRgb(255, 0, 255));
    EXPECT_EQ(std::exchange(probe->log, {}), "g0g1g2g3p0p1p2");
    Q_EMIT probe->requestLiveUpdate();
    EXPECT_EQ(pixelAt({203, 150}), qRgb(255, 0, 255));
    EXPECT_EQ(std::exchange(probe->log, {}), "g2g3p0p1p2");
    EXPECT_DOUBLE_EQ(view->sceneBox(false).max().x(), kSite.x() + 90);

    moveMouse(*view, {20, 200});
    doubleClick(*view, QPointF(20, 200));
    wheel(*view, 1);
    hitKey(*view, Qt::Key_Q);
    view->resize(420, 300);
    EXPECT_THAT(probe->log.remove(QRegExp("[gp]\\d")).toStdString(), testing::StartsWith("mv^D^wkKr"));

    lookFrom(40);
    view->setSphericalImageMode(view->renderers().sphericalPoses()[0].get());
    waitUntilStill();
    EXPECT_EQ(colorAt(dot), qRgb(255, 0, 255));
    probe->typing = true;
    hitKey(*view, Qt::Key_Escape, Qt::ControlModifier);
    probe->typing = probe->idle = false;
    hitKey(*view, Qt::Key_Escape);
    EXPECT_TRUE(view->isInSphericalImageMode());
    probe.reset();
    hitKey(*view, Qt::Key_Escape);
    EXPECT_FALSE(view->isInSphericalImageMode());
}

// The pointer in the view asks for live frames (a hover); textures that arrive meanwhile ask for the whole scene. The
// frames after them, a hover's and those of the first press in the view, which gives it the focus, must not draw the
// scene again: with a large one that would hold up the drag that the press begins.
TEST_F(RenderArea, FramesAfterTexturesArriveBetweenHoversStartFromTheKeptScene) {
    project->addMesh(texturedSquare(fourColorImage().scaled(1024, 1024)));
    model.setRenderTexture(false);
    view->renderMeshes(false);
    lookFrom(40);
    auto probe = std::make_unique<Probe>();
    view->addExtension(probe.get());
    const Eigen::Vector3d corner(-5, -5, 0);
    const QRgb plain = colorAt(corner);
    Q_EMIT probe->requestLiveUpdate();
    EXPECT_EQ(colorAt(corner), plain);
    model.setRenderTexture(true);
    QThreadPool::globalInstance()->waitForDone();
    waitUntilStill();
    const QRgb textured = colorAt(corner);
    EXPECT_NE(textured, plain);
    // The textured program, linked by the still frame, is readied for moving frames between events, into a pixel.
    ASSERT_TRUE(waitUntil([&] { return !view->isReadyingFrames(); }));
    probe->log.clear();

    Q_EMIT probe->requestLiveUpdate();
    EXPECT_EQ(colorAt(corner), textured);
    EXPECT_EQ(std::exchange(probe->log, {}), "g2g3p0p1p2");
    // A frame that nothing asked for, as when the window is shown again.
    view->update();
    ASSERT_TRUE(waitUntil([&] { return probe->log.endsWith("p2"); }));
    EXPECT_EQ(std::exchange(probe->log, {}), "g2g3p0p1p2");
    EXPECT_EQ(colorAt(corner), textured);
    // The view shows nothing of its focus: the press that gives it draws no frame.
    view->clearFocus();
    processEvents();
    press(*view);
    release(*view);
    ASSERT_TRUE(view->hasFocus());
    processEvents();
    EXPECT_EQ(probe->log, "v^");
}

// The driver makes its code for a texture at the first draw that reads it, which for a large mesh is a frame of its
// own. A texture that arrives is drawn by the frames on show only once that code has been made at readying steps, a
// copy of the texture at each, and the frames meanwhile show the mesh's own colours.
TEST_F(RenderArea, ATextureThatArrivesIsDrawnOnShowOnlyOnceTheDriverHasItsCode) {
    const QImage atlas = fourColorImage().scaled(256, 256);
    project->addMesh(texturedSquare(atlas));
    model.setRenderTexture(false);
    view->renderMeshes(false);
    lookFrom(40);
    const Eigen::Vector3d corner(-5, -5, 0);
    const QRgb plain = colorAt(corner);
    const auto onShow = [&] {
        const QImage frame = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const QPointF pixel = placeOf(corner) * view->devicePixelRatioF();
        return frame.pixel(int(pixel.x()), int(pixel.y()));
    };
    model.setRenderTexture(true);
    EXPECT_EQ(onShow(), plain);
    QThreadPool::globalInstance()->waitForDone();
    const std::uint64_t before = driverFunctionsMade();
    std::uint64_t madeOnShow = 0;
    std::vector<QRgb> shown;
    ASSERT_TRUE(waitUntil([&] {
        const std::uint64_t made = driverFunctionsMade();
        shown.push_back(onShow());
        madeOnShow += driverFunctionsMade() - made;
        return shown.back() != plain;
    })) << "the texture never came on show";
    if (driverFunctionsMade() == before)
        GTEST_SKIP() << "The driver makes no code of its own";
    EXPECT_GT(shown.size(), 1u) << "the frame after the texture's arrival drew it at once";
    EXPECT_EQ(madeOnShow, 0u);
    EXPECT_EQ(shown.back(), colorAt(corner));
}

// A layout resizes a view several times in a row as a window opens or as a project's views go; each frame of a large
// site takes seconds.
TEST_F(RenderArea, ResizesInARowDrawOneFrameOnceTheyAreDone) {
    addEverything();
    lookFrom(40);
    auto probe = std::make_unique<Probe>();
    view->addExtension(probe.get());
    EXPECT_EQ(pixelAt({5, 5}), qRgb(0, 255, 255));
    probe->log.clear();
    for (const int width : {420, 440, 460})
        view->resize(width, 300);
    EXPECT_EQ(probe->log, "rrr");
    EXPECT_EQ(pixelAt({5, 5}), qRgb(0, 255, 255));
    EXPECT_EQ(view->capture().width(), int(460 * view->devicePixelRatioF()));
    EXPECT_EQ(probe->log, "rrrg0g1g2g3p0p1p2");
}

/// Counts the programs that its frames link, the vertices handed to the driver outside them while it was readied, and
/// the resizes' paints after which the base's copy of the samples could write anything: a blit writes nothing outside
/// the scissor.
class CountingView : public QvRenderArea {
public:
    using QvRenderArea::QvRenderArea;
    int frames = 0;
    int linkedInFrames = 0;
    std::uint64_t verticesInFrames = 0;
    /// From the view's making to its first frame after the readying, outside frames.
    std::optional<std::uint64_t> verticesReadying;
    int resizePaints = 0;
    int resizePaintsCopying = 0;

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QScopedValueRollback resizing(m_resizing, true);
        QvRenderArea::resizeEvent(event);
    }
    void paintGL() override {
        const int before = glStatistics().linkedPrograms;
        const std::uint64_t vertices = ShaderPass::drawnVertices();
        if (std::exchange(m_readying, isReadyingFrames()) && !m_readying)
            verticesReadying = vertices - m_made - verticesInFrames;
        QvRenderArea::paintGL();
        linkedInFrames += glStatistics().linkedPrograms - before;
        verticesInFrames += ShaderPass::drawnVertices() - vertices;
        m_readying = m_readying || isReadyingFrames();
        ++frames;
        if (m_resizing)
            countResizePaint();
    }

private:
    void countResizePaint() {
        ++resizePaints;
        std::array<GLint, 4> box{};
        gl().glGetIntegerv(GL_SCISSOR_BOX, box.data());
        resizePaintsCopying += !gl().glIsEnabled(GL_SCISSOR_TEST) || (box[2] > 0 && box[3] > 0);
    }

    std::uint64_t m_made = ShaderPass::drawnVertices();
    bool m_readying = false;
    bool m_resizing = false;
};

// The buffer that a resize makes holds nothing until the frame asked for is drawn into it: its copy for the window,
// long for a large view with a software renderer, is left undone, and the frames after it are whole.
TEST_F(RenderArea, AResizeCopiesNothingOfItsEmptyBuffer) {
    addEverything();
    CountingView fresh(&csHandler, project, &model);
    fresh.enableMeshes();
    fresh.resize(400, 300);
    fresh.renderMeshes(true);
    show(fresh);
    ASSERT_TRUE(support::waitUntilStill(fresh));
    for (const int width : {420, 300})
        fresh.resize(width, 300);
    ASSERT_TRUE(support::waitUntilStill(fresh));
    EXPECT_GE(fresh.resizePaints, 3);
    EXPECT_EQ(fresh.resizePaintsCopying, 0);
    const QImage shown = fresh.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.width(), int(300 * fresh.devicePixelRatioF()));
    EXPECT_EQ(shown, fresh.capture());
    EXPECT_NE(shown.pixel(shown.rect().center()), shown.pixel(1, 1));
}

int pixelsDiffering(const QImage& one, const QImage& other) {
    if (one.size() != other.size())
        return one.width() * one.height();
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y);
    return differing;
}

// The view's own frame, as a screenshot grabs it, once the view is still: never the coarse frame of a camera that has
// just stopped, nor one drawn while a cloud of more than a million points is still being drawn in pieces.
TEST_F(RenderArea, OnceStillItShowsTheWholeSceneWhateverMovedTheCamera) {
    model.setRenderPointSize(1);
    project->addPointCloud(gridCloud(520));
    lookFrom(25);
    waitUntilStill();
    CameraRig& rig = view->rig();
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a wheel step", [&] { wheel(*view, 1); }},
        {"a drag",
         [&] {
             drag(*view, {200, 150}, {230, 140});
         }},
        {"a pose set at once", [&] { rig.setPose(rig.poseFromWorld({kSite + Eigen::Vector3d(3, 2, 28)})); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        move();
        EXPECT_FALSE(view->isStill());
        waitUntilStill();
        const QImage onShow = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        view->requestFrame();
        EXPECT_EQ(pixelsDiffering(onShow, view->capture()), 0);
        waitUntilStill();
    }
}

/// Shows the view's point clouds, 400 x 300 pixels of it, until it is still.
[[nodiscard]] bool showCloudsUntilStill(CountingView& fresh) {
    fresh.enablePointClouds();
    fresh.resize(400, 300);
    fresh.renderPointClouds(true);
    show(fresh);
    return support::waitUntilStill(fresh);
}

// A software renderer makes its code for each program in each state the first time that it is drawn so, which held a
// new view's first frame over half a second on a large site. A new view is readied for its frames between events, a
// thing at a time, as its camera flies to the scene: none of its frames links a program, and it settles on the still
// frame.
TEST_F(RenderArea, ANewViewIsReadiedForItsFramesBetweenEvents) {
    model.setRenderPointSize(1);
    project->addPointCloud(gridCloud(501)); // Over a million points: the still frame is drawn in pieces.
    const int before = glStatistics().linkedPrograms;
    CountingView fresh(&csHandler, project, &model);
    ASSERT_TRUE(showCloudsUntilStill(fresh));
    EXPECT_GT(fresh.frames, 1);
    EXPECT_GT(glStatistics().linkedPrograms, before);
    EXPECT_EQ(fresh.linkedInFrames, 0);
    EXPECT_EQ(fresh.grabFramebuffer().convertToFormat(QImage::Format_RGB32), fresh.capture());
}

// The readying draws into one pixel for the driver's code alone: the vertices of a large cloud, set up one by one on
// the window's thread, held its turns of the event loop for a tenth of a second. Each draw hands over only its first
// few, and the view's still frame is the same.
TEST_F(RenderArea, ANewViewIsReadiedWithoutSettingUpItsObjectsWhole) {
    view.reset(); // Only the new view draws.
    model.setRenderPointSize(1);
    const auto cloud = gridCloud(501);
    project->addPointCloud(cloud);
    CountingView fresh(&csHandler, project, &model);
    ASSERT_TRUE(showCloudsUntilStill(fresh));
    ASSERT_TRUE(fresh.verticesReadying);
    EXPECT_GT(*fresh.verticesReadying, 0u);
    EXPECT_LT(*fresh.verticesReadying, 1000u);
    EXPECT_EQ(fresh.grabFramebuffer().convertToFormat(QImage::Format_RGB32), fresh.capture());
}

// A software renderer also makes code for each copy between buffers of different kinds, the first time that it copies
// so: where a frame keeps its scene for live frames, where the next starts from it, and where the camera or a pick
// reads a frame's depths. A new view is readied for those copies too.
TEST_F(RenderArea, ANewViewMakesNoDriverCodeToKeepItsSceneOrReadItsDepths) {
    view.reset(); // Only the new view draws.
    model.setRenderPointSize(1);
    project->addPointCloud(gridCloud(501));
    const std::uint64_t made = driverFunctionsMade();
    CountingView fresh(&csHandler, project, &model);
    Probe probe;
    fresh.addExtension(&probe);
    ASSERT_TRUE(showCloudsUntilStill(fresh));
    ASSERT_TRUE(waitUntil([&] { return !fresh.isReadyingFrames(); }));
    if (driverFunctionsMade() == made)
        GTEST_SKIP() << "The driver makes no code of its own";
    const std::uint64_t ready = driverFunctionsMade();
    // A hover's frames: the first keeps its scene, the second starts from it.
    for (int frame = 0; frame < 2; ++frame) {
        probe.log.clear();
        Q_EMIT probe.requestLiveUpdate();
        ASSERT_TRUE(waitUntil([&] { return probe.log.contains("p"); }));
    }
    EXPECT_TRUE(fresh.rig().nearestDepth({200, 150}, 3));
    EXPECT_EQ(driverFunctionsMade() - ready, 0u);
    EXPECT_EQ(fresh.grabFramebuffer().convertToFormat(QImage::Format_RGB32), fresh.capture());
}

/// Notes, for each draw of its dot, whether that wrote colours, and the names of the functions that the driver made in
/// it.
class DrawProbe final : public RenderAreaExtension {
public:
    DrawProbe() { m_dot.assign({QVector3D(0, 0, -3)}); }

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override {
        if (pass != GlPass::Drawing)
            return;
        GLint buffer = GL_NONE;
        gl().glGetIntegerv(GL_DRAW_BUFFER, &buffer);
        const std::uint64_t before = driverFunctionsMade();
        PrimitivePass(camera, {kSite}).drawDots(m_dot, {0, 1}, 9, Qt::magenta);
        draws.push_back({buffer != GL_NONE, driverFunctionNames(before)});
    }

    struct Draw {
        bool writes;
        std::vector<std::string> made;
    };
    std::vector<Draw> draws;

private:
    VertexBuffer m_dot;
};

bool makesAVertexStage(const DrawProbe::Draw& draw) {
    return std::ranges::any_of(draw.made, [](const std::string& name) { return name.find("vs") != std::string::npos; });
}

// The first draw of a program in a state has the driver make the code of its vertex stage, of its set-up and of the
// fragment stage for that state, all in one call, which held a turn of the readying up to a tenth of a second. The
// readying draws each thing first writing no colours, which has the driver make the vertex stage's code and only a
// small fragment stage, and then as frames draw it, which makes the fragment stage's code for their state alone. The
// frames after the readying make no code.
TEST_F(RenderArea, ANewViewMakesAProgramsVertexStageApartFromItsFragmentStage) {
    view.reset(); // Only the new view draws.
    model.setRenderPointSize(1);
    project->addPointCloud(gridCloud(120));
    CountingView fresh(&csHandler, project, &model);
    DrawProbe probe;
    fresh.addExtension(&probe);
    ASSERT_TRUE(showCloudsUntilStill(fresh));
    ASSERT_TRUE(waitUntil([&] { return !fresh.isReadyingFrames(); }));
    const std::vector<DrawProbe::Draw> readying = probe.draws;
    ASSERT_FALSE(readying.empty());
    if (!makesAVertexStage(readying.front()))
        GTEST_SKIP() << "The driver makes no code of its own, or names it otherwise";
    EXPECT_FALSE(readying.front().writes);
    for (std::size_t at = 0; at < readying.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_FALSE(readying[at].writes && makesAVertexStage(readying[at]));
    }
    EXPECT_TRUE(
        std::ranges::any_of(readying, [](const DrawProbe::Draw& draw) { return draw.writes && !draw.made.empty(); }));

    const std::uint64_t ready = driverFunctionsMade();
    fresh.requestFrame();
    ASSERT_TRUE(waitUntil([&] { return probe.draws.size() > readying.size() && probe.draws.back().writes; }));
    EXPECT_TRUE(fresh.rig().nearestDepth({200, 150}, 3));
    EXPECT_EQ(driverFunctionNames(ready), std::vector<std::string>());
    EXPECT_EQ(fresh.grabFramebuffer().convertToFormat(QImage::Format_RGB32), fresh.capture());
}

TEST_F(RenderArea, TabsAndTheWorldCentreAreAnnouncedBeforeTheCameraFlies) {
    project->addMesh(squareMesh());
    QString log;
    QObject::connect(view.get(), &QvRenderArea::tabChanged, [&] { log += "tab "; });
    QObject::connect(view.get(), &QvRenderArea::tabShown,
                     [&](TabMode, bool reset) { log += reset ? "reset " : "shown "; });
    QObject::connect(view.get(), &QvRenderArea::worldCenterChanged, [&] { log += "centre "; });
    view->renderCadData(true);
    view->rerenderGeomData();
    EXPECT_EQ(log, "tab reset centre tab shown ");
}

TEST_F(RenderArea, ARealCloudFillsTheViewInEachColouring) {
    SKIP_WITHOUT_TEST_DATA();
    const QString path = testDataPath("beach/reference.laz");
    Approximator::Root progress;
    const auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, csHandler);
    project->addPointCloud(cloud);
    view->pointCloudRenderer(cloud.get())->setMaxPoints(100'000);
    view->setPointRenderSize(3);
    waitUntilStill();
    const QImage ownColors = screenshot(*view, "view_beach");
    view->setHeightmapType(HeightmapType::Height);
    EXPECT_TRUE(find<HeightmapWidget>(*view).isVisible());
    EXPECT_NE(screenshot(*view, "view_beach_height").pixel(200, 150), ownColors.pixel(200, 150));
    EXPECT_TRUE(view->rig().nearestDepth({200, 150}, 3));
}

} // namespace
