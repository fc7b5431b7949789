#pragma once

#include "image/metadata/image_metadata.h"

#include <optional>

/// The tags of an image file: only the size for a file that is no JPEG or has damaged metadata, and nothing for one
/// that is missing or no image. Throws `std::runtime_error` when the file cannot be read. Safe from any thread.
std::optional<ImageMetadata::Tags> readImageMetadataFromFile(const QString& path);
