/*
 * Builds small scenes around `kSite` (clouds, meshes, a volume, a panorama, cameras) and reads
 * back what a view draws of them. The clouds and meshes pass through `fill`, and the textured,
 * site and wedge objects all start from `squareMesh`, so they share its corner order. In the
 * fixture, `lookFrom` places the camera, `waitUntilStill` lets the frame settle, and `placeOf`
 * turns an offset into a place that `pixelAt` or `isDrawn` looks up in a capture. The reading
 * methods do not wait themselves, so a test waits first.
 */
#include "support/view/view_fixture.h"

#include "image/camera/pinhole.h"
#include "support/flight/site.h"
#include "view/render/renderer_registry.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>

namespace support {
namespace {

// Serves point clouds and mesh vertices alike. Positions stay float offsets from a double origin:
// near a northing of 5100000 neighbouring floats are 0.5 apart, so absolute coordinates would lose
// the detail.
void fill(MorvaneCloud& cloud, const std::vector<Marker>& markers) {
    cloud.setOrigin(kSite);
    for (const Marker& marker : markers) {
        PointXYZRGBL point{.color = marker.color};
        point.setPosition(marker.offset);
        point.setClassCode(marker.classCode);
        cloud.storedPoints().push_back(point);
    }
    cloud.resetHistory();
}

} // namespace

MorvanePointCloud::Ptr cloudOf(const std::vector<Marker>& markers) {
    auto cloud = std::make_shared<MorvanePointCloud>();
    fill(*cloud, markers);
    return cloud;
}

MorvanePointCloud::Ptr gridCloud(int reach) {
    std::vector<Marker> markers;
    // The point at (x, y) has the index (y + reach) * (2 * reach + 1) + x + reach; with a reach of
    // 2, the centre is number 12 of 25, counted from 0.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            markers.push_back({Eigen::Vector3f(x, y, 0)});
    return cloudOf(markers);
}

MorvaneMesh::Ptr squareMesh(QRgb color, float slope) {
    auto mesh = std::make_shared<MorvaneMesh>();
    const auto corner = [&](float x, float y) { return Marker{{x, y, slope * x}, color}; };
    // The corners run counterclockwise seen from above, starting in the south-west. The triangles,
    // the texture coordinates of `texturedSquare` and the polygon of `wedgeVolume` rely on this
    // order.
    fill(*mesh, {corner(-10, -10), corner(10, -10), corner(10, 10), corner(-10, 10)});
    mesh->triangles() = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}

MorvaneMesh::Ptr texturedSquare(const QImage& image) {
    MorvaneMesh::Ptr mesh = squareMesh();
    // One coordinate per corner, in corner order, with v = 1 in the north. The ids can therefore
    // be the vertex indices of the triangles.
    mesh->uvs() = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangleUvIds() = mesh->triangles();
    // Each triangle has a texture of its own, and the first texture covers triangle 1, so the
    // index of a texture differs from that of its triangle.
    for (const std::int64_t triangle : {1, 0})
        mesh->textures().emplace_back(std::make_unique<UncompressedImageContainer>(image), std::vector{triangle});
    return mesh;
}

namespace {

constexpr double kSiteShown = 50;
constexpr double kSquareSide = 20;

} // namespace

MorvaneMesh::Ptr siteSquare() {
    QImage image(2048, 2048, QImage::Format_RGB32);
    const double texel = kSiteShown / image.width();
#pragma omp parallel for
    for (int row = 0; row < image.height(); ++row) {
        // Each row is written by one thread only, so the loop needs no lock.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            // Samples at pixel centres, as a fraction of the side. Row 0 is the northern edge:
            // column 0 gives -0.49976, which is 24.988 m west of the site's origin.
            const Eigen::Vector2d offset((column + 0.5) / image.width() - 0.5, 0.5 - (row + 0.5) / image.height());
            const Eigen::Vector3f color = site::colorAt(site::origin().head<2>() + kSiteShown * offset, texel);
            line[column] = qRgb(int(color.x()), int(color.y()), int(color.z()));
        }
    }
    return texturedSquare(image);
}

Eigen::Vector3d siteSquareOffset(const Eigen::Vector2d& sitePosition) {
    // A point 25 m east of the site's origin lands at x = 10, the edge of the square.
    const Eigen::Vector2d offset = (sitePosition - site::origin().head<2>()) * (kSquareSide / kSiteShown);
    return {offset.x(), offset.y(), 0};
}

QImage fourColorImage() {
    QImage image(62, 62, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 31, 31, Qt::red);
    painter.fillRect(31, 0, 31, 31, Qt::green);
    painter.fillRect(0, 31, 31, 31, Qt::blue);
    painter.fillRect(31, 31, 31, 31, Qt::yellow);
    return image;
}

MorvaneVolume::Ptr wedgeVolume(QRgb color) {
    auto volume = std::make_shared<MorvaneVolume>();
    volume->meshBefore = squareMesh(color);
    volume->meshAfter = squareMesh(color, 0.1f);
    volume->meshDiff = squareMesh(color, 0.1f);
    // The difference mesh holds height differences, so its origin has height 0 and its vertices
    // read -1 to 1 instead of about 300. This replaces the origin that `fill` has set.
    volume->meshDiff->setOrigin({kSite.x(), kSite.y(), 0});
    // The polygon is in map coordinates, unlike the vertices, which are offsets.
    volume->selectionPolygon = QPolygonF({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}).translated(kSite.x(), kSite.y());
    volume->computeCorrespondences();
    return volume;
}

MorvaneExternalView::Ptr panoramaAt(const Eigen::Vector3d& offset, const QImage& image) {
    auto embedded = std::make_unique<MorvaneExternalView::EmbeddedSphericalImage>();
    embedded->format = "png";
    // The buffer writes straight into the embedded data, so the image is saved before `embedded`
    // is moved from. Saving opens the closed buffer.
    QBuffer file(&embedded->data);
    image.save(&file, "png");
    return std::make_shared<MorvaneExternalView>("Scan", kSite + offset, Eigen::Matrix3d::Identity(),
                                                 std::move(embedded));
}

void addCameras(MorvaneImageSet& images, const std::vector<Eigen::Vector3d>& offsets) {
    Bundle& bundle = *images.bundle();
    bundle.intrinsics[0].camera = std::make_shared<Pinhole>(4000, 3000, 3000, 2000, 1500);
    for (const Eigen::Vector3d& offset : offsets) {
        // Ids continue from the views already there, so a second call adds to the first when ids
        // run from 0 without gaps.
        const std::uint64_t id = bundle.views.size();
        bundle.views[id] = {QString("photo%1.jpg").arg(id), id, id, 0};
        // The diagonal is a half turn about the x axis: y points south and z down, and the
        // determinant stays 1.
        bundle.poses[id] = {Eigen::Vector3d(1, -1, -1).asDiagonal(), kSite + offset};
        bundle.poses_prior[id].position = kSite + offset + Eigen::Vector3d(0, 3, 0);
    }
    images.syncMetadataWithViews();
    Q_EMIT bundle.bundleChanged();
}

bool openGlUsable() {
    return QvRenderArea::isOpenGlUsable();
}

bool waitUntilStill(const QvRenderArea& view) {
    return waitUntil([&view] { return view.isVisible() && view.isStill(); });
}

// The view is given the addresses of `csHandler` and `model`, which are declared before it and so
// outlive it.
ViewFixture::ViewFixture() {
    view->enablePointClouds();
    view->enableMeshes();
    view->enableProfiles();
    view->enableContours();
    view->enableVolumes();
    view->enableSphericalPoses();
    view->renderers().worldCenter().setVisible(false);
    view->resize(400, 300);
    show(*view);
}

void ViewFixture::lookFrom(double height) {
    wheel(*view, 1);
    const Eigen::Vector3d reach = Eigen::Vector3d::Constant(height);
    CameraRig& rig = view->rig();
    // Frames a cube around the site, 100 units a side for a height of 50. The pose set afterwards
    // decides where the camera ends up.
    rig.frame({kSite - reach, kSite + reach});
    rig.setPose(rig.poseFromWorld({kSite + Eigen::Vector3d(0, 0, height)}));
}

void ViewFixture::waitUntilStill() {
    ASSERT_TRUE(support::waitUntilStill(*view));
}

QPointF ViewFixture::placeOf(const Eigen::Vector3d& offset) const {
    return view->camera().project(kSite + offset, {}, true).value();
}

// A frame has device pixels, and the camera places in logical ones.
QRgb ViewFixture::pixelAt(const QPointF& place) const {
    // With a ratio of 2, the place (200, 150) is read at pixel (400, 300). The cast drops
    // fractions, which picks the pixel that contains the place.
    const QPointF pixel = place * view->devicePixelRatioF();
    return view->capture().pixel(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
}

QRgb ViewFixture::colorAt(const Eigen::Vector3d& offset) const {
    return pixelAt(placeOf(offset));
}

bool ViewFixture::isDrawn(const Eigen::Vector3d& offset) const {
    const double ratio = view->devicePixelRatioF();
    const QPoint place = (placeOf(offset) * ratio).toPoint();
    // Rounded up to whole device pixels: a ratio of 1.25 gives 3, and so a square of 6 x 6 pixels.
    const int reach = qCeil(2 * ratio);
    const QImage around = view->capture().copy(QRect(place - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
    // Takes the format of the cut-out, because images of different formats compare as unequal.
    QImage background(around.size(), around.format());
    background.fill(kViewBackground);
    return around != background;
}

} // namespace support
