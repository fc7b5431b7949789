/// The commands that move point clouds and meshes: the transform popup, the automatic registration of clouds onto a
/// reference and the registration from pairs of points. They are free functions over the tab host, for the
/// point-cloud and mesh tabs alike; each records its usage event, and a rejected dialog changes nothing.
///
/// Call them on the GUI thread.
#pragma once

#include "project/project.h"

class QvTransformBoxPopup;
class QWidget;
class TabHost;

namespace RegistrationCommands {

/// Opens the transform popup for a cloud or a mesh of the project. When it is confirmed, its transform goes to the
/// object, or to the whole project when the popup says so; `kept` (another object of the project, or null) then stays
/// where it is, and the popup names it. Returns the popup, which is open.
QvTransformBoxPopup* transform(TabHost& host, const std::shared_ptr<MorvaneCloud>& object,
                               const std::shared_ptr<MorvaneCloud>& kept = nullptr);

/// Registers the chosen clouds onto `reference` (the dialog may choose another) and moves them. Warns when a chosen
/// cloud was not moved. Returns whether every chosen cloud was registered.
bool registerAutomatically(TabHost& host, const MorvanePointCloud::Ptr& reference, QWidget* parent);

/// Lets the user pair points of an object (`object` when given, else chosen in the dialog) and of a reference, then
/// opens the transform popup with the resulting transformation, and writes the report asked for. A transform of the
/// project then moves everything it moves but the reference, onto which the object was registered. Returns the popup,
/// or null when the dialog was cancelled.
QvTransformBoxPopup* registerByPoints(TabHost& host, const std::shared_ptr<MorvaneCloud>& object, QWidget* parent);

} // namespace RegistrationCommands
