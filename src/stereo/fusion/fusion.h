#pragma once

#include "stereo/progress.h"
#include "stereo/workspace/workspace.h"

#include <memory>
#include <string>
#include <vector>

namespace stereo {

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
