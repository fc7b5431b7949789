/// What the stages of a reconstruction from depth maps cost, from the sizes that the job knows before it begins and
/// those it learns as it goes: the photographs and their depth maps' pixels, the mesh's triangles, the texture's
/// photographs and the true orthophoto's pixels and texels. They weigh the stages' parts of the bar, so that the bar
/// moves as evenly as the work does and the job's rate so far says how long the rest will take. Only their ratios
/// matter; they are wall seconds on eight cores, fitted to the walks of jobs of 18 to 168 photographs at each level, on
/// seven, eight and fifteen cores.
#pragma once

#include "core/progress/remaining_time.h"
#include "dense/dense_reconstruction_options.h"
#include "dense/depthmaps/depthmap_costs.h"
#include "dense/surface/mesh_from_images.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"

#include <QMetaObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class MorvaneImageSet;
class MorvaneMesh;

namespace Approximator {
class Keys;
class Main;
} // namespace Approximator

struct ReconstructionSizes {
    /// The oriented photographs, each of which has a depth map, and the megapixels of each photograph.
    double views = 0;
    double photoMegapixels = 0;
    /// What the depth maps work through: their photographs, their pixels and their sources; none for no depth maps.
    DepthMapWork depthMaps;
    /// The megapixels of each photograph as its texture reads it; 0 for no texture.
    double textureMegapixels = 0;
    /// The mesh's triangles: at first a guess from the depth maps within the most that its simplification leaves, then
    /// what its surface has within that.
    double triangles = 0;
    /// The pixels of the depth maps that have a depth, once they are counted (`learnDepthPixels`); none before.
    double depthPixels = 0;
    /// The true orthophoto's triangles, texels and pixels; none for no orthophoto. At first its frame is the ground
    /// that most landmarks lie on, then that of the mesh's surface.
    std::optional<TrueOrthophotoWork> orthophoto;
    /// Eight, the cores on which the seconds were measured, over the cores that the job has. Each stage has a part that
    /// goes with the cores, which this scales, and one that does not.
    double allCoresShare = 1;
    /// Of each stage after the depth maps, the part that goes with the cores where it is not the stage's own, as on a
    /// machine of the other kind (`onTheOtherKind`).
    std::optional<double> afterTheMapsOnAllCores;
};

/// `allCoresShare` on `cores`.
double allCoresShare(int cores);

/// The sizes before anything is computed. `dense` is null for no depth maps, `mesh` for no mesh; `orthophotoResolution`
/// is in metres a pixel, none for no orthophoto, which is drawn only of a textured mesh.
ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution);
/// Sizes of `views` photographs of `photograph` pixels each, with depth maps at `levelExponent` (that of
/// `DenseReconstructionOptions::levelExponent`) from up to `maxSourceViews` of the others, a mesh of at most
/// `maxTriangles` textured from the photographs at `textureLevel` and a true orthophoto of `orthophoto` pixels, on
/// `cores`: what `reconstructionSizes` finds on such a job.
ReconstructionSizes reconstructionSizes(double views, QSize photograph, float levelExponent, int maxSourceViews,
                                        std::uint64_t maxTriangles, std::uint64_t textureLevel, QSize orthophoto,
                                        int cores);
/// Once the surface is made, before its texture: its triangles within `maxTriangles`, and the frame and triangles of
/// the true orthophoto at `orthophotoResolution`, whose texels are still those that the photographs are foreseen to
/// give.
void learnSurface(ReconstructionSizes& sizes, const MorvaneMesh& surface, std::uint64_t maxTriangles,
                  std::optional<double> orthophotoResolution);
/// The same for a surface of `triangles` whose orthophoto has `orthophoto` pixels.
void learnSurface(ReconstructionSizes& sizes, double triangles, std::uint64_t maxTriangles, QSize orthophoto);
/// Once the depth maps are made, before the surface: the triangles that their `depthPixels`, those that have a depth,
/// foresee within `maxTriangles`, for the texture, the copy and the true orthophoto.
void learnDepthPixels(ReconstructionSizes& sizes, double depthPixels, std::uint64_t maxTriangles);
/// Once the surface's octree is counted, before its optimisation: the triangles that its `leaves` foresee, with the
/// share of the maps' pixels that have a depth where `learnDepthPixels` has counted them, within `maxTriangles`, for
/// the texture, the copy and the true orthophoto.
void learnOctree(ReconstructionSizes& sizes, double leaves, std::uint64_t maxTriangles);
/// Once the mesh is simplified, before its texture: the `triangles` that the texture and the copy work through, within
/// `maxTriangles`. The true orthophoto keeps what the surface told it.
void learnTexturedTriangles(ReconstructionSizes& sizes, double triangles, std::uint64_t maxTriangles);

/// The preparation and the maps, as their own stage weighs them.
double depthMapSeconds(const ReconstructionSizes& sizes);
/// Of those, the preparation's share.
double depthMapPreparationShare(const ReconstructionSizes& sizes);
/// Filtering the depth maps and fusing their points into the cloud.
double cloudFusionSeconds(const ReconstructionSizes& sizes);
/// The surface from the depth maps and its clean-up.
double surfaceSeconds(const ReconstructionSizes& sizes);
/// The surface from depth maps of `mapMegapixels` in all, with its simplification and colours, on eight cores: what
/// its filtering's share is weighed against.
double surfaceSecondsOnEightCores(double mapMegapixels);
/// The simplification, colours and texture of the surface.
double finishingSeconds(const ReconstructionSizes& sizes);
/// Of those, the texture's: 0 for no texture.
double textureSeconds(const ReconstructionSizes& sizes);
/// How long the texture's labelling's cuts, which run on one core, take for each of their seconds on a machine of
/// `pace` (`machinePace`; `MeshTexturizer::setCutsPace`): 1 at the model's pace, and that of the stages after the maps
/// down to the other kind's, whose one core runs at about the same pace under any load. On that kind beside other work
/// `beach`'s cuts took 0.57 to 0.76 of their seconds where its maps measured a pace of 0.25 to 0.53.
double textureCutsPace(double pace);
/// The textured mesh's copy among the results, by the atlases and the mesh that it is foreseen to have; 0 for no
/// texture, whose copy is quick.
double meshCopySeconds(const ReconstructionSizes& sizes);
/// The drawing, 0 for no orthophoto.
double trueOrthophotoSeconds(const ReconstructionSizes& sizes);

/// How far a surface's triangles may lie from those that its depth maps foresee, as a factor either way: `ranch`'s
/// surface at Medium has 1.8 times as many, the rendered flight's 0.7 times.
constexpr double kTrianglesDoubt = 1.8;
/// The triangles of a surface for each pixel of its depth maps that has a depth, over the photographs that are foreseen
/// to see each triangle as the texture's weight foresees them (a share of a small set's photographs, at most 13.6), and
/// how far they may lie from that either way: 0.123 on `beach` at High, whose maps have a depth at 42 % of their
/// pixels, 0.164 and 0.188 on `ranch` at Low and Medium (78 and 92 %). The pixels of depth tell how much of the scene
/// the maps hold, and the photographs that see each piece of it how often they repeat it. The maps' pixels alone
/// foresaw 0.55 to 0.90 of those three surfaces' triangles, and 1.43 times the rendered flight's at Medium; these
/// foresee 0.81 to 1.24 of them.
constexpr double kTrianglesPerSeenDepthPixel = 0.152;
constexpr double kTrianglesDoubtOfTheDepthPixels = 1.3;
/// The triangles of a surface for each leaf of its octree where its depth maps have a depth at every pixel, the power
/// of the share of their pixels that have one by which they are fewer, and how far they may lie from that either way.
/// The surfaces had 0.024 triangles a leaf on `beach` at High, whose maps have a depth at 42 % of their pixels, 0.032
/// and 0.034 on `ranch` at Low and Medium (73 and 91 %), 0.031 and 0.030 on the rendered flight at Low and Medium (90
/// and 96 %): where the maps find a depth at fewer of their pixels, fewer of the octree's leaves hold the surface.
/// One figure for every leaf, 0.0286, foresaw 1.19 times `beach`'s triangles and 0.84 times `ranch`'s at Medium; this
/// foresees 0.94 to 1.09 of those five surfaces'. Where the maps' pixels of depth are not counted, the share is taken
/// as `kUncountedDepthShare`, at which the leaves foresee 0.0286 triangles each.
constexpr double kTrianglesPerOctreeLeafWithDepthEverywhere = 0.0328;
constexpr double kTrianglesPerOctreeLeafDepthSharePower = 1.0 / 3;
constexpr double kUncountedDepthShare = 0.66;
constexpr double kTrianglesDoubtOfTheOctree = 1.2;
/// How far the texture's seconds for each triangle may lie from those weighed, as a factor either way: against the
/// maps' rate the walks' textures took 0.95 to 1.3 times theirs on the machine of the seconds, the most on `ranch` and
/// the flight at Medium, and up to 1.6 times on the other kind.
constexpr double kSecondsPerTriangleDoubt = 1.25;
/// How far the time left may lie from the truth for those doubts: a quarter.
constexpr double kTrianglesTolerance = 0.25;

/// Whether the time left of work weighed `rest` seconds, of which the texture, the mesh's copy and the true orthophoto
/// are foreseen by `sizes`, each of their seconds weighing `afterTheMaps` (`MachinePace::afterTheMaps`), holds within
/// `kTrianglesTolerance` whether they cost `trianglesDoubt` times `kSecondsPerTriangleDoubt` as much as foreseen for
/// the triangles, as that many times the triangles within `maxTriangles` would, or as many times less.
bool holdsWithTheTrianglesDoubt(const ReconstructionSizes& sizes, std::uint64_t maxTriangles, double rest,
                                double afterTheMaps = 1, double trianglesDoubt = kTrianglesDoubt);

/// The seconds above were measured on one kind of machine. On another the depth maps may run twice as fast against
/// them while the stages after the maps run only about as fast as the geometric middle of the maps' pace and the
/// model's: as the maps end, the whole job's rate, which they make, then foresees half the time left. The pace is the
/// maps' seconds over those that their weight foresees for the share done; the stages after them are foreseen to take
/// their seconds times the pace to this power, down to the pace of the other kind (`kPaceOfTheOtherKind`).
constexpr double kPaceExponentAfterTheMaps = 0.5;
/// How far that power may lie either way: on the walks of the other kind of machine, whose maps took 0.46 of their
/// seconds, the stages after them took 0.6 to 0.77 of theirs, powers of 0.34 to 0.66.
constexpr double kPaceExponentDoubt = 0.25;
/// Beyond the other kind's pace the stages after the maps gain less again of what the maps gain: on a third kind of
/// machine, whose maps took 0.135 to 0.16 of their seconds (a pace of 0.16 to 0.19), the stages after them took 0.33
/// to 0.50 of theirs (the fusion 0.23 to 0.68), where the power above, held at the least pace of 0.25 that was taken
/// then, foresaw 0.27 to 0.32: the fusion took 1.8 to 2.5 times its share of the bar, the texture 1.3 to 2.5. Beyond
/// the other kind's pace they take its share times the pace over the other kind's to this power, 0.36 to 0.39 of their
/// seconds there. Each walk's own power lies at 0.19 to 0.58, the least on `ranch` at Medium, whose texture takes 1.2
/// to 2.7 times its share on every kind, the most on `beach` at High: this one weighs the two ends alike. The walks
/// then take 0.87 to 1.18 of what it foresees, about the doubt of the power down to the other kind's pace (1.17 either
/// way), which is kept beyond it; `ranch` at Medium 1.31 to 1.38.
constexpr double kPaceExponentBeyondTheOtherKind = 0.45;
/// The shares of the maps at whose end their pace is measured again, from the maps' start, with more of the maps
/// behind it.
constexpr std::array<double, 2> kPaceMeasuredAt = {0.2, 0.5};
/// The maps' own first seconds, after their preparation, at whose end their pace is first measured: as long as a stage
/// runs before its rate counts for the time left (`RemainingTime::kStageSettling`). Were it measured first at the first
/// of those shares, the stages after the maps would weigh their seconds until then: on a machine whose maps go six
/// times as fast as their seconds and the rest about three times, `beach`'s maps at High held three quarters of the bar
/// for 0.57 of the time, and the job's first estimates, made at the maps' rate over their first fifth, read 0.71 to
/// 0.77 of the time left there and on `ranch` at Medium.
constexpr std::chrono::milliseconds kMapsFirstSeconds = RemainingTime::kStageSettling;
/// On the machine of the seconds the maps took 0.83 to 1.0 of theirs in the walks, as their fit lies within 0.85 to
/// 1.15 of each: a machine is told for another kind only beyond that.
constexpr double kMapsFitSpread = 0.85;
/// The least pace that a measure is taken for: a faster one is a machine of a kind that the seconds cannot speak for.
/// The fastest walked, the third kind, measured 0.16 to 0.19.
constexpr double kLeastPace = 0.15;
/// The pace of the other kind of machine, whose maps took 0.44 to 0.5 of their seconds (`machinePace`).
constexpr double kPaceOfTheOtherKind = 0.54;
/// On the machine of the seconds the stages after the maps went little faster on fifteen cores than on eight (the
/// surface 1.14 times, the texture 1.06, the true orthophoto 1.1); on the other kind the surface and the fusion went
/// 1.35 to 1.45 times as fast, the texture and the true orthophoto 1.0 to 1.5 times from walk to walk: of the surface
/// and the fusion 0.55 to 0.67 goes with the cores there, against 0.3 of the surface on the machine of the seconds. On
/// eight cores, where the seconds were measured, it makes no difference.
constexpr double kAfterTheMapsOnAllCoresOfTheOtherKind = 0.6;

/// `sizes` on a machine of the other kind: its stages after the maps go with the cores as they do there.
ReconstructionSizes onTheOtherKind(ReconstructionSizes sizes);

/// What a part after the maps costs on the job's cores: as the stages go with the cores on the machine of the seconds,
/// and on a machine of the other kind.
struct PartSeconds {
    double onTheModelsKind = 0;
    double onTheOtherKind = 0;

    /// A part that costs `seconds` on either kind.
    static PartSeconds same(double seconds) { return {seconds, seconds}; }
    /// What `cost` foresees of `sizes` on either kind.
    static PartSeconds of(const ReconstructionSizes& sizes,
                          const std::function<double(const ReconstructionSizes&)>& cost);
    PartSeconds operator+(const PartSeconds& other) const {
        return {onTheModelsKind + other.onTheModelsKind, onTheOtherKind + other.onTheOtherKind};
    }
    PartSeconds operator*(double factor) const { return {factor * onTheModelsKind, factor * onTheOtherKind}; }
    /// On a machine of `pace` (`machinePace`): how far it is of the other kind goes by the logarithm of its pace, from
    /// none at the model's pace to all at `kPaceOfTheOtherKind` and beyond.
    double at(double pace) const;
};

/// The pace of this machine against the model's, from `mapsPace`, the maps' seconds over those that their weight
/// foresees, beyond the spread of their own fit. A slower pace is taken for other work beside the job, under which the
/// stages' rates move against each other beyond what any weight foresees (on the walks under load the stages after the
/// maps slowed both less and more than the maps): 1 there.
double machinePace(double mapsPace);

/// Weighs the parts of `parts` after the depth maps at the pace of this machine as their maps measure it, and tells
/// whether the doubt of that pace could put the time left out by more than `kTrianglesTolerance`. `maps` is the part
/// that holds the depth maps, weighed `mapsSeconds` as `depthMapSeconds` weighs them; it is built as they begin, and
/// `clock` tells the time worked since then (the steady clock where none). Until the pace is measured, at the maps'
/// own first seconds and again at `kPaceMeasuredAt`, every part weighs its seconds. Reports come from any thread; the
/// parts are weighed through it from the job's thread. The pace is measured only while the maps run, before any part
/// after them is weighed anew.
class MachinePace {
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    MachinePace(Approximator::Main& parts, std::size_t maps, double mapsSeconds, Clock clock = {});
    MachinePace(const MachinePace&) = delete;
    MachinePace& operator=(const MachinePace&) = delete;
    ~MachinePace();

    /// The share of the maps' part that their preparation weighs (`depthMapPreparationShare`), before any report of
    /// the maps: it reads, undistorts and writes the photographs, which goes at a pace of its own (0.2 to 0.4 of its
    /// seconds where the maps took 0.14 to 0.16 of theirs), so the first measure, of the maps' own first seconds
    /// (`kMapsFirstSeconds`), begins after it. None at first.
    void setPreparation(double share);

    /// Weighs part `index`, which comes after the maps, by `seconds` at this machine's pace. A null name keeps the old
    /// one.
    void setPart(std::size_t index, PartSeconds seconds, const QString& name = {});
    /// The same for a part that costs as much on either kind of machine.
    void setPart(std::size_t index, double seconds, const QString& name = {}) {
        setPart(index, PartSeconds::same(seconds), name);
    }
    /// What a second of the model's after the maps weighs against one of the maps': 1 until their pace is measured.
    double afterTheMaps() const;
    /// The machine's pace as the maps measured it (`machinePace`): 1 until then.
    double pace() const;
    /// Every part's weight together: the maps' and the parts' after them at this machine's pace.
    double seconds() const;
    /// Whether the time left holds within `kTrianglesTolerance` whether the stages after the maps go at the least or
    /// the most share of their seconds that the doubt of the pace leaves (`::holdsWithThePaceDoubt`); until the pace
    /// is measured, whether they go at their seconds or at the fastest pace (`holdsUntilThePaceIsMeasured`); true once
    /// the maps are done, when the stages after them tell their own rate.
    bool holdsWithThePaceDoubt() const;

private:
    void update(double mapsDone);
    /// Measures the pace where it is due at `now`, under the lock; whether it did.
    bool measure(std::chrono::milliseconds now);
    /// Weighs every part after the maps anew; not under the lock, as the parts lock their own.
    void weighAfterTheMaps();

    Approximator::Main& m_parts;
    const std::size_t m_maps;
    const double m_mapsSeconds;
    const Clock m_clock;
    mutable std::mutex m_mutex;
    std::map<std::size_t, PartSeconds> m_afterTheMaps;
    double m_pace = 1;
    double m_mapsDone = 0;
    double m_preparation = 0;
    /// When the maps' part passed its preparation, by `m_clock`; none before.
    std::optional<std::chrono::milliseconds> m_prepared;
    bool m_firstSecondsMeasured = false;
    std::size_t m_measures = 0;
    QMetaObject::Connection m_connection;
};

/// The share of their seconds that the stages after the maps take on a machine whose maps take `pace` times the seconds
/// foreseen: the pace to the power `kPaceExponentAfterTheMaps` down to the other kind's, and beyond it the other kind's
/// share times the pace against the other kind's to the power `kPaceExponentBeyondTheOtherKind`. With `doubt` of -1 or
/// 1, the least and the most that the doubt of the first power, `kPaceExponentDoubt`, leaves.
double paceAfterTheMaps(double pace, double doubt = 0);
/// The weight of `seconds` after the maps, against the maps' own, on a machine whose maps take `pace` times the
/// seconds foreseen (`paceAfterTheMaps`).
double weightAfterTheMaps(double seconds, double pace, double doubt = 0);
/// Whether the time left of `mapsLeft` seconds of the maps and `afterTheMaps` seconds after them, as the model counts
/// them, holds within `kTrianglesTolerance` on a machine whose maps take `pace` times their seconds, whether the stages
/// after them take the least or the most share of their seconds that the doubt of `paceAfterTheMaps` leaves.
bool holdsWithThePaceDoubt(double mapsLeft, double afterTheMaps, double pace);
/// The same before the pace is measured, when the parts after the maps weigh their seconds: whether they could not put
/// the time left out by more than `kTrianglesTolerance` on the fastest machine that the seconds speak for
/// (`kLeastPace`). On the third kind of machine the time left read 0.64 to 0.77 of the truth until the maps measured
/// the pace.
bool holdsUntilThePaceIsMeasured(double mapsLeft, double afterTheMaps);

/// Weighs the parts that the triangles weigh again as the depth maps go, by the share of the pixels of the maps saved
/// so far that have a depth, at the shares of the maps at which their pace is measured (`kPaceMeasuredAt`): on `ranch`
/// at Medium 92 % of them have one, on `beach` at High 42 %, its emptiest first. `maps` is the part that holds the
/// depth maps; `weigh` is told the share, from the thread that reports the maps, after `MachinePace` has measured the
/// pace there where both watch the same part and the pace was made first.
class DepthPixelsForesight {
public:
    using Weigh = std::function<void(double depthShare)>;

    DepthPixelsForesight(Approximator::Main& parts, std::size_t maps, Weigh weigh);
    DepthPixelsForesight(const DepthPixelsForesight&) = delete;
    DepthPixelsForesight& operator=(const DepthPixelsForesight&) = delete;
    ~DepthPixelsForesight();

    /// A map saved, from any thread.
    void mapStored(std::int64_t depthPixels, std::int64_t pixels);

private:
    void update(double mapsDone);

    const Weigh m_weigh;
    std::mutex m_mutex;
    std::int64_t m_depthPixels = 0;
    std::int64_t m_pixels = 0;
    std::size_t m_measures = 0;
    QMetaObject::Connection m_connection;
};

/// Tells the job that its rest is foreseeable only while the doubt of the triangles foreseen cannot put the time left
/// out by more than its tolerance (`holdsWithTheTrianglesDoubt`), from the share of the bar of `parts` that is left,
/// which stands for the work to come by their weights, `seconds` in all: until the texture, weighed by the triangles
/// that it works through, first reports. Once the depth maps' pixels of depth are counted, and again once the
/// surface's octree is, the triangles are doubted only as far as their number for each of those is. Where `pace` weighs
/// the parts, the triangles' seconds weigh at its pace, the parts weigh what it says, and the rest is foreseeable only
/// while its doubt holds too.
class TrianglesForesight {
public:
    TrianglesForesight(Approximator::Main& parts, const ReconstructionSizes& sizes, std::uint64_t maxTriangles,
                       double seconds, const MachinePace* pace = nullptr);
    TrianglesForesight(const TrianglesForesight&) = delete;
    TrianglesForesight& operator=(const TrianglesForesight&) = delete;
    ~TrianglesForesight();

    /// The sizes once `learnDepthPixels` or `learnOctree` has learnt what foresees the triangles better, within
    /// `trianglesDoubt` either way. A doubt larger than the one before keeps that.
    void learnTriangles(const ReconstructionSizes& sizes, double trianglesDoubt);
    void textureWeighed();

private:
    void update(double progress);

    Approximator::Keys& m_keys;
    ReconstructionSizes m_sizes;
    double m_trianglesDoubt = kTrianglesDoubt;
    const std::uint64_t m_maxTriangles;
    const double m_seconds;
    const MachinePace* const m_pace;
    /// Reports come from any thread: once the texture is weighed, none of them says otherwise.
    std::mutex m_mutex;
    bool m_textureWeighed = false;
    QMetaObject::Connection m_connection;
};
