/// What the tools tell the snappers beyond their switches: whether the tool UCS is on, and the tracking positions
/// from which the UCS snappers draw guide lines. Shared with the views that snap in 2D. GUI thread only.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <QObject>

#include <vector>

namespace cad {

class AbstractSnapperOptions : public QObject {
    Q_OBJECT

public:
    bool isUCSEnabled() const { return m_ucs; }
    /// Emits `UCSChanged` when the flag changes.
    void setUCS(bool on);

Q_SIGNALS:
    void cachedPositionsChanged();
    void UCSChanged();

private:
    bool m_ucs = false;
};

template <class T>
class SnapperOptions : public AbstractSnapperOptions {
public:
    std::vector<T> cachedPositions;
};

class SnapperOptionsCAD : public SnapperOptions<RenderUtility::SimplePoint> {};

} // namespace cad
