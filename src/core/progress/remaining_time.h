/// How long a job has left, from the rate at which the whole job has gone so far, and only while that rate says enough.
///
/// The share of a job that is done is a weighted sum of its stages, and the weights are guesses: a stage may take ten
/// times its share. The time left at the whole job's rate, (1 - share) x time / share, is then off by as much as the
/// rate of the work now differs from that of the whole job, however long the stage has run. So the estimate is shown
/// only while two things hold:
/// - the whole job's rate has held: its projected end, time over share, has moved by less than `kSteadiness` over the
///   later half of the time worked, and a twentieth of the work is done, so that the first minutes' rate is not
///   taken for the job's;
/// - the stage now running has run for `kStageSettling` and has moved since it began, and its own rate, since it
///   began, over the later half of its time and over its last `kRecentSpan`, lies within `kStageAgreement` of the
///   whole job's, which leaves room for what the stages still to come may differ; or, where less than `kShortRest`
///   is left at that rate, it has run for `kCloseSettling` and those rates lie within `kCloseAgreement` of it: on a
///   job of ten seconds the settling would otherwise take most of each stage, while on a longer one a stage whose
///   first second goes at the job's rate may still slow (the surface of `ranch` at Medium, whose first second read
///   0.57 of the time left, where its third read 0.76).
/// A stage that has settled and went farther than `kSteadiness` from the whole job's rate, and from that of the stages
/// since the last one told apart so, is told apart as it ends: the stages after the first of a job may all go at
/// another rate than their shares foresee, as where one kind of machine runs the first stage faster against the rest
/// than another. The job's rate, which the first stage holds, then says little of theirs. A later stage that does not
/// agree with the whole job's rate but lies, in the same three ways, within `kSteadiness` of the rate since the start
/// of the last stage told apart is estimated at that rate: two stages have gone at it. The closer agreement asks more
/// of two stages than of the whole job, as a stage that is slow only in its first seconds, as a texture's labelling,
/// may otherwise be taken for going at the slower rate of the stage before it. Where the stage agrees with the whole
/// job's rate, that rate foresees the rest as before; the stage told apart is never itself estimated at its own rate.
/// Nor is anything shown while the job says that the work still to come goes at a rate that its share does not foresee.
/// Right after a stage begins nothing is shown, until its rate is known. A job that names no stage is one stage. Nor is
/// an estimate shown that is shorter than `kUnitsLeft` times the longest that the stage has gone without moving: one
/// unit of its work may take that long, and so no rate can tell such a time within a factor of two.
///
/// The time left is the longer of the rest at the rate that foresees it (the whole job's, or the stages' since the last
/// one told apart) and the stage's rest at its own rate of late, so that a stage that goes more slowly than its share
/// is not taken for the job's pace. Where the job tells where the stage ends on the bar, only the stage's rest goes at
/// the stage's rate, and the bar after it at the rate that foresees the rest: the next stage is not taken for as slow
/// as this one.
///
///     RemainingTime estimate;
///     estimate.beginStage(worked);        // when the job names a new stage
///     estimate.setStageEnd(bar);          // where the job tells where on the bar the stage ends
///     estimate.add(worked, progress);     // at every report, with the time worked, pauses left out
///     if (const auto left = estimate.remaining()) ...
///
/// Not thread-safe; the times are the caller's own clock.
#pragma once

#include "core/progress/bar_anchor.h"

#include <chrono>
#include <deque>
#include <optional>

class RemainingTime {
public:
    using Duration = std::chrono::milliseconds;

    /// The least share of the work, and the least time worked, from which an estimate is made.
    static constexpr double kLeastProgress = 0.05;
    static constexpr Duration kLeastTime{3000};
    /// How far the projected end may move over the later half of the time worked, as a ratio of its extremes.
    static constexpr double kSteadiness = 1.25;
    /// How long a stage runs before its rate counts, and how far that rate may lie from the whole job's, as a ratio.
    static constexpr Duration kStageSettling{3000};
    static constexpr double kStageAgreement = 1.5;
    /// Before `kStageSettling`, a stage's rate counts from `kCloseSettling` on where it lies within `kCloseAgreement`
    /// of the rate that it would foresee the rest by, and that rate leaves less than `kShortRest`.
    static constexpr Duration kCloseSettling{1000};
    static constexpr double kCloseAgreement = 1.25;
    static constexpr Duration kShortRest{12000};
    static constexpr Duration kRecentSpan{5000};
    static constexpr double kUnitsLeft = 2;

    /// `worked` is the time that the job has worked, as the caller measures it; `progress` the share done, from 0 to 1.
    /// A report of no progress is passed over; one of less than the last one starts the estimate over.
    void add(Duration worked, double progress);
    /// A new stage of the work begins after `worked`: from the share done at the last report.
    void beginStage(Duration worked);
    /// The stage now running ends where the bar shows `bar`, by the job's present weights: unknown from the start of a
    /// stage, and once the bar has passed it. A job whose weights change tells it anew after `remap`, which meanwhile
    /// keeps it where it was on the bar. Returns whether it changed.
    bool setStageEnd(double bar);
    /// The job's weights changed once its work had begun: from `shown`, the rest of the bar stands for the work still
    /// to come, and by the new weights `work` of the whole was done (`Approximator::Base::barRemapped`). The work done
    /// so far is counted anew by the new weights, so that its rate still tells that of the work to come; the shares
    /// passed to `add` stay those of the bar.
    void remap(double shown, double work);
    /// Whether the work still to come goes at about the rate of its share, as the job says (`Approximator::Keys`).
    void setRestForeseeable(bool foreseeable) { m_restForeseeable = foreseeable; }

    /// The time left after the last report, while the rates agree, and none once the work is complete; nothing
    /// otherwise.
    std::optional<Duration> remaining() const;
    /// Whether a time left of `left` is at least `kUnitsLeft` times the longest that the stage has gone without moving,
    /// the present stand included, as `remaining` asks of its own: for a time that the caller counts down between
    /// reports.
    bool isLongerThanAUnit(Duration left) const;

private:
    struct Sample {
        Duration worked;
        double progress;
        /// The whole job's time at the rate so far.
        double projectedEnd;
    };
    struct Mark {
        Duration worked{0};
        double progress = 0;
    };
    /// The marks from a moment on, and the last one before it.
    struct Trail {
        std::deque<Mark> marks = {Mark{}};
        void add(Mark mark, Duration from);
    };

    bool isSteady() const;
    /// Shares of the work a millisecond from `from` to the last report.
    double rateSince(const Mark& from) const;
    /// Whether the rates from `from` and from `with` to the last report lie within `within` of each other.
    bool agrees(const Mark& from, const Mark& with, double within) const;
    /// Whether the stage has settled and its rates lie within `within` of the rate from `with`.
    bool stageAgrees(const Mark& with, double within) const;
    /// Whence the rate that foresees the rest is taken, where the stage agrees with one: the job's start, or the start
    /// of the last stage told apart.
    std::optional<Mark> foreseeingFrom() const;
    /// Whether the stage now ending has settled and went at a rate of its own, farther than `kSteadiness` from the
    /// whole job's and from the stages' since the last one told apart.
    bool stageWasToldApart() const;
    /// The share of the work at which the stage ends, where that is known and not passed.
    std::optional<double> stageEnd() const;
    /// The work done so far counted by `factor` times as much, none of it beyond `most`.
    void scaleWork(double factor, double most);

    /// Those of the later half of the time worked, and the last one before it.
    std::deque<Sample> m_samples;
    Mark m_stage;
    /// The start of the last stage told apart (`stageWasToldApart`); none while every stage agreed with the whole
    /// job's rate, and none after the estimate starts over.
    std::optional<Mark> m_since;
    /// A share of the bar; none where the stage's end is unknown.
    std::optional<double> m_stageEnd;
    /// The stage's reports of the later half of its time, and of its last `kRecentSpan`.
    Trail m_stageHalf;
    Trail m_recent;
    /// When the work last moved on, and the longest that the stage has gone without moving before that.
    Mark m_lastMove;
    Duration m_longestStand{0};
    bool m_restForeseeable = true;
    /// What the bar stands for by the job's latest weights: the shares of `add` are shares of the bar, those kept are
    /// shares of the work.
    BarAnchor m_map;
};
