/*
 * Turns counted steps into one progress bar and a time estimate for a whole tree of nodes. A
 * stepper adds steps to per-thread tallies and now and then emits a report, which its proxy relays
 * to the `Main` above; that one combines its parts by weight and emits in turn, up to the root,
 * all within the reporting thread. When weights change, a `Main` first anchors its bar at the
 * share already shown and then reports. Status messages take the same way up, followed by the span
 * of the bar that their stage covers.
 */
#include "core/progress/approximator.h"

#include "core/log.h"

#include <QDebug>

#include <algorithm>
#include <exception>

using std::chrono::milliseconds;

namespace Approximator {
namespace {

constexpr milliseconds kReportInterval{200};
constexpr std::uint64_t kBatchSteps = 64;

// Numbers threads in the order of their first call. Beyond 16 threads some share a tally, which
// costs speed but loses no step, as the tallies are atomic.
std::size_t threadNumber() {
    static std::atomic<std::size_t> next = 0;
    thread_local const std::size_t number = next++;
    return number;
}

milliseconds scaled(milliseconds time, double factor) {
    // The cap keeps the product within the range of a 64-bit integer; converting a larger double
    // would be undefined.
    constexpr double kLongest = 1e15;
    return milliseconds(static_cast<std::int64_t>(std::min(static_cast<double>(time.count()) * factor, kLongest)));
}

double constantFactor(const Keys&) {
    return 1;
}

} // namespace

void Keys::setValue(int key, const QVariant& value) {
    {
        const std::lock_guard lock(m_mutex);
        m_values[key] = value;
    }
    // Emitted after the lock is released: a `Main` answers by evaluating weight functions, which
    // may call `value`, and this mutex cannot be locked twice by one thread.
    Q_EMIT changed();
}

QVariant Keys::value(int key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? QVariant() : found->second;
}

void Keys::setRestForeseeable(bool foreseeable) {
    if (m_restForeseeable.exchange(foreseeable) != foreseeable)
        Q_EMIT restForeseeableChanged(foreseeable);
}

Base::Base(Keys& keys) : m_keys(keys) {
    connect(&keys, &Keys::changed, this, &Base::keysChanged);
}

void Base::setStatus(const QString& message) {
    Q_EMIT statusChanged(false, message);
    nameOwnStage();
}

std::shared_ptr<Stepper> Proxy::stepper(std::uint64_t total) {
    markCast();
    auto node = std::make_shared<Stepper>(keys(), total);
    relay(*node);
    return node;
}

std::shared_ptr<Main> Proxy::main(std::size_t parts) {
    markCast();
    auto node = std::make_shared<Main>(keys());
    node->split(parts);
    relay(*node);
    // Held weakly, so that the caller's release still destroys the node. After that,
    // `nameOwnStage` names the proxy's whole bar again.
    m_node = node;
    return node;
}

std::shared_ptr<Main> Proxy::main(std::initializer_list<double> weights) {
    auto node = main(weights.size());
    // Each call anchors anew, but nothing has been shown yet, so the passing mixtures of old and
    // new weights emit no `barRemapped`.
    for (std::size_t index = 0; const double weight : weights)
        node->setPart(index++, weight);
    return node;
}

std::shared_ptr<Stepper> Proxy::toStepper(std::uint64_t total) {
    // The kept node is returned before `markCast` is reached, so only a proxy that was cast some
    // other way throws here.
    if (!m_stepper)
        m_stepper = stepper(total);
    return m_stepper;
}

std::shared_ptr<Main> Proxy::toMain(std::size_t parts) {
    if (!m_main)
        m_main = main(parts);
    return m_main;
}

void Proxy::finish() {
    const auto node = toStepper(1);
    // Checked before the step is counted, so that a stopped job does not show this part as done.
    checkHalt();
    node->advance();
}

void Proxy::nameOwnStage() {
    if (const auto node = m_node.lock())
        node->nameOwnStage();
    else
        Base::nameOwnStage();
}

void Proxy::markCast() {
    if (std::exchange(m_cast, true))
        throw std::runtime_error("Approximator mutliple cast");
}

// With default connections, a report from a worker thread would be queued for the proxy's thread.
// Direct ones bring it to the root before `report` returns.
void Proxy::relay(const Base& node) {
    connect(&node, &Base::progressChanged, this, &Base::progressChanged, Qt::DirectConnection);
    connect(&node, &Base::statusChanged, this, &Base::statusChanged, Qt::DirectConnection);
    connect(&node, &Base::barRemapped, this, &Base::barRemapped, Qt::DirectConnection);
    connect(&node, &Base::stageSpanChanged, this, &Base::stageSpanChanged, Qt::DirectConnection);
}

// The count of exceptions in flight is a baseline: a stepper made while another exception unwinds
// can still complete. With a total of 0 `advance` does nothing, and the destructor reports
// completion.
Stepper::Stepper(Keys& keys, std::uint64_t total)
    : Base(keys), m_total(total), m_exceptionsAtStart(std::uncaught_exceptions()), m_reachedTotal(total == 0) {}

void Stepper::complete() {
    // If other threads advance in between, the tallies overshoot; `current` cuts the sum back to
    // the total.
    if (const std::uint64_t done = current(); done < m_total)
        advance(m_total - done);
}

Stepper::~Stepper() {
    keys().halter().wait();
    // A step that an exception ends is not complete: the bar stays where the work got to.
    if (keys().halter().isStopped() || std::uncaught_exceptions() > m_exceptionsAtStart)
        return;
    try {
        if (current() != m_total)
            logNote() << "Stepper non-finished destruct (" << current() << "/" << m_total << ")";
        // One tally set to the total is enough, as `current` caps the sum. A total of 0 becomes 1,
        // so that the report says 1/1 and not 0. Changing `m_total` requires that no other thread
        // uses the stepper any more.
        m_tallies[0].steps = m_total = std::max<std::uint64_t>(m_total, 1);
        report();
    } catch (...) {
        // A receiver's failure must not leave a destructor.
    }
}

void Stepper::advance(std::uint64_t steps) {
    if (m_reachedTotal)
        return;
    steps = std::min(steps, m_total);
    const std::uint64_t before = m_tallies[threadNumber() % kTallies].steps.fetch_add(steps);
    // A tally going from 60 to 70 passes 64 and adds one batch. Most single steps add none and
    // leave the shared counter alone.
    if (const std::uint64_t batches = (before + steps) / kBatchSteps - before / kBatchSteps)
        m_batches.steps += batches;
    if (claimCompletion() || claimDueReport())
        report();
}

void Stepper::report() {
    // Reading the count under the lock keeps the reports in order.
    const std::lock_guard lock(m_reportMutex);
    const auto now = Clock::now();
    const double progress = m_total > 0 ? static_cast<double>(current()) / static_cast<double>(m_total) : 0;
    // The first report of completion still updates the elapsed time and later ones keep it, so a
    // stepper held long after its last step does not seem to have worked longer.
    if (!std::exchange(m_reportedCompletion, progress == 1))
        m_elapsed = std::chrono::duration_cast<milliseconds>(now - m_start);
    m_lastReport = now;
    // After 10 s at a progress of 0.25, the factor is 0.75 / 0.25 = 3 and 30 s remain.
    Q_EMIT progressChanged(progress, m_elapsed, scaled(m_elapsed, progress > 0 ? (1 - progress) / progress : 0));
}

std::uint64_t Stepper::current() const {
    std::uint64_t sum = 0;
    for (const Tally& tally : m_tallies)
        sum += tally.steps;
    return std::min(sum, m_total);
}

// Summing all tallies on every step would make the threads share cache lines again. For a total of
// 10000, or 156 whole batches, the sum is taken only from 141 counted batches on. The exchange
// lets a single thread claim completion.
bool Stepper::claimCompletion() {
    // Each tally holds less than one batch beyond its whole ones.
    const bool mayBeComplete = m_batches.steps + kTallies > m_total / kBatchSteps;
    return mayBeComplete && current() == m_total && !m_reachedTotal.exchange(true);
}

bool Stepper::claimDueReport() {
    const auto now = Clock::now();
    auto last = m_lastReport.load(std::memory_order_relaxed);
    // Of several threads that read the same last time, the exchange lets one report.
    return now - last >= kReportInterval && m_lastReport.compare_exchange_strong(last, now);
}

// Parts go while the other members still exist. A proxy may keep a stepper whose destructor
// reports, and `removeLastPart` disconnects the proxy first, so that this report does not reach a
// node being destroyed.
Main::~Main() {
    while (!m_parts.empty())
        removeLastPart();
}

void Main::split(std::size_t parts) {
    const std::lock_guard lock(m_mutex);
    while (m_parts.size() > parts)
        removeLastPart();
    while (m_parts.size() < parts)
        addPart();
    updateTotals();
}

void Main::setPart(std::size_t index, double weight, WeightFunction function, const QString& name) {
    const std::lock_guard lock(m_mutex);
    Part& part = m_parts.at(index);
    part.weight = weight;
    part.function = std::move(function);
    if (!name.isNull())
        part.name = name;
    updateTotals();
}

void Main::setPart(std::size_t index, double weight, const QString& name) {
    setPart(index, weight, constantFactor, name);
}

// Throws `std::out_of_range` for a bad index. The reference survives a later split that adds
// parts, as each proxy has its own heap allocation.
Proxy& Main::part(std::size_t index) const {
    return *m_parts.at(index).proxy;
}

void Main::keysChanged() {
    const std::lock_guard lock(m_mutex);
    updateTotals();
    reportEstimate();
}

void Main::addPart() {
    auto proxy = std::make_unique<Proxy>(keys());
    // The captured index stays right because parts are added and removed only at the end.
    const auto onProgress = [this, index = m_parts.size()](double progress, milliseconds elapsed,
                                                           milliseconds remaining) {
        onPartProgress(index, {progress > 0, progress, elapsed, remaining});
    };
    connect(proxy.get(), &Base::progressChanged, this, onProgress, Qt::DirectConnection);
    connect(proxy.get(), &Base::statusChanged, this, &Base::statusChanged, Qt::DirectConnection);
    connect(
        proxy.get(), &Base::barRemapped, this,
        [this, index = m_parts.size()](double shown, double work) { onPartRemapped(index, shown, work); },
        Qt::DirectConnection);
    connect(
        proxy.get(), &Base::stageSpanChanged, this,
        [this, index = m_parts.size()](double begin, double end) { onPartStage(index, begin, end); },
        Qt::DirectConnection);
    m_parts.push_back({.function = constantFactor, .proxy = std::move(proxy)});
}

void Main::removeLastPart() {
    m_parts.back().proxy->disconnect(this);
    m_parts.pop_back();
    if (m_stage && m_stage->part == m_parts.size())
        m_stage.reset();
}

void Main::onPartProgress(std::size_t index, PartState state) {
    const std::lock_guard lock(m_mutex);
    // Weights that changed since the last report, with no word from the keys, are anchored where the work then was.
    updateTotals();
    // Once started, a part stays so, even if a later report says 0; otherwise it would be charged
    // as a waiting part again.
    state.started |= m_parts[index].state.started;
    m_parts[index].state = state;
    reportEstimate();
}

double Main::weightOf(const Part& part) const {
    return part.weight * part.function(keys());
}

void Main::updateTotals() {
    std::vector<double> weights;
    weights.reserve(m_parts.size());
    m_totalWeight = 0;
    for (const Part& part : m_parts) {
        weights.push_back(weightOf(part));
        m_totalWeight += weights.back();
    }
    // Weight functions may give new values at any report, so the weights are computed each time,
    // but the bar is anchored only when one differs.
    if (weights == m_weights)
        return;
    m_weights = std::move(weights);
    anchor();
}

void Main::onPartRemapped(std::size_t index, double shown, double work) {
    const std::lock_guard lock(m_mutex);
    // The part's bar no longer runs evenly with its work, so its anchor is replaced before this
    // node works out its own share again. `anchor` then passes the change on upwards.
    m_parts[index].anchor = {.work = work, .shown = shown};
    anchor();
}

void Main::onPartStage(std::size_t index, double begin, double end) {
    const std::lock_guard lock(m_mutex);
    m_stage = Stage{.part = index, .begin = begin, .end = end};
    tellStage();
}

void Main::nameOwnStage() {
    const std::lock_guard lock(m_mutex);
    m_stage = Stage{};
    tellStage();
}

// Take two parts of weight 1, the first done: the bar shows 0.5. If the second's weight becomes 3,
// the work done is 1/4, and the bar is anchored with 0.25 of the work at 0.5. The other half of
// the bar then stands for the remaining 0.75.
void Main::anchor() {
    const double work = estimate().progress;
    m_anchor = {.work = work, .shown = m_shown};
    // At 0 no part of the bar has been measured yet, and at 1 no work is left to share out.
    if (m_shown > 0 && m_shown < 1)
        Q_EMIT barRemapped(m_shown, work);
    // The weights that placed the stage on the bar have changed, and with them its span.
    tellStage();
}

void Main::tellStage() {
    if (!m_stage)
        return;
    // A stage of the node itself covers its whole bar. Without a positive total weight a part
    // cannot be placed, as `barAtPart` divides by it.
    if (!m_stage->part || !(m_totalWeight > 0)) {
        Q_EMIT stageSpanChanged(0, 1);
        return;
    }
    const std::size_t part = *m_stage->part;
    // The bar never shows less than it has shown, so the stage cannot end below that.
    Q_EMIT stageSpanChanged(barAtPart(part, m_stage->begin), std::max(m_shown, barAtPart(part, m_stage->end)));
}

// Parts that come before the stage's are counted as done and those after it as they stand, so that of parts that run
// side by side the stage's end lies no earlier than it can.
double Main::barAtPart(std::size_t index, double partBar) const {
    // With weights 0.7 and 0.3 and nothing anchored yet, a stage that fills the second part runs
    // from 0.7 to 1, whether or not the first part has finished.
    double done = 0;
    for (std::size_t other = 0; other < m_parts.size(); ++other) {
        const Part& part = m_parts[other];
        const double weight = weightOf(part);
        if (other < index)
            done += weight;
        else if (other == index)
            done += weight * part.anchor.workAt(partBar);
        else if (part.state.started)
            done += weight * part.anchor.workAt(part.state.progress);
    }
    return m_anchor.barAt(std::min(1.0, done / m_totalWeight));
}

// Say a part of weight 1 is half done after 10 s with 10 s left, and one of weight 3 waits. A unit
// of weight takes 20 s, so the waiting part adds 60 s: 70 s remain, at a progress of 0.5 / 4 =
// 0.125. Times of parts that run side by side are added up, not overlapped.
Main::PartState Main::estimate() const {
    PartState sum;
    double startedWeight = 0;
    double doneWeight = 0;
    for (const Part& part : m_parts) {
        if (!part.state.started)
            continue;
        const double weight = weightOf(part);
        startedWeight += weight;
        doneWeight += weight * part.anchor.workAt(part.state.progress);
        sum.elapsed += part.state.elapsed;
        sum.remaining += part.state.remaining;
    }
    if (!(startedWeight > 0 && m_totalWeight > 0))
        return sum;

    // A waiting part is charged the time per unit of weight that the started ones need.
    const double timePerWeight = static_cast<double>((sum.elapsed + sum.remaining).count()) / startedWeight;
    for (const Part& part : m_parts)
        if (!part.state.started)
            sum.remaining += scaled(milliseconds(1), weightOf(part) * timePerWeight);
    sum.progress = std::min(1.0, doneWeight / m_totalWeight);
    return sum;
}

// Callers hold the lock, and it stays held while the signal runs up the tree, so a parent's lock
// is taken inside its child's. Taking them the other way round could deadlock. `m_shown` is set
// before the signal, so a receiver that calls back sees the new value.
void Main::reportEstimate() {
    PartState sum = estimate();
    sum.progress = m_shown = std::max(m_shown, m_anchor.barAt(sum.progress));
    Q_EMIT progressChanged(sum.progress, sum.elapsed, sum.remaining);
}

} // namespace Approximator
