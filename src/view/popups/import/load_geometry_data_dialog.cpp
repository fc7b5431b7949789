/*
 * Reads points from delimited text into a separate drawing and then merges them into the project's
 * geometry data. `accept` makes a fresh `m_imported` for each try, the import fills it, and
 * `addImportedPoints` copies the points across with their layer ids translated. The project's
 * drawing is touched only in that last step, after the import has returned a status.
 */
#include "view/popups/import/load_geometry_data_dialog.h"

#include "io/importers/generic_geometry_data_importer.h"
#include "project/cad/geometry_data.h"
#include "project/project.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/jobs/out_stream.h"

#include <QLineEdit>
#include <QPushButton>

#include <map>

LoadGeometryDataDialog::LoadGeometryDataDialog(WindowHost& host, const CsHandler& handler,
                                               std::shared_ptr<MorvaneProject> project, const QString& fileName,
                                               QWidget* parent)
    : LoadDsvDialog(host, parent),
      m_project(std::move(project)),
      m_importer(new GenericGeometryDataImporter(m_imported, this)) {
    // Only the name's ending is looked at, in either case. An empty name does not match and takes
    // the general defaults.
    if (fileName.endsWith(".koo", Qt::CaseInsensitive))
        m_importer->setKooDefaults();
    else
        m_importer->setDefaults();
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("geometry_data_title"));

    CrsSelectorWidget* selector = projectCrsSelector(handler, m_project->projection());
    build(m_importer, m_importer, selector, {});
    // A given file is fixed in the dialog first, while its name reaches the importer only after
    // the defaults are set and the state is shown.
    if (!fileName.isEmpty())
        fixInputFile(fileName);

    showImporterState();
    if (!fileName.isEmpty())
        m_importer->setFileName(fileName);
}

LoadDsvDialog::Items LoadGeometryDataDialog::columnTypeNames() const {
    using enum GenericGeometryDataImporter::GeometryDataColumnType;
    constexpr const char* kOwn = "LoadGeometryDataDialog";
    using Type = GenericGeometryDataImporter::GeometryDataColumnType;
    return Items{noColumn()} + positionColumns<Type>() + colorColumns<Type>() +
           Items{column(kOwn, QT_TRANSLATE_NOOP("LoadGeometryDataDialog", "column_point_code"), POINT_CODE),
                 column(kOwn, QT_TRANSLATE_NOOP("LoadGeometryDataDialog", "column_point_name"), POINT_NAME)};
}

LoadDsvDialog::Items LoadGeometryDataDialog::delimiterItems() const {
    return delimiters("LoadGeometryDataDialog", true);
}

void LoadGeometryDataDialog::chooseInputFile() {
    askInputFile(LoadDsvDialog::tr("file_open_title"),
                 QvExtensionFilter::filterString(false, {FileFormats::pointCloudGeneric}),
                 m_project->projectDirectory());
}

void LoadGeometryDataDialog::accept() {
    crsSelector->saveSettings();
    saveDsvSettings();
    // Made here, so that it belongs to this thread, as the project's drawing does.
    m_imported = std::make_shared<MorvaneGeometryData>();
    const auto status = runImport(*m_project, [this](MorOutStream& stream, MorvaneCRS& crs) {
        return m_importer->import(&stream.begin(tr("loading_geometry_data")), &crs);
    });
    // The partly filled drawing needs no cleaning here, as the next try replaces it.
    if (!status)
        return updateImportButton();
    // Runs for each status, an error included, so points read before the trouble are kept.
    addImportedPoints();
    showImportStatus(*status, tr("loading_geometry_data"), LoadDsvDialog::tr("import_error_cad_data"));
    QDialog::accept();
}

void LoadGeometryDataDialog::addImportedPoints() {
    MorvaneGeometryData& drawing = *m_project->geometryData();
    const MorvaneGeometryData& imported = *m_imported;
    // Leaving before the layers are looked up means that an import without points adds no layer
    // and does not switch rendering on.
    if (imported.points().isEmpty())
        return;
    // Maps a layer id of the imported drawing to its id in the project's, since the two number
    // their layers independently. If imported layer 0 becomes project layer 7, each point with id
    // 0 gets 7.
    std::map<int, int> projectLayers;
    std::vector<MorvaneGeometryData::Point> points = imported.points().elements();
    for (MorvaneGeometryData::Point& point : points) {
        // `try_emplace` inserts only an id not met before, so the project's layer is looked up or
        // added once per layer, not once per point.
        auto [layer, isNew] = projectLayers.try_emplace(point.layerId);
        if (isNew)
            layer->second = imported.layer(point.layerId).findOrAdd(drawing);
        point.layerId = layer->second;
    }
    // The origin goes along because the imported drawing has its own, which need not be that of
    // the project's drawing.
    drawing.addPoints(std::move(points), imported.origin());
    // A hidden drawing is switched on so that the new points can be seen; listeners are told only
    // if this changed something.
    if (!drawing.isRendered()) {
        drawing.setRendered(true);
        drawing.notifyRenderChanged();
    }
}
