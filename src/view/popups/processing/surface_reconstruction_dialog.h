#pragma once

#include "dense/surface/surface_reconstruction.h"

#include <QDialog>

class QFormLayout;
class QScrollArea;
class WindowHost;

/// Every parameter of the surface reconstruction, each with its help as tool tip, for the window's
/// surface-reconstruction command. Each change is written into the options at once; a rejection puts them back. The
/// labels keep the algorithm's names of its parameters (TV, TGV, CTF) in every language.
class SurfaceReconstructionDialog : public QDialog {
    Q_OBJECT

public:
    /// Set `sceneRange` beforehand, when there is one.
    explicit SurfaceReconstructionDialog(SurfaceReconstructionOptions& options, QWidget* parent = nullptr,
                                         Qt::WindowFlags flags = {});

    SurfaceReconstructionDialog(WindowHost& host, SurfaceReconstructionOptions& options);

    /// As tall as its rows where its screen has room for them, else as its screen: the rows then scroll.
    QSize sizeHint() const override;

private:
    void addSceneRange(QFormLayout& form);

    SurfaceReconstructionOptions& m_options;
    SurfaceReconstructionOptions m_before;
    QScrollArea* m_rows = nullptr;
};
