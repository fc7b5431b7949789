/// Imports one point cloud from delimited text: a position per record and, where columns give them, colour, normal,
/// intensity and returns.
#pragma once

#include "view/popups/import/load_dsv_dialog.h"

class GenericPointCloudImporter;
class MorvanePointCloud;
class WindowHost;

class LoadPointCloudDialog : public LoadDsvDialog {
    Q_OBJECT

public:
    /// `cloudHolder` receives a new empty cloud named after the file at once, which the import fills. After an
    /// accepted `exec` it holds the cloud for the caller to add to the project, or nothing when no point could be
    /// read. A ".koo" file starts from a number and three coordinates, any other from three coordinates and three
    /// colour channels, unless the last import saved other columns. The dialog deletes itself when closed, unless the
    /// caller clears that mark.
    LoadPointCloudDialog(WindowHost& host, const CsHandler& handler, std::shared_ptr<MorvanePointCloud>* cloudHolder,
                         std::shared_ptr<MorvaneProject> project, const QString& fileName = {},
                         QWidget* parent = nullptr);

    Items columnTypeNames() const override;
    Items delimiterItems() const override;
    void accept() override;

protected:
    /// Adds how signed intensities were shifted.
    QStringList importChanges() const override;

private:
    void chooseInputFile() override;
    void nameCloudAfter(const QString& path);
    /// A stopped or failed import starts the next one from an empty cloud of the same name.
    void replaceByEmptyCloud();

    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<MorvanePointCloud>* m_cloudHolder;
    GenericPointCloudImporter* m_importer;
};
