/*
 * Imports positions, orientations and their accuracies for a project's images from one of two
 * sources: the metadata of the images or a delimited text file. Each source has its own importer
 * on the same image set, and `m_source` says which one counts. A choice in the chooser runs
 * through its callback to `setSource`, which rebinds the coordinate system selector and shows or
 * hides the file controls; `updateImportButton` then decides whether an import can start. `accept`
 * runs the chosen importer, reports the status and warns if the resulting priors are misaligned.
 */
#include "view/popups/import/load_telemetry_dialog.h"

#include "core/event_logger.h"
#include "io/importers/exif_telemetry_importer.h"
#include "io/importers/generic_telemetry_importer.h"
#include "project/project.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/import/frozen_table.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr double kSourceFontScale = 1.35;

// The names of the two standards are joined on outside the translated text, so they read the same
// in each language.
QString sourceText(LoadTelemetryDialog::Source source) {
    if (source == LoadTelemetryDialog::Source::Metadata)
        return QString("%1 (EXIF / XMP)").arg(LoadTelemetryDialog::tr("metadata_from_images"));
    return LoadTelemetryDialog::tr("metadata_from_file");
}

} // namespace

/// Shows the source in large type, with a button whose menu offers the other one.
class LoadTelemetryDialog::SourceChooser : public QWidget {
public:
    // The callback is only stored here, not called. The dialog builds the chooser before its other
    // widgets exist, so the owner has to make the first `setSource` call when it is ready.
    explicit SourceChooser(std::function<void(Source)> onSourceChanged)
        : m_label(new QLabel), m_onSourceChanged(std::move(onSourceChanged)) {
        scaleWidgetFont(m_label, kSourceFontScale);
        // `QPushButton::setMenu` does not take ownership, so the menu gets the chooser as its
        // parent and is deleted with it.
        auto* menu = new QMenu(this);
        for (const Source source : {Source::Metadata, Source::DsvFile}) {
            QAction* action = menu->addAction(sourceText(source));
            connect(action, &QAction::triggered, this, [this, source] { setSource(source); });
            m_actions[source] = action;
        }
        auto* button = new QPushButton(QIcon(":/icon_recorder_path_edit"), {});
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setMenu(menu);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(m_label);
        layout->addWidget(button);
        layout->addStretch();
    }

    // Disables the entry of the current source, so the menu can only trigger a change to the other
    // one. The label is updated before the callback runs.
    void setSource(Source source) {
        for (const auto& [each, action] : m_actions)
            action->setEnabled(each != source);
        m_label->setText(sourceText(source));
        m_onSourceChanged(source);
    }

private:
    QLabel* m_label;
    std::map<Source, QAction*> m_actions;
    std::function<void(Source)> m_onSourceChanged;
};

// The importers are built from `m_imageSet`, and `m_anyPosition` from the metadata importer, so
// the members must stay declared in that order. `m_anyPosition` is worked out once and does not
// follow later changes to the images.
LoadTelemetryDialog::LoadTelemetryDialog(WindowHost& host, const CsHandler& handler,
                                         std::shared_ptr<MorvaneProject> project, bool skipMode, QWidget* parent)
    : LoadDsvDialog(host, parent),
      m_project(std::move(project)),
      m_imageSet(m_project->imageSet()),
      m_metadataImporter(std::make_unique<ExifTelemetryImporter>(m_imageSet.get())),
      m_importer(new GenericTelemetryImporter(m_imageSet.get(), this)),
      m_sourceChooser(new SourceChooser([this](Source source) { setSource(source); })),
      m_noPositionNote(new QLabel),
      m_anyPosition(m_metadataImporter->imagesWithPosition() > 0) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    m_noPositionNote->setWordWrap(true);
    m_noPositionNote->setText(tr("no_image_has_position").arg(QString::number(m_imageSet->bundle()->views.size())));

    // EPSG:4326 is WGS 84 with latitude and longitude in degrees, the system of GPS positions.
    auto* selector =
        new CrsSelectorWidget(CrsSelectorWidget::ImportMode, {}, MorvaneCRS::fromAuthorityCode("EPSG", "4326"),
                              m_project->projection(), handler);
    // Poses that the bundle already holds turn the import button's text into one for importing
    // again.
    const bool hasTelemetry = m_imageSet->bundle() && !m_imageSet->bundle()->poses_prior.empty();
    build(m_importer, m_metadataImporter.get(), selector,
          {.header = {m_sourceChooser, m_noPositionNote},
           .stretchBeforeButtons = true,
           .acceptText = hasTelemetry ? tr("reimport") : QString(),
           .rejectText = skipMode ? tr("skip") : QString()});
    // The path can be read but not typed; a file is chosen with the browse button.
    fileEdit->setEnabled(false);
    // Whether the metadata can be imported depends on the importer's coordinate operation, so a
    // change there has to be reflected in the button.
    connect(m_metadataImporter.get(), &ExifTelemetryImporter::crsOperationChanged, this,
            &LoadTelemetryDialog::updateImportButton);

    updateImportButton();
    // Comes last because `setSource` touches widgets that exist only after `build`. It goes
    // through the chooser, not straight to the dialog's own method, so that label, menu and dialog
    // agree from the start.
    m_sourceChooser->setSource(Source::Metadata);
}

// Defined here, where `ExifTelemetryImporter` is a complete type, as deleting it through its
// `unique_ptr` requires.
LoadTelemetryDialog::~LoadTelemetryDialog() = default;

LoadDsvDialog::Items LoadTelemetryDialog::columnTypeNames() const {
    using enum GenericTelemetryImporter::TelemetryColumnType;
    constexpr const char* kOwn = "LoadTelemetryDialog";
    // Entries made with `shared` take their text from the translations of `LoadDsvDialog`, those
    // made with `column` from this dialog's own. An image can be identified by name or by number;
    // the third image is 2 in the 0-based column and 3 in the 1-based one.
    return {noColumn(),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_image_name"), IMAGE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_image_id_0_based"), ID_0_BASED),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_image_id_1_based"), ID_1_BASED),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_latitude"), LAT),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_longitude"), LON),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_altitude"), ALT),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_x"), X),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_y"), Y),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_z"), Z),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_relative_height"), RELATIVE_HEIGHT),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_yaw"), YAW),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_pitch"), PITCH),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_roll"), ROLL),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_yaw_offset"), YAW_RELATIVE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_pitch_offset"), PITCH_RELATIVE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_roll_offset"), ROLL_RELATIVE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_omega"), OMEGA),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_phi"), PHI),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_kappa"), KAPPA),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_horizontal_accuracy"), HORIZONTAL_PREC),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_vertical_accuracy"), VERTICAL_PREC),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_x_accuracy"), X_PREC),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_y_accuracy"), Y_PREC),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_z_accuracy"), Z_PREC),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_x_speed"), X_SPEED),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_y_speed"), Y_SPEED),
            column(kOwn, QT_TRANSLATE_NOOP("LoadTelemetryDialog", "column_sensor_readout_time"), SENSOR_READOUT_TIME)};
}

LoadDsvDialog::Items LoadTelemetryDialog::delimiterItems() const {
    return delimiters("LoadTelemetryDialog", false);
}

void LoadTelemetryDialog::setSource(Source source) {
    // Set before anything else, since `updateImportButton` reads it and runs at the end of this
    // method.
    m_source = source;
    const bool fromFile = source == Source::DsvFile;
    browseButton->setEnabled(fromFile);
    // A path left over from an earlier stay on this source would suggest a file that is no longer
    // loaded.
    if (fromFile)
        fileEdit->clear();
    // The cast gives both arms of the conditional a common type. The binding also counts later:
    // `updateImportButton` lets metadata through only while the selector is bound to the metadata
    // importer.
    crsSelector->setImporter(fromFile ? static_cast<GenericImporterBase*>(m_importer) : m_metadataImporter.get());
    crsSelector->setGeolocatedOnly(!fromFile);
    crsSelector->setSameAsProjectAllowed(false);
    if (fromFile) {
        // The defaults come first so that saved settings, where there are any, can replace them.
        m_importer->setDefaults();
        setColumnTypesDisabled(false);
        loadDsvSettings();
    } else {
        // Drops what the file importer held, so that a later return to the file source starts
        // afresh.
        m_importer->clear();
        setColumnTypesDisabled(true);
    }
    delimiterCombo->setEnabled(fromFile);
    consecutiveCheck->setEnabled(fromFile);
    // Photographs without a position give nothing to place, so no coordinate system is asked for.
    const bool nothingToRead = !fromFile && !m_anyPosition;
    // The selector and the note exclude each other: exactly one of them is meant to show for each
    // state.
    crsSelector->setVisible(!nothingToRead);
    m_noPositionNote->setVisible(nothingToRead);
    for (QWidget* widget :
         {static_cast<QWidget*>(fileEdit), static_cast<QWidget*>(browseButton), static_cast<QWidget*>(delimiterCombo),
          static_cast<QWidget*>(consecutiveCheck), static_cast<QWidget*>(table)})
        widget->setVisible(fromFile);
    // Hiding a field does not hide its label, so the labels are handled separately. A row may have
    // no label item, or one that holds no widget, hence both tests.
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole); label && label->widget())
            label->widget()->setVisible(fromFile);
    updateImportButton();
    // With nothing to read, Enter goes to the reject button, which also takes the focus, so the
    // user can move on with one key.
    importButton->setDefault(!nothingToRead);
    rejectButton->setDefault(nothingToRead);
    if (nothingToRead)
        rejectButton->setFocus();
}

void LoadTelemetryDialog::chooseInputFile() {
    askInputFile(tr("file_open_title"), QvExtensionFilter::filterString(false, {FileFormats::telemetryGeneric}),
                 m_project->projectDirectory());
}

void LoadTelemetryDialog::updateImportButton() {
    // The selector is tested because this method may be called before there is one; the button
    // then stays disabled.
    const GenericImporterBase* bound = crsSelector ? crsSelector->importer() : nullptr;
    // A file is ready when its importer says so. Metadata also needs an image with a position and
    // the selector bound to its importer. Both sources then need usable coordinate settings, so a
    // readable file alone does not enable the button.
    const bool ready = m_source == Source::DsvFile
                           ? m_importer->canImport()
                           : m_anyPosition && bound == m_metadataImporter.get() && m_metadataImporter->canImport();
    importButton->setEnabled(ready && bound && bound->hasUsableSettings());
}

void LoadTelemetryDialog::accept() {
    const bool fromFile = m_source == Source::DsvFile;
    QVariantMap data = crsSelector->currentSelection();
    data["source"] = fromFile ? "dsv_file" : "metadata";
    SQLITEEventLogger::instance().logEvent("loadTelemetry", data);
    crsSelector->saveSettings();
    // Only a file has columns and delimiters worth saving; the metadata source has cleared them,
    // and saving would put that state over the last file's settings.
    if (fromFile)
        saveDsvSettings();
    // `fromFile` is captured by value, so the import keeps the source it was started with and does
    // not read `m_source` while it runs.
    const auto status = runImport(*m_project, [this, fromFile](MorOutStream& stream, MorvaneCRS& crs) {
        if (fromFile) {
            // The file importer takes no stream, so the title is sent by hand; for metadata,
            // `begin` is given the same title and its result goes to the importer.
            Q_EMIT stream.streamTitle(tr("telemetry_loading"));
            return m_importer->import(&crs);
        }
        return m_metadataImporter->import(&stream.begin(tr("telemetry_loading")), &crs);
    });
    // A stopped or failed import leaves the dialog open, with the button worked out anew for
    // another try.
    if (!status)
        return updateImportButton();
    showTelemetryStatus(*status);
    // Looks at the priors of the whole bundle, not only those just read, and does so after each
    // status. It only warns: the answer is not used and the dialog closes as accepted either way.
    if (m_imageSet->bundle() && isPriorDataMisaligned(*m_imageSet->bundle()))
        WarningPriorDataMisaligned(this).exec();
    QDialog::accept();
}

// Success and an empty result have fixed messages of their own. The other statuses go to the
// base's report, to which the metadata source adds the messages that its importer collected.
void LoadTelemetryDialog::showTelemetryStatus(Status status) {
    const QString title = tr("telemetery_import_status");
    if (status == DsvImporter::Success)
        QvUtils::information(this, title, LoadDsvDialog::tr("import_status_success"));
    else if (status == DsvImporter::Empty)
        QvUtils::warning(this, title, LoadDsvDialog::tr("import_status_empty"));
    else if (m_source == Source::Metadata)
        showImportStatus(status, title, LoadDsvDialog::tr("import_status_error"), m_metadataImporter->messages());
    else
        showImportStatus(status, title, LoadDsvDialog::tr("import_status_error"));
}
