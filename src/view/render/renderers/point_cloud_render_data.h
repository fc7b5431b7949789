#pragma once

#include "project/cloud/cloud.h"
#include "view/render/gl/gl_objects.h"

class ShaderPass;

/// The drawn points of one cloud on the graphics card. They exist once, however many views show the cloud.
///
/// A cloud with more than `maxPoints` is thinned evenly in storage order. The points are sorted by class, so that
/// hiding a class only skips a range.
///
/// While the camera moves, frames draw a second, coarser thinning of at most `kMovingPoints`, so that a large cloud
/// turns as quickly as a small one. Still frames make its buffers a share at a time (`prepareMoving`), so that the
/// first drag finds them ready; a moving frame makes what is still missing, and they are kept like the others.
class PointCloudRenderData : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kDefaultMaxPoints = 50'000'000;
    /// A software renderer sets up each point on the window's thread before it rasterises any: what a moving frame
    /// waits for grows with this number, whatever the size of the cloud.
    static constexpr std::size_t kMovingPoints = 50'000;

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
    /// At most `count` of the points of visible classes, evenly in storage order, relative to the cloud's origin.
    std::vector<Eigen::Vector3d> samplePositions(std::size_t count) const;

    /// Whether a moving frame draws fewer points than a still one.
    bool hasMovingLevel();
    /// The cloud's index of each point that a moving frame draws, sorted by class like `drawList`.
    const std::vector<std::size_t>& movingDrawList();

    /// Attaches all but the value of the colour scale, which is the height unless the caller attaches another
    /// afterwards. `moving` chooses the coarser thinning, where there is one.
    void attachTo(ShaderPass& pass, bool moving = false);
    /// Uploads what has changed, and draws.
    void draw(ShaderPass& pass, bool moving = false);
    /// Uploads what has changed of the thinning that `draw` draws, without drawing.
    void upload(bool moving);

    /// The points that a still frame draws, those of visible classes, in the order in which `draw` draws them. An
    /// unthinned cloud counts them without listing them.
    std::size_t visibleCount();
    /// Draws those from `first` to `last` (not included) of that order, as `draw` would draw them. Of what has changed,
    /// it uploads only as far as these points lie in the buffers, so that drawing the parts in turn spreads the upload
    /// of a large cloud over them.
    void drawPart(ShaderPass& pass, std::size_t first, std::size_t last);
    /// Lists what a still frame draws and makes room for it on the card, where that has changed, uploading nothing: a
    /// buffer at a call. Returns whether calls are left.
    bool reserveStill();
    /// Brings the coarser thinning up to date and uploads what has changed of it as far as `part` of `parts` (counted
    /// from 0) reaches, so that a still frame drawn in pieces spreads that work over them.
    void prepareMoving(std::size_t part, std::size_t parts);

Q_SIGNALS:
    /// Other points are drawn now, or they have moved.
    void pointsChanged();
    /// Only their colours, normals or selection have changed.
    void appearanceChanged();
    void visibleClassesChanged();

private:
    explicit PointCloudRenderData(MorvaneCloud::Ptr cloud);

    /// One thinning of the cloud and its buffers.
    struct Level {
        std::vector<std::size_t> drawList;
        std::array<Range, 256> classRanges;
        std::optional<std::size_t> listedCloudSize; ///< Empty while the draw list is out of date.
        MorvaneCloud::ChangeTypes dirty = MorvaneCloud::Everything;
        /// Of the draw list, the entries whose values have been uploaded for the changes in `dirty`.
        std::size_t uploaded = 0;
        GlBuffer positions;
        GlBuffer colors;
        GlBuffer normals;
        GlBuffer selection;
    };

    void markChanged(MorvaneCloud::ChangeTypes change);
    /// Brings the draw list up to date for at most `maxPoints`.
    Level& listed(Level& level, std::size_t maxPoints);
    Level& levelFor(bool moving);
    std::vector<Range> visibleRanges(const Level& level) const;
    /// Sizes the buffers, and uploads what has changed of the draw list's entries up to `end` (not included).
    void uploadBuffers(Level& level, std::size_t end);
    /// Marks the normals for an upload where the cloud has them and the level not, and drops them where it has none.
    void followNormals(Level& level) const;

    MorvaneCloud::Ptr m_cloud;
    std::size_t m_maxPoints = kDefaultMaxPoints;
    Level m_still;
    Level m_moving;
};
