/*
 * Turns a level and a GPU check box into an options object in the caller's shared pointer. The
 * constructor sets the controls from the caller's options, lets remembered settings override them,
 * and then calls apply, which also runs on every later change. As apply replaces the object
 * instead of editing it, the one passed in is gone from the pointer once the widget exists, and a
 * host must read the pointer again after optionsChanged.
 */
#include "view/popups/processing/dense_reconstruction_widget.h"

#include "core/settings/application_settings.h"
#include "view/popups/processing/reconstruction_options_popup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace {

// These words are what the settings store, so changing one makes loadSettings ignore values saved
// earlier.
const QString kGpu = QStringLiteral("gpu"), kCpu = QStringLiteral("cpu");

} // namespace

QComboBox* makeDenseLevelCombo() {
    auto* combo = new QComboBox;
    combo->setObjectName("levelCombo");
    const auto text = [](const char* key) { return DenseReconstructionWidget::tr(key); };
    combo->addItem(text("level_extreme"), int(DenseReconstructionOptions::Extreme));
    combo->addItem(text("level_high"), int(DenseReconstructionOptions::High));
    combo->addItem(text("level_medium"), int(DenseReconstructionOptions::Medium));
    combo->addItem(text("level_low"), int(DenseReconstructionOptions::Low));
    // Row 1 is High; an entry inserted above it would shift this default.
    combo->setCurrentIndex(1);
    return combo;
}

DenseReconstructionWidget::DenseReconstructionWidget(DenseReconstructionOptions::Ptr& options,
                                                     ProcessingDevices devices, QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(&QvReconstructionOptions::staticMetaObject, parent, flags),
      m_options(options),
      m_devices(std::move(devices)),
      m_level(makeDenseLevelCombo()),
      m_useGpu(new QCheckBox(tr("use_gpu"))) {
    if (!m_options)
        m_options = std::make_shared<DenseReconstructionOptionsStereo>(DenseReconstructionOptions::High);
    m_useGpu->setObjectName("useGpuCheck");
    // The type of the caller's object tells the back end: anything but stereo options clears the
    // box.
    m_useGpu->setChecked(dynamic_cast<const DenseReconstructionOptionsStereo*>(m_options.get()) != nullptr);
    if (const int index = m_level->findData(m_options->level); index >= 0)
        m_level->setCurrentIndex(index);
    // Runs before the signals are connected, so that loading does not install an options object
    // for each control it changes; the single apply at the end covers them all.
    loadSettings();
    // Comes after loading, because a remembered "gpu" may just have checked the box on a machine
    // without an enabled device.
    if (!m_devices.anyEnabled()) {
        m_useGpu->setChecked(false);
        m_useGpu->setEnabled(false);
    }
    connect(m_level, qOverload<int>(&QComboBox::currentIndexChanged), this, &DenseReconstructionWidget::apply);
    connect(m_useGpu, &QCheckBox::stateChanged, this, &DenseReconstructionWidget::apply);

    auto* form = new QFormLayout(this);
    form->addRow(tr("reconstruction_level"), m_level);
    form->addRow(m_useGpu);
    apply();
}

void DenseReconstructionWidget::loadSettings() {
    if (const QString mode = remembered("mode", QString()).value(); mode == kGpu || mode == kCpu)
        m_useGpu->setChecked(mode == kGpu && m_useGpu->isEnabled());
    // The fallback 0 matches none of the levels 1 to 4, so findData gives -1 and the level taken
    // from the options stays.
    if (const int index = m_level->findData(remembered("level", 0).value()); index >= 0)
        m_level->setCurrentIndex(index);
}

void DenseReconstructionWidget::saveSettings() {
    // A disabled box says nothing about the user's wish, so the stored mode is kept for a time
    // when a device is enabled again.
    if (m_useGpu->isEnabled())
        remembered("mode", QString()).setValue(m_useGpu->isChecked() ? kGpu : kCpu);
    remembered("level", 0).setValue(m_level->currentData().toInt());
}

// Builds the options from scratch, so nothing set on the previous object carries over. Holders of
// the old shared pointer keep the old object unchanged.
void DenseReconstructionWidget::apply() {
    const int level = m_level->currentData().toInt();
    if (m_useGpu->isChecked()) {
        auto stereo = std::make_shared<DenseReconstructionOptionsStereo>(level);
        stereo->deviceIds = m_devices.enabled;
        m_options = stereo;
    } else {
        auto mve = std::make_shared<DenseReconstructionOptionsMVE>(level);
        applyApplicationLimits(*mve, ApplicationSettings::instance());
        m_options = mve;
    }
    Q_EMIT optionsChanged();
}
