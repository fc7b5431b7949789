/*
 * Reads and writes the marks of ground control points in images as lines of five fields. Reading
 * resolves both names of a line to ids through lookup tables built from the bundle, collects the
 * marks apart from the bundle, and notes each rejected or doubtful line with its number. Once all
 * lines are in, the marks that remain are compared for closeness between points. The bundle is
 * changed as the last step, so a failed read leaves it alone.
 */
#include "orientation/exports/gcp_observation_file.h"

#include "core/files/file_io.h"
#include "io/dsv/line_reader.h"

#include <QFileInfo>
#include <QHash>

#include <set>

namespace {

// In the order of the columns; `kFieldCount` follows from it as 5.
enum Field { kGcpName, kImageName, kX, kY, kEnabled, kFieldCount };
constexpr char kSeparator = ';';
constexpr int kDecimals = 2;

// Drops the last suffix alone: "a.b.jpg" gives "a.b".
QString nameOf(const View& view) {
    return QFileInfo(view.image_path).completeBaseName();
}

QString nameOf(const BundleGroundControlPointPrior& prior) {
    return prior.name;
}

template <class Record>
QHash<QString, std::uint64_t> firstIdsByName(const Bundle::ById<Record>& records) {
    QHash<QString, std::uint64_t> ids;
    // `insert` replaces an earlier entry of the same key, so going backwards lets the first record
    // of a name win.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        ids.insert(nameOf(record->second), record->first);
    return ids;
}

/// Finds an image by its name as written, with or without its suffix, and else by the name in any case where that is
/// the name of one image only.
class ImageNames {
public:
    /// The name without the suffix comes first, and of equal names the first image's.
    explicit ImageNames(const Bundle::ById<View>& views) {
        // The later insert wins, so names without suffix go second. With the images "x.jpg.tif"
        // and "x.jpg", the name "x.jpg" finds the former, whose name without suffix it is.
        for (const bool withSuffix : {true, false})
            for (auto view = views.rbegin(); view != views.rend(); ++view) {
                const QFileInfo file(view->second.image_path);
                const QString name = withSuffix ? file.fileName() : file.completeBaseName();
                m_exact.insert(name, view->first);
                // A set, so an image whose name has no suffix, and is thus entered twice, still
                // counts as one.
                m_folded[name.toCaseFolded()].insert(view->first);
            }
    }

    std::optional<std::uint64_t> find(const QString& name) const {
        if (const auto exact = m_exact.find(name); exact != m_exact.end())
            return *exact;
        // With "IMG_1.jpg" and "img_1.jpg", "Img_1" folds to a name of two ids and finds nothing,
        // while "img_1" was already found exactly.
        if (const auto folded = m_folded.find(name.toCaseFolded()); folded != m_folded.end() && folded->size() == 1)
            return *folded->begin();
        return std::nullopt;
    }

private:
    QHash<QString, std::uint64_t> m_exact;
    QHash<QString, std::set<std::uint64_t>> m_folded;
};

std::optional<double> parseCoordinate(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// By GCP id, then by view id: the line that gave the mark.
using MarkLines = std::map<std::uint64_t, std::map<std::uint64_t, std::int64_t>>;

void nameCloseMarks(const Bundle& bundle, const Bundle::ById<BundleGroundControlPoint>& points, const MarkLines& lines,
                    std::vector<SkippedObservationLine>& skipped) {
    // Each pair of GCPs is met once, with `first` earlier in the map. The report goes to the line
    // of the later GCP and names the earlier one as the other, whatever their order in the file.
    for (auto first = points.begin(); first != points.end(); ++first)
        for (auto second = std::next(first); second != points.end(); ++second)
            for (const auto& [viewId, seen] : first->second.observations) {
                const auto other = second->second.observations.find(viewId);
                if (other == second->second.observations.end())
                    continue;
                const double pixels = (other->second.position - seen.position).norm();
                // Marks at (100, 100) and (103, 104) are exactly 5 apart and pass; at (103, 103)
                // they are 4.24 apart and are reported. Disabled marks are compared as well.
                if (pixels < kCloseMarkPixels)
                    skipped.push_back({.line = lines.at(second->first).at(viewId),
                                       .reason = SkippedObservationLine::Reason::CloseToOtherMark,
                                       .name = nameOf(bundle.ground_control_points_prior.at(second->first)),
                                       .image = nameOf(bundle.views.at(viewId)),
                                       .otherName = nameOf(bundle.ground_control_points_prior.at(first->first)),
                                       .otherLine = lines.at(first->first).at(viewId),
                                       .pixels = pixels});
            }
}

/// A line ends at LF, CR LF or a lone CR, and one that is not UTF-8 is read in the code page of the interface's
/// language, as the lists of points are: names written so by a field controller then match those of the list.
Bundle::ById<BundleGroundControlPoint> parseObservations(const Bundle& bundle, LineReader& text,
                                                         std::vector<SkippedObservationLine>& skipped) {
    using Reason = SkippedObservationLine::Reason;
    const auto gcpIds = firstIdsByName(bundle.ground_control_points_prior);
    const ImageNames images(bundle.views);
    Bundle::ById<BundleGroundControlPoint> points;
    MarkLines lines;
    std::int64_t number = 0;
    for (std::string_view read; text.next(read);) {
        // Counts lines that are skipped too, so that the numbers match the file. An empty line has
        // one field and is reported like any other misfit.
        ++number;
        const QString line = QString::fromUtf8(read.data(), qsizetype(read.size()));
        const QStringList fields = line.split(kSeparator);
        if (fields.size() != kFieldCount) {
            skipped.push_back({number, Reason::FieldCount, line});
            continue;
        }
        const auto gcp = gcpIds.find(fields[kGcpName]);
        const auto view = images.find(fields[kImageName]);
        const auto x = parseCoordinate(fields[kX]), y = parseCoordinate(fields[kY]);
        // A line gets one reason, the first that applies: with an unknown GCP and a bad number it
        // is reported for the GCP. The ids and coordinates are dereferenced in the last branch,
        // where all are known to exist.
        if (gcp == gcpIds.end()) {
            skipped.push_back({number, Reason::UnknownGcp, fields[kGcpName]});
        } else if (!view) {
            skipped.push_back({number, Reason::UnknownImage, fields[kImageName]});
        } else if (!x || !y) {
            skipped.push_back({number, Reason::BadNumber, {}});
        } else {
            if (const auto earlier = lines[*gcp].find(*view); earlier != lines[*gcp].end())
                skipped.push_back({.line = number,
                                   .reason = Reason::Repeated,
                                   .name = fields[kGcpName],
                                   .image = nameOf(bundle.views.at(*view)),
                                   .otherLine = earlier->second});
            lines[*gcp][*view] = number;
            points[*gcp].observations[*view] = {.position = {*x, *y}, .enabled = fields[kEnabled] != "0"};
        }
    }
    // Needs the finished marks: a mark that a later line replaced is not compared. Its reports
    // therefore follow those of the loop and are not sorted in by line.
    nameCloseMarks(bundle, points, lines, skipped);
    return points;
}

} // namespace

bool readGcpObservations(Bundle& bundle, const QString& path, std::vector<SkippedObservationLine>* skipped) {
    std::vector<SkippedObservationLine> ignored;
    if (!skipped)
        skipped = &ignored;
    skipped->clear();
    LineReader text(path);
    if (text.hasFailed())
        return false;
    auto points = parseObservations(bundle, text, *skipped);
    // A read error halfway also discards the marks gathered so far. `skipped` stays filled, so the
    // caller can tell why no line was usable.
    if (points.empty() || text.hasFailed())
        return false;
    bundle.ground_control_points = std::move(points);
    return true;
}

bool writeGcpObservations(const Bundle& bundle, const Bundle::ById<BundleGroundControlPoint>& points,
                          const QString& path) {
    QString text;
    for (const auto& [gcpId, point] : points)
        for (const auto& [viewId, seen] : point.observations) {
            // An unknown id throws here, before the file is touched. Coordinates are rounded to
            // two decimals, 1234.567 to "1234.57".
            const QStringList fields{nameOf(bundle.ground_control_points_prior.at(gcpId)),
                                     nameOf(bundle.views.at(viewId)),
                                     QString::number(seen.position.x(), 'f', kDecimals),
                                     QString::number(seen.position.y(), 'f', kDecimals), seen.enabled ? "1" : "0"};
            text += fields.join(kSeparator) + '\n';
        }
    return writeFile(path, text.toUtf8());
}
