/*
 * Lets the user set the level and the triangle reduction of a mesh from the images. The percentage
 * flows from the common options through writeSimplification into the caller's record, while the
 * level and the texture switch go out as signals and can be read back. The level's row sits in the
 * common widget's own form, above its rows.
 */
#include "view/popups/processing/surface_reconstruction_widget.h"

#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/dense_reconstruction_widget.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>

namespace {

constexpr int kMaxTriangles = 5'000'000;

} // namespace

SurfaceReconstructionWidget::SurfaceReconstructionWidget(SurfaceReconstructionOptions* options, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : PopupWidgetBase(nullptr, parent, flags),
      m_options(options),
      m_common(new CommonMeshOptionsWidget(true, kMaxTriangles)),
      m_level(makeDenseLevelCombo()) {
    connect(m_common, &CommonMeshOptionsWidget::textureEnabledChanged, this,
            &SurfaceReconstructionWidget::textureEnabledChanged);
    connect(m_common, &CommonMeshOptionsWidget::simplificationFactorPercentageChanged, this,
            &SurfaceReconstructionWidget::writeSimplification);
    // The signal above reports changes, so the percentage shown at the start has to be written by
    // hand.
    writeSimplification(m_common->simplificationPercentage());
    // The level is the row's data, not the row number.
    connect(m_level, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { Q_EMIT levelChanged(m_level->itemData(index).toInt()); });
    m_common->form().insertRow(0, QCoreApplication::translate("DenseReconstructionWidget", "reconstruction_level"),
                               m_level);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_common);
}

// A lower percentage gives a larger factor: 25 % makes 1 / (0.25 * 0.1) = 40. The percentage must
// be above 0, or the result is not finite.
float SurfaceReconstructionWidget::simplificationFactor(int percentage) {
    return 1.0f / (float(percentage) / 100.0f * 0.1f);
}

void SurfaceReconstructionWidget::writeSimplification(int percentage) {
    if (m_options)
        m_options->simplificationFactor = simplificationFactor(percentage);
}

int SurfaceReconstructionWidget::level() const {
    return m_level->currentData().toInt();
}

void SurfaceReconstructionWidget::setLevel(int level) {
    // findData gives -1 for a level that the combo lacks; the current choice then stays.
    if (const int index = m_level->findData(level); index >= 0)
        m_level->setCurrentIndex(index);
}

int SurfaceReconstructionWidget::downscaleFactor() const {
    return m_common->downscaleFactor();
}

bool SurfaceReconstructionWidget::textureEnabled() const {
    return m_common->textureEnabled();
}
