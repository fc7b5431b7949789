/*
 * Builds small meshes at map coordinates and a scene whose photographs are computed from a known
 * colour pattern. `PlateScene` joins ground and plate into one mesh, sets up four views of one
 * camera and saves a picture for each, so tests can compare a texture with `groundColor`.
 * `TextureLookup` reads such textures back by triangle and corner weights.
 */
#include "fixtures.h"

#include "image/camera/pinhole.h"

#include <gtest/gtest.h>

namespace {

constexpr int kImageSide = 400;
constexpr double kFocal = 420;
constexpr float kPlateHeight = 5;
const Eigen::AlignedBox2d kPlate(Eigen::Vector2d(9, 9), Eigen::Vector2d(11, 11));
// Turns the camera's viewing direction towards the ground and its downward image axis towards
// decreasing y. Two signs change, so it stays a rotation and not a mirror image.
const Eigen::Matrix3d kLookingDown = Eigen::Vector3d(1, -1, -1).asDiagonal();

// Casts a ray through each pixel, so lens distortion enters through `bearing` and the picture
// agrees with the camera model.
QImage photograph(const Pinhole& camera, const Eigen::Vector3d& centre, int brightening) {
    QImage image(camera.imageSize(), QImage::Format_RGB32);
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const Eigen::Vector3d ray = kLookingDown * camera.bearing({column, row});
            // Follows the ray to a horizontal plane: from height 20 to the plate at 5, a ray with
            // z = -1 is stretched by (5 - 20) / -1 = 15.
            const auto atHeight = [&](double z) -> Eigen::Vector3d {
                return centre + ray * (z - centre.z()) / ray.z();
            };
            // The pattern spans 60 to 190 over its channels. `qRgb` keeps eight bits of each, so a
            // brightening above 65 could wrap round to dark.
            const Eigen::Array3i ground =
                PlateScene::groundColor(atHeight(0).cast<float>()).array().round().cast<int>() + brightening;
            const bool onPlate = kPlate.contains(atHeight(kPlateHeight).head<2>());
            image.setPixel(column, row, onPlate ? qRgb(255, 0, 0) : qRgb(ground[0], ground[1], ground[2]));
        }
    }
    return image;
}

} // namespace

MorvaneMesh::Ptr makeMesh(const support::PlainMesh& shape, const Eigen::Vector3f& offset) {
    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setName("shape");
    mesh->setOrigin(kOrigin);
    for (const Eigen::Vector3f& position : shape.vertices)
        mesh->storedPoints().emplace_back().setPosition(position + offset);
    mesh->triangles() = shape.triangles;
    mesh->resetHistory();
    return mesh;
}

support::PlainMesh flatGrid(int cells, float step) {
    return support::gridMesh(cells, step, [](float, float) { return 0.0f; });
}

TextureLookup::TextureLookup(const MorvaneMesh& mesh) : m_mesh(mesh), m_textureOf(mesh.triangleCount()) {
    std::vector<int> listings(mesh.triangleCount());
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        for (const std::int64_t triangle : texture.triangles) {
            // The size before the image is appended is the index that it will get.
            m_textureOf.at(triangle) = m_images.size();
            ++listings[triangle];
        }
        m_images.push_back(texture.image->toImage());
    }
    // A triangle listed nowhere would silently point to the first image, and one listed twice to
    // the later, so the counts are checked.
    EXPECT_EQ(std::ranges::count(listings, 1), std::ssize(listings));
}

QRgb TextureLookup::at(std::size_t triangle, const Eigen::Vector3f& weights) const {
    Eigen::Vector2f position(0, 0);
    for (int corner = 0; corner < 3; ++corner) {
        const MorvaneMesh::Uv& uv = m_mesh.uvs().at(m_mesh.triangleUvIds().at(triangle)[corner]);
        // `v` grows upwards but image rows grow downwards, hence 1 - v.
        position += weights[corner] * Eigen::Vector2f(uv.u, 1 - uv.v);
    }
    const QImage& image = m_images[m_textureOf[triangle]];
    return image.pixel(int(position.x() * float(image.width())), int(position.y() * float(image.height())));
}

PlateScene::PlateScene(int brightening) : mesh(makeMesh(flatGrid(kGroundCells, 20.0f / kGroundCells))) {
    mesh->append(*makeMesh(flatGrid(4, 0.5f), {9, 9, kPlateHeight}));
    const double middle = (kImageSide - 1) / 2.0;
    const auto camera = std::make_shared<PinholeRadialK1>(kImageSide, kImageSide, kFocal, middle, middle, -0.03);
    camera->makeIntrinsic();
    Bundle& bundle = *images.bundle();
    bundle.intrinsics[0].camera = camera;
    images.setBaseDirectory(m_folder.path());
    for (std::uint64_t i = 0; i < 4; ++i) {
        // The centres stand near the four quarters of the ground. From 20 m up a picture reaches
        // about 199.5 / 420 * 20 = 9.5 m to each side, less than the whole 20 m.
        const Eigen::Vector3d centre(i % 2 ? 14.1 : 5.8, i / 2 ? 14.3 : 5.9, 20);
        bundle.views[kFirstViewId + i] = {QString("%1.jpg").arg(i), kFirstViewId + i, i, 0};
        bundle.poses[i] = {kLookingDown, kOrigin + centre};
        // The path comes from the view and the base directory, so both must be set before the
        // picture is saved.
        EXPECT_TRUE(photograph(*camera, centre, i == 0 ? brightening : 0).save(photographPath(int(i)), "JPG", 100));
    }
    images.syncMetadataWithViews();
}

Eigen::Vector3f PlateScene::groundColor(const Eigen::Vector3f& position) {
    const float x = position.x(), y = position.y();
    return {100 + 40 * std::sin(2 * x), 140 + 50 * std::sin(3 * y), 130 + 50 * std::sin(x + y)};
}
