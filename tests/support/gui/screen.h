/// The user's eyes: showing a window, waiting for it, finding things in it and reading it.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace support {

/// Shows a window of the test's own, which may be modal, waits until it is on the screen and gives it the focus.
void show(QWidget& window);

/// Handles what is pending, deferred deletions included.
void processEvents();
/// Handles events until `condition` holds. False when it never did.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(30));
void waitFor(std::chrono::milliseconds duration);
/// Handles events until `take` has given the same picture on three passes of the event loop in a row: what a late
/// layout, a resize, a decoded picture or a view's next frame still changed is then on show. Returns that picture, or
/// a null one when it still changed after `timeout`; passes that a loaded machine makes slow do not count against it.
[[nodiscard]] QImage steadyPicture(const std::function<QImage()>& take,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(30));
/// The same for what `widget` shows (`picture`). False when it still changed after `timeout`.
[[nodiscard]] bool waitUntilSteady(QWidget& widget, std::chrono::milliseconds timeout = std::chrono::seconds(30));
/// Handles events until `condition` holds, for as long as `progress` keeps changing: a job that a loaded machine only
/// slows is waited for to its end, one whose progress stands still for `stillFor` is not. False when it stood still.
[[nodiscard]] bool waitUntilWhileAdvancing(const std::function<bool()>& condition, const std::function<int()>& progress,
                                           std::chrono::milliseconds stillFor = std::chrono::seconds(60));

/// The `index`th descendant of type `T`. Like the next two, it throws when there is none.
template <class T>
T& find(const QObject& root, int index = 0) {
    T* child = root.findChildren<T*>().value(index);
    if (!child)
        throw std::runtime_error(std::string("No such child: ") + T::staticMetaObject.className());
    return *child;
}

/// The descendant of type `T` with this object name; throws when there is none.
template <class T>
T& find(const QObject& root, const QString& name) {
    T* child = root.findChild<T*>(name);
    if (!child)
        throw std::runtime_error("No such child: " + name.toStdString());
    return *child;
}

/// By text, without its "&", or by tool tip. Hidden buttons do not count.
QAbstractButton& findButton(const QWidget& root, const QString& text);
QAction& findAction(const QWidget& root, const QString& text);

/// The titles, labels, tool tips, entries and menu texts of the window and of its visible descendants.
QStringList textsOnShow(const QWidget& root);
/// Those of them that are, or hold, a translation key in place of its text.
QStringList rawKeysOnShow(const QWidget& root);

/// The title of a window, the texts of its labels and buttons, and the headings of its lists' columns that have too
/// little room to be read whole. Labels that shorten their lines on purpose are not counted; those that wrap them are
/// where they are too low for their lines.
QStringList cutTextsOnShow(const QWidget& root);

/// What the widget shows on the screen. A plain grab leaves out what its OpenGL views paint over their scenes (labels,
/// the CAD drawing's overlays), so their frames are drawn again over it.
QImage picture(QWidget& widget);
/// Fails the test when a raw key is on show. When TOLLVIK_SCREENSHOTS names a folder, saves the widget's picture as
/// <name>.png there.
QImage screenshot(QWidget& widget, const QString& name);
/// The same saving for a picture that was made in another way.
void saveScreenshot(const QImage& image, const QString& name);

/// For the main function, before the English texts are installed.
void watchTranslations();

} // namespace support
