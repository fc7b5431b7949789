#pragma once

#include "view/render/gl/gl_objects.h"
#include "view/render/renderers/abstract_cloud_render.h"
#include "view/render/renderers/point_cloud_render_data.h"

class PointCloudRender : public AbstractCloudRender {
    Q_OBJECT

public:
    explicit PointCloudRender(const std::shared_ptr<MorvaneCloud>& cloud);

    const std::shared_ptr<MorvaneCloud>& cloud() const;

    void render(const QvRenderAreaCamera& camera) override;
    /// Pieces of `kPiecePoints`, where there are more than `kOnePiecePoints`.
    std::size_t pieceCount() override;
    void renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) override;
    bool prepareStill() override;
    /// Lists and uploads what the frame draws, moving or still as set for passes (`ShaderPass::isMovingFrame`).
    bool prepareBuffers() override;
    /// Of the drawn points of visible classes.
    Eigen::AlignedBox3d boundingBox() const override;
    /// Of a cloud whose points lie in places far apart, as after merging one in local coordinates with a survey, the
    /// place that holds the most of its points.
    Eigen::AlignedBox3d framingBox() const override;

    /// In pixels. Points above 1 are round.
    float pointSize() const { return m_pointSize; }
    void setPointSize(float size) { change(m_pointSize, size); }

    /// `None` also when the cloud lacks the values that were asked for.
    HeightmapType heightmapType() const;
    void setHeightmapType(HeightmapType type);

    /// A larger cloud is thinned evenly. This holds for every view of the cloud.
    std::size_t maxPoints() const;
    void setMaxPoints(std::size_t count);
    /// What the thinning leaves, sorted by class; hidden classes are included.
    const std::vector<std::size_t>& drawnPointIndices() const;
    /// The stretches of `drawnPointIndices()` that the visible classes hold: the points that are drawn and picked.
    std::vector<PointCloudRenderData::Range> visibleDrawnRanges() const;
    /// The points in `visibleDrawnRanges()`; an unthinned cloud counts them without listing them.
    std::size_t visibleDrawnCount() const { return m_data->visibleCount(); }

    /// Marks the points whose colour lies within 100 · tolerance of the reference in CIE Lab. It selects nothing.
    void setColorSelectionEnabled(bool enabled) { change(m_colorSelectionEnabled, enabled); }
    void setColorSelectionTolerance(float tolerance) { change(m_colorSelectionTolerance, tolerance); }
    void setColorSelectionReferenceColor(const QColor& color) { change(m_colorSelectionReference, color); }

    /// Counted from 0, as in the points; 0 without return data.
    int lastReturnIndex() const;

    /// Of a piece of a still frame. A software renderer sets up every point of a draw on the window's thread, and
    /// the first piece after a new buffer also has it take fresh memory for what it sorts into tiles: about three times
    /// what a later piece takes. A turn of the event loop draws pieces while the next would still fit in it, so that
    /// small pieces hold the window no longer and the later ones are drawn a few at a turn.
    static constexpr std::size_t kPiecePoints = 100'000;
    /// A cloud of up to this many drawn points has one piece. A larger one is drawn in pieces even where the whole
    /// still frame would come a little sooner at once: a cloud of some hundred thousand points drawn whole would hold
    /// the window for longer than a piece.
    static constexpr std::size_t kOnePiecePoints = 300'000;

private:
    /// Uploads what has changed, and sets up `pass` for the still or the moving thinning.
    void prepare(ShaderPass& pass, bool moving);
    /// After a still frame's piece `piece` of `pieces`: readies that share of what a moving frame draws.
    void prepareMoving(std::size_t piece, std::size_t pieces);
    /// Draws the coarser thinning, and hands it to the driver at once.
    void drawMoving(ShaderPass& pass);
    void uploadScaleValues(GlBuffer& values, HeightmapType type, const std::vector<std::size_t>& drawn);

    std::shared_ptr<PointCloudRenderData> m_data;
    float m_pointSize = 1;
    HeightmapType m_heightmapType = HeightmapType::None;
    GlBuffer m_scaleValues;
    GlBuffer m_movingScaleValues; ///< Of the points that a moving frame draws.
    bool m_colorSelectionEnabled = false;
    float m_colorSelectionTolerance = 0.15f;
    QColor m_colorSelectionReference;
    mutable std::optional<int> m_lastReturnIndex;
};
