#pragma once

#include "io/dsv/dsv_importer.h"
#include "io/importers/generic_importer_base.h"

class MorvaneImageSet;

/// Writes the pose priors of the images from their own tags: position, angles, precision and height above ground.
/// An image without a complete position keeps the prior it had, and one whose position cannot be converted loses it;
/// either makes the import partial.
class ExifTelemetryImporter : public QObject, public GenericImporterBase {
    Q_OBJECT

public:
    /// `images` must outlive the importer, and be left alone during an import.
    explicit ExifTelemetryImporter(MorvaneImageSet* images) : m_images(images) {}

    bool canImport() const { return isSourceGeographic(); }
    /// How many images hold a complete position (latitude, longitude and altitude) in their tags.
    std::size_t imagesWithPosition() const;

    /// An image without tags or without a complete position, or one that cannot be converted, adds `Error`, and
    /// the first kind is named in `messages`, which the log receives as well; so do local settings. The scene emits
    /// `posesPriorChanged` when any prior was written. Throws what `resolveSettings` throws, and `StopError`; the scene
    /// is then unchanged. Both arguments may be null.
    DsvImporter::Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs);

    /// Translated, of the last import: which images had no position.
    const QStringList& messages() const { return m_messages; }

    MorvaneCRS::Area dataArea(const MorvaneCRS& crs) const override;
    void projectionsChanged() override { Q_EMIT crsOperationChanged(); }

Q_SIGNALS:
    void crsOperationChanged();

private:
    MorvaneImageSet* m_images;
    QStringList m_messages;
};
