/// A display of a test's own, on an X server that it starts, and the pointer and keyboard of a display, driven from
/// outside the program as a user drives them (through xdotool): real events, which go where the X server sends them.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

/// Runs xdotool on `display` and gives what it said, or nothing when it failed.
QString xdotool(const QString& display, QStringList arguments);

/// An X server of its own, without a window manager, so that the windows that other tests open and close on the shared
/// display meanwhile do not disturb what a test watches. Xvfb chooses a free number and says which.
class OwnDisplay {
public:
    explicit OwnDisplay(const QString& screen = "1920x1200x24");
    ~OwnDisplay();

    /// Empty when the server did not start or does not answer.
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace support
