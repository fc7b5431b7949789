/// Variations of the application's style.
#pragma once

#include <QCoreApplication>
#include <QProxyStyle>

/// Gives `Derived` one instance, which all widgets share and the application owns.
template <class Derived>
class InternalStyle : public QProxyStyle {
public:
    static Derived* instance() {
        static Derived* const shared = new Derived;
        return shared;
    }

protected:
    InternalStyle() : QProxyStyle("Fusion") { setParent(QCoreApplication::instance()); }
};

/// The contents of a pressed button stay where they are.
class NonInsettingButtonStyle : public InternalStyle<NonInsettingButtonStyle> {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const bool isShift = metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical;
        return isShift ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};
