/// What the project report and the measurements report share: the head of the document, numbers in the display units,
/// and pictures of orthophotos and plans. Everything here runs on the report's job thread; nothing touches a widget.
#pragma once

#include "crs/units.h"
#include "project/orthophoto/orthophoto.h"
#include "report/docx/docx_document.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class CsHandler;
class MorvaneCRS;
class QPainter;

namespace report {

/// The long side of the pictures, in pixels.
constexpr int kPictureSide = 1800;
constexpr double kPictureWidthCm = 17;

/// Where the report `name` is written in `folder`: "<name>.docx", with the characters that file names refuse replaced.
/// Beside an earlier report of that name it is the first free "<name> (n).docx", so that both are kept.
QString documentPath(const QString& folder, const QString& name);
/// Throws the `FileError` of a write into `folder` when it is not a folder that exists and can be written in: called
/// before a report is drawn, so that a mistyped folder is refused before the work and not after it.
void checkOutputFolder(const QString& folder);

/// `display` or, when null, metres on X, Y and Z.
const CsHandler& displayOf(const std::shared_ptr<const CsHandler>& display);

/// Title, project name, the date of today and the coordinate system.
void writeHead(DocxDocument& document, const QString& title, const QString& projectName, const MorvaneCRS& crs,
               const CsHandler& display);

/// A length in the unit of the first axis: "12.3456 m".
QString formatLength(double metres, const CsHandler& display, int decimals);
/// A coordinate of axis `id` (1 to 3) from the stored x, y and z, without unit.
QString formatCoordinate(int id, const Eigen::Vector3d& stored, const CsHandler& display, int decimals);
/// Cubic metres in cubic metres or cubic yards, square metres in square metres or square feet, whichever family the
/// first axis is of, with the decimals set for CAD: "477.422 m³".
QString formatVolume(double cubicMetres, const CsHandler& display);
QString formatArea(double squareMetres, const CsHandler& display);
/// A header cell: "Easting [m]" from an axis, or a name and the length unit.
QString axisHeader(int id, const CsHandler& display);

/// The world rectangle of a picture and the scale that maps it onto `size` pixels, north up.
struct PlanFrame {
    QRectF world;
    QSize size;

    /// The smallest frame of at most `side` pixels a side that holds `world` with its aspect.
    static PlanFrame around(const QRectF& world, int side);
    QPointF toPixel(const QPointF& worldPoint) const;
    double pixelsPerMetre() const { return size.width() / world.width(); }
};

/// The orthophoto drawn into `frame`, decoded tile by tile and never whole. Transparent where it has no pixels.
/// Throws `std::runtime_error` when a tile cannot be decoded.
QImage drawOrthophoto(const MorvaneDOF& orthophoto, const PlanFrame& frame);

} // namespace report
