#pragma once

#include <QWidget>

#include <exception>

/// The base of the side tabs.
class QvWidget : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Records the error as a usage event and shows it in a message box.
    static void handleError(const std::exception& error, QWidget* parent);
};
