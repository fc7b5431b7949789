#pragma once

#include "image/metadata/image_metadata.h"

#include <QSize>

#include <optional>

/// The tags of an image file: only the size for a file that is no JPEG or has damaged metadata, and nothing for one
/// that is missing or no image. The size is that of the JPEG frame; where the EXIF tags state another, as after a
/// resize that kept them, `taggedSize` receives theirs. Throws `std::runtime_error` when the file cannot be read.
/// Safe from any thread.
std::optional<ImageMetadata::Tags> readImageMetadataFromFile(const QString& path, QSize* taggedSize = nullptr);
