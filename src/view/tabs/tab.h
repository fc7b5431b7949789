/// The object tab over one kind `T` of the project's objects: the shared controls of `QvTabBase`, bound to the
/// project's list of `T`. It lists the objects in a flat `ObjectListModel` (a subclass may hide it and show a tree of
/// its own), asks before it deletes, and leaves the operations on points to the subclass.
///
/// GUI thread only. The subclass supplies the list and the project's operations on it.
#pragma once

#include "view/tabs/confirm_deletion.h"
#include "view/tabs/object_list_model.h"
#include "view/tabs/tab_base.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/jobs/background.h"

#include <QListView>

#include <algorithm>

template <class T>
class QvTab : public QvTabBase {
public:
    using Ptr = std::shared_ptr<T>;
    using Vector = std::vector<Ptr>;

    /// `objects` is the project's list of the tab's kind; it lives as long as the project, which outlives the tab.
    QvTab(TabHost& host, const ObjectList<T>& objects, bool showAuxiliaryObjects, QWidget* parent = nullptr,
          Qt::WindowFlags flags = {})
        : QvTabBase(host, showAuxiliaryObjects, parent, flags),
          m_objects(objects),
          m_listModel(new ObjectListModel<T>(objects, this)),
          m_listView(new QListView(this)) {
        m_listView->setModel(m_listModel);
        m_listView->setSelectionMode(QAbstractItemView::NoSelection);
        m_listView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        // An edit of points or a removal lets go of large buffers: the copies of the drawn points among them.
        QObject::connect(&objects, &ObjectListSignals::modelChanged, this, [] { releaseFreedMemorySoon(); });
        QObject::connect(&objects, &ObjectListSignals::removed, this, [] { releaseFreedMemorySoon(); });
    }

    const ObjectList<T>& objects() const { return m_objects; }
    Vector renderedObjects() const { return m_objects.rendered(); }

    /// Asks for each object whether it is to go: Yes, No and Cancel, and Yes to all when there are several. Cancel
    /// ends the questions; what was confirmed before it goes all the same.
    void removeObjectsWithConfirmation(const Vector& candidates) {
        const Vector confirmed =
            TabParts::confirmDeletion(this, tabText("deleting_objects"), tabText("confirm_delete"), candidates);
        if (!confirmed.empty())
            removeObjects(confirmed);
    }

protected:
    /// Takes the objects out of the project.
    virtual void removeObjects(const Vector& objects) = 0;

    bool hasObjects() const override { return !m_objects.empty(); }
    bool hasRenderedObjects() const override {
        return std::ranges::any_of(m_objects, [](const Ptr& object) { return object->isRendered(); });
    }
    bool anyRenderedObjectHas(bool undo) const override {
        return std::ranges::any_of(m_objects, [undo](const Ptr& object) {
            return object->isRendered() && (undo ? object->canUndo() : object->canRedo());
        });
    }
    void deleteRenderedObjects() override { removeObjectsWithConfirmation(renderedObjects()); }

    QListView* listView() const { return m_listView; }

private:
    const ObjectList<T>& m_objects;
    ObjectListModel<T>* m_listModel;
    QListView* m_listView;
};
