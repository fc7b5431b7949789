/*
 * Edits the tolerance and reference color of a `ColorBasedSelection` and reports changes by
 * signals, so that a preview can follow. The record is written at once, while the stored settings
 * change on Ok or Apply. A fixed color is kept beside the one shown: a previewed color replaces
 * the display for a while, and `restoreColor` brings the fixed one back. `ObservedSet` carries the
 * record's values to the renderers of a group of clouds.
 */
#include "view/popups/clouds/color_based_selection_dialog.h"

#include "pointcloud/color/color_based_selection.h"
#include "view/popups/popup_settings.h"
#include "view/render/render_area.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/widgets/controls/colorbox_selector.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// The slider counts whole percent and the record holds a fraction: 25 becomes 0.25.
constexpr double kPercent = 0.01;

} // namespace

ColorBasedSelectionDialog::ObservedSet::ObservedSet(std::shared_ptr<const ColorBasedSelection> record,
                                                    QvRenderArea* view, QObject* parent)
    : QObject(parent), m_record(std::move(record)), m_view(view) {}

// Switches the color selection off in the renderers of the clouds still held, so the highlight
// does not outlast the set.
ColorBasedSelectionDialog::ObservedSet::~ObservedSet() {
    setValue(0);
}

// The new cloud's renderer gets the current state right away, without waiting for the next
// `refresh`.
void ColorBasedSelectionDialog::ObservedSet::add(const std::shared_ptr<MorvaneCloud>& cloud) {
    m_clouds.push_back(cloud);
    notify(*cloud);
}

void ColorBasedSelectionDialog::ObservedSet::remove(const MorvaneCloud* cloud) {
    std::erase_if(m_clouds, [cloud](const auto& held) { return held.get() == cloud; });
}

void ColorBasedSelectionDialog::ObservedSet::setValue(int value) {
    m_value = value;
    refresh();
}

void ColorBasedSelectionDialog::ObservedSet::refresh() {
    for (const auto& cloud : m_clouds)
        notify(*cloud);
}

// Does nothing without a view, for a cloud that is no point cloud, or when the view has no
// renderer for it.
void ColorBasedSelectionDialog::ObservedSet::notify(const MorvaneCloud& cloud) const {
    const auto* pointCloud = qobject_cast<const MorvanePointCloud*>(&cloud);
    PointCloudRender* renderer = m_view && pointCloud ? m_view->pointCloudRenderer(pointCloud) : nullptr;
    if (!renderer)
        return;
    // The value acts as a switch, with 0 for off. Tolerance and color are read from the record
    // each time, so `refresh` is enough after an edit.
    renderer->setColorSelectionEnabled(m_value != 0);
    renderer->setColorSelectionTolerance(static_cast<float>(m_record->tolerance));
    renderer->setColorSelectionReferenceColor(QColor::fromRgb(m_record->color));
}

ColorBasedSelectionDialog::ColorBasedSelectionDialog(ColorBasedSelection* record, QWidget* parent)
    : QDialog(parent),
      m_record(record),
      m_slider(new QSlider(Qt::Horizontal)),
      m_spinBox(new IntegerField),
      m_livePreview(new QPushButton(tr("live_preview"))),
      m_swatch(new QvColorboxSelector) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    // The dialog filters its own events, which lets `eventFilter` see the mouse entering it.
    installEventFilter(this);

    m_livePreview->setCheckable(true);
    m_livePreview->setChecked(true);
    m_swatch->setSingleClick(true);
    m_slider->setRange(0, 100);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_spinBox->setRange(0, 100);
    m_spinBox->setObjectName("tolerance");
    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(m_spinBox);
    tolerance->addWidget(m_slider);
    auto* color = new QHBoxLayout;
    color->setAlignment(Qt::AlignLeft);
    color->addWidget(m_swatch);
    color->addWidget(m_livePreview);
    auto* form = new QFormLayout;
    form->addRow(tr("color"), color);
    form->addRow(tr("tolerance"), tolerance);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        saveSettings();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton* button) {
        // `clicked` fires for the other buttons too, and Apply has no signal of its own.
        if (buttons->buttonRole(button) != QDialogButtonBox::ApplyRole)
            return;
        saveSettings();
        Q_EMIT applyButtonClicked();
        m_livePreview->setChecked(true);
    });
    connect(m_livePreview, &QPushButton::clicked, this, &ColorBasedSelectionDialog::restoreColor);
    // The slider alone writes the tolerance; the spin box goes through it. Typing 40 moves the
    // slider to 40, which writes 0.4 and sets the spin box to the 40 it already has. Qt emits
    // nothing for an unchanged value, so the loop ends there.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_spinBox->setValue(value);
        m_record->tolerance = value * kPercent;
        Q_EMIT settingsChanged();
    });
    connect(m_spinBox, qOverload<int>(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    connect(m_swatch, &QvColorboxSelector::selectionStarted, this, &ColorBasedSelectionDialog::hidePreview);
    connect(m_swatch, &QvColorboxSelector::selectionFinished, this, &ColorBasedSelectionDialog::swatchFinished);
    // Comes after the connections, so that moving the slider also updates the spin box and the
    // record.
    loadSettings();
}

void ColorBasedSelectionDialog::loadSettings() {
    // A negative setting means that no tolerance is stored, and the record's own is used. The
    // record is also written directly, because a slider already at the stored value, such as 0,
    // emits no change.
    if (const int stored = PopupSettings::kColorSelectionTolerance.value(); stored >= 0) {
        m_record->tolerance = stored * kPercent;
        m_slider->setValue(stored);
    } else {
        // Rounds to whole percent, and the slider's signal writes the result back: 0.254 becomes
        // 25 and then 0.25.
        m_slider->setValue(static_cast<int>(std::lround(m_record->tolerance / kPercent)));
    }
    m_spinBox->setValue(m_slider->value());
    const QColor stored = PopupSettings::kColorSelectionColor.value();
    m_fixedColor = stored.isValid() ? stored : QColor::fromRgb(m_record->color);
    showColor(m_fixedColor);
}

// Saves the fixed color, so a color that is merely being previewed does not reach the settings.
void ColorBasedSelectionDialog::saveSettings() {
    PopupSettings::kColorSelectionTolerance.setValue(m_slider->value());
    PopupSettings::kColorSelectionColor.setValue(m_fixedColor);
}

void ColorBasedSelectionDialog::showColor(const QColor& color) {
    m_swatch->setColor(color.rgb());
    // Forces the color to be opaque: 0x80112233 is stored as 0xff112233.
    m_record->color = color.rgba() | 0xff000000u;
}

// Leaves `m_fixedColor` alone and marks the preview as pending, which is what `restoreColor` needs
// to undo it.
void ColorBasedSelectionDialog::previewColor(const QColor& color) {
    showColor(color);
    m_pending = true;
    Q_EMIT settingsChanged();
}

void ColorBasedSelectionDialog::restoreColor() {
    // Reads and clears the mark in one step, so repeated calls without a new preview emit nothing.
    if (!std::exchange(m_pending, false))
        return;
    showColor(m_fixedColor);
    Q_EMIT settingsChanged();
}

// Unlike `previewColor`, this replaces the fixed color, so a later `restoreColor` comes back to
// it.
void ColorBasedSelectionDialog::setColor(const QColor& color) {
    m_fixedColor = color;
    showColor(color);
    m_livePreview->setChecked(false);
    Q_EMIT settingsChanged();
}

bool ColorBasedSelectionDialog::isLivePreviewChecked() const {
    return m_livePreview->isChecked();
}

void ColorBasedSelectionDialog::swatchFinished(const QColor& chosen) {
    // An invalid color leaves the previous choice in place, which is then shown again.
    if (chosen.isValid())
        m_fixedColor = chosen;
    showColor(m_fixedColor);
    m_livePreview->setChecked(false);
    Q_EMIT settingsChanged();
    // Clears a preview still pending from the selection, so the next entry of the mouse has
    // nothing to undo.
    restoreColor();
    Q_EMIT settingsChanged();
    Q_EMIT showPreview();
}

// Moving the mouse into the dialog ends a color preview. The event still goes on to the base
// class.
bool ColorBasedSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Enter)
        restoreColor();
    return QDialog::eventFilter(watched, event);
}

// The preview is hidden before the close is accepted. The base handler is not called, so closing
// does not pass through `reject` here.
void ColorBasedSelectionDialog::closeEvent(QCloseEvent* event) {
    Q_EMIT hidePreview();
    event->accept();
}
