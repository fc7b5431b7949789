/// One list of the project's data objects of one kind, and the signals through which views, tabs and scripts follow
/// it. Every kind has the same operations and the same signals; what sets the kinds apart is a few `Rules`.
#pragma once

#include "core/platform/system.h"
#include "core/rendered_object.h"
#include "project/thread_affinity.h"

#include <QObject>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

/// The signals of an `ObjectList`, which a template cannot declare.
///
/// The structural signals come in pairs around each change, as a Qt item model wants them, and give positions in the
/// list as it is when they are emitted: the `aboutTo` ones before the change, the others after it (`moved` repeats the
/// positions of `aboutToBeMoved`). Positions hold only during the emission, so a follower should be connected
/// directly; it must not change the list from an `aboutTo` signal.
///
/// `modelChanged` and `renderedChanged` are the list's `...ModelChanged` and `...RenderedChanged`: after the first,
/// views rebuild what they show of the list, after the second they repaint. Their bool asks the views to bring the
/// objects into view. They repeat the signals of the objects, and follow each `add`, `remove` and `move`.
class ObjectListSignals : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void aboutToBeInserted(int first, int count);
    void inserted(int first, int count);
    /// The objects can still be read.
    void aboutToBeRemoved(int first, int count);
    void removed(int first, int count);
    /// `count` objects from `first` on go before the one at `destination`, which lies outside the block.
    void aboutToBeMoved(int first, int count, int destination);
    void moved(int first, int count, int destination);
    void modelChanged(bool resetView = false);
    void renderedChanged(bool resetView = false);
};

/// Objects that carry an id of their own, unique within their list.
template <class T>
concept NumberedObject = requires(T& object) {
    { object.id() } -> std::convertible_to<int>;
    object.setId(0);
};

/// Has `list` repeat `signal` of `sender` as `announce`, one of its `modelChanged` and `renderedChanged`. A bool that
/// the signal carries is passed on as the request to bring the object into view; other arguments are dropped.
template <class Sender, class Object, class... Arguments>
requires std::derived_from<Sender, Object>
void relay(const Sender& sender, void (Object::*signal)(Arguments...), ObjectListSignals& list,
           void (ObjectListSignals::*announce)(bool)) {
    QObject::connect(&sender, signal, &list, [&list, announce](Arguments... arguments) {
        if constexpr (sizeof...(Arguments) == 1 && (std::same_as<std::decay_t<Arguments>, bool> && ...))
            (list.*announce)(arguments...);
        else
            (list.*announce)(false);
    });
}

/// Has `list` repeat the two signals through which `sender` announces changes of its model and of what is shown.
template <class Sender, class ModelSignal, class RenderedSignal>
void relayChanges(const Sender& sender, ModelSignal model, RenderedSignal rendered, ObjectListSignals& list) {
    relay(sender, model, list, &ObjectListSignals::modelChanged);
    relay(sender, rendered, list, &ObjectListSignals::renderedChanged);
}

/// The objects of one kind in display order, held through shared pointers, never null.
///
/// The list belongs to the thread of its project and takes no locks. `add`, `remove` and `move` may be called from a
/// worker: they hand the objects over, change the list and emit on the main thread, and wait for that, so the main
/// thread must be processing events. `insert` is for a list that nobody else sees yet, on any one thread.
///
/// Iterating visits the list as it was when the iteration began, even when the loop changes the list.
template <class T>
class ObjectList : public ObjectListSignals {
public:
    using Ptr = std::shared_ptr<T>;
    using Vector = std::vector<Ptr>;

    /// What sets a kind apart. The hooks may be empty.
    struct Rules {
        /// Runs in `add` on the calling thread, before the object is handed over; it may take long.
        std::function<void(T& object)> prepare;
        /// Runs in `add` on the main thread, just before the object joins the list at `index`.
        std::function<void(T& object, std::size_t index)> admit;
        /// Connects the signals of an inserted object to those of the list, usually through `relay`. Every connection
        /// from the object to the list is dropped when it leaves.
        std::function<void(const Ptr& object, ObjectList& list)> wire;
        /// `add` shows a hidden object, and calls its `notifyRenderChanged`.
        bool showAdded = true;
        /// The `renderedChanged` after an `add` asks to bring the objects into view.
        bool frameAdded = false;
        /// The `renderedChanged` after a `remove` of shown objects asks to bring the rest into view.
        bool frameAfterRemoval = false;
        /// The objects cover one another, so that a `move` changes what is seen.
        bool orderIsSeen = false;
    };

    /// Whether `insert` gives a numbered object the smallest id that no other object of the list has.
    enum class Id { Fresh, Kept };

    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Ptr;
        using difference_type = std::ptrdiff_t;
        using pointer = const Ptr*;
        using reference = const Ptr&;

        const_iterator() = default;
        const Ptr& operator*() const { return (*m_objects)[m_index]; }
        const Ptr* operator->() const { return &**this; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        friend ObjectList;
        const_iterator(std::shared_ptr<const Vector> objects, std::size_t index)
            : m_objects(std::move(objects)), m_index(index) {}

        std::shared_ptr<const Vector> m_objects;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = Ptr;
    using size_type = std::size_t;

    explicit ObjectList(Rules rules = {}, QObject* parent = nullptr)
        : ObjectListSignals(parent), m_rules(std::move(rules)) {}

    // Reading

    std::size_t size() const { return m_objects->size(); }
    bool empty() const { return m_objects->empty(); }
    /// These throw `std::out_of_range` for a position outside the list.
    const Ptr& at(std::size_t index) const { return m_objects->at(index); }
    const Ptr& operator[](std::size_t index) const { return at(index); }
    const Ptr& front() const { return at(0); }
    const Ptr& back() const { return at(size() - 1); }
    const_iterator begin() const { return {m_objects, 0}; }
    const_iterator end() const { return {m_objects, size()}; }
    /// The reference lasts until the list changes.
    const Vector& objects() const { return *m_objects; }

    /// -1 when the list does not hold the object.
    int indexOf(const T* object) const {
        const auto found = std::ranges::find(*m_objects, object, [](const Ptr& held) { return held.get(); });
        return found == m_objects->end() ? -1 : static_cast<int>(found - m_objects->begin());
    }
    bool contains(const T* object) const { return indexOf(object) >= 0; }
    /// Null when no object has the id.
    Ptr find(int id) const requires NumberedObject<T> {
        const auto found = std::ranges::find(*m_objects, id, [](const Ptr& object) { return object->id(); });
        return found == m_objects->end() ? nullptr : *found;
    }
    /// Those that are shown, in list order.
    Vector rendered() const requires std::derived_from<T, MorvaneRenderedObject> {
        Vector shown;
        std::ranges::copy_if(*m_objects, std::back_inserter(shown), &MorvaneRenderedObject::isRendered);
        return shown;
    }

    // Changing

    /// Appends and wires the object, with the structural signals only. Throws `std::invalid_argument` for null.
    void insert(const Ptr& object, Id id = Id::Fresh) {
        if (!object)
            throw std::invalid_argument("A project list holds no null object");
        if constexpr (NumberedObject<T>)
            if (id == Id::Fresh)
                object->setId(smallestFreeId());
        const int index = static_cast<int>(size());
        Q_EMIT aboutToBeInserted(index, 1);
        writable().push_back(object);
        Q_EMIT inserted(index, 1);
        if (m_rules.wire)
            m_rules.wire(object, *this);
    }

    /// Inserts the objects, each made ready by the rules, and then announces them: `modelChanged`, and unless there
    /// were none, `renderedChanged`. Throws `std::invalid_argument`, having changed nothing, when one is null.
    void add(const Vector& objects) {
        if (std::ranges::any_of(objects, std::logical_not()))
            throw std::invalid_argument("A project list holds no null object");
        for (const Ptr& object : objects)
            prepare(*object);
        runInMainThread([&] {
            for (const Ptr& object : objects)
                admit(object);
            Q_EMIT modelChanged(false);
            if (!objects.empty())
                Q_EMIT renderedChanged(m_rules.frameAdded);
        });
    }
    void add(const Ptr& object) { add(Vector{object}); }

    /// Takes out every entry that holds one of the objects; those that it does not hold are passed over. Then, if
    /// anything left, `renderedChanged` when a shown object did, and `modelChanged`. The argument is a copy, so the
    /// list itself may be passed.
    void remove(Vector objects) {
        runInMainThread([&] {
            bool anyLeft = false, anyShownLeft = false;
            for (const Ptr& object : objects) {
                if (takeOut(object)) {
                    anyLeft = true;
                    anyShownLeft |= isShown(*object);
                }
            }
            if (anyShownLeft)
                Q_EMIT renderedChanged(m_rules.frameAfterRemoval);
            if (anyLeft)
                Q_EMIT modelChanged(false);
        });
    }
    void remove(const Ptr& object) { remove(Vector{object}); }

    /// `count` objects from `first` on go before the one that is now at `destination`. Positions are clamped to the
    /// list, so one beyond it means its end; a destination inside the block changes nothing.
    void move(int first, int count, int destination) {
        runInMainThread([&] {
            const auto clamped = [&](std::int64_t index) {
                return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::ssize(*m_objects)));
            };
            const int begin = clamped(first), end = clamped(std::int64_t{first} + std::max(count, 0));
            const int target = clamped(destination);
            if (begin == end || (target >= begin && target <= end))
                return;
            Q_EMIT aboutToBeMoved(begin, end - begin, target);
            const auto at = [objects = &writable()](int index) { return objects->begin() + index; };
            if (target < begin)
                std::rotate(at(target), at(begin), at(end));
            else
                std::rotate(at(begin), at(end), at(target));
            Q_EMIT moved(begin, end - begin, target);
            if (m_rules.orderIsSeen)
                Q_EMIT renderedChanged(false);
            Q_EMIT modelChanged(false);
        });
    }

private:
    static bool isShown(const T& object) {
        if constexpr (std::derived_from<T, MorvaneRenderedObject>)
            return object.isRendered();
        else
            return true;
    }

    int smallestFreeId() const {
        int id = 0;
        while (find(id))
            ++id;
        return id;
    }

    /// Copies the objects first while an iteration still reads them.
    Vector& writable() {
        if (m_objects.use_count() > 1)
            m_objects = std::make_shared<Vector>(*m_objects);
        return *m_objects;
    }

    void prepare(T& object) {
        if (m_rules.prepare)
            m_rules.prepare(object);
        if constexpr (std::derived_from<T, QObject>)
            handOverToMainThread(object);
    }

    void admit(const Ptr& object) {
        if (m_rules.admit)
            m_rules.admit(*object, size());
        if constexpr (std::derived_from<T, MorvaneRenderedObject>) {
            if (m_rules.showAdded && !object->isRendered()) {
                object->setRendered(true);
                object->notifyRenderChanged();
            }
        }
        insert(object);
    }

    /// Whether the list held the object.
    bool takeOut(const Ptr& object) {
        bool held = false;
        for (int index = static_cast<int>(size()) - 1; index >= 0; --index) {
            if ((*m_objects)[index] != object)
                continue;
            Q_EMIT aboutToBeRemoved(index, 1);
            Vector& objects = writable();
            objects.erase(objects.begin() + index);
            Q_EMIT removed(index, 1);
            held = true;
        }
        if constexpr (std::derived_from<T, QObject>)
            if (held && object)
                object->disconnect(this);
        return held;
    }

    Rules m_rules;
    std::shared_ptr<Vector> m_objects = std::make_shared<Vector>();
};
