/*
 * Gives each point the weighted mean of the colours that the photographs show at its place. An
 * image graph feeds the photographs to `ColorSums`, which projects the points into each and adds
 * to a running sum per point, so a photograph is not needed again once added. The cloud is only
 * read until the sums are complete, and its colours are written in one last pass.
 */
#include "pointcloud/color/cloud_colorizer.h"

#include "image/raster/image_worker_graph.h"
#include "ortho/oriented_camera.h"

#include <QCoreApplication>
#include <opencv2/core.hpp>
#include <tbb/parallel_for.h>

namespace {

constexpr std::size_t kPointsPerBlock = 4096;
constexpr std::size_t kImagesInMemory = 10;
/// In pixels; keeps the weight of a point on the principal point finite.
constexpr double kLeastDistance = 0.5;

/// The weighted sums of the colours that the photographs have at each point.
class ColorSums {
public:
    explicit ColorSums(const MorvaneCloud& cloud)
        : m_cloud(cloud),
          m_sums(cloud.size(), Eigen::Vector4f::Zero()),
          m_blockBounds((cloud.size() + kPointsPerBlock - 1) / kPointsPerBlock) {
        // The block count is rounded up: 10000 points make 3 blocks, the last starting at 8192. A
        // point that is not finite is left out, as it would spoil the box by which its whole block
        // is tested.
        for (std::size_t index = 0; index < cloud.size(); ++index)
            if (cloud.point(index).position().allFinite())
                m_blockBounds[index / kPointsPerBlock].extend(cloud.worldPosition(index));
    }

    bool isEmpty() const { return std::ranges::none_of(m_sums, isSeen); }

    /// `image` is blue, green, red.
    void add(const OrientedCamera& camera, const cv::Mat3b& image) {
        // Each point lies in one block, so the threads of one call never write to the same sum.
        tbb::parallel_for(std::size_t{0}, m_blockBounds.size(), [&](std::size_t block) {
            if (!camera.maySee(m_blockBounds[block]))
                return;
            const std::size_t last = std::min((block + 1) * kPointsPerBlock, m_sums.size());
            for (std::size_t index = block * kPointsPerBlock; index < last; ++index)
                addSample(index, camera, image);
        });
    }

    void paint(MorvaneCloud& cloud) const {
        tbb::parallel_for(std::size_t{0}, m_sums.size(), [&](std::size_t index) {
            const Eigen::Vector4f& sum = m_sums[index];
            // Red 200 at 100 pixels from the principal point and red 100 at 300 pixels give (2 +
            // 0.333) / (0.01 + 0.00333) = 175. The test for a weight also avoids dividing by zero.
            const auto mean = [&](int channel) {
                return isSeen(sum) ? std::min(qRound(sum[channel] / sum[3]), 255) : 255;
            };
            cloud.point(index).setRgb(mean(0), mean(1), mean(2));
        });
    }

private:
    static bool isSeen(const Eigen::Vector4f& sum) { return sum[3] > 0; }

    void addSample(std::size_t index, const OrientedCamera& camera, const cv::Mat3b& image) {
        const Pinhole& model = camera.model();
        Eigen::Vector2d pixel;
        if (!model.projectToImage(camera.pose()(m_cloud.worldPosition(index)), false, &pixel))
            return;
        // Rounds to the nearest pixel: -0.3 becomes column 0, while -0.6 becomes -1 and is
        // rejected below.
        const cv::Point nearest(cvFloor(pixel.x() + 0.5), cvFloor(pixel.y() + 0.5));
        if (!nearest.inside({0, 0, image.cols, image.rows}))
            return;
        const cv::Vec3b color = image(nearest);
        const double distance = (pixel - Eigen::Vector2d(model.principalPointX(), model.principalPointY())).norm();
        m_sums[index] +=
            Eigen::Vector4f(color[2], color[1], color[0], 1) / static_cast<float>(std::max(distance, kLeastDistance));
    }

    const MorvaneCloud& m_cloud;
    std::vector<Eigen::Vector4f> m_sums; ///< Red, green, blue and weight.
    std::vector<Eigen::AlignedBox3d> m_blockBounds;
};

} // namespace

void CloudColorizer::run(Approximator::Proxy& progress) const {
    if (!m_cloud || !m_imageSet)
        throw std::runtime_error("CloudColorizer error - missing cloud or image set");
    const Bundle& bundle = *m_imageSet->bundle();
    std::vector<std::uint64_t> viewIds;
    for (const OrientedCamera& camera : usableCameras(*m_imageSet))
        viewIds.push_back(camera.viewId());

    ColorSums sums(*m_cloud);
    ImageWorkerGraph<cv::Mat> graph;
    graph.inFlightLimit = kImagesInMemory;
    graph.setImageIds(viewIds);
    graph.worker = [&](WorkerInputMessage<cv::Mat>& input) { sums.add({bundle, input.viewId}, input.image); };
    graph.run(bundle, m_imageSet->baseDirectory(), &progress);
    // A stop has to surface before the test for emptiness, or a run stopped early would be
    // reported as having no usable image. It also has to come before the painting, which alters
    // the cloud.
    progress.checkHalt();
    if (sums.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("CloudColorizer", "no_usable_image").toStdString());

    sums.paint(*m_cloud);
    Q_EMIT m_cloud->cloudModelChanged(MorvaneCloud::Colors);
}
