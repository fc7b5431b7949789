/*
 * Finds, loads and writes the workspace's images, answering an unreadable one with false so that a
 * caller can skip it, but throwing when a write fails.
 */
#include "dense/depthmaps/image_files.h"

#include "core/log.h"
#include "core/tr_exception.h"
#include "dense/errors.h"
#include "multiview/image/image_io.h"
#include "stereo/workspace/map_files.h"

#include <filesystem>

namespace dense {

std::string imageFileOf(const multiview::sfm::SfM_Data& scene, const multiview::sfm::View& view) {
    return std::filesystem::path(scene.root_path) / view.image_path;
}

// On failure `image` keeps what it held, since it is assigned after the check.
bool loadImage(const std::string& path, multiview::RgbImage& image) {
    auto loaded = multiview::loadImage<multiview::RGBColor>(QString::fromStdString(path));
    if (!loaded) {
        logErr() << "failed to load image: " + path + '\n';
        return false;
    }
    image = std::move(*loaded);
    return true;
}

void writeImage(const std::string& path, const multiview::RgbImage& image) {
    writeOrThrow(QString::fromStdString(path), [&] { return stereo::writeMap(path, image); });
}

} // namespace dense
