/// Writing a volume to a file, and reading one into the project, in the formats of volumes.
#pragma once

#include "project/results/volume.h"

class TabHost;
class QWidget;

namespace VolumeFiles {

bool saveAs(TabHost& host, const MorvaneVolume::Ptr& volume, QWidget* parent);
/// Adds the volume that the user chooses.
bool load(TabHost& host, QWidget* parent);

} // namespace VolumeFiles
