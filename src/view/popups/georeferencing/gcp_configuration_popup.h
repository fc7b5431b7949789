/// Imports ground control points straight into the project's scene and sets their roles and targets there, outside
/// the georeferencing wizard. Every change lands in the project at once.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"

#include <QDialog>

class GcpConfiguration;
class QPushButton;
class WindowHost;

class GcpConfigurationPopup : public QDialog {
    Q_OBJECT

public:
    explicit GcpConfigurationPopup(WindowHost& host, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    /// Replaces the project's GCPs and their marks by those of a file. True when the project then has GCPs.
    bool importGcps();

    GcpConfiguration& configuration() const { return *m_configuration; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// As wide as the table's columns, within the screen's free area: the platform makes a first window no wider than
    /// two thirds of the screen, which cuts the last columns of a longer language.
    void widenToTheTable();
    void onImport();
    void loadObservations(const QString& path);
    Bundle& bundle() const { return *m_project->imageSet()->bundle(); }

    GcpConfiguration* m_configuration;
    QPushButton* m_importButton;
    WindowHost& m_host;
    const CsHandler* m_handler;
    std::shared_ptr<MorvaneProject> m_project;
};
