/*
 * Reads ground control points from delimited text and appends them to the caller's vector, which
 * the dialog and its importer share. `accept` notes the vector's size, runs the import and lets
 * `confirmImport` decide on what was read. On a stop, a failure or a refusal the vector is cut
 * back to the noted size and the dialog stays open, so the caller's earlier points are kept and no
 * half-read ones remain.
 */
#include "view/popups/import/load_gcp_dialog.h"

#include "core/event_logger.h"
#include "io/importers/generic_gcp_importer.h"
#include "project/project.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_formats.h"

#include "view/widgets/dialogs/message_boxes.h"

#include <QHash>
#include <QLabel>

namespace {

/// Names that the points from `first` on give more than once, in the order of the file.
QStringList repeatedNames(const std::vector<BundleGroundControlPointPrior>& points, std::size_t first) {
    // The name is added when its count goes from 1 to 2, so once however often it returns: A, B,
    // A, A gives just A. Points before `first` are not counted, so a name that only repeats one of
    // theirs is not listed.
    QHash<QString, int> counts;
    QStringList repeated;
    for (std::size_t index = first; index < points.size(); ++index)
        if (counts[points[index].name]++ == 1)
            repeated << points[index].name;
    return repeated;
}

} // namespace

// `gcps` is dereferenced here, so it must not be null, and `accept` uses it again, so the vector
// must outlive the dialog's use.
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
           positionColumns<GenericGcpImporter::GcpColumnType>() +
           Items{column(kOwn, QT_TRANSLATE_NOOP("LoadGcpDialog", "column_accuracy"), ACCURACY)};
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
    // Everything from this index on belongs to the coming import. With 12 points before and 30
    // read the vector holds 42, and a resize to 12 undoes just the import. This relies on the
    // importer adding at the end only.
    const std::size_t before = m_gcps->size();
    const auto status =
        runImport(*m_project, [this](MorOutStream&, MorvaneCRS& crs) { return m_importer->import(&crs); });
    if (!status) {
        m_gcps->resize(before);
        return updateImportButton();
    }
    // The points are already in the vector while the user is asked, so a refusal has to take them
    // out again.
    if (!confirmImport(*status, before)) {
        m_gcps->resize(before);
        return updateImportButton();
    }
    QDialog::accept();
}

// An error is told without a choice. Other statuses collect their reasons to ask; with no reason
// the points are accepted without a message.
bool LoadGcpDialog::confirmImport(Status status, std::size_t firstImported) {
    const QString title = tr("gcp_import_status");
    if (status == DsvImporter::Error) {
        showImportStatus(status, title, LoadDsvDialog::tr("import_error_gcps"));
        return false;
    }
    QStringList parts;
    if (const QString text = importStatusText(status, LoadDsvDialog::tr("import_error_gcps")); !text.isEmpty())
        parts << text;
    if (const QStringList repeated = repeatedNames(*m_gcps, firstImported); !repeated.isEmpty())
        parts << tr("repeated_gcp_names").arg(repeated.join(", "));
    // Tested before the count of points is added, since the count alone is no reason to ask.
    if (parts.isEmpty())
        return true;
    // Counts this import's points only: 42 in the vector and a first index of 12 give 30.
    const qsizetype read = qsizetype(m_gcps->size() - firstImported);
    parts << tr("import_points_read").arg(QLocale().toString(qlonglong(read)));
    return QvUtils::confirmWarning(this, title, parts.join("\n\n"), LoadDsvDialog::tr("import"),
                                   tr("back_to_importer"));
}
