#include "view/widgets/jobs/keyboard_keeper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

/// The window that holds `widget` and has no parent itself.
const QWidget* outermost(const QWidget* widget) {
    const QWidget* window = widget->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

class KeyboardKeeper : public QObject {
public:
    using QObject::QObject;

    static KeyboardKeeper*& instance() {
        static KeyboardKeeper* keeper = nullptr;
        return keeper;
    }

    /// Follows where the window system sends the keys. A window that goes takes the keyboard with it, and with no
    /// window manager nothing gives it back; one that stays lost it to the user's choice.
    void onKeyboardMoved(QWindow* window) {
        if (window)
            m_lastKeyboardWindow = window;
        m_userLeft = !window && m_lastKeyboardWindow && m_lastKeyboardWindow->isVisible();
    }

    bool isUserElsewhere(const QWidget* window) const {
        const QWidget* active = QApplication::activeWindow();
        if (!active)
            return m_userLeft;
        return window && outermost(active) != outermost(window);
    }

    /// The dialog held last, which is above those held before it.
    QWidget* topHeld() {
        std::erase_if(m_held, [](const QPointer<QWidget>& dialog) { return !dialog || !dialog->isVisible(); });
        return m_held.empty() ? nullptr : m_held.back().data();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (widget->isWindow())
                onActivated(widget);
            return false;
        case QEvent::Show:
            if (widget->isWindow() && !event->spontaneous() && widget->isModal() && isUserElsewhere(owner(widget)))
                hold(widget);
            return false;
        case QEvent::Hide:
            if (widget->isWindow())
                release(widget);
            return false;
        default:
            break;
        }
        // What the program closes itself goes; the window system's close, as the user's click, is refused.
        if (!isUserInput(event->type()) || (event->type() == QEvent::Close && !event->spontaneous()) ||
            !isBlocked(widget->window()))
            return false;
        // Accepted, a shortcut's key is kept from the shortcut; ignored, a close is refused.
        event->setAccepted(event->type() == QEvent::ShortcutOverride);
        return true;
    }

private:
    /// The window that a dialog belongs to, or null when it has no parent.
    static QWidget* owner(const QWidget* dialog) {
        return dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    }

    /// Shown without asking for the keyboard, and not modal to the window system, which would make it active.
    void hold(QWidget* dialog) {
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        if (QWindow* handle = dialog->windowHandle()) {
            handle->setProperty("_q_showWithoutActivating", true);
            handle->setModality(Qt::NonModal);
        }
        m_held.emplace_back(dialog);
        QWidget* window = owner(dialog);
        QApplication::alert(window ? window : dialog);
    }

    void release(QWidget* dialog) {
        const auto held =
            std::ranges::find_if(m_held, [dialog](const QPointer<QWidget>& entry) { return entry == dialog; });
        if (held == m_held.end())
            return;
        m_held.erase(held);
        if (QWindow* handle = dialog->windowHandle()) {
            handle->setProperty("_q_showWithoutActivating", QVariant());
            handle->setModality(dialog->windowModality());
        }
        dialog->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }

    /// Whether a held dialog keeps the user's input from `window`, as its modality would: the dialog blocks its own
    /// window and that window's other dialogs, or every window when it has none. What it opens, and windows that are
    /// modal themselves, are not blocked.
    bool isBlocked(const QWidget* window) {
        QWidget* dialog = topHeld();
        if (!dialog || window == dialog || dialog->isAncestorOf(window))
            return false;
        if (window->windowHandle() && window->windowHandle()->modality() != Qt::NonModal)
            return false;
        return !owner(dialog) || outermost(window) == outermost(dialog);
    }

    /// The user is back. A window that a held dialog blocks hands the activation on to the dialog.
    void onActivated(QWidget* window) {
        if (!isBlocked(window))
            return;
        QTimer::singleShot(0, topHeld(), [dialog = QPointer(topHeld())] {
            if (dialog) {
                dialog->raise();
                dialog->activateWindow();
            }
        });
    }

    bool m_userLeft = false;
    QPointer<QWindow> m_lastKeyboardWindow;
    std::vector<QPointer<QWidget>> m_held;
};

} // namespace

void keepKeyboardWithTheUser() {
    KeyboardKeeper*& keeper = KeyboardKeeper::instance();
    if (keeper || !qApp)
        return;
    keeper = new KeyboardKeeper(qApp);
    QObject::connect(keeper, &QObject::destroyed, [] { KeyboardKeeper::instance() = nullptr; });
    qApp->installEventFilter(keeper);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, keeper, &KeyboardKeeper::onKeyboardMoved);
}

bool isUserElsewhere(const QWidget* window) {
    if (const KeyboardKeeper* keeper = KeyboardKeeper::instance())
        return keeper->isUserElsewhere(window);
    return !QApplication::activeWindow();
}

bool isModalDialogOnShow() {
    KeyboardKeeper* keeper = KeyboardKeeper::instance();
    return QApplication::activeModalWidget() || (keeper && keeper->topHeld());
}
