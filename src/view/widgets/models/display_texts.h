/// Texts that several views and dialogs show alike.
#pragma once

#include "crs/units.h"

#include <Eigen/Core>
#include <QString>

#include <optional>

class CsHandler;
class MorvaneXrayView;

namespace drawing {
struct AbstractPolyline;
}

/// Square metres in the square of `unit`, with the decimals set for CAD, as in "10.764 ft²". No area reads "N/A".
QString formatArea(std::optional<double> area, const UnitSpecification& unit);
/// The area that the outline encloses, in plan and on its slope.
QString areaText2D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit);
QString areaText3D(const drawing::AbstractPolyline& outline, const UnitSpecification& unit);

/// A world point on the three display axes, with the decimals set for CAD, as in "E:500000.123 m N:5100000.456 m
/// H:300.789 m".
QString coordinatesText(const CsHandler& csHandler, const Eigen::Vector3d& world);

/// The names that the window gives to what it makes from an object, in the interface's language: "<name>-simplified",
/// "<cloud>-reduced", "<source>-clip-<layer>" ("<source>-clip" for a layer without a name), "<mesh>-converted" for the
/// cloud made of a mesh, "<cloud>-X-ray-resolution<pixels per metre>" and "<X-ray>_top" in English.
QString simplifiedName(const QString& source);
QString reducedName(const QString& cloud);
QString clippedName(const QString& source, const QString& layer);
QString convertedName(const QString& mesh);
QString xrayName(const QString& cloud, int pixelsPerMetre);
QString topViewName(const QString& xray);

/// "Top", "Front" or "Right", or the own name of a layout or section.
QString xrayViewDirectionName(const MorvaneXrayView& view);
