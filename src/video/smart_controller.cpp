#include "video/smart_controller.h"

namespace ImageExtraction::SmartAlgorithm {

namespace {

/// The hash tables of a frame take as much as this many features, however few it has.
constexpr std::size_t kFrameOverhead = 100;

std::size_t costOf(const AnalysedFrame& frame) {
    return frame.features.regions().size() + kFrameOverhead;
}

} // namespace

void Controller::process(const FramePtr& frame) {
    if (frame->index != m_next)
        return;
    keep(frame);
    judge(frame);
    judgeKeptFrames();
}

bool Controller::finish() {
    const std::uint64_t end = m_next;
    // Scores that only fall from the reference's successor on show that the camera has brought nothing new.
    while (m_next == end && m_best && m_best->frame->index > m_reference->index + 1) {
        choose(m_best->frame);
        judgeKeptFrames();
    }
    return m_next == end;
}

void Controller::judgeKeptFrames() {
    while (m_kept.contains(m_next))
        judge(FramePtr(m_kept.at(m_next)));
}

void Controller::judge(const FramePtr& frame) {
    ++m_next;
    const std::optional<Score> score = m_reference ? m_scorer(*m_reference, *frame) : std::nullopt;
    if (!score) {
        choose(m_best ? m_best->frame : frame);
    } else if (score->pastWanted) {
        choose(m_best && m_best->score >= score->value ? m_best->frame : frame);
    } else if (!m_best || score->value > m_best->score) {
        m_best = {frame, score->value};
        forgetUpTo(frame->index);
    } else if (1 - score->value / m_best->score > m_dropThreshold) {
        choose(m_best->frame);
    }
}

/// A frame without features is passed over, and the next one starts afresh.
void Controller::choose(FramePtr frame) {
    m_next = frame->index + 1;
    m_best.reset();
    forgetUpTo(frame->index);
    m_reference = frame->features.regions().empty() ? nullptr : std::move(frame);
    if (m_reference)
        m_selected.push_back(m_reference->index);
}

void Controller::keep(const FramePtr& frame) {
    if (m_keptFeatures + costOf(*frame) > m_featureCapacity)
        return;
    m_kept[frame->index] = frame;
    m_keptFeatures += costOf(*frame);
}

void Controller::forgetUpTo(std::uint64_t index) {
    while (!m_kept.empty() && m_kept.begin()->first <= index) {
        m_keptFeatures -= costOf(*m_kept.begin()->second);
        m_kept.erase(m_kept.begin());
    }
}

} // namespace ImageExtraction::SmartAlgorithm
