/// The wizard's page on which the user finds each ground control point in the photographs: targets are detected on
/// entry, and the user places, identifies, confirms and clears marks until the scene can be placed on the GCPs.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/georeferencing/orientation_wizard_page.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QWizardPage>

#include <optional>

class GcpMinimap;
class MorOrientation;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QTableWidget;
class QvOrientationRenderArea;
class WindowHost;

class QvOrientationLocatePage : public OrientationWizardPage, public MorSettingsClient {
    Q_OBJECT

public:
    QvOrientationLocatePage(WindowHost& host, std::shared_ptr<MorOrientation> orientation, QWidget* parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;
    /// What Next waits for, or empty.
    QString missingText() const override;
    bool validatePage() override;
    void loadSettings() override;
    void saveSettings() override;

    /// Of the image list's current row; none without one.
    std::optional<std::uint64_t> currentViewId() const;
    void updateErrorTable();

    QListWidget& imageList() const { return *m_imageList; }
    QvOrientationRenderArea& renderArea() const { return *m_renderArea; }
    GcpMinimap& minimap() const { return *m_minimap; }
    QComboBox& gcpCombo() const { return *m_gcpCombo; }
    QTableWidget& errorTable() const { return *m_errorTable; }
    /// Says why the last click placed no mark; hidden after one that did.
    QLabel& markNote() const { return *m_markNote; }
    QLabel& missingNote() const { return *m_missingNote; }

private:
    void connectViews();
    /// The previous and next image buttons above the image.
    QLayout* stepButtons();
    /// The minimap with its marker list, the mark buttons, the target detection and the error table.
    QLayout* sidePanel();
    void fillImageList();
    void fillGcpCombo();
    void refresh();
    void placeMark(const QPointF& pixel);
    void identifyTarget(const QPointF& pixel);
    void stepImage(int step);
    void clearMark();

    QListWidget* m_imageList;
    QvOrientationRenderArea* m_renderArea;
    GcpMinimap* m_minimap;
    QComboBox* m_gcpCombo;
    QTableWidget* m_errorTable;
    QCheckBox* m_detectTargets;
    QLabel* m_missingNote;
    QLabel* m_markNote;
};
