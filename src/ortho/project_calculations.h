/// The orthophoto calculations that end in a project. They may run on a job's worker while the main thread processes
/// events, and throw what `MorDofCalculation` throws.
#pragma once

#include "ortho/mosaic/orthophoto_calculation.h"

class MorvaneProject;

/// Adds the orthophoto and returns it. Null, with the project unchanged, when no image sees the DSM.
MorvaneDOF::Ptr calculateDOF(MorvaneProject& project, const MorDofCalculationOptions& options,
                             Approximator::Proxy& progress);

/// `choices` has the grids of each orthophoto; anything else throws `std::invalid_argument`. After a failure, the
/// orthophotos that were finished keep their new tiles and the others are unchanged. Tiles whose stored calculation
/// data do not fit their pictures are refused with a translated `std::runtime_error` naming the orthophoto and the
/// project's file.
void recalculateOrthophotos(MorvaneProject& project, const MorvaneDOF::Vector& orthophotos,
                            const std::vector<MorDofCalculation::CorrectionGrids>& choices,
                            Approximator::Proxy& progress);
