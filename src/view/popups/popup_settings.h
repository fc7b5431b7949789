/// The settings of the dialogs and wizards that are not remembered values of one dialog (`MorSettingsClient`): keys
/// shared with other places, and keys that stored files of settings keep from an older home.
#pragma once

#include "core/settings/setting.h"
#include "image/scene/ground_control_point.h"

#include <QColor>
#include <QStringList>
#include <QVariantMap>

namespace PopupSettings {

/// The colour selection of a cloud's points keeps the keys of the popup that it first belonged to. Percent; -1 until
/// stored.
inline const Setting<int> kColorSelectionTolerance{
    "view/popups/QvMeshCalcOptionsPopup/point_cloud_by_color_selection/tolerance", -1};
inline const Setting<QColor> kColorSelectionColor{
    "view/popups/QvMeshCalcOptionsPopup/point_cloud_by_color_selection/color", QColor()};

/// The kind of target, at the root of the settings: shared by every place that configures targets.
inline const Setting<int> kGeneralTargetType{"general_target_type", int(AbstractGCPParameters::Kind::Circle)};

/// Whether the transform popup applies its transform to the whole project. Shared with the command that applies it.
inline const Setting<bool> kTransformProject{"transform/transform_project", true};

/// The last choice of an import's coordinate system, as `CrsSelectorWidget::currentSelection` describes it.
inline const Setting<QVariantMap> kCrsSelectorDefault{"view/utils/CrsSelectorWidget/default", QVariantMap()};
/// The texts that the user typed to make a CRS, the latest first.
inline const Setting<QStringList> kCrsTypedHistory{"view/utils/CrsSelectorWidget/history/proj", QStringList()};

} // namespace PopupSettings
