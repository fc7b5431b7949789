/*
 * Fills the two floating toolbars of a 3D view, in the order the buttons are added. A button takes
 * one of two paths: a plain action is connected straight to the view, while a switch is handed to
 * the view model with the entry it mirrors. A change therefore reaches the renderers through the
 * model and not through the toolbar.
 */
#include "view/render/render_area_toolbars.h"

#include "view/render/render_area.h"
#include "view/widgets/look/icons.h"
#include "view/widgets/models/view_model.h"

namespace {

// One key picks the icon and is the source text looked up in the translation context of
// QvRenderArea. Because tr gets a variable here, callers wrap the literal in QT_TRANSLATE_NOOP, or
// the extraction of translations would not find it.
QPushButton* addTool(QvViewerToolbar& toolbar, const char* key) {
    QPushButton* button = toolbar.addButton(viewerToolIcon(key), QvRenderArea::tr(key));
    // The keys stay with the view, so that one can fly as soon as the button is pressed.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QvRenderAreaMainToolbarWidget::QvRenderAreaMainToolbarWidget(QvRenderArea* view) : QvViewerToolbar(Horizontal, view) {
    MorViewModel& model = view->viewModel();
    connect(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "reset_view")), &QPushButton::clicked, view,
            &QvRenderArea::resetView);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "top_down")), &MorViewModel::renderTopDown);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "ortho_mode")), &MorViewModel::renderOrthoMode);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "bounding_box")), &MorViewModel::renderBoundingBox);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "point_clouds_dsm")), &MorViewModel::renderAll);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "cameras")), &MorViewModel::renderCameras);
    // Comes last, so that the size takes in all the buttons added above.
    adjustSize();
}

QvRenderAreaAuxiliaryToolbarWidget::QvRenderAreaAuxiliaryToolbarWidget(QvRenderArea* view)
    : QvViewerToolbar(Vertical, view) {
    MorViewModel& model = view->viewModel();
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "free_flight")), &MorViewModel::renderFreeFlight);
    model.mirror(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "orbital_animation")),
                 &MorViewModel::renderOrbitalAnimation);
    connect(addTool(*this, QT_TRANSLATE_NOOP("QvRenderArea", "recorder")), &QPushButton::clicked, view,
            &QvRenderArea::recorderRequested);
    adjustSize();
}
