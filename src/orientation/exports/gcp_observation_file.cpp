#include "orientation/exports/gcp_observation_file.h"

#include "core/files/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace {

enum Field { kGcpName, kImageName, kX, kY, kEnabled, kFieldCount };
constexpr char kSeparator = ';';
constexpr int kDecimals = 2;

QString nameOf(const View& view) {
    return QFileInfo(view.image_path).completeBaseName();
}

QString nameOf(const BundleGroundControlPointPrior& prior) {
    return prior.name;
}

template <class Record>
QHash<QString, std::uint64_t> firstIdsByName(const Bundle::ById<Record>& records) {
    QHash<QString, std::uint64_t> ids;
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        ids.insert(nameOf(record->second), record->first);
    return ids;
}

std::optional<double> parseCoordinate(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Bundle::ById<BundleGroundControlPoint> parseObservations(const Bundle& bundle, QTextStream& text,
                                                         std::vector<SkippedObservationLine>& skipped) {
    using Reason = SkippedObservationLine::Reason;
    const auto gcpIds = firstIdsByName(bundle.ground_control_points_prior);
    const auto viewIds = firstIdsByName(bundle.views);
    Bundle::ById<BundleGroundControlPoint> points;
    std::int64_t number = 0;
    for (QString line; text.readLineInto(&line);) {
        ++number;
        const QStringList fields = line.split(kSeparator);
        if (fields.size() != kFieldCount) {
            skipped.push_back({number, Reason::FieldCount, {}});
            continue;
        }
        const auto gcp = gcpIds.find(fields[kGcpName]), view = viewIds.find(fields[kImageName]);
        const auto x = parseCoordinate(fields[kX]), y = parseCoordinate(fields[kY]);
        if (gcp == gcpIds.end())
            skipped.push_back({number, Reason::UnknownGcp, fields[kGcpName]});
        else if (view == viewIds.end())
            skipped.push_back({number, Reason::UnknownImage, fields[kImageName]});
        else if (!x || !y)
            skipped.push_back({number, Reason::BadNumber, {}});
        else
            points[*gcp].observations[*view] = {.position = {*x, *y}, .enabled = fields[kEnabled] != "0"};
    }
    return points;
}

} // namespace

bool readGcpObservations(Bundle& bundle, const QString& path, std::vector<SkippedObservationLine>* skipped) {
    std::vector<SkippedObservationLine> ignored;
    if (!skipped)
        skipped = &ignored;
    skipped->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream text(&file);
    text.setCodec("UTF-8");
    auto points = parseObservations(bundle, text, *skipped);
    if (points.empty() || file.error() != QFile::NoError)
        return false;
    bundle.ground_control_points = std::move(points);
    return true;
}

bool writeGcpObservations(const Bundle& bundle, const Bundle::ById<BundleGroundControlPoint>& points,
                          const QString& path) {
    QString text;
    for (const auto& [gcpId, point] : points)
        for (const auto& [viewId, seen] : point.observations) {
            const QStringList fields{nameOf(bundle.ground_control_points_prior.at(gcpId)),
                                     nameOf(bundle.views.at(viewId)),
                                     QString::number(seen.position.x(), 'f', kDecimals),
                                     QString::number(seen.position.y(), 'f', kDecimals), seen.enabled ? "1" : "0"};
            text += fields.join(kSeparator) + '\n';
        }
    return writeFile(path, text.toUtf8());
}
