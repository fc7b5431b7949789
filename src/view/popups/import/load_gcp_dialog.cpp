#include "view/popups/import/load_gcp_dialog.h"

#include "core/event_logger.h"
#include "io/importers/generic_gcp_importer.h"
#include "project/project.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_formats.h"

#include <QLabel>

LoadGcpDialog::LoadGcpDialog(WindowHost& host, const CsHandler& handler,
                             std::vector<BundleGroundControlPointPrior>* gcps, std::shared_ptr<MorvaneProject> project,
                             QWidget* parent)
    : LoadDsvDialog(host, parent),
      m_project(std::move(project)),
      m_gcps(gcps),
      m_importer(new GenericGcpImporter(*gcps, this)) {
    m_importer->setDefaults(m_project->projection());
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));

    CrsSelectorWidget* selector = projectCrsSelector(handler, m_project->projection());
    build(m_importer, m_importer, selector, {.header = {new QLabel(tr("subtitle"))}});

    showImporterState();
}

LoadDsvDialog::Items LoadGcpDialog::columnTypeNames() const {
    using enum GenericGcpImporter::GcpColumnType;
    constexpr const char* kOwn = "LoadGcpDialog";
    return Items{noColumn(), column(kOwn, QT_TRANSLATE_NOOP("LoadGcpDialog", "column_name"), NAME),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadGcpDialog", "column_validation"), VALIDATION),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadGcpDialog", "column_diameter"), DIAMETER)} +
           positionColumns<GenericGcpImporter::GcpColumnType>();
}

LoadDsvDialog::Items LoadGcpDialog::delimiterItems() const {
    return delimiters("LoadGcpDialog", true);
}

bool LoadGcpDialog::hasTargetCrs() const {
    return m_importer->hasTargetCrs();
}

void LoadGcpDialog::chooseInputFile() {
    askInputFile(LoadDsvDialog::tr("file_open_title"),
                 QvExtensionFilter::filterString(false, {FileFormats::gcpGeneric}), m_project->projectDirectory());
}

void LoadGcpDialog::accept() {
    SQLITEEventLogger::instance().logEvent("loadGroundControlPoints", crsSelector->currentSelection());
    crsSelector->saveSettings();
    saveDsvSettings();
    const std::size_t before = m_gcps->size();
    const auto status =
        runImport(*m_project, [this](MorOutStream&, MorvaneCRS& crs) { return m_importer->import(&crs); });
    if (!status) {
        m_gcps->resize(before);
        return updateImportButton();
    }
    showImportStatus(*status, tr("gcp_import_status"), LoadDsvDialog::tr("import_error_gcps"));
    QDialog::accept();
}
