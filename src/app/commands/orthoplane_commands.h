#pragma once

#include "app/commands/command_group.h"
#include "view/popups/orthoplane/orthoplane_calc_options_popup.h"

#include <QPointer>

/// The orthophoto on a custom plane: a modeless popup shows the orthoplane box in the 3D view and follows the mesh and
/// point-cloud tabs; when it is accepted, the true orthophoto of its source is computed on the box's plane, added to
/// the project, shown in the orthophoto tab, and the project is autosaved. Texts in the window's context, "QvMorvane".
class OrthoplaneCommands : public CommandGroup {
public:
    OrthoplaneCommands(WindowHost& host, ProjectHost& projects);

    /// Does nothing while the popup is open.
    void openOrthoplaneDialog();
    /// Null while none is open.
    QvOrthoplaneCalcOptionsPopup* dialog() const { return m_dialog; }

    QAction* orthoplaneAction;

private:
    void followTabs();
    void onOrthoplaneAccepted();

    ProjectHost& m_projects;
    QPointer<QvOrthoplaneCalcOptionsPopup> m_dialog;
};
