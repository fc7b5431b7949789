// Whole runs over the rendered flight, which has lens distortion and a rolling shutter.
#include "compute/device_list.h"
#include "core/files/working_folder.h"
#include "core/settings/application_settings.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "dense/cloud/dense_cloud.h"
#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "dense/depthmaps/depthmap_use.h"
#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/mve/dense_reconstruction_mve.h"
#include "dense/reconstruction.h"
#include "dense/reconstruction_costs.h"
#include "dense/surface/mesh_from_images.h"
#include "dense/surface/surface_reconstruction.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_finishing.h"
#include "mesh/mesh_simplification.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "stereo/workspace/map_files.h"
#include "stereo/workspace/workspace.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/other_run.h"
#include "support/dense/oriented_flight.h"

#include <tbb/task_arena.h>

#include <QDirIterator>
#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Level = DenseReconstructionOptions::Level;

auto failsWith(const std::string& text) {
    return ThrowsMessage<std::exception>(HasSubstr(text));
}

bool sameMesh(const MorvaneMesh& one, const MorvaneMesh& other) {
    return one.origin() == other.origin() && one.storedPoints() == other.storedPoints() &&
           one.triangles() == other.triangles();
}

class Reconstruction : public testing::Test {
protected:
    /// Everything but the intermediate files.
    std::map<QString, QByteArray> usersFiles() const {
        std::map<QString, QByteArray> files;
        for (QDirIterator entry(folder.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
            if (const QString path = entry.next();
                !path.contains(QRegExp("/Qvproject/temp/(folder.lock$|(pc|depthmaps|surface)/)")))
                files[path] = support::fileBytes(path);
        return files;
    }

    QString temporary(const QString& name) const { return images->baseDirectory().filePath("Qvproject/temp/" + name); }

    std::shared_ptr<stereo::Workspace> runDepthMaps(int level = Level::Low) const {
        DepthmapCalculationAlgorithm step(images, std::make_shared<DenseReconstructionOptionsStereo>(level));
        Approximator::Root progress;
        step.run(progress);
        return step.workspace();
    }

    MorvanePointCloud::Ptr runSecondBackEnd(int level, int threads = 8) const {
        const auto options = std::make_shared<DenseReconstructionOptionsMVE>(level);
        options->maxThreads = threads;
        Approximator::Root progress;
        return DenseReconstructionMVE(images, options).run(progress);
    }

    void expectOnSite(const MorvaneCloud& cloud, double reduction, double maxMedian) const {
        const support::SurfaceErrors errors = support::compareWithSite(cloud, flight, reduction * flight.groundPixel());
        EXPECT_LT(errors.median, maxMedian);
        EXPECT_LT(errors.percentile95, 2);
        EXPECT_NEAR(errors.meanSigned, 0, 0.2);
        EXPECT_LT(errors.medianNormalDegrees, 10);
        EXPECT_LT(errors.medianColour, 8);
        EXPECT_GT(errors.cover, 0.8);
        EXPECT_TRUE(cloud.hasNormals());
        EXPECT_THAT(cloud.name().toStdString(), testing::MatchesRegex("PointCloud_[0-9_]{10}-[0-9_]{8}"));
        EXPECT_TRUE(QDir(temporary("pc")).isEmpty());
    }

    /// The depth maps' files and when each was written.
    std::map<QString, QDateTime> depthMapFiles() const {
        std::map<QString, QDateTime> files;
        for (QDirIterator entry(temporary("depthmaps"), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
            files[entry.next()] = entry.fileInfo().lastModified();
        return files;
    }

    /// The fusion at the medium level within the site, on the devices of the depth maps, as a script's surface
    /// reconstruction makes it.
    static MeshFromImagesOptions siteMesh() {
        MeshFromImagesOptions options{.depthMaps = std::make_shared<DenseReconstructionOptionsStereo>(Level::Medium)};
        options.surface.deviceIds = options.depthMaps->deviceIds;
        options.surface.maxVoxelsInMemory = 10'000'000'000;
        const Eigen::Vector3d reach(8, 8, 10);
        options.surface.sceneRange.emplace(support::site::origin() - reach, support::site::origin() + reach);
        return options;
    }

    /// Halving this size leaves odd rows and columns.
    const support::Flight flight{{.width = 662,
                                  .height = 502,
                                  .strips = 3,
                                  .photosPerStrip = 4,
                                  .distortion = {.k1 = -0.1, .k2 = 0.02, .p1 = 0.001},
                                  .readoutTime = 0.06}};
    QTemporaryDir folder;
    MorvaneImageSet::Ptr images = support::orientedFlight(flight, folder.filePath(QString::fromUtf8("žičnica %1")));
};

TEST_F(Reconstruction, MainBackEndFindsTheSiteFromTilesAndTouchesNothingElse) {
    const ScopedDeviceList smallDevice({{.name = "CPU", .totalGlobalMemory = 16'000'000, .isHost = true}});
    const auto before = usersFiles();
    expectOnSite(*support::reconstructWithStereo(images, Level::Medium), std::exp2(1.5), 0.5);
    EXPECT_EQ(QDir(temporary("depthmaps")).entryList({"*_0_1.*"}).size(), 12);
    EXPECT_TRUE(usersFiles() == before);
}

TEST_F(Reconstruction, SecondBackEndFindsTheSiteAndTouchesNothingElse) {
    const auto before = usersFiles();
    expectOnSite(*runSecondBackEnd(Level::Extreme), 4, 1);
    EXPECT_TRUE(usersFiles() == before);
}

TEST_F(Reconstruction, ADenseCloudIsTheFusionOfFreshDepthMapsWhichGoAfterwards) {
    Approximator::Root progress;
    const auto cloud =
        reconstructDenseCloud(images, std::make_shared<DenseReconstructionOptionsStereo>(Level::Low), progress);
    EXPECT_FALSE(QDir(temporary("depthmaps")).exists());
    EXPECT_TRUE(cloud->storedPoints() == support::reconstructWithStereo(images, Level::Low)->storedPoints());
    EXPECT_THROW(reconstructDenseCloud(images, nullptr, progress), std::invalid_argument);
}

TEST_F(Reconstruction, AMeshFromThePhotographsIsTheFusionOfFreshDepthMapsFinishedAsAsked) {
    SurfaceReconstruction surface(images);
    static_cast<SurfaceReconstructionOptions&>(surface) = siteMesh().surface;
    surface.workspace = runDepthMaps(Level::Medium);
    const MorvaneMesh::Ptr fused = surface.run();
    QDir(temporary("depthmaps")).removeRecursively();

    MeshFromImagesOptions options = siteMesh();
    Approximator::Root plain;
    EXPECT_TRUE(sameMesh(*meshFromImages(images, options, plain), *fused)) << "a script's surface reconstruction";
    EXPECT_FALSE(QDir(temporary("depthmaps")).exists());

    options.maxTriangles = fused->triangleCount() / 4;
    options.colours = true;
    Approximator::Root finishing;
    const MorvaneMesh::Ptr finished = meshFromImages(images, options, finishing);
    EXPECT_LE(finished->triangleCount(), options.maxTriangles);
    EXPECT_TRUE(finished->name().startsWith("Mesh_"));
    MeshSimplification simplification;
    simplification.setMaxTriangles(options.maxTriangles);
    MeshColorizer colorizer(nullptr, images.get());
    MorvaneMesh::Ptr byHand = fused;
    Approximator::Root progress;
    // The colours read every photograph, which takes seconds on a large flight: they have their part of the bar after
    // the simplification's, which ends at 0.01 / (0.01 + 0.015) of it, and the bar shows each photograph done.
    std::vector<double> bar;
    QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double value) { bar.push_back(value); });
    finishMesh(byHand, simplification, &colorizer, nullptr, progress);
    EXPECT_THAT(bar, Contains(DoubleNear(0.4, 1e-9)));
    EXPECT_TRUE(sameMesh(*finished, *byHand));
    EXPECT_FALSE(sameMesh(*finished, *fused));
}

/// The cloud's fusion filters the maps in place, and the mesh is made of what it left.
TEST_F(Reconstruction, TheOneStepReconstructionMakesTheCloudAndThenTheMeshOfTheSameDepthMaps) {
    const MeshFromImagesOptions mesh = siteMesh();
    const ReconstructionPlan plan{.dense = mesh.depthMaps, .mesh = mesh, .orthophotoResolution = 0.05};
    std::map<QString, QDateTime> mapsOfTheCloud;
    std::vector<QString> handed;
    std::vector<double> shares;
    MorvanePointCloud::Ptr cloud;
    MorvaneMesh::Ptr surface;
    const ReconstructionResults results{.cloud =
                                            [&](const MorvanePointCloud::Ptr& made, Approximator::Proxy& copy) {
                                                // Its copy among the results has a part of the bar.
                                                const double before = shares.back();
                                                copy.stepper(1)->advance();
                                                EXPECT_GT(shares.back(), before);
                                                cloud = made;
                                                handed.push_back("cloud");
                                                mapsOfTheCloud = depthMapFiles();
                                            },
                                        .mesh =
                                            [&](const MorvaneMesh::Ptr& made, Approximator::Proxy& copy) {
                                                surface = made;
                                                handed.push_back("mesh");
                                                copy.finish();
                                                // Computing them again would have emptied the folder first.
                                                const auto maps = depthMapFiles();
                                                EXPECT_TRUE(std::ranges::any_of(mapsOfTheCloud, [&](const auto& file) {
                                                    return maps.contains(file.first) &&
                                                           maps.at(file.first) == file.second;
                                                }));
                                            },
                                        .orthophoto = [&](const MorvaneDOF::Ptr&) { handed.push_back("orthophoto"); }};
    Approximator::Root progress;
    QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double share) { shares.push_back(share); });
    reconstructFromImages(images, plan, results, progress);
    EXPECT_EQ(handed, (std::vector<QString>{"cloud", "mesh"})) << "no orthophoto of an untextured mesh";
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
    EXPECT_FALSE(mapsOfTheCloud.empty());
    EXPECT_FALSE(QDir(temporary("depthmaps")).exists());

    MorvanePointCloud::Ptr alone;
    MorvaneMesh::Ptr after;
    {
        SharedDepthMaps depthMaps(images, mesh.depthMaps);
        Approximator::Root first, second;
        alone = reconstructDenseCloud(images, mesh.depthMaps, depthMaps, first);
        after = meshFromImages(images, mesh, depthMaps, second);
    }
    EXPECT_TRUE(cloud->storedPoints() == alone->storedPoints());
    EXPECT_TRUE(sameMesh(*surface, *after));
    EXPECT_FALSE(QDir(temporary("depthmaps")).exists());
}

/// Two windows, or a window and a script, on the same photographs: the second job is refused, and its clean-up takes
/// none of the depth maps that the first is working with.
TEST_F(Reconstruction, AJobRefusedAtTheLockLeavesTheOtherRunsDepthMapsInPlace) {
    QDir().mkpath(temporary("depthmaps/data"));
    support::writeBytes(temporary("depthmaps/") + kWorkingFolderMark, "");
    support::writeBytes(temporary("depthmaps/data/depth0000.dmap"), "the other run's");
    support::OtherRun other(temporary("folder.lock"));
    const auto before = support::folderListing(temporary(""));

    const MeshFromImagesOptions mesh = siteMesh();
    const ReconstructionPlan plan{.dense = mesh.depthMaps, .mesh = mesh, .orthophotoResolution = 0.05};
    const auto unexpected = [](const auto&...) { ADD_FAILURE() << "a refused job handed a result"; };
    const ReconstructionResults results{.cloud = unexpected, .mesh = unexpected, .orthophoto = unexpected};
    Approximator::Root progress;
    EXPECT_THAT([&] { reconstructFromImages(images, plan, results, progress); }, failsWith("Another run"));
    EXPECT_EQ(support::folderListing(temporary("")), before);
}

/// The true orthophoto is the one-step reconstruction's last part: once the texture has begun, all the rest of the bar
/// is its own whatever its weight. So it is first foreseen over the ground of most landmarks, which a few far ones do
/// not stretch, and weighed by the surface's extent and triangles as soon as the surface is made, before its texture.
TEST_F(Reconstruction, TheTrueOrthophotoIsForeseenOverItsSurfaceBeforeTheTextureBegins) {
    MeshFromImagesOptions options = siteMesh();
    options.textureLevel = 1;
    constexpr double kPixel = 0.05;
    const ReconstructionSizes plain = reconstructionSizes(*images, options.depthMaps.get(), &options, kPixel);
    for (int far = 0; far < 8; ++far)
        images->bundle()->landmarks.emplace(
            1'000'000 + far,
            BundleLandmark{.position = support::site::origin() + Eigen::Vector3d(5000 + far, -3000, 0)});
    const ReconstructionSizes sizes = reconstructionSizes(*images, options.depthMaps.get(), &options, kPixel);
    ASSERT_TRUE(plain.orthophoto && sizes.orthophoto);
    for (const QSize image : {plain.orthophoto->image, sizes.orthophoto->image}) {
        // The landmarks lie on 80 m of ground a side, and the photographs see less.
        EXPECT_GT(image.width(), 0.5 * 80 / kPixel);
        EXPECT_LE(image.width(), 80 / kPixel + 1);
        EXPECT_LE(image.height(), 80 / kPixel + 1);
    }
    EXPECT_GT(sizes.orthophoto->texels, 0);
    EXPECT_GT(trueOrthophotoSeconds(sizes), 0);
    EXPECT_EQ(trueOrthophotoSeconds(reconstructionSizes(*images, options.depthMaps.get(), &options, {})), 0);

    options.maxTriangles = 100;
    std::vector<QString> statuses;
    Approximator::Root progress;
    QObject::connect(&progress, &Approximator::Base::statusChanged,
                     [&](bool, const QString& status) { statuses.push_back(status); });
    std::optional<std::size_t> statusesBeforeSurface;
    ReconstructionSizes learnt = sizes;
    QSize surfaceImage;
    SharedDepthMaps depthMaps(images, options.depthMaps);
    const MorvaneMesh::Ptr mesh = meshFromImages(images, options, depthMaps, progress, [&](const MorvaneMesh& surface) {
        statusesBeforeSurface = statuses.size();
        learnSurface(learnt, surface, options.maxTriangles, kPixel);
        surfaceImage = TrueOrthophotoCalculation::imageSize(surface, kPixel);
        EXPECT_GT(surface.triangleCount(), options.maxTriangles) << "not yet simplified";
    });
    ASSERT_TRUE(statusesBeforeSurface && mesh->hasTextures());
    const QString texturing = QCoreApplication::translate("MeshTexturizer", "texturing");
    EXPECT_EQ(std::ranges::count(statuses, texturing), 1);
    EXPECT_EQ(
        std::ranges::count(statuses.begin(), statuses.begin() + std::ptrdiff_t(*statusesBeforeSurface), texturing), 0);
    EXPECT_EQ(learnt.triangles, 100);
    EXPECT_EQ(learnt.orthophoto->triangles, 100);
    EXPECT_EQ(learnt.orthophoto->image, surfaceImage);
    EXPECT_NE(surfaceImage, sizes.orthophoto->image);
}

/// Before the surface is made its triangles are a guess from the depth maps' pixels, of which a surface may have twice
/// or half: the texture's part is weighed by the triangles that it textures as it begins, so that the rest of the bar
/// stands for its real size.
TEST_F(Reconstruction, TheTextureIsWeighedByTheTrianglesThatItTexturesAsItBegins) {
    MeshFromImagesOptions options = siteMesh();
    options.textureLevel = 1;
    const ReconstructionSizes foreseen = reconstructionSizes(*images, options.depthMaps.get(), &options, {});
    std::vector<double> remappedWork;
    std::optional<double> workAtTheTexture;
    Approximator::Root progress;
    QObject::connect(&progress, &Approximator::Base::barRemapped,
                     [&](double, double work) { remappedWork.push_back(work); });
    const QString texturing = QCoreApplication::translate("MeshTexturizer", "texturing");
    QObject::connect(&progress, &Approximator::Base::statusChanged, [&](bool, const QString& status) {
        if (status == texturing && !workAtTheTexture && !remappedWork.empty())
            workAtTheTexture = remappedWork.back();
    });
    SharedDepthMaps depthMaps(images, options.depthMaps);
    const MorvaneMesh::Ptr mesh = meshFromImages(images, options, depthMaps, progress);
    ASSERT_TRUE(mesh->hasTextures());
    const double triangles = double(mesh->triangleCount());
    EXPECT_GT(std::max(triangles / foreseen.triangles, foreseen.triangles / triangles), 1.2) << triangles;
    ReconstructionSizes learnt = foreseen;
    learnTexturedTriangles(learnt, triangles, options.maxTriangles);
    EXPECT_EQ(learnt.triangles, triangles);
    // What came before the texture is done, by the weights of its start; the texture has the rest by its triangles.
    const double before =
        depthMapSeconds(foreseen) + surfaceSeconds(foreseen) + finishingSeconds(foreseen) - textureSeconds(foreseen);
    ASSERT_TRUE(workAtTheTexture) << "the bar was not weighed again before the texture";
    EXPECT_NEAR(*workAtTheTexture, before / (before + textureSeconds(learnt)), 1e-9);
}

/// Within the mesh's part of the bar, the texture's is weighed by the triangles that the surface's octree foresees once
/// it is counted, as the job weighs the mesh beside its other parts: weighed by the photographs' guess to its start, it
/// had 15 % of a mesh's bar on `ranch` at Medium, where it took 27 % of its time. The bar as the texture begins is
/// where the weights by the octree's triangles put it, from the last anchor of the bar before.
TEST_F(Reconstruction, TheTexturesPartWithinTheMeshIsWeighedByTheTrianglesThatTheOctreeForesees) {
    MeshFromImagesOptions options = siteMesh();
    options.textureLevel = 1;
    const ReconstructionSizes guessed = reconstructionSizes(*images, options.depthMaps.get(), &options, {});
    std::optional<std::uint64_t> leaves;
    options.surface.octreeCounted = [&](std::uint64_t counted) { leaves = counted; };
    std::vector<std::pair<double, double>> remaps;
    Approximator::Root progress;
    QObject::connect(&progress, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { remaps.emplace_back(shown, work); });
    std::optional<std::size_t> remapsAtTheTexture;
    const QString texturing = QCoreApplication::translate("MeshTexturizer", "texturing");
    QObject::connect(&progress, &Approximator::Base::statusChanged, [&](bool, const QString& status) {
        if (status == texturing && !remapsAtTheTexture)
            remapsAtTheTexture = remaps.size();
    });
    SharedDepthMaps depthMaps(images, options.depthMaps);
    ASSERT_TRUE(meshFromImages(images, options, depthMaps, progress)->hasTextures());
    ASSERT_TRUE(leaves && remapsAtTheTexture);
    // The texture's own weighing by its triangles comes last before it begins; a bar never weighed anew before that
    // stands where its work does.
    ASSERT_GE(*remapsAtTheTexture, 1u);
    const auto [anchoredBar, anchoredWork] =
        *remapsAtTheTexture >= 2 ? remaps[*remapsAtTheTexture - 2] : std::pair<double, double>{0, 0};
    const double barAtTheTexture = remaps[*remapsAtTheTexture - 1].first;
    const auto barBy = [&](const ReconstructionSizes& sizes) {
        const double before =
            depthMapSeconds(sizes) + surfaceSeconds(sizes) + finishingSeconds(sizes) - textureSeconds(sizes);
        const double work = before / (before + textureSeconds(sizes));
        return anchoredBar + (1 - anchoredBar) * (work - anchoredWork) / (1 - anchoredWork);
    };
    ReconstructionSizes counted = guessed;
    learnOctree(counted, double(*leaves), options.maxTriangles);
    EXPECT_NEAR(barAtTheTexture, barBy(counted), 1e-9);
    EXPECT_GT(std::abs(barBy(guessed) - barBy(counted)), 1e-3) << "the guess and the octree foresee alike";
}

/// The mesh's colours read each photograph once and each vertex in those that see it: after the surface they have the
/// share of the bar that their cost foresees beside the texture's, where a quarter of the texture's seconds gave them
/// 1.9 to 12 times their share of the walks' time. The bar moves from the surface's end to the texture's start by it.
TEST_F(Reconstruction, TheMeshsColoursWeighWhatTheyCostBesideItsTexture) {
    MeshFromImagesOptions options = siteMesh();
    options.textureLevel = 1;
    options.colours = true;
    Approximator::Root progress;
    std::vector<double> bar;
    QObject::connect(&progress, &Approximator::Base::progressChanged,
                     [&](double share, std::chrono::milliseconds, std::chrono::milliseconds) { bar.push_back(share); });
    std::optional<double> shownAtTheTexture;
    QObject::connect(&progress, &Approximator::Base::barRemapped, [&](double shown, double) {
        if (!bar.empty())
            shownAtTheTexture = shown;
    });
    std::optional<double> atTheSurfacesEnd;
    const QString texturing = QCoreApplication::translate("MeshTexturizer", "texturing");
    std::optional<double> textureBegan;
    QObject::connect(&progress, &Approximator::Base::statusChanged, [&](bool, const QString& status) {
        if (status == texturing && !textureBegan)
            textureBegan = shownAtTheTexture;
    });
    SharedDepthMaps depthMaps(images, options.depthMaps);
    const MorvaneMesh::Ptr mesh = meshFromImages(images, options, depthMaps, progress,
                                                 [&](const MorvaneMesh&) { atTheSurfacesEnd = bar.back(); });
    ASSERT_TRUE(mesh->hasTextures() && atTheSurfacesEnd && textureBegan);
    const double coloursShareOfTheRest = (*textureBegan - *atTheSurfacesEnd) / (1 - *atTheSurfacesEnd);
    EXPECT_GT(coloursShareOfTheRest, 0);
    EXPECT_LT(coloursShareOfTheRest, 0.05) << "a quarter of the texture's seconds would be a fifth";
}

/// Each stage has a part that goes with the cores and one that does not: the depth maps and their fusion go nearly
/// as many times faster as the job has cores, the surface, the texture and the true orthophoto far less, and the
/// weights follow the cores that the job has.
TEST_F(Reconstruction, TheStagesOnAllCoresAreWeighedByTheCoresTheJobHas) {
    MeshFromImagesOptions options = siteMesh();
    options.textureLevel = 1;
    const auto sizesOn = [&](int cores) {
        return tbb::task_arena(cores).execute(
            [&] { return reconstructionSizes(*images, options.depthMaps.get(), &options, 0.05); });
    };
    const ReconstructionSizes four = sizesOn(4), sixteen = sizesOn(16);
    const auto faster = [&](double (*seconds)(const ReconstructionSizes&)) {
        EXPECT_GT(seconds(sixteen), 0);
        return seconds(four) / seconds(sixteen);
    };
    EXPECT_GT(faster(depthMapSeconds), 3.5);
    EXPECT_LT(faster(depthMapSeconds), 4);
    EXPECT_GT(faster(cloudFusionSeconds), 3.5);
    for (const auto seconds : {surfaceSeconds, trueOrthophotoSeconds}) {
        EXPECT_GT(faster(seconds), 1.2);
        EXPECT_LT(faster(seconds), 2);
    }
    // The texture's labelling cuts on one core: it went as fast on fifteen cores as on eight.
    EXPECT_GT(faster(finishingSeconds), 1.05);
    EXPECT_LT(faster(finishingSeconds), 1.2);
}

TEST_F(Reconstruction, AResultThatCannotBeTakenEndsTheOneStepReconstruction) {
    const ReconstructionPlan plan{.dense = siteMesh().depthMaps, .mesh = siteMesh()};
    const ReconstructionResults results{
        .cloud = [](const MorvanePointCloud::Ptr&,
                    Approximator::Proxy&) { throw std::runtime_error("no room for the cloud"); },
        .mesh = [](const MorvaneMesh::Ptr&, Approximator::Proxy&) { ADD_FAILURE() << "a mesh after the failure"; }};
    Approximator::Root progress;
    EXPECT_THAT([&] { reconstructFromImages(images, plan, results, progress); }, failsWith("no room for the cloud"));
    EXPECT_FALSE(QDir(temporary("depthmaps")).exists());
}

TEST(ReconstructionOptions, TheWindowTakesTheThreadLimitOfTheSettingsDialog) {
    ApplicationSettings settings;
    settings.reconstructionMaxThreads = 3;
    DenseReconstructionOptionsMVE options;
    applyApplicationLimits(options, settings);
    EXPECT_EQ(options.maxThreads, 3);
}

TEST_F(Reconstruction, SecondBackEndGivesOneResultOnAnyNumberOfThreads) {
    images->setImagesEnabled({2}, false);
    for (auto& [id, landmark] : images->bundle()->landmarks)
        landmark.observations.erase(35);
    EXPECT_TRUE(runSecondBackEnd(Level::Medium, -3)->storedPoints() == runSecondBackEnd(Level::Medium)->storedPoints());
}

TEST_F(Reconstruction, TheSurfaceLiesOnTheSiteAndWithinItsRange) {
    const auto before = usersFiles();
    SurfaceReconstruction surface(images);
    surface.workspace = runDepthMaps(Level::Medium);
    surface.deviceIds = cudaDeviceIndices();
    surface.maxVoxelsInMemory = 10'000'000'000;
    const Eigen::Vector3d reach(8, 8, 10);
    surface.sceneRange.emplace(support::site::origin() - reach, support::site::origin() + reach);
    const MorvaneMesh::Ptr mesh = surface.run();

    EXPECT_LT(support::compareWithSite(*mesh, flight, std::exp2(1.5) * flight.groundPixel()).median, 1);
    EXPECT_TRUE(surface.sceneRange->contains(mesh->boundingBox().translated(mesh->origin())));
    double planArea = 0; // Faces that look down count against it.
    for (std::size_t i = 0; i < mesh->triangleCount(); ++i) {
        const auto [a, b, c] = mesh->triangleCorners(i);
        planArea += (b - a).cross(c - a).z() / 2;
    }
    EXPECT_GT(planArea, 0.7 * 16 * 16);
    EXPECT_TRUE(mesh->name().startsWith("Mesh_"));
    EXPECT_TRUE(QDir(temporary("surface")).isEmpty());
    EXPECT_TRUE(usersFiles() == before);
}

// The filtering's share of the surface goes with the pixels of depth that it checks: maps of which half have none
// weigh it less, while the fusion keeps its weight.
TEST_F(Reconstruction, TheSurfacesFilteringIsWeighedByThePixelsOfDepthThatItChecks) {
    const std::shared_ptr<stereo::Workspace> workspace = runDepthMaps(Level::Medium);
    const SurfaceParts full = surfaceParts(workspace, 1);
    for (std::size_t id = 0; id < workspace->views.size(); id += 2) {
        const stereo::WorkspaceView& view = workspace->views[id];
        std::fstream map(workspace->depthMapPath(int(id), false), std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(stereo::readBinaryImageHeader(map, view.width, view.height, sizeof(float)));
        map.seekp(map.tellg());
        const std::vector<float> none(std::size_t(view.width) * std::size_t(view.height), 0.0f);
        map.write(reinterpret_cast<const char*>(none.data()), std::streamsize(none.size() * sizeof(float)));
        ASSERT_TRUE(map.good());
    }
    const SurfaceParts halved = surfaceParts(workspace, 1);
    EXPECT_LT(halved.filtering, 0.7 * full.filtering);
    EXPECT_GT(halved.filtering, 0.3 * full.filtering);
    EXPECT_DOUBLE_EQ(halved.fusion, full.fusion);
    EXPECT_LT(surfaceParts(workspace, 0.5).filtering, halved.filtering) << "on twice the cores";
}

TEST_F(Reconstruction, BadSurfaceOptionsAreRefusedBeforeAnyWork) {
    EXPECT_THAT([&] { SurfaceReconstruction(images).run(); }, failsWith("Workplace not initialized"));
    const std::vector<SurfaceReconstructionOptions> cases = {{.tgv = false},
                                                             {.iterations = -1},
                                                             {.simplificationFactor = 0},
                                                             {.simplificationFactor = INFINITY},
                                                             {.simplificationFactor = NAN}};
    for (const SurfaceReconstructionOptions& options : cases) {
        SurfaceReconstruction surface(images);
        static_cast<SurfaceReconstructionOptions&>(surface) = options;
        surface.workspace = std::make_shared<stereo::Workspace>();
        EXPECT_THROW(surface.run(), std::invalid_argument);
    }
    RunningLanguage running;
    running.load(":/translations/i18n_pl.qm");
    SurfaceReconstruction tv(images);
    tv.tgv = false;
    tv.workspace = std::make_shared<stereo::Workspace>();
    EXPECT_THAT([&] { tv.run(); }, failsWith("Nieprawidłowa metoda optymalizacji"));
    EXPECT_FALSE(images->baseDirectory().exists("Qvproject"));
}

TEST_F(Reconstruction, DepthMapsLeaveOutUnusableViewsAndEarlierFiles) {
    images->setImagesEnabled({2}, false);
    images->bundle()->poses.erase(5);
    QFile::remove(images->imagePath(8));
    for (auto& [id, landmark] : images->bundle()->landmarks)
        landmark.observations.erase(11);
    // What an earlier run left in the folder that it made.
    QDir().mkpath(temporary("depthmaps"));
    support::writeBytes(temporary("depthmaps/") + kWorkingFolderMark, "");
    support::writeBytes(temporary("depthmaps/stale"), "old");

    const auto workspace = runDepthMaps();
    ASSERT_EQ(workspace->views.size(), 10);
    for (int view = 0; view < 10; ++view)
        EXPECT_EQ(std::filesystem::exists(workspace->depthMapPath(view, false)), view >= 2) << view;
    EXPECT_FALSE(QFile::exists(temporary("depthmaps/stale")));
    const Eigen::Vector3d origin = flight.cameras()[0].centre.array().round();
    EXPECT_TRUE(workspace->views[0].C.isApprox((flight.cameras()[2].centre - origin).cast<float>()));
}

TEST_F(Reconstruction, ASpanThatIsNotWholeCountsAsMissing) {
    const auto workspace = runDepthMaps();
    Eigen::AlignedBox3f sparse;
    stereo::computeWorkspaceBounds(*workspace, sparse.min(), sparse.max());
    const QString path = temporary("depthmaps/data/span.bin");
    ASSERT_EQ(QFile(path).size(), 24);
    EXPECT_TRUE(dense::readSceneSpan(*workspace).contains(sparse.center()));
    EXPECT_FALSE(dense::readSceneSpan(*workspace).isApprox(sparse));
    QFile::resize(path, 23);
    EXPECT_TRUE(dense::readSceneSpan(*workspace).isApprox(sparse));
}

TEST_F(Reconstruction, ARunThatProducesNothingIsAnError) {
    const auto unknownError = failsWith("Unknown error at dense reconstruction");
    DenseReconstructionStereo backEnd(images, std::make_shared<DenseReconstructionOptionsStereo>());
    backEnd.setWorkspace(runDepthMaps());
    QDir(temporary("depthmaps")).removeRecursively();
    EXPECT_THAT([&] { backEnd.run(*std::make_unique<Approximator::Root>()); }, unknownError);

    images->setAllImagesEnabled(false);
    EXPECT_THAT([&] { runDepthMaps(); }, unknownError);
    EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, unknownError);

    // Without its photographs the folder is not taken for a working folder at all.
    images->setAllImagesEnabled(true);
    for (const auto& [id, view] : images->bundle()->views)
        QFile::remove(images->imagePath(id));
    const auto noPhotographs = failsWith("No photograph of the project is in its photographs' folder");
    EXPECT_THAT([&] { runDepthMaps(); }, noPhotographs);
    EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, noPhotographs);
}

TEST_F(Reconstruction, BadRequestsFailBeforeAnyFileIsTouched) {
    Approximator::Root progress;
    EXPECT_THAT([&] { DepthmapCalculationAlgorithm(images, nullptr).run(progress); },
                failsWith("Invalid dense reconstruction options"));
    try {
        runDepthMaps(5);
        ADD_FAILURE() << "level 5 was taken";
    } catch (const std::exception& error) {
        EXPECT_EQ(exceptionText(error), "The reconstruction level must be Extreme, High, Medium or Low");
    }
    const auto options = std::make_shared<DenseReconstructionOptionsStereo>();
    options->deviceIds.clear();
    EXPECT_THAT([&] { DepthmapCalculationAlgorithm(images, options).run(progress); }, failsWith("no_active_workers"));
    EXPECT_FALSE(images->baseDirectory().exists("Qvproject"));
    EXPECT_THAT([&] { DenseReconstructionStereo(images, options).run(progress); },
                failsWith("Workplace not initialized"));
}

// The stand-in for a full disk limits the size of a file, which the system calls too large: each failure names its file
// and that reason, and no failure is called a full disk that is not one.
TEST_F(Reconstruction, DiskFailuresNameTheFileAndTheSystemsReason) {
    for (const qint64 room : {200, 4000}) { // No photograph fits, then no map.
        const support::FullDisk disk(room);
        const auto tooLarge = failsWith("could not be written: the file is larger than the disk or the system allows");
        EXPECT_THAT([&] { runDepthMaps(); }, tooLarge) << room;
        EXPECT_THAT([&] { runDepthMaps(); }, failsWith(temporary("depthmaps/").toStdString())) << room;
        EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, tooLarge) << room;
        EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, failsWith(temporary("pc/").toStdString())) << room;
    }
    QDir(temporary("")).removeRecursively();
    support::writeBytes(images->baseDirectory().filePath("Qvproject/temp"), "in the way");
    const auto inTheWay = failsWith(temporary("").chopped(1).toStdString() + " stands where Tollvik keeps");
    EXPECT_THAT([&] { runDepthMaps(); }, inTheWay);
    EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, inTheWay);
}

// The fused points go into files of their own, larger than any filtered map: a disk that fills up then is named too,
// and the files that filled it are removed.
TEST_F(Reconstruction, ADiskThatFillsUpInTheFusionNamesItsFolderAndTheSystemsReasonAndIsFreedAgain) {
    DenseReconstructionStereo backEnd(images, std::make_shared<DenseReconstructionOptionsStereo>(Level::Low));
    backEnd.setWorkspace(runDepthMaps());
    const support::FullDisk disk(50'000);
    EXPECT_THAT([&] { backEnd.run(*std::make_unique<Approximator::Root>()); },
                failsWith(temporary("pc").toStdString() +
                          " could not be written: the file is larger than the disk or the system allows"));
    EXPECT_EQ(QDir(temporary("pc")).entryList(QDir::Files | QDir::Hidden), QStringList{kWorkingFolderMark})
        << "what filled the disk goes with the failure";
}

TEST_F(Reconstruction, ChangesNothingOutsideItsFoldersThroughLinksOrAProjectThatPointsAway) {
    const QTemporaryDir outside;
    QDir(temporary("")).mkpath(".");
    for (const char* name : {"pc", "depthmaps", "surface"}) {
        QDir(outside.path()).mkpath(QString(name) + "/inner");
        support::writeBytes(outside.filePath(QString(name) + "/inner/keep.txt"), "the user's");
        ASSERT_TRUE(QFile::link(outside.filePath(name), temporary(name)));
    }
    const auto before = support::folderListing(outside.path());

    const auto lowMaps = std::make_shared<DenseReconstructionOptionsStereo>(Level::Low);
    Approximator::Root cloud;
    EXPECT_TRUE(reconstructDenseCloud(images, lowMaps, cloud)->hasPoints());
    MeshFromImagesOptions mesh = siteMesh();
    mesh.depthMaps = lowMaps;
    Approximator::Root surface;
    EXPECT_GT(meshFromImages(images, mesh, surface)->triangleCount(), 0u);
    EXPECT_GT(runSecondBackEnd(Level::Extreme)->storedPoints().size(), 0u);
    for (const char* name : {"pc", "depthmaps", "surface"})
        EXPECT_FALSE(QFileInfo(temporary(name)).isSymLink()) << name;
    EXPECT_EQ(support::folderListing(outside.path()), before);

    // A project whose photographs' folder is another one.
    images->setBaseDirectory(outside.path());
    const auto refused = failsWith("No photograph of the project is in its photographs' folder");
    EXPECT_THAT([&] { runDepthMaps(); }, refused);
    EXPECT_THAT([&] { runSecondBackEnd(Level::High); }, refused);
    EXPECT_EQ(support::folderListing(outside.path()), before);
}

TEST_F(Reconstruction, AStopStaysAStop) {
    const auto expectStopAt = [](double share, auto&& step) {
        Approximator::Root progress;
        QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double done) {
            if (done >= share)
                progress.keys().halter().stop();
        });
        EXPECT_THROW(step.run(progress), StopError) << share;
    };
    expectStopAt(0, DepthmapCalculationAlgorithm(images, std::make_shared<DenseReconstructionOptionsStereo>(4)));
    for (const double share : {0.0, 0.5})
        expectStopAt(share, DenseReconstructionMVE(images, std::make_shared<DenseReconstructionOptionsMVE>(3)));
}

} // namespace
