/*
 * Resamples one photograph onto a window of DSM cells. `rectify` builds a `Rectifier`, whose `run`
 * gathers unbroken stretches of visible cells in each row; `warpCells` then maps their pixels into
 * the photograph with one homography for each cell. The layer's first row is the southernmost, as
 * in the grid, and cells that the image does not see whole stay black.
 */
#include "ortho/mosaic/rectification.h"

#include "image/raster/image_conversion.h"
#include "ortho/oriented_camera.h"
#include "project/images/image_set.h"

#include <QCoreApplication>

#include <opencv2/imgproc.hpp>

#include <stdexcept>

namespace MorDofCalculation {
namespace {

/// In the user's language: the text reaches the window as the job's error.
QImage readPhotograph(const QString& path, QSize expectedSize) {
    const QImage photograph = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // The camera's pixel coordinates hold for the size it was modelled with, so a photograph of
    // another size is refused as well as an unreadable one.
    if (photograph.isNull() || photograph.size() != expectedSize)
        throw std::runtime_error(
            QCoreApplication::translate("MeshPhotographs", "unusable_photograph").arg(path).toStdString());
    return photograph;
}

/// The homography that takes (0, 0), (1, 0), (0, 1) and (1, 1) to these points. It is in closed form because a tile
/// may have ten million cells.
Eigen::Matrix3f squareToQuad(const Eigen::Vector2d& p00, const Eigen::Vector2d& p10, const Eigen::Vector2d& p01,
                             const Eigen::Vector2d& p11) {
    Eigen::Matrix2d sides;
    sides << p10 - p11, p01 - p11;
    // Solves for the two perspective terms g and h that bring (1, 1) to `p11`; the columns below
    // then meet the other corners by construction. Corners (0, 0), (10, 0), (0, 10) and (8, 8)
    // give g = h = 1/3, and (1, 1) goes to (4/3 * 10) / (5/3) = 8 in both axes. For a
    // parallelogram both are zero.
    Eigen::Vector2d perspective = sides.inverse() * (p00 - p10 - p01 + p11);
    // A cell on a wall can fold over in the image, and its homography would pass through infinity.
    if (!(perspective.minCoeff() > -1 && perspective.sum() > -1 && perspective.allFinite()))
        perspective.setZero();
    Eigen::Matrix3d homography;
    homography << (1 + perspective.x()) * p10 - p00, (1 + perspective.y()) * p01 - p00, p00, perspective.transpose(), 1;
    return homography.cast<float>();
}

class Rectifier {
public:
    // Expects `prepareMasks` to have run, as `at` throws for a view without a mask. Keeps
    // references into `data`, which must outlive the object.
    Rectifier(const TileData& data, std::uint64_t viewId, const QRect& window)
        : m_grid(data),
          m_camera(*data.imageSet->bundle(), viewId),
          m_inside(data.insideMasks.at(viewId)),
          m_window(window),
          m_resolution(data.cellResolution),
          m_photograph(readPhotograph(data.imageSet->imagePath(viewId), m_camera.model().imageSize())),
          m_pixels(ZAZ::QImageToCvMat(m_photograph, false)) {}

    cv::Mat run() const {
        cv::Mat layer = cv::Mat::zeros(m_window.height() * m_resolution, m_window.width() * m_resolution, CV_8UC3);
        for (int row = m_window.top(); row <= m_window.bottom(); ++row) {
            for (int first = m_window.left(); first <= m_window.right(); ++first) {
                int end = first;
                while (end <= m_window.right() && m_inside.test(row, end))
                    ++end;
                if (end > first)
                    warpCells(row, first, end, layer);
                // The cell at `end` is already known to be outside, so the loop's increment steps
                // over it: after cells 3 to 5, the search goes on at 7.
                first = end;
            }
        }
        return layer;
    }

private:
    // Carries the eastern corners over as the next cell's western ones, so 100 cells take 202
    // projections instead of 400.
    std::vector<Eigen::Matrix3f> homographies(int row, int first, int end) const {
        const auto pixelOf = [&](int j, int i) { return m_camera.pixelOf(m_grid.node(j, i)); };
        std::vector<Eigen::Matrix3f> result;
        Eigen::Vector2d southWest = pixelOf(row, first), northWest = pixelOf(row + 1, first);
        for (int column = first + 1; column <= end; ++column) {
            const Eigen::Vector2d southEast = pixelOf(row, column), northEast = pixelOf(row + 1, column);
            result.push_back(squareToQuad(southWest, southEast, northWest, northEast));
            southWest = southEast;
            northWest = northEast;
        }
        return result;
    }

    /// A cell's square spans its pixels from edge to edge, so their centres lie half a pixel inside.
    float centreInCell(int pixel) const { return (float(pixel) + 0.5f) / float(m_resolution); }

    void warpCells(int row, int first, int end, cv::Mat& layer) const {
        const std::vector<Eigen::Matrix3f> cells = homographies(row, first, end);
        const cv::Point corner = cv::Point(first - m_window.left(), row - m_window.top()) * m_resolution;
        cv::Mat2f sources(1, (end - first) * m_resolution);
        cv::Mat warped;
        for (int y = 0; y < m_resolution; ++y) {
            cv::Vec2f* source = sources[0];
            for (const Eigen::Matrix3f& homography : cells) {
                // Along a row of pixels only x varies, so the other two terms are summed once for
                // each cell.
                const Eigen::Vector3f start = homography.col(2) + centreInCell(y) * homography.col(1);
                for (int x = 0; x < m_resolution; ++x) {
                    const Eigen::Vector2f pixel = (start + centreInCell(x) * homography.col(0)).hnormalized();
                    *source++ = {pixel.x(), pixel.y()};
                }
            }
            // Linear sampling at the photograph's rim needs pixels beyond it, which repeat the
            // outermost ones instead of mixing in black.
            cv::remap(m_pixels, warped, sources, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            // The target already has the right size and type, so OpenCV writes straight into the
            // layer and allocates nothing.
            cv::cvtColor(warped, layer(cv::Rect(corner.x, corner.y + y, sources.cols, 1)), cv::COLOR_BGRA2BGR);
        }
    }

    TileGrid m_grid;
    OrientedCamera m_camera;
    const TileData::CellMask& m_inside;
    QRect m_window;
    int m_resolution;
    // Members are initialised in the order of declaration: the photograph needs the camera's image
    // size, and the matrix needs the photograph.
    QImage m_photograph;
    cv::Mat m_pixels; ///< Those of `m_photograph`.
};

} // namespace

cv::Mat rectify(const TileData& data, std::uint64_t viewId, const QRect& window) {
    return Rectifier(data, viewId, window).run();
}

} // namespace MorDofCalculation
