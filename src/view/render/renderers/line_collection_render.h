/// Segments that tell how the cameras of a scene moved, and how far they are from their telemetry. Never clipped.
#pragma once

#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"

class Bundle;

class LineCollectionRender : public AbstractRenderedObject {
public:
    /// Start and end, in the world.
    using Segment = std::pair<Eigen::Vector3d, Eigen::Vector3d>;

    virtual std::vector<Segment> buildLines() const = 0;

    void render(const QvRenderAreaCamera& camera) override;
    Eigen::AlignedBox3d boundingBox() const override;

protected:
    /// The lines are built again whenever the scene or its priors change.
    LineCollectionRender(std::shared_ptr<const Bundle> bundle, const QColor& color);

    const Bundle& bundle() const { return *m_bundle; }

private:
    void rebuild();

    std::shared_ptr<const Bundle> m_bundle;
    QColor m_color;
    bool m_upToDate = false;
    Eigen::Vector3d m_origin = Eigen::Vector3d::Zero();
    VertexBuffer m_lines;
};

/// The way that each rolling-shutter camera goes during its exposure, exaggerated.
class CameraMotionRender final : public LineCollectionRender {
public:
    CameraMotionRender(std::shared_ptr<const Bundle> bundle, bool fromPriors);
    std::vector<Segment> buildLines() const override;

private:
    bool m_fromPriors;
};

/// From each adjusted camera to where its telemetry puts it.
class TelemetryErrorRender final : public LineCollectionRender {
public:
    explicit TelemetryErrorRender(std::shared_ptr<const Bundle> bundle);
    std::vector<Segment> buildLines() const override;
};
