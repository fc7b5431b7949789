/*
 * Paints a tile in two steps: each selected photograph is warped into layer files in a working
 * folder, then the layers are blended into one picture. `mosaicTile` builds the picture from
 * nothing and stores its corners and exposure gains in the data. `repaintTile` relies on those
 * stored values to place a patch in a finished picture, whose old pixels join as one more layer.
 * `LayerStack` holds the layers for both and must be filled before gains are computed or anything
 * is blended. Rows run from the south inside it, so both functions flip on the way out.
 */
#include "ortho/mosaic/tile_mosaic.h"

#include "core/log.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "ortho/mosaic/layer_blending.h"
#include "ortho/mosaic/rectification.h"
#include "project/images/image_set.h"
#include "project/images/working_folders.h"

#include <QCoreApplication>
#include <QDebug>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace MorDofCalculation {
namespace {

using DofManipulation::Layer;
using DofManipulation::writeLayerFile;

/// The cells that are rectified beyond the relevant ones, for the blender and the exposure compensation to look at.
constexpr int kWindowMargin = 3;

enum ProgressPart { Rectifying, Blending, Compensating };

QRect grown(const QRect& cells, int margin) {
    return cells.adjusted(-margin, -margin, margin, margin);
}

// Cell indices scale straight to pixels: at resolution 100, the cell in column 3 starts at pixel
// 300. Layers and the blended area share this origin, so their rectangles can be compared
// directly.
cv::Rect pixelsOf(const QRect& cells, int resolution) {
    return {cells.x() * resolution, cells.y() * resolution, cells.width() * resolution, cells.height() * resolution};
}

/// 255 on the cells of `window` for which `holds(row, column)`, with the southern row first.
template <class Predicate>
cv::Mat maskOfCells(const QRect& window, int resolution, const Predicate& holds) {
    // The matrix starts uninitialised. Every byte gets written because the loops cover each cell's
    // first line and then copy it to the other lines of that row of cells. At resolution 4, column
    // 2 fills bytes 8 to 11. The predicate thus runs once a cell, not once a pixel.
    cv::Mat mask(pixelsOf(window, resolution).size(), CV_8U);
    for (int row = 0; row < window.height(); ++row) {
        const cv::Mat firstLine = mask.row(row * resolution);
        for (int column = 0; column < window.width(); ++column)
            std::fill_n(firstLine.data + column * resolution, resolution,
                        holds(window.top() + row, window.left() + column) ? 255 : 0);
        for (int line = 1; line < resolution; ++line)
            firstLine.copyTo(mask.row(row * resolution + line));
    }
    return mask;
}

/// The cell and its eight neighbours, as far as they exist.
auto around(const Selection& selection, int row, int column) {
    // The block is clipped at the edges of the selection, so a corner cell yields 2 by 2 cells and
    // an inner one 3 by 3.
    const auto lastRow = std::min<Eigen::Index>(row + 1, selection.rows() - 1);
    const auto lastColumn = std::min<Eigen::Index>(column + 1, selection.cols() - 1);
    const int top = std::max(row - 1, 0), left = std::max(column - 1, 0);
    return selection.array().block(top, left, lastRow - top + 1, lastColumn - left + 1);
}

QDir createWorkingDirectory(const MorvaneImageSet& images) {
    return takeWorkingFolder(images, "dof").dir();
}

/// The layers of one tile, in a working folder that goes with them.
class LayerStack {
public:
    // Data and selection are held by reference and must outlive the stack. Later changes to the
    // data, such as new gains, are visible here.
    LayerStack(const TileData& data, const Selection& selection)
        : m_data(data), m_selection(selection), m_folder(createWorkingDirectory(*data.imageSet)) {}
    // A copy would share the folder, and the first destructor would remove it under the other.
    LayerStack(const LayerStack&) = delete;
    ~LayerStack() {
        if (!removeWorkingFolder(m_folder.path()))
            logWarning() << "Can not remove temp dir" << m_folder.path();
    }

    /// Adds a layer for each selected image, within the cells of `limits`.
    void addImages(const QRect& limits, Approximator::Proxy& progress) {
        for (const auto& [viewId, selected] : selectedBounds()) {
            // One cell of growth covers the ring that `isRelevant` adds around the selected cells,
            // and the margin comes on top. Clipping to the mask's window keeps later mask lookups
            // within it. An image left with no cells gets no layer.
            const QRect window = grown(selected, 1 + kWindowMargin) & m_data.insideMasks.at(viewId).window & limits;
            if (!window.isEmpty())
                add(viewId, QString::number(viewId), window);
        }
        // All layers are registered before this point, so the vectors no longer grow while the
        // workers read them by index.
        const auto stepper = progress.toStepper(m_layers.size());
        std::atomic<std::size_t> started = 0;
        // The arena caps how many photographs are in memory at once. The simple partitioner with a
        // grain of one gives each task a single layer, which is why only `one.begin()` is
        // processed.
        tbb::task_arena(affordableThreads()).execute([&] {
            tbb::parallel_for(
                tbb::blocked_range<std::size_t>(0, m_layers.size()),
                [&](const auto& one) {
                    progress.checkHalt();
                    progress.setStatus(QStringLiteral("%1 %2/%3 ...")
                                           .arg(QCoreApplication::translate("MorDofCalculation", "processing_image"),
                                                QString::number(++started), QString::number(m_layers.size())));
                    // Isolated, or a thread that waits inside OpenCV would take on a second photograph.
                    tbb::this_task_arena::isolate([&] { processImage(one.begin()); });
                    stepper->advance();
                },
                tbb::simple_partitioner());
        });
    }

    /// Adds what the picture shows on `cells()`, southern row first. It is kept up to one cell into the selected ones.
    void addExistingPicture(const cv::Mat& picture) {
        // Call this after `addImages`: `m_cells` must already span the photographs' layers, and
        // the picture must have exactly that size.
        cv::Mat alpha;
        cv::extractChannel(picture, alpha, 3);
        // A cell counts as kept if it or a neighbour has no selected image. The old picture and
        // the new layers therefore overlap along the border of the selection, which gives the
        // blender room for a seam.
        cv::Mat kept = maskOfCells(m_cells, m_data.cellResolution, [&](int row, int column) {
            return (around(m_selection, row, column) == kNoImage).any();
        });
        // Transparent pixels hold no picture and must not compete with the photographs.
        kept.setTo(0, alpha == 0);
        add(TileData::kExistingMosaic, "dof", m_cells);
        writeLayerFile(m_layers.back().imageFile, picture);
        writeLayerFile(m_layers.back().relevantMaskFile, kept);
    }

    bool isEmpty() const { return m_layers.empty(); }
    /// Around all layers.
    const QRect& cells() const { return m_cells; }

    TileData::PerImage<double> compensateExposure(Approximator::Proxy& progress) const {
        const std::vector<double> gains = DofManipulation::compensateExposure(m_layers, progress);
        // The old mosaic is entered with gain 1, so a later repaint leaves its brightness as it is
        // while the photographs get their stored gains.
        TileData::PerImage<double> gainPerImage{{TileData::kExistingMosaic, 1.0}};
        for (std::size_t index = 0; index < gains.size(); ++index)
            gainPerImage[m_viewIds[index]] = gains[index];
        return gainPerImage;
    }

    /// Over `area`, which holds every layer, with the gains of the data; southern row first.
    cv::Mat blend(const QRect& area, bool feather, Approximator::Proxy& progress) {
        // Gains are looked up by view id. An image without an entry, such as one first selected
        // for a repaint, keeps the layer's default.
        for (std::size_t index = 0; index < m_layers.size(); ++index)
            if (const auto gain = m_data.gains.find(m_viewIds[index]); gain != m_data.gains.end())
                m_layers[index].gain = gain->second;
        return DofManipulation::blend(m_layers, pixelsOf(area, m_data.cellResolution), m_data.cellResolution, feather,
                                      progress);
    }

private:
    TileData::PerImage<QRect> selectedBounds() const {
        // A new entry starts as a null rectangle, and uniting that with a cell gives just the
        // cell. Columns are x and rows are y.
        TileData::PerImage<QRect> bounds;
        forEachCell(TileGrid(m_data).cells(), [&](int row, int column) {
            if (m_selection(row, column) != kNoImage)
                bounds[m_selection(row, column)] |= QRect(column, row, 1, 1);
        });
        return bounds;
    }

    // The three vectors must grow together, because every other method pairs them by index.
    void add(std::uint64_t viewId, const QString& name, QRect window) {
        m_layers.push_back({m_folder.filePath(name + "_img.png"), m_folder.filePath(name + "_visible.png"),
                            m_folder.filePath(name + "_relevant.png"), pixelsOf(window, m_data.cellResolution)});
        m_viewIds.push_back(viewId);
        m_windows.push_back(window);
        m_cells |= window;
    }

    /// Each thread holds a photograph, a layer and that layer's PNG; together they get half of the free memory.
    int affordableThreads() const {
        const QSize photograph = m_data.imageSet->averageImageSize();
        // Starting at 1 keeps the divisor below above zero even without layers.
        double largestLayer = 1;
        for (const Layer& layer : m_layers)
            largestLayer = std::max(largestLayer, double(layer.area.width) * layer.area.height);
        // Four bytes a photograph pixel and eight a layer pixel. A photograph of 6000 by 4000 and
        // a largest layer of 2000 by 2000 need 96 + 32 = 128 MB, so 1000 MB of free memory allows
        // 500 / 128, rounded down to 3 threads. The clamp leaves at least one thread, however
        // little memory there is.
        const double bytes = 4.0 * photograph.width() * photograph.height() + 8 * largestLayer;
        return int(std::clamp<double>(availableMemoryBytes() / 2 / bytes, 1, tbb::this_task_arena::max_concurrency()));
    }

    // Runs on several threads at once. It only reads the shared members, and each index writes
    // files of its own.
    void processImage(std::size_t index) const {
        const std::uint64_t viewId = m_viewIds[index];
        const TileData::CellMask& inside = m_data.insideMasks.at(viewId);
        const auto isInside = [&](int row, int column) { return inside.test(row, column); };
        // Relevant cells are those the photograph sees whole and that were given to it, or that
        // touch such a cell. Layers of adjoining selections therefore overlap around their common
        // border.
        const auto isRelevant = [&](int row, int column) {
            return isInside(row, column) && (around(m_selection, row, column) == viewId).any();
        };
        const Layer& layer = m_layers[index];
        const QRect& window = m_windows[index];
        writeLayerFile(layer.imageFile, rectify(m_data, viewId, window));
        writeLayerFile(layer.visibleMaskFile, maskOfCells(window, m_data.cellResolution, isInside));
        writeLayerFile(layer.relevantMaskFile, maskOfCells(window, m_data.cellResolution, isRelevant));
    }

    const TileData& m_data;
    const Selection& m_selection;
    QDir m_folder;
    // These three run in parallel.
    std::vector<Layer> m_layers;
    std::vector<std::uint64_t> m_viewIds;
    std::vector<QRect> m_windows;
    QRect m_cells;
};

std::shared_ptr<Approximator::Main> splitProgress(Approximator::Proxy& progress, bool compensating) {
    // The numbers are weights: rectifying takes 16 of 20 shares with compensation and 16 of 19
    // without it.
    const auto parts = progress.toMain(compensating ? 3 : 2);
    parts->setPart(Rectifying, 16, "DofCalc:Process");
    parts->setPart(Blending, 3, "DofCalc:Blending");
    if (compensating)
        parts->setPart(Compensating, 1, "DofCalc:CompensatingColors");
    return parts;
}

cv::Mat upsideDown(const cv::Mat& pixels) {
    cv::Mat flipped;
    cv::flip(pixels, flipped, 0);
    return flipped;
}

/// The data may come from a file, so its corners and its resolution are not trusted.
QRect cellsOfPicture(const TileData& data, const cv::Mat& picture) {
    const QRect tile = TileGrid(data).cells();
    // Corners are inclusive: columns 3 to 7 at resolution 100 need a picture 500 pixels wide. The
    // product is taken in 64 bits so that a huge resolution cannot overflow.
    const auto spans = [&](int first, int last, int pixels) {
        return std::int64_t{last - first + 1} * data.cellResolution == pixels;
    };
    // The corners are checked against the tile first, which keeps the subtraction in `spans`
    // within range.
    if (!tile.contains(data.minCorner) || !tile.contains(data.maxCorner) || data.cellResolution < 1 ||
        !spans(data.minCorner.x(), data.maxCorner.x(), picture.cols) ||
        !spans(data.minCorner.y(), data.maxCorner.y(), picture.rows))
        throw UnfitTileData();
    return {data.minCorner, data.maxCorner};
}

} // namespace

cv::Mat mosaicTile(TileData& data, const Selection& selection, const QRect& seen, Approximator::Proxy& progress) {
    if ((selection.array() == kNoImage).all()) {
        progress.finish();
        return {};
    }
    const auto parts = splitProgress(progress, true);
    LayerStack layers(data, selection);
    layers.addImages(seen, parts->part(Rectifying));
    data.minCorner = seen.topLeft();
    data.maxCorner = seen.bottomRight();

    progress.setStatus(QCoreApplication::translate("MorDofCalculation", "compensating_colors"));
    // `layers` refers to this same `data`, so the gains must be stored before `blend`, which reads
    // them from there.
    data.gains = layers.compensateExposure(parts->part(Compensating));
    cv::Mat mosaic = layers.blend(seen, false, parts->part(Blending));
    cv::flip(mosaic, mosaic, 0);
    return mosaic;
}

bool repaintTile(const TileData& data, const Selection& selection, cv::Mat& picture, Approximator::Proxy& progress) {
    if ((selection.array() == kNoImage).all())
        return false;
    // Checked before any layer or working folder is made, since the corners and resolution are
    // used for every rectangle below.
    const QRect pictureCells = cellsOfPicture(data, picture);
    const auto parts = splitProgress(progress, false);
    LayerStack layers(data, selection);
    layers.addImages(pictureCells, parts->part(Rectifying));
    if (layers.isEmpty())
        return false;

    const QRect cells = layers.cells();
    // Pictures start in the north while cell rows count from the south, so the vertical offset is
    // taken from the highest row. With picture rows 0 to 9 and layer rows 2 to 5, the patch begins
    // 9 - 5 = 4 cells down.
    const QPoint fromNorthWest(cells.left() - pictureCells.left(), pictureCells.bottom() - cells.bottom());
    // A view into `picture`, not a copy: writing to it changes the caller's picture.
    cv::Mat patch = picture(pixelsOf({fromNorthWest, cells.size()}, data.cellResolution));
    layers.addExistingPicture(upsideDown(patch));
    // Only selected cells and their direct neighbours are written back. The other cells of the
    // patch serve the blender as context and keep their exact pixels.
    const cv::Mat touched = maskOfCells(cells, data.cellResolution, [&](int row, int column) {
        return (around(selection, row, column) != kNoImage).any();
    });
    // This stays in place only while the blended result has the patch's size and type, because
    // `copyTo` would otherwise allocate new memory for `patch`.
    upsideDown(layers.blend(cells, true, parts->part(Blending))).copyTo(patch, upsideDown(touched));
    return true;
}

std::runtime_error outOfMemoryError() {
    return std::runtime_error(QCoreApplication::translate("MorDofCalculation", "exception_bad_alloc").toStdString());
}

} // namespace MorDofCalculation
