/*
 * Parses a list of sensor widths into a map and answers lookups from it. Loading and lookup build
 * their keys through the same normalisation, so an EXIF tag finds its entry whatever its case or
 * spacing.
 */
#include "image/camera/camera_database.h"

#include <QFile>
#include <QStringList>

#include <limits>
#include <stdexcept>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

QByteArray keyOf(const QString& makeAndModel) {
    return makeAndModel.simplified().toLower().toUtf8();
}

} // namespace

QByteArray cameraKey(const QString& make, const QString& model) {
    return keyOf(make + ' ' + model);
}

std::map<QByteArray, double> loadExifDatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Can't open file, error opening EXIF database");

    std::map<QByteArray, double> widths;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove('\n');
        const QStringList fields = line.split('#');
        // A blank line splits into a single field, so it fails the whole load, as does a second
        // '#'.
        if (fields.size() != 2)
            throw std::runtime_error("Can't parse file, error parsing EXIF database (" + line.toStdString() + ")");
        // Text that is no number gives 0, and a repeated key keeps its last width.
        widths[keyOf(fields[0])] = fields[1].toDouble();
    }
    return widths;
}

double cameraSensorWidth(const QString& make, const QString& model) {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const std::map<QByteArray, double> widths = loadExifDatabase(":/clist");
    const auto found = widths.find(cameraKey(make, model));
    return found == widths.end() ? kUnknown : found->second;
}

double cameraFocalLength(const QString&, const QString&) {
    return kUnknown;
}
