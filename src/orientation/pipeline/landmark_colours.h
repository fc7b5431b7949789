#pragma once

class Bundle;
class QDir;

namespace Approximator {
class Proxy;
}

/// Gives every black landmark the colour of a pixel that shows it, opening as few photographs as it can. Their paths
/// are relative to `baseFolder`. False when a photograph did not load or a landmark stayed without colour; all else is
/// still coloured. Throws `StopError`.
bool colorizeLandmarks(Approximator::Proxy& progress, Bundle& bundle, const QDir& baseFolder);
