/// One georeferencing job: locates ground control points (GCPs) in the photographs and adjusts the scene to them.
///
///     MorOrientation job(images);
///     job.setGroundControlPoints(points, false);
///     if (job.loadObservations(path) && job.adjust())
///         job.apply();
///
/// The image set changes only in `apply`, so a job can be abandoned. Observations pass through three sets: those that
/// are *confirmed* and the marks that were *identified* make up the *merged* set, which `refresh` completes with
/// predictions and which `adjust` reads. Positions in all three are in the frame of the image set's scene.
///
/// Use a job from one thread at a time, and leave the image set alone meanwhile. An observation of a GCP that has no
/// prior is a `std::out_of_range`; one on a view that is not oriented, or whose photograph the user switched off, is
/// kept and ignored: such a photograph's camera follows the block, as its tie points hold it, but its marks pull
/// nothing.
#pragma once

#include "orientation/exports/gcp_observation_file.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_accuracy.h"
#include "orientation/georeferencing/gcp_adjustment.h"
#include "orientation/georeferencing/gcp_replacement.h"
#include "orientation/georeferencing/gross_marks.h"
#include "orientation/georeferencing/point_pairs.h"
#include "orientation/targets/target_detector.h"
#include "project/images/image_set.h"
#include "sfm/bundle/bundle_operations.h"

#include <QPointF>

#include <optional>

/// Position, name, whether it is a validation point, and its kind of target.
using GroundControlPointInput = BundleGroundControlPointPrior;

class MorOrientation : public QObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorOrientation>;

    /// Starts with the GCPs and observations that the image set has.
    explicit MorOrientation(MorvaneImageSet::Ptr imageSet, QObject* parent = nullptr);

    const MorvaneImageSet::Ptr& imageSet() const { return m_imageSet; }
    /// The working copy of the scene, which is georeferenced once `adjust` has succeeded.
    const Bundle::Ptr& bundle() const { return m_bundle; }
    const GcpPriors& groundControlPointPriors() const { return m_bundle->ground_control_points_prior; }
    /// After `adjust`, triangulated in project coordinates: a prior's position minus this one is that GCP's error.
    const GcpRecords& groundControlPoints() const { return m_bundle->ground_control_points; }
    const GcpRecords& confirmedObservations() const { return m_confirmedObservations; }
    const GcpRecords& identifiedMarks() const { return m_identifiedMarks; }
    const GcpRecords& mergedObservations() const { return m_mergedObservations; }

    /// Forgets all observations. A GCP's id is its index in the list. In a `local` frame telemetry is never used.
    void setGroundControlPoints(const std::vector<GroundControlPointInput>& points, bool local);
    /// Takes the new list of `replacement`: the points that it keeps keep their marks, those of the others go.
    void replaceGroundControlPoints(const GcpReplacement& replacement, bool local);

    /// Rebuilds the merged set. Once the scene can be placed, every GCP gets a disabled, automatic observation in each
    /// further view that should show it.
    void refresh();

    /// Triangulates, or with one usable observation intersects its ray with the landmarks around it.
    bool estimateGcpPosition(BundleGroundControlPoint& point) const;

    // Locating: these change the confirmed set and the marks, and the merged set follows.

    void setObservation(std::uint64_t gcpId, std::uint64_t viewId, const QPointF& pixel);
    void clearGcpMarks(std::uint64_t gcpId);
    /// Forgets all observations and marks, and predicts none.
    void clear();
    bool hasEnabledObservation(std::uint64_t gcpId) const;
    /// The GCP other than `gcpId` that has an enabled mark in the view within a few pixels of `pixel`. Two points
    /// cannot be seen at one place, so the window places no second mark there.
    std::optional<std::uint64_t> otherMarkAt(std::uint64_t gcpId, std::uint64_t viewId, const QPointF& pixel) const;
    /// Replaces all observations. False, with nothing changed, when the file is unreadable or has no usable line.
    bool loadObservations(const QString& path);
    /// The lines that the last `loadObservations` could not use.
    const std::vector<SkippedObservationLine>& skippedObservationLines() const { return m_skippedLines; }

    /// Searches all photographs for AprilTags. Enabled observations are kept, and detections that disagree with the
    /// others are then disabled: `adjust` judges the marks that were there. Throws `StopError`.
    void detectAutomaticTargets(Approximator::Proxy& progress);

    /// A click on a target whose GCP the user does not know. The four newest are kept, and identified by their layout.
    void addUnknownMark(std::uint64_t viewId, const QPointF& pixel);
    void identifyMarks();
    bool hasIdentifiedMark(std::uint64_t gcpId) const { return m_identifiedMarks.contains(gcpId); }
    /// Where to draw the marks on a view, as long as they are not identified.
    std::vector<QPointF> unknownMarkPositions(std::uint64_t viewId) const;
    void confirmUnknownMarks();
    void clearUnknownMarks();

    // Verifying: these work on the merged set alone, so the next `refresh` discards their changes.

    void setObservationEnabled(std::uint64_t gcpId, std::uint64_t viewId, bool enabled);
    void setObservationPosition(std::uint64_t gcpId, std::uint64_t viewId, const QPointF& pixel);
    /// Searches for circles and squares around their observations and predictions: a target found moves its mark onto
    /// it and enables a prediction, a prediction without one, or one that disagrees with the others, is disabled, and
    /// marks placed by the user stay enabled: `adjust` judges them. Does nothing while the scene cannot be placed.
    /// Throws `StopError`.
    void detectSemiAutomaticTargets(Approximator::Proxy& progress);
    void updateManualTargets();
    bool hasTargetKind(GcpDetectionKind kind) const;
    /// Ascending; predictions count.
    std::vector<std::uint64_t> observedViews() const;
    /// Whether the marks in a view count: it is oriented, and its photograph is not switched off.
    bool isViewInUse(std::uint64_t viewId) const { return scene().isViewOriented(viewId); }
    bool exportObservations(const QString& path) const;

    // Placing the scene.

    /// From the scene to project coordinates, by the merged set or else by the confirmed and identified ones. Telemetry
    /// helps out when fewer than three GCPs are located. Nothing for too few points, or for points on one line.
    std::optional<multiview::Similarity3> computeTransform(bool includeValidation, bool useMerged) const;
    bool canComputeTransform(bool useMerged) const { return computeTransform(false, useMerged).has_value(); }
    /// Surveyed minus located position by GCP id, in project units, with the scene placed but not adjusted.
    Bundle::ById<Eigen::Vector3d> estimatedGcpErrors() const;
    /// What must be added to positions from the telemetry to agree with the GCPs.
    std::optional<Eigen::Vector3d> telemetryToGcpOffset() const;

    /// Georeferences the working copy, always starting from the image set's scene. Marks that `findGrossMarks` finds
    /// are left out first. Each GCP moves under a prior at its surveyed position, as far as its accuracy allows: its
    /// own, or else one drawn from the middle misfit of the closed-form fit. False, with nothing changed, when the GCPs
    /// are too few or on one line, when some contradict the others grossly or two fit each other's marks, when the
    /// adjustment tears the block to meet them, or when the solver fails. A torn block costs up to three adjustments
    /// more, each with one GCP left out, to find one without which it holds.
    /// `haltCheck` blocks while its job is paused and throws `StopError` once it is stopped; a default one never halts.
    [[nodiscard]] bool adjust(const Approximator::HaltCheck& haltCheck = {});
    /// The same, reporting to `progress` as the solver comes towards its end, and halting with its job.
    [[nodiscard]] bool adjust(Approximator::Proxy& progress);
    /// The points whose marks, placed, identified or reviewed, show them in one oriented photograph only: they need a
    /// second to be located, and `adjust` cannot use them. Ascending.
    std::vector<OneMarkPoint> oneMarkPoints() const;
    /// After `adjust`, those of `groundControlPoints` that it could not use for that reason.
    std::vector<OneMarkPoint> adjustedOneMarkPoints() const;
    /// Why the last `adjust` failed, for the user, with the marks that it left out and the points marked in one
    /// photograph only; empty when it did not. Lengths are shown divided by `unitFactor`
    /// and followed by `unitSymbol`.
    QString adjustmentError(double unitFactor = 1, const QString& unitSymbol = "m") const;

    /// After `adjust` refused contradictory GCPs: the GCPs that the fit uses, those that contradict most first, with
    /// their surveyed position minus the position that a fit gives them, in project units. The refusal names the first
    /// `namedContradictions`. Where the adjustment tore the block, those that pull it hardest come first, and the one
    /// named is the one that, left out, lets the adjustment succeed.
    const std::vector<GcpDeviation>& contradictions() const { return m_contradictions; }
    std::size_t namedContradictions() const { return m_namedContradictions; }
    /// After `adjust` tore the block: the GCPs left out in turn to mend it, in that order. When none did, the refusal
    /// names them all and blames none.
    const std::vector<std::uint64_t>& triedWhenTorn() const { return m_triedWhenTorn; }

    /// Since the last `adjust` that got as far as the solver: the accuracy of every GCP and validation point, in
    /// project units, and the one drawn from the misfit for those whose list gives none.
    const Bundle::ById<double>& accuracies() const { return m_accuracies; }
    /// Since the last `adjust` that got as far as the GCPs' fit: the marks that it left out, as they lie far from where
    /// their point lies. They stay in the job's sets, and in the image set after `apply`, switched off, to be
    /// corrected.
    const std::vector<GrossMark>& leftOutMarks() const { return m_leftOutMarks; }
    /// After a successful `adjust`: every mark of the GCPs and validation points that takes part or was left out, worst
    /// first, with the distance in pixels from where the photograph shows its point, within its frame or beside it;
    /// the marks of points that could not be located come last.
    std::vector<MarkResidual> markResiduals() const;
    double drawnAccuracy() const { return m_drawnAccuracy; }
    /// After a successful `adjust`: each located GCP and validation point, worst first, with its residual.
    std::vector<GcpDeviation> residuals() const;
    /// After a successful `adjust`, for the user, as `::adjustmentWarnings` says them of the adjusted scene: the marks
    /// left out, the points marked in one photograph only, the points whose residual is longer than their accuracy,
    /// worst first, and the cameras whose focal length moved more than 5 % from the photographs' tags. Empty when all
    /// is well.
    QStringList adjustmentWarnings(double unitFactor = 1, const QString& unitSymbol = "m") const;

    /// Copies the working copy into the image set. This ends the job.
    void apply();

    /// The GCPs and observations that `keepMarks` would store: the marks placed, loaded, detected and reviewed, and the
    /// predictions that the review enabled; not those that are only predicted.
    GcpRecords marksToKeep() const;
    /// Whether `keepMarks` would change the image set's GCPs or their observations.
    bool hasMarksToKeep() const;
    /// Stores the GCPs, their frame and `marksToKeep` in the image set, without adjusting the scene. This ends the job.
    void keepMarks();

private:
    /// The image set's scene as the GCPs see it: `photographsInUse`.
    const Bundle& scene() const { return *m_inUse; }
    const Bundle& storedScene() const { return *m_imageSet->bundle(); }
    /// The working copy as the GCPs see it.
    Bundle::Ptr adjustedInUse() const;
    std::optional<multiview::Similarity3> transformFrom(const GcpRecords& records, bool includeValidation) const;
    /// Adds telemetry to too few GCPs, unless the frame is local.
    std::optional<multiview::Similarity3> completedFit(PointPairs& pairs) const;
    /// The merged set without the marks that `findGrossMarks` finds, which it keeps in `m_leftOutMarks`.
    GcpRecords withoutGrossMarks();
    /// Names the left-out marks for the user; empty without them.
    QString leftOutMarksNote() const;
    QString refusal(double unitFactor, const QString& unitSymbol) const;
    const BundleGroundControlPoint* locatedRecord(std::uint64_t gcpId) const;
    Eigen::Vector3d expectedPosition(std::uint64_t gcpId, const multiview::Similarity3& projectToScene) const;
    void addPredictions(const multiview::Similarity3& projectToScene);
    void refineTargetsInImage(const cv::Mat& image, std::uint64_t viewId, const multiview::Similarity3& projectToScene,
                              const Approximator::Proxy& progress);
    GcpAdjustmentResult tryAdjustment(const Approximator::HaltCheck& haltCheck,
                                      std::shared_ptr<Approximator::Stepper> progress);
    /// Into `adjusted`, the scene adjusted to the GCPs of `used` as `adjustToGcps` does.
    GcpAdjustmentResult adjustedWith(Bundle& adjusted, const GcpRecords& used, const multiview::Similarity3& placement,
                                     const Bundle::ById<double>& accuracies, const Approximator::HaltCheck& haltCheck,
                                     std::shared_ptr<Approximator::Stepper> progress) const;
    /// After the adjustment with `used` tore the block: leaves out one GCP at a time, those that pull hardest by
    /// `robustMisfits` first, until one adjustment succeeds, and holds the contradictions for the refusal.
    void findWhatTore(const GcpRecords& used, std::vector<GcpDeviation> robustMisfits,
                      const Approximator::HaltCheck& haltCheck);
    void holdContradictions(std::vector<GcpDeviation> worstFirst, std::size_t named, bool blockTorn);
    /// Whether `placement` turns the block over where its telemetry, if any, does not: the cameras would then look up
    /// from below the ground that they photograph.
    bool turnsBlockOver(const multiview::Similarity3& placement) const;

    MorvaneImageSet::Ptr m_imageSet;
    Bundle::Ptr m_inUse;
    Bundle::Ptr m_bundle;
    Bundle::ById<std::vector<std::uint64_t>> m_landmarksByView;
    std::vector<BundleGroundControlPoint> m_unknownMarks; ///< Oldest first.
    GcpRecords m_confirmedObservations;
    GcpRecords m_identifiedMarks;
    GcpRecords m_mergedObservations;
    std::map<GcpDetectorType, std::unique_ptr<TargetDetectors::AutomaticTargetDetector>> m_automaticDetectors;
    GcpAdjustmentResult m_lastResult = GcpAdjustmentResult::Adjusted;
    std::vector<GcpDeviation> m_contradictions;
    std::size_t m_namedContradictions = 0;
    bool m_blockTorn = false; ///< Whether the contradiction showed only in the adjustment.
    bool m_swapped = false;   ///< Whether the two named fit each other's marks.
    std::vector<std::uint64_t> m_triedWhenTorn;
    std::vector<GrossMark> m_leftOutMarks;
    Bundle::ById<double> m_accuracies;
    double m_drawnAccuracy = 0;
    std::vector<SkippedObservationLine> m_skippedLines;
};
