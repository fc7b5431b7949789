/// The window from photographs of a rendered flight to an orthophoto, driven as a user would, and the same steps as
/// script calls, whose results must be equal to the bit.
#pragma once

#include "support/flight/flight.h"
#include "window_fixture.h"

#include <QCryptographicHash>
#include <QHash>

class Bundle;
class QvImagesTab;

/// A digest of everything that a result holds: points, colours, triangles, texture coordinates and pixels.
QByteArray digestOf(const MorvaneCloud& cloud);
QByteArray digestOf(const MorvaneMesh& mesh);
QByteArray digestOf(const MorvaneDOF& orthophoto);
/// Of the adjusted cameras: each pose and each camera model's parameters.
QByteArray digestOf(const Bundle& scene);

/// Prints a line for each result of `project` (cameras, clouds, meshes, orthophotos, volumes) with its digest, each
/// beginning with `name`, so that two builds can be compared on the same photographs.
void printDigests(const MorvaneProject& project, const QString& name);

/// Measures the longest time that the event loop took to come back to a timer that asks every 10 ms: on the wall
/// clock, less the time that the GUI thread waited meanwhile for a processor that other programs held, and the part of
/// it that the GUI thread itself spent on a processor. Only the last is the window's own work whatever the load of the
/// machine: on a loaded one the thread also waits for the graphics driver's threads and for workers that are
/// themselves kept from a processor.
class StallProbe : public QObject {
public:
    StallProbe();
    /// The longest time the GUI thread spent on a processor between two turns of the event loop.
    std::chrono::milliseconds longestWork() const { return m_longestWork; }
    /// The longest wall time between two turns less the time the thread waited, runnable, for a processor.
    std::chrono::milliseconds longestStall() const { return m_longest; }
    /// The same on the wall clock, load included.
    std::chrono::milliseconds longestWallStall() const { return m_longestWall; }
    /// How often the event loop came back while a job whose progress dialog's title begins with `title` ran: never,
    /// when the job held the GUI thread.
    int turnsDuring(const QString& title) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_last = Clock::now();
    std::chrono::nanoseconds m_lastQueued;
    std::chrono::nanoseconds m_lastRunning;
    std::chrono::milliseconds m_longestWork{0};
    std::chrono::milliseconds m_longest{0};
    std::chrono::milliseconds m_longestWall{0};
    QHash<QString, int> m_turnsByJob;
};

class MainRoad : public WindowFixture {
protected:
    /// 12 photographs of 640 by 480 pixels.
    static support::FlightOptions smallFlight();

    /// Copies the photographs into a folder of their own below the fixture's folder, and returns their paths.
    QStringList copyPhotographs(const support::Flight& flight, const QString& name) const;

    /// Copies the beach's photographs of TOLLVIK_TEST_DATA into a folder of their own below the fixture's folder, and
    /// returns their paths.
    QStringList copyBeachPhotographs(const QString& name) const;

    /// Opens a menu of the menu bar and clicks one of its items, with the mouse.
    void chooseFromMenu(const QString& menu, const QString& item);
    QvImagesTab& imagesTab() const;

    /// Loads the photographs through the Images menu and its file dialog.
    void loadPhotographs(const QStringList& paths);
    /// The same, and imports their telemetry from their tags, as the importer that opens then offers, into the
    /// coordinate system that it proposes. Returns the texts of the messages that it showed.
    QStringList loadPhotographsWithTelemetry(const QStringList& paths);
    /// Loads the photographs, with their telemetry when `withTelemetry`, and orients them from the images tab with the
    /// options dialog's values.
    void orient(const QStringList& photos, bool withTelemetry = false);
    /// Drives the window from the photographs to the dense cloud, the mesh, the surface model and both orthophotos, and
    /// compares each with what a script makes of `scriptPhotos`, a folder of copies.
    void driveAndCompare(const QStringList& photos, const QString& scriptPhotos, const QString& name);
    /// Runs a script over a project of its own, and returns that.
    std::shared_ptr<MorvaneProject> runScript(const QString& script) const;
};
