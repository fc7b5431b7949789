/// The heat-map group of the volumes tab: one colour scale for cut and one for fill, each with a slider for its lower
/// threshold, spin boxes for both thresholds with a colour box at each end, and a chain button that links the two
/// lower thresholds. It edits the `VolumeHeatmapModel` that the 3D and 2D views colour by, and only mirrors it.
///
/// Thresholds are shown in the unit of the handler's height axis; cuts are shown negative. GUI thread only.
#pragma once

#include "view/widgets/models/volume_heatmap_model.h"

#include <QWidget>

class CsHandler;
class QDoubleSpinBox;
class QPushButton;
class QSlider;

/// A square of colour: one that the user edits with a double click, one that only shows, or an empty square.
class VolumeHeatmapColorboxSelector : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Editable = 0, Display = 1, Hidden = 2 };

    explicit VolumeHeatmapColorboxSelector(Mode mode, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QRgb color() const { return m_color; }
    void setColor(QRgb color);

Q_SIGNALS:
    void colorChanged(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Mode m_mode;
    QRgb m_color = qRgb(0, 0, 0);
};

/// A ramp between two colours under a slider; the part below the slider's threshold is grey.
class VolumeHeatmapScaleWidget : public QWidget {
public:
    explicit VolumeHeatmapScaleWidget(bool inverted, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QSlider* slider() const { return m_slider; }
    void setColors(QRgb minimum, QRgb maximum);
    /// At `g` from 0 (the minimum colour) to 1.
    QColor rampColor(double g) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_inverted;
    QRgb m_minimum = qRgb(0, 0, 0);
    QRgb m_maximum = qRgb(0, 0, 0);
    QSlider* m_slider;
};

class VolumeHeatmapSpinboxWidget : public QWidget {
public:
    explicit VolumeHeatmapSpinboxWidget(const QString& label, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    VolumeHeatmapColorboxSelector* colorBox() const { return m_colorBox; }
    QDoubleSpinBox* spinBox() const { return m_spinBox; }

private:
    VolumeHeatmapColorboxSelector* m_colorBox;
    QDoubleSpinBox* m_spinBox;
};

class VolumeHeatmapWidget : public QWidget {
    Q_OBJECT

public:
    /// The handler and the model must outlive the widget.
    VolumeHeatmapWidget(const CsHandler& handler, VolumeHeatmapModel& model, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = {});

    VolumeHeatmapModel& model() { return m_model; }
    VolumeHeatmapScaleWidget& scale(VolumeHeatmapModel::Type type) const;
    QDoubleSpinBox& minimumBox(VolumeHeatmapModel::Type type) const;
    QDoubleSpinBox& maximumBox(VolumeHeatmapModel::Type type) const;
    QPushButton& linkButton() const { return *m_linkButton; }

    void refresh();

private:
    double heightFactor() const;
    void connectKind(VolumeHeatmapModel::Type type);

    const CsHandler& m_handler;
    VolumeHeatmapModel& m_model;
    VolumeHeatmapScaleWidget* m_cutScale;
    VolumeHeatmapScaleWidget* m_fillScale;
    QPushButton* m_linkButton;
    VolumeHeatmapSpinboxWidget* m_cutMaximum;
    VolumeHeatmapSpinboxWidget* m_cutMinimum;
    VolumeHeatmapSpinboxWidget* m_fillMaximum;
    VolumeHeatmapSpinboxWidget* m_fillMinimum;
};
