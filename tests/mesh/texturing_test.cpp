/*
 * Checks texturing and vertex colouring on scenes whose true colours can be computed. A PlateScene
 * has a ground coloured by a function of position and a red plate that hides parts of it, so the
 * truth can be subtracted from a texture sample. The tests change the scene's files, views or
 * mesh, run the code under test, which writes into the scene's mesh, and then sample that mesh.
 * Others cover the atlas builder, the pass over the photographs and texturing from an orthophoto.
 * Several also require that a stopped or failed run leaves the earlier result in place.
 */
#include "fixtures.h"
#include "geometry/mesh/mesh_edges.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_texturizer_orthophoto.h"
#include "mesh/photographs.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "mesh/texturing/texture_atlas.h"
#include "project/orthophoto/orthophoto.h"
#include "support/common/environment.h"
#include "support/common/every_report.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Barycentric weights of a triangle's centroid. They sum to 1, which groundError needs for its
// weighted corners to give a point of the triangle.
const Eigen::Vector3f kCentre = Eigen::Vector3f::Constant(1.0f / 3);

// The texturizer works on the scene's own mesh and images through pointers, so the scene must
// outlive it, and a second run replaces the texture of the first.
MeshTexturizer texturizerOf(PlateScene& scene, bool colorCorrection) {
    MeshTexturizer texturizer;
    texturizer.setMesh(scene.mesh.get());
    texturizer.setImageSet(&scene.images);
    texturizer.setColorCorrection(colorCorrection);
    return texturizer;
}

/// The texture's colour less the true one.
Eigen::Vector3f groundError(const MorvaneMesh& mesh, const TextureLookup& texture, std::size_t triangle,
                            const Eigen::Vector3f& weights) {
    const auto [a, b, c] = mesh.triangleCorners(triangle);
    // The sign is kept so that meanSeamStep can subtract two errors. Taking off the truth first
    // removes the ground's own change of colour between two neighbouring centroids.
    return channelsOf(texture.at(triangle, weights)) -
           PlateScene::groundColor(weights[0] * a + weights[1] * b + weights[2] * c);
}

/// The mean step in brightness across the edges of the ground whose two sides lie in different patches.
double meanSeamStep(const MorvaneMesh& mesh) {
    const TextureLookup texture(mesh);
    double sum = 0, count = 0;
    // The ground's triangles come first in the mesh and the plate's after them, so this prefix
    // leaves out the plate, whose colour groundColor does not describe.
    for (const auto& [a, b] : calculateAdjecentFaces(std::span(mesh.triangles()).first(PlateScene::kGroundTriangles))) {
        // Neighbours within a patch share UV indices along their common edge. Having none in
        // common means that a seam runs between them.
        if (std::ranges::find_first_of(mesh.triangleUvIds(a), mesh.triangleUvIds(b)) != mesh.triangleUvIds(a).end())
            continue;
        sum += std::abs((groundError(mesh, texture, a, kCentre) - groundError(mesh, texture, b, kCentre)).mean());
        ++count;
    }
    // Without a seam this is 0 / 0, a NaN, which fails the comparisons of the caller instead of
    // passing as a perfect result.
    return sum / count;
}

TEST(MeshTexturizer, RecoversTheGroundAlsoWhereThePlateHidesItInSomeViews) {
    PlateScene scene;
    int fullWidth = 0;
    // Both levels texture the same mesh, so the second round also shows that an existing texture
    // is replaced.
    for (const int level : {0, 1}) {
        MeshTexturizer texturizer = texturizerOf(scene, false);
        texturizer.setLevel(level);
        texturizer.run();
        const MorvaneMesh& mesh = *scene.mesh;
        const TextureLookup texture(mesh);
        std::vector<float> errors;
        // Each triangle is sampled at its centroid and at its three corners, where a colour from
        // outside its patch would show first.
        for (std::size_t triangle = 0; triangle < PlateScene::kGroundTriangles; ++triangle)
            for (const Eigen::Vector3f& weights : {kCentre, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
                errors.push_back(groundError(mesh, texture, triangle, weights).cwiseAbs().maxCoeff());
        const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
        RecordProperty("meanErrorAtLevel" + std::to_string(level), std::to_string(mean));
        EXPECT_LT(mean, 6);
        // Black is 90 levels off in green, and the plate 115 in red.
        EXPECT_LT(std::ranges::max(errors), 80);
        // Ten triangles past the ground lies one of the plate, which must keep its red and not
        // take the colour of the ground.
        EXPECT_GT(qRed(texture.at(PlateScene::kGroundTriangles + 10, kCentre)), 240);
        // The last texture is the one for triangles that no photograph shows. It exists beside the
        // atlas even when, as here, it holds none.
        ASSERT_EQ(mesh.textures().size(), 2u);
        EXPECT_TRUE(mesh.texture(1).triangles.empty());
        // Level 1 halves the atlas and rounds up: a width of 1025 would become 513.
        if (level == 0)
            fullWidth = mesh.texture(0).image->width();
        else
            EXPECT_EQ(mesh.texture(0).image->width(), (fullWidth + 1) / 2);
    }
}

TEST(MeshTexturizer, ColorCorrectionHalvesTheStepsAroundABrightPhotograph) {
    PlateScene scene(20);
    texturizerOf(scene, false).run();
    const double uncorrected = meanSeamStep(*scene.mesh);
    texturizerOf(scene, true).run();
    // Guards the comparison below: if the bright photograph left no clear steps, halving them
    // would prove nothing.
    EXPECT_GT(uncorrected, 5);
    EXPECT_LT(meanSeamStep(*scene.mesh), uncorrected / 2);
}

TEST(MeshTexturizer, UniformPhotographsStillTextureEverything) {
    PlateScene scene;
    // The replacements need the size that the camera model states, since a photograph of another
    // size is left out.
    QImage grey(scene.images.bundle()->cameraModel(0)->imageSize(), QImage::Format_RGB32);
    // One flat colour offers no detail by which one view could be preferred to another, yet each
    // triangle must still get a view.
    grey.fill(qRgb(90, 90, 90));
    for (int i = 0; i < 4; ++i)
        grey.save(scene.photographPath(i));
    texturizerOf(scene, true).run();
    EXPECT_EQ(scene.mesh->texture(0).triangles.size(), scene.mesh->triangleCount());
    // The tolerance of 2 leaves room for the losses of JPEG compression.
    EXPECT_NEAR(qGreen(TextureLookup(*scene.mesh).at(100, kCentre)), 90, 2);
}

TEST(MeshTexturizer, WithoutAViewOfItsFrontATriangleIsTransparent) {
    for (const bool facingDown : {true, false}) {
        PlateScene scene;
        // The two cases share this code. With true, the views stay on and corners 0 and 1 are
        // swapped, which reverses the winding and turns the triangles away from the cameras. With
        // false, the views are off and corner 0 is swapped with itself, which changes nothing.
        scene.images.setAllImagesEnabled(facingDown);
        for (TriangleIndices& corners : scene.mesh->triangles())
            std::swap(corners[0], corners[facingDown]);
        texturizerOf(scene, true).run();
        // No atlas is made when nothing can be textured, so the transparent texture is the single
        // one.
        ASSERT_EQ(scene.mesh->textures().size(), 1u);
        EXPECT_EQ(qAlpha(TextureLookup(*scene.mesh).at(5, kCentre)), 0);
    }
}

TEST(MeshTexturizer, LeavesOutBadPhotographsAndKeepsTheOldTextureWhenItFails) {
    PlateScene scene;
    const MeshTexturizer texturizer = texturizerOf(scene, true);
    support::writeBytes(scene.photographPath(0), "not a photograph");
    // This file still decodes, but its 40 x 40 pixels do not fit the camera model, so it must be
    // left out like the unreadable one.
    QImage(scene.photographPath(1)).scaled(40, 40).save(scene.photographPath(1));
    texturizer.run();
    const std::vector<MorvaneMesh::Uv> uvs = scene.mesh->uvs();
    const TextureLookup texture(*scene.mesh);
    // Triangle 0 has lost the views that showed it, while the last triangle of the ground is still
    // covered by the remaining photographs.
    EXPECT_EQ(qAlpha(texture.at(0, kCentre)), 0);
    EXPECT_LT(groundError(*scene.mesh, texture, PlateScene::kGroundTriangles - 1, kCentre).norm(), 12);

    // Photographs 0 and 1 are already unusable, so photograph 2 is now the last one left. The run
    // could still succeed until it is stopped, and removing that file later leaves none.
    scene.images.setImagesEnabled({PlateScene::kFirstViewId + 3}, false);
    Approximator::Root job;
    // Stopping at the first report of progress interrupts a run that is under way, unlike a job
    // that is stopped before it starts.
    QObject::connect(&job, &Approximator::Base::progressChanged, [&] { job.keys().halter().stop(); });
    EXPECT_THROW(texturizer.run(&job), StopError);
    QFile::remove(scene.photographPath(2));
    EXPECT_THAT(errorOf<std::runtime_error>([&] { texturizer.run(); }), HasSubstr("None of the oriented images"));
    // Neither the stopped nor the failed run may have touched the mesh: the UVs and both textures
    // are those of the first run.
    EXPECT_EQ(scene.mesh->uvs(), uvs);
    EXPECT_EQ(scene.mesh->textures().size(), 2u);
}

TEST(TextureAtlases, TheCompressionOfAnAtlasMovesTheBarAsItsRowsAreWritten) {
    // One patch that fills an atlas of 640 rows, which its JPEG writes in ten bands of 64.
    const QSize size(48, 640);
    TexturePatch patch{.label = 0, .faces = {0}, .vertices = {0, 1, 2}, .corners = {{0, 1, 2}}};
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * y) % 256, (7 * y) % 256, (x + y) % 256));
    std::vector<TexturePatchImage> images{{.image = image, .uvs = {{0, 0}, {1, 0}, {0, 1}}}};
    // Patch 0 covers the whole atlas, so the finished atlas must show exactly the pixels of
    // `image`.
    const std::vector<TextureAtlasData> atlases{{.size = size, .patchPositions = {{0, QRect({}, size)}}}};

    support::EveryReport job;
    const TextureSet set = job.run([&] {
        return buildTextureAtlases({&patch, 1}, std::move(images), atlases, 0, job);
    });
    ASSERT_EQ(set.textures.size(), 2u);
    const auto* atlas = dynamic_cast<const CompressedRgbaImageContainer*>(set.textures.front().image.get());
    ASSERT_TRUE(atlas);
    // Equal bytes show that reporting progress band by band does not change the compressed result.
    EXPECT_EQ(atlas->rgb().bytes(),
              CompressedRgbaImageContainer(image.convertToFormat(QImage::Format_RGB32)).rgb().bytes());
    EXPECT_FALSE(atlas->hasAlpha());
    // The patch's copy is half of the steps, and the compression the other half.
    const std::vector<double> shares = job.shares();
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), 1);
    // With ten equal bands the second half ends at 0.55, 0.6 and so on up to 1, which puts nine
    // shares strictly between the limits; 8 allows for one less.
    EXPECT_GE(std::ranges::count_if(shares, [](double share) { return share > 0.5 && share < 1; }), 8);
}

TEST(PhotographPass, APhotographThatIsRequiredMustBeReadable) {
    PlateScene scene;
    QFile::remove(scene.photographPath(2));
    // Naming a view as required turns its unreadable file into an error, where the texturizer
    // would just leave the photograph out.
    const PhotographPass pass{.requiredViews = {{1, 2}}};
    Approximator::Root job;
    const auto run = [&] { pass.run(scene.images, usableViews(scene.images), job, [](const Photograph&) {}); };
    EXPECT_THAT(errorOf<std::runtime_error>(run), HasSubstr("2.jpg cannot be read"));
}

TEST(MeshColorizer, TakesColoursOnlyFromViewsThatSeeTheVertex) {
    PlateScene scene;
    // The last 25 vertices are the plate's, a grid of 5 x 5 whose middle is number 12.
    const std::size_t groundVertices = scene.mesh->size() - 25;
    // This one lands on the principal point.
    scene.mesh->point(18 * 61 + 17).setPosition({5.8f, 5.9f, 0});
    // Puts the first camera straight above the vertex moved before, so this must follow the move.
    // The vertex then has no offset from the optical axis.
    scene.images.bundle()->poses[0].center().head<2>() = scene.mesh->worldPosition(18 * 61 + 17).head<2>();
    MeshColorizer(scene.mesh.get(), &scene.images).run();
    // The plate is 115 levels off in red, so a single ground vertex that took its colour from the
    // plate would exceed 30.
    for (const PointXYZRGBL& vertex : scene.mesh->shownPoints().first(groundVertices))
        ASSERT_LT((channelsOf(vertex.color) - PlateScene::groundColor(vertex.position())).norm(), 30)
            << vertex.position();
    EXPECT_GT(scene.mesh->point(groundVertices + 12).red(), 250);
}

TEST(MeshColorizer, FillsWhatIsConnectedToSeenVerticesAndBlanksTheRest) {
    PlateScene scene;
    const std::size_t farCorner = 61 * 61 - 1;
    // This piece shares no vertex with the ground, so no colour can spread to it.
    scene.mesh->append(*makeMesh(flatGrid(1, 1), {100, 100, 0}));
    scene.images.setAllImagesEnabled(false);
    scene.images.setImagesEnabled({PlateScene::kFirstViewId}, true);
    MeshColorizer colorizer(scene.mesh.get(), &scene.images);
    // The alpha given here is 0, but the expected 0xffff00ff is opaque: the blank colour's alpha
    // is not taken over.
    colorizer.setBlankColor(0x00ff00ff);
    // Zero iterations do not switch the filling off, as the far corner is still expected to get a
    // ground colour; setInterpolationEnabled does that.
    colorizer.setInterpolationMaxIterations(0);
    colorizer.run();
    // The ground's green is at least 90 and the blank colour's is 0, which tells a filled vertex
    // from a blank one.
    EXPECT_GE(scene.mesh->point(farCorner).green(), 90);
    EXPECT_EQ(scene.mesh->shownPoints().back().color, 0xffff00ff);

    colorizer.setInterpolationEnabled(false);
    colorizer.run();
    // With filling off the same vertex is blank, which proves that the one enabled view does not
    // see it and that its colour above was spread from others.
    EXPECT_EQ(scene.mesh->point(farCorner).color, 0xffff00ff);
}

TEST(MeshColorizer, FailuresLeaveTheColours) {
    PlateScene scene;
    scene.mesh->point(0).setRgb(1, 2, 3);
    const MeshColorizer colorizer(scene.mesh.get(), &scene.images);
    StoppedJob stopped;
    EXPECT_THROW(colorizer.run({}, &stopped), StopError);
    for (int i = 0; i < 4; ++i)
        QFile::remove(scene.photographPath(i));
    EXPECT_THAT(errorOf<std::runtime_error>([&] { colorizer.run(); }), HasSubstr("None of the oriented images"));
    EXPECT_THAT(errorOf<std::runtime_error>([] { MeshColorizer().run(); }), HasSubstr("missing mesh or image set"));
    EXPECT_EQ(scene.mesh->point(0).color, qRgb(1, 2, 3));
}

/// Two tiles of 10 x 10 m side by side from `kOrigin`, whose red is x and whose green is y, in decimetres.
MorvaneDOF::Ptr coordinateOrthophoto() {
    MorvaneDOF::Subimages tiles;
    for (const int left : {0, 100}) {
        QImage image(100, 100, QImage::Format_RGB32);
        // Row 0 is the top of a tile, so green is 99 there and falls to 0 in the bottom row,
        // rising with y as the ground coordinates do.
        for (int row = 0; row < 100; ++row)
            for (int column = 0; column < 100; ++column)
                image.setPixel(column, row, qRgb(left + column, 99 - row, 0));
        tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image), QPoint(left, 0));
    }
    // Pixels are 0.1 m wide. Rows run against y, hence the negative step and an anchor 10 m above
    // the origin, at the upper edge.
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(0.1, -0.1, {kOrigin.x(), kOrigin.y() + 10}));
}

TEST(MeshTexturizerDof, GivesEachTriangleToTheTileThatHoldsMostOfIt) {
    const struct {
        float left, right; ///< Of a triangle whose tip points right.
        std::size_t texture;
    } cases[] = {{1, 5, 0}, {8, 13, 0}, {9.5f, 15, 1}, {18, 23, 1}, {19, 25, 2}, {30, 35, 2}};
    const auto orthophoto = coordinateOrthophoto();
    for (const auto& [left, right, texture] : cases) {
        SCOPED_TRACE(left);
        const auto mesh = makeMesh({{{left, 2, 0}, {right, 3, 7}, {left, 5.5f, 0}}, {{0, 1, 2}}});
        Approximator::Root job;
        MeshTexturizerDof(orthophoto.get(), mesh.get()).calculateMeshTexture(job);
        StoppedJob stopped;
        // The stopped run comes before the checks, so they also show that it left the finished
        // texture alone.
        EXPECT_THROW(MeshTexturizerDof(orthophoto.get(), mesh.get()).calculateMeshTexture(stopped), StopError);

        ASSERT_EQ(mesh->textures().size(), 3u);
        EXPECT_EQ(mesh->texture(texture).triangles.size(), 1u);
        const QRgb color = TextureLookup(*mesh).at(0, kCentre);
        // The centroid is at x = (2 left + right) / 3 and y = (2 + 3 + 5.5) / 3 = 3.5 m, or 35 dm.
        // For 1 to 5 the red is 7 / 0.3 = 23.3.
        if (texture == 2)
            EXPECT_EQ(qAlpha(color), 0);
        else
            EXPECT_LT((channelsOf(color) - Eigen::Vector3f((2 * left + right) / 0.3f, 35, 0)).norm(), 2);
    }
}

} // namespace
