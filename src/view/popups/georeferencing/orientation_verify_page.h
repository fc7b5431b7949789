/// The wizard's review page: detects targets once more on entry, then shows every observation of every GCP as a
/// thumbnail, grouped by GCP, in which the user switches observations off and on and corrects their positions. The
/// observations can be exported for a later run.
#pragma once

#include "view/popups/georeferencing/orientation_wizard_page.h"

#include <QVector>

#include <memory>

class MorOrientation;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QvOrientationImage;
class WindowHost;

class QvOrientationVerifyPage : public OrientationWizardPage {
    Q_OBJECT

public:
    QvOrientationVerifyPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation, QWidget* parent = nullptr);

    void initializePage() override;
    /// Drops the thumbnails, which point into the job's observations, before anything rebuilds them.
    void cleanupPage() override;
    bool isComplete() const override;
    /// What Next waits for, or empty.
    QString missingText() const override;
    QLabel& missingNote() const { return *m_missingNote; }

    QVector<QvOrientationImage*> selectedImages() const;
    bool allSelectedActive() const;
    void clearImageSelection();
    const QVector<QvOrientationImage*>& images() const { return m_images; }
    QSlider& zoomSlider() const { return *m_zoomSlider; }
    /// Asks for a file and writes every observation into it.
    void exportObservations();

private:
    QWidget* makeContent() const;
    void buildDetectionOverview();
    void updateActivateButton();
    void onImageSelectedChanged(QvOrientationImage* image, bool selected, bool ctrl, bool shift);
    void toggleSelectAll();
    void toggleActive();
    void showSelection(QvOrientationImage* clicked);

    QWidget* m_content;
    QSlider* m_zoomSlider;
    QScrollArea* m_scrollArea;
    QPushButton* m_activateButton;
    QLabel* m_missingNote;
    QvOrientationImage* m_anchor = nullptr;
    QVector<QvOrientationImage*> m_images;
    bool m_detectionDone = false;
};
