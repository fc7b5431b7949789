/// The wizard's last page: adjusts the scene to the ground control points on entry, and lists how far each GCP's
/// surveyed position lies from where the adjusted scene puts it, with the accuracy that the adjustment gave it, and the
/// warnings of the adjustment. Finish is possible only after a good adjustment.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/georeferencing/orientation_wizard_page.h"

#include <QWizardPage>

#include <utility>
#include <vector>

class MorOrientation;
class QHBoxLayout;
class QLabel;
class QTableWidget;
class WindowHost;

class QvOrientationSummaryPage : public OrientationWizardPage {
    Q_OBJECT

public:
    QvOrientationSummaryPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation, QWidget* parent = nullptr);

    void initializePage() override;
    bool isComplete() const override { return m_adjusted; }

    QTableWidget& table() const { return *m_table; }
    /// Every mark of the located points, worst first: its point, its photograph, its distance in pixels from where the
    /// photograph shows the adjusted point, and whether it took part.
    QTableWidget& markTable() const { return *m_marks; }
    QLabel& errorLabel() const { return *m_error; }
    /// The root mean square residuals of the GCPs and of the validation points, after a good adjustment.
    QLabel& rmsLabel() const { return *m_rms; }
    /// The points beyond their accuracy and a focal length that moved, after a good adjustment; hidden without them.
    QLabel& warningLabel() const { return *m_warnings; }

private:
    void fillTable();
    /// Writes each row's words across its first four columns, which `fillTable` spans.
    void showAcrossFigures(const std::vector<std::pair<int, QString>>& rows);
    void fillMarkTable();
    void shareWidthByNeed();
    void showRms();

    QTableWidget* m_table;
    QTableWidget* m_marks;
    QHBoxLayout* m_tables;
    QLabel* m_error;
    QLabel* m_rms;
    QLabel* m_warnings;
    bool m_adjusted = false;
};
