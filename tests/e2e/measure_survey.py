"""Reads what examples/survey.js wrote, with GDAL and no code of ours, and prints it as JSON.

The arguments are the output folder and the middle of the area of interest.
"""
import json
import struct
import sys
from pathlib import Path

import numpy
from osgeo import gdal, osr

REACH = 20
folder, east, north = Path(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])


def read_raster(name):
    """The bands, the world position of each pixel's centre, and which pixels are of interest."""
    raster = gdal.Open(str(folder / name))
    left, step_x, _, top, _, step_y = raster.GetGeoTransform()
    rows, columns = numpy.indices((raster.RasterYSize, raster.RasterXSize)) + 0.5
    x, y = left + columns * step_x, top + rows * step_y
    return raster.ReadAsArray().astype(float), x, y, (abs(x - east) < REACH) & (abs(y - north) < REACH)


def heights():
    z, x, y, near = read_raster("dsm.tif")
    return numpy.stack([x[near], y[near], z[near]], axis=1).tolist()


def red_pixels():
    (red, green, blue, _), x, y, near = read_raster("ortho.tif")
    near &= red > 2 * numpy.maximum(green, blue) + 30
    return numpy.stack([x[near], y[near]], axis=1).tolist()


def las_point_count():
    header = (folder / "cloud.las").read_bytes()[:255]
    return struct.unpack_from("<Q", header, 247)[0] if header[25] >= 4 else struct.unpack_from("<I", header, 107)[0]


print(json.dumps({
    "heights": heights(),
    "redPixels": red_pixels(),
    "points": las_point_count(),
    "epsg": int(osr.SpatialReference((folder / "crs.wkt").read_text()).GetAuthorityCode(None)),
    "cameras": [[camera["center"][axis] for axis in "xyz"]
                for camera in json.loads((folder / "cameras.json").read_text())],
    "net": json.loads((folder / "volume.json").read_text())["net"]}))
