/// How DXF numbers its flags, colours and lineweights.
#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>

namespace Dxf {

// The bits of group 70.
constexpr int kLayerFrozen = 1;
constexpr int kLayerLocked = 4;
constexpr int kLayerReferenced = 64;
constexpr int kPolylineClosed = 1;
constexpr int kPolyline3d = 8;
constexpr int kPolylineMesh = 16;
constexpr int kPolylinePolyface = 64;
constexpr int kVertexOfMesh = 64;
constexpr int kVertexOfPolyface = 128;

QRgb aciPalette(std::uint8_t number);

/// The standard lineweight, in hundredths of a millimetre, that is nearest to a CAD line weight.
int lineweightOf(float width);
double widthOf(int lineweight);

/// A name that a layer may have.
QString layerName(const QString& wanted);

} // namespace Dxf
