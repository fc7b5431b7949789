#pragma once

#include "project/orthophoto/orthophoto_manipulation.h"

#include <QDialog>

class CsHandler;
class WindowHost;

/// The area and the perimeter of a polygon drawn on an orthophoto, in the display unit with the CAD decimal places.
/// It deletes itself when closed.
class QvDofAreaResult : public QDialog {
    Q_OBJECT

public:
    QvDofAreaResult(const CsHandler& handler, const DofPolygonMeasurement& measurement, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = {});
    QvDofAreaResult(WindowHost& host, const DofPolygonMeasurement& measurement);
};
