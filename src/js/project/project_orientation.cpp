// Orienting the photographs, and what needs nothing but their orientation.
#include "dense/undistortion/image_undistorter.h"
#include "js/enums.h"
#include "js/project/project.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "sfm/bundle/bundle_operations.h"

#include <QFileInfo>
#include <QLocale>

#include <set>

namespace Morvane::js {
namespace {

// Without `pairSelection` the optional is empty and equals neither All nor Generic, so the pairs
// come from the telemetry selector, as they do for any further value of the enumeration.
// `flyHeight` reaches that selector alone, as 0 where the key is absent.
std::shared_ptr<AbstractPairSelector> pairSelectorOf(const Options& given) {
    const auto selection = given.enumeration<PairSelection>("pairSelection");
    const double flyHeight = given.number("flyHeight").value_or(0);
    if (selection == PairSelection::All)
        return std::make_shared<PairwisePairSelector>();
    if (selection == PairSelection::Generic)
        return std::make_shared<PreemptivePairSelector>();
    const auto selector = std::make_shared<TelemetryPairSelector>();
    selector->setFlyHeight(flyHeight);
    return selector;
}

MorBundleAdjustmentOptions bundleAdjustmentOptionsOf(const Options& given) {
    MorBundleAdjustmentOptions options;
    options.orientateWithTelemetry = MorBundleAdjustmentOptions::OrientateWithTelemetryData::Never;
    const auto mode = given.enumeration<BundleAdjustmentMode>("mode").value_or(BundleAdjustmentMode::Global);
    // The two flags are tested against the opposite mode, so that a mode which is neither turns
    // both on: Global gives true and false, Incremental false and true, anything else true and
    // true. An absent `mode` counts as Global.
    options.useGlobal = mode != BundleAdjustmentMode::Incremental;
    options.useIncremental = mode != BundleAdjustmentMode::Global;
    options.pairSelector = pairSelectorOf(given);
    // The script gives the features level as an enumeration while the record holds an int, so this
    // key has a reader of its own. Without the key the record keeps its default.
    given.readFields(options, {{"featuresLevel", [&] {
                                    if (const auto level = given.enumeration<FeaturesLevel>("featuresLevel"))
                                        options.featuresLevel = int(*level);
                                }}});
    // Comes after the last assignment, so that the finished record is checked and not a
    // half-filled one.
    checkFields(options);
    return options;
}

/// The stored path, or its file name where the path would lead out of the folder that it is put in.
QString confinedPath(const QString& stored) {
    // Whole path parts are compared, so "a/../b.jpg" is cut to "b.jpg", while "flight/b.jpg" keeps
    // its folder and a name such as "a..b.jpg" passes unchanged.
    const bool escapes = QDir::isAbsolutePath(stored) || stored.split('/').contains("..");
    return escapes ? QFileInfo(stored).fileName() : stored;
}

/// The file below `folder` for each view's copy. Throws when one would replace a photograph or another copy.
std::map<std::uint64_t, QString> copyTargets(const MorvaneImageSet& images, const QDir& folder) {
    // Two spellings of one file must compare equal. The canonical path resolves symbolic links but
    // is empty for a file that does not exist, so a copy still to be written is compared by its
    // cleaned path instead.
    const auto identity = [](const QString& path) {
        const QFileInfo file(path);
        return file.exists() ? file.canonicalFilePath() : QDir::cleanPath(path);
    };
    // Filled with the photographs of all views before the first target is tried, since a copy
    // could also hit the photograph of a view that comes later in the map.
    std::set<QString> taken;
    for (const auto& [id, view] : images.bundle()->views)
        taken.insert(identity(images.imagePath(id)));

    std::map<std::uint64_t, QString> targets;
    for (const auto& [id, view] : images.bundle()->views) {
        targets[id] = QDir::cleanPath(folder.absoluteFilePath(confinedPath(view.image_path)));
        // `insert` reports false for a path already in the set. Stored paths "/a/1.jpg" and
        // "/b/1.jpg" are both cut to "1.jpg", so the second view throws here. Nothing has been
        // written by then.
        if (!taken.insert(identity(targets[id])).second)
            throw plainError(QString("An undistorted image would overwrite '%1'").arg(targets[id]));
    }
    return targets;
}

QString metres(double value) {
    return QLocale().toString(value, 'f', 2);
}

/// What the window warns of a scene placed by its telemetry, on the script's output, in the user's language.
void warnOfPoorPlacement(const Bundle& scene) {
    if (scene.local)
        return;
    // A misaligned scene gets this one note; the residuals and the tilt are not looked at after
    // it.
    if (isPriorDataMisaligned(scene)) {
        tellNotes({Project::tr("prior_data_misaligned")});
        return;
    }
    const PriorResiduals residuals = priorResiduals(scene);
    const std::optional<double> tilt = cameraPlaneTilt(scene);
    // With fewer than three views there is no note, however large the residuals are. The tilt may
    // be empty; it is then left out of the wording below as well.
    if (residuals.views < 3 || !isPlacedPoorly(residuals, tilt))
        return;
    const QString plan = metres(residuals.planRms), height = metres(residuals.heightRms);
    tellNotes({tilt ? Project::tr("poor_gps_placement_tilted").arg(plan, height, QLocale().toString(*tilt, 'f', 0))
                    : Project::tr("poor_gps_placement").arg(plan, height)});
}

} // namespace

// The wrapper is made anew on each call, from the image set and not from a bundle picked out of
// it.
QJSValue Project::currentBundle() const {
    return create<JsBundle>(engine(), native().imageSet());
}

QJSValue Project::bundleAdjustment(const QJSValue& options) {
    return guarded([&] {
        // Read in full before the adjustment starts, so that an option which throws does so before
        // any work on the image set.
        const MorBundleAdjustmentOptions settings = bundleAdjustmentOptionsOf(Options(options));
        Approximator::Root progress;
        BundleAdjustment(native().imageSet()).run(settings, progress);
        // The bundle is fetched from the image set only after the run, because the warning must
        // judge the new placement.
        warnOfPoorPlacement(*native().imageSet()->bundle());
        return currentBundle();
    });
}

QJSValue Project::georeferenceWithTelemetry() {
    return guarded([&] {
        TelemetryOrientation orientation(native().imageSet());
        // A failed orientation gives the script undefined, not an exception, and returns before
        // `apply`, so no result is applied.
        if (!orientation.orientate())
            return QJSValue();
        orientation.apply();
        warnOfPoorPlacement(*native().imageSet()->bundle());
        return currentBundle();
    });
}

void Project::exportUndistortedImages(const QJSValue& folder, const QJSValue& options) {
    guarded([&] {
        const QString path = textOf(engine(), folder);
        const Options given(options);
        const bool centred = given.boolean("normalize_principal_point").value_or(false);
        const bool still = given.boolean("normalize_pose_motion").value_or(false);
        if (path.isEmpty())
            throw plainError("'path' must not be empty");

        const MorvaneImageSet& images = *native().imageSet();
        // All targets are settled before the first folder is made, so a collision throws while the
        // disc is still untouched.
        const auto targets = copyTargets(images, path);
        // A target can keep subfolders from its stored path, so the parent folder of each one is
        // created, with any missing folders above it.
        for (const auto& [id, target] : targets)
            QFileInfo(target).dir().mkpath(".");
        const ImageUndistorter undistorter(*images.bundle(), images.baseDirectory(), centred, still);
        // `at` finds an entry for each view, as the targets were built from the views of the same
        // bundle. The lambda refers to `targets`, which must outlive the run.
        undistorter.run([&](std::uint64_t viewId) { return targets.at(viewId); });
    });
}

} // namespace Morvane::js
