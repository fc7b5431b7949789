/// The settings of the CRS dialogs, and the process-wide switch of their advanced controls.
#pragma once

#include "core/settings/setting.h"

#include <QVariantMap>

namespace CrsSettings {

/// The last choice of an import's coordinate system, as `CrsSelectorWidget::currentSelection` describes it.
inline const Setting<QVariantMap> kSelectorDefault{"view/utils/CrsSelectorWidget/default", QVariantMap()};
/// The texts that the user typed to make a CRS, the latest first.
inline const Setting<QStringList> kTypedHistory{"view/utils/CrsSelectorWidget/history/proj", QStringList()};

} // namespace CrsSettings

/// The command line's "advanced-crs-mode": the import dialogs then offer the list of operations in place of the
/// automatic choice. Set it before the first dialog opens.
void setAdvancedCrsMode(bool on);
bool isAdvancedCrsMode();
