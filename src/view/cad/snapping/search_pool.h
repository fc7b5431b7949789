/// The threads on which the snappers build their search structures: a pool of their own, so that builds never fill the
/// global pool that long commands use. Half the cores, at least one.
#pragma once

class QThreadPool;

namespace snapping {

QThreadPool& searchPool();

} // namespace snapping
