/*
 * Finds the plan rectangle that covers what a project renders, and widens a rectangle to the
 * proportions of a widget.
 */
#include "view/camera/plan_extent.h"

#include "project/project.h"

namespace RenderUtility {

QRectF fitRectToAspect(const QRectF& rect, const QSize& widget) {
    // A side of 0 counts as 1 pixel, which avoids a division by zero.
    const double aspect = static_cast<double>(std::max(widget.width(), 1)) / std::max(widget.height(), 1);
    const double width = std::max(rect.width(), rect.height() * aspect);
    // A rectangle of 10 by 10 in a widget of 200 by 100 needs a width of 20, and comes out as 40
    // by 20.
    QRectF fitted(0, 0, 2 * width, 2 * width / aspect);
    fitted.moveCenter(rect.center());
    return fitted;
}

QRectF objectsBoundingRect(const MorvaneProject& project) {
    // Uniting with a null rectangle yields the other one, so the world's origin is not drawn into
    // the result.
    QRectF extent;
    const auto add = [&extent](const Eigen::AlignedBox3d& box, const Eigen::Vector3d& origin) {
        if (!box.isEmpty())
            extent |= QRectF(origin.x() + box.min().x(), origin.y() + box.min().y(), box.sizes().x(), box.sizes().y());
    };
    for (const MorvaneDOF::Ptr& orthophoto : project.renderedDOFs())
        extent |= orthophoto->worldRect().normalized();
    add(project.geometryData()->boundingBox(), project.geometryData()->origin());
    for (const MorvaneVolume::Ptr& volume : project.renderedVolumes())
        add(volume->boundingBox(), volume->meshBefore->origin());
    for (const MorvaneProfile::Ptr& profile : project.renderedProfiles())
        if (profile->points3d)
            add(profile->points3d->boundingBox(), profile->origin);
    for (const MorvaneContourLines::Ptr& lines : project.renderedContourLines())
        add(lines->boundingBox(), lines->origin);
    return extent;
}

} // namespace RenderUtility
