/*
 * Folds away parts of a dialog in two ways. In a CollapsibleGroup the arrow button holds the
 * folded state; a click on the title is passed to it, and its stateChanged runs fold, which hides
 * the content. A CollapseButton holds its own state and hides its target directly, and
 * ShowMoreWidget places one above its content. The group's optional check box enables or disables
 * the content independently of folding.
 */
#include "view/widgets/controls/collapsible_group.h"

#include "view/widgets/controls/labels.h"
#include "view/widgets/look/icons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace {

constexpr int kShortestRule = 10;

} // namespace

IndicatorButton::IndicatorButton(QWidget* parent) : QAbstractButton(parent) {
    // Maximum makes the size hint the upper limit, so a layout does not stretch the arrow.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

void IndicatorButton::setCollapsed(bool collapsed) {
    // A repeated state ends here, so stateChanged means a real change.
    if (std::exchange(m_collapsed, collapsed) == collapsed)
        return;
    update();
    Q_EMIT stateChanged(collapsed);
}

QSize IndicatorButton::sizeHint() const {
    const int side = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return {side, side};
}

void IndicatorButton::paintEvent(QPaintEvent*) {
    QStyleOption option;
    option.initFrom(this);
    // initFrom knows the widget's general state but not that a button is held down.
    option.state.setFlag(QStyle::State_Sunken, isDown());
    QStylePainter(this).drawPrimitive(m_collapsed ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown,
                                      option);
}

CollapsibleGroup::CollapsibleGroup(const QString& title, QWidget* content, QWidget* headerWidget, QWidget* parent)
    : QWidget(parent),
      m_content(content),
      m_contentContainer(new QWidget),
      m_headerWidget(headerWidget),
      m_indicator(new IndicatorButton),
      m_header(new QHBoxLayout),
      m_indent(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this)) {
    auto* label = new ClickableLabel(title);
    label->setHandCursor(false);
    // Through click() the title toggles exactly as the arrow does.
    connect(label, &ClickableLabel::clicked, m_indicator, &QAbstractButton::click);
    connect(m_indicator, &IndicatorButton::stateChanged, this, &CollapsibleGroup::fold);

    m_header->addWidget(m_indicator);
    m_header->addWidget(label);
    m_header->addStretch(1);
    if (headerWidget) {
        QSizePolicy policy = headerWidget->sizePolicy();
        // Keeps the header widget's place while it is hidden, so that the title row does not
        // change size on folding.
        policy.setRetainSizeWhenHidden(true);
        headerWidget->setSizePolicy(policy);
        m_header->addWidget(headerWidget);
    }

    auto* indented = new QHBoxLayout(m_contentContainer);
    indented->setContentsMargins(m_indent, 0, 0, 0);
    indented->addWidget(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(m_header);
    layout->addWidget(m_contentContainer);
}

void CollapsibleGroup::addCheckBox(bool present) {
    if (present == (m_checkBox != nullptr))
        return;
    if (!present) {
        delete std::exchange(m_checkBox, nullptr);
        // The removed box may have been unchecked, which would leave the content disabled with no
        // way to enable it.
        return enableContent(true);
    }
    m_checkBox = new QCheckBox;
    // Checked before the connections are made, so adding a box emits no toggled.
    m_checkBox->setChecked(true);
    m_header->addWidget(m_checkBox);
    // Connected before the signal below: slots run in the order of connection, so listeners to
    // toggled find the content already switched.
    connect(m_checkBox, &QCheckBox::toggled, this, &CollapsibleGroup::enableContent);
    connect(m_checkBox, &QCheckBox::toggled, this, &CollapsibleGroup::toggled);
}

bool CollapsibleGroup::isChecked() const {
    return !m_checkBox || m_checkBox->isChecked();
}

void CollapsibleGroup::setChecked(bool checked) {
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

QSize CollapsibleGroup::minimumSizeHint() const {
    // The width comes from the content even while it is folded, so the group does not get
    // narrower: a content hint of 200 and an indent of 9 give 209 either way. The height does
    // follow the folding.
    return {m_content->sizeHint().width() + m_indent, sizeHint().height()};
}

void CollapsibleGroup::fold(bool collapsed) {
    m_contentContainer->setHidden(collapsed);
    if (m_headerWidget)
        m_headerWidget->setHidden(collapsed);
    // Folded, the group keeps to the height of its title row; expanded, it claims room as its
    // content would.
    setSizePolicy(collapsed ? QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed) : m_content->sizePolicy());
}

void CollapsibleGroup::enableContent(bool enabled) {
    // Acts on the container, so a widget inside that was disabled by itself stays so when the
    // group is enabled again.
    m_contentContainer->setEnabled(enabled);
    if (m_headerWidget)
        m_headerWidget->setEnabled(enabled);
}

CollapseButton::CollapseButton(QWidget* target, bool expanded) : IconizedButton({}, {}, {}), m_target(target) {
    setStyleSheet("CollapseButton { text-align:left; border:none; background:none; }");
    setFlat(true);
    // In a dialog, push buttons are auto-default, and Enter pressed in a field could fold the
    // target.
    setAutoDefault(false);
    target->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    // setCollapsed has no early return for an unchanged state, so this first call also sets the
    // text, the icons and the target's visibility.
    setCollapsed(!expanded);
}

void CollapseButton::setCollapsed(bool collapsed) {
    const auto arrow = [&](const QString& state) {
        // Collapsed and in the state "hover", this gives :/icon_carr_down_hover.png.
        const QString path = QString(":/icon_carr_%1_%2.png").arg(collapsed ? "down" : "up", state);
        return QIcon(loadScaledPixmap(path, iconSize().width(), devicePixelRatioF()));
    };
    m_collapsed = collapsed;
    m_target->setHidden(collapsed);
    setText(collapsed ? tr("show_more") : tr("show_less"));
    setIcons(arrow("normal"), arrow("hover"), arrow("active"));
}

// When the target gains a child, the stored state is applied to it again. Returning false lets the
// event go on to the target.
bool CollapseButton::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ChildAdded)
        m_target->setHidden(m_collapsed);
    return false;
}

ShowMoreWidget::ShowMoreWidget(QWidget* content, bool expanded) {
    // First, so that expanded content does not appear as a window of its own.
    content->setParent(this);
    m_button = new CollapseButton(content, expanded);
    m_button->setMinimumHeight(m_button->sizeHint().height());

    auto* rule = new QFrame;
    rule->setFrameStyle(static_cast<int>(QFrame::HLine) | QFrame::Sunken);
    rule->setMinimumWidth(kShortestRule);

    auto* row = new QHBoxLayout;
    row->addWidget(m_button);
    row->addWidget(rule, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(row);
    layout->addWidget(content);
    // Reserves the content's width while it is folded, so that unfolding does not widen the
    // dialog. A widget with no layout may give a hint of -1, which becomes 0.
    setMinimumWidth(std::max(content->sizeHint().width(), 0));
}
