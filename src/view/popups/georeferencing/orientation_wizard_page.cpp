#include "view/popups/georeferencing/orientation_wizard_page.h"

#include "view/widgets/host/window_host.h"

OrientationWizardPage::OrientationWizardPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                             QWidget* parent)
    : QWizardPage(parent),
      m_host(host),
      m_handler(&host.csHandler()),
      m_orientation(std::move(orientation)),
      m_project(host.project()) {}
