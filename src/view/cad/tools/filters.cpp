/*
 * Decides which events concern a transition and which one of them is meant. A filter keeps the
 * events that pass its predicates, tested in order up to the first failure. The caller then hands
 * that non-empty list to `select`, which may first let a grouper add derived intersections and
 * then lets a selector pick one. The preference for snapper events exists twice, as a comparator
 * on raw events and as one on classified events, and the two must agree. The factories at the end
 * build filters that put a cheap type test first.
 */
#include "view/cad/tools/filters.h"

#include <QMetaEnum>

#include <limits>

namespace cad {

namespace Predicate {

std::string describe(const List& predicates) {
    std::string text;
    for (const Ptr& predicate : predicates)
        text += (text.empty() ? "" : ", ") + predicate->describe();
    return text;
}

std::string describeClass(const char* prefix, const char* name) {
    return std::string(prefix) + name;
}

} // namespace Predicate

namespace Selector {

namespace {

/// A class test in the order of the comparator's ranks.
using ClassTest = bool (*)(const QEvent*);

template <class E>
bool isOf(const QEvent* event) {
    return eventCast<E>(event) != nullptr;
}

// The position is the rank, and a lower one wins: a line vertex (0) beats a line (7) whatever
// their depths. Both comparators read this table, so reordering it changes both.
constexpr ClassTest kRanked[] = {
    isOf<GeomdataLineVertexEvent>,
    isOf<GeomdataMeasurementVertexEvent>,
    isOf<GeomdataPointEvent>,
    isOf<GeomdataCircleCenterEvent>,
    isOf<GeomdataPerpendicularEvent>,
    isOf<GeomdataLineMidpointEvent>,
    isOf<GeomdataMeasurementMidpointEvent>,
    isOf<GeomdataLineEvent>,
    isOf<GeomdataMeasurementEvent>,
    isOf<GeomdataCircleEvent>,
    isOf<GeomdataIntersectionEvent>,
    isOf<GeomdataUCSExtrusionEvent>,
    isOf<GeomdataCachedItemEvent>,
};

// An input event counts as infinitely far, so it loses to any snapper event of finite depth and
// ties with another input event.
float depthOf(const SnapperEventBase* event) {
    return event ? event->depth : std::numeric_limits<float>::infinity();
}

constexpr int kUnranked = static_cast<int>(std::size(kRanked));

/// What the comparator asks of an event, found once.
struct Ranked {
    const QEvent* event;
    int rank;       ///< Position in `kRanked`; `kUnranked` for any other class.
    bool isSnapper; ///< A snapper event, not an input event.
    bool isPicker;
    bool isCloudPoint;
    float depth;
};

Ranked ranked(const QEvent* event) {
    const auto* snapperEvent = eventCast<SnapperEventBase>(event);
    int rank = 0;
    // Stopping at the first match is enough because the ranked classes do not overlap.
    if (snapperEvent)
        while (rank < kUnranked && !kRanked[rank](event))
            ++rank;
    else
        rank = kUnranked;
    return {event,
            rank,
            snapperEvent != nullptr,
            snapperEvent && rank == kUnranked && isOf<CloudPickerEvent>(event),
            snapperEvent && rank == kUnranked && isOf<CloudPointEvent>(event),
            depthOf(snapperEvent)};
}

/// `smartNearestLess` on classified events: the first class in which exactly one of the two lies decides, but only
/// against a snapper event; each event lies in at most one of the ranked classes.
bool less(const Ranked& p, const Ranked& q) {
    // Rank 0 against rank 7 ends here. If `q` is an input event, its rank of 13 decides nothing
    // and the depths are compared instead.
    if (p.rank < q.rank && q.isSnapper)
        return true;
    if (q.rank < p.rank && p.isSnapper)
        return false;
    if (p.isPicker && q.isCloudPoint)
        return true;
    if (q.isPicker && p.isCloudPoint)
        return false;
    // Strict, so events of equal depth leave the earlier one selected.
    return p.depth < q.depth;
}

} // namespace

bool smartNearestLess(const QEvent* p, const QEvent* q) {
    const auto* snapperP = eventCast<SnapperEventBase>(p);
    const auto* snapperQ = eventCast<SnapperEventBase>(q);
    // A class that holds both events or neither decides nothing, and the search goes on to the
    // next.
    for (const ClassTest ofClass : kRanked) {
        const bool pIs = ofClass(p);
        const bool qIs = ofClass(q);
        if (pIs && !qIs && snapperQ)
            return true;
        if (qIs && !pIs && snapperP)
            return false;
    }
    if (isOf<CloudPickerEvent>(p) && isOf<CloudPointEvent>(q))
        return true;
    if (isOf<CloudPickerEvent>(q) && isOf<CloudPointEvent>(p))
        return false;
    return depthOf(snapperP) < depthOf(snapperQ);
}

const QEvent* SortedFirstT::select(const EventList& events) const {
    // Needs a non-empty list. A later event replaces the best only when strictly preferred, so the
    // result can depend on input order.
    const QEvent* best = events.front();
    for (const QEvent* event : events)
        if (m_less(event, best))
            best = event;
    return best;
}

// The override of `select` compares with `less` instead of the comparator passed here, so a change
// to the preference belongs in both.
SmartNearestT::SmartNearestT() : SortedFirstT(smartNearestLess) {}

const QEvent* SmartNearestT::select(const EventList& events) const {
    // The best event keeps its classification along the scan, which spares the class tests at
    // every comparison.
    Ranked best = ranked(events.front());
    for (const QEvent* event : events) {
        const Ranked candidate = ranked(event);
        if (less(candidate, best))
            best = candidate;
    }
    return best.event;
}

} // namespace Selector

namespace FilterSelector {

Plain::Plain(Predicate::List predicates, Selector::Ptr selector, std::shared_ptr<const IntersectionGrouper> grouper)
    : m_predicates(std::move(predicates)), m_selector(std::move(selector)), m_grouper(std::move(grouper)) {}

Plain::Plain(const Plain& base, Predicate::List further)
    : m_predicates(base.m_predicates), m_selector(base.m_selector), m_grouper(base.m_grouper) {
    // Works on this object's own list, so `base` stays unchanged. The added predicates see only
    // events that passed the ones of `base`.
    m_predicates.insert(m_predicates.end(), further.begin(), further.end());
}

EventList Plain::filter(const EventList& events) const {
    EventList accepted;
    for (const QEvent* event : events) {
        // Predicates take a reference, so null entries must go before the tests.
        if (!event)
            continue;
        bool passes = true;
        // With no predicates, every non-null event passes.
        for (const Predicate::Ptr& predicate : m_predicates) {
            if (!predicate->test(*event)) {
                passes = false;
                break;
            }
        }
        if (passes)
            accepted.push_back(event);
    }
    return accepted;
}

// The result may be an event made into `derived`, so the caller must keep `derived` for as long as
// it uses the result.
const QEvent* Plain::select(const EventList& events, DerivedEvents& derived) const {
    if (m_grouper)
        return m_selector->select(m_grouper->makeIntersectionEvents(events, derived));
    return m_selector->select(events);
}

// All or nothing: if `inner` accepts a line and a vertex, would select the vertex, and the check
// wants a line, the result is empty although a line was there.
EventList Complex::filter(const EventList& events) const {
    if (!m_inner)
        return {};
    EventList accepted = m_inner->filter(events);
    // Selectors need a non-empty list, so this return must precede the selection.
    if (accepted.empty() || !m_check)
        return accepted;
    // Holds derived events just for the check; a later `select` derives its own.
    DerivedEvents derived;
    const QEvent* selected = m_inner->select(accepted, derived);
    if (!selected || !m_check->test(*selected))
        return {};
    return accepted;
}

std::string Complex::describe() const {
    std::string text = m_inner ? m_inner->describe() : "nothing";
    if (m_check)
        text += ", selecting " + m_check->describe();
    return text;
}

const QEvent* Complex::select(const EventList& events, DerivedEvents& derived) const {
    return m_inner ? m_inner->select(events, derived) : nullptr;
}

} // namespace FilterSelector

namespace {

/// The type test comes first: it turns away the events of a cluster without a class test.
FilterSelector::PlainPtr firstOf(int type, Predicate::Ptr predicate, Predicate::List further = {}) {
    Predicate::List predicates{ofType(type), std::move(predicate)};
    predicates.insert(predicates.end(), further.begin(), further.end());
    return std::make_shared<FilterSelector::Plain>(std::move(predicates), std::make_shared<Selector::FirstT>());
}

// Passing false makes an event of another class fail, whereas `whenA` lets it pass.
template <class E>
Predicate::Ptr exactly(std::function<bool(const E&)> function, std::string label) {
    return std::make_shared<Predicate::TypeFunctionT<E>>(std::move(function), false, std::move(label));
}

std::string keyName(int key) {
    // Null for a value that the enum does not name; the label then falls back to the number.
    const char* name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
    return name ? name : "key " + std::to_string(key);
}

std::string buttonName(Qt::MouseButton button) {
    const char* name = QMetaEnum::fromType<Qt::MouseButtons>().valueToKey(button);
    return name ? name : "button " + std::to_string(int(button));
}

bool modifiersMatch(Qt::KeyboardModifiers held, int mask) {
    // Further modifiers do no harm: a mask of Shift and Control matches Shift+Control+Alt, but not
    // Shift alone.
    if (mask != 0)
        return (int(held) & mask) == mask;
    // A zero mask needs its own case, since the masked comparison would hold for whatever is held.
    return held == Qt::NoModifier;
}

} // namespace

FilterSelector::PlainPtr makeToolSwitchPredicate(int type) {
    return firstOf(type, exactly<ToolSwitchEvent>([type](const ToolSwitchEvent& event) { return event.type() == type; },
                                                  "a request"));
}

FilterSelector::PlainPtr makeCurrentLayerPredicate(int type) {
    return firstOf(type, exactly<CurrentLayerEvent>(
                             [type](const CurrentLayerEvent& event) { return event.type() == type; }, "a notice"));
}

FilterSelector::PlainPtr makeKeyPredicate(int type, int key, Predicate::List further) {
    return firstOf(
        type,
        exactly<QKeyEvent>([type, key](const QKeyEvent& event) { return event.type() == type && event.key() == key; },
                           keyName(key)),
        std::move(further));
}

FilterSelector::PlainPtr makeMouseButtonPredicate(int type, Qt::MouseButton button, Predicate::List further) {
    return firstOf(
        type,
        exactly<QMouseEvent>(
            [type, button](const QMouseEvent& event) { return event.type() == type && event.button() == button; },
            buttonName(button)),
        std::move(further));
}

FilterSelector::PlainPtr makeMouseButtonModifiersPredicate(int type, Qt::MouseButton button, Predicate::List further,
                                                           bool mustMatch, int mask) {
    return firstOf(type,
                   exactly<QMouseEvent>(
                       [type, button, mustMatch, mask](const QMouseEvent& event) {
                           // With `mustMatch` false and a mask of Shift and Control, holding Shift
                           // alone passes; with a zero mask, at least one modifier must be held.
                           return event.type() == type && event.button() == button &&
                                  modifiersMatch(event.modifiers(), mask) == mustMatch;
                       },
                       buttonName(button) + (mustMatch ? " with" : " without") + " modifiers " + std::to_string(mask)),
                   std::move(further));
}

} // namespace cad
