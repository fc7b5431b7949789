#pragma once

#include "view/render/renderers/abstract_rendered_object.h"

#include <QVariantAnimation>

/// A white flash over the whole view, which tells that a picture was taken. Visible while it fades.
class FlashRender final : public AbstractRenderedObject {
public:
    FlashRender();

    void start();
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;

private:
    QVariantAnimation m_opacity;
};
