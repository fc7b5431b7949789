#pragma once

#include "view/widgets/dialogs/field_form.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

/// The row of the largest number of triangles, as every step that makes or reduces a mesh shows it.
FieldRow maxTrianglesRow(QString label);
/// How often the texture resolution is halved, as every step that textures a mesh shows it.
FieldRow textureResolutionRow();

/// The mesh options that every step making a mesh shares: texture on or off, its resolution, optionally the reduction
/// of the triangles, and their largest number. It reports through its signals; its hosts write their records.
class CommonMeshOptionsWidget : public QWidget {
    Q_OBJECT

public:
    /// The reduction starts at 50 %.
    CommonMeshOptionsWidget(bool withSimplification, int maxTriangles, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = {});

    bool textureEnabled() const;
    /// How often the texture resolution is halved: 0, 1 or 2.
    int downscaleFactor() const;
    /// A factor without an entry leaves no entry chosen.
    void setDownscaleFactor(int factor);
    int simplificationPercentage() const;
    int maxTriangles() const;

    /// For hosts that add rows of their own.
    QFormLayout& form() const { return *m_form; }

Q_SIGNALS:
    void textureEnabledChanged(bool enabled);
    void downscaleFactorChanged(int downscale_factor);
    void simplificationFactorPercentageChanged(int simplification_factor_percentage);
    void maxTrianglesChanged(int max_triangles);

private:
    QWidget* makeSimplificationRow();

    QFormLayout* m_form;
    bool m_textured = true;
    int m_downscale = 0;
    QCheckBox* m_texture;
    QComboBox* m_resolution;
    QSpinBox* m_percentage = nullptr;
    /// As shown.
    int m_maxTriangles;
};
