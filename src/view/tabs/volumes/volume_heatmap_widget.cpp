/*
 * Lets the user set the colours and limits by which cut and fill heights are shown, with a slider
 * over a colour ramp, two spin boxes and two colour boxes for each kind, and a button that links
 * them. An edit goes straight to the shared model; the model's signals, and a change of the
 * coordinate system, lead to `refresh`, which shows the model's limits again with the controls'
 * signals blocked, so that no edit circles back. Cut is mirrored: its boxes show the model's
 * values negated and its slider runs from right to left, so the minimum ends of both scales meet
 * at the link button. The boxes hold display units, the model holds those times `heightFactor`.
 */
#include "view/tabs/volumes/volume_heatmap_widget.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/look/icons.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace {

using Type = VolumeHeatmapModel::Type;

// A slider holds whole numbers only, so its position is a share of the box's range in steps of
// 1/10000: 2500 stands for 0.25.
constexpr int kSliderMaximum = 10000;
constexpr int kMargin = 5;

/// The ramp's mix of two 8-bit channels, which keeps the brightness even.
int mixChannel(int a, int b, double g) {
    // Mixes the squares and takes the root: halfway between 0 and 255 gives 180, where a plain
    // mean gives 128. `g` must lie within 0 to 1, or the sum under the root can turn negative.
    return static_cast<int>(std::lround(std::sqrt((1 - g) * a * a + g * b * b)));
}

/// Where `value` lies in the box's range, from 0 to 1; the cut boxes run from the largest cut at their minimum.
double positionInBox(const QDoubleSpinBox& box, double value) {
    // A disabled box has the range 0 to 0, which would divide by zero below.
    if (box.minimum() == box.maximum())
        return 0;
    if (box.minimum() >= 0)
        return (value - box.minimum()) / (box.maximum() - box.minimum());
    // With a cut box from -10 to -2, the value -4 gives (-4 + 2) / (-10 + 2) = 0.25, and -2, the
    // smallest cut, gives 0. The slider's handler in `connectKind` does the reverse, so the two
    // must change together.
    return (value - box.maximum()) / (box.minimum() - box.maximum());
}

QWidget* titleRow(const QString& text, bool left) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    auto* label = new QLabel(QString("<b>%1</b>").arg(text));
    if (left) {
        layout->addSpacing(kMargin);
        layout->addWidget(label);
        layout->addStretch();
    } else {
        layout->addStretch();
        layout->addWidget(label);
        layout->addSpacing(kMargin);
    }
    return row;
}

// The layout comes back without a parent; the caller must add it to a widget's layout, which then
// also gives the widgets their parent.
QHBoxLayout* row(const QList<QWidget*>& widgets) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins({});
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return layout;
}

/// Sets range and value with the signals blocked, so that nothing flows back into the model.
void showRange(QDoubleSpinBox& box, bool enabled, double low, double high, double value, const QString& suffix) {
    // Without this, clamping the old value to the new range would already emit `valueChanged` and
    // overwrite the user's limit in the model.
    const QSignalBlocker blocker(&box);
    box.setEnabled(enabled);
    // The range comes before the value, because `setValue` clamps to the range in force.
    box.setRange(enabled ? low : 0, enabled ? high : 0);
    box.setValue(enabled ? value : 0);
    box.setSuffix(unitSuffix(suffix));
}

} // namespace

// The colour box

VolumeHeatmapColorboxSelector::VolumeHeatmapColorboxSelector(Mode mode, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_mode(mode) {
    // One and a half text lines, cut to whole pixels: a font height of 15 gives 22.
    const int side = static_cast<int>(1.5 * fontMetrics().height());
    setFixedSize(side, side);
}

void VolumeHeatmapColorboxSelector::setColor(QRgb color) {
    // An unchanged colour is not announced, so a listener that sets the same colour again starts
    // no loop.
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged(color);
    update();
}

void VolumeHeatmapColorboxSelector::paintEvent(QPaintEvent* event) {
    event->accept();
    if (m_mode == Mode::Hidden)
        return;
    // A disabled box shows the brightness of its colour in grey; `m_color` itself stays as it is.
    const int gray = qGray(m_color);
    QPainter(this).fillRect(event->rect(), isEnabled() ? QColor(m_color) : QColor(gray, gray, gray));
}

void VolumeHeatmapColorboxSelector::mouseDoubleClickEvent(QMouseEvent* event) {
    // An ignored event goes on to the parent widget.
    if (m_mode != Mode::Editable || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const QColor chosen = QColorDialog::getColor(QColor(m_color), this, tr("select_line_color"));
    // A cancelled dialog returns an invalid colour, which leaves the old one in place.
    if (chosen.isValid() && chosen.rgba() != m_color)
        setColor(chosen.rgba());
}

void VolumeHeatmapColorboxSelector::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int side = static_cast<int>(1.5 * fontMetrics().height());
    // Follows a font height that has changed since construction. Setting the same fixed size again
    // causes no further resize, so this ends by itself.
    setFixedSize(side, side);
}

// The scale

VolumeHeatmapScaleWidget::VolumeHeatmapScaleWidget(bool inverted, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_inverted(inverted), m_slider(new QSlider(Qt::Horizontal)) {
    // Puts 0 at the right end for cut; the inverted controls make keys and wheel match the
    // mirrored look.
    m_slider->setInvertedAppearance(inverted);
    m_slider->setInvertedControls(inverted);
    m_slider->setRange(0, kSliderMaximum);
    // The groove is left transparent so that the ramp painted by the parent shows behind the
    // handle. `arg` fills the lowest place number first, not the first in the text: 8 is the
    // handle's width, 4 its radius and 30 the slider's height.
    m_slider->setStyleSheet(QString("QSlider:horizontal { height: %3px; border: none; }"
                                    "QSlider::groove:horizontal { border: none; background: none; }"
                                    "QSlider::handle:horizontal { background: #FFFFFF; border: 1px solid #000000; "
                                    "border-radius: %2px; width: %1px; }"
                                    "QSlider::handle:horizontal:disabled { background: #808080; }")
                                .arg(8)
                                .arg(4)
                                .arg(30));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_slider);
}

void VolumeHeatmapScaleWidget::setColors(QRgb minimum, QRgb maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

QColor VolumeHeatmapScaleWidget::rampColor(double g) const {
    return QColor(mixChannel(qRed(m_minimum), qRed(m_maximum), g), mixChannel(qGreen(m_minimum), qGreen(m_maximum), g),
                  mixChannel(qBlue(m_minimum), qBlue(m_maximum), g));
}

// Paints the ramp column by column beneath the slider. The part below the chosen minimum is a
// translucent grey, and the whole ramp is squeezed into the rest, so the minimum colour sits at
// the handle's value and the maximum colour at the outer end.
void VolumeHeatmapScaleWidget::paintEvent(QPaintEvent* event) {
    const int w = width(), h = height();
    const double v = static_cast<double>(m_slider->value()) / m_slider->maximum();
    // The number of coloured columns: at a width of 110 and v = 0.25, 75 of the 100 inner columns.
    const int c = static_cast<int>(std::lround((1 - v) * (w - 2 * kMargin)));
    QPainter painter(this);
    for (int x = kMargin; x <= w - kMargin - 1; ++x) {
        const double p = static_cast<double>(x - kMargin) / (w - 2 * kMargin - 1);
        // The column's distance from the minimum end, which is at the right when inverted.
        const double d = m_inverted ? std::abs(1 - p) : p;
        QColor color(128, 128, 128, 96);
        if (d >= v) {
            // Where the coloured part starts, counted from the margin. In the example, fill starts
            // at 25, so x = 30 gives q = 0 and x = 104 gives q = 74 / 74 = 1. Cut starts at 0, and
            // its last coloured column, x = 79, has q = 1 and therefore g = 0.
            const double s = m_inverted ? 0 : w - 2 * kMargin - c;
            const double q = (x - kMargin - s) / (c - 1);
            double g = m_inverted ? std::abs(1 - q) : std::abs(q);
            // A single coloured column makes c - 1 zero, and the division gives NaN or infinity;
            // it then takes the minimum colour.
            if (!std::isfinite(g))
                g = 0;
            // Rounding `c` can push `g` slightly past the ends, which `mixChannel` does not allow
            // for.
            color = rampColor(std::clamp(g, 0.0, 1.0));
        }
        painter.setPen(color);
        painter.drawLine(x, kMargin, x, h - kMargin);
    }
    painter.end();
    QWidget::paintEvent(event);
}

// The spin box with its colour

VolumeHeatmapSpinboxWidget::VolumeHeatmapSpinboxWidget(const QString& label, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_colorBox(new VolumeHeatmapColorboxSelector(VolumeHeatmapColorboxSelector::Mode::Editable)),
      m_spinBox(new DecimalField) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addSpacing(kMargin);
    layout->addWidget(new QLabel(label));
    layout->addStretch();
    layout->addWidget(m_colorBox);
    layout->addWidget(m_spinBox);
    layout->addSpacing(kMargin);
}

// The group

VolumeHeatmapWidget::VolumeHeatmapWidget(const CsHandler& handler, VolumeHeatmapModel& model, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_handler(handler),
      m_model(model),
      m_cutScale(new VolumeHeatmapScaleWidget(true)),
      m_fillScale(new VolumeHeatmapScaleWidget(false)),
      m_linkButton(new QPushButton),
      m_cutMaximum(new VolumeHeatmapSpinboxWidget(tr("maximum"))),
      m_cutMinimum(new VolumeHeatmapSpinboxWidget(tr("minimum"))),
      m_fillMaximum(new VolumeHeatmapSpinboxWidget(tr("maximum"))),
      m_fillMinimum(new VolumeHeatmapSpinboxWidget(tr("minimum"))) {
    for (const Type type : {Type::Cut, Type::Fill}) {
        scale(type).setColors(m_model.minimumColor(type), m_model.maximumColor(type));
        auto* maximum = type == Type::Cut ? m_cutMaximum : m_fillMaximum;
        auto* minimum = type == Type::Cut ? m_cutMinimum : m_fillMinimum;
        // The colours are set before `connectKind` connects the boxes, so filling them in does not
        // write to the model.
        maximum->colorBox()->setColor(m_model.maximumColor(type));
        minimum->colorBox()->setColor(m_model.minimumColor(type));
        for (auto* box : {maximum->spinBox(), minimum->spinBox()}) {
            // Each value rewrites the boxes, so a number counts once it is entered, not at each keystroke.
            box->setKeyboardTracking(false);
            box->setSingleStep(0.1);
            box->setSuffix(unitSuffix(m_handler.axisUnit(3)));
        }
        // The minimum gets a finer step than the 0.1 set in the loop above.
        minimum->spinBox()->setSingleStep(0.01);
    }
    m_linkButton->setCheckable(true);
    m_linkButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({m_cutScale, m_linkButton, m_fillScale}));
    layout->addLayout(row({titleRow(tr("cut"), true), titleRow(tr("fill"), false)}));
    layout->addLayout(row({m_cutMinimum, m_fillMinimum}));
    layout->addLayout(row({m_cutMaximum, m_fillMaximum}));

    connect(&m_model, &VolumeHeatmapModel::dataChanged, this, &VolumeHeatmapWidget::refresh);
    connect(&m_model, &VolumeHeatmapModel::colorChanged, this, &VolumeHeatmapWidget::refresh);
    // `clicked` comes from the user's action, not from the `setChecked` in `refresh`.
    connect(m_linkButton, &QPushButton::clicked, this, [this](bool linked) { m_model.setLinked(linked); });
    connectKind(Type::Cut);
    connectKind(Type::Fill);
    refresh();
    connect(&handler, &CsHandler::changed, this, &VolumeHeatmapWidget::refresh);
}

void VolumeHeatmapWidget::connectKind(Type type) {
    const bool cut = type == Type::Cut;
    const double sign = cut ? -1 : 1;
    QDoubleSpinBox* minimum = &minimumBox(type);
    // The slider moves the minimum only. It reads the box's range at the time of the move, since
    // `refresh` changes that range with the data and the unit.
    connect(scale(type).slider(), &QSlider::valueChanged, this, [this, type, cut, minimum](int value) {
        const QSlider& slider = *scale(type).slider();
        const double t = static_cast<double>(value - slider.minimum()) / (slider.maximum() - slider.minimum());
        const double low = minimum->minimum(), high = minimum->maximum();
        // For a cut box from -10 to -2, t = 0.25 gives -(-2 + 0.25 * -8) = 4, which is positive as
        // the model keeps it, then times the unit factor.
        m_model.setUserMinimum(type, (cut ? -(high + t * (low - high)) : low + t * (high - low)) * heightFactor());
    });
    auto* maximumWidget = cut ? m_cutMaximum : m_fillMaximum;
    auto* minimumWidget = cut ? m_cutMinimum : m_fillMinimum;
    connect(maximumWidget->colorBox(), &VolumeHeatmapColorboxSelector::colorChanged, this,
            [this, type](QRgb color) { m_model.setMaximumColor(type, color); });
    connect(minimumWidget->colorBox(), &VolumeHeatmapColorboxSelector::colorChanged, this,
            [this, type](QRgb color) { m_model.setMinimumColor(type, color); });
    // The sign undoes the mirrored display: -4 typed into a cut box reaches the model as 4 times
    // the factor.
    connect(minimum, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, type, sign](double value) { m_model.setUserMinimum(type, sign * value * heightFactor()); });
    connect(&maximumBox(type), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, type, sign](double value) { m_model.setUserMaximum(type, sign * value * heightFactor()); });
}

VolumeHeatmapScaleWidget& VolumeHeatmapWidget::scale(Type type) const {
    return type == Type::Cut ? *m_cutScale : *m_fillScale;
}

QDoubleSpinBox& VolumeHeatmapWidget::minimumBox(Type type) const {
    return *(type == Type::Cut ? m_cutMinimum : m_fillMinimum)->spinBox();
}

QDoubleSpinBox& VolumeHeatmapWidget::maximumBox(Type type) const {
    return *(type == Type::Cut ? m_cutMaximum : m_fillMaximum)->spinBox();
}

// Read afresh on each call, so that handlers connected earlier follow a change of unit.
double VolumeHeatmapWidget::heightFactor() const {
    return m_handler.axis(3).unitFactor;
}

void VolumeHeatmapWidget::refresh() {
    const double f = heightFactor();
    const QString suffix = m_handler.axisUnit(3);
    const bool cut = m_model.hasData(Type::Cut);
    m_cutScale->setEnabled(cut);
    // Negation swaps the ends: cut data from 2 to 10 becomes the range -10 to -2, so the data's
    // maximum supplies the low end.
    showRange(maximumBox(Type::Cut), cut, -m_model.dataMaximum(Type::Cut) / f, -m_model.dataMinimum(Type::Cut) / f,
              -m_model.userMaximum(Type::Cut) / f, suffix);
    showRange(minimumBox(Type::Cut), cut, -m_model.dataMaximum(Type::Cut) / f, -m_model.dataMinimum(Type::Cut) / f,
              -m_model.userMinimum(Type::Cut) / f, suffix);
    const bool fill = m_model.hasData(Type::Fill);
    m_fillScale->setEnabled(fill);
    // A user limit beyond the data is shown at the data's edge: with a maximum of 12 and data up
    // to 10 the box shows 10, while the blocked signals leave 12 in the model.
    showRange(maximumBox(Type::Fill), fill, m_model.dataMinimum(Type::Fill) / f, m_model.dataMaximum(Type::Fill) / f,
              std::min(m_model.userMaximum(Type::Fill), m_model.dataMaximum(Type::Fill)) / f, suffix);
    showRange(minimumBox(Type::Fill), fill, m_model.dataMinimum(Type::Fill) / f, m_model.dataMaximum(Type::Fill) / f,
              std::max(m_model.userMinimum(Type::Fill), m_model.dataMinimum(Type::Fill)) / f, suffix);
    for (const Type type : {Type::Cut, Type::Fill}) {
        VolumeHeatmapScaleWidget& ramp = scale(type);
        ramp.setColors(m_model.minimumColor(type), m_model.maximumColor(type));
        QSlider& slider = *ramp.slider();
        // The slider is placed from the minimum box, so the boxes must have their new range and
        // value before this loop.
        const QDoubleSpinBox& box = minimumBox(type);
        const double t = positionInBox(box, box.value());
        // Unblocked, the slider would send its position, rounded to a 1/10000 step, back as the
        // user's minimum.
        const QSignalBlocker blocker(&slider);
        slider.setValue(static_cast<int>(std::lround(slider.minimum() + (slider.maximum() - slider.minimum()) * t)));
        ramp.update();
    }
    const QSignalBlocker blocker(m_linkButton);
    m_linkButton->setChecked(m_model.isLinked());
    m_linkButton->setIcon(programIcon(m_model.isLinked() ? ":/icon_chain_closed" : ":/icon_chain_open"));
}
