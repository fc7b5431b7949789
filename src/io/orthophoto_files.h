/// Orthophotos to and from files. An unknown suffix and a failed operation throw `std::invalid_argument` with the text
/// to show.
#pragma once

#include "crs/crs.h"
#include "io/formats/load_save_format.h"
#include "project/orthophoto/orthophoto.h"

/// For loading `path`: JPEG, TIFF or PNG, with the place of that file. Throws the `FileError` of loading an orthophoto
/// when `readWorldInfo` finds no place, or one that is rotated.
LoadSaveFormat<MorvaneDOF>::Ptr dofFormatForExtension(const QString& path);

/// For saving to `path`, with default options.
LoadSaveFormat<MorvaneDOF>::Ptr dofSaveFormatForExtension(const QString& path);

/// The result is named after the file and belongs to the main thread. What the format tells of the load, such as the
/// bands that it does not use, goes to the progress's status and the log, and is appended to `notes` when that is
/// given. What killed exports of the file left beside it is removed, as after a load of a cloud.
MorvaneDOF::Ptr loadDOF(const LoadSaveFormat<MorvaneDOF>& format, const QString& path, Approximator::Proxy& progress,
                        const CsHandler& csHandler, QStringList* notes = nullptr);

/// What the format tells of a save that succeeds, such as that a JPEG holds no transparency, goes to the log and is
/// appended, translated, to `notes` when that is given, for the window to show. A raster format appends to `written`,
/// when that is given, each file that holds the raster: `path`, or the parts that the raster was cut into.
void saveDOF(const LoadSaveFormat<MorvaneDOF>& format, const MorvaneDOF& orthophoto, const QString& path,
             Approximator::Proxy& progress, const CsHandler& csHandler, QStringList* notes = nullptr,
             QStringList* written = nullptr);

/// Beside a raster written at `path`, its coordinate system in a file of the same name with the suffix ".prj", as
/// the WKT that GIS programs read beside a world file (ESRI's WKT 1, or WKT 2 where that cannot hold the system).
/// Of the rasters' own tags only a GeoTIFF's name a system, and only one with an EPSG code. A local system (an invalid
/// `crs`) writes nothing. Throws `FileError` when the file cannot be written.
void saveCrsBeside(const QString& path, const MorvaneCRS& crs);
