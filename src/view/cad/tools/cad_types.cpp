/*
 * Keeps the list of modes free of repeats by linear search.
 */
#include "view/cad/tools/cad_types.h"

#include <algorithm>

namespace RenderUtility {

bool SnapModeOptions::contains(int mode) const {
    return std::ranges::find(m_modes, mode) != m_modes.end();
}

void SnapModeOptions::add(int mode) {
    // A mode added twice keeps its first place in the order.
    if (!contains(mode))
        m_modes.push_back(mode);
}

void SnapModeOptions::remove(int mode) {
    if (const auto found = std::ranges::find(m_modes, mode); found != m_modes.end())
        m_modes.erase(found);
}

} // namespace RenderUtility
