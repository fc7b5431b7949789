/// How many search structures the snappers build at once, in the background: half the cores, at least one, so that
/// builds never fill the global pool that long commands use.
#pragma once

namespace snapping {

int searchThreads();

} // namespace snapping
