// The members of Workspace that name, read and write a view's files.
#include "stereo/workspace/map_files.h"
#include "stereo/workspace/workspace.h"

#include <filesystem>
#include <fstream>

namespace stereo {
namespace {

constexpr const char* kMapExtension = "bin";

/// Projects made on Windows name their images with backslashes.
std::string stemOf(const std::string& imagePath) {
    // Without a separator `find_last_of` returns `npos`, and adding 1 wraps it to 0, so the whole
    // name is kept. "cam\IMG_7.JPG" gives "IMG_7".
    return std::filesystem::path(imagePath.substr(imagePath.find_last_of("\\/") + 1)).stem();
}

bool applyMask(const std::string& path, Image<float>& depth) {
    Image<unsigned char> mask;
    // Asking for the size of the depth map ensures that both pixel ranges below are equally long.
    // On failure the depths stay unmasked.
    if (!readGreyByte(path, mask, depth.width(), depth.height()))
        return false;
    // Works in place. A mask value of 0 sets the depth to 0, which means no depth; any other value
    // keeps it.
    std::ranges::transform(depth.pixels(), mask.pixels(), depth.data(),
                           [](float value, unsigned char keep) { return keep ? value : 0; });
    return true;
}

bool readNormals(const std::string& path, View& view) {
    Image<PackedNormal> packed;
    if (!readPackedNormals(path, packed, view.width, view.height))
        return false;
    // Reached only after a complete read, so a failure leaves the view's old normals.
    view.normal = decodeNormals(packed);
    return true;
}

// Compares the header and the file's length without reading pixels. A file that cannot be opened
// fails at the first number.
bool isWholeMap(const std::string& path, const View& view, int pixelBytes) {
    std::ifstream stream(path, std::ios::binary);
    return readBinaryImageHeader(stream, view.width, view.height, pixelBytes);
}

} // namespace

// View 3 with image "cam/IMG_7.JPG" and kind "depth" gives "3_IMG_7_depth_photometric.bin". The id
// keeps apart images of the same name from different folders. An extension may come with or
// without its dot, and an unknown view id throws.
std::string Workspace::mapPath(int view, const std::string& kind, bool geometric, const std::string& extension) const {
    const std::string name = std::to_string(view) + '_' + stemOf(views.at(view).imagePath) + '_' + kind +
                             (geometric ? "_geometric" : "_photometric") + (extension.starts_with('.') ? "" : ".") +
                             extension;
    return std::filesystem::path(workingFolder) / name;
}

std::string Workspace::depthMapPath(int view, bool geometric, bool filtered) const {
    return mapPath(view, filtered ? "depth_filtered" : "depth", geometric, kMapExtension);
}

std::string Workspace::normalPath(int view, bool geometric) const {
    return mapPath(view, "normal", geometric, kMapExtension);
}

std::string Workspace::maskPath(int view, bool geometric) const {
    return mapPath(view, "mask", geometric, kMapExtension);
}

std::string Workspace::imageFilePath(int view) const {
    return std::filesystem::path(imageFolder) / views.at(view).imagePath;
}

// Parts read before a failing one stay in `out`, so after false it may be partly filled.
bool Workspace::load(int view, bool geometric, ViewParts parts, View& out) const {
    if (parts.grey && !readGreyFloat(imageFilePath(view), out.image, out.width, out.height))
        return false;
    if (parts.color && !readColor(imageFilePath(view), out.color, out.width, out.height))
        return false;
    if (parts.depth && !readGreyFloat(depthMapPath(view, geometric), out.depth, out.width, out.height))
        return false;
    // The mask changes the depths just read, so it must follow them; asked for without depth, it
    // is not read at all.
    if (parts.depth && parts.mask && !applyMask(maskPath(view, geometric), out.depth))
        return false;
    return !parts.normal || readNormals(normalPath(view, geometric), out);
}

// The depth map goes first, and if it cannot be written the normals are neither encoded nor
// written.
bool Workspace::save(int view, bool depth, bool normal, bool geometric, const RefView& ref) const {
    return (!depth || writeMap(depthMapPath(view, geometric), ref.depth)) &&
           (!normal || writeMap(normalPath(view, geometric), encodeNormals(ref.normal)));
}

bool Workspace::isComplete(const RefView& ref, int view, bool geometric) const {
    return isWholeMap(depthMapPath(view, geometric), ref, sizeof(float)) &&
           isWholeMap(normalPath(view, geometric), ref, sizeof(PackedNormal));
}

} // namespace stereo
