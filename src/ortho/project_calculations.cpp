/*
 * Runs orthophoto calculations on behalf of a project and hands over their results. A new
 * orthophoto is added to the project once it is complete. For a recalculation, the grids are first
 * matched against the tiles and turned into weights for the progress; then each orthophoto in turn
 * gets its new tiles on the main thread, and the project's signals follow after the last one.
 */
#include "ortho/project_calculations.h"

#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "ortho/mosaic/tile_mosaic.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace {

using MorDofCalculation::CorrectionGrids;

/// 1 for each tile that is to be repainted, else 0.
std::vector<double> tileWeights(const MorvaneDOF& orthophoto, const CorrectionGrids& grids) {
    // Grids and tiles are paired by index from here on, so a difference in number must stop the
    // work before the first access.
    if (grids.size() != orthophoto.subimages().size())
        throw std::invalid_argument("There must be one correction grid for each tile");
    std::vector<double> weights;
    for (std::size_t tile = 0; tile < grids.size(); ++tile)
        weights.push_back(MorDofCalculation::needsRecalculation(orthophoto.subimages()[tile], grids[tile]));
    return weights;
}

// Weights of 1, 0 and 1 give the first and third parts equal shares of the bar and the second
// none.
std::shared_ptr<Approximator::Main> split(Approximator::Proxy& progress, const std::vector<double>& weights) {
    const auto parts = progress.toMain(weights.size());
    for (std::size_t index = 0; index < weights.size(); ++index)
        parts->setPart(index, weights[index]);
    return parts;
}

std::runtime_error unfitTileData(const MorvaneProject& project, const MorvaneDOF& orthophoto, std::size_t tile) {
    return std::runtime_error(
        QCoreApplication::translate("MorDofCalculation", "tile_data_damaged")
            .arg(orthophoto.name(), QString::number(tile + 1), QDir::toNativeSeparators(project.filePath()))
            .toStdString());
}

void recalculateTiles(const MorvaneProject& project, MorvaneDOF& orthophoto, const CorrectionGrids& grids,
                      Approximator::Proxy& progress) {
    const auto parts = split(progress, tileWeights(orthophoto, grids));
    // Gathered apart from the orthophoto and put in place after the last tile, so a halt or an
    // exception midway leaves the old tiles whole. Each index adds one tile, also where its weight
    // is 0, which keeps number and order.
    MorvaneDOF::Subimages tiles;
    for (std::size_t tile = 0; tile < grids.size(); ++tile) {
        try {
            tiles.push_back(
                MorDofCalculation::recalculate(orthophoto.subimages()[tile], parts->part(tile), grids[tile]));
        } catch (const MorDofCalculation::UnfitTileData&) {
            // Only here are the tile's number and the project's file known; other exceptions pass
            // through unchanged.
            throw unfitTileData(project, orthophoto, tile);
        }
    }
    // The views read the tiles on the main thread.
    runInMainThread([&] { orthophoto.setSubimages(std::move(tiles)); });
}

} // namespace

MorvaneDOF::Ptr calculateDOF(MorvaneProject& project, const MorDofCalculationOptions& options,
                             Approximator::Proxy& progress) {
    MorvaneDOF::Ptr orthophoto = MorDofCalculation::calculate(options, progress);
    if (orthophoto)
        project.addDOF(orthophoto);
    return orthophoto;
}

void recalculateOrthophotos(MorvaneProject& project, const MorvaneDOF::Vector& orthophotos,
                            const std::vector<CorrectionGrids>& choices, Approximator::Proxy& progress) {
    if (choices.size() != orthophotos.size())
        throw std::invalid_argument("There must be one list of correction grids for each orthophoto");
    std::vector<double> weights;
    for (std::size_t index = 0; index < orthophotos.size(); ++index) {
        // Doing this for the whole list first also checks the number of grids of each orthophoto,
        // so a mismatch in the last one throws before the first is changed.
        const std::vector<double> ofTiles = tileWeights(*orthophotos[index], choices[index]);
        // An orthophoto with three tiles to repaint weighs 3 and gets three times the share of one
        // with a single such tile.
        weights.push_back(double(std::ranges::count(ofTiles, 1.0)));
    }
    const auto parts = split(progress, weights);
    for (std::size_t index = 0; index < orthophotos.size(); ++index)
        recalculateTiles(project, *orthophotos[index], choices[index], parts->part(index));
    runInMainThread([&] {
        Q_EMIT project.dofs().renderedChanged(true);
        Q_EMIT project.dofs().modelChanged(false);
    });
}
