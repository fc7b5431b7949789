/// The working folders of the processing steps, under "Qvproject/temp" in the photographs' folder.
#pragma once

#include "core/files/working_folder.h"

class MorvaneImageSet;

/// The empty working folder `name` of a run on `images` (see `WorkingFolder`). Throws `std::runtime_error`, naming the
/// folder, before anything is made when no photograph of the set lies in the photographs' folder: a project can name
/// any folder as its photographs', and the steps make their folders only where the photographs are.
WorkingFolder takeWorkingFolder(const MorvaneImageSet& images, const QString& name, const QStringList& leftovers = {});
