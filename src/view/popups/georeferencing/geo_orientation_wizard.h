/// Georeferences an oriented project by ground control points, in four pages that share one job: the GCPs and their
/// targets, their marks in the photographs, a review of every observation, and the adjustment with its errors. The
/// job works on its own copy of the scene, which reaches the project only with Finish. Cancel and Escape ask first when
/// GCPs or marks have changed: the project can keep them without being georeferenced, or stay as it was.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"

#include <QWizard>

class MorOrientation;
class WindowHost;

class QvGeoOrientationWizard : public QWizard {
    Q_OBJECT

public:
    enum PageId { ConfigurationPage = 0, LocatePage = 1, VerifyPage = 2, SummaryPage = 3 };

    /// Georeferences `imageSet`, of the host's project; its steps run as the host's jobs.
    QvGeoOrientationWizard(WindowHost& host, std::shared_ptr<MorvaneImageSet> imageSet, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = {});
    ~QvGeoOrientationWizard() override;

    /// Hands the adjusted scene to the image set, and stays open when that fails.
    void accept() override;
    /// Asks what to do with changed GCPs and marks: keep them in the project, discard them, or go on.
    void reject() override;

    const std::shared_ptr<MorOrientation>& orientation() const { return m_orientation; }

private:
    WindowHost& m_host;
    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<MorOrientation> m_orientation;
};
