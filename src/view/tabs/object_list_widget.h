/// The flat list of one kind of the project's objects that the tabs of results share: the name of each object, which
/// the user edits in place, a check box that shows or hides it, rows that are dragged into another order, and the
/// tristate box above that shows or hides them all. It follows the project's list and keeps no copy of its own.
///
/// A rebuild after a change is queued and coalesced, since a change made from an item (a rename, a tick) makes the
/// project emit while Qt still holds the item; "check all" on many objects rebuilds once. GUI thread only.
#pragma once

#include "core/rendered_object.h"
#include "project/object_list.h"

#include <QCheckBox>
#include <QListWidget>

#include <ranges>

class ItemViewContextEventFilter;

namespace TabParts {

/// Sets the rendered flag and notifies, only when it changes.
void setShown(MorvaneRenderedObject& object, bool shown);
/// Checked when all are shown (also when there is none), partly when some are, else unchecked.
Qt::CheckState aggregateState(std::size_t shown, std::size_t total);
/// The rule of the tristate boxes over a list: after Qt advanced the box, any state but unchecked shows all.
/// Returns whether the objects are to be shown, and puts a partial box to checked.
bool takeCheckAllClick(QCheckBox& box);

} // namespace TabParts

class ObjectListWidgetBase : public QListWidget {
    Q_OBJECT

public:
    ObjectListWidgetBase(QCheckBox& checkAll, QWidget* parent);

    /// Rebuilds on the next round of the event loop, once for any number of calls.
    void scheduleRefill();
    /// Rebuilds now.
    void refill();

Q_SIGNALS:
    /// The rows were rebuilt; the box above shows their state.
    void refilled();
    void openContextMenu(QModelIndex index, QPoint globalPosition);

protected:
    virtual std::size_t objectCount() const = 0;
    virtual std::size_t shownCount() const = 0;
    virtual void addItems() = 0;
    virtual void writeBack(int row, const QString& name, bool checked) = 0;
    virtual void moveObject(int from, int to) = 0;
    virtual void showAll(bool shown) = 0;

private:
    QCheckBox& m_checkAll;
    ItemViewContextEventFilter* m_contextFilter;
    bool m_refillPending = false;
};

template <class T>
class ObjectListWidget : public ObjectListWidgetBase {
public:
    using Ptr = std::shared_ptr<T>;

    /// The list lives as long as the project, which outlives the widget.
    ObjectListWidget(ObjectList<T>& objects, QCheckBox& checkAll, QWidget* parent = nullptr)
        : ObjectListWidgetBase(checkAll, parent), m_objects(objects) {
        connect(&objects, &ObjectListSignals::modelChanged, this, &ObjectListWidgetBase::scheduleRefill);
        connect(&objects, &ObjectListSignals::renderedChanged, this, &ObjectListWidgetBase::scheduleRefill);
        refill();
    }

    /// Null for a row without an object.
    Ptr objectAt(const QModelIndex& index) const { return index.data(Qt::UserRole).value<Ptr>(); }

    /// A tool tip for each object, set at every rebuild.
    std::function<QString(const T&)> toolTip;

protected:
    std::size_t objectCount() const override { return m_objects.size(); }
    std::size_t shownCount() const override { return m_objects.rendered().size(); }

    void addItems() override {
        for (const Ptr& object : m_objects) {
            auto* item = new QListWidgetItem(object->name());
            item->setData(Qt::UserRole, QVariant::fromValue(object));
            item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            item->setCheckState(object->isRendered() ? Qt::Checked : Qt::Unchecked);
            if (toolTip)
                item->setToolTip(toolTip(*object));
            addItem(item);
        }
    }

    void writeBack(int row, const QString& name, bool checked) override {
        const Ptr object = objectAt(model()->index(row, 0));
        if (!object)
            return;
        const bool renamed = object->name() != name;
        const bool toggled = object->isRendered() != checked;
        object->setName(name);
        object->setRendered(checked);
        if (renamed)
            object->notifyModelChanged();
        if (toggled)
            object->notifyRenderChanged();
    }

    void moveObject(int from, int to) override { m_objects.move(from, 1, to); }

    void showAll(bool shown) override {
        for (const Ptr& object : m_objects)
            TabParts::setShown(*object, shown);
    }

private:
    ObjectList<T>& m_objects;
};
