#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

/// The place at which `frame` lies inside `room`, moved as little as it can be; its top left stays inside where it
/// is larger.
QPoint placeInside(const QRect& frame, const QRect& room) {
    QPoint place = frame.topLeft();
    place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - frame.width())));
    place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - frame.height())));
    return place;
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            keepInside(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void keepInside(QWidget& window) {
        if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || !window.screen())
            return;
        const QRect frame = window.frameGeometry();
        const QPoint place = placeInside(frame, window.screen()->availableGeometry());
        if (place != frame.topLeft())
            window.move(place);
    }
};

} // namespace

void removeContextHelpButton(QWidget* window) {
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int titleBarWidth(const QWidget& window) {
    constexpr int kTitleBarExtras = 160;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarExtras;
}

void setUpDialog(QDialog& dialog, const QString& title, DialogGeometry geometry) {
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), titleBarWidth(dialog)));
    removeContextHelpButton(&dialog);
    keepOnScreen(dialog);
    if (geometry == DialogGeometry::Remembered) {
        const auto stored = popupSetting(*dialog.metaObject(), "geometry", QByteArray());
        dialog.restoreGeometry(stored.value());
        QObject::connect(&dialog, &QDialog::finished, &dialog,
                         [&dialog, stored] { stored.setValue(dialog.saveGeometry()); });
    }
}

void keepOnScreen(QWidget& window) {
    window.installEventFilter(new ScreenKeeper(&window));
}

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText, const QString& rejectText) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    buttons->addButton(rejectText, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

bool selectData(QComboBox& combo, const QVariant& data, const QVariant& fallback) {
    if (const int index = combo.findData(data); index >= 0) {
        combo.setCurrentIndex(index);
        return true;
    }
    if (const int index = fallback.isValid() ? combo.findData(fallback) : -1; index >= 0)
        combo.setCurrentIndex(index);
    return false;
}
