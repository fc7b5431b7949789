#pragma once

#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"
#include "view/render/renderers/camera_glyphs.h"

/// A batch of cameras with its tie points or its path. The clip box takes away only the labels.
class CameraSetRender final : public AbstractRenderedObject {
public:
    using Source = std::function<RenderUtility::CameraGlyphBatch()>;

    /// `source` is asked when the batch is next needed, and again after each `invalidate`.
    void setSource(Source source);
    void invalidate();

    bool showLabels() const { return m_showLabels; }
    void setShowLabels(bool show) { change(m_showLabels, show); }

    /// Of the cameras whose centres are seen inside a polygon on the window.
    std::vector<std::uint64_t> viewIdsInPolygon(const QvRenderAreaCamera& camera, const QPolygon& polygon) const;

    void render(const QvRenderAreaCamera& camera) override;
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;
    Eigen::AlignedBox3d boundingBox() const override { return content().batch.box; }
    Eigen::Vector3d origin() const override { return content().batch.origin; }

private:
    struct Content {
        RenderUtility::CameraGlyphBatch batch; ///< Without what the buffers have taken.
        VertexBuffer centers;
        VertexBuffer frusta;
        VertexBuffer sparsePoints;
        VertexBuffer path;
    };

    Content& content() const;

    Source m_source;
    bool m_showLabels = true;
    mutable std::unique_ptr<Content> m_content;
};
