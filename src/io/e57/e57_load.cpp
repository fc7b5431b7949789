/*
 * Reads the scans and the spherical images of an E57 file into a point cloud and a group of
 * external views. Each scan gets its own `ScanReader`, which receives batches of columns from
 * `e57::File`, places the points by the scan's pose and appends them to the one cloud.
 * `readE57Scans` then settles whether the cloud keeps its intensities and returns, which it can
 * tell only after the last scan. The loading functions at the end combine these steps.
 */
#include "io/e57/e57_file.h"
#include "io/e57/e57_format.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "project/cloud/point_cloud.h"
#include "project/views/external_view.h"

#include <QLocale>
#include <QtMath>

#include <algorithm>

using e57::Node;

namespace {

// Indices into the columns of a batch, in the order of `columnNames`. The flag of a triple has to
// follow its three values directly, as `hasValidTriple` looks for it at `first + 3`, and the
// colours have to be adjacent, as `append` counts up from `kRed`.
enum Column {
    kX,
    kY,
    kZ,
    kCartesianInvalid,
    kRange,
    kAzimuth,
    kElevation,
    kSphericalInvalid,
    kRed,
    kGreen,
    kBlue,
    kColorInvalid,
    kIntensity,
    kIntensityInvalid,
    kReturnIndex,
    kReturnCount
};

QStringList columnNames() {
    return {"cartesianX",     "cartesianY",         "cartesianZ",         "cartesianInvalidState",
            "sphericalRange", "sphericalAzimuth",   "sphericalElevation", "sphericalInvalidState",
            "colorRed",       "colorGreen",         "colorBlue",          "isColorInvalid",
            "intensity",      "isIntensityInvalid", "returnIndex",        "returnCount"};
}

constexpr QRgb kUncolored = qRgb(100, 100, 100);
constexpr const char* kIntensitiesNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "e57_intensities_not_kept_note");
constexpr const char* kReturnsNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "e57_returns_not_kept_note");
/// So many points take about as long to read as one panorama.
constexpr double kPointsPerImage = 12500;

const Node& required(const Node& parent, const QString& name) {
    if (const Node* child = parent.optionalChild(name))
        return *child;
    throw DamagedFile("The E57 file lacks " + name.toStdString());
}

// What a pose lacks is taken from the identity: w is 1, all else 0. The translation here and the
// points in `append` both pass through `fromFile`, so the pose acts on lengths of one unit.
Eigen::Isometry3d poseOf(const Node& node, const io::FileUnits& units) {
    const auto number = [&](const char* path, double absent = 0) {
        return node.number(QString("pose/") + path).value_or(absent);
    };
    const Eigen::Quaterniond rotation(number("rotation/w", 1), number("rotation/x"), number("rotation/y"),
                                      number("rotation/z"));
    if (!std::isfinite(rotation.norm()))
        throw DamagedFile("A pose is not finite");
    return Eigen::Translation3d(
               units.fromFile({number("translation/x"), number("translation/y"), number("translation/z")})) *
           rotation.normalized();
}

/// Maps the values between two limits onto 0 to 1. An empty range gives 0.
struct Range {
    double minimum = 0;
    double maximum = 1;

    // A value of 300 between 100 and 500 with a `top` of 255 gives 200 * 255 / 400 = 127.5. Values
    // beyond the limits end at 0 or `top`. Equal limits make the quotient infinite or NaN, but the
    // test of the limits then discards it.
    double stretch(double value, double top) const {
        const double stretched = (value - minimum) * top / (maximum - minimum);
        return maximum > minimum && stretched > 0 ? std::min(stretched, top) : 0;
    }
};

std::optional<Range> limitsOf(const Node& scan, const QString& stem) {
    const auto maximum = scan.number(stem + "Maximum");
    return maximum ? std::optional(Range{scan.number(stem + "Minimum").value_or(0), *maximum}) : std::nullopt;
}

/// Bytes are taken as they are; deeper channels, and fractions, are scaled by their limits.
Range channelRange(const Node& scan, const QString& name) {
    const Node* leaf = scan.optionalChild("points/prototype/" + name);
    if (!leaf)
        return {};
    // The maximum of a scaled integer is declared unscaled, while its records arrive scaled, hence
    // the factor. Without a declared maximum the scale cancels out and 255 remains.
    const double declared =
        leaf->realAttribute("maximum", 255 / leaf->realAttribute("scale", 1)) * leaf->realAttribute("scale", 1);
    const Range limits = limitsOf(scan, "colorLimits/" + name).value_or(Range{0, declared});
    // Limits of 0 to 65535 are used, so 65535 becomes 255; so are those of a fractional channel
    // that ends at 1, where 0.5 becomes 127.5. An integer channel whose limits end at 200 is read
    // as 0 to 255, so that 200 stays 200.
    return limits.maximum > 255 || (leaf->type != "Integer" && limits.maximum <= 1) ? limits : Range{0, 255};
}

/// Appends the points of one scan to a cloud.
class ScanReader {
public:
    // The reader keeps references to the scan, the units and the cloud, so all three have to
    // outlive it. It serves one scan, because `m_intensities` is never emptied.
    ScanReader(const Node& scan, const io::FileUnits& units, MorvanePointCloud& cloud)
        : m_scan(scan),
          m_units(units),
          m_pose(poseOf(scan, units)),
          m_cloud(cloud),
          m_channels{channelRange(scan, "colorRed"), channelRange(scan, "colorGreen"),
                     channelRange(scan, "colorBlue")} {}

    void read(const e57::File& file, Approximator::Stepper& stepper) {
        file.readRecords(required(m_scan, "points"), columnNames(),
                         [&](const e57::Columns& columns, std::size_t count) {
                             stepper.checkHalt();
                             for (std::size_t index = 0; index < count; ++index)
                                 append({columns, index});
                             stepper.advance(count);
                         });
        // Intensities wait until the whole scan is read, since without declared limits their range
        // is known only then.
        appendIntensities();
    }

private:
    // One row of a batch, valid only during the callback. An absent field has an empty column, so
    // ask `has` before using `[]`.
    struct Record {
        const e57::Columns& columns;
        std::size_t index;

        bool has(Column column) const { return !columns[column].empty(); }
        double operator[](int column) const { return columns[column][index]; }
        bool isSet(Column flag) const { return has(flag) && (*this)[flag] != 0; }
        /// Three columns, which their flag follows.
        bool hasValidTriple(Column first) const {
            return has(first) && has(Column(first + 1)) && has(Column(first + 2)) && !isSet(Column(first + 3));
        }
    };

    // Cartesian values win where a record has both kinds; the spherical ones serve where those are
    // absent or flagged as invalid.
    static std::optional<Eigen::Vector3d> e57PointPosition(const Record& record) {
        if (record.hasValidTriple(kX))
            return Eigen::Vector3d(record[kX], record[kY], record[kZ]);
        if (!record.hasValidTriple(kRange))
            return {};
        // Elevation counts from the horizontal plane: a range of 10 at elevation 30 degrees and
        // azimuth 0 gives a level distance of 8.66 and the position (8.66, 0, 5).
        const double level = record[kRange] * std::cos(record[kElevation]);
        return Eigen::Vector3d(level * std::cos(record[kAzimuth]), level * std::sin(record[kAzimuth]),
                               record[kRange] * std::sin(record[kElevation]));
    }

    void append(const Record& record) {
        const auto position = e57PointPosition(record);
        const bool hasReturns = record.has(kReturnIndex) && record.has(kReturnCount);
        // Scanners mark a ray without an echo by NaN, too.
        if (!position || position->hasNaN() || (hasReturns && record[kReturnCount] == 0))
            return;

        const auto channel = [&](int i) { return io::channelOf(m_channels[i].stretch(record[kRed + i], 255)); };
        io::appendPoint(m_cloud, m_pose * m_units.fromFile(*position)).color =
            record.hasValidTriple(kRed) ? qRgb(channel(0), channel(1), channel(2)) : kUncolored;
        // A point without a valid intensity adds no entry, so the list falls behind the points;
        // `readE57Scans` finds this by comparing the sizes.
        if (record.has(kIntensity) && !record.isSet(kIntensityInvalid))
            m_intensities.push_back(float(record[kIntensity]));
        // Index and count share one byte, the index, which starts at 0, in the upper four bits, so
        // both are capped at 15. Index 1 of 3 returns becomes 1 << 4 | 3 = 19.
        const auto nibble = [&](Column column) { return std::min(io::channelOf(record[column]), 15); };
        if (hasReturns)
            m_cloud.returns().push_back(nibble(kReturnIndex) << 4 | nibble(kReturnCount));
    }

    void appendIntensities() {
        if (m_intensities.empty())
            return;
        const auto [least, most] = std::ranges::minmax(m_intensities);
        // Declared limits come first. Without them, values that exceed 1 are stretched over the
        // range found in this scan, so between 1000 and 3000 a 2000 becomes 32767; if none exceeds
        // 1, they are taken as fractions of 1.
        const Range range =
            limitsOf(m_scan, "intensityLimits/intensity").value_or(most > 1 ? Range{least, most} : Range{});
        for (const float intensity : m_intensities)
            m_cloud.intensity().push_back(std::uint16_t(range.stretch(intensity, 65535)));
    }

    const Node& m_scan;
    const io::FileUnits& m_units;
    Eigen::Isometry3d m_pose;
    MorvanePointCloud& m_cloud;
    std::array<Range, 3> m_channels;
    std::vector<float> m_intensities;
};

// Needed before reading, for the progress and for reserving memory. `recordCount` refuses a number
// above the size of the file, which bounds each scan's share of the reservation.
std::uint64_t countE57Points(const e57::File& file) {
    std::uint64_t count = 0;
    for (const Node& scan : required(file.root(), "data3D").children)
        count += file.recordCount(required(scan, "points"));
    return count;
}

/// The first of one return, which every point of a file without returns is.
constexpr std::uint8_t kOnlyReturn = 0 << 4 | 1;

/// Returns that are all the only one of their ray tell nothing, as a file without them says the same.
bool returnsTellSomething(const std::vector<std::uint8_t>& returns) {
    return std::ranges::any_of(returns, [](std::uint8_t entry) { return entry != kOnlyReturn; });
}

/// The note where some of the points have a value of an attribute that others lack, so that the cloud has none.
std::optional<QString> partlyHeldNote(const char* key, std::size_t values, std::size_t points) {
    if (values == 0 || values == points)
        return {};
    return loadSaveMessage(key,
                           {QLocale().toString(qulonglong(points - values)), QLocale().toString(qulonglong(points))});
}

/// Returns what the cloud does not keep of the file.
QStringList readE57Scans(const e57::File& file, const io::FileUnits& units, Approximator::Proxy& progress,
                         MorvanePointCloud& cloud) {
    const std::vector<Node>& scans = required(file.root(), "data3D").children;
    const auto stepper = progress.toStepper(countE57Points(file));
    io::reservePoints(cloud, stepper->total());
    for (const Node& scan : scans)
        ScanReader(scan, units, cloud).read(file, *stepper);

    QStringList notes;
    // The notes come before the lists are cleared, because they compare the sizes.
    for (const auto& note : {partlyHeldNote(kIntensitiesNotKept, cloud.intensity().size(), cloud.pointCount()),
                             partlyHeldNote(kReturnsNotKept, cloud.returns().size(), cloud.pointCount())})
        if (note)
            notes << *note;
    if (!cloud.hasIntensity())
        cloud.intensity().clear();
    if (!cloud.hasReturns() || !returnsTellSomething(cloud.returns()))
        cloud.returns().clear();
    cloud.resetHistory();
    cloud.rebuildPointClasses();
    return notes;
}

std::optional<double> sphericalFieldOfView(const Node& representation, const QString& side) {
    const auto pixels = representation.number("image" + side);
    const auto radiansPerPixel = representation.number("pixel" + side);
    return pixels && radiansPerPixel ? std::optional(qRadiansToDegrees(*pixels * *radiansPerPixel)) : std::nullopt;
}

/// Null for any other kind of image.
std::unique_ptr<MorvaneExternalView::EmbeddedSphericalImage> readPanorama(const e57::File& file, const Node& node) {
    const Node* representation = node.optionalChild("sphericalRepresentation");
    for (const char* format : {"jpeg", "png"}) {
        const Node* blob = representation ? representation->optionalChild(QString(format) + "Image") : nullptr;
        // An empty blob counts as absent, so the loop goes on from JPEG to PNG.
        if (!blob || blob->integerAttribute("length", 0) == 0)
            continue;
        auto image = std::make_unique<MorvaneExternalView::EmbeddedSphericalImage>();
        image->format = format;
        image->data = file.readBlob(*blob);
        const auto horizontal = sphericalFieldOfView(*representation, "Width");
        const auto vertical = sphericalFieldOfView(*representation, "Height");
        if (horizontal && vertical)
            std::tie(image->horizontalFov, image->verticalFov) = std::tie(*horizontal, *vertical);
        return image;
    }
    return nullptr;
}

void readE57Images(const e57::File& file, const io::FileUnits& units, Approximator::Proxy& progress,
                   MorvaneExternalViewGroup& group) {
    // A file without this list is an error here, which is why `loadWithExternalViews` looks for it
    // first.
    const std::vector<Node>& images = required(file.root(), "images2D").children;
    const auto stepper = progress.toStepper(images.size());
    MorvaneExternalView::Vector views;
    for (const Node& node : images) {
        stepper->checkHalt();
        if (auto panorama = readPanorama(file, node)) {
            const Node* name = node.optionalChild("name");
            const Eigen::Isometry3d pose = poseOf(node, units);
            // The transpose of a rotation is its inverse, so the view gets the rotation from the
            // world into the image's frame, but its position in the world.
            views.push_back(std::make_shared<MorvaneExternalView>(name ? name->text : QString(), pose.translation(),
                                                                  pose.linear().transpose(), std::move(panorama)));
        }
        stepper->advance();
    }
    // Handed over in one go, so that an exception in the loop leaves the group as it was.
    group.addExternalViews(std::move(views));
}

} // namespace

LoadSaveStatus E57LoadSaveFormat::load(const LoadSaveContext& context, MorvanePointCloud::Ptr& cloud) const {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadPointCloud, "E57", [&] {
        notes = readE57Scans(e57::File(context.path), io::FileUnits(context), *context.progress, *cloud);
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus E57LoadSaveFormat::loadWithExternalViews(const LoadSaveContext& context, MorvanePointCloud& cloud,
                                                        MorvaneExternalViewGroup& views) const {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadPointCloud, "E57", [&] {
        const e57::File file(context.path);
        const io::FileUnits units(context);
        const Node* images = file.root().optionalChild("images2D");
        // 1250000 points weigh 1 + 100 = 101, and 20 images weigh 20. The 1 keeps the weight of
        // the points above zero for a file without points.
        const auto parts = context.progress->main(
            {1 + countE57Points(file) / kPointsPerImage, images ? double(images->children.size()) : 0});
        // If an image cannot be read, the exception ends the load before the cloud receives a
        // point.
        if (images)
            readE57Images(file, units, parts->part(1), views);
        notes = readE57Scans(file, units, parts->part(0), cloud);
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus loadE57Images(const LoadSaveContext& context, MorvaneExternalViewGroup& views) {
    return io::attempt(io::kLoadExternalImages, "E57", [&] {
        readE57Images(e57::File(context.path), io::FileUnits(context), *context.progress, views);
    });
}
