/// What most dialogs are made with.
#pragma once

#include <QDialog>
#include <QSettings>

class QDialogButtonBox;

void removeContextHelpButton(QWidget* window);

/// Two buttons that accept and reject `dialog`, for the caller to lay out.
QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText, const QString& rejectText);

/// A second base for dialogs and pages that remember their values, under "view/popups/<class name>/".
class MorSettingsClient {
public:
    virtual ~MorSettingsClient() = default;

    virtual void loadSettings() = 0;
    virtual void saveSettings() = 0;

protected:
    QSettings m_settings;
};

/// The dialog or wizard `T` with maximise and close buttons, which maximises itself when it is first shown.
template <class T>
class MaximizedDialog : public T {
public:
    template <class... Arguments>
    explicit MaximizedDialog(Arguments&&... arguments) : T(std::forward<Arguments>(arguments)...) {
        T::setWindowFlags(T::windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint);
    }

protected:
    void showEvent(QShowEvent* event) override {
        T::showEvent(event);
        // Two rounds of the event loop let the window take its normal size first, to which it can be restored.
        if (!std::exchange(m_wasShown, true))
            later([this] { later([this] { maximizeUnlessClosed(); }); });
    }

private:
    template <class Function>
    void later(Function function) {
        QMetaObject::invokeMethod(this, function, Qt::QueuedConnection);
    }

    void maximizeUnlessClosed() {
        if (T::isVisible())
            T::showMaximized();
    }

    bool m_wasShown = false;
};
