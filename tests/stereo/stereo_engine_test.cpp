/*
 * Runs the stereo engine on rendered scenes and holds its depths, normals and source probabilities
 * against the known truth. A second group of tests recomputes the window scores and the sweep in
 * doubles, straight from the formulas, and compares them with the engine's tables pixel by pixel.
 * Those tests work out their expectations from the engine's state after it is initialised and
 * before the step under test, because a sweep overwrites what it starts from. The rest covers
 * equal results for different thread counts, refused inputs, progress and the random hypotheses.
 */
#include "stereo/depthmaps/stereo_engine.h"

#include "compute/for_each.h"
#include "stereo/depthmaps/kernels.h"
#include "stereo/errors.h"
#include "support/stereo/rendered_scene.h"

#include <gmock/gmock.h>
#include <hwy/targets.h>
#include <tbb/task_arena.h>

#include <mutex>
#include <random>

namespace stereo::cuda {
namespace {

using Eigen::Vector2d;
using Eigen::Vector3d;
using support::RenderedScene;
using support::StereoJob;

// Sorts its own copy and takes the value at the rounded-down index: a share of 0.5 of four values
// gives the third. An empty list makes at() throw.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size())));
}

template <class Visit>
void forEachInteriorPixel(const View& view, Visit visit) {
    for (int y = kWindowRadius; y < view.height - kWindowRadius; ++y)
        for (int x = kWindowRadius; x < view.width - kWindowRadius; ++x)
            visit(x, y);
}

void expectThePlane(const RefView& result, const RefView& truth) {
    std::vector<double> depthErrors;
    std::vector<double> degrees;
    forEachInteriorPixel(result, [&](int x, int y) {
        if (result.depth(y, x) == 0)
            return;
        depthErrors.push_back(std::abs(result.depth(y, x) / truth.depth(y, x) - 1));
        // Rounding can lift the product of two unit normals above 1, where acos would return NaN.
        degrees.push_back(std::acos(std::min(result.normal(y, x).dot(truth.normal(y, x)), 1.0f)) * 180 / M_PI);
    });
    const double kept = double(depthErrors.size()) / ((result.width - 10) * (result.height - 10));
    EXPECT_GE(kept, 0.95);
    EXPECT_LT(quantile(depthErrors, 0.5), 0.001);
    EXPECT_LT(quantile(depthErrors, 0.95), 0.005);
    EXPECT_LT(quantile(degrees, 0.5), 5);
    // depthErrors holds only interior pixels, so the counts agree only if the whole frame is zero.
    EXPECT_EQ(std::ranges::count(result.depth.pixels(), 0), result.width * result.height - std::ssize(depthErrors))
        << "the frame has depth";
    std::cout << "kept " << kept << ", median depth error " << quantile(depthErrors, 0.5) << ", median normal error "
              << quantile(degrees, 0.5) << " degrees\n";
}

/// Runs `check` with each instruction set that this processor has.
template <class Check>
void forEachInstructionSet(Check check) {
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        // Restricts the dispatch to one target. The call with 0 after the loop lifts this again;
        // otherwise later tests would stay on the last target.
        hwy::SetSupportedTargetsForTest(target);
        check();
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(StereoEngine, RecoversASlantedPlaneFromRolledCamerasOfTwoSizes) {
    const RenderedScene scene({.width = 320, .height = 240});
    scene.workspace->views[3].width = 280;
    scene.workspace->views[3].height = 260;
    const StereoJob job(scene);
    StereoEngine(job.workspace(), job.options).run();
    expectThePlane(*job.ref, *scene.truth(0));
}

TEST(StereoEngine, GivesTheSameMapsForAnyThreadCountAndWithoutTheEarlyExit) {
    const RenderedScene scene({.views = 21, .width = 70, .height = 50});
    const auto mapsWith = [&](int threads, bool earlyExit) {
        StereoJob job(scene);
        job.options.earlyExit = earlyExit;
        tbb::task_arena(threads).execute([&] { StereoEngine(job.workspace(), job.options).run(); });
        return job.ref;
    };
    const auto expected = mapsWith(8, true);
    // Without this, two empty maps would pass as equal.
    EXPECT_GT(expected->depth(25, 35), 0);
    for (const auto& maps : {mapsWith(1, true), mapsWith(8, false)}) {
        EXPECT_TRUE(maps->depth == expected->depth);
        EXPECT_TRUE(maps->normal == expected->normal);
    }
}

TEST(StereoEngine, KernelsOfCudaDevicesRecoverThePlaneToo) {
    const RenderedScene scene({.views = 5, .width = 72, .height = 48, .smallestBaseline = 2, .largestBaseline = 4});
    // Wider sources, since in so small a picture many windows would hang over their borders.
    for (WorkspaceView& source : std::span(scene.workspace->views).subspan(1)) {
        source.width = source.height = 120;
        source.K.col(2).head<2>().setConstant(60);
    }
    const StereoJob job(scene);
    StereoEngine engine(job.workspace(), job.options);
    const Problem& problem = engine.problem();
    engine.initializeRefView();
    compute::forEachOnHost(72 * 48, ComputeInitialColorSimilarities{&problem, 0});
    // Each sweep runs in two row ranges that meet at row 20. The columns go through the first
    // range before the second begins, so the state of a column has to outlast a kernel call.
    for (const Sweep& sweep : engine.sweepSchedule())
        for (const Range rows : {Range{5, 20}, Range{20, sweep.rows(problem) - 5}})
            compute::forEachOnHost(sweep.columns(problem) - 10, SweepColumn{&problem, sweep, rows});
    engine.filter();
    expectThePlane(*job.ref, *scene.truth(0));
}

TEST(StereoEngine, TrustsTheSourcesThatSeeGroundBesideABlock) {
    const Eigen::AlignedBox3f block(Eigen::Vector3f(-1, -1.5f, -2), Eigen::Vector3f(1, 1.5f, 3));
    const RenderedScene scene({.smallestBaseline = 3, .largestBaseline = 5, .block = block});
    const StereoJob job(scene);
    StereoEngine engine(job.workspace(), job.options);
    engine.run();

    const auto truth = scene.truth(0);
    const WorkspaceView& pose = scene.workspace->views[0];
    std::vector<double> errors;
    std::vector<double> probabilities[2];
    forEachInteriorPixel(*truth, [&](int x, int y) {
        const Eigen::Vector3f point = pose.R.transpose() * truth->unprojectPixel(x, y) + pose.C;
        std::vector<bool> sees;
        for (int view = 1; view < 9; ++view)
            sees.push_back(scene.sees(view, point));
        // Keeps ground points that at least two of the eight sources cannot see, since the test
        // compares probabilities of seeing and hidden sources. A pixel the engine left without
        // depth then counts as an error of 1.
        if (std::abs(RenderedScene::heightAboveGround(point)) > 0.01f || std::ranges::count(sees, false) < 2)
            return;
        errors.push_back(std::abs(job.ref->depth(y, x) / truth->depth(y, x) - 1));
        for (int s = 0; s < 8; ++s)
            probabilities[sees[s]].push_back(engine.problem().selectionProbabilities(x, y)[s]);
    });
    ASSERT_GT(errors.size(), 500u);
    EXPECT_LT(quantile(errors, 0.5), 0.003);
    EXPECT_LT(quantile(probabilities[false], 0.5) + 0.3, quantile(probabilities[true], 0.5));
}

TEST(StereoEngine, KeepsNothingOfAFlatPictureAndRefusesImpossibleSourceCounts) {
    StereoJob job(RenderedScene({.views = 4, .width = 40, .height = 30}));
    job.ref->image = Image<float>(40, 30, 0.7f);
    StereoEngine(job.workspace(), job.options).run();
    EXPECT_THAT(job.ref->depth.pixels(), testing::Each(0));

    // The run with 21 views above has 20 sources; one more is refused at construction.
    job.sources.resize(21, job.sources[0]);
    EXPECT_THROW(StereoEngine(job.workspace(), job.options), CudaException);
    job.sources.clear();
    EXPECT_THROW(StereoEngine(job.workspace(), job.options), std::runtime_error);
}

/// What a run tells its progress, in order: "|" for a checkpoint and "+" for each step counted.
struct ProgressTrace : AbstractProgress {
    void checkpoint(int) override {
        const std::lock_guard lock(mutex);
        events += '|';
    }
    void increment(int steps) override {
        const std::lock_guard lock(mutex);
        // A negative count would turn into a huge size if it were not clamped.
        events.append(std::size_t(std::max(steps, 0)), '+');
    }
    std::mutex mutex;
    std::string events;
};

TEST(StereoEngine, CountsThePartsOfItsFirstScoresAndOfEachSweep) {
    const StereoJob job(RenderedScene({.views = 4, .width = 40, .height = 30}));
    ProgressTrace progress;
    StereoEngine(job.workspace(), job.options).run(&progress);
    // The first scores cost about a sweep and were counted in none: a map of some megapixels stood seconds at its
    // start.
    std::string expected(StereoEngine::kPartsOfFirstScores, '+');
    // With 2 parts for the first scores and 3 per sweep the trace would begin ++|+++|+++, so a
    // checkpoint precedes the steps of its sweep. stepCount covers the plus signs alone.
    for (int sweep = 0; sweep < StereoEngine::sweepCount(job.options); ++sweep)
        expected += '|' + std::string(StereoEngine::kPartsPerSweep, '+');
    EXPECT_EQ(progress.events, expected);
    EXPECT_EQ(std::ssize(progress.events),
              StereoEngine::stepCount(job.options) + StereoEngine::sweepCount(job.options));
}

/// The definitions of the score and of a sweep's step, written out in doubles and with nothing saved.
class Definition {
public:
    explicit Definition(const StereoJob& job) : m_job(job), m_Kinv(job.ref->Kinv.cast<double>()) {}

    static Vector3d vectorOf(Float3 v) { return {v.x, v.y, v.z}; }

    Vector3d point(int x, int y, const Plane& plane) const { return double(plane.depth) * m_Kinv * Vector3d(x, y, 1); }

    // Maps a reference pixel into the source by way of the plane. For X on the plane, n.X equals
    // the divisor, so the bracket takes X to R X + t, and the sign and length of n cancel out.
    Eigen::Matrix3d homography(int x, int y, const Plane& plane, const SrcView& source) const {
        const Vector3d n = vectorOf(plane.normal);
        return source.K.cast<double>() *
               (source.R.cast<double>() + source.t.cast<double>() * n.transpose() / n.dot(point(x, y, plane))) * m_Kinv;
    }

    double similarity(int x, int y, const Plane& plane, const SrcView& source) const {
        const Eigen::Matrix3d H = homography(x, y, plane, source);
        const Eigen::Array2d center = (H * Vector3d(x, y, 1)).hnormalized();
        // The centre is held against the largest source size, not the size of this source. A
        // window beyond the border of a smaller source is thus still scored, with the zeros that
        // bilinear reads there.
        if ((center < 0).any() || (center >= m_job.workspace().getMaxSrcSize().cast<double>().array()).any())
            return -1;
        // Each sample is (1, reference, source), so one weighted sum of outer products collects
        // the weights, both means and the second moments. Divided by the sum of weights, less the
        // product of the means, it is the covariance matrix, and entry (1, 2) leads to the
        // correlation.
        Eigen::Matrix3d moments = Eigen::Matrix3d::Zero();
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                const double r = m_job.ref->image(y + dy, x + dx);
                const Vector3d sample(1, r, bilinear(source.image, (H * Vector3d(x + dx, y + dy, 1)).hnormalized()));
                const double weight = gaussian(r - m_job.ref->image(y, x), 0.1) * gaussian(std::hypot(dx, dy), 3);
                moments += weight * sample * sample.transpose();
            }
        }
        moments /= double(moments(0, 0));
        const Eigen::Matrix3d covariance = moments - moments.col(0) * moments.row(0);
        return covariance(2, 2) <= FLT_EPSILON ? -1 : covariance(1, 2) / std::sqrt(covariance(1, 1) * covariance(2, 2));
    }

    double prior(int x, int y, const Plane& plane, const SrcView& source) const {
        const Vector3d X = point(x, y, plane);
        const Vector3d toSource = (source.C.cast<double>() - X).normalized();
        // The angle at the point between the two cameras counts up to 5 degrees. At 2.5 degrees
        // the share is 0.5 and the factor below 1 - 0.25 = 0.75; at 0 degrees it is 0.
        const double shareOfLeastAngle = std::min(std::acos(-toSource.dot(X.normalized())) / (5 * M_PI / 180), 1.0);
        const Eigen::Matrix3d H = homography(x, y, plane, source);
        const Vector2d corners[] = {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}};
        double area = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector2d a = (H * corners[i].homogeneous()).hnormalized();
            const Vector2d b = (H * corners[(i + 1) % 4].homogeneous()).hnormalized();
            // This is the shoelace formula over the mapped corners. A window of unchanged size
            // spans 10 by 10 and gets the factor 100 / 121, about 0.83.
            area += (a.x() * b.y() - a.y() * b.x()) / 2;
        }
        return (1 - std::pow(shareOfLeastAngle - 1, 2)) *
               gaussian(std::acos(toSource.dot(vectorOf(plane.normal))), M_PI / 4) *
               std::min(std::abs(area) / 121, 121 / std::abs(area));
    }

    // The divisor makes the density integrate to 1 over similarities from -1 to 1. The 0.5 in
    // observe is the even density over the same range.
    static double likelihood(double similarity) {
        return gaussian(1 - similarity, 0.6) / (std::sqrt(M_PI / 2) * 0.6 * std::erf(M_SQRT2 / 0.6));
    }
    // A message of 1 becomes 0.99999 and one of 0 becomes 1.001358e-05, so no source is settled
    // for good and later rows can still turn it.
    static double chain(double message) { return 0.99999 * message + 1.001358e-05 * (1 - message); }
    static double combine(double a, double b) { return a * b / (a * b + (1 - a) * (1 - b)); }
    static double observe(double similarity, double message) {
        return likelihood(similarity) * message / (likelihood(similarity) * message + 0.5 * (1 - message));
    }

private:
    static double gaussian(double value, double sigma) { return std::exp(-value * value / (2 * sigma * sigma)); }

    static double bilinear(const Image<float>& image, const Vector2d& position) {
        double value = 0;
        // Neighbours outside the image add 0 and the rest is not scaled up, so values fade out
        // across the border.
        for (const double y : {std::floor(position.y()), std::floor(position.y()) + 1})
            for (const double x : {std::floor(position.x()), std::floor(position.x()) + 1})
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
                    value +=
                        (1 - std::abs(x - position.x())) * (1 - std::abs(y - position.y())) * image(int(y), int(x));
        return value;
    }

    const StereoJob& m_job;
    Eigen::Matrix3d m_Kinv;
};

TEST(StereoEngine, ScoresWindowsAsDefinedWithEveryInstructionSet) {
    const RenderedScene scene({.views = 6, .width = 56, .height = 40, .largestBaseline = 5});
    scene.workspace->views[1].width = 40;
    scene.workspace->views[2].K.topLeftCorner<2, 2>() *= 1.4f;
    scene.workspace->views[3].K.topLeftCorner<2, 2>() *= 2.5f;
    StereoJob job(scene);
    job.options.depthMin = 7;
    StereoEngine engine(job.workspace(), job.options);
    engine.initializeRefView();
    const Problem& problem = engine.problem();

    const Definition definition(job);
    std::vector<double> expected;
    forEachInteriorPixel(*job.ref, [&](int x, int y) {
        for (const auto& source : job.sources)
            expected.push_back(definition.similarity(x, y, problem.normalDepth.get(x, y), *source));
    });
    ASSERT_LT(std::ranges::count(expected, -1), std::ssize(expected) / 2);
    const auto expectTheDefinition = [&] {
        double worst = 0;
        auto next = expected.begin();
        forEachInteriorPixel(*job.ref, [&](int x, int y) {
            // Reading leaves a 9, which no correlation can reach, so an instruction set that
            // writes nothing cannot pass on the scores of the one before. Pixels and sources must
            // come in the same order as in expected.
            for (int s = 0; s < 5; ++s)
                worst = std::max(worst, std::abs(std::exchange(problem.colorSimilarities(x, y)[s], 9) - *next++));
        });
        EXPECT_LT(worst, 1e-3);
    };

    compute::forEachOnHost(56 * 40, ComputeInitialColorSimilarities{&problem, 0});
    expectTheDefinition();
    forEachInstructionSet([&] {
        engine.computeInitialColorSimilarities();
        expectTheDefinition();
    });
}

/// Follows one column of a sweep by the definition, from the state before it.
class ColumnByDefinition {
public:
    // Copies the column's generator and reads the stored hypotheses, so it has to be built before
    // the engine runs this sweep. The whole column is followed here, and steps holds the outcome.
    ColumnByDefinition(const StereoJob& job, const Problem& problem, const Sweep& sweep, int column)
        : m_job(job),
          m_definition(job),
          m_problem(problem),
          m_sweep(sweep),
          m_random(problem.columns[column].random),
          m_forward(Eigen::ArrayXd::Constant(problem.sourceCount, 0.5)),
          m_backward(m_forward) {
        // The backward messages start as if five rows had scored 0 in each source.
        for (int row = 0; row < 5; ++row)
            m_backward = m_backward.unaryExpr([](double m) { return Definition::chain(Definition::observe(0, m)); });
        // Row 4 lies in the frame and is not swept, so row 5 is offered its stored plane.
        Pixel above = sweep.pixel(problem, column, 4);
        Plane plane = problem.normalDepth.get(above.x, above.y);
        for (int row = 5; row < sweep.rows(problem) - 5; ++row) {
            const Pixel pixel = sweep.pixel(problem, column, row);
            plane = choose(pixel, m_definition.point(above.x, above.y, plane), plane.normal);
            steps.push_back({pixel, plane, advance(pixel, scores(pixel, plane))});
            above = pixel;
        }
    }

    struct Step {
        Pixel pixel;
        Plane plane;
        Eigen::ArrayXd probabilities;
    };
    std::vector<Step> steps;

private:
    Eigen::ArrayXd scores(Pixel pixel, const Plane& plane) const {
        return Eigen::ArrayXd::NullaryExpr(m_forward.size(), [&](Eigen::Index s) {
            return m_definition.similarity(pixel.x, pixel.y, plane, *m_job.sources[s]);
        });
    }

    // Moves the forward messages one step on. Each row takes two such steps: drawSources passes
    // the scores of the stored plane, then the constructor those of the chosen one. The result
    // blends the stored probability with the new one: 0.2 and 0.8 give 0.5 at a transition of 0.5.
    Eigen::ArrayXd advance(Pixel pixel, const Eigen::ArrayXd& similarities) {
        Eigen::ArrayXd probabilities(m_forward.size());
        for (int s = 0; s < m_forward.size(); ++s) {
            m_forward[s] = Definition::observe(similarities[s], Definition::chain(m_forward[s]));
            probabilities[s] =
                std::lerp(m_problem.selectionProbabilities(pixel.x, pixel.y)[s],
                          Definition::combine(m_forward[s], m_backward[s]), m_sweep.transitionProbability);
        }
        return probabilities;
    }

    Eigen::ArrayXd drawSources(Pixel pixel, const Plane& current) {
        const Eigen::ArrayXd similarities = scores(pixel, current);
        for (int s = 0; s < m_forward.size(); ++s)
            m_backward[s] = Definition::chain(Definition::observe(similarities[s], m_backward[s]));
        Eigen::ArrayXd weights = advance(pixel, similarities);
        for (int s = 0; s < weights.size(); ++s)
            weights[s] *= m_definition.prior(pixel.x, pixel.y, current, *m_job.sources[s]);

        // One random number places all 15 draws at even distances. At an offset of 0.5 the marks
        // are 1/16 to 15/16, and two sources with shares 0.25 and 0.75 get 4 and 11 draws. The
        // marks rise, so s need not go back, and the check of s + 1 stops it at the last source.
        const double offset = m_random.uniform();
        Eigen::ArrayXd draws = Eigen::ArrayXd::Zero(weights.size());
        for (int i = 0, s = 0; i < 15; ++i, ++draws[s])
            while (s + 1 < weights.size() && weights.head(s + 1).sum() / weights.sum() < (i + 2 * offset) / 16)
                ++s;
        return draws;
    }

    Plane choose(Pixel pixel, const Vector3d& pointAbove, Float3 normalAbove) {
        const Plane current = m_problem.normalDepth.get(pixel.x, pixel.y);
        const Float3 direction = m_problem.unproject(pixel.x, pixel.y);
        const auto limited = [&](double depth) { return clamp(float(depth), m_problem.depthMin, m_problem.depthMax); };
        // Random numbers are drawn for the normal, then the depth, then the sources. Another order
        // would leave the engine's sequence and change the rest of the column.
        const Float3 normal =
            perturbNormal(current.normal, normalized(direction), std::cos(0.35f * m_sweep.perturbation), m_random);
        const float depth = limited(current.depth * (1 + m_sweep.perturbation * (2 * m_random.uniform() - 1)));
        // Cuts this pixel's ray with the plane chosen in the row above: the plane's offset n.P
        // over n.d is the depth.
        const float propagated =
            limited(pointAbove.dot(Definition::vectorOf(normalAbove)) / dot(direction, normalAbove));
        const Eigen::ArrayXd draws = drawSources(pixel, current);
        // The stored plane comes first, then the one from above and three mixes of stored and
        // perturbed values. max returns the first of equals, so the stored plane stays on a tie.
        // Sources without a draw have no say.
        const std::vector<Plane> candidates = {
            current, {normalAbove, propagated}, {normal, depth}, {normal, current.depth}, {current.normal, depth}};
        return std::ranges::max(candidates, {},
                                [&](const Plane& plane) { return (draws * scores(pixel, plane)).sum(); });
    }

    const StereoJob& m_job;
    Definition m_definition;
    const Problem& m_problem;
    Sweep m_sweep;
    RandStateLCG m_random;
    Eigen::ArrayXd m_forward;
    Eigen::ArrayXd m_backward;
};

TEST(StereoEngine, SweepsAsDefinedInAllFourDirections) {
    const StereoJob job(RenderedScene({.views = 7, .width = 26, .height = 20, .smallestBaseline = 0.4f}));
    StereoEngine engine(job.workspace(), job.options);
    engine.initializeRefView();
    engine.computeInitialColorSimilarities();
    const Problem& problem = engine.problem();

    // A near tie may fall either way in floats, and the rest of its column then differs.
    int pixels = 0;
    int agreeing = 0;
    const std::vector<Sweep> schedule = engine.sweepSchedule();
    // Each sweep is predicted from the engine's own state just before it, so a pixel that fell the
    // other way does not spoil the next sweep's prediction.
    for (const Sweep& sweep : std::span(schedule).first(4)) {
        std::vector<ColumnByDefinition::Step> expected;
        for (int column = 5; column < sweep.columns(problem) - 5; ++column)
            std::ranges::copy(ColumnByDefinition(job, problem, sweep, column).steps, std::back_inserter(expected));
        engine.sweep(sweep);
        for (const auto& [pixel, plane, probabilities] : expected) {
            const Plane found = problem.normalDepth.get(pixel.x, pixel.y);
            const Eigen::Map<Eigen::ArrayXf> foundProbabilities(problem.selectionProbabilities(pixel.x, pixel.y), 6);
            agreeing += std::abs(found.depth - plane.depth) < 1e-3 && length(found.normal - plane.normal) < 1e-4 &&
                        (foundProbabilities.cast<double>() - probabilities).abs().maxCoeff() < 0.01;
            ++pixels;
        }
    }
    // Without its frame of 5 pixels, the 26 by 20 image leaves 16 by 10, whichever way a sweep
    // runs.
    EXPECT_EQ(pixels, 4 * 16 * 10);
    EXPECT_GT(agreeing, 0.95 * pixels);
}

TEST(RandomHypotheses, FollowTheirGeneratorAndStayWithinTheirLimits) {
    // The standard generator advances its 48-bit state before returning it, and the upper 24 bits
    // over 2^24 make the number. They fit a float exactly, so equality can be asked.
    std::linear_congruential_engine<std::uint64_t, 25214903917, 11, std::uint64_t(1) << 48> oracle(12345);
    RandStateLCG random{12345};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random.uniform(), std::ldexp(double(oracle() >> 24), -24));

    const Float3 ray = normalized(Float3{0.2f, -0.1f, 1});
    const Float3 edgeOn = normalized(perpendicularTo(ray));
    Float3 sum;
    for (int i = 0; i < 2000; ++i) {
        const Float3 normal = randomNormal(ray, 0.5f, random);
        EXPECT_NEAR(length(normal), 1, 1e-5);
        EXPECT_GE(dot(normal, ray), 0.4999f);
        sum = sum + normal;
        // Turning an edge-on normal by 0.1 could bring it no nearer than pi / 2 - 0.1, about 1.47,
        // to the reverse of the ray. The expected 1.4, the same for each random turn, is a limit
        // to which it is pulled in.
        EXPECT_NEAR(std::acos(-dot(perturbNormal(edgeOn, ray, std::cos(0.1f), random), ray)), 1.4, 1e-4);
    }
    // Normals spread evenly over the cap have cosines spread evenly from 0.5 to 1, so their mean
    // is 0.75 along the ray and the sideways parts cancel.
    EXPECT_LT(length(1 / 2000.0f * sum - 0.75f * ray), 0.03);
}

} // namespace
} // namespace stereo::cuda
