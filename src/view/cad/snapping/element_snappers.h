/// The snappers on CAD points and circles: a point, the nearest point of a circle's outline, a circle's centre.
///
/// Each searches the current-item cache first and then the project cache; an element that the current item holds
/// shadows its stored copy. Elements on locked layers are skipped; elements on hidden layers are not in the caches.
#pragma once

#include "view/cad/snapping/element_part.h"
#include "view/cad/snapping/snapper_common.h"

#include <QObject>
#include <QRect>

#include <set>

struct SnapCandidate {
    bool fromCurrentItem = false;
    int index = -1;
    RenderUtility::SimplePoint point;
    float depth = 0;
};

/// Hits within 6 pixels of a point, or inside one of its label rectangles.
class GeomdataPointSnapper : public GeomdataSnapper<SnapCandidate> {
public:
    static constexpr double kReach = 6;

    /// The caches must outlive the snapper.
    GeomdataPointSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem);

    /// The unlocked points of the project cache seen inside the rectangle.
    std::set<int> pointsInRect(const QRect& rect) const;

private:
    void scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SnapCandidate* candidate, int modifiers) const override;
    void scanCache(const Cache& cache, bool fromCurrentItem, const std::vector<int>& shadowed, const QMouseEvent& event,
                   std::vector<SnapCandidate>& found) const;

    const Cache& m_project;
    const Cache& m_currentItem;
};

/// At most one candidate per circle: the point of the true circle under the pointer, within the drawn width plus 3
/// pixels of the drawn outline.
class GeomdataCircleSnapper : public QObject, public GeomdataSnapper<SnapCandidate> {
    Q_OBJECT

public:
    GeomdataCircleSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem);

    std::set<int> circlesInRect(const QRect& rect, bool crossing) const;

private:
    void scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SnapCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    const Cache& m_currentItem;
};

/// The centre within 6 pixels, and with `centreFromOutline` also the centre of every outline segment near the pointer.
class GeomdataCircleCenterSnapper : public GeomdataSnapper<SnapCandidate> {
public:
    GeomdataCircleCenterSnapper(const QvRenderAreaCamera& camera, const Cache& project, const Cache& currentItem);

    void setCentreFromOutline(bool on) { m_centreFromOutline = on; }
    bool centreFromOutline() const { return m_centreFromOutline; }

private:
    void scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) override;
    QEvent* makeEvent(int type, const SnapCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    const Cache& m_currentItem;
    bool m_centreFromOutline = false;
};

namespace snapping {

/// The pixel tolerance of an outline or segment of drawn width `width`, and of its midpoints and vertices.
inline double segmentReach(float width) {
    return width + 3.0;
}
inline double vertexReach(float width) {
    return width + 5.0;
}

/// Calls `visit(element, fromCurrentItem)` for every unlocked element of the current item and then of the project
/// that the current item does not shadow.
template <class Visit>
void forEachElement(const RenderUtility::ElementPart& currentItem, const RenderUtility::ElementPart& project,
                    Visit&& visit) {
    for (std::size_t element = 0; element < currentItem.size(); ++element)
        if (!currentItem.isLocked(element))
            visit(currentItem, element, true);
    const std::vector<int> shadowed = RenderUtility::shadowedIndices(currentItem);
    for (std::size_t element = 0; element < project.size(); ++element)
        if (!project.isLocked(element) && std::ranges::find(shadowed, project.indexOf(element)) == shadowed.end())
            visit(project, element, false);
}

} // namespace snapping
