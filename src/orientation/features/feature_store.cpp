/*
 * Stores the features of each view as two files in one folder, named by the view's id, and finds
 * the folders and views of a run. The store keeps nothing but the folder's path, so every call
 * goes to the disk.
 */
#include "orientation/features/feature_store.h"

#include "core/files/file_error.h"
#include "core/files/folders.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <stdexcept>

std::optional<multiview::Regions> FeatureStore::loadRegions(std::uint64_t viewId) const {
    return multiview::loadRegions(featuresPath(viewId), descriptorsPath(viewId));
}

std::optional<std::vector<multiview::PointFeature>> FeatureStore::loadFeatures(std::uint64_t viewId) const {
    return multiview::loadFeatures(featuresPath(viewId));
}

std::uint64_t FeatureStore::storedFeatures(std::uint64_t viewId) const {
    // A 64-bit count, then the records.
    constexpr qint64 kCountBytes = 8;
    // The size of a missing file is 0. Anything not longer than the count itself yields 0, which
    // also keeps the subtraction from going below zero, and an incomplete last record is dropped
    // by the integer division.
    const qint64 bytes = QFileInfo(descriptorsPath(viewId)).size();
    return bytes > kCountBytes ? std::uint64_t(bytes - kCountBytes) / sizeof(multiview::Descriptor) : 0;
}

void FeatureStore::save(std::uint64_t viewId, const multiview::Regions& regions) const {
    // Cleared first, so that an error left by some earlier call is not reported as the reason for
    // this one.
    errno = 0;
    if (multiview::saveRegions(regions, featuresPath(viewId), descriptorsPath(viewId)))
        return;
    // Copied at once, because the calls that build the message may change `errno`.
    const int error = errno;
    // Where the system left no error code, a general message about writing stands in for the
    // reason.
    const QString reason = error != 0 ? systemErrorText(error) : loadSaveMessage(FileReason::kWrite);
    throw std::runtime_error(QCoreApplication::translate("MorReconstruction", "failed_writing_features")
                                 .arg(m_folder, reason)
                                 .toStdString());
}

QString FeatureStore::featuresPath(std::uint64_t viewId) const {
    return m_folder + QString("/%1.feat").arg(viewId);
}

QString FeatureStore::descriptorsPath(std::uint64_t viewId) const {
    return m_folder + QString("/%1.desc").arg(viewId);
}

QDir orientationFolder(const MorvaneImageSet& images) {
    return tempDirectory(images.baseDirectory()).absoluteFilePath("bundle");
}

QString orientationReport(const MorvaneImageSet& images) {
    return orientationFolder(images).filePath("Reconstruction_Report.html");
}

QDir featuresFolder(const MorvaneImageSet& images) {
    return orientationFolder(images).filePath("features");
}

std::vector<std::uint64_t> enabledViewIds(const MorvaneImageSet& images) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, view] : images.bundle()->views) {
        // A view with null metadata is treated as not enabled.
        if (const ImageMetadata::Ptr metadata = images.metadata(id); metadata && metadata->isEnabled())
            ids.push_back(id);
    }
    return ids;
}
