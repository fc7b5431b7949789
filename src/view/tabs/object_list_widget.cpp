/*
 * Routes a list widget's signals to hooks of the derived class: an edited item goes to writeBack,
 * a dragged row to moveObject, a click on the box above to showAll. scheduleRefill queues one
 * refill, which rebuilds the rows and then sets the box from the two counts.
 */
#include "view/tabs/object_list_widget.h"

#include "view/widgets/event_filters.h"

namespace TabParts {

void setShown(MorvaneRenderedObject& object, bool shown) {
    if (object.isRendered() != shown) {
        object.setRendered(shown);
        object.notifyRenderChanged();
    }
}

Qt::CheckState aggregateState(std::size_t shown, std::size_t total) {
    if (shown == total)
        return Qt::Checked;
    return shown > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool takeCheckAllClick(QCheckBox& box) {
    if (box.checkState() == Qt::Unchecked)
        return false;
    // Qt steps a tristate box from unchecked to partial to checked and round again, so a click on
    // an unchecked box arrives as partial and is raised to checked here.
    box.setCheckState(Qt::Checked);
    return true;
}

} // namespace TabParts

ObjectListWidgetBase::ObjectListWidgetBase(QCheckBox& checkAll, QWidget* parent)
    : QListWidget(parent), m_checkAll(checkAll), m_contextFilter(new ItemViewContextEventFilter(this, this)) {
    m_checkAll.setTristate(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    connect(m_contextFilter, &ItemViewContextEventFilter::openContextMenu, this,
            &ObjectListWidgetBase::openContextMenu);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Everything is read before the first notification, which may lead to a rebuild.
        const int position = row(item);
        const QString name = item->text();
        const bool checked = item->checkState() == Qt::Checked;
        writeBack(position, name, checked);
    });
    connect(model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int destination) {
                // The destination is counted before the move: row 0 dropped below row 2 gives 3,
                // not 2.
                moveObject(start, destination);
            });
    connect(&m_checkAll, &QCheckBox::clicked, this, [this] { showAll(TabParts::takeCheckAllClick(m_checkAll)); });
}

void ObjectListWidgetBase::scheduleRefill() {
    if (std::exchange(m_refillPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct refill in the meantime has cleared the flag, and the queued call then does
            // nothing.
            if (m_refillPending)
                refill();
        },
        Qt::QueuedConnection);
}

void ObjectListWidgetBase::refill() {
    m_refillPending = false;
    {
        // Holds back the widget's own signals only; refilled is emitted after the block, or it
        // would be lost.
        const QSignalBlocker blocker(this);
        clear();
        addItems();
    }
    m_checkAll.setCheckState(TabParts::aggregateState(shownCount(), objectCount()));
    Q_EMIT refilled();
}
