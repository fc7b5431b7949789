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

LoadExternalViewsDsv::LoadExternalViewsDsv(const CsHandler& handler, const QString& fileName,
                                           std::shared_ptr<MorvaneExternalViewGroup> group,
                                           std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : LoadDsvDialog(parent),
      m_group(std::move(group)),
      m_project(std::move(project)),
      m_importer(new GenericExternalViewImporter(m_group, this)),
      m_direction(new QComboBox) {
    m_importer->setFileName(fileName);
    m_importer->setDefaults();
    setUpDialog(*this, tr("title"));

    const MorvaneCRS& projectCrs = m_project->projection();
    auto* selector = new CrsSelectorWidget(CrsSelectorWidget::ImportMode, {}, projectCrs, projectCrs, handler);
    selector->setSameAsProjectAllowed(true);
    m_direction->addItem(tr("camera_direction_x_axis"), QVariant::fromValue(GenericExternalViewImporter::X_AXIS));
    m_direction->addItem(tr("camera_direction_y_axis"), QVariant::fromValue(GenericExternalViewImporter::Y_AXIS));
    m_direction->setCurrentIndex(m_direction->findData(QVariant::fromValue(m_importer->cameraDirection())));
    build(m_importer, m_importer, selector,
          {.fileRow = false, .extraRows = {{tr("camera_direction"), m_direction}}, .stretchBeforeButtons = true});
    connect(m_direction, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (const QVariant data = m_direction->currentData(); data.canConvert<Direction>())
            m_importer->setCameraDirection(data.value<Direction>());
    });
    connect(m_importer, &GenericExternalViewImporter::projectionsChanged, this,
            &LoadExternalViewsDsv::updateImportButton);

    updateImportButton();
    importerNumberOfColumnsChanged(m_importer->numberOfColumns());
    importerDataChanged();
    loadDsvSettings();
}

LoadDsvDialog::Items LoadExternalViewsDsv::columnTypeNames() const {
    using enum GenericExternalViewImporter::ExternalViewColumnType;
    constexpr const char* kOwn = "LoadExternalViewsDsv";
    return {noColumn(),
            column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_image_name"), IMAGE_NAME),
            column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_w"), ORIENTATION_W),
            column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_x"), ORIENTATION_X),
            column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_y"), ORIENTATION_Y),
            column(kOwn, QT_TRANSLATE_NOOP("LoadExternalViewsDsv", "column_orientation_z"), ORIENTATION_Z),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_easting"), POSITION_EASTING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_northing"), POSITION_NORTHING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_westing"), POSITION_WESTING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_southing"), POSITION_SOUTHING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_elevation"), POSITION_ELEVATION),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_x"), POSITION_X),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_y"), POSITION_Y),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_z"), POSITION_Z),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_latitude"), POSITION_LAT),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_longitude"), POSITION_LON),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_altitude"), POSITION_ALT)};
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
            QThread* const windowThread = QApplication::instance()->thread();
            for (const auto& view : m_group->views())
                if (view->thread() == QThread::currentThread())
                    view->moveToThread(windowThread);
        });
        return m_importer->import(&stream.begin(tr("external_images_loading")), &crs);
    });
    if (!status) {
        m_group->removeExternalViews(m_group->views());
        return updateImportButton();
    }
    showImportStatus(*status, tr("external_images_import_status"));
    QDialog::accept();
}
