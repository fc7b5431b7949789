/*
 * Builds three collapsible sections for point cloud, mesh and orthophoto and keeps their choices
 * consistent. A level picked in the combo or in the mesh widget goes through setLevel, which
 * writes it to both and to the caller's dense options. A toggled section or a changed texture
 * choice goes through updateEnabling, which ties the orthophoto to a textured mesh and OK to at
 * least one choice. The constructor creates the widgets first, then loads the remembered choices
 * and settles the enabling; saving hangs on acceptance.
 */
#include "view/popups/processing/reconstruction_options.h"

#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/dense_reconstruction_widget.h"
#include "view/popups/processing/option_popup.h"
#include "view/popups/processing/surface_reconstruction_widget.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kDecimals = 2;
/// Below what the decimals show, so that the least resolution is the least shown.
constexpr double kLeastMetres = 1e-6;
constexpr double kMostMetres = 100;
constexpr double kStartMetres = 0.02;

// Borrows the texts of the dense reconstruction widget, whose translation context holds these
// keys.
QString denseText(const char* key) {
    return DenseReconstructionWidget::tr(key);
}

} // namespace

ReconstructionOptions::ReconstructionOptions(DenseReconstructionOptions::Ptr& dense,
                                             SurfaceReconstructionOptions& surface, const CsHandler& handler,
                                             ProcessingDevices devices, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_dense(dense),
      m_devices(std::move(devices)),
      m_level(makeDenseLevelCombo()),
      m_surface(new SurfaceReconstructionWidget(&surface)) {
    setUpDialog(*this, tr("title"));
    auto* levelPage = new QWidget;
    auto* levelForm = new QFormLayout(levelPage);
    levelForm->addRow(denseText("reconstruction_level"), m_level);
    m_pointCloud = makeSection(tr("point_cloud"), levelPage, "pointCloudSection");
    m_mesh = makeSection(tr("3d_mesh"), m_surface, "meshSection");
    m_orthophoto = makeSection(tr("true_orthophoto"), makeResolution(handler), "orthophotoSection");

    connect(m_level, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { setLevel(m_level->currentData().toInt()); });
    connect(m_surface, &SurfaceReconstructionWidget::levelChanged, this, &ReconstructionOptions::setLevel);
    connect(m_surface, &SurfaceReconstructionWidget::textureEnabledChanged, this,
            &ReconstructionOptions::updateEnabling);

    // Two reasons for the same restriction: devices exist but the settings disable them all, or
    // there is none. The text is chosen even when the notice stays hidden.
    m_notice = new QLabel(m_devices.anyPresent() ? tr("no_active_gpu_notice") : tr("no_gpu_notice"));
    m_notice->setObjectName("noticeLabel");
    m_notice->setWordWrap(true);
    m_notice->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_notice->setVisible(!m_devices.anyEnabled());
    QDialogButtonBox* buttons = makeDialogButtons(this, denseText("ok"), denseText("cancel"));
    m_ok = acceptButton(*buttons);
    connect(this, &QDialog::accepted, this, &ReconstructionOptions::saveSettings);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(fontMetrics().capHeight());
    layout->addWidget(m_pointCloud);
    layout->addWidget(m_mesh);
    layout->addWidget(m_orthophoto);
    layout->addStretch();
    layout->addWidget(m_notice);
    layout->addWidget(buttons);

    // Last, because checking a section can run updateEnabling, which uses all three sections and
    // the OK button. The explicit call after it covers the case where nothing was stored and no
    // signal came.
    loadSettings();
    updateEnabling();
}

ReconstructionOptions::ReconstructionOptions(WindowHost& host, DenseReconstructionOptions::Ptr& dense,
                                             SurfaceReconstructionOptions& surface)
    : ReconstructionOptions(dense, surface, host.csHandler(), ProcessingDevices::ofMachine(), host.mainWindow()) {}

CollapsibleGroup* ReconstructionOptions::makeSection(const QString& title, QWidget* content, const char* name) {
    auto* section = new CollapsibleGroup(title, content);
    section->setObjectName(name);
    section->addCheckBox(true);
    section->setCollapsed(true);
    // Connected only after the check box is set up: while the first section is being made, the
    // other sections and the OK button that updateEnabling uses do not exist yet.
    connect(section, &CollapsibleGroup::toggled, this, &ReconstructionOptions::updateEnabling);
    return section;
}

QWidget* ReconstructionOptions::makeResolution(const CsHandler& handler) {
    m_resolution = new LengthField(perPixel(displayResolutionUnit(handler)), kLeastMetres, kMostMetres, kDecimals);
    m_resolution->setObjectName("resolutionSpin");
    m_resolution->setSingleStep(1);
    m_resolution->setMetres(kStartMetres);
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(tr("desired_resolution"), m_resolution);
    return page;
}

// Applies stored values only; where nothing is stored, a section keeps the state that makeSection
// gave it.
void ReconstructionOptions::loadSettings() {
    const auto read = [this](const char* key, CollapsibleGroup* section) {
        if (const auto stored = remembered(key, true); stored.isStored())
            section->setChecked(stored.value());
    };
    read("calculate_pointcloud", m_pointCloud);
    read("calculate_mesh", m_mesh);
    read("calculate_orthophoto", m_orthophoto);
    // A stored level that the combo does not offer is ignored.
    if (const auto level = remembered("level", int(m_level->currentData().toInt())); level.isStored())
        if (m_level->findData(level.value()) >= 0)
            setLevel(level.value());
    // After the reading, so that a remembered "on" cannot win over the lack of a device. The
    // orthophoto may be enabled here although the mesh has no texture; the constructor's
    // updateEnabling corrects that.
    if (!m_devices.anyEnabled()) {
        m_mesh->setChecked(false);
        m_orthophoto->setChecked(false);
    }
    m_mesh->setEnabled(m_devices.anyEnabled());
    m_orthophoto->setEnabled(m_devices.anyEnabled());
}

void ReconstructionOptions::saveSettings() {
    remembered("calculate_pointcloud", true).setValue(m_pointCloud->isChecked());
    remembered("level", 0).setValue(m_level->currentData().toInt());
    // Without a device the two sections were forced off, and saving that would overwrite what the
    // user chose when there was one.
    if (!m_devices.anyEnabled())
        return;
    remembered("calculate_mesh", true).setValue(m_mesh->isChecked());
    remembered("calculate_orthophoto", true).setValue(m_orthophoto->isChecked());
}

// Reached from either level control. Setting the combo's index calls this again through its
// signal, but the nested call finds the index already current, so the combo emits no further. A
// level that the combo lacks leaves its index alone and still goes to the mesh widget and the
// dense options.
void ReconstructionOptions::setLevel(int level) {
    if (const int index = m_level->findData(level); index >= 0)
        m_level->setCurrentIndex(index);
    m_surface->setLevel(level);
    if (m_dense)
        m_dense->level = level;
}

void ReconstructionOptions::updateEnabling() {
    const bool meshTextured = m_surface->textureEnabled() && m_mesh->isChecked();
    // With the mesh checked but its texture off, the orthophoto is unchecked and disabled while OK
    // stays enabled. Turning the texture on again enables the orthophoto but does not check it.
    // This comes before the OK button, which reads the resulting state.
    m_orthophoto->setChecked(meshTextured && m_orthophoto->isChecked());
    m_orthophoto->setEnabled(meshTextured);
    m_ok->setEnabled(m_pointCloud->isChecked() || m_mesh->isChecked() || m_orthophoto->isChecked());
}

bool ReconstructionOptions::isPointCloudEnabled() const {
    return m_pointCloud->isChecked();
}

bool ReconstructionOptions::isMeshEnabled() const {
    return m_mesh->isChecked();
}

bool ReconstructionOptions::isOrthophotoEnabled() const {
    return m_orthophoto->isChecked();
}

bool ReconstructionOptions::isTextureEnabled() const {
    // The texture choice keeps its value while the mesh is off, so it counts only together with
    // the mesh.
    return m_mesh->isChecked() && m_surface->textureEnabled();
}

int ReconstructionOptions::textureDownscaleFactor() const {
    return m_surface->downscaleFactor();
}

int ReconstructionOptions::maxTriangles() const {
    return m_surface->commonOptions().maxTriangles();
}

double ReconstructionOptions::desiredResolution() const {
    return m_resolution->metres();
}
