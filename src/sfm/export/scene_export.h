/// Writes a scene for other programs; nothing reads these files back. Paths are UTF-8. Every writer gives false
/// when the file could not be written completely, and then leaves an earlier file as it was.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <string>

namespace multiview::sfm {

/// The parts of a scene that a writer includes; the bits combine.
struct ScenePart {
    enum : unsigned { VIEWS = 1, EXTRINSICS = 2, INTRINSICS = 4, STRUCTURE = 8, CONTROL_POINTS = 16, ALL = 31 };
};

/// Picks the format by the extension, in lower case: json, xml, bin, ply or baf.
bool saveScene(const SfM_Data& scene, const std::string& path, unsigned parts = ScenePart::ALL);

/// Archives of the cereal library. They hold no shutters, pose motions, lever arms or motion priors.
bool saveSceneJson(const SfM_Data& scene, const std::string& path, unsigned parts);
bool saveSceneXml(const SfM_Data& scene, const std::string& path, unsigned parts);
bool saveSceneBinary(const SfM_Data& scene, const std::string& path, unsigned parts);

/// Points only: cameras in green, their priors in blue, landmarks in white and control points in red.
/// False when `parts` names none of these.
bool saveScenePly(const SfM_Data& scene, const std::string& path, unsigned parts);

/// The whole adjustment problem as text, whatever `parts` says, and its images in NAME_imgList.txt beside it.
bool saveSceneBaf(const SfM_Data& scene, const std::string& path, unsigned parts);

} // namespace multiview::sfm
