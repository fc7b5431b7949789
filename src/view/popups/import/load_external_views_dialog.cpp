/*
 * Fits a delimited list of external views into the shared text import dialog. The constructor
 * joins an importer, a coordinate system selector and a camera direction box, and shows the
 * importer's state last, once all of them are in place. `accept` saves the settings, runs the
 * import, then either empties the group and stays open or reports the status and closes. The group
 * is the state shared with the caller: the importer is built on it, and the caller finds the
 * result there.
 */
#include "view/popups/import/load_external_views_dialog.h"

#include "core/event_logger.h"
#include "io/importers/generic_external_view_importer.h"
#include "project/project.h"
#include "project/views/external_view.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/jobs/out_stream.h"

#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QThread>

using Direction = GenericExternalViewImporter::CameraDirection;

// Members are initialised in the order of their declaration, so `m_group` has to stay declared
// before `m_importer`, which is built from it.
LoadExternalViewsDsv::LoadExternalViewsDsv(WindowHost& host, const CsHandler& handler, const QString& fileName,
                                           std::shared_ptr<MorvaneExternalViewGroup> group,
                                           std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : LoadDsvDialog(host, parent),
      m_group(std::move(group)),
      m_project(std::move(project)),
      m_importer(new GenericExternalViewImporter(m_group, this)),
      m_direction(new QComboBox) {
    m_importer->setFileName(fileName);
    m_importer->setDefaults();
    setUpDialog(*this, tr("title"));

    CrsSelectorWidget* selector = projectCrsSelector(handler, m_project->projection());
    m_direction->addItem(tr("camera_direction_x_axis"), QVariant::fromValue(GenericExternalViewImporter::X_AXIS));
    m_direction->addItem(tr("camera_direction_y_axis"), QVariant::fromValue(GenericExternalViewImporter::Y_AXIS));
    // The box takes its first choice from the importer. It is matched by the item's data, so the
    // items can change places freely, and it is set before the signal is connected, so this first
    // choice is not sent back.
    m_direction->setCurrentIndex(m_direction->findData(QVariant::fromValue(m_importer->cameraDirection())));
    build(m_importer, m_importer, selector,
          {.fileRow = false, .extraRows = {{tr("camera_direction"), m_direction}}, .stretchBeforeButtons = true});
    // A box without a current item gives an invalid QVariant, which fails `canConvert` and leaves
    // the importer's direction as it was.
    connect(m_direction, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (const QVariant data = m_direction->currentData(); data.canConvert<Direction>())
            m_importer->setCameraDirection(data.value<Direction>());
    });

    showImporterState();
}

LoadDsvDialog::Items LoadExternalViewsDsv::columnTypeNames() const {
    using enum GenericExternalViewImporter::ExternalViewColumnType;
    // Each QT_TRANSLATE_NOOP repeats this context as a literal, because lupdate reads the source
    // text and does not resolve constants. The two must stay equal or the translations are not
    // found.
    constexpr const char* kOwn = "LoadExternalViewsDsv";
    const auto value = [](GenericExternalViewImporter::ExternalViewColumnType type) {
        return QVariant::fromValue(type);
    };
    return Items{noColumn(),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_image_name"), IMAGE_NAME),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_w"), ORIENTATION_W),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_x"), ORIENTATION_X),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_y"), ORIENTATION_Y),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_z"), ORIENTATION_Z)} +
           positionColumns({value(POSITION_EASTING), value(POSITION_NORTHING), value(POSITION_WESTING),
                            value(POSITION_SOUTHING), value(POSITION_ELEVATION), value(POSITION_X), value(POSITION_Y),
                            value(POSITION_Z), value(POSITION_LAT), value(POSITION_LON), value(POSITION_ALT)});
}

LoadDsvDialog::Items LoadExternalViewsDsv::delimiterItems() const {
    return delimiters("LoadExternalViewsDsv", false);
}

void LoadExternalViewsDsv::accept() {
    SQLITEEventLogger::instance().logEvent("loadExternalViewsDsv", crsSelector->currentSelection());
    crsSelector->saveSettings();
    saveDsvSettings();
    const auto status = runImport(*m_project, [this](MorOutStream& stream, MorvaneCRS& crs) {
        // The views are made on this thread; the window's must own them before they reach the project.
        const auto handOver = qScopeGuard([this] {
            // Runs on each way out of the import, an exception included, and still on the
            // importing thread. That matters because `moveToThread` can only push an object away
            // from the thread it lives in; views that live elsewhere are passed over for the same
            // reason.
            QThread* const windowThread = QApplication::instance()->thread();
            for (const auto& view : m_group->views())
                if (view->thread() == QThread::currentThread())
                    view->moveToThread(windowThread);
        });
        return m_importer->import(&stream.begin(tr("external_images_loading")), &crs);
    });
    // Without a status the import did not run to its end, so its views are dropped and another try
    // does not add to them. This empties the group, views that it held beforehand included.
    if (!status) {
        m_group->removeExternalViews(m_group->views());
        return updateImportButton();
    }
    // A status, even an error, closes the dialog as accepted, so acceptance alone does not tell
    // the caller that there are views.
    showImportStatus(*status, tr("external_images_import_status"), LoadDsvDialog::tr("import_error_external_images"));
    QDialog::accept();
}
