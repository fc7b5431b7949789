/*
 * Finds out which attributes a cloud really carries and turns those that its file does not get
 * into messages. The writer's `CloudFileContents` decides which attributes are worth looking for,
 * and one parallel scan answers for all of them as a set of bits. Normals take no part in the
 * scan, as the cloud itself says whether it has them. Each bit is then matched with the writer's
 * answer to choose between the "not held" and the "not chosen" message.
 */
#include "io/formats/cloud_save_notes.h"

#include "core/files/file_error.h"
#include "project/cloud/point_cloud.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <functional>

namespace io {
namespace {

constexpr const char* kColorsNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_colors_not_written");
constexpr const char* kColorsNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_colors_not_chosen");
constexpr const char* kNormalsNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_normals_not_written");
constexpr const char* kNormalsNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_normals_not_chosen");
constexpr const char* kClassesNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_classes_not_written");
constexpr const char* kIntensitiesNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_intensities_not_written");
constexpr const char* kReturnsNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_returns_not_written");
constexpr const char* kGpsTimesNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_gps_times_not_written");
constexpr const char* kGpsTimesNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_gps_times_not_chosen");

/// The return byte of a point that is the only return of one, which a file without returns gives.
constexpr std::uint8_t kOnlyReturn = 1;

/// Which attributes the shown points carry, as bits.
constexpr unsigned kColors = 1;
constexpr unsigned kClasses = 2;
constexpr unsigned kIntensities = 4;
constexpr unsigned kReturns = 8;
constexpr unsigned kGpsTimes = 16;

/// Looks only for the attributes in `wanted`, in one pass over the shown points.
unsigned carriedAttributes(const MorvanePointCloud& cloud, unsigned wanted) {
    // Also protects the read of the first point's colour below.
    if (cloud.size() == 0)
        return 0;
    // An attribute without an array is dropped from `wanted`. The scan then does not read the
    // array, and does not go through all points in search of a bit that cannot turn up.
    if (!cloud.hasIntensity())
        wanted &= ~kIntensities;
    if (!cloud.hasReturns())
        wanted &= ~kReturns;
    if (!cloud.hasGpsTimes())
        wanted &= ~kGpsTimes;
    // All ranges compare with this one colour, so two ranges that are each of a single but
    // different colour still give the colour bit.
    const QRgb first = cloud.point(0).color;
    const auto scan = [&](const tbb::blocked_range<std::size_t>& range, unsigned found) {
        // Stops as soon as everything wanted is found. With nothing wanted, 0 equals 0 and no
        // point is read.
        for (std::size_t i = range.begin(); i < range.end() && found != wanted; ++i) {
            const PointXYZRGBL& point = cloud.point(i);
            found |= (point.color != first ? kColors : 0) | (point.classCode() != MorvanePointCloud::NA ? kClasses : 0);
            if (wanted & kIntensities)
                found |= cloud.intensity()[i] != 0 ? kIntensities : 0;
            if (wanted & kReturns)
                found |= cloud.returns()[i] != kOnlyReturn ? kReturns : 0;
            if (wanted & kGpsTimes)
                found |= cloud.gpsTimes()[i] != 0 ? kGpsTimes : 0;
            // Colours and classes are tested even when unwanted. Without this mask, a search for
            // classes alone (2) that also met a second colour would hold 3, never equal 2, and run
            // to the end of its range.
            found &= wanted;
        }
        return found;
    };
    // The ranges' bits are joined by "or", with 0 as the neutral start, so it does not matter how
    // the points are split.
    return tbb::parallel_reduce(tbb::blocked_range<std::size_t>(0, cloud.size()), 0u, scan, std::bit_or<>());
}

// The message keys for one attribute. `notHeld` takes the format's name, `notChosen` takes no
// argument.
struct PartNotes {
    const char* notHeld;
    /// Null where no option leaves the attribute out.
    const char* notChosen = nullptr;
};

} // namespace

QStringList cloudLeftOutNotes(const MorvanePointCloud& cloud, const QString& format,
                              const CloudFileContents& contents) {
    const std::pair<CloudPart, unsigned> parts[] = {{contents.colors, kColors},
                                                    {contents.classes, kClasses},
                                                    {contents.intensities, kIntensities},
                                                    {contents.returns, kReturns},
                                                    {contents.gpsTimes, kGpsTimes}};
    unsigned wanted = 0;
    // Kept attributes are not searched for, so a file that keeps all five costs no scan.
    for (const auto& [part, bit] : parts)
        wanted |= part == CloudPart::Kept ? 0u : bit;
    const unsigned carried = carriedAttributes(cloud, wanted);

    QStringList notes;
    const auto add = [&](CloudPart part, bool has, PartNotes keys) {
        if (!has || part == CloudPart::Kept)
            return;
        // An attribute marked `NotChosen` that has no such message, as classes here, falls back to
        // the "not held" one.
        if (part == CloudPart::NotChosen && keys.notChosen)
            notes << loadSaveMessage(keys.notChosen);
        else
            notes << loadSaveMessage(keys.notHeld, {format});
    };
    add(contents.colors, carried & kColors, {kColorsNotHeld, kColorsNotChosen});
    add(contents.normals, cloud.size() > 0 && cloud.hasNormals(), {kNormalsNotHeld, kNormalsNotChosen});
    add(contents.classes, carried & kClasses, {kClassesNotHeld});
    add(contents.intensities, carried & kIntensities, {kIntensitiesNotHeld});
    add(contents.returns, carried & kReturns, {kReturnsNotHeld});
    add(contents.gpsTimes, carried & kGpsTimes, {kGpsTimesNotHeld, kGpsTimesNotChosen});
    return notes;
}

void tellCloudLeftOut(LoadSaveStatus& status, const MorvanePointCloud& cloud, const QString& format,
                      const CloudFileContents& contents) {
    // A failed save wrote no file to describe, so the scan is spared too.
    if (!status.failed())
        status.messages << cloudLeftOutNotes(cloud, format, contents);
}

} // namespace io
