/// An orthophoto of sharp edges as GDAL writes it, and how another raster's pixels differ from it as GDAL reads both.
#pragma once

#include "support/common/environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

namespace support {

/// A GeoTIFF of sharp stripes, squares and noise that lie on no JPEG block, in a real UTM zone; with `alpha`, a band
/// of it that leaves a border transparent and a strip half so.
inline void writeSharpGeoTiff(const QString& path, bool alpha) {
    const auto made = runPython(R"py(
import sys
import numpy as np
from osgeo import gdal, osr
path, alpha = sys.argv[1], sys.argv[2] == '1'
width, height = 301, 217
y, x = np.mgrid[0:height, 0:width]
noise = np.random.default_rng(7).integers(0, 256, (height, width))
red = np.where((x // 3) % 2 == 1, 250, 5)
green = np.where(((x // 5) + (y // 5)) % 2 == 1, 230, 20)
blue = np.where(x > 150, noise, np.where((y // 7) % 2 == 1, 200, 60))
bands = [red, green, blue]
if alpha:
    opacity = np.full((height, width), 255)
    opacity[:11, :] = opacity[-9:, :] = opacity[:, :13] = opacity[:, -6:] = 0
    opacity[100:110, 40:200] = 128
    bands.append(opacity)
data = gdal.GetDriverByName('GTiff').Create(path, width, height, len(bands), gdal.GDT_Byte)
data.SetGeoTransform((500123.4, 0.05, 0, 4400456.75, 0, -0.05))
utm = osr.SpatialReference()
utm.ImportFromEPSG(32615)
data.SetProjection(utm.ExportToWkt())
for index, band in enumerate(bands):
    data.GetRasterBand(index + 1).WriteArray(band.astype(np.uint8))
if alpha:
    data.GetRasterBand(4).SetColorInterpretation(gdal.GCI_AlphaBand)
data = None
)py",
                                {path, alpha ? "1" : "0"});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
}

/// How the pixels of `exported` differ from those of `source`, band by band, where the source is not transparent.
inline QJsonObject compareWithGdal(const QString& source, const QString& exported) {
    const auto result = runPython(R"py(
import json, os, sys
import numpy as np
from osgeo import gdal, osr
source, exported = gdal.Open(sys.argv[1]), gdal.Open(sys.argv[2])
a = source.ReadAsArray().astype(int)
b = exported.ReadAsArray().astype(int)
answer = {'size': [exported.RasterXSize, exported.RasterYSize], 'bands': exported.RasterCount,
          'transform': exported.GetGeoTransform(), 'sourceTransform': source.GetGeoTransform()}
crs = osr.SpatialReference(wkt=exported.GetProjection()) if exported.GetProjection() else None
answer['epsg'] = int(crs.GetAuthorityCode(None)) if crs and crs.GetAuthorityCode(None) else 0
beside = sys.argv[2].rsplit('.', 1)[0] + '.prj'
if os.path.exists(beside):
    written = osr.SpatialReference()
    written.SetFromUserInput(open(beside).read())
    answer['besideIsTheSources'] = bool(written.IsSame(osr.SpatialReference(wkt=source.GetProjection())))
if a.shape[1:] == b.shape[1:]:
    seen = a[3] > 0 if a.shape[0] == 4 else np.ones(a.shape[1:], bool)
    colours = np.abs(a[:3] - b[:3]) * seen
    worst = np.unravel_index(np.argmax(colours), colours.shape)
    answer.update({'mean': float(colours[:, seen].mean()), 'max': int(colours.max()),
                   'worst': [int(worst[2]), int(worst[1])], 'differing': int((colours.max(axis=0) > 0).sum())})
    if sys.argv[2].endswith('.jpg'):
        # GDAL's own JPEG of the source over white, at the writer's quality.
        opacity = a[3:4] / 255 if a.shape[0] == 4 else 1
        over = np.rint(a[:3] * opacity + 255 * (1 - opacity)).astype(np.uint8)
        memory = gdal.GetDriverByName('MEM').Create('', over.shape[2], over.shape[1], 3, gdal.GDT_Byte)
        for index in range(3):
            memory.GetRasterBand(index + 1).WriteArray(over[index])
        reference = sys.argv[2] + '.reference.jpg'
        gdal.GetDriverByName('JPEG').CreateCopy(reference, memory, options=['QUALITY=75'])
        answer['fromReference'] = float(np.abs(gdal.Open(reference).ReadAsArray().astype(int) - b[:3]).mean())
    if a.shape[0] == 4 and b.shape[0] == 4:
        answer['alpha'] = int(np.abs(a[3] - b[3]).max())
    if a.shape[0] == 4:
        answer['transparentMean'] = float(b[:3, a[3] == 0].mean())
print(json.dumps(answer))
)py",
                                  {source, exported});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

/// That the export `compared` (`compareWithGdal`) is of the sharp GeoTIFF's size and lies on its grid, to a millionth
/// of its pixel.
inline void expectOnTheSharpGeoTiffsGrid(const QJsonObject& compared) {
    constexpr double kPixel = 0.05;
    ASSERT_EQ(compared["size"].toArray(), (QJsonArray{301, 217}));
    const QJsonArray transform = compared["transform"].toArray();
    const QJsonArray sourceTransform = compared["sourceTransform"].toArray();
    ASSERT_EQ(transform.size(), 6);
    for (int index = 0; index < 6; ++index)
        EXPECT_NEAR(transform[index].toDouble(), sourceTransform[index].toDouble(), 1e-6 * kPixel) << index;
}

} // namespace support
