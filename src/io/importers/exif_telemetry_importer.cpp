/*
 * Turns the position, angles and precision in the images' tags into pose priors. `locatedImages`
 * sorts the views into those with a complete position and two lists of names for the messages; the
 * located ones then give the area from which the settings are resolved, and so the coordinate
 * conversion. `import` collects the new priors in a copy and hands it to the scene at the end,
 * with a single signal.
 */
#include "io/importers/exif_telemetry_importer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "crs/converters.h"
#include "io/importers/editable_prior.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using Tags = ImageMetadata::Tags;

constexpr double kDefaultHorizontalPrecision = 10;
constexpr double kDefaultVerticalPrecision = 100;
// Relative to the aircraft, for images that have flight angles but no usable gimbal angles.
constexpr Tags::Angles kStraightDown = {0, -90, 0};

// Refers to data that the image set holds, so the set must not change while one of these is in
// use.
struct LocatedImage {
    const View& view;
    const Tags& tags;
};

struct LocatedImages {
    std::vector<LocatedImage> images;
    /// The file names of the images without tags or without a complete position: those that keep the telemetry they
    /// have, and those that have none.
    QStringList unlocated;
    QStringList unlocatedWithoutTelemetry;

    // False when there is no located image, and so nothing to build an area from. The dereferences
    // rely on `locatedImages` having checked the three values.
    bool addTo(MorvaneCRS::Area::Builder& area) const {
        for (const auto& [view, tags] : images)
            area.add({*tags.longitude, *tags.latitude, *tags.altitude, 0});
        return !images.empty();
    }
};

LocatedImages locatedImages(const MorvaneImageSet& set) {
    LocatedImages located;
    for (const auto& [id, view] : set.bundle()->views) {
        const ImageMetadata::Ptr metadata = set.metadata(view.id_view);
        // Null both when the image has no metadata and when its metadata has no tags.
        const Tags* tags = metadata && metadata->tags() ? &*metadata->tags() : nullptr;
        if (tags && tags->latitude && tags->longitude && tags->altitude)
            located.images.push_back({view, *tags});
        else if (set.bundle()->poses_prior.contains(view.id_pose))
            located.unlocated << QFileInfo(view.image_path).fileName();
        else
            located.unlocatedWithoutTelemetry << QFileInfo(view.image_path).fileName();
    }
    return located;
}

/// Names the first few.
QString unlocatedMessage(const char* text, const QStringList& names) {
    // For 12 names the text receives the full count, 12, and the first ten names followed by an
    // ellipsis.
    constexpr int kNamed = 10;
    QString listed = names.mid(0, kNamed).join(", ");
    if (names.size() > kNamed)
        listed += ", …";
    return QCoreApplication::translate("ExifTelemetryImporter", text).arg(QString::number(names.size()), listed);
}

// Only the tags are converted to upper case, so `model` must be given in upper case.
bool isDjiModel(const Tags& tags, const char* model) {
    return tags.make.toUpper() == "DJI" && tags.model.toUpper() == model;
}

void setAttitude(BundlePosePrior& prior, const Tags::Angles& carrier, const Tags::Angles& relative) {
    prior.setAngles(carrier.yaw, carrier.pitch, carrier.roll);
    prior.setRelative(0, 0, 0, relative.yaw, relative.pitch, relative.roll);
}

/// The gimbal angles of the FC7303 are not usable, and those of the FC7203 are relative to the aircraft.
void takeAngles(const Tags& tags, BundlePosePrior& prior) {
    // An FC7303 is treated as if it had no gimbal angles: its flight angles are used with the
    // camera straight down. With neither kind of angles, the prior keeps those it had.
    const bool hasGimbal = tags.gimbalAngles && !isDjiModel(tags, "FC7303");
    if (hasGimbal && tags.flightAngles && isDjiModel(tags, "FC7203"))
        setAttitude(prior, *tags.flightAngles, *tags.gimbalAngles);
    else if (hasGimbal)
        setAttitude(prior, *tags.gimbalAngles, {});
    else if (tags.flightAngles)
        setAttitude(prior, *tags.flightAngles, kStraightDown);
}

void takePrecision(const Tags& tags, BundlePosePrior& prior) {
    const auto& rtk = tags.rtkStdDev;
    // One deviation that is zero or negative discards all three: 0.02, 0.02 and 0 give the
    // defaults of 10 and 100.
    if (rtk && rtk->longitude > 0 && rtk->latitude > 0 && rtk->height > 0)
        prior.setPositionPrecision(rtk->longitude, rtk->latitude, rtk->height);
    else
        prior.setHorizontalVerticalPrecision(kDefaultHorizontalPrecision, kDefaultVerticalPrecision);
}

bool takeTelemetry(const Tags& tags, const CrsUtils::PointConverter& convert, BundlePosePrior& prior) {
    takeAngles(tags, prior);
    takePrecision(tags, prior);
    // Without a relative altitude in the tags, the height already in the prior stays.
    prior.height_above_ground_level = tags.relativeAltitude.value_or(prior.height_above_ground_level);
    Eigen::Vector3d& position = prior.position;
    // Writes straight into the prior's position, so the prior is of use only when this returns
    // true.
    return convert(*tags.longitude, *tags.latitude, *tags.altitude, position.x(), position.y(), position.z());
}

} // namespace

DsvImporter::Status ExifTelemetryImporter::import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) {
    m_messages.clear();
    const LocatedImages located = locatedImages(*m_images);
    constexpr std::pair<const QStringList LocatedImages::*, const char*> kUnlocated[] = {
        {&LocatedImages::unlocatedWithoutTelemetry,
         QT_TRANSLATE_NOOP("ExifTelemetryImporter", "images_without_position_or_telemetry")},
        {&LocatedImages::unlocated, QT_TRANSLATE_NOOP("ExifTelemetryImporter", "images_without_position")},
    };
    // Runs before the settings are resolved, so the messages are there even when the import goes
    // no further.
    for (const auto& [names, text] : kUnlocated)
        if (!(located.*names).empty()) {
            m_messages << unlocatedMessage(text, located.*names);
            logOut() << m_messages.back().toStdString() << '\n';
        }
    const ResolvedSettings resolved =
        resolveSettings([&](MorvaneCRS::Area::Builder& area) { return located.addTo(area); });
    // Returns before `targetCrs` is written, so the caller's system stays as it was.
    if (!resolved.isGeolocated())
        return DsvImporter::Error;
    if (targetCrs)
        *targetCrs = resolved.targetCrs;

    Bundle& scene = *m_images->bundle();
    const CrsUtils::PointConverter convert = CrsUtils::makeOperationConverter(resolved.operation);
    // Receives the progress when the caller passes none, so the loop needs no null checks.
    Approximator::Root unseen;
    const auto stepper = (progress ? *progress : unseen).stepper(located.images.size());
    const bool allLocated = located.unlocated.empty() && located.unlocatedWithoutTelemetry.empty();
    // The flags add up: three converted images beside one without a position give `Error` and
    // `Success` together, a partial import.
    DsvImporter::Status status = allLocated ? DsvImporter::Empty : DsvImporter::Error;
    // A halt or an exception in the loop leaves the scene's own priors as they were.
    Bundle::ById<BundlePosePrior> priors = scene.poses_prior;
    for (const auto& [view, tags] : located.images) {
        stepper->checkHalt();
        // Starts from the scene's prior, not from the copy being filled: when views share a pose,
        // the last one converted decides it.
        BundlePosePrior prior = editablePrior(scene, view);
        const bool taken = takeTelemetry(tags, convert, prior);
        if (taken)
            priors[view.id_pose] = prior;
        status |= taken ? DsvImporter::Success : DsvImporter::Error;
        stepper->advance();
    }
    if (status.testFlag(DsvImporter::Success)) {
        scene.poses_prior = std::move(priors);
        Q_EMIT scene.posesPriorChanged();
    }
    return status;
}

std::size_t ExifTelemetryImporter::imagesWithPosition() const {
    return locatedImages(*m_images).images.size();
}

// Covers the same images that `import` would convert, read afresh from the tags at each call.
MorvaneCRS::Area ExifTelemetryImporter::dataArea(const MorvaneCRS& crs) const {
    MorvaneCRS::Area::Builder area(crs, true);
    locatedImages(*m_images).addTo(area);
    return area.build();
}
