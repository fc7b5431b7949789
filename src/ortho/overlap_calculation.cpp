/*
 * Counts, for the centre of each pixel of an empty map laid over the mesh, the cameras with a free
 * line of sight to the surface, and stores that count as a palette index. The map only supplies
 * the grid: its tiles are counted one after another, the rows of each in parallel, and a new
 * orthophoto is made of the results. The palette's length also limits the count, so it is checked
 * first.
 */
#include "ortho/overlap_calculation.h"

#include "core/color/colormap.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "ortho/oriented_camera.h"
#include "ortho/size_limits.h"
#include "project/mesh/mesh_interface.h"

#include <tbb/parallel_for.h>

#include <stdexcept>

namespace {

constexpr int kDefaultMostCameras = 10;
constexpr int kMostColors = 256;
/// A ray starts this far from the surface, so that it does not hit its own triangle.
constexpr double kRayClearance = 0.1;

class CameraCounter {
public:
    CameraCounter(const Bundle& bundle, const MorvaneMesh& mesh, int limit)
        : m_cameras(orientedCameras(bundle)), m_caster(mesh), m_vertical(&m_caster), m_limit(limit) {}

    int countCameras(const QPointF& position) const {
        Eigen::Vector3d point;
        if (!m_vertical.intersect({position.x(), position.y()}, &point))
            return 0;
        int count = 0;
        // Stops at the limit, since higher counts share the last colour: with 11 colours the limit
        // is 10, and a place that 14 cameras see gets 10. A ray is cast only for cameras that pass
        // `sees`.
        for (auto camera = m_cameras.begin(); camera != m_cameras.end() && count < m_limit; ++camera)
            count += camera->sees(point) && !isHidden(point, camera->pose().center());
        return count;
    }

private:
    bool isHidden(const Eigen::Vector3d& point, const Eigen::Vector3d& eye) const {
        // The ray ends at the eye, so that surface behind the camera hides nothing.
        return m_caster.intersect(point, (eye - point).normalized(), kRayClearance, (eye - point).norm());
    }

    std::vector<OrientedCamera> m_cameras;
    // Stays ahead of `m_vertical`, which takes its address: members are initialised in the order
    // of their declaration.
    MeshRayIntersection m_caster;
    VerticalLineIntersectionCalculator<double> m_vertical;
    int m_limit;
};

MorvaneDOF::Ptr emptyMap(const MorvaneMesh& mesh, double pixelSize) {
    requirePixelSize(pixelSize);
    const Eigen::AlignedBox3d box = mesh.boundingBox().translated(mesh.origin());
    // The map takes one byte per pixel: a box of 1000 by 500 at a pixel size of 0.1 needs 50
    // million. The negated comparison also refuses NaN.
    if (!(box.sizes().head<2>().prod() / pixelSize / pixelSize < double(physicalMemoryBytes()) / 2))
        throw std::invalid_argument("Invalid orthophoto size");
    return MorvaneDOF::createForExtent({box.min().x(), box.min().y()}, {box.max().x(), box.max().y()}, pixelSize,
                                       pixelSize, QImage::Format_Indexed8);
}

QImage countOverTile(const MorvaneDOF::Subimage& tile, const CameraCounter& counter, Approximator::Stepper& stepper) {
    QImage counts = tile.image->toImage();
    // Called once before the threads start, because `bits` detaches shared pixels, which the rows
    // must not do concurrently.
    uchar* const pixels = counts.bits();
    if (!pixels)
        throw std::bad_alloc();
    tbb::parallel_for(0, counts.height(), [&](int row) {
        stepper.checkHalt();
        uchar* const line = pixels + std::ptrdiff_t{row} * counts.bytesPerLine();
        for (int column = 0; column < counts.width(); ++column)
            line[column] = uchar(counter.countCameras(tile.pixelToWorld({column + 0.5, row + 0.5})));
        stepper.advance(counts.width());
    });
    return counts;
}

} // namespace

OrthophotoOverlapCalculation::OrthophotoOverlapCalculation() : m_colors{qRgb(255, 255, 255)} {
    for (int count = 1; count <= kDefaultMostCameras; ++count)
        m_colors.push_back(toQRgb(rainbowColor(1, kDefaultMostCameras + 2, float(count + 1))));
}

void OrthophotoOverlapCalculation::setColors(const std::vector<int>& colors) {
    m_colors = QVector<QRgb>(colors.begin(), colors.end());
}

MorvaneDOF::Ptr OrthophotoOverlapCalculation::run(Approximator::Proxy* progress) const {
    if (m_colors.isEmpty() || m_colors.size() > kMostColors)
        throw std::invalid_argument("Invalid colour table");
    const MorvaneDOF::Ptr map = emptyMap(*m_mesh, m_pixelSize);
    Approximator::Root unobserved;
    const auto stepper = (progress ? *progress : unobserved).toStepper(map->width() * map->height());
    // At most 255, so that a count fits its byte. A single colour makes the limit 0, and no camera
    // is tested.
    const CameraCounter counter(*m_bundle, *m_mesh, m_colors.size() - 1);

    MorvaneDOF::Subimages tiles;
    for (const MorvaneDOF::Subimage& tile : map->subimages()) {
        QImage counts = countOverTile(tile, counter, *stepper);
        counts.setColorTable(m_colors);
        tiles.emplace_back(counts, tile.offset);
    }
    return MorvaneDOF::create(std::move(tiles), map->worldInfo(), QStringLiteral("Overlap orthophoto"));
}
