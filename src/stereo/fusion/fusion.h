#pragma once

#include "stereo/progress.h"
#include "stereo/workspace/workspace.h"

#include <memory>
#include <string>
#include <vector>

namespace stereo {

/// Tells the views that the fusion inserts and the blocks that the octree's limits make each of them write, read back
/// or hand down, on `totalSteps` steps: each view has `1 + blockSteps`, each block moves one and the view's end the
/// rest of its share. A view whose blocks outrun its share, which splitting a leaf held partly in its file does at
/// scale, borrows from the shares of the views still to come, each keeping a step for its end: so every block moves
/// the bar, the bar never passes its total, and the views after such a one move less until they are back on their
/// shares. `progress` may be null; one thread tells at a time.
class ViewBlockSteps {
public:
    ViewBlockSteps(int views, int blockSteps, AbstractProgress* progress);

    static int totalSteps(int views, int blockSteps) { return views * (1 + blockSteps); }

    void block();
    void endView();

private:
    void tell(int steps);

    int m_views;
    int m_blockSteps;
    AbstractProgress* m_progress;
    int m_viewsDone = 0;
    int m_told = 0;
};

/// Turns every pixel that has a depth into a point, and sorts the points of all views into the leaf files of an
/// `OutOfCoreOctree`. The files are the same for any number of threads.
class Fusion {
public:
    int maxTokens = 3;     ///< Views in memory at once.
    bool applyMask = true; ///< Leaves out the pixels that `DepthmapFilter` rejected.

    /// `folder` receives the leaf files.
    Fusion(std::shared_ptr<Workspace> workspace, std::string folder);

    /// The caller owns the files afterwards. A view that cannot be loaded is named on the standard error stream and
    /// left out. `progress` may be null. Throws `FileError`, and whatever `progress` throws.
    void run(std::vector<std::string>& leafFiles, bool geometric, const Eigen::Vector3f& sceneMin,
             const Eigen::Vector3f& sceneMax, AbstractProgress* progress) const;

private:
    std::shared_ptr<SrcView> loadView(int id, bool geometric) const;

    std::shared_ptr<Workspace> m_workspace;
    std::string m_folder;
};

} // namespace stereo
