#pragma once

#include "video/strategies.h"

#include <QVariant>

#include <map>

namespace ImageExtraction {

/// Chooses sharp frames that overlap by the wanted amount. It finds the features of every frame, on all cores, and
/// the result does not depend on their number.
class Smart final : public ImageExtractorStrategy {
public:
    /// Numbers under the keys "drop_threshold", "wanted_overlap", "overlap_score_weight", "matching_score_weight" and
    /// "blur_score_weight". The selection throws `std::out_of_range` when one is missing.
    using Parameters = std::map<QString, QVariant>;

    static Parameters defaultParameters();

    explicit Smart(Parameters parameters = defaultParameters()) : m_parameters(std::move(parameters)) {}

    void setParameter(const QString& key, const QVariant& value) { m_parameters[key] = value; }

    /// All that is known beforehand: at most every frame.
    unsigned expectedFrameCount() const override { return video().frameCount; }
    std::vector<std::uint64_t> selectFrames(FrameReader& frames, Approximator::Proxy& progress) const override;
    double selectionShare() const override { return 0.97; }

private:
    Parameters m_parameters;
};

} // namespace ImageExtraction
