/*
 * Shows the layer model as a tree without branches and puts live widgets into its check and colour
 * cells. A click on one of them calls the model's setData, the model resets if the drawing
 * changed, and the reset brings control back to rebuildIndexWidgets, which makes fresh widgets
 * from the new rows. Name and line weight go through the model's delegates instead. Adding and
 * removing layers bypasses the model and works on the geometry data directly.
 */
#include "view/cad/panel/layers_tree_view.h"

#include "project/project.h"
#include "view/cad/panel/layer_list_model.h"
#include "view/widgets/controls/colorbox_selector.h"
#include "view/widgets/controls/icon_buttons.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

// Uses this view's own translation context, separate from the model's.
QString text(const char* key) {
    return QCoreApplication::translate("QvCadLayersTreeView", key);
}

} // namespace

// Members are initialised in the order of their declaration, so m_project is already set when the
// model takes it; the parameter has been moved from by then.
QvCadLayersTreeView::QvCadLayersTreeView(std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QTreeView(parent), m_project(std::move(project)), m_model(new GeomDataLayerListModel(m_project, this)) {
    setRootIsDecorated(false);
    setModel(m_model);
    // The view does not take ownership of a column delegate, so the parent given here is what
    // frees it.
    setItemDelegateForColumn(GeomDataLayerListModel::Name, new GeomDataLayerListNameDelegate(this));
    setItemDelegateForColumn(GeomDataLayerListModel::LineWeight, new GeomDataLayerListLineWeightDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(GeomDataLayerListModel::Name, QHeaderView::Stretch);
    // Every column but Name, which is 3 and takes the remaining width. The line weight column gets
    // its size from the model's size hint.
    for (int column : {0, 1, 2, 4, 5})
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The model filled its rows in its constructor, before anything here was connected, so the
    // first widgets need a direct call.
    rebuildIndexWidgets();
    // Connected after setModel, so the view's own reset, which drops the old cell widgets, runs
    // first and the new ones stay.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvCadLayersTreeView::rebuildIndexWidgets);
    connect(m_model, &GeomDataLayerListModel::selectedChanged, this, &QvCadLayersTreeView::selectedChanged);
}

void QvCadLayersTreeView::rebuildIndexWidgets() {
    const std::pair<int, std::pair<const char*, const char*>> checks[] = {
        {GeomDataLayerListModel::Selected, {":/icon_layer_selected_off", ":/icon_layer_selected_on"}},
        {GeomDataLayerListModel::Visible, {":/icon_visible_off", ":/icon_visible_on"}},
        {GeomDataLayerListModel::Locked, {":/icon_lock_off", ":/icon_lock_on"}},
    };
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (const auto& [column, icons] : checks) {
            const QModelIndex cell = m_model->index(row, column);
            auto* box = new IconifiedCheckbox(icons.first, icons.second, this);
            // Set before the signal is connected, so that showing the stored state is not taken
            // for an edit.
            box->setChecked(cell.data(Qt::EditRole).toBool());
            // The edit resets the model, which replaces this widget while its signal runs: the old one goes later.
            connect(box, &IconifiedCheckbox::checkedChanged, box, [this, row, column](bool checked) {
                // The row and column are captured rather than the index, because a model index
                // does not survive a reset.
                m_model->setData(m_model->index(row, column), checked, Qt::EditRole);
            });
            if (QWidget* old = indexWidget(cell)) {
                old->hide();
                old->setParent(nullptr);
                old->deleteLater();
            }
            setIndexWidget(cell, box);
        }
        const QModelIndex cell = m_model->index(row, GeomDataLayerListModel::Color);
        auto* swatch = new QvColorboxSelector(this, {}, true);
        swatch->setColor(QRgb(cell.data(Qt::EditRole).toUInt()));
        connect(swatch, &QvColorboxSelector::colorChanged, swatch, [this, row](QRgb color) {
            m_model->setData(m_model->index(row, GeomDataLayerListModel::Color), uint(color), Qt::EditRole);
        });
        // The reset may have come from this swatch's own colorChanged, so the old one is detached
        // now and freed by the event loop.
        if (QWidget* old = indexWidget(cell)) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        setIndexWidget(cell, swatch);
    }
}

void QvCadLayersTreeView::add() {
    drawing::Layer layer;
    layer.visible = true;
    layer.setName(text("new_layer"));
    m_project->geometryData()->addLayer(layer, true);
    // Opens the last row, so the new layer must already be in the model and stand at its end.
    edit(m_model->index(m_model->rowCount() - 1, GeomDataLayerListModel::Name));
}

void QvCadLayersTreeView::remove() {
    MorvaneGeometryData& data = *m_project->geometryData();
    // The key is read once, before the question is asked, so the layer named in the message is the
    // one removed.
    const int key = data.selectedLayer();
    if (!data.layers().contains(key))
        return;
    const QString message = text("layer_deletion_message").arg(QString("<b>%1</b>").arg(data.layers()[key].name()));
    const auto answer =
        QvUtils::warning(this, text("confirm_layer_deletion"), message, QvUtils::Yes | QvUtils::No, QvUtils::Yes);
    if (answer != QvUtils::Yes)
        return;
    // Calling an empty std::function throws, so the hook is optional only because of this test.
    if (beforeLayerRemoval)
        beforeLayerRemoval();
    data.removeLayer(key);
}
