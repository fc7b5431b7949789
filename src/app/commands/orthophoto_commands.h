#pragma once

#include "app/commands/command_group.h"
#include "ortho/orthophoto_jobs.h"

/// The orthophoto seen from above, by `calculateOrthophoto`: traditional (mosaicked from the photographs over a DSM) or
/// true (drawn off screen from a textured mesh or a point cloud). A new orthophoto is added to the project, copied into
/// the results folder when it is traditional, shown on the orthophoto tab, and the project is autosaved.
/// Their texts are in the window's context, "QvMorvane".
class OrthophotoCommands : public CommandGroup {
public:
    OrthophotoCommands(WindowHost& host, ProjectHost& projects);

    /// Asks for the source and the resolution.
    void calculateDof();

    /// A mesh that is neither textured nor a DSM is an error of the job. Null when nothing was computed, also without
    /// a source, when no job runs at all.
    MorvaneDOF::Ptr calculateDof(const OrthophotoCalculationOptions& options);

    QAction* calculateDofAction;

private:
    ProjectHost& m_projects;
};
