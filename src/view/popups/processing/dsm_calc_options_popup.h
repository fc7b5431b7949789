#pragma once

#include "ortho/dsm/dsm_calculation.h"
#include "project/cloud/point_cloud.h"

#include "view/popups/processing/option_popup.h"

#include <QDialog>

class CsHandler;
class DsmCalculationWidget;
class WindowHost;

/// The popup of the DSM command around `DsmCalculationWidget`. Calculate stays disabled while there is no source; a
/// rejection leaves the record as it was.
class QvDsmCalcOptionsPopup : public QDialog {
    Q_OBJECT

public:
    QvDsmCalcOptionsPopup(const CsHandler& handler, MorvanePointCloud::Vector clouds,
                          MorDsmCalculation::Options& record, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Over the host's point clouds, in its units.
    QvDsmCalcOptionsPopup(WindowHost& host, MorDsmCalculation::Options& record);

    DsmCalculationWidget& widget() const { return *m_widget; }

private:
    RestoredOnReject<MorDsmCalculation::Options> m_restored;
    DsmCalculationWidget* m_widget;
};
