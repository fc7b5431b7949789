#pragma once

#include "project/cloud/cloud.h"
#include "view/render/gl/gl_objects.h"

class ShaderPass;

/// The drawn points of one cloud on the graphics card. They exist once, however many views show the cloud.
///
/// A cloud with more than `maxPoints` is thinned evenly in storage order. The points are sorted by class, so that
/// hiding a class only skips a range.
class PointCloudRenderData : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kDefaultMaxPoints = 50'000'000;

    /// A stretch of the draw list; `last` is not included.
    struct Range {
        std::size_t first = 0;
        std::size_t last = 0;
    };

    static std::shared_ptr<PointCloudRenderData> of(const MorvaneCloud::Ptr& cloud);
    ~PointCloudRenderData() override;

    const MorvaneCloud::Ptr& cloud() const { return m_cloud; }
    std::size_t maxPoints() const { return m_maxPoints; }
    void setMaxPoints(std::size_t count);

    /// The cloud's index of each point in the buffers, those of hidden classes included.
    const std::vector<std::size_t>& drawList();
    /// The stretches of the draw list that the visible classes hold, in order; neighbours are merged.
    std::vector<Range> visibleRanges();
    /// Of the drawn points of visible classes, relative to the cloud's origin.
    Eigen::AlignedBox3d boundingBox();

    /// Uploads what has changed, and attaches all but the value of the colour scale, which is the height unless the
    /// caller attaches another afterwards.
    void attachTo(ShaderPass& pass);
    void draw(ShaderPass& pass);

Q_SIGNALS:
    /// Other points are drawn now, or they have moved.
    void pointsChanged();
    /// Only their colours, normals or selection have changed.
    void appearanceChanged();
    void visibleClassesChanged();

private:
    explicit PointCloudRenderData(MorvaneCloud::Ptr cloud);

    void markChanged(MorvaneCloud::ChangeTypes change);
    void rebuildDrawList();
    void uploadBuffers();

    MorvaneCloud::Ptr m_cloud;
    std::size_t m_maxPoints = kDefaultMaxPoints;
    std::vector<std::size_t> m_drawList;
    std::array<Range, 256> m_classRanges;
    std::optional<std::size_t> m_listedCloudSize; ///< Empty while the draw list is out of date.
    MorvaneCloud::ChangeTypes m_dirty = MorvaneCloud::Everything;
    GlBuffer m_positions;
    GlBuffer m_colors;
    GlBuffer m_normals;
    GlBuffer m_selection;
};
