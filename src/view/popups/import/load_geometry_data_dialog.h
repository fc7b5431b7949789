/// Imports surveyed points from delimited text into the project's CAD data, on a layer named after the file.
#pragma once

#include "view/popups/import/load_dsv_dialog.h"

class GenericGeometryDataImporter;
class MorvaneGeometryData;
class WindowHost;

class LoadGeometryDataDialog : public LoadDsvDialog {
    Q_OBJECT

public:
    /// With a `fileName` the file is fixed; without one the user chooses it. A ".koo" file starts from four columns
    /// (name, x, y, z), any other from eight (name, x, y, z, red, green, blue, code), unless the last import saved
    /// others. The dialog deletes itself when closed, unless the caller clears that mark.
    LoadGeometryDataDialog(WindowHost& host, const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                           const QString& fileName = {}, QWidget* parent = nullptr);

    Items columnTypeNames() const override;
    Items delimiterItems() const override;
    /// The points are read into a drawing of their own on a pool thread, and join the project's only once the import
    /// has ended with a status: a stop or a failure leaves the project's drawing as it was.
    void accept() override;

private:
    void chooseInputFile() override;
    void addImportedPoints();

    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<MorvaneGeometryData> m_imported;
    GenericGeometryDataImporter* m_importer;
};
