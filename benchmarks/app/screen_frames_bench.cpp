/// The 3D view in the main window as the screen shows it: the window fills a screen of 1920 x 1080 (run under
/// `xvfb-run -a --server-args='-screen 0 1920x1080x24'`), and a thread of its own samples a region of 240 x 240 in the
/// middle of the 3D view on the X server every 2 ms, so that a frame counts when it has reached the screen, with the
/// composition of the whole window, and not when the view has finished drawing it.
///
/// On the surveyed projects of support/surveyed_flight (`demonstration`, `flight300`; the first run makes them, which
/// takes long) and on `beach`, the project that `TOLLVIK_BEACH_SITE` holds as `site.qvx` (skipped without it), each
/// opened by the window's own command:
/// - `firstView` times the first view of the cloud, from the command to the last change of the screen (its whole
///   frame), with the longest time between two changes and the longest that the window's thread handled no event;
///   and the read of the project as its progress dialog shows it, sampled over the whole dialog the same way: from
///   its showing to its closing (`read_ms`), the longest time in which it did not change (`read_longest_gap_ms`) and
///   the longest that the window's thread handled no event meanwhile (`read_stall_ms`);
/// - `screenTurning` drags the cloud round five times, each drag a second long with the pointer 10 px further every
///   25 ms as a hand moves it (the window takes the moves that have come when it is free, as it takes those of the X
///   server), and gives the time from the press to the first change, the times between changes until the release
///   (median and longest), and the time from the release to the last change, the still frame; with, for each frame
///   that the window composed while the pointer moved, where its thread spent it: from the view's paint event to the
///   window's composition (`frame_paint`: the view's drawing and whatever else was painted), the composition and its
///   copy to the screen (`frame_compose`), and the thread's processor time from one frame to the next
///   (`frame_thread_cpu`), and how many other widgets were painted meanwhile (`other_paints`, over all drags);
/// - `screenMesh` does the same in the mesh tab, with the textured mesh and the surface model, and times the tab's
///   first view as `firstView` does the cloud's, from the tab's click (`mesh_tab_ms`, `mesh_tab_longest_gap_ms`,
///   `mesh_tab_stall_ms`).
///
/// With `TOLLVIK_BENCH_CAPTURE=STEM`, the still frame after each drag is saved as STEM-SITE-cloud-N.png or
/// STEM-SITE-mesh-N.png (SITE `demonstration`, `flight300` or `beach`):
/// that of the drag's whole motion in one move, from where the drag before it was saved, which the load does not change
/// (the next drag starts there). With `TOLLVIK_BENCH_EACH=1` every time between changes is printed.
#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "support/bench_main/run_once.h"
#include "support/surveyed_flight/surveyed_flight.h"
#include "view/render/render_area.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QStackedWidget>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>

namespace {

constexpr QSize kScreen(1920, 1080);
constexpr int kRegionSide = 240;
constexpr auto kSampleInterval = std::chrono::milliseconds(2);
constexpr int kDrags = 5;
constexpr int kDragSteps = 40;
constexpr int kStepMs = 25;
constexpr int kStepPixels = 10;
/// A view is done once it is still and neither the screen nor the view's frames have changed for this long.
constexpr int kQuietMs = 800;
constexpr int kLongestWaitMs = 120'000;
/// Between drags, and after the mesh tab is first shown (its textures and coarse copies are made in the background).
constexpr int kPauseMs = 300;
constexpr int kMeshPreparationMs = 3000;

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// Samples a region of the X screen on a thread of its own, with a connection of its own, and notes when it changes.
class ScreenWatch {
public:
    explicit ScreenWatch(const QRect& region) : m_region(region) {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            throw std::runtime_error("Cannot open the X display");
        m_last = sample();
        m_thread = std::thread([this] { run(); });
    }
    ~ScreenWatch() {
        m_stop = true;
        m_thread.join();
        XCloseDisplay(m_display);
    }

    /// When the region changed, in order.
    std::vector<Clock::time_point> changes() const {
        const std::lock_guard lock(m_mutex);
        return m_changes;
    }
    /// The changes after `since`, with their time from it in milliseconds.
    std::vector<double> changesAfter(Clock::time_point since) const {
        std::vector<double> after;
        for (const Clock::time_point change : changes())
            if (change > since)
                after.push_back(millisecondsBetween(since, change));
        return after;
    }
    Clock::time_point lastChange() const {
        const std::lock_guard lock(m_mutex);
        return m_changes.empty() ? Clock::time_point{} : m_changes.back();
    }

private:
    std::uint64_t sample() const {
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), m_region.x(), m_region.y(),
                                  unsigned(m_region.width()), unsigned(m_region.height()), AllPlanes, ZPixmap);
        if (!image)
            return 0;
        std::uint64_t hash = 1469598103934665603ULL;
        const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
        const std::size_t size = std::size_t(image->bytes_per_line) * std::size_t(image->height);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
        XDestroyImage(image);
        return hash;
    }

    void run() {
        while (!m_stop) {
            const std::uint64_t now = sample();
            if (now != m_last) {
                m_last = now;
                const std::lock_guard lock(m_mutex);
                m_changes.push_back(Clock::now());
            }
            std::this_thread::sleep_for(kSampleInterval);
        }
    }

    QRect m_region;
    Display* m_display = nullptr;
    std::uint64_t m_last = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_changes;
    std::thread m_thread;
};

/// The longest time in which the window's thread turned its event loop not once, while it runs.
class StallWatch {
public:
    StallWatch() {
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_ticks.start();
    }
    double longest() {
        tick();
        return m_longest;
    }

private:
    void tick() {
        m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
        m_clock.restart();
    }
    QTimer m_ticks;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

struct Figures {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double longest() const { return values.empty() ? 0 : std::ranges::max(values); }
};

/// The processor time of the calling thread.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Where the window's thread spends each frame of the 3D view: from the view's paint event to the window's
/// composition (the view's drawing and whatever else is painted before the window is composed), the composition itself
/// with the copy to the screen, and the thread's processor time from one frame on the screen to the next.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QOpenGLWidget& view) : m_view(view) {
        qApp->installEventFilter(this);
        connect(&view, &QOpenGLWidget::aboutToCompose, this, [this] { m_composing.start(); });
        connect(&view, &QOpenGLWidget::frameSwapped, this, [this] { swapped(); });
        m_cpu = threadCpuMilliseconds();
    }
    ~FrameWatch() override { qApp->removeEventFilter(this); }

    Figures paint, compose, threadCpu;
    int otherPaints = 0; ///< Of widgets other than the view, which the window then uploads and composes too.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == &m_view)
            m_painting.start();
        else if (watched->isWidgetType())
            ++otherPaints;
        return false;
    }

private:
    void swapped() {
        if (m_painting.isValid() && m_composing.isValid()) {
            paint.add(double(m_painting.nsecsElapsed() - m_composing.nsecsElapsed()) / 1e6);
            compose.add(double(m_composing.nsecsElapsed()) / 1e6);
        }
        const double cpu = threadCpuMilliseconds();
        threadCpu.add(cpu - std::exchange(m_cpu, cpu));
        m_painting.invalidate();
        m_composing.invalidate();
    }

    QOpenGLWidget& m_view;
    QElapsedTimer m_painting;
    QElapsedTimer m_composing;
    double m_cpu = 0;
};

void report(benchmark::State& state, const std::string& name, const Figures& figures) {
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_EACH")) {
        std::fprintf(stderr, "%s:", name.c_str());
        for (const double value : figures.values)
            std::fprintf(stderr, " %.0f", value);
        std::fprintf(stderr, "\n");
    }
    state.counters[name + "_median_ms"] = figures.median();
    state.counters[name + "_longest_ms"] = figures.longest();
}

/// Runs the event loop until `done` holds, asking it every `everyMs`, or for at most `longestMs`; false when it never
/// held. The thread sleeps between events, as the program's does, and leaves its core to the renderer.
bool runUntil(const std::function<bool()>& done, int everyMs, int longestMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(everyMs);
    QElapsedTimer clock;
    clock.start();
    bool held = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || clock.elapsed() >= longestMs)
            loop.quit();
    });
    check.start();
    loop.exec();
    return held;
}

void wait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() >= milliseconds; }, 5, milliseconds + 1000);
}

/// The project file of a site, or empty after reporting why there is none.
QString projectOf(benchmark::State& state, const std::optional<bench::SurveyedFlight>& flight) {
    try {
        if (flight)
            return bench::surveyedProject(*flight);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return {};
    }
    const QString beach = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
    if (beach.isEmpty()) {
        state.SkipWithError("TOLLVIK_BEACH_SITE is not set");
        return {};
    }
    return QDir(beach).absoluteFilePath("site.qvx");
}

/// The first progress dialog that shows while it lives, on the screen from its showing to its closing, and the
/// window's thread meanwhile.
class DialogWatch : public QObject {
public:
    DialogWatch() { qApp->installEventFilter(this); }

    /// Counters NAME_ms, NAME_longest_gap_ms and NAME_stall_ms; none when no dialog showed and closed.
    void report(benchmark::State& state, const std::string& name) const {
        if (!m_closed)
            return;
        std::vector<Clock::time_point> moments{m_shown};
        std::ranges::copy(m_changes, std::back_inserter(moments));
        moments.push_back(*m_closed);
        double longest = 0;
        for (std::size_t k = 1; k < moments.size(); ++k)
            longest = std::max(longest, millisecondsBetween(moments[k - 1], moments[k]));
        state.counters[name + "_ms"] = millisecondsBetween(m_shown, *m_closed);
        state.counters[name + "_longest_gap_ms"] = longest;
        state.counters[name + "_stall_ms"] = m_stall;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<MorProgressDialog*>(watched);
        if (!dialog || m_closed)
            return false;
        if (event->type() == QEvent::Show && !m_dialog) {
            m_dialog = dialog;
            m_shown = Clock::now();
            m_stalls = std::make_unique<StallWatch>();
            connect(dialog, &QObject::destroyed, this, [this] { closed(); });
        } else if (event->type() == QEvent::Paint && dialog == m_dialog && !m_screen) {
            // Placed by then.
            m_screen = std::make_unique<ScreenWatch>(dialog->frameGeometry());
        }
        return false;
    }

private:
    void closed() {
        m_closed = Clock::now();
        if (m_screen)
            m_changes = m_screen->changes();
        m_stall = m_stalls->longest();
        m_screen.reset();
        m_stalls.reset();
    }

    const QObject* m_dialog = nullptr;
    Clock::time_point m_shown;
    std::optional<Clock::time_point> m_closed;
    std::unique_ptr<ScreenWatch> m_screen;
    std::unique_ptr<StallWatch> m_stalls;
    std::vector<Clock::time_point> m_changes;
    double m_stall = 0;
};

/// The main window over the whole screen.
class Session {
public:
    Session() {
        window.setGeometry(QRect(QPoint(0, 0), kScreen));
        window.show();
        wait(1500);
    }

    QvMorvane window;
    /// The site's name, in the files that `capture` saves.
    QString site;

    QvRenderArea& view() { return *window.view().renderArea(); }
    /// Of the view's middle, on the screen.
    QPoint middle() { return view().mapToGlobal(view().rect().center()); }
    QRect region() { return QRect(middle() - QPoint(kRegionSide, kRegionSide) / 2, QSize(kRegionSide, kRegionSide)); }
    /// As many pixels as `region`, in a band across the whole view through its middle: what a tab shows differently
    /// may lie away from the middle, where an object of both tabs (a volume, say) can hide it.
    QRect band() {
        const int height = kRegionSide * kRegionSide / view().width();
        return QRect(view().mapToGlobal(QPoint(0, view().height() / 2 - height / 2)), QSize(view().width(), height));
    }

    /// Until the view is still and the screen quiet; false when that never came.
    bool waitUntilDone(const ScreenWatch& screen) {
        // Quiet counts from the last frame too: the still frame may come long after the screen last changed, and it
        // reaches the screen a moment after the view has swapped it.
        Clock::time_point swapped = Clock::now();
        const QMetaObject::Connection swaps =
            QObject::connect(&view(), &QOpenGLWidget::frameSwapped, [&swapped] { swapped = Clock::now(); });
        const bool done = runUntil(
            [&] {
                const Clock::time_point last = std::max(screen.lastChange(), swapped);
                return view().isStill() && millisecondsBetween(last, Clock::now()) > kQuietMs;
            },
            5, kLongestWaitMs);
        QObject::disconnect(swaps);
        return done;
    }

    void mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint local = view().mapFromGlobal(global);
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
    }

    /// Where a STEM is set, saves the still frame of the camera at `from` turned by `motion` in one move, and leaves
    /// the camera there. A drag's own camera depends on how many of its moves the window took in time, which the load
    /// changes; this one does not, so that the files of two builds can be compared byte for byte.
    void capture(const QString& name, const QMatrix4x4& from, const QPoint& motion) {
        const QByteArray stem = qgetenv("TOLLVIK_BENCH_CAPTURE");
        if (stem.isEmpty())
            return;
        view().rig().setPose(from);
        view().rig().orbit(motion, view().viewModel().renderTopDown.value);
        runUntil([this] { return view().isStill(); }, 5, kLongestWaitMs);
        view().capture().save(QString::fromLocal8Bit(stem) + '-' + site + '-' + name + ".png");
    }
};

/// What one drag showed on the screen, in milliseconds.
struct DragFigures {
    double firstChange = 0;
    std::vector<double> betweenChanges; ///< Until the release.
    double still = 0;                   ///< From the release to the last change.
    double stall = 0;
    Figures paint, compose, threadCpu; ///< Of each frame that the window composed until the release.
    int otherPaints = 0;
};

/// The whole motion of a drag: every other one goes back.
int dragSign(int index) {
    return index % 2 == 0 ? 1 : -1;
}

/// A drag of a second from the view's middle, the pointer moving as a hand moves it whether or not the window keeps
/// up.
std::optional<DragFigures> drag(Session& session, int index) {
    const QPoint start = session.middle();
    const int sign = dragSign(index);
    ScreenWatch screen(session.region());
    StallWatch stalls;
    auto frames = std::make_unique<FrameWatch>(session.view());
    const Clock::time_point pressed = Clock::now();
    session.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int sent = 0;
    QElapsedTimer clock;
    clock.start();
    // Asked every millisecond, and as soon as the window is free after a frame.
    runUntil(
        [&] {
            const int due = std::min<int>(kDragSteps, int(clock.elapsed() / kStepMs));
            if (due > sent) {
                sent = due;
                session.mouse(QEvent::MouseMove, start + QPoint(sign * kStepPixels * sent, 0), Qt::NoButton,
                              Qt::LeftButton);
            }
            return sent == kDragSteps;
        },
        1, kLongestWaitMs);
    const Clock::time_point released = Clock::now();
    DragFigures figures;
    figures.paint = frames->paint;
    figures.compose = frames->compose;
    figures.threadCpu = frames->threadCpu;
    figures.otherPaints = frames->otherPaints;
    frames.reset();
    session.mouse(QEvent::MouseButtonRelease, start + QPoint(sign * kStepPixels * kDragSteps, 0), Qt::LeftButton,
                  Qt::NoButton);
    if (!session.waitUntilDone(screen))
        return std::nullopt;
    figures.stall = stalls.longest();
    const std::vector<Clock::time_point> changes = screen.changes();
    if (changes.empty())
        return figures;
    figures.firstChange = millisecondsBetween(pressed, changes.front());
    for (std::size_t k = 1; k < changes.size() && changes[k] <= released; ++k)
        figures.betweenChanges.push_back(millisecondsBetween(changes[k - 1], changes[k]));
    figures.still = std::max(0.0, millisecondsBetween(released, changes.back()));
    return figures;
}

void turn(benchmark::State& state, Session& session, const std::string& name) {
    Figures first, between, still, stall, paint, compose, threadCpu;
    int otherPaints = 0;
    QMatrix4x4 pose = session.view().rig().pose();
    for (int index = 0; index < kDrags; ++index) {
        const std::optional<DragFigures> figures = drag(session, index);
        if (!figures) {
            state.SkipWithError("the view never came to rest after a drag");
            return;
        }
        first.add(figures->firstChange);
        for (const double gap : figures->betweenChanges)
            between.add(gap);
        still.add(figures->still);
        stall.add(figures->stall);
        otherPaints += figures->otherPaints;
        // The first frame's processor time is counted from the press.
        std::ranges::copy(figures->paint.values, std::back_inserter(paint.values));
        std::ranges::copy(figures->compose.values, std::back_inserter(compose.values));
        std::ranges::copy(figures->threadCpu.values | std::views::drop(1), std::back_inserter(threadCpu.values));
        session.capture(QString("%1-%2").arg(QString::fromStdString(name)).arg(index), pose,
                        QPoint(dragSign(index) * kStepPixels * kDragSteps, 0));
        pose = session.view().rig().pose();
        wait(kPauseMs);
    }
    report(state, name + "_first_change", first);
    report(state, name + "_between_changes", between);
    report(state, name + "_still", still);
    report(state, name + "_stall", stall);
    report(state, name + "_frame_paint", paint);
    report(state, name + "_frame_compose", compose);
    report(state, name + "_frame_thread_cpu", threadCpu);
    state.counters[name + "_other_paints"] = otherPaints;
}

/// Runs `show` and times what `region` of the screen shows of it: from the start to its last change (`NAME_ms`), the
/// longest time between two changes (`NAME_longest_gap_ms`) and the longest that the window's thread handled no event
/// (`NAME_stall_ms`). False, after skipping with `failure`, where the view never came to rest.
bool timeShowing(benchmark::State& state, Session& session, const QRect& region, const std::string& name,
                 const char* failure, const std::function<void()>& show) {
    ScreenWatch screen(region);
    StallWatch stalls;
    const Clock::time_point started = Clock::now();
    show();
    if (!session.waitUntilDone(screen)) {
        state.SkipWithError(failure);
        return false;
    }
    const std::vector<double> changes = screen.changesAfter(started);
    Figures gaps;
    for (std::size_t k = 1; k < changes.size(); ++k)
        gaps.add(changes[k] - changes[k - 1]);
    state.counters[name + "_ms"] = changes.empty() ? 0 : changes.back();
    state.counters[name + "_longest_gap_ms"] = gaps.longest();
    state.counters[name + "_stall_ms"] = stalls.longest();
    return true;
}

/// Opens the project and times its first view in the point-cloud tab.
bool open(benchmark::State& state, Session& session, const QString& path) {
    // The new project's 3D view fills the pages beside the tabs, which the empty window shows already.
    const QWidget* pages = session.window.view().findChild<QStackedWidget*>();
    if (!pages) {
        state.SkipWithError("the window has no pages beside its tabs");
        return false;
    }
    const QPoint middle = pages->mapToGlobal(pages->rect().center());
    const QRect region(middle - QPoint(kRegionSide, kRegionSide) / 2, QSize(kRegionSide, kRegionSide));
    const DialogWatch read;
    const bool shown = timeShowing(state, session, region, "first_view", "the first view never came to rest", [&] {
        session.window.commands().project.loadProjectInternal(path);
        session.window.view().makeTabCurrent(ObjectTab::PointClouds);
    });
    read.report(state, "read");
    return shown;
}

/// The name of `site` in the benchmarks' names and in the files of `TOLLVIK_BENCH_CAPTURE`.
const char* siteName(int site) {
    static const char* const names[] = {"demonstration", "flight300", "beach"};
    return names[site];
}

std::optional<bench::SurveyedFlight> flightOf(int site) {
    switch (site) {
    case 0:
        return bench::demonstrationFlight();
    case 1:
        return bench::largeFlight();
    default:
        return std::nullopt;
    }
}

/// Runs `body` on a new session in the window, with the project of `site` opened and its first view timed.
template <class Body>
void onSite(benchmark::State& state, int site, const Body& body) {
    const QString path = projectOf(state, flightOf(site));
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        Session session;
        session.site = siteName(site);
        if (!open(state, session, path))
            return;
        body(session);
    }
}

void firstView(benchmark::State& state, int site) {
    onSite(state, site, [](Session&) {});
}

void screenTurning(benchmark::State& state, int site) {
    onSite(state, site, [&](Session& session) {
        wait(kPauseMs);
        turn(state, session, "cloud");
    });
}

/// Times the mesh tab's first view as `open` does the cloud's, from the tab's click, but in `Session::band`.
bool showMeshTab(benchmark::State& state, Session& session) {
    return timeShowing(state, session, session.band(), "mesh_tab", "the mesh tab never came to rest",
                       [&] { session.window.view().makeTabCurrent(ObjectTab::Meshes); });
}

void screenMesh(benchmark::State& state, int site) {
    onSite(state, site, [&](Session& session) {
        if (!showMeshTab(state, session))
            return;
        wait(kMeshPreparationMs);
        turn(state, session, "mesh");
    });
}

#define ON_EACH_SITE(step)                                                                                             \
    BENCHMARK_CAPTURE(step, demonstration, 0)->Apply(runOnce);                                                         \
    BENCHMARK_CAPTURE(step, flight300, 1)->Apply(runOnce);                                                             \
    BENCHMARK_CAPTURE(step, beach, 2)->Apply(runOnce)

ON_EACH_SITE(firstView);
ON_EACH_SITE(screenTurning);
ON_EACH_SITE(screenMesh);

} // namespace
