#include "core/progress/remaining_time.h"

#include <algorithm>
#include <cmath>

void RemainingTime::add(Duration worked, double progress) {
    if (!(progress > 0) || !std::isfinite(progress))
        return;
    progress = m_map.workAt(std::min(progress, 1.0));
    if (!(progress > 0))
        return;
    if (!m_samples.empty() && (progress < m_samples.back().progress || worked < m_samples.back().worked)) {
        m_samples.clear();
        m_since.reset();
        m_lastMove.progress = progress;
        beginStage(worked);
    }
    if (progress > m_lastMove.progress) {
        m_longestStand = std::max(m_longestStand, worked - m_lastMove.worked);
        m_lastMove = {worked, progress};
    }
    m_samples.push_back({worked, progress, static_cast<double>(worked.count()) / progress});
    const Duration half = worked / 2;
    while (m_samples.size() > 2 && m_samples[1].worked <= half)
        m_samples.pop_front();
    m_stageHalf.add({worked, progress}, m_stage.worked + (worked - m_stage.worked) / 2);
    m_recent.add({worked, progress}, worked - kRecentSpan);
}

void RemainingTime::beginStage(Duration worked) {
    if (stageWasToldApart())
        m_since = m_stage;
    m_stage = m_lastMove = {worked, m_lastMove.progress};
    m_stageHalf.marks.assign(1, m_stage);
    m_recent.marks.assign(1, m_stage);
    m_longestStand = {};
    m_stageEnd.reset();
}

bool RemainingTime::setStageEnd(double bar) {
    const std::optional<double> before = m_stageEnd;
    m_stageEnd.reset();
    if (bar >= 0 && bar <= 1)
        m_stageEnd = bar;
    return m_stageEnd != before;
}

void RemainingTime::remap(double shown, double work) {
    if (!(shown >= 0 && shown < 1 && work >= 0 && work < 1))
        return;
    const double before = m_map.workAt(shown);
    if (before > 0 && work > 0) {
        // No report came after the bar's `shown`, so none lies beyond `work`: held there, as rounding would put the
        // last a hair beyond it, which a report at the same bar then takes for work going back and starts over.
        scaleWork(work / before, work);
    } else {
        // Nothing done counts by the new weights: the rate so far tells nothing.
        const bool foreseeable = m_restForeseeable;
        *this = RemainingTime{};
        m_restForeseeable = foreseeable;
    }
    m_map = {.work = work, .shown = shown};
}

void RemainingTime::scaleWork(double factor, double most) {
    const auto scaled = [&](double progress) { return std::min(progress * factor, most); };
    for (Sample& sample : m_samples) {
        if (sample.progress * factor > most) {
            sample.progress = most;
            sample.projectedEnd = static_cast<double>(sample.worked.count()) / most;
        } else {
            sample.progress *= factor;
            sample.projectedEnd /= factor;
        }
    }
    for (Mark* mark : {&m_stage, &m_lastMove})
        mark->progress = scaled(mark->progress);
    if (m_since)
        m_since->progress = scaled(m_since->progress);
    for (Trail* trail : {&m_stageHalf, &m_recent})
        for (Mark& mark : trail->marks)
            mark.progress = scaled(mark.progress);
}

void RemainingTime::Trail::add(Mark mark, Duration from) {
    marks.push_back(mark);
    while (marks.size() > 2 && marks[1].worked <= from)
        marks.pop_front();
}

std::optional<RemainingTime::Duration> RemainingTime::remaining() const {
    if (!m_samples.empty() && m_samples.back().progress >= 1)
        return Duration(0);
    if (!m_restForeseeable || !isSteady())
        return std::nullopt;
    const std::optional<Mark> from = foreseeingFrom();
    if (!from)
        return std::nullopt;
    // The slower of the rate that foresees the rest and the stage's of late: a stage that goes more slowly than its
    // share, as a last one often does, is not taken for the whole job's pace. What comes after the stage, where its end
    // is known, goes at the rate that foresees the rest.
    const Sample& last = m_samples.back();
    const double stageRate = rateSince(m_stageHalf.marks.front());
    const double restRate = rateSince(*from);
    const double stageEnds = stageEnd().value_or(1);
    const double atStageRate = (stageEnds - last.progress) / stageRate + (1 - stageEnds) / restRate;
    const bool fromTheStart = from->worked == Duration{0} && from->progress == 0;
    const Duration atRestRate = fromTheStart ? Duration(static_cast<Duration::rep>(last.projectedEnd)) - last.worked
                                             : Duration(static_cast<Duration::rep>((1 - last.progress) / restRate));
    const Duration left = std::max(atRestRate, Duration(static_cast<Duration::rep>(atStageRate)));
    if (!isLongerThanAUnit(left))
        return std::nullopt;
    return left;
}

std::optional<double> RemainingTime::stageEnd() const {
    // A little beyond it, as the bar and the end told apart may round differently.
    constexpr double kPassed = 1e-6;
    if (!m_stageEnd || m_samples.empty())
        return std::nullopt;
    const double end = m_map.workAt(*m_stageEnd);
    if (m_samples.back().progress > end + kPassed)
        return std::nullopt;
    return std::max(end, m_samples.back().progress);
}

bool RemainingTime::isSteady() const {
    if (m_samples.empty())
        return false;
    const Sample& last = m_samples.back();
    if (last.progress < kLeastProgress || last.worked < kLeastTime || m_samples.front().worked > last.worked / 2)
        return false;
    const auto [least, most] = std::ranges::minmax(m_samples, {}, &Sample::projectedEnd);
    return most.projectedEnd <= least.projectedEnd * kSteadiness;
}

double RemainingTime::rateSince(const Mark& from) const {
    const Sample& last = m_samples.back();
    return (last.progress - from.progress) / static_cast<double>((last.worked - from.worked).count());
}

bool RemainingTime::agrees(const Mark& from, const Mark& with, double within) const {
    const Sample& last = m_samples.back();
    if (!(last.progress > from.progress) || !(last.worked > from.worked) || !(last.progress > with.progress) ||
        !(last.worked > with.worked))
        return false;
    // Rates as shares of the work a millisecond, compared by their ratio either way round.
    const double rate = rateSince(from);
    const double other = rateSince(with);
    return std::max(rate / other, other / rate) <= within;
}

bool RemainingTime::stageAgrees(const Mark& with, double within) const {
    const Sample& last = m_samples.back();
    const Duration ran = last.worked - m_stage.worked;
    if (ran < kStageSettling) {
        if (ran < kCloseSettling || !(rateSince(with) * static_cast<double>(kShortRest.count()) > 1 - last.progress))
            return false;
        within = std::min(within, kCloseAgreement);
    }
    return agrees(m_stage, with, within) && agrees(m_stageHalf.marks.front(), with, within) &&
           agrees(m_recent.marks.front(), with, within);
}

std::optional<RemainingTime::Mark> RemainingTime::foreseeingFrom() const {
    if (stageAgrees(Mark{}, kStageAgreement))
        return Mark{};
    if (m_since && stageAgrees(*m_since, kSteadiness))
        return m_since;
    return std::nullopt;
}

bool RemainingTime::stageWasToldApart() const {
    if (m_samples.empty())
        return false;
    const Sample& last = m_samples.back();
    if (last.worked - m_stage.worked < kStageSettling || !(last.progress > m_stage.progress))
        return false;
    return !agrees(m_stage, Mark{}, kSteadiness) && !(m_since && agrees(m_stage, *m_since, kSteadiness));
}

bool RemainingTime::isLongerThanAUnit(Duration left) const {
    if (m_samples.empty())
        return false;
    const Duration stand = std::max(m_longestStand, m_samples.back().worked - m_lastMove.worked);
    return static_cast<double>(left.count()) >= kUnitsLeft * static_cast<double>(stand.count());
}
