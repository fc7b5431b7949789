/// The window "Telemetry": one row for each image that has telemetry, with its geographic position, its position in
/// the project's coordinate system, height above ground, position precision, flight angles, speed and sensor readout
/// time. The height and the three precisions can be edited in place; buttons open the dialogs that change precision,
/// camera offset and flight height for all images at once, and the telemetry import.
#pragma once

#include <QDialog>

#include <memory>

class CsHandler;
class MorvaneProject;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class WindowHost;

/// Values are shown through the window's `CsHandler`, in its axis order, units and signs, and edits are stored back
/// through it. The table follows the scene's `bundleChanged` and `posesPriorChanged`, the project's `projectionChanged`
/// and the handler's `changed`, rebuilding itself whole. It deletes itself when closed, unless the opener clears that
/// mark. GUI thread only.
class ShowTelemetryDialog : public QDialog {
    Q_OBJECT

public:
    enum Column {
        Image,
        Latitude,
        Longitude,
        Altitude,
        Axis1,
        Axis2,
        Axis3,
        HeightAboveGround,
        Precision1,
        Precision2,
        Precision3,
        Yaw,
        Pitch,
        Roll,
        Speed1,
        Speed2,
        ReadoutTime,
        ColumnCount
    };

    /// `handler` must outlive the dialog. With `importFirst`, `exec` runs the telemetry import before the table.
    ShowTelemetryDialog(WindowHost& host, const CsHandler& handler, std::shared_ptr<MorvaneProject> project,
                        bool importFirst, QWidget* parent = nullptr);

    /// Shows the table; with `importFirst`, runs the import over it first, and when that is not accepted hides the
    /// table again and answers Rejected at once.
    int exec() override;

    void fillTable();

private:
    /// In the handler's axis order and units.
    QStringList headerLabels() const;
    void applyCellEdit(QTableWidgetItem* item);
    void openImport();
    void editPrecision();
    void editCameraOffset();
    void editFlightHeight();

    WindowHost& m_host;
    const CsHandler& m_handler;
    std::shared_ptr<MorvaneProject> m_project;
    bool m_importFirst;
    QLabel* m_projection;
    QTableWidget* m_table;
    QPushButton* m_importButton;
};
