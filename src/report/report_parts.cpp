/*
 * Holds what both reports share: the check of the folder and the name of the file, the head of the
 * document, the writing of numbers in the display's units, and the plan geometry. Lengths come in
 * as metres and are divided by the unit factor of axis 1, while coordinates go through the
 * handler's own axis conversion. For pictures, `PlanFrame::around` fixes the size in pixels,
 * `toPixel` places world points in it, and `drawOrthophoto` uses both to lay the tiles on one
 * canvas.
 */
#include "report/report_parts.h"

#include "core/files/file_error.h"
#include "core/files/names.h"
#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/crs.h"
#include "crs/cs_handler.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <cerrno>
#include <cmath>
#include <mutex>

#include <unistd.h>

namespace report {

namespace {

QString tr(const char* key) {
    return QCoreApplication::translate("MorReport", key);
}

} // namespace

QString documentPath(const QString& folder, const QString& name) {
    // Cleans the name alone, before it is joined to the folder, so a slash in a project's name
    // cannot act as a path separator.
    const QString file = QvUtils::sanitizeFileName(name, '_') + ".docx";
    return QvUtils::makeFileName(QDir(folder).absoluteFilePath(file), " (%1)");
}

void checkOutputFolder(const QString& folder) {
    const QFileInfo info(folder);
    // Tested from the general to the particular, so the error names the first thing that is wrong.
    // `errno` is read right after `access` fails, before another call can change it.
    const int error = folder.isEmpty() || !info.exists()               ? ENOENT
                      : !info.isDir()                                  ? ENOTDIR
                      : ::access(QFile::encodeName(folder), W_OK) != 0 ? errno
                                                                       : 0;
    if (error != 0)
        throw FileError(FileReason::kWrite).atFile(QDir::toNativeSeparators(folder), error);
}

// Returns a reference into the caller's handler, so the shared pointer has to stay alive as long
// as the result is used.
const CsHandler& displayOf(const std::shared_ptr<const CsHandler>& display) {
    return display ? *display : CsHandler::metric();
}

void writeHead(DocxDocument& document, const QString& title, const QString& projectName, const MorvaneCRS& crs,
               const CsHandler& display) {
    document.addParagraph(title, DocxDocument::Style::Title);
    document.addParagraph(projectName, DocxDocument::Style::Subtitle);
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    // All three values go into one `arg` call, so a percent sign with a digit in the name is not
    // taken for a placeholder.
    const QString crsName =
        crs.isValid() ? QString("%1 (%2:%3)").arg(crs.name(), crs.authority(), crs.code()) : tr("crs_local");
    QStringList axes;
    for (int id = 1; id <= 3; ++id)
        axes << axisHeader(id, display);
    // The table has two columns, so a first number column of 2 leaves both as text.
    document.addTable({.rows = {{tr("date"), date}, {tr("crs"), crsName}, {tr("axes"), axes.join(", ")}},
                       .header = false,
                       .firstNumberColumn = 2});
}

QString formatLength(double metres, const CsHandler& display, int decimals) {
    if (!std::isfinite(metres))
        return tr("n_a");
    const CsHandler::Axis& axis = display.axis(1);
    return numberWithUnit(metres / axis.unitFactor, decimals, axis.unitSymbol);
}

QString formatCoordinate(int id, const Eigen::Vector3d& stored, const CsHandler& display, int decimals) {
    // Tested after the conversion, because a finite position can still have no finite value on the
    // displayed axis.
    const double value = display.toAxis(id, stored.x(), stored.y(), stored.z());
    return std::isfinite(value) ? plainNumber(value, decimals) : tr("n_a");
}

namespace {

// The factor is raised to the same power as the unit: with a factor of 0.9144, 7.64555 m³ make 10
// cubic units. The decimals come from the CAD setting and not from the caller.
QString formatPower(double value, const CsHandler& display, ImperialUnit imperial, int power) {
    const CsHandler::Axis& axis = display.axis(1);
    const UnitSpecification unit = convertUnitSymbol({axis.unitSymbol, axis.unitFactor}, MetricUnit::Metre, imperial);
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    return numberWithUnit(value / std::pow(unit.factor, power), decimals,
                          unit.symbol + QvUtils::superscriptNumber(power));
}

} // namespace

QString formatVolume(double cubicMetres, const CsHandler& display) {
    return formatPower(cubicMetres, display, ImperialUnit::Yard, 3);
}

QString formatArea(double squareMetres, const CsHandler& display) {
    return formatPower(squareMetres, display, ImperialUnit::Foot, 2);
}

QString axisHeader(int id, const CsHandler& display) {
    return QString("%1 [%2]").arg(display.axisLabel(id), display.axisUnit(id));
}

PlanFrame PlanFrame::around(const QRectF& rect, int side) {
    const QRectF world = rect.normalized();
    const double longest = std::max(world.width(), world.height());
    // A point or an empty rectangle has no scale, so it gets a single pixel instead of a division
    // by zero.
    if (!(longest > 0))
        return {world, QSize(1, 1)};
    // The longer side gets `side` pixels and the other keeps the proportion, with at least one:
    // 200 m × 50 m at 1600 becomes 1600 × 400.
    const double scale = side / longest;
    return {world, QSize(std::max(1, int(std::lround(world.width() * scale))),
                         std::max(1, int(std::lround(world.height() * scale))))};
}

// World y grows upwards and pixel rows downwards, so the height is measured from `bottom`, the
// largest y: in a world from 0 to 100 on 400 rows, y = 75 falls on row 100. Both sides of the
// world must be above zero.
QPointF PlanFrame::toPixel(const QPointF& worldPoint) const {
    return {(worldPoint.x() - world.left()) * size.width() / world.width(),
            (world.bottom() - worldPoint.y()) * size.height() / world.height()};
}

QImage drawOrthophoto(const MorvaneDOF& orthophoto, const PlanFrame& frame) {
    QImage canvas(frame.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    std::mutex mutex;
    MorvaneDOF::forEachSubimage(orthophoto.subimages(), [&](const MorvaneDOF::Subimage* tile, const QImage& pixels) {
        const QRectF pixelRect = tile->rect();
        const QPointF topLeft = frame.toPixel(orthophoto.pixelToWorld(pixelRect.topLeft()));
        const QPointF bottomRight = frame.toPixel(orthophoto.pixelToWorld(pixelRect.bottomRight()));
        // Scaled here, in parallel, so that the painter only copies.
        const QRect target = QRectF(topLeft, bottomRight).normalized().toAlignedRect();
        // `target` is rounded outwards, so neighbouring tiles overlap by a pixel rather than leave
        // a seam, and a tile smaller than a pixel still gets one.
        const QImage scaled =
            pixels.scaled(target.size().expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The tiles arrive on several threads, and a canvas takes one painter at a time, so the
        // lock covers the painter's whole life.
        const std::scoped_lock lock(mutex);
        QPainter painter(&canvas);
        painter.drawImage(target.topLeft(), scaled);
    });
    return canvas;
}

} // namespace report
