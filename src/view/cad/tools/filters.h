/// How a transition of the CAD state machine decides whether an event concerns it and which snapper event is meant:
/// predicates filter the candidates, a selector picks one, and a filter-selector combines both.
///
/// Every object here is immutable once made and may be shared by many transitions. None keeps a reference to the
/// events it looks at. GUI thread only.
#pragma once

#include "view/cad/tools/event_cast.h"
#include "view/cad/tools/event_names.h"
#include "view/cad/tools/snapper_event_cluster.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <string>

namespace cad {

namespace Predicate {

class BaseT {
public:
    virtual ~BaseT() = default;
    virtual bool test(const QEvent& event) const = 0;
    /// What the predicate asks, for the printed machine.
    virtual std::string describe() const = 0;
};

using Ptr = std::shared_ptr<const BaseT>;
using List = std::vector<Ptr>;

/// The predicates' descriptions, joined by commas.
std::string describe(const List& predicates);
/// `prefix` and `name`, for the predicates of an event class.
std::string describeClass(const char* prefix, const char* name);

/// The event is of class E or derived from it.
template <class E>
class TypeT : public BaseT {
public:
    bool test(const QEvent& event) const override { return eventCast<E>(event) != nullptr; }
    std::string describe() const override { return describeClass("a ", eventClassName<E>()); }
};

/// `function` for an event of class E, else `otherTypeResult`. `function` must not be empty.
template <class E>
class TypeFunctionT : public BaseT {
public:
    /// `label` says what `function` asks; empty: a test of the class.
    TypeFunctionT(std::function<bool(const E&)> function, bool otherTypeResult, std::string label = {})
        : m_function(std::move(function)), m_otherTypeResult(otherTypeResult), m_label(std::move(label)) {}

    bool test(const QEvent& event) const override {
        const auto* typed = eventCast<E>(event);
        return typed ? m_function(*typed) : m_otherTypeResult;
    }
    std::string describe() const override {
        if (!m_label.empty())
            return m_label;
        return describeClass(m_otherTypeResult ? "test of any " : "test of a ", eventClassName<E>());
    }

private:
    std::function<bool(const E&)> m_function;
    bool m_otherTypeResult;
    std::string m_label;
};

class TypeValueT : public BaseT {
public:
    explicit TypeValueT(int type) : m_type(type) {}
    bool test(const QEvent& event) const override { return event.type() == m_type; }
    std::string describe() const override { return eventTypeName(m_type); }

private:
    int m_type;
};

class FunctionT : public BaseT {
public:
    explicit FunctionT(std::function<bool(const QEvent&)> function, std::string label = {})
        : m_function(std::move(function)), m_label(std::move(label)) {}
    bool test(const QEvent& event) const override { return m_function(event); }
    std::string describe() const override { return m_label.empty() ? "condition" : m_label; }

private:
    std::function<bool(const QEvent&)> m_function;
    std::string m_label;
};

class NegateT : public BaseT {
public:
    explicit NegateT(Ptr inner) : m_inner(std::move(inner)) {}
    bool test(const QEvent& event) const override { return !m_inner->test(event); }
    std::string describe() const override { return "not (" + m_inner->describe() + ")"; }

private:
    Ptr m_inner;
};

/// A snapper event of gesture group N.
template <int N>
class GroupT : public BaseT {
public:
    bool test(const QEvent& event) const override {
        // The type settles it for nearly every event without the costlier class test.
        if (snapGroup(event.type()) != N)
            return false;
        const auto* snapperEvent = eventCast<SnapperEventBase>(event);
        return snapperEvent && snapperEvent->group == N;
    }
    std::string describe() const override { return groupName(N); }
};

} // namespace Predicate

namespace Selector {

class BaseT {
public:
    virtual ~BaseT() = default;
    /// `events` is not empty.
    virtual const QEvent* select(const EventList& events) const = 0;
};

using Ptr = std::shared_ptr<const BaseT>;

class FirstT : public BaseT {
public:
    const QEvent* select(const EventList& events) const override { return events.front(); }
};

/// The first event that no later one is preferred to. `less` need not be a strict weak order, so this is one linear
/// scan rather than a sort.
class SortedFirstT : public BaseT {
public:
    using Less = std::function<bool(const QEvent*, const QEvent*)>;

    explicit SortedFirstT(Less less) : m_less(std::move(less)) {}
    const QEvent* select(const EventList& events) const override;

private:
    Less m_less;
};

/// Constructed with `smartNearestLess`; selects what a scan with it selects, but looks at each event's class once.
class SmartNearestT : public SortedFirstT {
public:
    SmartNearestT();
    const QEvent* select(const EventList& events) const override;
};

/// True when `p` is to be preferred to `q`: by class (a vertex over its line, a circle centre over its rim, and so
/// on), then by a cloud picker over a cloud point, then by the smaller depth.
bool smartNearestLess(const QEvent* p, const QEvent* q);

} // namespace Selector

namespace FilterSelector {

class Base {
public:
    virtual ~Base() = default;
    /// The acceptable events, in input order.
    virtual EventList filter(const EventList& events) const = 0;
    /// The meant one of a non-empty list; it may be one that was derived into `derived`.
    virtual const QEvent* select(const EventList& events, DerivedEvents& derived) const = 0;
    /// What the events must be, for the printed machine.
    virtual std::string describe() const = 0;
};

using Ptr = std::shared_ptr<const Base>;

/// Accepts the non-null events for which every predicate holds, and selects after the grouper, if any, has added
/// its intersections.
class Plain : public Base {
public:
    Plain(Predicate::List predicates, Selector::Ptr selector, std::shared_ptr<const IntersectionGrouper> grouper = {});
    /// `base`'s predicates followed by `further`, with `base`'s selector and grouper.
    Plain(const Plain& base, Predicate::List further);

    EventList filter(const EventList& events) const override;
    const QEvent* select(const EventList& events, DerivedEvents& derived) const override;
    std::string describe() const override { return Predicate::describe(m_predicates); }

private:
    Predicate::List m_predicates;
    Selector::Ptr m_selector;
    std::shared_ptr<const IntersectionGrouper> m_grouper;
};

using PlainPtr = std::shared_ptr<const Plain>;

/// Accepts what `inner` accepts, but only when the event that `inner` would select also passes `check`.
class Complex : public Base {
public:
    Complex(Ptr inner, Predicate::Ptr check) : m_inner(std::move(inner)), m_check(std::move(check)) {}

    EventList filter(const EventList& events) const override;
    const QEvent* select(const EventList& events, DerivedEvents& derived) const override;
    std::string describe() const override;

private:
    Ptr m_inner;
    Predicate::Ptr m_check;
};

} // namespace FilterSelector

// Factories of the filter-selectors of input and request events; each uses the first accepted event.

FilterSelector::PlainPtr makeToolSwitchPredicate(int type);
FilterSelector::PlainPtr makeCurrentLayerPredicate(int type);
FilterSelector::PlainPtr makeKeyPredicate(int type, int key, Predicate::List further = {});
FilterSelector::PlainPtr makeMouseButtonPredicate(int type, Qt::MouseButton button, Predicate::List further = {});
/// The modifier test holds when every bit of a non-zero `mask` is held, or, with a zero mask, when no modifier is;
/// the event passes when that equals `mustMatch`.
FilterSelector::PlainPtr makeMouseButtonModifiersPredicate(int type, Qt::MouseButton button, Predicate::List further,
                                                           bool mustMatch, int mask);

// Shorthands for the builders of the tool flows

template <class E>
Predicate::Ptr isA() {
    return std::make_shared<Predicate::TypeT<E>>();
}

template <int N>
Predicate::Ptr inGroup() {
    return std::make_shared<Predicate::GroupT<N>>();
}

/// For an event of class E, `function`; any other event passes. `label` says what it asks, for the printed machine.
template <class E>
Predicate::Ptr whenA(std::function<bool(const E&)> function, std::string label = {}) {
    return std::make_shared<Predicate::TypeFunctionT<E>>(std::move(function), true, std::move(label));
}

inline Predicate::Ptr ofType(int type) {
    return std::make_shared<Predicate::TypeValueT>(type);
}

inline Predicate::Ptr satisfying(std::function<bool(const QEvent&)> function, std::string label = {}) {
    return std::make_shared<Predicate::FunctionT>(std::move(function), std::move(label));
}

inline Predicate::Ptr negated(Predicate::Ptr inner) {
    return std::make_shared<Predicate::NegateT>(std::move(inner));
}

inline FilterSelector::PlainPtr extended(const FilterSelector::Plain& base, Predicate::List further) {
    return std::make_shared<FilterSelector::Plain>(base, std::move(further));
}

/// `inner`, firing only when its selected event is of class E.
template <class E>
FilterSelector::Ptr selectingA(FilterSelector::Ptr inner) {
    return std::make_shared<FilterSelector::Complex>(std::move(inner), isA<E>());
}

} // namespace cad
