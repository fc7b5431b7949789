/// Gives the images of the project their telemetry: positions and, where given, angles, accuracies, speeds and the
/// sensor's readout time, from the images' own EXIF and XMP tags or from a delimited file with a record per image.
#pragma once

#include "view/popups/import/load_dsv_dialog.h"

class ExifTelemetryImporter;
class GenericTelemetryImporter;
class MorvaneImageSet;
class QLabel;
class WindowHost;

class LoadTelemetryDialog : public LoadDsvDialog {
    Q_OBJECT

public:
    enum class Source { Metadata = 0, DsvFile = 1 };

    /// Starts on the images' metadata. In `skipMode` the reject button reads "Skip". The dialog deletes itself when
    /// closed, unless the caller clears that mark.
    LoadTelemetryDialog(WindowHost& host, const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                        bool skipMode = false, QWidget* parent = nullptr);
    ~LoadTelemetryDialog() override;

    Items columnTypeNames() const override;
    Items delimiterItems() const override;
    void accept() override;

    Source source() const { return m_source; }
    void setSource(Source source);
    /// Shown in place of the coordinate system while the source is the metadata and no photograph carries a
    /// position in it.
    QLabel& noPositionLabel() const { return *m_noPositionNote; }

private:
    class SourceChooser;

    void chooseInputFile() override;
    void updateImportButton() override;
    void showTelemetryStatus(Status status);

    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<MorvaneImageSet> m_imageSet;
    std::unique_ptr<ExifTelemetryImporter> m_metadataImporter;
    GenericTelemetryImporter* m_importer;
    SourceChooser* m_sourceChooser;
    QLabel* m_noPositionNote;
    bool m_anyPosition;
    Source m_source = Source::Metadata;
};
