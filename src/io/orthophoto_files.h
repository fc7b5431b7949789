/// Orthophotos to and from files. An unknown suffix and a failed operation throw `std::invalid_argument` with the text
/// to show.
#pragma once

#include "io/formats/load_save_format.h"
#include "project/orthophoto/orthophoto.h"

/// For loading `path`: JPEG, TIFF or PNG, with the place of that file. Throws the `FileError` of loading an orthophoto
/// when `readWorldInfo` finds no place, or one that is rotated.
LoadSaveFormat<MorvaneDOF>::Ptr dofFormatForExtension(const QString& path);

/// For saving to `path`, with default options.
LoadSaveFormat<MorvaneDOF>::Ptr dofSaveFormatForExtension(const QString& path);

/// The result is named after the file and belongs to the main thread.
MorvaneDOF::Ptr loadDOF(const LoadSaveFormat<MorvaneDOF>& format, const QString& path, Approximator::Proxy& progress,
                        const CsHandler& csHandler);

void saveDOF(const LoadSaveFormat<MorvaneDOF>& format, const MorvaneDOF& orthophoto, const QString& path,
             Approximator::Proxy& progress, const CsHandler& csHandler);
