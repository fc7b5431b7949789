/// The project's photographs.
#pragma once

#include "image/scene/bundle.h"

#include <QDir>
#include <QSize>
#include <QStringList>

#include <set>

namespace Approximator {
class Proxy;
}

/// The folder of the images, their scene, and each image's metadata. It repeats the signals of the scene and of the
/// metadata, so that a view listens to one object.
///
/// The three loading operations may run on a worker and throw `StopError`; everything else belongs to the main
/// thread. An unknown view id is a `std::out_of_range`.
class MorvaneImageSet : public QObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneImageSet>;
    using MetadataMap = std::map<std::uint64_t, ImageMetadata::Ptr>;

    MorvaneImageSet();

    /// What the views' image paths are relative to; absolute.
    QDir baseDirectory() const { return m_basePath; }
    /// A relative `directory` is taken from the process's current directory now.
    void setBaseDirectory(const QDir& directory) { m_basePath = QDir::cleanPath(directory.absolutePath()); }

    /// The same object for the life of the set.
    const Bundle::Ptr& bundle() const { return m_bundle; }
    /// Copies the content of `source` into the scene and, with `keepBackup`, into the backup too.
    void assignBundle(const Bundle& source, bool keepBackup);

    /// The scene as first oriented; may be null.
    const Bundle::Ptr& bundleBackup() const { return m_bundleBackup; }
    void setBundleBackup(Bundle::Ptr backup) { m_bundleBackup = std::move(backup); }
    bool hasBundleBackup() const { return m_bundleBackup != nullptr; }
    /// Goes back to the cameras, poses, ground control points and landmarks of the backup, if there is one, and marks
    /// every ground control point as not triangulated.
    void resetOrientation();

    /// Replaces all images by `files`, leaving out those that cannot be read. The folder of the first becomes the base
    /// folder. `uncalibratedCameras` receives the cameras whose focal length is a guess. A stop leaves the set empty.
    void loadMetadata(const QStringList& files, Approximator::Proxy& progress,
                      std::set<std::uint64_t>* uncalibratedCameras = nullptr);
    /// The same for the JPEG files of a folder.
    void loadImages(const QDir& folder, Approximator::Proxy& progress);
    /// What the last load has to tell once, in the user's language, such as photographs resized after they were
    /// taken whose tags kept the camera's size; each is also written to the log.
    const QStringList& loadNotes() const { return m_loadNotes; }
    /// Reads the tags of the images that have none, but of those outside the base folder (`imagesOutsideFolder`), which
    /// opening a project does not read. Emits nothing; a stop changes nothing.
    void loadMissingMetadata(Approximator::Proxy& progress);

    ImageMetadata::Ptr metadata(std::uint64_t viewId) const { return m_metadata.at(viewId); }
    /// By view id. It may hold entries of views that no longer exist.
    const MetadataMap& allMetadata() const { return m_metadata; }
    /// Replaces all entries, then syncs them with the views.
    void setAllMetadata(MetadataMap metadata);
    /// Gives every view that lacks one an enabled entry without tags.
    void syncMetadataWithViews();
    bool isMetadataComplete() const;

    /// Absolute.
    QString imagePath(std::uint64_t viewId) const;
    /// The file name without its suffix; empty for an unknown view.
    QString imageName(std::uint64_t viewId) const;
    /// As stored, in the order of the view ids.
    QStringList imagePaths() const;
    /// The absolute paths, by view id, of the images whose stored names are absolute or climb out of the base folder:
    /// where the project reaches beyond its photographs' folder. Reads nothing.
    std::map<std::uint64_t, QString> imagesOutsideFolder() const;
    /// What opening a project tells of those, in the user's language, naming the first of them; empty without any.
    QString outsideFolderNote() const;
    /// Whether a photograph of the set lies in the base folder as a file: what the folder must hold before the
    /// processing steps make their working folders in it.
    bool holdsItsPhotographs() const;
    /// Invalid when no view has a camera.
    QSize averageImageSize() const;

    /// These emit `metadataChanged` once.
    void setImagesEnabled(const std::vector<std::uint64_t>& viewIds, bool enabled);
    void setAllImagesEnabled(bool enabled);
    std::uint64_t enabledImageCount() const;

    bool hasTelemetry() const { return !m_bundle->poses_prior.empty(); }
    bool hasOrientedImages() const { return m_bundle->hasOrientedViews(); }

    /// A copy that shares nothing with this set and has no backup.
    Ptr clone(bool withLandmarks, bool withPriors) const;

Q_SIGNALS:
    void metadataChanged();
    /// The images were replaced, or their orientation was reset.
    void rawFilesModelChanged();
    void bundleChanged();
    void bundleRenderedChanged();
    void telemetryChanged();

private:
    void listenTo(const ImageMetadata& metadata);

    QString m_basePath; ///< Empty, the current directory, until the set is given a folder.
    Bundle::Ptr m_bundle = std::make_shared<Bundle>();
    Bundle::Ptr m_bundleBackup;
    MetadataMap m_metadata;
    QStringList m_loadNotes;
};
