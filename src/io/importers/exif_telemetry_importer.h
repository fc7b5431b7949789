#pragma once

#include "io/dsv/dsv_importer.h"
#include "io/importers/generic_importer_base.h"

class MorvaneImageSet;

/// Writes the pose priors of the images from their own tags: position, angles, precision and height above ground.
/// An image without a complete position, or whose position cannot be converted, keeps the prior it had.
class ExifTelemetryImporter : public QObject, public GenericImporterBase {
    Q_OBJECT

public:
    /// `images` must outlive the importer, and be left alone during an import.
    explicit ExifTelemetryImporter(MorvaneImageSet* images) : m_images(images) {}

    bool canImport() const { return isSourceGeographic(); }

    /// An image without tags, or one that cannot be converted, adds `Error`; so do local settings. The scene emits
    /// `posesPriorChanged` when any prior was written. Throws what `resolveSettings` throws, and `StopError`; the scene
    /// is then unchanged. Both arguments may be null.
    DsvImporter::Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs);

    MorvaneCRS::Area dataArea(const MorvaneCRS& crs) const override;
    void projectionsChanged() override { Q_EMIT crsOperationChanged(); }

Q_SIGNALS:
    void crsOperationChanged();

private:
    MorvaneImageSet* m_images;
};
