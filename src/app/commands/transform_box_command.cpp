/*
 * Opens the transform popup and ties its lifetime to the box, the renderer and the current tab
 * through Qt signals. One model is shared by popup and box when the view has a box, and the popup
 * owns the model otherwise made here.
 */
#include "app/commands/transform_box_command.h"

#include "pointcloud/registration/transform_model.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/render/boxes/transform_box.h"
#include "view/render/render_area.h"
#include "view/render/renderers/abstract_rendered_object.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/dialogs/dialog_parts.h"

QvTransformBoxPopup* TransformBoxCommand::open(const QString& name, AbstractRenderedObject* renderer,
                                               QvTransformBoxOptions& options,
                                               const std::shared_ptr<MorvaneGeometryData>* geometryData) {
    // Must come before the new box is shown: destroying the old popup hides the box through its
    // `destroyed` connection, and done later this would hide the new one.
    delete m_popup;
    QvRenderArea* view = m_host.renderArea();
    TransformModel* model = nullptr;
    if (view) {
        view->toggleTransformBox(renderer);
        if (QvTransformBox* box = view->transformBox())
            model = &box->model();
    }
    if (!model)
        model = new TransformModel;
    options.model = model;

    auto* popup = new QvTransformBoxPopup(m_host, name, &options, geometryData, m_host.mainWindow());
    m_popup = popup;
    // A model that has a parent already keeps that owner; one without goes when the popup does.
    if (!model->parent())
        model->setParent(popup);
    // The view is the context object, so the connection ends with it and the lambda cannot run on
    // a view that is gone.
    if (view)
        QObject::connect(popup, &QObject::destroyed, view, [view] { view->toggleTransformBox(nullptr); });
    // The popup is the context, so if it goes first this connection goes too and it is not deleted
    // twice.
    if (renderer)
        QObject::connect(renderer, &QObject::destroyed, popup, [popup] { delete popup; });
    QObject::connect(&m_host.tabSignals(), &TabHostSignals::tabChanged, popup, &QWidget::close);
    if (view)
        showBesideView(*popup, *view);
    else
        popup->show();
    return popup;
}
