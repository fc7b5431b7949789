#include "ortho/mosaic/image_selection.h"

#include "core/progress/approximator.h"
#include "ortho/oriented_camera.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <tbb/parallel_for.h>

#include <cmath>

namespace MorDofCalculation {
namespace {

using CellMask = TileData::CellMask;

/// Images are culled against blocks of at most this many cells a side.
constexpr int kBlockSide = 32;

struct Block {
    QRect cells;
    Eigen::AlignedBox3d bounds;
};

QRect nodesOf(const QRect& cells) {
    return cells.adjusted(0, 0, 1, 1);
}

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

void appendCellsInside(const TileGrid& grid, const QRect& cells, const OrientedCamera& camera,
                       std::vector<QPoint>& inside) {
    Eigen::Array<bool, kBlockSide + 1, kBlockSide + 1> seen;
    forEachCell(nodesOf(cells), [&](int row, int column) {
        seen(row - cells.top(), column - cells.left()) =
            grid.hasHeight(row, column) && camera.sees(grid.node(row, column));
    });
    forEachCell(cells, [&](int row, int column) {
        if (seen.block<2, 2>(row - cells.top(), column - cells.left()).all())
            inside.emplace_back(column, row);
    });
}

CellMask insideMask(const TileGrid& grid, const std::vector<Block>& blocks, const OrientedCamera& camera) {
    std::vector<QPoint> inside;
    for (const Block& block : blocks)
        if (camera.maySee(block.bounds))
            appendCellsInside(grid, block.cells, camera, inside);

    CellMask mask;
    for (const QPoint& cell : inside)
        mask.window |= QRect(cell, cell);
    mask.bits.resize(mask.window.height(), mask.window.width());
    for (const QPoint& cell : inside)
        mask.bits.set(cell.y() - mask.window.top(), cell.x() - mask.window.left());
    return mask;
}

/// 1 for a camera that looks straight down, 2 for a level one.
double tiltPenalty(const OrientedCamera& camera) {
    return 1 + std::sin(std::acos(std::clamp(camera.pose().rotation()(2, 2), -1.0, 1.0)));
}

} // namespace

Eigen::Vector3d snappedToCells(const Eigen::Vector3d& position, double cellSize) {
    const auto snap = [&](double coordinate) { return std::floor(coordinate / cellSize + 0.5) * cellSize; };
    return {snap(position.x()), snap(position.y()), position.z()};
}

void prepareMasks(TileData& data, Approximator::Base& progress) {
    if (data.prepared || !data.imageSet)
        return;
    progress.setStatus(QCoreApplication::translate("MorDofCalculation", "preparing_matrices"));
    const TileGrid grid(data);
    const std::vector<Block> blocks = blocksWithHeights(grid);
    const std::vector<OrientedCamera> cameras = usableCameras(*data.imageSet);
    std::vector<CellMask> masks(cameras.size());
    tbb::parallel_for(std::size_t{0}, cameras.size(), [&](std::size_t index) {
        progress.checkHalt();
        masks[index] = insideMask(grid, blocks, cameras[index]);
    });

    data.insideMasks.clear();
    for (std::size_t index = 0; index < cameras.size(); ++index)
        if (!masks[index].window.isEmpty())
            data.insideMasks.emplace(cameras[index].viewId(), std::move(masks[index]));
    data.prepared = true;
}

Selection selectImages(const TileData& data, const Approximator::Base& progress) {
    const TileGrid grid(data);
    Selection selection = Selection::Constant(grid.cells().height(), grid.cells().width(), kNoImage);
    Eigen::MatrixXd bestScores = Eigen::MatrixXd::Constant(selection.rows(), selection.cols(), HUGE_VAL);
    for (const auto& entry : data.insideMasks) {
        progress.checkHalt();
        const OrientedCamera camera(*data.imageSet->bundle(), entry.first);
        const CellMask& inside = entry.second;
        const Eigen::Vector2d principalPoint(camera.model().principalPointX(), camera.model().principalPointY());
        const double penalty = tiltPenalty(camera);
        tbb::parallel_for(inside.window.left(), inside.window.right() + 1, [&](int column) {
            for (int row = inside.window.top(); row <= inside.window.bottom(); ++row) {
                if (!inside.test(row, column))
                    continue;
                const double score = penalty * (camera.pixelOf(grid.node(row, column)) - principalPoint).squaredNorm();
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
    forEachCell(cells & QRect(0, 0, int(corrections.cols()), int(corrections.rows())), [&](int row, int column) {
        if (corrections(row, column) < 0)
            return;
        const auto inside = data.insideMasks.find(corrections(row, column));
        if (inside != data.insideMasks.end() && inside->second.test(row, column))
            selection(row, column) = inside->first;
    });
    return selection;
}

} // namespace MorDofCalculation
