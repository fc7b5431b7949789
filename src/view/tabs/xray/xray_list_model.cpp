/*
 * Presents the project's X-rays and their views as a two-level tree over a snapshot, `m_rows`,
 * that `rebuild` takes anew. An index carries no pointer: its internal id tells the level and the
 * parent row, and `itemAt` turns it back into objects for `data`, `setData` and `flags`. Edits go
 * straight to the project's objects, whose change signals lead back to `scheduleRebuild` and from
 * there, through the event loop, to a full reset.
 */
#include "view/tabs/xray/xray_list_model.h"

#include "view/tabs/tree_row_model.h"

#include <QFont>
#include <QTimer>

namespace {

// Indexed by `standardView()`, so the order must follow the values of that enumeration.
const char* const kViewTexts[] = {
    QT_TRANSLATE_NOOP("XrayListModel", "top"),
    QT_TRANSLATE_NOOP("XrayListModel", "front"),
    QT_TRANSLATE_NOOP("XrayListModel", "right"),
};

} // namespace

XrayListModel::XrayListModel(std::shared_ptr<MorvaneProject> project, QObject* parent)
    : QAbstractItemModel(parent), m_project(std::move(project)) {
    // Nobody can be connected yet, so the `activeXrayChanged` of this first call reaches no one;
    // calling the slot again after connecting delivers it.
    rebuild();
    // The list repeats the X-rays' own changes.
    connect(&m_project->xrays(), &ObjectListSignals::modelChanged, this, &XrayListModel::scheduleRebuild);
    connect(&m_project->xrays(), &ObjectListSignals::renderedChanged, this, &XrayListModel::scheduleRebuild);
}

XrayListModel::~XrayListModel() = default;

void XrayListModel::rebuild() {
    // Cleared first, so a change reported during the rebuild can schedule another one.
    m_rebuildPending = false;
    beginResetModel();
    m_rows.clear();
    MorvaneXray::Ptr active;
    for (const MorvaneXray::Ptr& xray : m_project->xrays()) {
        m_rows.push_back({xray, xray->allViews()});
        // The first rendered X-ray in project order wins: with hidden, shown, shown it is the
        // second. It stays null if none is shown.
        if (!active && xray->isRendered())
            active = xray;
    }
    endResetModel();
    m_active = active;
    // Sent after the reset has ended, so receivers can already query the new rows. It is sent on
    // each rebuild, even when the active X-ray is the same.
    Q_EMIT activeXrayChanged(active);
}

void XrayListModel::scheduleRebuild() {
    // From the event loop: an X-ray that changes inside `setData` must not lose its rows under the view's feet.
    if (std::exchange(m_rebuildPending, true))
        return;
    // Several changes before the next turn of the event loop end in one rebuild. If `rebuild` was
    // called directly meanwhile, the flag is down and the timer does nothing; with `this` as
    // context, it is dropped if the model is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildPending)
            rebuild();
    });
}

const XrayListModel::Row* XrayListModel::rowOf(const QModelIndex& index) const {
    if (!index.isValid())
        return nullptr;
    // Id 0 means the index's own row is the X-ray; id 3 means a view of the X-ray in row 2. A row
    // past the snapshot gives null.
    const std::size_t row = index.internalId() == 0 ? std::size_t(index.row()) : std::size_t(index.internalId() - 1);
    return row < m_rows.size() ? &m_rows[row] : nullptr;
}

QModelIndex XrayListModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    // A child of row 2 gets id 3; the added 1 keeps 0 free for X-ray rows. `hasIndex` has already
    // refused rows and columns that `rowCount` and `columnCount` do not offer.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex XrayListModel::parent(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == 0)
        return {};
    return createIndex(int(index.internalId() - 1), 0, quintptr(0));
}

int XrayListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_rows.size());
    // Views have no children, which limits the tree to two levels.
    if (parent.internalId() != 0 || parent.column() != 0)
        return 0;
    const Row* row = rowOf(parent);
    return row ? int(row->views.size()) : 0;
}

XrayItemRef XrayListModel::itemAt(const QModelIndex& index) const {
    const Row* row = rowOf(index);
    if (!row)
        return {};
    if (index.internalId() == 0)
        return {row->xray, nullptr};
    return {row->xray, row->views.at(std::size_t(index.row()))};
}

QVariant XrayListModel::data(const QModelIndex& index, int role) const {
    const XrayItemRef item = itemAt(index);
    if (!item.xray || index.column() != 0)
        return {};
    const MorvaneRenderedObject& object = item.view ? static_cast<const MorvaneRenderedObject&>(*item.view)
                                                    : static_cast<const MorvaneRenderedObject&>(*item.xray);
    switch (role) {
    case Qt::CheckStateRole:
        return object.isRendered() ? Qt::Checked : Qt::Unchecked;
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        // A standard view shows a translated text whatever its stored name is; X-rays and custom
        // views show their own name.
        if (item.view && item.view->standardView() != MorvaneXrayView::Other)
            return tr(kViewTexts[item.view->standardView()]);
        return object.name();
    case Qt::FontRole:
        if (!item.view)
            return {};
        {
            QFont font;
            font.setWeight(item.view->standardView() == MorvaneXrayView::Other ? QFont::Normal : QFont::Bold);
            return font;
        }
    default:
        return {};
    }
}

bool XrayListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const XrayItemRef item = itemAt(index);
    if (!item.xray || index.column() != 0)
        return QAbstractItemModel::setData(index, value, role);
    MorvaneRenderedObject& object =
        item.view ? static_cast<MorvaneRenderedObject&>(*item.view) : static_cast<MorvaneRenderedObject&>(*item.xray);
    // A value that is not accepted returns false without a signal. An accepted one may make the
    // X-ray report a change, but as the rebuild is deferred, `index` is still valid for
    // `dataChanged` below.
    if (!TabParts::setObjectRowData(object, role, value))
        return false;
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags XrayListModel::flags(const QModelIndex& index) const {
    const XrayItemRef item = itemAt(index);
    if (!item.xray)
        return QAbstractItemModel::flags(index);
    if (!item.view)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // Views of a hidden X-ray are disabled, so their check boxes keep their state but cannot be
    // changed until the X-ray is shown.
    if (item.xray->isRendered())
        flags |= Qt::ItemIsEnabled;
    // Standard views are not editable: `data` would go on showing the fixed text instead of a new
    // name.
    if (item.view->standardView() == MorvaneXrayView::Other)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant XrayListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("views");
    return {};
}
