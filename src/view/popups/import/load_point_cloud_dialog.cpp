/*
 * Fills one point cloud from delimited text, through a shared pointer that the caller owns and the
 * dialog and importer both reach by its address. The constructor puts an empty cloud there,
 * choosing a file names it, and `accept` runs the import into it. A stopped import swaps in a new
 * empty cloud and keeps the dialog open; a finished one leaves the cloud for the caller, or clears
 * the pointer when there are no points.
 */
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
#include <QLocale>
#include <QPushButton>

// `cloudHolder` must not be null and has to outlive the dialog's use of it. A cloud that it held
// before is released at once, even if the user later cancels.
LoadPointCloudDialog::LoadPointCloudDialog(WindowHost& host, const CsHandler& handler,
                                           std::shared_ptr<MorvanePointCloud>* cloudHolder,
                                           std::shared_ptr<MorvaneProject> project, const QString& fileName,
                                           QWidget* parent)
    : LoadDsvDialog(host, parent),
      m_project(std::move(project)),
      m_cloudHolder(cloudHolder),
      m_importer(new GenericPointCloudImporter(cloudHolder, this)) {
    *m_cloudHolder = std::make_shared<MorvanePointCloud>();
    // The ending is compared without regard to case. An empty name falls through to the general
    // defaults.
    if (fileName.endsWith(".koo", Qt::CaseInsensitive))
        m_importer->setKooDefaults();
    else
        m_importer->setDefaults();
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("point_cloud_title"));

    CrsSelectorWidget* selector = projectCrsSelector(handler, m_project->projection());
    build(m_importer, m_importer, selector, {});
    if (!fileName.isEmpty()) {
        fixInputFile(fileName);
        nameCloudAfter(fileName);
    }

    showImporterState();
    if (!fileName.isEmpty())
        m_importer->setFileName(fileName);
    // A PTS file's columns are fixed by its format, whatever the last text file held.
    if (fileName.endsWith(".pts", Qt::CaseInsensitive))
        m_importer->setPtsDefaults();
}

LoadDsvDialog::Items LoadPointCloudDialog::columnTypeNames() const {
    using enum GenericPointCloudImporter::PointCloudColumnType;
    constexpr const char* kOwn = "LoadPointCloudDialog";
    using Type = GenericPointCloudImporter::PointCloudColumnType;
    return Items{noColumn()} + positionColumns<Type>() + colorColumns<Type>() +
           Items{column(kOwn, QT_TRANSLATE_NOOP("LoadPointCloudDialog", "column_normal_x"), NORMAL_X),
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
    // An empty path means that no file was chosen, so the cloud keeps the name it had.
    if (!path.isEmpty())
        nameCloudAfter(path);
}

// Only the last suffix is cut off: "site.v2.txt" names the cloud "site.v2". The holder must not be
// empty here, which holds until `accept` clears it at its end.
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
    // The cloud may already hold part of the file, so it is replaced before the user can try
    // again.
    if (!status) {
        replaceByEmptyCloud();
        return updateImportButton();
    }
    showImportStatus(*status, tr("loading_point_cloud"), LoadDsvDialog::tr("import_error_point_cloud"));
    MorvanePointCloud& cloud = **m_cloudHolder;
    cloud.resetHistory();
    cloud.moveToThread(QApplication::instance()->thread());
    // The reset may destroy the cloud that `cloud` refers to, so nothing below may use that
    // reference. The dialog is still accepted, and the caller has to test the pointer.
    if (!cloud.hasPoints())
        m_cloudHolder->reset();
    QDialog::accept();
}

// Keeps the order of the base's changes, then the shift, then the importer's notes. For
// intensities from -2048 to 2047 with a shift of 2048, the text gets -2048, 2047, 2048 and, as the
// new highest value, 4095, each written in the user's locale. Without a shift that entry is left
// out.
QStringList LoadPointCloudDialog::importChanges() const {
    QStringList changes = LoadDsvDialog::importChanges();
    if (const auto& shifted = m_importer->intensityShift())
        changes << tr("intensities_shifted")
                       .arg(QLocale().toString(qlonglong(shifted->lowest)),
                            QLocale().toString(qlonglong(shifted->highest)), QLocale().toString(shifted->shift),
                            QLocale().toString(qlonglong(shifted->highest + shifted->shift)));
    return changes << m_importer->notes();
}

// The name is copied first, because the assignment may destroy the old cloud. A new object is made
// instead of clearing the old one, so whoever still shares the old one does not see it refilled.
void LoadPointCloudDialog::replaceByEmptyCloud() {
    const QString name = (*m_cloudHolder)->name();
    *m_cloudHolder = std::make_shared<MorvanePointCloud>();
    (*m_cloudHolder)->setName(name);
    (*m_cloudHolder)->notifyModelChanged();
}
