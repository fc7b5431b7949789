/*
 * Checks the project's object lists (ids, names, order, what is rendered, which signals are passed
 * on) and the operations that run over them, such as manipulation, undo and georeferencing. The
 * fixture gives each of its tests a fresh project and signal log. The log is told what to watch
 * just before the step in question, and take() empties it and is compared in full, so an extra
 * signal fails as surely as an absent one. Small builders at the top make the objects, and `each`
 * turns a list into a vector of one property for the matchers.
 */
#include "core/settings/languages.h"
#include "object_fixtures.h"
#include "project/object_names.h"
#include "project/project.h"

#include <QSet>
#include <QThread>

#include <future>

using namespace fixtures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// `read` may be a lambda or a pointer to a member function, since std::invoke takes both. The call
// on objects.front() is never evaluated, so an empty list gives an empty vector; decay makes the
// values copies and not references into the list.
template <class List, class Read>
auto each(const List& objects, Read read) {
    std::vector<std::decay_t<decltype(std::invoke(read, objects.front()))>> values;
    for (const auto& object : objects)
        values.push_back(std::invoke(read, object));
    return values;
}

std::vector<double> worldHeights(const MorvaneCloud& cloud) {
    return each(cloud.shownPoints(), [&](const PointXYZRGBL& point) { return cloud.origin().z() + point.z; });
}

MorvaneProfile::Ptr profileWithPoints(int count = 1) {
    auto profile = std::make_shared<MorvaneProfile>();
    profile->points2d.resize(count);
    return profile;
}

// View i stands at (i, 1, 1) without rotation, so a test can tell the views apart by x. The image
// may be empty but must be there, because the constructor throws on null.
MorvaneExternalViewGroup::Ptr groupOfViews(int count) {
    auto group = std::make_shared<MorvaneExternalViewGroup>("scan");
    for (int i = 0; i < count; ++i)
        group->addExternalView(
            std::make_shared<MorvaneExternalView>("view", Eigen::Vector3d(i, 1, 1), Eigen::Matrix3d::Identity(),
                                                  std::make_unique<MorvaneExternalView::EmbeddedSphericalImage>()));
    return group;
}

/// Runs `job` on a worker while the main thread processes events, as a long command does.
void runAsJob(const std::function<void()>& job) {
    // With the default policy the job could be deferred, and wait_for would then never report it
    // ready.
    auto done = std::async(std::launch::async, job);
    // Events must be handled while the job runs: work that it hands to the main thread would
    // otherwise wait for a loop that does not turn.
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents();
    done.get();
}

class Project : public testing::Test {
protected:
    MorvanePointCloud::Ptr addCloud(int count) {
        const auto cloud = numberedCloud(count);
        project.addPointCloud(cloud);
        return cloud;
    }

    MorvaneProject project;
    SignalLog log;
};

} // namespace

TEST_F(Project, AddedCloudsGetTheSmallestFreeIdAndClassColours) {
    addCloud(1);
    const auto second = addCloud(1);
    addCloud(1);
    // Ids 0, 1 and 2 are given; removing 1 frees it for the next cloud, which is still appended at
    // the end, hence 0, 2, 1. find() goes by id, not by place: id 2 is at place 1.
    project.removePointClouds({second});
    EXPECT_EQ(addCloud(1)->point(0).color, qRgb(102, 102, 153));
    EXPECT_THAT(each(project.pointClouds(), &MorvaneCloud::id), ElementsAre(0, 2, 1));
    EXPECT_EQ(project.pointClouds().find(2), project.pointClouds()[1]);
    EXPECT_EQ(project.pointClouds().find(3), nullptr);
    log.watch(project.pointClouds(), &ObjectListSignals::renderedChanged, "rendered");
    log.watch(project.pointClouds(), &ObjectListSignals::modelChanged, "model");
    // The removed cloud still exists but is no longer heard: of three signals sent, just the two
    // from the listed cloud arrive.
    Q_EMIT second->pointClassRenderChanged(MorvanePointCloud::Code{2});
    Q_EMIT project.pointClouds()[0]->pointClassRenderChanged(MorvanePointCloud::Code{2});
    Q_EMIT project.pointClouds()[0]->pointClassesModelChanged();
    EXPECT_THAT(log.take(), ElementsAre("rendered(false)", "model(false)"));

    const auto coloured = numberedCloud(2);
    // One step of blue in one point makes the cloud a coloured one, so point 0 stays black instead
    // of getting the class colour.
    coloured->point(1).setRgb(0, 0, 1);
    project.addPointCloud(coloured);
    EXPECT_EQ(coloured->point(0).color, qRgb(0, 0, 0));
}

TEST_F(Project, BlocksAreMovedBeforeTheirDestination) {
    // Each move is {first, count, destination}, with the destination counted before the move: {0,
    // 2, 3} puts 0 and 1 before 3. Too large a count or destination is cut to the list's end and a
    // negative destination to 0, so {2, INT_MAX, -5} brings 2 and 3 to the front. A destination
    // inside the block, or a start beyond the list, changes nothing.
    const std::vector<std::pair<std::array<int, 3>, std::vector<int>>> cases{
        {{0, 2, 3}, {2, 0, 1, 3}}, {{2, 1, 0}, {2, 0, 1, 3}},        {{1, 1, 99}, {0, 2, 3, 1}},
        {{0, 3, 1}, {0, 1, 2, 3}}, {{2, INT_MAX, -5}, {2, 3, 0, 1}}, {{7, 1, 0}, {0, 1, 2, 3}}};
    for (const auto& [move, expected] : cases) {
        // Emptying the list frees all ids, so every case starts from 0, 1, 2, 3.
        project.removePointClouds(project.pointClouds().objects());
        for (int i = 0; i < 4; ++i)
            addCloud(0);
        project.movePointClouds(move[0], move[1], move[2]);
        EXPECT_EQ(each(project.pointClouds(), &MorvaneCloud::id), expected);
    }
}

TEST_F(Project, AJobsResultsEnterTheListsOnTheMainThread) {
    QThread* const mainThread = QThread::currentThread();
    QThread* announcedOn = nullptr;
    // Without a context object the lambda runs in the thread that emits, so this records where the
    // insertion was announced.
    QObject::connect(&project.volumes(), &ObjectListSignals::inserted, [&] { announcedOn = QThread::currentThread(); });
    MorvaneProject::Ptr loaded;
    runAsJob([&] {
        const auto unnamed = std::make_shared<MorvaneVolume>();
        unnamed->setName({});
        project.addVolumes({std::make_shared<MorvaneVolume>(), unnamed});

        loaded = MorvaneProject::create();
        loaded->insertXray(std::make_shared<MorvaneXray>());
        loaded->xrays()[0]->setView(1, std::make_unique<MorvaneXrayView>());
        loaded->xrays()[0]->view(1)->setOrthophoto(std::make_shared<MorvaneDOF>());
        loaded->insertProfile(profileWithPoints());
        loaded->profiles()[0]->points3d = numberedCloud(1);
        loaded->insertExternalViewGroup(groupOfViews(1));
        // Must be the job's last step: Qt lets an object be pushed to another thread only from the
        // thread it belongs to, and objects added later would not be moved along.
        loaded->moveToMainThread();
    });
    EXPECT_EQ(announcedOn, mainThread);
    EXPECT_THAT(each(project.renderedVolumes(), &MorvaneVolume::name), ElementsAre("New volume", "Volume 2"));
    // These are held inside other objects, where a move could pass them by; one left on the
    // finished worker would get no queued signals.
    const std::vector<QObject*> objects{
        project.volumes()[1]->meshDiff.get(), loaded.get(), loaded->xrays()[0]->view(1)->orthophoto().get(),
        loaded->profiles()[0]->points3d.get(), loaded->externalViewGroups()[0]->views()[0].get()};
    EXPECT_THAT(each(objects, &QObject::thread), testing::Each(mainThread));
}

TEST_F(Project, ProfilesAreNumberedAfterTheExistingOnes) {
    // The largest id and the largest group are on different profiles, so each counter is taken by
    // itself: next id 5 + 1 = 6, next group 7 + 1 = 8.
    for (const auto& [id, groupId] : {std::pair(3, 7), std::pair(5, 2)}) {
        project.insertProfile(profileWithPoints());
        project.profiles().back()->id = id;
        project.profiles().back()->groupId = groupId;
    }
    project.updateProfileCounters();
    // An inner list shares one id and one name number, and the place in it gives the group: places
    // 0 and 2 get groups 8 and 10, places 0 and 1 of the second list 8 and 9. Profiles without
    // points are dropped but keep their place. Place 0 has the plain name; after it the distance
    // is (place - 1) × 2.5.
    const auto added = project.addProfiles({{profileWithPoints(), profileWithPoints(0), profileWithPoints()},
                                            {profileWithPoints(), profileWithPoints(), profileWithPoints(0)}},
                                           2.5f);
    EXPECT_THAT(each(added, &MorvaneProfile::name),
                ElementsAre("Profile 3", "Profile 3 (distance 2.50)", "Profile 4", "Profile 4 (distance 0.00)"));
    EXPECT_THAT(each(added, &MorvaneProfile::id), ElementsAre(6, 6, 7, 7));
    EXPECT_THAT(each(added, &MorvaneProfile::groupId), ElementsAre(8, 10, 8, 9));
    EXPECT_EQ(project.renderedProfiles(), added);

    project.removeProfiles(project.profiles().objects());
    // Names begin again at 1 in the emptied list, while ids and groups go on after 7 and 10.
    const auto next = project.addProfiles({{profileWithPoints()}}, 1).at(0);
    EXPECT_EQ(std::tuple(next->name(), next->id, next->groupId), std::tuple("Profile 1", 8, 11));
}

TEST(ProjectNames, AreThoseOfTheInterfacesLanguage) {
    RunningLanguage running;
    running.load(":/translations/i18n_de.qm");
    MorvaneProject project;
    EXPECT_EQ(project.name(), "Neues Projekt");
    EXPECT_EQ(project.geometryData()->name(), "CAD-Daten");
    const auto added = project.addProfiles({{profileWithPoints(), profileWithPoints()}}, 2.5f);
    EXPECT_THAT(each(added, &MorvaneProfile::name), ElementsAre("Profil 1", "Profil 1 (Abstand 0,00)"));
}

/// What the program makes says its kind in the user's language, and no two objects of the tabs share a name, whatever
/// their kinds: a user picks them by name.
TEST(ProjectNames, OfMadeObjectsSayTheKindAndAreKeptApart) {
    const QDateTime at(QDate(2024, 3, 1), QTime(14, 5, 9));
    for (const auto& [language, cloud, dsm] :
         {std::tuple{"en", "PointCloud_2024_03_01-14_05_09", "SurfaceModel_2024_03_01-14_05_09"},
          {"fr", "Nuage de points_2024_03_01-14_05_09", "Modèle de surface_2024_03_01-14_05_09"},
          {"es", "Nube de puntos_2024_03_01-14_05_09", "Modelo de superficie_2024_03_01-14_05_09"}}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        EXPECT_EQ(newObjectName(ObjectKind::PointCloud, at), cloud);
        EXPECT_EQ(newObjectName(ObjectKind::SurfaceModel, at), dsm);
        QStringList kinds;
        for (const ObjectKind kind : {ObjectKind::PointCloud, ObjectKind::SparsePointCloud, ObjectKind::Mesh,
                                      ObjectKind::TriangulatedMesh, ObjectKind::SurfaceModel, ObjectKind::Orthophoto})
            kinds << objectKindName(kind);
        EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()).size(), kinds.size()) << kinds.join(", ").toStdString();
    }

    MorvaneProject project;
    const auto named = [](auto object, const QString& name) {
        object->setName(name);
        return object;
    };
    // The second cloud becomes site (2) and the first mesh site (3). The mesh that arrives as site
    // (2) is numbered afresh from the bare name: site (4), not site (2) (2). Removing the first
    // cloud frees site for the contour lines, so the cloud comes back as site (5).
    const auto first = named(numberedCloud(3), "site");
    project.addPointCloud(first);
    project.addPointCloud(named(numberedCloud(3), "site"));
    project.addMesh(named(dsmOf(Eigen::MatrixXd::Zero(2, 2)), "site"));
    project.addMesh(named(dsmOf(Eigen::MatrixXd::Zero(2, 2)), "site (2)"));
    project.removePointClouds({first});
    project.addContourLines(named(std::make_shared<MorvaneContourLines>(), "site"));
    project.addPointCloud(first);
    EXPECT_THAT(each(project.pointClouds(), &MorvanePointCloud::name), ElementsAre("site (2)", "site (5)"));
    EXPECT_THAT(each(project.meshes(), &MorvaneMesh::name), ElementsAre("site (3)", "site (4)"));
    EXPECT_THAT(each(project.contourLines(), &MorvaneContourLines::name), ElementsAre("site"));
}

/// Every volume that a calculation makes is "New volume" until the user names it: the list keeps them apart, as it
/// keeps those that an outline named, and numbers an unnamed one after its place.
TEST(ProjectNames, OfVolumesAreKeptApartInTheirList) {
    MorvaneProject project;
    const auto volume = [](const QString& name) {
        auto made = std::make_shared<MorvaneVolume>();
        // A null name leaves the volume its default one, while an empty name is set and makes the
        // list number it by place.
        if (!name.isNull())
            made->setName(name);
        return made;
    };
    project.addVolumes({volume({}), volume({})});
    project.addVolume(volume("Pit"));
    project.addVolume(volume("Pit"));
    project.addVolume(volume(""));
    const auto first = project.volumes()[0];
    project.removeVolumes({first});
    project.addVolume(first);
    EXPECT_THAT(each(project.volumes(), &MorvaneVolume::name),
                ElementsAre("New volume (2)", "Pit", "Pit (2)", "Volume 5", "New volume"));
}

TEST_F(Project, OnlyOneXrayIsShownAndItForgetsADeletedCloud) {
    for (int i = 0; i < 2; ++i) {
        const auto xray = std::make_shared<MorvaneXray>();
        xray->setRendered(true);
        project.addXray(xray);
    }
    EXPECT_THAT(each(project.xrays(), &MorvaneXray::isRendered), ElementsAre(false, true));
    MorvaneXray& xray = *project.xrays()[0];
    xray.setRendered(true);
    xray.notifyRenderChanged();
    EXPECT_THAT(each(project.xrays(), &MorvaneXray::isRendered), ElementsAre(true, false));

    // The X-ray takes raw pointers and does not keep the clouds alive. Destroying the cloud it has
    // already let go of changes nothing; destroying the current one clears the pointer and is
    // announced once.
    auto former = numberedCloud(1), source = numberedCloud(1);
    xray.setPointCloud(former.get());
    xray.setPointCloud(source.get());
    log.watch(xray, &MorvaneXray::modelChanged, "model");
    former.reset();
    EXPECT_EQ(xray.pointCloud(), source.get());
    source.reset();
    EXPECT_EQ(xray.pointCloud(), nullptr);
    EXPECT_THAT(log.take(), ElementsAre("model"));
    EXPECT_THROW(xray.view(3), std::out_of_range);
}

TEST(XrayView, KnowsWhetherItLooksDownOrAcross) {
    MorvaneXrayView view;
    view.setViewMatrix(Eigen::Vector4d(2, 3, -5, 1).asDiagonal(), 0);
    EXPECT_TRUE(view.isLayout() && !view.isSection());
    EXPECT_EQ(MorvaneXrayView::middlePlaneOffset(view.viewMatrix()), 2.5);
    // The second and third axes are swapped, so the depth runs along the horizontal y, which makes
    // the view a section.
    view.setViewMatrix(Eigen::Matrix4d{{2, 0, 0, 0}, {0, 0, 5, 0}, {0, 3, 0, 0}, {0, 0, 0, 1}}, 0);
    EXPECT_TRUE(view.isSection() && !view.isLayout());
}

TEST_F(Project, RemovedExternalViewsAreNoLongerHeard) {
    const auto group = groupOfViews(2);
    const auto view = group->views()[0];
    // Added twice on purpose: one removal must still take the view out wholly, with no connection
    // left to carry its later notification.
    group->addExternalView(view);
    project.addExternalViewGroup(group);
    EXPECT_EQ(project.externalViewGroupOf(view), group);

    log.watch(*group, &MorvaneExternalViewGroup::externalViewsRemoved, "removed");
    log.watch(project.externalViewGroups(), &ObjectListSignals::renderedChanged, "rendered");
    group->removeExternalViews({view});
    view->notifyRenderChanged();
    EXPECT_THAT(log.take(), ElementsAre("removed", "rendered(false)"));
    EXPECT_EQ(project.externalViewGroupOf(view), nullptr);
    EXPECT_THROW(MorvaneExternalView("", {}, {}, nullptr), std::logic_error);
}

TEST_F(Project, SelectionAndDeletionReachOnlyRenderedClouds) {
    const auto hidden = addCloud(3), shown = addCloud(3);
    hidden->setRendered(false);
    // One list of indices is due for each rendered cloud, and just one cloud is rendered.
    EXPECT_THROW(project.selectPointsInPointClouds({{0}, {1}}, true), std::logic_error);
    project.selectPointsInPointClouds({{1}}, true);
    // With false the unselected points go and the selected ones stay, so 1 is left of 0, 1 and 2.
    project.deleteSelectedInPointClouds(false);
    EXPECT_THAT(shownNumbers(*shown), ElementsAre(1));
    EXPECT_EQ(hidden->size(), 3u);
    project.undoPointClouds(project.pointClouds().objects());
    EXPECT_EQ(shown->size(), 3u);
}

TEST_F(Project, MeshesKeepNoHistory) {
    project.addMesh(std::make_shared<MorvaneMesh>());
    log.watch(project.meshes(), &ObjectListSignals::modelChanged, "model");
    project.undoMeshes(project.meshes().objects());
    project.redoMeshes(project.meshes().objects());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Project, ManipulationsMoveTheSelectedPointsOfVisibleClasses) {
    const auto cloud = addCloud(4);
    // Class 2 is hidden, so point 3 keeps its height of 303 in every step below although it is
    // selected.
    cloud->setClassOfPoints(std::vector<std::size_t>{3}, 2, {false, {}});
    cloud->selectOnly({1, 2, 3});
    project.manipulatePointClouds(Manipulation::IncreaseHeight, 10);
    EXPECT_THAT(worldHeights(*cloud), ElementsAre(300, 311, 312, 303));
    // (311 + 312) / 2 = 311.5 for both. Set to 100 and moved by (7, 0, 1), they end at height 101,
    // with their numbers 1 and 2 now 8 and 9.
    project.manipulatePointClouds(Manipulation::AverageHeight);
    EXPECT_THAT(worldHeights(*cloud), ElementsAre(300, 311.5, 311.5, 303));
    project.manipulatePointClouds(Manipulation::SetHeight, 100);
    project.manipulatePointClouds(Manipulation::Move, 7, 0, 1);
    EXPECT_THAT(worldHeights(*cloud), ElementsAre(300, 101, 101, 303));
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(0, 8, 9, 3));
    EXPECT_THROW(project.manipulatePointClouds(Manipulation{4}), std::invalid_argument);

    // With class 2 visible again all points move, and then the origin takes the shift and the
    // stored numbers stay. A float near 1,000,000 has steps of 0.0625.
    cloud->setPointClassInfo(2, {});
    cloud->selectOnly({0, 1, 2, 3});
    project.manipulatePointClouds(Manipulation::Move, 1e6, 0, 0);
    EXPECT_EQ(cloud->origin(), kSite + Eigen::Vector3d(1e6, 0, 0));
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(0, 8, 9, 3));
}

TEST_F(Project, AManipulatedDsmHasItsGridRebuiltBeforeAnyoneLooks) {
    const auto dsm = dsmOf(Eigen::MatrixXd::Zero(2, 2));
    project.addMesh(dsm);
    dsm->selectOnly({0});
    Eigen::MatrixXd seen;
    // Read inside the handler, since a look after the call would not show whether the grid was
    // rebuilt in time.
    QObject::connect(dsm.get(), &MorvaneCloud::cloudModelChanged, [&] { seen = dsm->grid(); });
    project.manipulateMeshes(Manipulation::Move, -0.3, 0, 4);
    ASSERT_EQ(seen.cols(), 3);
    EXPECT_EQ(seen(0, 0), 4);
}

TEST_F(Project, GeoreferencingMovesLocalDataWithinAMillimetre) {
    const Eigen::Vector3d local(480.123, -350.456, 20.789);
    const auto cloud = addCloud(0);
    cloud->setOrigin(Eigen::Vector3d::Zero());
    cloud->addPoint({.x = 480.123f, .y = -350.456f, .z = 20.789f}, true);
    const auto mesh = std::make_shared<MorvaneMesh>();
    mesh->addPoint(cloud->point(0), true);
    const auto dsm = dsmOf(Eigen::MatrixXd::Zero(2, 2));
    project.addMesh(mesh);
    project.addMesh(dsm);
    drawing::Circle circle;
    circle.center = local.cast<float>();
    circle.radius = 2;
    MorvaneGeometryData& cad = *project.geometryData();
    cad.addCircle(circle, Eigen::Vector3d::Zero());
    project.imageSet()->bundle()->landmarks[0].position = local;
    project.addExternalViewGroup(groupOfViews(3));
    log.watch(project.externalViewGroups(), &ObjectListSignals::modelChanged, "views");

    const Eigen::AngleAxisd turn(EIGEN_PI / 6, Eigen::Vector3d::UnitZ());
    // Applied from right to left: scaled, turned by 30 degrees, then shifted. A float near
    // 5,100,000 has steps of 0.5, so the millimetre below can hold only if the large shift goes
    // into the origins, which are doubles.
    const Eigen::Affine3d similarity = Eigen::Translation3d(500000, 5100000, 300) * turn * Eigen::Scaling(1.5);
    project.transform(similarity);

    // The braces need elements of one type, so eval() turns the sum from an Eigen expression into
    // a Vector3d.
    for (const Eigen::Vector3d& moved : {cloud->worldPosition(0), mesh->worldPosition(0),
                                         (cad.origin() + cad.circles()[0].center.cast<double>()).eval(),
                                         project.imageSet()->bundle()->landmarks[0].position})
        EXPECT_LT((moved - similarity * local).norm(), 1e-3);
    EXPECT_FLOAT_EQ(cad.circles()[0].radius, 3);
    EXPECT_EQ(dsm->origin(), kSite);
    MorvaneExternalView& view = *project.externalViewGroups()[0]->views()[2];
    EXPECT_LT((view.center() - similarity * Eigen::Vector3d(2, 1, 1)).norm(), 1e-8);
    // The views began without rotation, so each now holds the inverse of the turn; the scale does
    // not enter it.
    EXPECT_TRUE(view.rotation().isApprox(turn.inverse().matrix(), 1e-12));
    EXPECT_THAT(log.take(), ElementsAre("views(false)"));
    view.notifyModelChanged();
    EXPECT_THAT(log.take(), ElementsAre("views(false)"));
}

TEST_F(Project, MissingImagesAreListedWithAbsolutePaths) {
    EXPECT_EQ(project.projectDirectory(), "");
    project.imageSet()->setBaseDirectory(QCoreApplication::applicationDirPath());
    auto& views = project.imageSet()->bundle()->views;
    // The running program is a file that surely exists in its own folder; that it is no image does
    // not matter here.
    views[0].image_path = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    views[4].image_path = "gone.jpg";
    EXPECT_EQ(project.projectDirectory(), QCoreApplication::applicationDirPath());
    EXPECT_THAT(project.missingImages(), ElementsAre(testing::Pair(4, project.projectDirectory() + "/gone.jpg")));
}
