#pragma once

#include "project/results/profile.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"

/// The line of a profile.
class ProfileRender final : public AbstractRenderedObject {
public:
    explicit ProfileRender(MorvaneProfile::Ptr profile);

    const MorvaneProfile::Ptr& profile() const { return m_profile; }
    void setColor(const QColor& color) { change(m_color, color); }

    bool isVisible() const override { return AbstractRenderedObject::isVisible() && m_profile->isRendered(); }
    void render(const QvRenderAreaCamera& camera) override;
    /// Of the cloud points in the section, not of the line.
    Eigen::AlignedBox3d boundingBox() const override;

private:
    void rebuild();

    MorvaneProfile::Ptr m_profile;
    QColor m_color = Qt::white;
    VertexBuffer m_line;
};
