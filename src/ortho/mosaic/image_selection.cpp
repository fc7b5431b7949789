/*
 * Decides which image each cell of a tile is taken from. `prepareMasks` records for each camera
 * the cells it sees whole, and both forms of `selectImages` read those masks, so it has to run
 * first. One form picks the image with the best score and the other applies given corrections.
 * `seenCells` needs no masks and finds the rectangle around the cells that any of the given
 * cameras sees. Cells are tested in blocks, so that a camera can dismiss many of them at once.
 */
#include "ortho/mosaic/image_selection.h"

#include "core/progress/approximator.h"
#include "ortho/oriented_camera.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numeric>
#include <optional>

namespace MorDofCalculation {
namespace {

using CellMask = TileData::CellMask;

/// Images are culled against blocks of at most this many cells a side.
constexpr int kBlockSide = 32;

// The bounds cover just the nodes that have heights, so they may be smaller than the cells
// suggest.
struct Block {
    QRect cells;
    Eigen::AlignedBox3d bounds;
};

// Cells lie between nodes, so there is one more node each way: 32 cells have 33 nodes.
QRect nodesOf(const QRect& cells) {
    return cells.adjusted(0, 0, 1, 1);
}

// Nodes on a common border count for both neighbouring blocks. Blocks without any height are
// dropped here, as no cell of theirs could be seen whole.
std::vector<Block> blocksWithHeights(const TileGrid& grid) {
    std::vector<Block> blocks;
    for (const QRect& cells : MorvaneDOF::evenGrid(grid.cells().size(), kBlockSide)) {
        Eigen::AlignedBox3d bounds;
        forEachCell(nodesOf(cells), [&](int row, int column) {
            if (grid.hasHeight(row, column))
                bounds.extend(grid.node(row, column));
        });
        if (!bounds.isEmpty())
            blocks.push_back({cells, bounds});
    }
    return blocks;
}

/// Calls `visit(row, column)` for each cell of the block whose four nodes have heights and fall into the image.
template <class Visit>
void forEachCellSeenWhole(const TileGrid& grid, const Block& block, const OrientedCamera& camera, const Visit& visit) {
    if (!camera.maySee(block.bounds))
        return;
    const QRect& cells = block.cells;
    // Projects each node once, though up to four cells share it. The fixed size holds the largest
    // block; a smaller one leaves the rest unset, and the loop below does not read it.
    Eigen::Array<bool, kBlockSide + 1, kBlockSide + 1> seen;
    forEachCell(nodesOf(cells), [&](int row, int column) {
        seen(row - cells.top(), column - cells.left()) =
            grid.hasHeight(row, column) && camera.sees(grid.node(row, column));
    });
    forEachCell(cells, [&](int row, int column) {
        // The four nodes of a cell are its own row and column and the next ones.
        if (seen.block<2, 2>(row - cells.top(), column - cells.left()).all())
            visit(row, column);
    });
}

// The cells are gathered first because the bits are stored relative to their bounding window,
// which is known only at the end. Points hold the column as x and the row as y. A camera that sees
// nothing gets an empty window.
CellMask insideMask(const TileGrid& grid, const std::vector<Block>& blocks, const OrientedCamera& camera) {
    std::vector<QPoint> inside;
    for (const Block& block : blocks)
        forEachCellSeenWhole(grid, block, camera, [&](int row, int column) { inside.emplace_back(column, row); });

    CellMask mask;
    for (const QPoint& cell : inside)
        mask.window |= QRect(cell, cell);
    mask.bits.resize(mask.window.height(), mask.window.width());
    for (const QPoint& cell : inside)
        mask.bits.set(cell.y() - mask.window.top(), cell.x() - mask.window.left());
    return mask;
}

QRect cellsSeenWhole(const TileGrid& grid, const Block& block, std::span<const OrientedCamera> cameras) {
    QRect seen;
    for (const OrientedCamera& camera : cameras)
        forEachCellSeenWhole(grid, block, camera, [&](int row, int column) { seen |= QRect(column, row, 1, 1); });
    return seen;
}

/// A side of a rectangle of cells, as a number that grows inwards.
using Side = int (*)(const QRect&);
// Right and bottom are negated so that for each side a smaller number lies further out: a right
// edge at 99 gives -99, ahead of -67 for one at 67.
constexpr std::array<Side, 4> kSides{
    [](const QRect& cells) { return cells.left(); }, [](const QRect& cells) { return -cells.right(); },
    [](const QRect& cells) { return cells.top(); }, [](const QRect& cells) { return -cells.bottom(); }};

/// 1 for a camera that looks straight down, 2 for a level one.
double tiltPenalty(const OrientedCamera& camera) {
    // Entry (2, 2) is the cosine of the tilt up to its sign, which the sine ignores: 30 degrees
    // give 1.5. Rounding can leave it just beyond 1, where the arc cosine would be NaN, hence the
    // clamp.
    return 1 + std::sin(std::acos(std::clamp(camera.pose().rotation()(2, 2), -1.0, 1.0)));
}

} // namespace

// With a cell size of 0.5, 12.3 becomes 12.5. The height is kept.
Eigen::Vector3d snappedToCells(const Eigen::Vector3d& position, double cellSize) {
    const auto snap = [&](double coordinate) { return std::floor(coordinate / cellSize + 0.5) * cellSize; };
    return {snap(position.x()), snap(position.y()), position.z()};
}

void prepareMasks(TileData& data, Approximator::Base& progress) {
    // Without an image set the data stays unprepared, so a later call can still do the work.
    if (data.prepared || !data.imageSet)
        return;
    progress.setStatus(QCoreApplication::translate("MorDofCalculation", "preparing_matrices"));
    const TileGrid grid(data);
    const std::vector<Block> blocks = blocksWithHeights(grid);
    const std::vector<OrientedCamera> cameras = usableCameras(*data.imageSet);
    std::vector<CellMask> masks(cameras.size());
    tbb::parallel_for(std::size_t{0}, cameras.size(), [&](std::size_t index) {
        progress.checkHalt();
        // Each task writes its own element. The map is filled afterwards in one thread, as
        // inserting from several would not be safe.
        masks[index] = insideMask(grid, blocks, cameras[index]);
    });

    data.insideMasks.clear();
    for (std::size_t index = 0; index < cameras.size(); ++index)
        if (!masks[index].window.isEmpty())
            data.insideMasks.emplace(cameras[index].viewId(), std::move(masks[index]));
    // Set last: if a halt throws on the way, the next call starts over.
    data.prepared = true;
}

QRect seenCells(const TileData& data, std::span<const OrientedCamera> cameras) {
    const TileGrid grid(data);
    const std::vector<Block> blocks = blocksWithHeights(grid);
    // Kept across the four sides so that no block is examined twice. An empty optional means not
    // yet examined, an empty rectangle that nothing in the block is seen.
    std::vector<std::optional<QRect>> seenInBlock(blocks.size());
    QRect seen;
    // From each side inwards, a row or column of blocks at a time, until no block further in can reach beyond what
    // is seen. The blocks that were looked at hold each side's outermost cell.
    for (const Side side : kSides) {
        const auto sideOf = [&](std::size_t block) { return side(blocks[block].cells); };
        std::vector<std::size_t> order(blocks.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, sideOf);
        std::optional<int> outermost;
        // Suppose blocks start at columns 0, 32 and 64, and nothing is seen in the first. If the
        // second has its leftmost seen cell at 40, the search from the left stops there, since 64
        // is already further in.
        for (auto first = order.begin(); first != order.end() && !(outermost && sideOf(*first) >= *outermost);) {
            const auto last =
                std::find_if(first, order.end(), [&](std::size_t block) { return sideOf(block) != sideOf(*first); });
            tbb::parallel_for(std::ptrdiff_t{0}, last - first, [&](std::ptrdiff_t index) {
                const std::size_t block = first[index];
                if (!seenInBlock[block])
                    seenInBlock[block] = cellsSeenWhole(grid, blocks[block], cameras);
            });
            for (; first != last; ++first)
                if (const QRect& cells = *seenInBlock[*first]; !cells.isEmpty()) {
                    outermost = std::min(outermost.value_or(INT_MAX), side(cells));
                    seen |= cells;
                }
        }
        // Without a find the loop has gone through all blocks, so the other sides cannot find
        // anything either.
        if (!outermost)
            return {};
    }
    return seen;
}

Selection selectImages(const TileData& data, const Approximator::Base& progress) {
    const TileGrid grid(data);
    Selection selection = Selection::Constant(grid.cells().height(), grid.cells().width(), kNoImage);
    // Starts at infinity so that any finite score beats it.
    Eigen::MatrixXd bestScores = Eigen::MatrixXd::Constant(selection.rows(), selection.cols(), HUGE_VAL);
    for (const auto& entry : data.insideMasks) {
        progress.checkHalt();
        const OrientedCamera camera(*data.imageSet->bundle(), entry.first);
        const CellMask& inside = entry.second;
        const Eigen::Vector2d principalPoint(camera.model().principalPointX(), camera.model().principalPointY());
        const double penalty = tiltPenalty(camera);
        // Each task owns one column of both matrices, so no locks are needed. The images
        // themselves are taken in turn, as they compete for the same cells.
        tbb::parallel_for(inside.window.left(), inside.window.right() + 1, [&](int column) {
            for (int row = inside.window.top(); row <= inside.window.bottom(); ++row) {
                if (!inside.test(row, column))
                    continue;
                // The cell's first node stands for the whole cell. At 300 pixels from the
                // principal point and a tilt of 30 degrees the score is 1.5 * 90000 = 135000,
                // which loses to 122500 for a vertical image at 350 pixels.
                const double score = penalty * (camera.pixelOf(grid.node(row, column)) - principalPoint).squaredNorm();
                // On a tie the image that came first stays.
                if (score < bestScores(row, column)) {
                    bestScores(row, column) = score;
                    selection(row, column) = camera.viewId();
                }
            }
        });
    }
    return selection;
}

Selection selectImages(const TileData& data, const Eigen::MatrixXi& corrections) {
    const QRect cells = TileGrid(data).cells();
    Selection selection = Selection::Constant(cells.height(), cells.width(), kNoImage);
    // The corrections may be larger or smaller than the tile. Cells outside either one are not
    // visited and stay without an image.
    forEachCell(cells & QRect(0, 0, int(corrections.cols()), int(corrections.rows())), [&](int row, int column) {
        if (corrections(row, column) < 0)
            return;
        const auto inside = data.insideMasks.find(corrections(row, column));
        // A correction counts only if its image sees the cell whole; otherwise the cell keeps
        // `kNoImage`.
        if (inside != data.insideMasks.end() && inside->second.test(row, column))
            selection(row, column) = inside->first;
    });
    return selection;
}

} // namespace MorDofCalculation
