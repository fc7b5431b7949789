/*
 * Fills a list with a checkable row for each layer, its key kept in Qt::UserRole, and holds the
 * rows and the master box in step. A change to a row runs refresh, which reads the checked rows,
 * derives the master's state from them and emits the selection. A click on the master runs
 * checkAll, which sets the rows silently and then refreshes once.
 */
#include "view/widgets/cad/cad_layer_selection_widget.h"

#include "project/cad/geometry_data.h"
#include "view/widgets/controls/viewport_height_decorator.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QListWidget>

namespace {

constexpr int kVisibleRows = 10;

QListWidget* makeList() {
    auto* list = new ViewportHeightDecorator<QListWidget>;
    list->setViewportRows(kVisibleRows);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return list;
}

} // namespace

CadLayerSelectionWidget::CadLayerSelectionWidget(bool respectLocks, const MorvaneGeometryData* data, QWidget* parent,
                                                 Qt::WindowFlags flags)
    : QWidget(parent, flags), m_master(new QCheckBox(tr("list_of_layers"))), m_list(makeList()) {
    m_master->setTristate();
    // Before itemChanged is connected, so that filling the list does not run refresh for every
    // row.
    listLayers(*data, respectLocks);
    connect(m_list, &QListWidget::itemChanged, this, &CadLayerSelectionWidget::refresh);
    // A click moves a tristate box from unchecked to partial, from partial to checked and from
    // checked to unchecked, so the first two check the layers and the last clears them. Unlike a
    // state change, clicked is not emitted when refresh sets the box, so there is no loop.
    connect(m_master, &QCheckBox::clicked, this, [this] { checkAll(m_master->checkState() != Qt::Unchecked); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_master);
    layout->addWidget(m_list, 1);
    refresh();
}

void CadLayerSelectionWidget::listLayers(const MorvaneGeometryData& data, bool respectLocks) {
    const bool anyVisible = std::ranges::any_of(data.layers(), &drawing::Layer::visible);
    for (const int key : data.layers().keys()) {
        const drawing::Layer layer = data.layer(key);
        const bool locked = respectLocks && layer.locked;
        auto* item = new QListWidgetItem(layer.name(), m_list);
        item->setData(Qt::UserRole, key);
        item->setFlags(Qt::ItemIsUserCheckable | (locked ? Qt::NoItemFlags : Qt::ItemIsEnabled));
        // With A visible and B hidden, A alone starts checked; with both hidden, both do. A
        // visible layer that is locked still counts in anyVisible.
        item->setCheckState(!locked && (layer.visible || !anyVisible) ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(locked ? tr("layer_is_locked") : QString());
        m_choosableCount += !locked;
    }
}

std::set<int> CadLayerSelectionWidget::selectedLayers() const {
    const QAbstractItemModel* model = m_list->model();
    std::set<int> keys;
    // The -1 asks for all matches; an empty list gives none.
    for (const QModelIndex& index :
         model->match(model->index(0, 0), Qt::CheckStateRole, Qt::Checked, -1, Qt::MatchExactly))
        keys.insert(index.data(Qt::UserRole).toInt());
    return keys;
}

void CadLayerSelectionWidget::checkAll(bool checked) {
    // Otherwise every row would emit a half-finished selection. The model's own signals still
    // reach the view, which repaints.
    QSignalBlocker blocker(m_list);
    for (int row = 0; row < m_list->count(); ++row)
        if (QListWidgetItem* item = m_list->item(row); item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    blocker.unblock();
    refresh();
}

void CadLayerSelectionWidget::refresh() {
    const std::set<int> selected = selectedLayers();
    // Of three choosable layers, three selected give checked and two give partial. With no
    // choosable layer 0 == 0 would give checked, which the test for an empty selection below
    // overrides.
    const Qt::CheckState ifAny = selected.size() == m_choosableCount ? Qt::Checked : Qt::PartiallyChecked;
    m_master->setCheckState(selected.empty() ? Qt::Unchecked : ifAny);
    Q_EMIT selectedLayersChanged(selected);
}
