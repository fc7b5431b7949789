/// The page on which profiles are looked at and edited: the profile view above a row of buttons that switch its layers,
/// edit anchor points and added points, reset the view and export the profiles. GUI thread only.
///
/// The window connects the profile tab's view signals (render requests, vertical exaggeration, text sizes) to
/// `renderArea()` itself.
#pragma once

#include "project/results/profile.h"

#include <QWidget>

class CsHandler;
class WindowHost;
class MorvaneProject;
class QPushButton;
class QvProfileRenderArea;

class ProfileViewer : public QWidget {
    Q_OBJECT

public:
    enum class ExportFormat { Dxf, Pdf, Caddy };

    /// Shows the host's project in its coordinates; the exports run as the host's jobs.
    explicit ProfileViewer(WindowHost& host, QWidget* parent = nullptr);

    QvProfileRenderArea* renderArea() const { return m_renderArea; }
    /// Asks for the file and writes it; false when cancelled or failed.
    bool exportProfiles(ExportFormat format);
    /// Writes one A4 page of what the view shows, without asking.
    bool exportPdf(const QString& path);

private:
    QPushButton* addToggle(const char* key, bool checked);
    void addAnchorPoint(QPointF point, int location, const MorvaneProfile::Ptr& profile);
    void addAnnotation(const MorvaneProfile::Ptr& profile, const MorvaneProfile::Annotation& annotation);
    void applyVisibilities();
    bool exportDxf(const QString& path);
    bool exportCaddy(const QString& path);

    WindowHost& m_host;
    const CsHandler* m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    QvProfileRenderArea* m_renderArea;
    QPushButton* m_profilePoints;
    QPushButton* m_profileLines;
    QPushButton* m_anchorPoints;
    QPushButton* m_annotations;
    QPushButton* m_annotationAdding;
};
