/// The progress tree of a long job.
///
/// A step receives a `Proxy` and casts it once: into a `Stepper` when it counts units, or into a `Main` when it has
/// weighted sub-steps, each of which receives a proxy in turn. Reports travel up to the root in the reporting thread.
///
///     const auto parts = progress.main({0.7, 0.3});
///     matchImages(parts->part(0));
///     const auto stepper = parts->part(1).stepper(pairs.size());
///     tbb::parallel_for_each(pairs, [&](const Pair& pair) {
///         stepper->checkHalt();
///         verify(pair);
///         stepper->advance();
///     });
///
/// Stepping, reporting and the halt check are safe from any number of threads. Casting and splitting are not.
#pragma once

#include "core/progress/approximator_halter.h"
#include "core/progress/bar_anchor.h"

#include <QObject>
#include <QVariant>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace Approximator {

class Main;
class Stepper;

/// What all nodes of one tree share: the job's halter and the inputs of its weight functions. Outlives the nodes.
class Keys : public QObject {
    Q_OBJECT

public:
    void setValue(int key, const QVariant& value);
    /// Invalid when the key was never set.
    QVariant value(int key) const;

    ApproximatorHalter& halter() { return m_halter; }
    const ApproximatorHalter& halter() const { return m_halter; }

    /// Whether the work still to come takes about the share of the time that its weight says, as far as the job can
    /// tell: one whose later stages take a share that no weight foresees says so while they are to come, and then no
    /// remaining time is shown. True at first.
    void setRestForeseeable(bool foreseeable);
    bool isRestForeseeable() const { return m_restForeseeable; }

Q_SIGNALS:
    void changed();
    void restForeseeableChanged(bool foreseeable);

private:
    mutable std::mutex m_mutex;
    std::map<int, QVariant> m_values;
    ApproximatorHalter m_halter;
    std::atomic<bool> m_restForeseeable = true;
};

/// A factor on a part's weight. Evaluated on every report, so it must be cheap.
using WeightFunction = std::function<double(const Keys&)>;

class Base : public QObject {
    Q_OBJECT

public:
    explicit Base(Keys& keys);

    Keys& keys() const { return m_keys; }
    /// See `ApproximatorHalter::check`.
    bool checkHalt() const { return m_keys.halter().check(); }
    /// Names the stage that this node's work is, or goes on with it: `stageSpanChanged` follows `statusChanged`.
    void setStatus(const QString& message);

Q_SIGNALS:
    void progressChanged(double progress, std::chrono::milliseconds elapsed, std::chrono::milliseconds est_remain);
    void statusChanged(bool is_err, QString msg);
    /// The node's weights, or those of a node below it, changed once its work had begun: from `shown`, the share that
    /// its bar showed, the rest of the bar stands for the work still to come, and by the new weights `work` of the
    /// node's whole was done. A rate of the bar measured before then is one of `work / shown` times as much work.
    /// Emitted before the report that follows, in the reporting thread.
    void barRemapped(double shown, double work);
    /// The span of this node's bar, from `begin` to `end`, of the stage that the last status named: that of the node
    /// that set it, which a node above it places among its parts by their present weights. Emitted after the status,
    /// and again after `barRemapped`, or whenever the weights that place it change.
    void stageSpanChanged(double begin, double end);

protected:
    /// A status set on the node itself names a stage of the whole of its bar.
    virtual void nameOwnStage() { Q_EMIT stageSpanChanged(0, 1); }

protected Q_SLOTS:
    virtual void keysChanged() {}

private:
    Keys& m_keys;
};

/// The halt check of a node's job as a value, for work that reports no progress of its own. A default one never halts.
/// It refers to the job's halter, which outlives the nodes.
class HaltCheck {
public:
    HaltCheck() = default;
    explicit HaltCheck(const Base& node) : m_halter(&node.keys().halter()) {}

    /// See `ApproximatorHalter::check`: blocks while the job is paused, and throws `StopError` once it is stopped.
    void operator()() const {
        if (m_halter)
            m_halter->check();
    }

private:
    const ApproximatorHalter* m_halter = nullptr;
};

/// The place of one step in the tree. A second cast throws `std::runtime_error`.
class Proxy : public Base {
public:
    using Base::Base;

    /// The caller owns the node alone; releasing a stepper completes it.
    std::shared_ptr<Stepper> stepper(std::uint64_t total);
    std::shared_ptr<Main> main(std::size_t parts);
    std::shared_ptr<Main> main(std::initializer_list<double> weights);

    /// The proxy keeps the node too, and later calls return it again whatever their argument.
    std::shared_ptr<Stepper> toStepper(std::uint64_t total);
    std::shared_ptr<Main> toMain(std::size_t parts);

    /// Checks for a halt and counts one step; closes a part that has nothing to do.
    void finish();

protected:
    /// Once the proxy is cast into a `Main`, a stage that it names is that node's own.
    void nameOwnStage() override;

private:
    void markCast();
    void relay(const Base& node);

    bool m_cast = false;
    std::weak_ptr<Main> m_node;
    std::shared_ptr<Stepper> m_stepper;
    std::shared_ptr<Main> m_main;
};

/// Counts steps towards a total. Reports at most every 0.2 s, and always on reaching the total.
class Stepper : public Base {
    Q_OBJECT

public:
    Stepper(Keys& keys, std::uint64_t total);
    /// Reports completion, unless the job was stopped or an exception ends the step.
    ~Stepper() override;

    /// Does not check for a halt.
    void advance(std::uint64_t steps = 1);
    /// Counts the steps that are left: for work that may end before its total, as a converging solver does.
    void complete();
    void report();

    std::uint64_t current() const;
    std::uint64_t total() const { return m_total; }

private:
    using Clock = std::chrono::steady_clock;

    /// Threads count on separate cache lines, so that they do not wait for each other on every step.
    struct alignas(64) Tally {
        std::atomic<std::uint64_t> steps = 0;
    };
    static constexpr std::size_t kTallies = 16;

    bool claimCompletion();
    bool claimDueReport();

    std::uint64_t m_total;
    const int m_exceptionsAtStart;
    const Clock::time_point m_start = Clock::now();
    std::atomic<Clock::time_point> m_lastReport = m_start;
    std::atomic<bool> m_reachedTotal;
    std::mutex m_reportMutex;
    std::chrono::milliseconds m_elapsed{0};
    bool m_reportedCompletion = false;
    /// Their sum may overshoot the total.
    std::array<Tally, kTallies> m_tallies;
    /// The whole batches in the tallies, which say cheaply whether the total can be near.
    Tally m_batches;
};

/// Combines the reports of weighted parts. Only the ratios of the weights matter; each starts as 1.
///
/// Its progress never goes back. A weight that is set or changes once the work has begun, as the job learns what its
/// stages will cost, leaves the share already shown where it is, and the rest of the bar is shared out anew among the
/// work still to come by the new weights, so that the bar is full exactly when the work is done. The time left that
/// it reports is that of the work by the present weights, whatever the bar shows.
class Main : public Base {
    Q_OBJECT

public:
    using Base::Base;
    ~Main() override;

    void split(std::size_t parts);
    /// A null name keeps the old one.
    void setPart(std::size_t index, double weight, WeightFunction function, const QString& name = {});
    void setPart(std::size_t index, double weight, const QString& name = {});
    Proxy& part(std::size_t index) const;

protected:
    void nameOwnStage() override;

protected Q_SLOTS:
    void keysChanged() override;

private:
    friend class Proxy;

    struct PartState {
        bool started = false;
        double progress = 0;
        std::chrono::milliseconds elapsed{0};
        std::chrono::milliseconds remaining{0};
    };

    /// The stage that the last status named, and its span of the bar of `part`, or of this node where none.
    struct Stage {
        std::optional<std::size_t> part;
        double begin = 0;
        double end = 1;
    };

    struct Part {
        double weight = 1;
        WeightFunction function;
        QString name;
        std::unique_ptr<Proxy> proxy;
        PartState state;
        /// Where the part's own bar was anchored last.
        BarAnchor anchor;
    };

    void addPart();
    void removeLastPart();
    void onPartProgress(std::size_t index, PartState state);
    void onPartRemapped(std::size_t index, double shown, double work);
    void onPartStage(std::size_t index, double begin, double end);
    double weightOf(const Part& part) const;
    /// Anchors the bar anew where the weights differ from those that it was anchored by.
    void updateTotals();
    void anchor();
    PartState estimate() const;
    void reportEstimate();
    /// Tells the stage's span of this node's bar by the present weights.
    void tellStage();
    /// Where this node's bar stands when part `index` has reached `partBar` of its own, the parts before it done and
    /// those after it where they are.
    double barAtPart(std::size_t index, double partBar) const;

    std::recursive_mutex m_mutex;
    std::vector<Part> m_parts;
    double m_totalWeight = 0;
    /// The weights by which the bar was anchored last.
    std::vector<double> m_weights;
    /// Where the share of the work by the present weights meets the share that the bar showed when they were set.
    BarAnchor m_anchor;
    double m_shown = 0;
    std::optional<Stage> m_stage;
};

namespace detail {
struct OwnKeys {
    Keys ownKeys;
};
} // namespace detail

/// A root proxy with keys of its own, for running a step outside any visible job, and for tests.
class Root : private detail::OwnKeys, public Proxy {
public:
    Root() : Proxy(ownKeys) {}
};

} // namespace Approximator
