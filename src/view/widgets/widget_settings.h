/// The settings of the shared widgets.
#pragma once

#include "core/settings/setting.h"

namespace WidgetSettings {

/// The last folder of the file dialogs of a purpose, "%1"; "_default" is that of all of them.
inline const Setting<QString> kLastFolder{"view/utils/QvUtils/last_dir/%1", QString(".")};
inline const QString kAnyPurpose = "_default";

/// The index of the colour scheme of heights.
inline const Setting<qulonglong> kHeightmapScheme{"view/render/heightmap/default_colormap", 0};

/// What the user typed for a camera that the database lacks, by its make "%1" and model "%2": millimetres.
inline const Setting<double> kMissingSensorWidth{"missing_ccd_width/%1/%2", 0.0};
inline const Setting<double> kMissingFocalLength{"missing_focal_length/%1/%2", 0.0};

} // namespace WidgetSettings
