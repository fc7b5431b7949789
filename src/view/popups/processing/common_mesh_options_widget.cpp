/*
 * Builds the form rows for texture, texture resolution, simplification and triangle limit, and
 * turns their changes into signals. The two free functions describe rows that other forms can show
 * as well. The getters for texture, resolution and simplification read the controls, while the
 * triangle limit comes from the member that its row edits. The signals sent during construction
 * reach no host, so a host takes the starting values from the getters.
 */
#include "view/popups/processing/common_mesh_options_widget.h"
#include "core/text.h"
#include "view/widgets/controls/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSlider>
#include <QSpinBox>

namespace {

constexpr int kStartPercentage = 50;
constexpr int kMostTriangles = 100'000'000;
constexpr int kTriangleStep = 100'000;

} // namespace

FieldRow maxTrianglesRow(QString label) {
    return {.name = "maxTriangles",
            .label = std::move(label),
            .least = 1,
            .most = kMostTriangles,
            .step = kTriangleStep,
            .groupSeparators = true,
            .objectName = "maxTrianglesSpin"};
}

FieldRow textureResolutionRow() {
    const auto tr = [](const char* key) { return CommonMeshOptionsWidget::tr(key); };
    return {.name = "textureResolution",
            .label = tr("texture_resolution"),
            .entries = {{tr("texture_resolution_full"), 0},
                        {tr("texture_resolution_half"), 1},
                        {tr("texture_resolution_quarter"), 2}},
            .objectName = "textureResolutionCombo"};
}

CommonMeshOptionsWidget::CommonMeshOptionsWidget(bool withSimplification, int maxTriangles, QWidget* parent,
                                                 Qt::WindowFlags flags)
    : QWidget(parent, flags), m_form(new QFormLayout(this)), m_maxTriangles(maxTriangles) {
    m_form->setContentsMargins({});
    auto* fields = new FieldForm(*m_form, {}, this);
    // The unchecked casts here and at the resolution row rely on FieldForm making a check box for
    // a bool and a combo box for a row with entries. Giving either row another kind of value
    // breaks them.
    m_texture = static_cast<QCheckBox*>(fields->addRow(
        {.name = "texture", .label = tr("calculate_texture"), .objectName = "textureCheck"}, m_textured));
    // The handler uses m_resolution, which is assigned only further down, so nothing may toggle
    // the box before then.
    connect(m_texture, &QCheckBox::toggled, this, [this](bool enabled) {
        m_resolution->setEnabled(enabled);
        Q_EMIT textureEnabledChanged(enabled);
    });
    m_resolution = static_cast<QComboBox*>(fields->addRow(textureResolutionRow(), m_downscale));
    connect(m_resolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { Q_EMIT downscaleFactorChanged(downscaleFactor()); });
    if (withSimplification)
        m_form->addRow(tr("simplification_factor"), makeSimplificationRow());
    fields->addRow(maxTrianglesRow(tr("max_triangles")), m_maxTriangles);
    // The form's signal does not say which row changed, so a receiver of maxTrianglesChanged
    // should cope with a number it already has.
    connect(fields, &FieldForm::changed, this, [this] { Q_EMIT maxTrianglesChanged(m_maxTriangles); });
}

// Couples a slider and a number field so that either one moves the other. The echo stops by
// itself, because setValue with the current value emits nothing: dragging the slider to 30 sets
// the field to 30, the field sets the slider to 30 without effect, and the percentage is reported
// once. The widgets start without a parent and get one from the layouts they are put in.
QWidget* CommonMeshOptionsWidget::makeSimplificationRow() {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName("simplificationSlider");
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(20);
    slider->setRange(1, 100);
    m_percentage = new IntegerField;
    m_percentage->setObjectName("simplificationSpin");
    m_percentage->setRange(1, 100);
    m_percentage->setSuffix(unitSuffix("%"));
    // Without this, typing 75 would first report 7.
    m_percentage->setKeyboardTracking(false);
    connect(slider, &QSlider::valueChanged, m_percentage, &QSpinBox::setValue);
    connect(m_percentage, qOverload<int>(&QSpinBox::valueChanged), this, [this, slider](int percentage) {
        slider->setValue(percentage);
        Q_EMIT simplificationFactorPercentageChanged(percentage);
    });
    // Set after the connections, so that the slider moves to the same value.
    m_percentage->setValue(kStartPercentage);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(slider, 1);
    layout->addWidget(m_percentage);
    return row;
}

bool CommonMeshOptionsWidget::textureEnabled() const {
    return m_texture->isChecked();
}

int CommonMeshOptionsWidget::downscaleFactor() const {
    // Read from the combo box and not from m_downscale, so the result does not depend on whether
    // the form has already stored the new choice. With no entry chosen the data is invalid and
    // gives 0, the same as full resolution.
    return m_resolution->currentData().toInt();
}

void CommonMeshOptionsWidget::setDownscaleFactor(int factor) {
    m_resolution->setCurrentIndex(m_resolution->findData(factor));
}

int CommonMeshOptionsWidget::simplificationPercentage() const {
    // Without the simplification row there is no field, and 100 stands for keeping all triangles.
    return m_percentage ? m_percentage->value() : 100;
}

int CommonMeshOptionsWidget::maxTriangles() const {
    return m_maxTriangles;
}
