/*
 * Stores the tool UCS flag and signals a change after storing it, so that slots read the new
 * value.
 */
#include "view/cad/tools/snapper_options.h"

namespace cad {

void AbstractSnapperOptions::setUCS(bool on) {
    if (on == m_ucs)
        return;
    m_ucs = on;
    Q_EMIT UCSChanged();
}

} // namespace cad
