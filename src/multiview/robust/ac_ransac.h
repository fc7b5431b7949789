/// A-contrario RANSAC (Moisan, Moulon and Monasse 2012): finds a model together with the threshold that separates its
/// inliers, as the pair that chance would least often produce.
///
/// A kernel has:
///   Model, kSampleSize, kMaxModels (of one sample)
///   std::size_t size() const
///   Chance chance() const
///   std::vector<Model> fit(std::span<const Index> sample) const        none for a degenerate sample
///   double squaredError(const Model&, Index) const                     in pixels; may be infinite
///   Model refine(const Model&, std::span<const Index> inliers) const   the least-squares fit
#pragma once

#include "multiview/robust/random_sampler.h"

#include <limits>
#include <optional>

namespace multiview {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct RansacOptions {
    double maxError = kUnbounded; ///< Pixels, not squared: the threshold is never above this.
    int maxIterations = 1024;
};

template <class Model>
struct RansacResult {
    Model model;
    std::vector<Index> inliers; ///< Ascending.
    double threshold = 0;       ///< Pixels: the largest error of an inlier.
};

/// The probability that a point thrown at the image has an error below e pixels is `atOnePixel` * e ^ `dimensions`.
struct Chance {
    double atOnePixel = 1;
    int dimensions = 1;

    static Chance nearLine(double width, double height);
    static Chance nearPoint(double width, double height);
};

/// Rates the errors of a model by their number of false alarms.
class FalseAlarms {
public:
    struct Rating {
        double logFalseAlarms = kUnbounded; ///< Below 0 for a model that is more than chance.
        std::size_t inliers = 0;
        float squaredThreshold = 0;
    };

    FalseAlarms(std::size_t count, int sampleSize, int maxModels, Chance chance, double maxError);

    /// The best of all thresholds, which are tried in steps of 4 %, in linear time.
    Rating rate(std::span<const float> squaredErrors) const;

private:
    std::vector<double> m_logTests; ///< By the number of inliers.
    std::size_t m_sampleSize;
    Chance m_chance;
    float m_maxSquaredError;
};

/// Whether so many inliers are well beyond the sample that made their model.
constexpr bool hasSupport(std::size_t inliers, int sampleSize) {
    return double(inliers) > 2.5 * sampleSize;
}

namespace detail {

template <class Kernel>
class AcRansac {
public:
    using Model = typename Kernel::Model;

    AcRansac(const Kernel& kernel, const RansacOptions& options)
        : m_kernel(kernel),
          m_options(options),
          m_sampler(kernel.size()),
          m_errors(kernel.size()),
          m_falseAlarms(kernel.size(), Kernel::kSampleSize, Kernel::kMaxModels, kernel.chance(), options.maxError) {}

    std::optional<RansacResult<Model>> run() {
        const int reserved = m_options.maxIterations / 10;
        sampleAll(m_options.maxIterations - reserved);
        if (!m_best)
            return std::nullopt;
        sampleInliers(reserved);
        refineBest();
        if (m_rating.logFalseAlarms >= 0)
            return std::nullopt;
        return std::move(m_best);
    }

private:
    static constexpr double kConfidence = 0.9999;
    static constexpr int kMaxRefinements = 4;

    void sampleAll(int iterations) {
        for (int i = 0; i < iterations && i < samplesForConfidence(); ++i)
            trySample();
    }

    double samplesForConfidence() const {
        if (m_rating.logFalseAlarms >= 0 || !hasSupport(m_rating.inliers, Kernel::kSampleSize))
            return kUnbounded;
        return samplesNeeded(double(m_rating.inliers) / double(m_kernel.size()), Kernel::kSampleSize, kConfidence);
    }

    void sampleInliers(int iterations) {
        bool improved = true;
        for (int i = 0; i < iterations; ++i) {
            if (improved)
                m_sampler.restrictTo(m_best->inliers);
            improved = trySample();
        }
    }

    void refineBest() {
        for (int i = 0; i < kMaxRefinements; ++i) {
            if (!tryModel(m_kernel.refine(m_best->model, m_best->inliers)))
                return;
        }
    }

    bool trySample() {
        bool improved = false;
        for (const Model& model : m_kernel.fit(m_sampler.draw(Kernel::kSampleSize)))
            improved |= tryModel(model);
        return improved;
    }

    bool tryModel(const Model& model) {
        for (Index i = 0; i < m_errors.size(); ++i)
            m_errors[i] = float(m_kernel.squaredError(model, i));
        const FalseAlarms::Rating rating = m_falseAlarms.rate(m_errors);
        if (!(rating.logFalseAlarms < m_rating.logFalseAlarms))
            return false;
        m_rating = rating;
        m_best = RansacResult<Model>{model, {}, std::sqrt(double(rating.squaredThreshold))};
        for (Index i = 0; i < m_errors.size(); ++i) {
            if (m_errors[i] <= rating.squaredThreshold)
                m_best->inliers.push_back(i);
        }
        return true;
    }

    const Kernel& m_kernel;
    RansacOptions m_options;
    RandomSampler m_sampler;
    std::vector<float> m_errors;
    FalseAlarms m_falseAlarms;
    FalseAlarms::Rating m_rating;
    std::optional<RansacResult<Model>> m_best;
};

} // namespace detail

/// Nothing when no model is more than chance. The last tenth of the iterations samples the best model's inliers.
template <class Kernel>
std::optional<RansacResult<typename Kernel::Model>> acRansac(const Kernel& kernel, const RansacOptions& options) {
    if (kernel.size() <= std::size_t(Kernel::kSampleSize))
        return std::nullopt;
    return detail::AcRansac<Kernel>(kernel, options).run();
}

} // namespace multiview
