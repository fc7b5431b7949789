/// What the stages of an orientation cost, in seconds on eight cores as walks of the window took them, from what is
/// known of the job when each is weighed: they weigh the stages on the job's bar, so that its rate so far tells how
/// long the rest takes.
#pragma once

#include "orientation/pairs/pair_selector.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

/// The cores on which the costs below were measured.
constexpr double kMeasuredCores = 8;
/// What `seconds` of work measured on `kMeasuredCores` takes on `cores`, where the work runs on all cores: in
/// proportion, with the cores that the job really has (on `beach` fifteen cores shared with other tests took 0.64 of
/// the time that eight took, and seven shared with builds 4.6 times as long).
double onCores(double seconds, double cores);

/// Finding `features` in all on photographs of so many `megapixels` in all, on all cores: the scale spaces take a time
/// that grows with the pixels, the descriptors one that grows with the features.
double featureExtractionSeconds(double megapixels, double features);

/// Structure from motion on photographs with so many `features` in all, mostly on one core, up to the adjustment again
/// from the remembered focal lengths. Its adjustments grow with the observations, which the verified `matches` of all
/// pairs foretell; without them the photographs are taken to match as those of a real survey usually do.
double structureFromMotionSeconds(double views, double megapixels, double features,
                                  std::optional<double> matches = std::nullopt);

/// Colouring the landmarks, which reads the photographs of so many `megapixels` in all, one after another: a part of
/// `structureFromMotionSeconds`, which the walks' times of the whole stage hold.
double landmarkColouringSeconds(double megapixels);

/// Removing the orientation's working files once it is done, which are mostly the photographs' `features` found in all:
/// 0.3 s for the rendered flight's 168 photographs of 20,000 features each, 1.6 s on a machine under a load of 25.
double workingFilesRemovalSeconds(double features);

/// The adjustment of an oriented block to its telemetry, on photographs of so many `megapixels` in all: a few seconds
/// on the rendered flight's 1,600 megapixels, where an adjustment of structure from motion took minutes.
double telemetryAdjustmentSeconds(double megapixels);

/// Matching a pair compares each feature of one photograph with those of the other that share its hash, and then
/// verifies the putative matches, which takes all its iterations on pairs that do not overlap: so its time grows with
/// the product of their features, on top of what each pair costs. On photographs of 20,000 features that is about
/// 0.015 s a pair, on those of a thousand 0.003 s.
double matchingSeconds(double firstFeatures, double secondFeatures);

/// Before its pairs are matched, the features of each photograph are read twice, on all cores: once to take the mean of
/// their descriptors, which centres the hashes of all photographs, and once in its batch to hash them, which costs some
/// thirty times as much. Each costs a little for the photograph and more for its `features`: together a second or so
/// on the rendered flight, and several under load, so they move the bar too. The walks' times that `matchingSeconds`
/// was fitted to hold them.
double featuresReadingSeconds(double features);
double featuresHashingSeconds(double features);

/// The verified matches of all the pairs of a job, foreseen from those of a sample of them, and how far that forecast
/// may be out: pairs differ by hundreds of times, from neighbours that share most of their ground to pairs that share
/// none, and the first few pairs sampled tell little of the rest. Not thread-safe.
class MatchesSample {
public:
    void add(double matches);
    std::size_t size() const { return m_count; }
    double sum() const { return m_sum; }
    /// None before the first pair.
    std::optional<double> foreseen(std::size_t pairs) const;
    /// One standard error of `foreseen`: as large as the forecast itself while one pair is known, or while all the
    /// pairs but one had no matches, and none once every pair is counted or before the first.
    double doubt(std::size_t pairs) const;

private:
    std::size_t m_count = 0;
    double m_sum = 0;
    double m_squares = 0;
};

/// The verified matches of all the pairs of a job, foreseen from samples of groups of them that each stand for their
/// own group alone, and how far that forecast may be out. A group that no pair of it has told yet counts as many
/// matches a pair as the pairs told of all groups, and stands in doubt by all of them: the pairs of photographs that
/// lie near each other are told first and share many times the matches of the others, which they cannot tell. Not
/// thread-safe.
class GroupedMatchesSample {
public:
    /// The count of pairs in each group.
    explicit GroupedMatchesSample(std::vector<std::size_t> groupSizes);

    void add(std::size_t group, double matches);
    std::size_t size() const { return m_count; }
    /// None before the first pair.
    std::optional<double> foreseen() const;
    /// One standard error of `foreseen`, each group's as `MatchesSample::doubt` has it, and that of a group with no
    /// pair told as large as its share of the forecast.
    double doubt() const;

private:
    double meanOfAll() const;

    std::vector<std::size_t> m_sizes;
    std::vector<MatchesSample> m_groups;
    std::size_t m_count = 0;
    double m_sum = 0;
};

/// How far the time left may lie from the truth for the doubt of the matches foreseen: one standard error of them
/// (about two times in three the forecast lies nearer) may put it out by no more than this share.
constexpr double kForeseenMatchesTolerance = 0.1;
/// Whether a time left of `rest` seconds of work holds within `kForeseenMatchesTolerance` while the matches foreseen,
/// which weigh structure from motion, may be out by `doubt`.
bool holdsWithTheMatchesDoubt(double rest, double doubt);

/// The time to match the pairs of a job, foreseen from the features found so far: a photograph whose features are not
/// found yet counts as many as the mean of those that are, or as `usualFeatures` while none is; until the pairs are
/// known, each photograph is paired with `usualPairsPerView` others. Thread-safe.
class MatchingForecast {
public:
    static constexpr double kUsualPairsPerView = 24;

    MatchingForecast(std::size_t views, double usualFeatures) : m_views(views), m_usualFeatures(usualFeatures) {}

    void setPairs(const ViewPairs& pairs);
    void setFeatures(std::uint64_t viewId, std::size_t count);
    double seconds() const;
    /// The features of all photographs, those not found yet counted as above.
    double foreseenFeatures() const;

    /// One pair was matched, with so many verified matches. True every sixteenth pair and at the last: often enough to
    /// tell the job.
    bool addMatched(std::size_t matches);
    /// The verified matches of all pairs, foreseen from those matched so far; none before the first is matched.
    std::optional<double> foreseenMatches() const;
    /// How far they may be out (`MatchesSample::doubt`).
    double foreseenMatchesDoubt() const;
    /// The verified matches of all pairs, and how far they may be out, where another forecast, `others` of all pairs
    /// with a doubt of `othersDoubt`, stands for the pairs not matched yet: those matched so far count as they came.
    /// The matching's first pairs, of the first photographs, are no even sample of all. None before the pairs are
    /// known.
    std::optional<std::pair<double, double>> foreseenMatchesBeside(double others, double othersDoubt) const;

private:
    double featuresOf(std::uint64_t viewId, double unknown) const;

    mutable std::mutex m_mutex;
    std::size_t m_views;
    double m_usualFeatures;
    std::optional<ViewPairs> m_pairs;
    std::map<std::uint64_t, double> m_features;
    double m_featureSum = 0;
    MatchesSample m_matched;
};
