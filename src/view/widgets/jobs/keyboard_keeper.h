/// Keeps the keyboard where the user is. A modal window that the program shows by itself while the user types in
/// another window (another program's, or an unrelated one of this program), as the next question, result or job after
/// a job that ended meanwhile, would otherwise take the keyboard: the window system maps a modal window with a request
/// to make it active, so that the keys meant for the other window went into this one.
///
/// Such a window is shown without being activated and without Qt's modality: it blocks the input to its own window
/// (to every window of the program when it has no parent) by itself, and hands itself the activation when the user
/// comes back to that window. Its window asks the task bar for attention. Everything else is shown as before.
///
/// Call from the GUI thread only.
#pragma once

class QWidget;

/// Starts keeping the keyboard for the application's life. Call once the application exists; calling again does
/// nothing.
void keepKeyboardWithTheUser();

/// Whether the keyboard is away from `window` (from every window of the program when null) because the user went to
/// another window: no window of the program is active after one that is still on show lost the keyboard, or an
/// unrelated window is active. Without `keepKeyboardWithTheUser`, whether no window of the program is active.
bool isUserElsewhere(const QWidget* window = nullptr);

/// Whether a modal dialog is on show, held by `keepKeyboardWithTheUser` or not.
bool isModalDialogOnShow();
