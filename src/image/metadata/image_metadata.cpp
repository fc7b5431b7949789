/*
 * Constructs and copies an image's metadata record and announces changes of its enabled state.
 */
#include "image/metadata/image_metadata.h"

ImageMetadata::ImageMetadata(std::uint64_t viewId, bool enabled, QObject* parent)
    : QObject(parent), m_viewId(viewId), m_enabled(enabled) {}

// QObject has no copy constructor, so the base is built anew and signal connections are not
// copied.
ImageMetadata::ImageMetadata(const ImageMetadata& other)
    : QObject(other.parent()), m_viewId(other.m_viewId), m_enabled(other.m_enabled), m_tags(other.m_tags) {}

void ImageMetadata::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT metadataChanged();
}
