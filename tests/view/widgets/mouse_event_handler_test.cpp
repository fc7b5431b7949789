/*
 * Checks which gestures a mouse handler reports for scripted input on a bare widget. Each script
 * word sends one input event, moves a fake clock or flips a setting, and the handler's callbacks
 * append a word to a list. The joined list is compared with the expected text, so both the set of
 * gestures and their order matter.
 */
#include "support/gui/gui.h"
#include "view/widgets/mouse_event_handler.h"

#include <gtest/gtest.h>

using namespace support;

namespace {

class Recorder : public MouseEventHandler {
public:
    using MouseEventHandler::MouseEventHandler;

    QStringList gestures;
    // Stands in for the real clock through now(): it moves only when a script says "wait", so no
    // test sleeps.
    Clock::time_point time;

private:
    // A move event carries no button of its own, so plain moves never get the "R", while a
    // right-button drag does.
    void note(const QString& name, const QMouseEvent* event) {
        gestures << name + (event->button() == Qt::RightButton ? "R" : "");
    }

    Clock::time_point now() const override { return time; }
    void mouseMoveEvent(QMouseEvent* event) override { note("move", event); }
    void mousePressEvent(QMouseEvent* event) override { note("press", event); }
    void mouseReleaseEvent(QMouseEvent* event) override { note("release", event); }
    void mouseClickEvent(QMouseEvent* event) override { note("click", event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { note("double", event); }
    void mouseDragStartEvent(QMouseEvent* event) override { note("drag", event); }
    void mouseDragEndEvent(QMouseEvent* event) override { note("end", event); }
    void mouseDragCancelEvent(QMouseEvent* event) override {
        // A cancel must come with a NaN position; any other x is recorded as "?", which fails the
        // comparison.
        note(std::isnan(event->localPos().x()) ? "cancel" : "?", event);
    }
};

QString gesturesOf(const QString& script) {
    QWidget view;
    // Declared after the view, so it is destroyed first, while the view still exists.
    Recorder recorder(&view);
    QPointF at;
    const std::map<QString, std::function<void()>> steps = {
        {"down", [&] { press(view, at); }},
        {"downR", [&] { press(view, at, Qt::RightButton); }},
        {"up", [&] { release(view, at); }},
        {"upR", [&] { release(view, at, Qt::RightButton); }},
        {"twice", [&] { doubleClick(view, at); }},
        {"far",
         [&] {
             // The assignment also keeps the position for later steps: an "up" after "far"
             // releases at 90, 90.
             moveMouse(view, at = {90, 90});
         }},
        {"near",
         [&] {
             moveMouse(view, at = {2, 2});
         }},
        {"wait", [&] { recorder.time += std::chrono::seconds(5); }},
        {"leave", [&] { leave(view); }},
        {"escape", [&] { hitKey(view, Qt::Key_Escape); }},
        {"noDrags", [&] { recorder.dragsEnabled = false; }},
        {"noDoubles", [&] { recorder.doubleClicksEnabled = false; }},
        {"toggle", [&] { recorder.enabled = !recorder.enabled; }},
    };
    // An unknown word makes at() throw, so a misspelt script cannot pass silently.
    for (const QString& step : script.split(' '))
        steps.at(step)();
    return recorder.gestures.join(' ');
}

TEST(MouseEventHandler, RecognisesGestures) {
    // Distance or time starts a drag: "near" moves to 2, 2 and still ends in a click, but after
    // the 5 s of "wait" the same move drags.
    const std::pair<const char*, const char*> cases[] = {
        {"down near up", "press move release click"},
        {"down far far up", "press move drag move drag release end"},
        {"down wait up", "press release click"},
        {"down wait near up", "press move drag release end"},
        {"down wait leave up", "press release"},
        {"down far near up", "press move drag move release click cancel"},
        {"twice", "press release click double release"},
        {"noDoubles twice", "press release click press release click"},
        {"down far escape far up", "press move drag cancel move release"},
        {"noDrags down far up", "press move release click"},
        {"down toggle far toggle up", "press release click"},
        {"downR down far up upR", "pressR press move drag dragR release end releaseR endR"},
    };
    for (const auto& [script, gestures] : cases)
        EXPECT_EQ(gesturesOf(script), gestures) << script;
}

} // namespace
