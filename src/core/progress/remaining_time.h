/// How long a job has left, from the rate at which the whole job has gone so far, and only once that rate says enough.
///
/// The share of a job that is done is a weighted sum of its steps, and the weights are guesses: a step may take ten
/// times its share. So the rate of the first minutes can say nothing of the end. The estimate is withheld until the
/// whole job's rate has held, within `kSteadiness`, over the later half of the time that the job has worked, and a
/// twentieth of the work is done: then the time at which the job would end, its time so far divided by its share done,
/// has moved little for as long again as it will be shown, and a remaining time within a factor of two is to be
/// expected. A step that changes the rate makes the estimate unsound again until the new rate has held as long.
///
///     RemainingTime estimate;
///     estimate.add(worked, progress);     // at every report, with the time worked, pauses left out
///     if (const auto left = estimate.remaining()) ...
///
/// Not thread-safe; the times are the caller's own clock.
#pragma once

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

    /// `worked` is the time that the job has worked, as the caller measures it; `progress` the share done, from 0 to 1.
    /// A report of no progress is passed over; one of less than the last one starts the estimate over.
    void add(Duration worked, double progress);

    /// The time left after the last report, when the rate has held, and none once the work is complete; nothing
    /// otherwise.
    std::optional<Duration> remaining() const;

private:
    struct Sample {
        Duration worked;
        double progress;
        /// The whole job's time at the rate so far.
        double projectedEnd;
    };

    bool isSteady() const;

    /// Those of the later half of the time worked, and the last one before it.
    std::deque<Sample> m_samples;
};
