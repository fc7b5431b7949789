/*
 * Checks the project file format from both sides: Python's Avro writes a sample project,
 * MorvaneProject loads it, and then either its members are compared with known values or it is
 * saved again for Python to read. Both sides meet in one path, `file`, so a later save replaces
 * what an earlier step wrote and the order of steps matters. Python statements passed by a test
 * alter the sample before it is written, which yields old, damaged or contradictory files. Other
 * tests build projects in C++ or mutate saved files to look at errors, incomplete objects and
 * thread ownership.
 */
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "image/camera/pinhole.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/container/container_oracle.h"

#include <gmock/gmock.h>

#include <future>

using namespace testing;
using Eigen::Vector3d;
using Eigen::Vector3f;

namespace {

/// Files that Python's Avro writes and reads; sample_project.py explains the values in them.
class ProjectCodec : public Test {
protected:
    // Both pictures are a uniform grey of 200, so JPEG compression does not blur the expected
    // value. The same number serves as colour in rgb.jpg and as opacity in alpha.png.
    void SetUp() override {
        QImage image(8, 6, QImage::Format_Grayscale8);
        image.fill(200);
        image.convertToFormat(QImage::Format_RGB888).save(folder.filePath("rgb.jpg"));
        image.save(folder.filePath("alpha.png"));
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is deleted, and the next test starts where this one did.
    void TearDown() override { QDir::setCurrent(startFolder); }

    // The sample's source comes first, so `statements` can use the names it defines, such as
    // `project`, `schema`, `file`, `read` and `differences`. Each call starts from a fresh sample:
    // changes made in one call do not reach the next. Callers take an empty result as success.
    std::string python(const QString& statements) const {
        const QString sample = support::fileBytes(support::sourcePath("tests/project/sample_project.py"));
        return support::judgeWithAvro(sample + statements,
                                      {support::sourcePath("resources/avro/project.json"), folder.filePath("rgb.jpg"),
                                       folder.filePath("alpha.png"), file})
            .toStdString();
    }

    // `change` runs before the sample is written, so it edits the `project` that ends up in the
    // file. The check is an EXPECT because ASSERT needs a function that returns void; after a
    // failed write the load is still tried.
    MorvaneProject::Ptr loadSample(const QString& change = {}) const {
        EXPECT_EQ(python(change + "\nwrite(file, schema, project)"), "");
        return MorvaneProject::load(file);
    }

    QString startFolder = QDir::currentPath();
    // Declared before `file`, whose initializer asks it for a path.
    QTemporaryDir folder;
    QString file = folder.filePath("site.qvx");
};

void expectSampleImages(const MorvaneImageSet& images) {
    const Bundle& scene = *images.bundle();
    // The key is 1 while the view's own id is 2, so a codec that took one for the other would fail
    // here.
    const View& view = scene.views.at(1);
    EXPECT_EQ(std::tuple(view.id_view, view.id_pose, view.id_intrinsic), std::tuple(2u, 3u, 4u));
    // An element off the diagonal, because a diagonal one stays in place when a matrix is
    // transposed.
    EXPECT_EQ(scene.poses.at(1).rotation()(0, 1), 2.5);
    EXPECT_EQ(scene.poses.at(1).motion().rate, 2.5);
    const BundlePosePrior& prior = scene.poses_prior.at(1);
    // No two of the nine values are equal, so any two fields that change places are noticed.
    EXPECT_THAT(
        (std::array{prior.yaw, prior.pitch, prior.roll, prior.angle_precision, prior.yaw_relative, prior.pitch_relative,
                    prior.roll_relative, prior.height_above_ground_level, prior.sensor_readout_time}),
        ElementsAre(3.5, 4.5, 5.5, 6.5, 8.5, 9.5, 10.5, 11.5, 12.5));
    EXPECT_EQ(prior.id_view, 1u);
    EXPECT_EQ(scene.intrinsics.at(1).camera, nullptr);
    // The cast to a reference throws if the camera has another type, so this line checks the
    // stored kind of camera as well as its value.
    EXPECT_EQ(dynamic_cast<const PinholeBrownT2&>(*scene.intrinsics.at(6).camera).t1(), 9.5);
    EXPECT_EQ(dynamic_cast<const SquareTagGCPParameters&>(*scene.ground_control_points_prior.at(2).parameters).size,
              0.4);
    const ImageMetadata::Tags& tags = images.metadata(1)->tags().value();
    EXPECT_EQ(std::tuple(tags.height, tags.dateTimeOriginal.time().second(), tags.focalLength35mm, tags.longitude,
                         tags.relativeAltitude),
              std::tuple(2u, 5, 8.5, 2.5, 4.5));
}

void expectSampleDrawing(const MorvaneGeometryData& drawing) {
    EXPECT_EQ(drawing.layers().keys(), QList{1});
    EXPECT_EQ(drawing.lines()[0].color, qRgb(10, 11, 12));
    EXPECT_EQ(drawing.lines()[0].vertices[0].uid, 1);
    EXPECT_EQ(drawing.points()[0].code, "code");
    for (int i = 0; i < 10; ++i) {
        const drawing::Measurement& m = drawing.measurements()[i];
        // The order of this array must match the order of the sample's measurements: measurement 3
        // is the one that shows only displayDeltaHeight.
        const std::array flags{m.displayDist2d,          m.displayDist3d,  m.displaySlope,
                               m.displayDeltaHeight,     m.displayAngle2d, m.displayTotalDistance2d,
                               m.displayTotalDistance3d, m.displayAzimuth, m.displayArea2d,
                               m.displayArea3d};
        // The flag at the measurement's own place is set and it is the only one, which rules out
        // both a swapped and an additional flag.
        EXPECT_TRUE(flags[i] && std::ranges::count(flags, true) == 1) << i;
        EXPECT_EQ(m.uid, i + 1);
    }
    // Leaves only this helper when it fails, and keeps the access to the first text below within
    // the list; the calling test goes on.
    ASSERT_EQ(drawing.texts().size(), 1);
    const drawing::Text& text = drawing.texts()[0];
    EXPECT_EQ(std::tuple(text.text, text.layerId, text.color, text.lineWeight, text.height, text.rotation),
              std::tuple("text", 1, qRgb(10, 11, 12), 3.5f, 7.5f, 8.5f));
    EXPECT_EQ(std::tuple(text.position, text.alignmentPoint),
              std::tuple(Vector3f(1.5, 2.5, 3.5), Vector3f(1.5, 2.5, 3.5)));
    EXPECT_EQ(std::tuple(text.horizontal, text.vertical),
              std::tuple(drawing::TextHorizontal::Fit, drawing::TextVertical::Top));
}

} // namespace

TEST_F(ProjectCodec, EveryValueOfEveryKindOfObjectSurvivesLoadAndSave) {
    loadSample()->saveAs(file);
    // `project` is the untouched sample, built anew by this call, and `read(file)[1]` is what C++
    // saved. The differences become the text of the assertion, so a failure lists them.
    EXPECT_EQ(python("found = differences(project, read(file)[1])\nassert not found, '\\n'.join(found)"), "");

    const QByteArray saved = support::fileBytes(file);
    MorvaneProject::load(file)->saveAs(file);
    // A second load and save must give the same bytes. The comparison sits in EXPECT_TRUE so that
    // a failure does not print two whole files.
    EXPECT_TRUE(support::fileBytes(file) == saved);
}

/// The schema keeps a surface model's cell in single precision.
TEST_F(ProjectCodec, ACellSizeComesBackAsTheDecimalThatItWasSavedFrom) {
    // The float nearest to 0.2 is about 0.200000003 when widened to double, and EXPECT_EQ compares
    // exactly. The loader therefore has to return to the short decimal and not merely widen the
    // value.
    const MorvaneProject::Ptr project = loadSample("project['regular_2d_meshes'][0]['grid_cell_size'] = 0.2");
    EXPECT_EQ(dynamic_cast<const MorvaneMeshCloud&>(*project->meshes().at(0)).cellSize(), 0.2);
}

TEST_F(ProjectCodec, TheCadDataKeepsItsNameUnlessItIsTheInitialOneOfAnotherLanguage) {
    const MorvaneProject::Ptr english = MorvaneProject::create();
    // Saved before the German translation is loaded, so the file holds the initial name of the
    // language that ran until then.
    english->saveAs(file);
    RunningLanguage running;
    running.load(":/translations/i18n_de.qm");
    EXPECT_EQ(MorvaneProject::load(file)->geometryData()->name(), "CAD-Daten");
    // A name that the user chose is no language's initial name, so it must come back unchanged
    // while German is still running.
    english->geometryData()->setName("Vermessung 2024");
    english->saveAs(file);
    EXPECT_EQ(MorvaneProject::load(file)->geometryData()->name(), "Vermessung 2024");
}

// A round trip cannot notice two members that are swapped in reading and swapped back in writing.
// Here the members are compared with fixed values instead.
TEST_F(ProjectCodec, ValuesLandInTheirMembers) {
    const MorvaneProject::Ptr project = loadSample();
    expectSampleImages(*project->imageSet());
    expectSampleDrawing(*project->geometryData());

    MorvanePointCloud& cloud = *project->pointClouds().at(0);
    EXPECT_EQ(cloud.size(), 0u);
    // The sample's cloud opens empty and its point returns through the undo history, so this also
    // shows that the history was loaded. Without it there would be no point 0 to look at.
    ASSERT_TRUE(cloud.undo());
    const PointXYZRGBL& point = cloud.point(0);
    // A float near 5,000,000 moves in steps of 0.5, so the fraction .501 survives only if the
    // world position is formed in double precision.
    EXPECT_EQ(cloud.worldPosition(0), Vector3d(500'001.501, 5'000'002.501, 103.5));
    EXPECT_EQ(std::tuple(point.color, point.classCode(), point.isSelected(), point.confidence, point.scale),
              std::tuple(qRgba(10, 11, 12, 13), 2, true, 5.5f, 6.5f));

    const auto& dsm = dynamic_cast<const MorvaneMeshCloud&>(*project->meshes().at(0));
    // Two rows of one column: a grid with width and height exchanged would have another shape.
    EXPECT_EQ(dsm.grid(), Eigen::MatrixXd({{1.0}, {3.0}}));
    // The fourth 200 is the opacity, so the colour picture and the separate alpha picture must
    // both have reached the texture.
    EXPECT_EQ(dsm.texture(0).image->toImage().pixelColor(1, 1), QColor(200, 200, 200, 200));

    const MorvaneVolume& volume = *project->volumes().at(0);
    EXPECT_THAT((std::array{volume.fill, volume.cut, volume.area2D, volume.area3D}), ElementsAre(3.5, 4.5, 5.5, 6.5));
    const auto& profile = dynamic_cast<const MorvaneTransverseProfile&>(*project->profiles().at(0));
    EXPECT_EQ(std::tuple(profile.groupId, profile.cloudId, profile.transverseDistanceRight), std::tuple(5, 6, 15.5f));
    EXPECT_FALSE(project->profiles().at(1)->isTransverse());

    const MorvaneXray& xray = *project->xrays().at(0);
    // The file refers to the cloud by its index. After loading, the X-ray must point to the very
    // object that the project holds, not to an equal copy.
    EXPECT_EQ(xray.pointCloud(), project->pointClouds().at(1).get());
    EXPECT_EQ(xray.view(2)->standardView(), MorvaneXrayView::Right);
    EXPECT_EQ(xray.parameters().opacity, 2.5);
    EXPECT_EQ(project->volumeHeatmapColors().cutHigh, qRgba(10, 11, 12, 13));
}

TEST_F(ProjectCodec, AFileOfTheFirstVersionGetsTheDefaults) {
    // The string is raw, so Python sees the doubled backslashes and turns each pair into one. The
    // paths in the file are thus photos\day1 and a\b.jpg. The defaulted fields are removed last,
    // after the edits.
    const MorvaneProject::Ptr project = loadSample(R"(
project['user_coord_ref_sys_ids'] = {'coord_ref_sys_id': 32633, 'transform_op_id': None}
project['image_set']['directory'] = 'photos\\day1'
project['image_set']['bundle']['views']['items'][0]['value']['image_path'] = 'a\\b.jpg'
remove_defaulted_fields(project))");
    // The projection has to be found from the number: 32633 is WGS 84 / UTM zone 33N in the EPSG
    // registry.
    EXPECT_THAT(project->projection().name().toStdString(), HasSubstr("UTM zone 33N"));
    // Backslashes become slashes and the relative directory is taken from the project file's
    // folder, so photos\day1 and a\b.jpg give photos/day1/a/b.jpg below it.
    EXPECT_EQ(project->imageSet()->imagePath(1), folder.filePath("photos/day1/a/b.jpg"));
    EXPECT_FALSE(project->imageSet()->isMetadataComplete());
    const auto& target = *project->imageSet()->bundle()->ground_control_points_prior.at(1).parameters;
    EXPECT_EQ(dynamic_cast<const CircleGCPParameters&>(target).diameter, 0.27);
    EXPECT_EQ(project->pointClouds().at(1)->point(0).normal(), Vector3f(1.5, 2.5, 3.5));
    EXPECT_FALSE(project->pointClouds().at(1)->hasIntensity());
    EXPECT_FALSE(project->dofs().at(0)->hasTileData());
    // Measurement 5 is the one for which the full sample sets this flag, so false can only come
    // from the default.
    EXPECT_FALSE(project->geometryData()->measurements()[5].displayTotalDistance2d);
    EXPECT_TRUE(project->xrays().empty() && project->externalViewGroups().empty());
    EXPECT_TRUE(project->geometryData()->texts().isEmpty());
    EXPECT_EQ(project->volumeHeatmapColors(), VolumeHeatmapColors()) << "those that the window starts with";

    project->saveAs(file);
    // Saving keeps the number that the user gave and adds the full definition as WKT, from which
    // the next load must get the same projection.
    EXPECT_EQ(python(R"(saved = read(file)[1]
assert saved['user_coord_ref_sys_ids'] == {'coord_ref_sys_id': 32633, 'transform_op_id': None}
assert 'UTM zone 33N' in saved['proj_coord_ref_sys']['wkt'])"),
              "");
    EXPECT_EQ(MorvaneProject::load(file)->projection().toWkt(), project->projection().toWkt());
}

TEST_F(ProjectCodec, ToleratesWhatItCanRepair) {
    const MorvaneProject::Ptr project = loadSample(R"(
cloud = project['point_clouds'][0]
cloud['history_stack'][1]['first'] = 99
project['point_clouds'][1]['point_records'].update(normals=[], confidences=[], scales=[])
project['xrays'][0]['point_cloud_index'] = 7
project['external_view_groups'][0]['external_views'][0]['image_embedded_spherical'] = None
project['proj_coord_ref_sys'] = {'wkt': 'nonsense'})");
    // With its history intact this cloud opens with no points. An entry that refers to point 99
    // makes it open with its one point instead, and the load still succeeds.
    EXPECT_EQ(project->pointClouds().at(0)->size(), 1u);
    // An empty column of normals counts as a cloud without normals. Confidences and scales are
    // emptied together with it; emptying confidences alone is corruption, as a later test shows.
    EXPECT_FALSE(project->pointClouds().at(1)->hasNormals());
    // There is no cloud 7, so the X-ray stays in the project but refers to none.
    EXPECT_EQ(project->xrays().at(0)->pointCloud(), nullptr);
    // A view without its image is left out, while the group that held it remains.
    EXPECT_THAT(project->externalViewGroups().at(0)->views(), IsEmpty());
    EXPECT_FALSE(project->projection().isValid());
}

TEST_F(ProjectCodec, RefusesWhatWouldBeUnsafeToUse) {
    // The names refer to parts of `project` and are not copies, so what a change does to `mesh` or
    // `dsm` reaches the file.
    const QString names = "dsm = project['regular_2d_meshes'][0]; mesh = dsm['vertex_records']\n";
    // The changes are indices outside the list they point into, a cell size of zero and impossible
    // grid sizes. A grid of 50,000 by 50,000 has 2,500,000,000 cells, more than the 2,147,483,647
    // that a 32-bit int can hold.
    for (const char* change :
         {"mesh['triangle_vertex_ids'][0]['third'] = 3", "mesh['triangle_uv_ids'][0]['first'] = -1",
          "mesh['textures'][0]['triangles'] = [1]", "dsm['grid_cell_size'] = 0.0",
          "dsm['grid_dimension'] = {'width': 50000, 'height': 50000}", "dsm['grid_dimension']['width'] = -1"})
        EXPECT_THAT([&] { loadSample(names + change); }, ThrowsMessage<NamedError>(StrEq("data_decoding_failed")))
            << change;
    EXPECT_THAT([&] { loadSample(names + "mesh['textures'][0]['image']['rgb']['format'] = 'PNG'"); },
                ThrowsMessage<NamedError>(StrEq("data_incompatible_image_formats")));
}

TEST_F(ProjectCodec, ColumnsOfPointsThatDisagreeAreCorruption) {
    const QString names = "cloud = project['point_clouds'][1]['point_records']\n"
                          "mesh = project['full_3d_meshes'][0]['vertex_records']\n";
    // Multiplying a Python list repeats it, so `*= 2` leaves that column twice as long as its
    // neighbours. Each change starts from a new sample, so the damage does not add up.
    for (const char* change :
         {"cloud['positions'] *= 2", "cloud['colors'] *= 2", "cloud['labels'] = []", "cloud['normals'] *= 2",
          "cloud['confidences'] = []", "cloud['scales'] *= 3", "mesh['positions'] *= 2", "mesh['selections'].pop()"})
        EXPECT_THAT([&] { loadSample(names + change); }, ThrowsMessage<NamedError>(StrEq("file_corrupt"))) << change;
}

TEST_F(ProjectCodec, AFileSavedBeforeTheContentDigestLoadsAsItDid) {
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(support::sourcePath("tests/project/project_without_content_digest.qvx"), file));
    // The copy takes over the permissions of the source, which may be read-only, and the save
    // below has to replace it.
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    MorvaneProject::load(file)->saveAs(file);
    // Fields added since then take their defaults.
    const char* newer = R"(
images = [project['image_set'], project['orthophotos'][0]['subimages'][0]['data']['image_set']]
for bundle in [images[i // 2]['bundle' if i % 2 == 0 else 'bundle_backup'] for i in range(4)]:
    for prior in bundle['ground_control_points_prior']['items']:
        prior['value']['accuracy'] = 0.0
    bundle['gcp_adjustment'] = {'drawn_accuracy': 0.0, 'left_out_marks': []}
project['geometry_data']['texts'] = []
project['volume_heatmap_colors'] = None
)";
    EXPECT_EQ(
        python(QString(newer) + "found = differences(project, read(file)[1])\nassert not found, '\\n'.join(found)"),
        "");
}

TEST_F(ProjectCodec, FramesInTheWrongPlaceAreCorruption) {
    const MorvaneProject::Ptr project = loadSample();
    // The cloud makes the file long enough for many frames, and its points vary so that frames
    // differ in content. Colours wrap at 256, as qRgb keeps eight bits of each channel: point 300
    // has red 44 and green 100.
    const auto cloud = std::make_shared<MorvanePointCloud>();
    for (int i = 0; i < 12'000; ++i)
        cloud->storedPoints().push_back({.x = i * 0.01f, .y = i % 101 * 0.1f, .color = qRgb(i, i / 3, 7), .nz = 1});
    cloud->setHasNormals(true);
    cloud->resetHistory();
    project->insertPointCloud(cloud);
    project->saveAs(file);
    for (const auto kind :
         {support::FrameMutation::Swap, support::FrameMutation::Double, support::FrameMutation::Drop}) {
        int loaded = 0;
        // The callback runs for each damaged copy. A NamedError is the expected end; an exception
        // of another type leaves the loop and fails the test.
        const int copies = support::forEachFrameMutation(file, kind, 400, [&](const QString& moved) {
            try {
                MorvaneProject::load(moved);
                ++loaded;
            } catch (const NamedError& error) {
                // Unless the first frame was moved away, which leaves no project file at all.
                if (support::fileBytes(moved).startsWith("qvs\1")) {
                    EXPECT_STREQ(error.what(), "file_corrupt");
                }
            }
        });
        // Guards against a test that passes because hardly any copies were made.
        EXPECT_GE(copies, 60);
        EXPECT_EQ(loaded, 0) << "of " << copies << " copies with frames moved by mutation " << static_cast<int>(kind);
    }
}

TEST_F(ProjectCodec, CraftedFilesEndInAnErrorOrAProject) {
    loadSample()->saveAs(file);
    int loaded = 0;
    // A crafted file may load or may fail with a NamedError. That handler has to come first,
    // because NamedError is itself a std::exception and the second handler would report it as a
    // failure.
    support::forEachMutatedContainer(file, 200, [&](const QString& crafted) {
        try {
            MorvaneProject::load(crafted);
            ++loaded;
        } catch (const NamedError&) {
        } catch (const std::exception& error) {
            ADD_FAILURE() << "an error that cannot be shown: " << error.what();
        }
    });
    // If nearly every copy were refused, the mutations would only be testing the checksums and not
    // the decoder behind them.
    EXPECT_GT(loaded, 10) << "the damage does not get past the checksums";
}

TEST_F(ProjectCodec, IncompleteObjectsAndUncompressedImagesCanBeSaved) {
    QImage pixels(20, 10, QImage::Format_ARGB32);
    pixels.fill(QColor(90, 90, 90, 128));
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<UncompressedImageContainer>(pixels), QPoint());
    // scaleY is negative because the rows of a north-up picture run south. skewY is not given and
    // must be written as 0.
    const WorldInfo world{.scaleX = 0.02, .scaleY = -0.03, .skewX = 1e-4, .positionX = 500'000, .positionY = 5'000'000};
    MorvaneProject project;
    project.insertDOF(MorvaneDOF::create(std::move(tiles), world));
    // These objects are saved just as their default constructors leave them, so encoding has to
    // cope with parts that were never filled in.
    project.insertXray(std::make_shared<MorvaneXray>());
    project.insertProfile(std::make_shared<MorvaneProfile>());
    project.insertMesh(std::make_shared<MorvaneMesh>());
    project.insertMesh(std::make_shared<MorvaneMeshCloud>());
    project.saveAs(file);
    EXPECT_EQ(python(R"(world = read(file)[1]['orthophotos'][0]['world_info']
assert world == {'position': {'x': 5e5, 'y': 5e6}, 'scale': {'x': 0.02, 'y': -0.03}, 'skew': {'x': 1e-4, 'y': 0}})"),
              "");

    const MorvaneProject::Ptr loaded = MorvaneProject::load(file);
    // The comparison covers the opacity of 128 as well as the colour.
    EXPECT_EQ(loaded->dofs().at(0)->subimages().at(0).image->toImage().pixelColor(3, 3), pixels.pixelColor(3, 3));
    EXPECT_THAT(loaded->xrays().at(0)->view(1)->orthophoto()->subimages(), IsEmpty());
    EXPECT_EQ(loaded->profiles().at(0)->points3d->size(), 0u);
    EXPECT_FALSE(loaded->meshes().at(0)->isTransformable());
}

TEST_F(ProjectCodec, AProjectLoadedByAWorkerBelongsToTheMainThread) {
    loadSample();
    // launch::async forces a thread of its own, which may be gone once the result is here. A
    // QObject that still belonged to it would get no queued signals or events.
    const MorvaneProject::Ptr project =
        std::async(std::launch::async, [&] { return MorvaneProject::load(file); }).get();
    const MorvaneImageSet& tileImages = *project->dofs().at(0)->tileData()->imageSet;
    // Moving a QObject to another thread takes along only its QObject children. Objects held
    // through shared pointers need a move of their own, so one is sampled from each nested part of
    // the project.
    const std::vector<const QObject*> objects{project.get(),
                                              project->imageSet()->metadata(1).get(),
                                              project->imageSet()->bundle()->cameraModel(2).get(),
                                              project->imageSet()->bundleBackup().get(),
                                              &tileImages,
                                              project->pointClouds().at(0).get(),
                                              project->volumes().at(0)->meshDiff.get(),
                                              project->profiles().at(0)->points3d.get(),
                                              project->xrays().at(0)->view(0)->orthophoto().get(),
                                              project->externalViewGroups().at(0)->views().at(0).get()};
    for (const QObject* object : objects)
        EXPECT_EQ(object->thread(), QCoreApplication::instance()->thread()) << object->metaObject()->className();
}
