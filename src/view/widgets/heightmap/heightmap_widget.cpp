/*
 * Draws the legend as a vertical bar, one pixel row at a time, and puts labels over it. Changes of
 * heights or units go through `layoutLabels`, which fits the width to the labels, while changes of
 * limits, return numbers or colours only repaint. `paintEvent` picks between the return numbers
 * and the continuous bar and works out which values the bar spans and which of them are coloured.
 * The chosen scheme is an index that is read from the settings at construction and written back on
 * `colormapChanged`.
 */
#include "view/widgets/heightmap/heightmap_widget.h"

#include "core/color/scale.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/widgets/heightmap/heightmap_range_dialog.h"
#include "view/widgets/widget_settings.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMostLabelRows = 20;
constexpr int kMinimumWidthInLetters = 8;
constexpr double kWidthPerLabelWidth = 1.5;

// One instance for each map type, built on first use, so repeated calls return the same pointer.
template <class Map>
const AbstractColormap* sharedColormap() {
    static const Map map;
    return &map;
}

// Holds a function instead of a map, which keeps the table `constexpr` and builds a map only when
// it is asked for.
struct Scheme {
    const char* key;
    const AbstractColormap* (*colormap)();
};

/// The stored choice is an index into this list.
constexpr Scheme kSchemes[] = {
    {QT_TR_NOOP("rainbow"), sharedColormap<RainbowColormap>},
    {QT_TR_NOOP("magma"), sharedColormap<MagmaColormap>},
    {QT_TR_NOOP("inferno"), sharedColormap<InfernoColormap>},
    {QT_TR_NOOP("plasma"), sharedColormap<PlasmaColormap>},
    {QT_TR_NOOP("viridis"), sharedColormap<ViridisColormap>},
    {QT_TR_NOOP("grayscale"), sharedColormap<GrayscaleColormap>},
    {QT_TR_NOOP("distinct"), sharedColormap<DistinctColormap>},
    {QT_TR_NOOP("tab10"), sharedColormap<Tab10Colormap>},
    {QT_TR_NOOP("tab20"), sharedColormap<Tab20Colormap>},
    {QT_TR_NOOP("tab20b"), sharedColormap<Tab20bColormap>},
    {QT_TR_NOOP("tab20c"), sharedColormap<Tab20cColormap>},
};

// The width is the text's advance, but the height is that of the inked glyphs alone, so that
// labels can be centred on what is visible.
QSize labelSize(const QFontMetrics& metrics, const QString& text) {
    return {metrics.size(Qt::TextSingleLine, text).width(), metrics.tightBoundingRect(text).height()};
}

} // namespace

HeightmapWidget::HeightmapWidget(const CsHandler* csHandler, QWidget* parent)
    : QWidget(parent), m_csHandler(csHandler) {
    setToolTip(tr("tooltip"));
    setCursor(Qt::PointingHandCursor);
    // An index outside the list is ignored and the first scheme stays, since `colormap` indexes
    // the list without a check.
    if (const auto stored = WidgetSettings::kHeightmapScheme.value(); stored < std::size(kSchemes))
        m_scheme = std::size_t(stored);

    connect(m_model, &HeightmapModel::dataChanged, this, &HeightmapWidget::layoutLabels);
    connect(csHandler, &CsHandler::changed, this, &HeightmapWidget::layoutLabels);
    connect(m_discreteModel, &HeightmapModel::dataChanged, this, qOverload<>(&QWidget::update));
    connect(m_renderModel, &HeightmapRenderModel::dataChanged, this, qOverload<>(&QWidget::update));
    connect(this, &HeightmapWidget::colormapChanged, this, qOverload<>(&QWidget::update));
    connect(this, &HeightmapWidget::colormapChanged, this, &HeightmapWidget::storeColorScheme);
}

const AbstractColormap* HeightmapWidget::colormap() const {
    return kSchemes[m_scheme].colormap();
}

const AbstractArrayColormap* HeightmapWidget::discreteColormap() const {
    static const DistinctColormap map;
    return &map;
}

void HeightmapWidget::setHeightmapType(HeightmapType type) {
    m_type = type;
    update();
}

void HeightmapWidget::setTicksVisible(bool visible) {
    if (std::exchange(m_ticksVisible, visible) != visible)
        layoutLabels();
}

// The scheme index stays as it is. The signal tells listeners to read the colours again, and also
// repaints the bar and stores the same index once more.
void HeightmapWidget::setDiscrete(bool discrete) {
    if (std::exchange(m_discrete, discrete) == discrete)
        return;
    setCursor(discrete ? Qt::ArrowCursor : Qt::PointingHandCursor);
    Q_EMIT colormapChanged();
}

void HeightmapWidget::chooseColorScheme(std::size_t index) {
    m_scheme = index;
    Q_EMIT colormapChanged();
}

void HeightmapWidget::storeColorScheme() const {
    WidgetSettings::kHeightmapScheme.setValue(qulonglong(m_scheme));
}

// Steps to the next scheme and wraps: with 11 schemes, index 10 is followed by 0. The event stays
// accepted in either mode, so the press does not go on to the parent widget.
void HeightmapWidget::mousePressEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && !m_discrete)
        chooseColorScheme((m_scheme + 1) % std::size(kSchemes));
}

void HeightmapWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_discrete)
        return;
    auto* menu = new QMenu(this);
    // `popup` returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* schemes = menu->addMenu(tr("color_scheme"));
    for (std::size_t index = 0; index < std::size(kSchemes); ++index) {
        QAction* action =
            schemes->addAction(tr(kSchemes[index].key), this, [this, index] { chooseColorScheme(index); });
        QFont font = action->font();
        font.setBold(index == m_scheme);
        action->setFont(font);
    }
    menu->addAction(tr("set_limits"), this, &HeightmapWidget::openRangeDialog);
    menu->addAction(tr("reset"), this, [this] { m_renderModel->reset(m_type); });
    menu->popup(event->globalPos());
}

// `show` does not wait. The result arrives through `m_renderModel`, whose `dataChanged` repaints
// the legend.
void HeightmapWidget::openRangeDialog() {
    auto* dialog = new HeightmapRangeDialog(m_model, m_renderModel, m_type, m_csHandler, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// The type is not looked at, so switching the colouring keeps the width. A widest label of 40
// pixels asks for 60, unless eight letters need more. `resize` leads back here through
// `resizeEvent`, which ends because the same height gives the same width again.
void HeightmapWidget::layoutLabels() {
    const QFontMetrics metrics = fontMetrics();
    int fitted = kMinimumWidthInLetters * metrics.horizontalAdvance('X');
    if (m_model->isValid() && m_ticksVisible)
        for (const Tick& tick : heightTicks({m_model->minimum(), m_model->maximum()}))
            fitted = std::max(fitted, static_cast<int>(kWidthPerLabelWidth * labelSize(metrics, tick.text).width()));
    resize(fitted, height());
    update();
}

// Places ticks at multiples of a step, from the one at or below the low end to the one at or above
// the high end. For 12 to 47 with a step of 10 these are 10 to 50, at places from about -0.06 to
// 1.09. Those outside the bar are dropped when the labels are painted.
std::vector<HeightmapWidget::Tick> HeightmapWidget::heightTicks(Span heights) const {
    const int rows = std::min(kMostLabelRows, height() / fontMetrics().height());
    const double unit = m_csHandler->axis(3).unitFactor;
    const double low = heights.low / unit;
    const double high = heights.high / unit;
    // The added 2 keeps the divisor above zero when the widget is lower than one line of text.
    const double step = niceTickStep(std::abs(high - low) / (rows + 2));
    const double first = std::floor(low / step);
    const double steps = std::ceil(high / step) - first;

    std::vector<Tick> ticks;
    // Counted, because adding a tiny step to a large height may get nowhere.
    for (int index = 0; std::isfinite(steps) && index <= steps; ++index) {
        const double value = (first + index) * step;
        ticks.push_back({plainNumber(value, 2), (value - low) / (high - low)});
    }
    return ticks;
}

void HeightmapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_discrete)
        return paintReturnNumbers(painter);

    const bool showsHeights = m_model->isValid() && m_type == HeightmapType::Height;
    // `shown` is what the whole bar spans, `colored` the part over which the colour map runs.
    // Colourings other than height use fractions, so their bar spans 0 to 1.
    Span shown = showsHeights ? Span{m_model->minimum(), m_model->maximum()} : Span{};
    Span colored = shown;
    if (m_model->isValid() && m_renderModel->hasLimits(m_type)) {
        colored = {m_renderModel->lowerLimit(m_type), m_renderModel->upperLimit(m_type)};
        // Widens the bar to hold both: heights 100 to 200 with limits 90 to 150 show 90 to 200,
        // and what lies above 150 is grey.
        shown = {std::min(shown.low, colored.low), std::max(shown.high, colored.high)};
    }
    paintBar(painter, *colormap(), shown, colored);
    if (showsHeights && m_ticksVisible)
        paintHeightLabels(painter, shown);
}

// Needs `colored.high` above `colored.low`, which `isValid`, `hasLimits` and the default span
// ensure. Row 0 is the bottom one. In a bar 101 pixels high that shows 100 to 200 and colours 120
// to 150, row 25 has the value 125 and the fraction 1/6.
void HeightmapWidget::paintBar(QPainter& painter, const AbstractColormap& colors, Span shown, Span colored) const {
    const int top = height() - 1;
    for (int row = 0; row <= top; ++row) {
        // The `max` avoids 0 / 0 when the bar is one pixel high.
        const double value = std::lerp(shown.low, shown.high, static_cast<double>(row) / std::max(top, 1));
        const double fraction = (value - colored.low) / (colored.high - colored.low);
        const QColor color = fraction < 0 || fraction > 1 ? QColor(Qt::gray) : QColor(toQRgb(colors.color(fraction)));
        painter.fillRect(0, top - row, width(), 1, color);
    }
}

void HeightmapWidget::paintHeightLabels(QPainter& painter, Span shown) const {
    const int markLength = width() / 8;
    for (const Tick& tick : heightTicks(shown)) {
        // Places count from the bottom and `y` from the top: at a height of 200, place 0.25 gives
        // 150.
        const int y = height() - qRound(height() * tick.place);
        const QSize size = labelSize(fontMetrics(), tick.text);
        if (y - size.height() / 2 < 0 || y + size.width() / 2 >= height())
            continue;
        // Comes before the marks because it sets the black pen that they are drawn with.
        paintLabel(painter, tick.text, y);
        painter.drawLine(0, y, markLength, y);
        painter.drawLine(width() - markLength, y, width(), y);
    }
}

void HeightmapWidget::paintReturnNumbers(QPainter& painter) const {
    const bool valid = m_discreteModel->isValid();
    const int first = valid ? static_cast<int>(m_discreteModel->minimum()) : 0;
    const int last = valid ? static_cast<int>(m_discreteModel->maximum()) : 0;
    paintBar(painter, CappedArrayColormap(discreteColormap(), first, last), {}, {});
    if (!valid || !m_ticksVisible)
        return;
    // Centres each number in its band: for 1 to 5 at a height of 300 a band is 60 high, 1 is
    // placed at 270 and 5 at 30.
    const int band = height() / (last - first + 1);
    for (int number = first; number <= last; ++number)
        paintLabel(painter, QString::number(number), height() - band / 2 - (number - first) * band);
}

void HeightmapWidget::paintLabel(QPainter& painter, const QString& text, int y) const {
    const QSize size = labelSize(fontMetrics(), text);
    painter.setPen(Qt::black);
    // `drawText` takes the baseline, so half the glyph height is added to centre the text on `y`.
    painter.drawText(width() / 2 - size.width() / 2, y + size.height() / 2, text);
}
