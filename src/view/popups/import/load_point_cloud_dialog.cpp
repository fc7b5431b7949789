#include "view/popups/import/load_point_cloud_dialog.h"

#include "io/importers/generic_point_cloud_importer.h"
#include "project/cloud/point_cloud.h"
#include "project/project.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/jobs/out_stream.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

LoadPointCloudDialog::LoadPointCloudDialog(const CsHandler& handler, std::shared_ptr<MorvanePointCloud>* cloudHolder,
                                           std::shared_ptr<MorvaneProject> project, const QString& fileName,
                                           QWidget* parent)
    : LoadDsvDialog(parent),
      m_project(std::move(project)),
      m_cloudHolder(cloudHolder),
      m_importer(new GenericPointCloudImporter(cloudHolder, this)) {
    *m_cloudHolder = std::make_shared<MorvanePointCloud>();
    if (fileName.endsWith(".koo", Qt::CaseInsensitive))
        m_importer->setKooDefaults();
    else
        m_importer->setDefaults();
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("point_cloud_title"));

    const MorvaneCRS& projectCrs = m_project->projection();
    auto* selector = new CrsSelectorWidget(CrsSelectorWidget::ImportMode, {}, projectCrs, projectCrs, handler);
    selector->setSameAsProjectAllowed(true);
    build(m_importer, m_importer, selector, {});
    connect(m_importer, &GenericPointCloudImporter::projectionsChanged, this,
            &LoadPointCloudDialog::updateImportButton);
    if (!fileName.isEmpty()) {
        fileEdit->setText(fileName);
        fileEdit->setEnabled(false);
        browseButton->setEnabled(false);
        nameCloudAfter(fileName);
    }

    updateImportButton();
    importerNumberOfColumnsChanged(m_importer->numberOfColumns());
    importerDataChanged();
    loadDsvSettings();
    if (!fileName.isEmpty())
        m_importer->setFileName(fileName);
}

LoadDsvDialog::Items LoadPointCloudDialog::columnTypeNames() const {
    using enum GenericPointCloudImporter::PointCloudColumnType;
    constexpr const char* kOwn = "LoadPointCloudDialog";
    return {noColumn(),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_easting"), EASTING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_northing"), NORTHING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_westing"), WESTING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_southing"), SOUTHING),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_elevation"), ELEVATION),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_x"), X),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_y"), Y),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_z"), Z),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_latitude"), LAT),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_longitude"), LON),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_altitude"), ALT),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_red"), RED),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_green"), GREEN),
            shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_blue"), BLUE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_normal_x"), NORMAL_X),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_normal_y"), NORMAL_Y),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_normal_z"), NORMAL_Z),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_scale"), SCALE),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_intensity"), INTENSITY),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_return_index"), RETURN_INDEX),
            column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_return_count"), RETURN_COUNT)};
}

LoadDsvDialog::Items LoadPointCloudDialog::delimiterItems() const {
    return delimiters("LoadPointCloudDialog", true);
}

void LoadPointCloudDialog::chooseInputFile() {
    const QString path = askInputFile(LoadDsvDialog::tr("file_open_title"),
                                      QvExtensionFilter::filterString(false, {FileFormats::pointCloudGeneric}),
                                      m_project->projectDirectory());
    if (!path.isEmpty())
        nameCloudAfter(path);
}

void LoadPointCloudDialog::nameCloudAfter(const QString& path) {
    (*m_cloudHolder)->setName(QFileInfo(path).completeBaseName());
    (*m_cloudHolder)->notifyModelChanged();
}

void LoadPointCloudDialog::accept() {
    crsSelector->saveSettings();
    saveDsvSettings();
    const auto status = runImport(*m_project, [this](MorOutStream& stream, MorvaneCRS& crs) {
        return m_importer->import(&stream.begin(tr("loading_point_cloud")), &crs);
    });
    if (!status) {
        replaceByEmptyCloud();
        return updateImportButton();
    }
    showImportStatus(*status, tr("loading_point_cloud"));
    MorvanePointCloud& cloud = **m_cloudHolder;
    cloud.resetHistory();
    cloud.moveToThread(QApplication::instance()->thread());
    if (!cloud.hasPoints())
        m_cloudHolder->reset();
    QDialog::accept();
}

void LoadPointCloudDialog::replaceByEmptyCloud() {
    const QString name = (*m_cloudHolder)->name();
    *m_cloudHolder = std::make_shared<MorvanePointCloud>();
    (*m_cloudHolder)->setName(name);
    (*m_cloudHolder)->notifyModelChanged();
}
