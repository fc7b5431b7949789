/*
 * Builds the dark look and hands it to the running application, in the order style, palette, style
 * sheet. The palette comes from one table of roles, with a second colour for disabled widgets. The
 * style draws as Fusion does and steps in only for buttons that are switched on, by changing the
 * palette in a copy of the drawing options.
 */
#include "view/widgets/look/theme.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

struct RoleColors {
    QPalette::ColorRole role;
    QColor normal;
    QColor disabled;
};

// `value` must lie within 0 to 255; the colour is opaque.
constexpr QColor grey(int value) {
    return {value, value, value};
}

QPalette darkPalette() {
    constexpr QColor disabledAccent(0x44, 0xaa, 0xff);
    const RoleColors colors[] = {
        {QPalette::Window, grey(53), grey(80)},
        {QPalette::WindowText, grey(230), grey(140)},
        {QPalette::Base, grey(25), grey(70)},
        {QPalette::AlternateBase, grey(53), grey(80)},
        {QPalette::ToolTipBase, grey(230), grey(140)},
        {QPalette::ToolTipText, grey(230), grey(140)},
        {QPalette::Text, grey(230), grey(80)},
        {QPalette::Button, grey(53), grey(80)},
        {QPalette::ButtonText, grey(230), grey(140)},
        {QPalette::BrightText, Qt::red, Qt::red},
        {QPalette::Link, kAccentColor, disabledAccent},
        {QPalette::Highlight, kAccentColor, disabledAccent},
        {QPalette::HighlightedText, grey(25), grey(70)},
        {QPalette::Shadow, grey(230), grey(230)},
        {QPalette::Mid, grey(230), grey(230)},
        {QPalette::Midlight, grey(230), grey(230)},
        {QPalette::Light, grey(230), grey(25)},
        {QPalette::Dark, grey(230), grey(230)},
    };
    QPalette palette;
    // The first call sets the role for all colour groups, disabled included, so the disabled
    // colour has to follow it. Roles missing from the table keep what the default palette gives
    // them.
    for (const auto& [role, normal, disabled] : colors) {
        palette.setColor(role, normal);
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}

/// Fusion draws a pressed-in button only a shade darker than a raised one, which on the dark palette reads as the
/// same: a switched-on button gets the accent colour instead.
class DarkStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style.
    DarkStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A button that is on but disabled falls through to plain Fusion, so it does not look
        // usable.
        if ((element == PE_PanelButtonCommand || element == PE_PanelButtonTool) && (option->state & State_On) &&
            (option->state & State_Enabled)) {
            std::unique_ptr<QStyleOption> on(copyOf(*option));
            on->palette.setColor(QPalette::Button, kAccentColor);
            return QProxyStyle::drawPrimitive(element, on.get(), painter, widget);
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Keeps the concrete option type: the base style finds a button's own fields through
    // `qstyleoption_cast`, which fails on a plain `QStyleOption`.
    static QStyleOption* copyOf(const QStyleOption& option) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option))
            return new QStyleOptionButton(*button);
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(&option))
            return new QStyleOptionToolButton(*tool);
        return new QStyleOption(option);
    }
};

} // namespace

// Needs an existing QApplication. The palette follows the style because a change of style can set
// the palette back.
void applyDarkTheme() {
    QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(darkPalette());
    qApp->setStyleSheet("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
}

// Alpha is written as an integer from 0 to 255, like the other channels, not as a fraction.
QString rgbaStyleString(const QColor& color) {
    return QString("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}
