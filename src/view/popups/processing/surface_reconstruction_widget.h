#pragma once

#include "dense/surface/surface_reconstruction.h"
#include "view/popups/processing/popup_widget_base.h"

class CommonMeshOptionsWidget;
class QComboBox;

/// The options of a mesh from the images: the reconstruction level and the common mesh options. It writes only the
/// reduction into the options, at once with the shown 50 %; its hosts read the level and the texture choices. Without
/// options it writes nothing. It remembers nothing.
class SurfaceReconstructionWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    explicit SurfaceReconstructionWidget(SurfaceReconstructionOptions* options, QWidget* parent = nullptr,
                                         Qt::WindowFlags flags = {});

    /// A `DenseReconstructionOptions::Level`.
    int level() const;
    void setLevel(int level);
    int downscaleFactor() const;
    bool textureEnabled() const;
    CommonMeshOptionsWidget& commonOptions() const { return *m_common; }

    /// The triangles are divided by 10 at 100 % and by 20 at 50 %.
    static float simplificationFactor(int percentage);

Q_SIGNALS:
    void levelChanged(int level);
    void textureEnabledChanged(bool enabled);

private:
    void writeSimplification(int percentage);

    SurfaceReconstructionOptions* m_options;
    CommonMeshOptionsWidget* m_common;
    QComboBox* m_level;
};
