/*
 * Draws a panorama's picture on a small sphere around its place, and the place itself as a ball
 * that can be picked and labelled. Both use one grid of triangles, in which the number of a vertex
 * alone gives its picture coordinates, and these give its direction. The picture's buffers are
 * made by the first frame that draws it, while the balls share a single unit sphere that each draw
 * scales and moves.
 */
#include "view/render/renderers/spherical_renders.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QtMath>

namespace {

constexpr int kColumns = 64;
constexpr int kRows = 32;
constexpr std::size_t kVertexCount = 6 * kColumns * kRows;
constexpr double kPanoramaRadius = 0.1;
constexpr QRgb kPoseColor = qRgba(255, 255, 255, 128);
constexpr QRgb kHighlightColor = qRgba(255, 200, 0, 128);

/// Where a vertex of the sphere's triangles lies in the picture, from its top-left corner. They face outwards.
Eigen::Vector2f uvOfVertex(std::size_t vertex) {
    constexpr std::array<std::array<int, 2>, 6> kCellCorners{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    // Cells are numbered up a column, then column by column. Vertex 200 is corner 2 of cell 33,
    // which lies in column 1 and row 1, so the result is (2/64, 1 - 2/32) = (0.03125, 0.9375).
    const int cell = static_cast<int>(vertex / kCellCorners.size());
    const auto [right, up] = kCellCorners[vertex % kCellCorners.size()];
    return {float(cell / kRows + right) / kColumns, 1 - float(cell % kRows + up) / kRows};
}

/// The middle of the picture lies along +x.
Eigen::Vector3f directionOfVertex(std::size_t vertex, double horizontalFov, double verticalFov) {
    const Eigen::Vector2f uv = uvOfVertex(vertex);
    const double azimuth = qDegreesToRadians((uv.x() - 0.5) * horizontalFov);
    const double elevation = qDegreesToRadians((0.5 - uv.y()) * verticalFov);
    // The minus on y keeps the picture from being mirrored when seen from within: in one of 360
    // degrees, u = 0.75 at mid-height has an azimuth of 90 degrees and points along (0, -1, 0), to
    // the right of +x.
    return Eigen::Vector3d(std::cos(azimuth) * std::cos(elevation), -std::sin(azimuth) * std::cos(elevation),
                           std::sin(elevation))
        .cast<float>();
}

/// One for all poses, for as long as there is any.
std::shared_ptr<VertexBuffer> sharedUnitSphere() {
    // Only a weak reference stays here, so the last pose to go frees the buffer, and a later one
    // builds it anew.
    static std::weak_ptr<VertexBuffer> shared;
    if (auto sphere = shared.lock())
        return sphere;
    std::vector<RenderUtility::ColoredVertex> vertices;
    for (std::size_t vertex = 0; vertex < kVertexCount; ++vertex)
        vertices.emplace_back(offsetToQVector(directionOfVertex(vertex, 360, 180)));
    auto sphere = std::make_shared<VertexBuffer>();
    sphere->assign(std::move(vertices));
    shared = sphere;
    return sphere;
}

} // namespace

SphericalImageRender::SphericalImageRender(MorvaneExternalView::Ptr externalView)
    : m_externalView(std::move(externalView)),
      m_image(dynamic_cast<const MorvaneExternalView::EmbeddedSphericalImage*>(&m_externalView->image())) {
    if (!m_image)
        throw std::logic_error("`external_image_` must be of type `MorvaneExternalView::SphericalImage`");
}

void SphericalImageRender::upload() {
    m_uvs.gather(kVertexCount, uvOfVertex);
    m_positions.gather(kVertexCount, [this](std::size_t vertex) {
        return directionOfVertex(vertex, m_image->horizontalFov, m_image->verticalFov);
    });
    if (const QImage picture = QImage::fromData(m_image->data, m_image->format.constData()); !picture.isNull())
        m_texture.upload(picture);
}

void SphericalImageRender::render(const QvRenderAreaCamera& camera) {
    // The positions stand for the whole upload: a picture that cannot be decoded is tried once,
    // not at every frame.
    if (!m_positions.exists())
        upload();
    if (!m_texture.exists())
        return;
    // The transpose of a rotation is its inverse, so this turns the sphere back by the view's
    // rotation and shrinks it to the panorama's radius.
    const Eigen::Affine3d model(kPanoramaRadius * m_externalView->rotation().transpose());
    const ScopedCapability blending(GL_BLEND);
    ShaderPass pass("panorama", camera, {center(), false, model.matrix()});
    pass.attach(Attribute::Position, m_positions);
    pass.attach(Attribute::Uv, m_uvs);
    pass.set("alpha", static_cast<float>(m_alpha));
    pass.setTexture("image", 0, m_texture);
    pass.drawArrays(GL_TRIANGLES, 0, kVertexCount);
}

SphericalPoseRender::SphericalPoseRender(MorvaneExternalView::Ptr externalView)
    : m_externalView(std::move(externalView)), m_unitSphere(sharedUnitSphere()) {
    for (const auto signal : {&MorvaneExternalView::renderChanged, &MorvaneExternalView::modelChanged})
        connect(m_externalView.get(), signal, this, &SphericalPoseRender::announceVisibility);
}

void SphericalPoseRender::setRadius(double radius) {
    // `std::exchange` stores the new radius and returns the old one, so setting the same radius
    // again announces nothing.
    if (std::exchange(m_radius, radius) != radius)
        announceNewData();
}

std::optional<double> SphericalPoseRender::pick(const QvRenderAreaCamera& camera, const QPoint& position) const {
    const auto ray = camera.ray(position);
    const Eigen::Vector3d direction = toEigen(ray.direction).normalized();
    const Eigen::Vector3d toCenter = m_externalView->center() - camera.worldCenter() - toEigen(ray.origin);
    // Pythagoras on the ray's closest approach to the centre: with a radius of 0.125 and a ray
    // passing at 0.1, this is 0.015625 - 0.01 = 0.005625, half a chord of 0.075. If the centre
    // lies 2 along the ray, the near side is hit at 1.925. A negative value means that the ray
    // misses.
    const double squaredHalfChord = m_radius * m_radius - toCenter.cross(direction).squaredNorm();
    if (squaredHalfChord < 0)
        return std::nullopt;
    const double distance = toCenter.dot(direction) - std::sqrt(squaredHalfChord);
    // The near hit is negative both when the ball lies behind the ray's origin and when the origin
    // is inside it.
    const bool seen = distance >= 0 && camera.projectLocal(ray.origin + distance * ray.direction);
    return seen ? std::optional(distance) : std::nullopt;
}

void SphericalPoseRender::render(const QvRenderAreaCamera& camera) {
    // The triangles face outwards, so culling leaves the near half of the ball; the far half would
    // otherwise show through it.
    const ScopedCapability culling(GL_CULL_FACE);
    PrimitivePass pass(camera, {m_externalView->center(), true, Eigen::Affine3d(Eigen::Scaling(m_radius)).matrix()});
    pass.draw(GL_TRIANGLES, *m_unitSphere, QColor::fromRgba(m_highlighted ? kHighlightColor : kPoseColor));
}

void SphericalPoseRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    const auto place = camera.project(m_externalView->center(), columnOf(camera.pose(), 1) * m_radius, true);
    if (!m_highlighted || !place)
        return;
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(12, QFont::Bold));
    const QSizeF plate = painter->fontMetrics().size(Qt::TextSingleLine, m_externalView->name()) + QSize(10, 10);
    // The plate stands on the place, centred: one of 80 by 30 pixels at (200, 100) reaches from
    // 160 to 240 across and from 70 to 100 down.
    painter->fillRect(QRectF(*place - QPointF(plate.width() / 2, plate.height()), plate), QColor(0, 0, 0, 128));
    painter->setPen(QColor::fromRgb(kHighlightColor));
    paintLabel(painter, *place, m_externalView->name());
}

Eigen::AlignedBox3d SphericalPoseRender::boundingBox() const {
    const Eigen::Vector3d reach = Eigen::Vector3d::Constant(m_radius);
    return {m_externalView->center() - reach, m_externalView->center() + reach};
}
