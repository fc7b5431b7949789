#pragma once

#include "view/popups/processing/popup_widget_base.h"

class CloudNormalsCalculator;
class FieldForm;
class PointCloudRandomSampling;

/// The estimation of normals on a random sample of a cloud: the sample's share of the points and the neighbours per
/// point, written into the caller's sampling and calculator. It is active, and its controls enabled, only while the
/// calculator's cloud has no normals. It remembers nothing.
class CloudNormalsCalculationWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    /// Sets the calculator to 20 neighbours.
    CloudNormalsCalculationWidget(PointCloudRandomSampling& sampling, CloudNormalsCalculator& normals,
                                  QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// After the source cloud changed: applies the share to it, and tells whether normals must be estimated.
    void updateActive();
    bool isActive() const { return m_active; }

Q_SIGNALS:
    void activeChanged(bool active);

private:
    PointCloudRandomSampling& m_sampling;
    CloudNormalsCalculator& m_normals;
    /// Of the cloud's points in the sample.
    double m_percentage;
    FieldForm* m_fields;
    bool m_active = false;
};
