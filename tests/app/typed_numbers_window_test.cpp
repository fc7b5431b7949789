// Numbers typed on the beach project as users of each language write them ("1.234,5", "1 234,5" with a no-break
// space, "0,025", "-0,5"), into every number field of the side tabs and of every dialog that the tabs' buttons and
// the menus open: a number beyond the first field's limits is refused at it, a number that a field holds is taken whole
// when the field is left by Tab, the dialog keeps it through OK and shows it again when it is opened anew (but for
// those that offer their defaults each time), and the jobs make what was typed. In other languages the same walk only
// keeps a screenshot of each tab and dialog and says which texts are cut. Takes minutes: run it with
// TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1 set.
#include "core/settings/languages.h"
#include "main_road_fixture.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "project/results/contour_lines.h"
#include "support/gui/dialogs.h"
#include "support/gui/menus.h"
#include "support/gui/own_display.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/double_line_edit.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QAbstractNativeEventFilter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QWizard>
#include <xcb/xcb.h>

#include <cmath>
#include <iostream>
#include <optional>

using namespace support;
using namespace std::chrono_literals;

namespace {

struct Written {
    QString text;
    double value;
};

/// Numbers as a user of `language` writes them, the hardest first.
std::vector<Written> writtenIn(const QString& language) {
    const QString nbsp(QChar(0x00A0));
    if (language == "de" || language == "tr")
        return {{"1.234,5", 1234.5}, {"0,025", 0.025}, {"1,5", 1.5}, {"-0,5", -0.5},
                {"12", 12},          {"2.500", 2500},  {"3", 3}};
    if (language == "cs")
        return {{"1" + nbsp + "234,5", 1234.5},
                {"1 234,5", 1234.5},
                {"0,025", 0.025},
                {"1,5", 1.5},
                {"-0,5", -0.5},
                {"12", 12},
                {"2 500", 2500},
                {"3", 3}};
    return {{"1,234.5", 1234.5}, {"0.025", 0.025}, {"1.5", 1.5}, {"-0.5", -0.5}, {"12", 12}, {"2,500", 2500}, {"3", 3}};
}

/// Fields whose most is, by their dialog's rule, the value of another: a radius at most the grid's cell.
const std::map<QString, QString> kBoundByAnother = {{"interpolate_radius", "grid_cell_size"}};

/// The dialogs that offer their defaults each time, and remember nothing typed.
const QSet<QString> kForgetful = {"PointCloudXrayDialog", "GeneratePointsDialog", "QvDofCalcOptionsPopup"};

/// Limits beyond this are not typed past.
constexpr double kLargestTried = 1e9;

bool fits(double value, double least, double most, int decimals) {
    const double scaled = value * std::pow(10.0, decimals);
    return value >= least && value <= most && std::abs(scaled - std::round(scaled)) < 1e-6;
}

/// Sees the X server's notices that a window of the program got the keyboard, as the program reads them.
class KeyboardNotices : public QAbstractNativeEventFilter {
public:
    explicit KeyboardNotices(WId window) : m_window(window) { qApp->installNativeEventFilter(this); }
    ~KeyboardNotices() override { qApp->removeNativeEventFilter(this); }
    KeyboardNotices(const KeyboardNotices&) = delete;
    KeyboardNotices& operator=(const KeyboardNotices&) = delete;

    bool arrived() const { return m_arrived; }

    bool nativeEventFilter(const QByteArray& type, void* message, long*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        if ((event.response_type & ~0x80) == XCB_FOCUS_IN &&
            reinterpret_cast<const xcb_focus_in_event_t&>(event).event == m_window)
            m_arrived = true;
        return false;
    }

private:
    WId m_window;
    bool m_arrived = false;
};

/// Gives `window` the keyboard as a user's click into it does, and waits until the program has heard so from the
/// window system. With no window manager nothing gives the keyboard back to a window when a dialog above it goes, and
/// on a display that other programs share their windows take it whenever they show a dialog; either way the program
/// hears of it a moment later, and that moment comes later the busier the machine is: a window that was only made
/// active in the program, as the dialogs' helpers do, then stops being active in the midst of what is typed into it.
[[nodiscard]] bool takeKeyboard(QWidget& window) {
    const auto active = [&] {
        return QGuiApplication::focusWindow() == window.windowHandle() && window.isActiveWindow();
    };
    if (QGuiApplication::platformName() != "xcb") {
        window.activateWindow();
        return waitUntil(active);
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString id = QString::number(window.winId());
    std::optional<KeyboardNotices> notices;
    return waitUntil([&] {
        if (xdotool(display, {"getwindowfocus"}) != id) {
            // The notice of the keyboard's coming back also ends the program's wait for it after the notice that it
            // left, which would make the window inactive.
            notices.emplace(window.winId());
            xdotool(display, {"windowfocus", "--sync", id});
            return false;
        }
        return active() && (!notices || notices->arrived());
    });
}

/// As a user clicks into a field to type into it: its window has the keyboard, and the field the focus.
[[nodiscard]] bool focusAsAUserDoes(QWidget& field) {
    if (!takeKeyboard(*field.window()))
        return false;
    field.setFocus();
    return waitUntil([&] { return field.hasFocus(); });
}

/// Types as a keyboard of the language does, no-break spaces included.
void typeOver(QWidget& field, const QString& text) {
    hitKey(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, character.unicode() < 128 ? character.toUpper().unicode() : 0, Qt::NoModifier,
                          QString(character));
            QApplication::sendEvent(&field, &key);
        }
    processEvents();
}

/// The number fields of a window that a user can type into, in the order of their creation.
QList<QWidget*> typableFields(QWidget& root) {
    QList<QWidget*> fields;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const bool number = qobject_cast<DecimalField*>(widget) || qobject_cast<IntegerField*>(widget) ||
                            qobject_cast<DoubleLineEdit*>(widget);
        if (!number || !widget->isVisibleTo(&root) || !widget->isEnabled())
            continue;
        if (auto* box = qobject_cast<QAbstractSpinBox*>(widget); box && box->isReadOnly())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly())
            continue;
        fields << widget;
    }
    return fields;
}

struct Limits {
    double least;
    double most;
    int decimals;
};

Limits limitsOf(const QWidget& field) {
    if (const auto* decimal = qobject_cast<const DecimalField*>(&field))
        return {decimal->minimum(), decimal->maximum(), decimal->decimals()};
    if (const auto* whole = qobject_cast<const IntegerField*>(&field))
        return {double(whole->minimum()), double(whole->maximum()), 0};
    const auto& edit = static_cast<const DoubleLineEdit&>(field);
    return {edit.validator().least(), edit.validator().most(), edit.validator().decimals()};
}

double valueOf(const QWidget& field) {
    if (const auto* decimal = qobject_cast<const DecimalField*>(&field))
        return decimal->value();
    if (const auto* whole = qobject_cast<const IntegerField*>(&field))
        return whole->value();
    return static_cast<const DoubleLineEdit&>(field).value();
}

QString refusalOf(const QWidget& field) {
    if (const auto* decimal = qobject_cast<const DecimalField*>(&field))
        return decimal->refusal();
    if (const auto* whole = qobject_cast<const IntegerField*>(&field))
        return whole->refusal();
    return {};
}

QString nameOf(const QWidget& field, int index) {
    return QString("%1#%2 %3").arg(field.metaObject()->className()).arg(index).arg(field.objectName());
}

class TypedNumbersInTheWindow : public MainRoad, public testing::WithParamInterface<const char*> {
protected:
    TypedNumbersInTheWindow() { QCoreApplication::removeTranslator(&ofTests); }
    ~TypedNumbersInTheWindow() override { QCoreApplication::installTranslator(&ofTests); }

    QString language() const { return QString(GetParam()).section(':', 0, 0); }
    /// Else the walk only looks at each dialog and tab.
    bool typing() const { return QString(GetParam()).endsWith(":typed"); }

    void lookAt(QWidget& shown, const QString& name) {
        if (shots.contains(name))
            return;
        shots.insert(name);
        screenshot(shown, QString("look_%1_%2").arg(language(), name));
        for (const QString& text : cutTextsOnShow(shown))
            std::cout << "CUT " << name.toStdString() << ": " << text.toStdString() << std::endl;
        static const QRegularExpression pointed(R"((?<![\w.,-])[-+]?\d+\.\d+(?![\w.]))");
        if (QLocale().decimalPoint() != '.')
            for (const QString& text : textsOnShow(shown))
                if (text.contains(pointed))
                    std::cout << "POINTED " << name.toStdString() << ": " << text.toStdString() << std::endl;
    }

    void walkTabs() {
        auto& tabs = *window->findChild<QTabWidget*>("tabs");
        QTabBar& bar = *tabs.tabBar();
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (!tabs.isTabEnabled(tab) || !tabs.isTabVisible(tab))
                continue;
            click(bar, QRectF(bar.tabRect(tab)).center());
            ASSERT_TRUE(waitUntil([&] { return tabs.currentIndex() == tab; }));
            processEvents();
            if (!typing()) {
                lookAt(*window, QString("tab%1").arg(tab));
                continue;
            }
            QWidget& page = *tabs.widget(tab);
            const std::map<QString, double> typed = typeInto(page);
            screenshot(*window, QString("typed_%1_tab%2").arg(language()).arg(tab));
            if (!typed.empty()) {
                click(bar, QRectF(bar.tabRect(tab == 0 ? 1 : 0)).center());
                processEvents();
                click(bar, QRectF(bar.tabRect(tab)).center());
                ASSERT_TRUE(waitUntil([&] { return tabs.currentIndex() == tab; }));
                processEvents();
                const QList<QWidget*> fields = typableFields(page);
                for (int index = 0; index < fields.size(); ++index) {
                    if (const auto value = typed.find(nameOf(*fields[index], index)); value != typed.end()) {
                        EXPECT_NEAR(valueOf(*fields[index]), value->second, 1e-9)
                            << "tab " << tab << " " << value->first.toStdString();
                    }
                }
            }
            static const QRegularExpression calculating("^calculate");
            for (QPushButton* button : tabs.widget(tab)->findChildren<QPushButton*>(calculating))
                if (button->isVisible() && button->isEnabled()) {
                    std::cout << "BUTTON " << button->objectName().toStdString() << std::endl;
                    currentButton = button;
                    clickOn(*button);
                    finishJobs();
                    if (button->isVisible() && button->isEnabled() && reopenButtons.contains(button)) {
                        std::cout << "AGAIN " << button->objectName().toStdString() << std::endl;
                        clickOn(*button);
                        finishJobs();
                    }
                    currentButton = nullptr;
                }
        }
    }

    /// Types into each field a number that it can hold, leaves it by Tab and checks that it took it whole; returns what
    /// each field holds once all are typed.
    std::map<QString, double> typeInto(QWidget& dialog) {
        std::map<QString, double> typed;
        // Keys go where a user types: into the active window.
        EXPECT_TRUE(takeKeyboard(*dialog.window())) << dialog.metaObject()->className();
        for (CollapseButton* more : dialog.findChildren<CollapseButton*>())
            if (more->isVisible() && more->text() == QCoreApplication::translate("CollapseButton", "show_more"))
                clickOn(*more);
        processEvents();
        const std::vector<Written> written = writtenIn(language());
        const QList<QWidget*> fields = typableFields(dialog);
        for (int index = 0; index < fields.size(); ++index) {
            QWidget& field = *fields[index];
            Limits limits = limitsOf(field);
            if (const auto bound = kBoundByAnother.find(field.objectName()); bound != kBoundByAnother.end())
                limits.most = std::min(limits.most, valueOf(find<QWidget>(dialog, bound->second)));
            std::vector<Written> fitting;
            for (const Written& number : written)
                if (fits(number.value, limits.least, limits.most, limits.decimals))
                    fitting.push_back(number);
            if (fitting.empty())
                continue;
            const Written& number = fitting[index % fitting.size()];
            const QString name = nameOf(field, index);
            EXPECT_TRUE(focusAsAUserDoes(field)) << name.toStdString();
            if (typed.empty() && limits.most < kLargestTried && !qobject_cast<DoubleLineEdit*>(&field)) {
                expectRefused(field, QString::number(std::floor(limits.most) + 1, 'f', 0));
                EXPECT_TRUE(focusAsAUserDoes(field)) << name.toStdString();
            }
            typeOver(field, number.text);
            hitKey(field, Qt::Key_Tab);
            processEvents();
            const double value = valueOf(field);
            std::cout << "FIELD " << dialog.metaObject()->className() << " " << name.toStdString() << " ["
                      << limits.least << ", " << limits.most << ", " << limits.decimals << "] typed '"
                      << number.text.toStdString() << "' -> " << value << " refusal '" << refusalOf(field).toStdString()
                      << "'" << std::endl;
            EXPECT_NEAR(value, number.value, 1e-9) << dialog.metaObject()->className() << " " << name.toStdString()
                                                   << " '" << number.text.toStdString() << "'";
            // The refusal quotes the number whole: "-0.5" is not refused where the limits read "-0.56".
            const QRegularExpression quoted("(?<![0-9])" + QRegularExpression::escape(number.text) + "(?![0-9])");
            const bool refused = refusalOf(field).contains(quoted);
            EXPECT_FALSE(refused) << refusalOf(field).toStdString();
            if (refused) {
                // Let it go, as the user does who gives up.
                typeOver(field, QString());
                hitKey(field, Qt::Key_Escape);
            }
            typed[name] = number.value;
        }
        // Fields that go together, as the volumes' linked cut and fill scales, move each other: what must be kept is
        // what each holds once all are typed.
        for (int index = 0; index < fields.size(); ++index)
            if (const auto value = typed.find(nameOf(*fields[index], index)); value != typed.end())
                value->second = valueOf(*fields[index]);
        return typed;
    }

    /// A number beyond the field's limits is refused at the field, which keeps the focus, and what would accept its
    /// window waits.
    static void expectRefused(QWidget& field, const QString& beyond) {
        typeOver(field, beyond);
        hitKey(field, Qt::Key_Tab);
        processEvents();
        std::cout << "BEYOND " << field.window()->metaObject()->className() << " '" << beyond.toStdString()
                  << "' refusal '" << refusalOf(field).toStdString() << "'" << std::endl;
        EXPECT_FALSE(refusalOf(field).isEmpty()) << beyond.toStdString();
        EXPECT_TRUE(field.hasFocus());
        auto* dialog = qobject_cast<QDialog*>(field.window());
        if (QAbstractButton* accept = dialog ? acceptButton(*dialog) : nullptr) {
            EXPECT_FALSE(accept->isEnabled()) << accept->text().toStdString();
        }
    }

    static bool jobRuns() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<MorProgressDialog*>(widget);
                progress && progress->isVisible() && !progress->isFinished())
                return true;
        return false;
    }

    static QAbstractButton* acceptButton(QDialog& dialog) {
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisible())
                    return button;
        return nullptr;
    }

    void answer(QDialog& dialog) {
        const QString kind = dialog.metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->button(QMessageBox::Yes) && jobRuns()) {
            std::cout << "YES " << box->text().toStdString() << std::endl;
            clickOn(*box->button(QMessageBox::Yes));
            return;
        }
        if (qobject_cast<MorProgressDialog*>(&dialog) || qobject_cast<QMessageBox*>(&dialog) ||
            qobject_cast<QFileDialog*>(&dialog) || qobject_cast<QWizard*>(&dialog) || nested > 0) {
            std::cout << "DISMISS " << kind.toStdString() << " " << dialog.windowTitle().toStdString() << std::endl;
            dismiss(dialog);
            return;
        }
        const QString key = kind + '/' + dialog.windowTitle();
        if (!typing()) {
            lookAt(dialog, kind);
            dismiss(dialog);
            return;
        }
        ++nested;
        const auto done = qScopeGuard([this] { --nested; });
        if (const auto kept = typedInto.find(key); kept != typedInto.end()) {
            const QList<QWidget*> fields = typableFields(dialog);
            for (int index = 0; index < fields.size(); ++index) {
                const QString name = nameOf(*fields[index], index);
                if (const auto value = kept->second.find(name); value != kept->second.end()) {
                    std::cout << (std::abs(valueOf(*fields[index]) - value->second) < 1e-9 ? "KEPT " : "LOST ")
                              << key.toStdString() << " " << name.toStdString() << " typed " << value->second
                              << " shows " << valueOf(*fields[index]) << std::endl;
                    if (!kForgetful.contains(kind)) {
                        EXPECT_NEAR(valueOf(*fields[index]), value->second, 1e-9)
                            << key.toStdString() << " " << name.toStdString();
                    }
                }
            }
            screenshot(dialog, QString("typed_%1_%2_again").arg(language(), kind));
            dismiss(dialog);
            return;
        }
        std::map<QString, double> typed = typeInto(dialog);
        screenshot(dialog, QString("typed_%1_%2").arg(language(), kind));
        QAbstractButton* accept = acceptButton(dialog);
        if (typed.empty() || !accept || !accept->isEnabled()) {
            dismiss(dialog);
            return;
        }
        typedInto[key] = typed;
        if (currentButton)
            reopenButtons.insert(currentButton);
        else if (!reopen.contains(currentEntry))
            reopen << currentEntry;
        clickOn(*accept);
        processEvents();
        if (dialog.isVisible()) {
            std::cout << "STAYS " << key.toStdString() << std::endl;
            dismiss(dialog);
        }
    }

    void choose(QAction& entry) {
        currentEntry = &entry;
        const QSet<QWidget*> before = visibleWindows();
        entry.trigger();
        processEvents();
        finishJobs();
        for (QWidget* opened : visibleWindows() - before)
            if (!qobject_cast<MorProgressDialog*>(opened))
                opened->close();
    }

    /// Lets a job that OK started end, or stops it after a while, and reads what it said.
    static void finishJobs() {
        EXPECT_TRUE(waitUntilNoJobRuns(180s));
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<MorProgressDialog*>(widget); progress && progress->isVisible()) {
                std::cout << "JOB " << progress->windowTitle().toStdString() << ": "
                          << progress->message().toStdString() << std::endl;
                progress->close();
            }
        const QString error = takeJobError();
        if (!error.isEmpty())
            std::cout << "JOB ERROR " << error.toStdString() << std::endl;
    }

    static QSet<QWidget*> visibleWindows() {
        QSet<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !qobject_cast<QMenu*>(widget))
                windows.insert(widget);
        return windows;
    }

    void walkMenus() {
        static const QRegularExpression leftAlone(
            "close|quit|exit|new|open|delete|remove|clear|recent|log ?out|sign|update|about|help",
            QRegularExpression::CaseInsensitiveOption);
        QMenuBar& bar = *window->menuBar();
        for (QAction* menuAction : bar.actions()) {
            QMenu* menu = menuAction->menu();
            if (!menu || !menuAction->isVisible())
                continue;
            for (QAction* entry : choosableEntries(*menu)) {
                if (entry->shortcut() == QKeySequence::Quit || entry->shortcut() == QKeySequence::New ||
                    entry->shortcut() == QKeySequence::Open || entry->objectName().contains(leftAlone))
                    continue;
                std::cout << "ENTRY " << menu->title().toStdString() << " / " << entry->text().toStdString() << " ("
                          << entry->objectName().toStdString() << ")" << std::endl;
                choose(*entry);
            }
        }
        for (QAction* entry : reopen) {
            std::cout << "AGAIN " << entry->text().toStdString() << std::endl;
            choose(*entry);
        }
    }

    QTranslator& ofTests = *qApp->findChildren<QTranslator*>().last();
    RunningLanguage running;
    QAction* currentEntry = nullptr;
    QList<QAction*> reopen;
    QSet<QString> shots;
    QPushButton* currentButton = nullptr;
    QSet<QPushButton*> reopenButtons;
    std::map<QString, std::map<QString, double>> typedInto;
    int nested = 0;
};

TEST_P(TypedNumbersInTheWindow, OnTheBeach) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes";
    running.load(":/translations/i18n_" + language() + ".qm");
    if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "set TOLLVIK_BEACH_SITE";
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
    window->resize(1366, 768);
    const AnyDialogs dialogs([this](QDialog& dialog) { answer(dialog); });
    // A job that OK started and that takes long is stopped: the walk is about what the dialogs keep.
    QTimer stopper;
    QElapsedTimer running;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        bool any = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<MorProgressDialog*>(widget);
                progress && progress->isVisible() && !progress->isFinished()) {
                any = true;
                if (running.isValid() && running.elapsed() > 60000) {
                    std::cout << "STOP " << progress->windowTitle().toStdString() << std::endl;
                    clickButton(*progress, QCoreApplication::translate("MorProgressDialog", "stop"));
                    running.invalidate();
                } else if (!running.isValid()) {
                    running.start();
                }
            }
        if (!any)
            running.invalidate();
    });
    stopper.start(1000);
    walkTabs();
    walkMenus();
    if (!typing())
        return;
    // The jobs made what was typed: contours at the interval and a surface model of the cell.
    const MorvaneProject& project = *window->project();
    const auto typedIn = [&](const QString& kind, const QString& field) {
        for (const auto& [key, fields] : typedInto)
            if (key.startsWith(kind + '/'))
                for (const auto& [name, value] : fields)
                    if (name.endsWith(' ' + field))
                        return value;
        ADD_FAILURE() << "nothing typed into " << kind.toStdString() << " " << field.toStdString();
        return 0.0;
    };
    EXPECT_NEAR(project.contourLines().objects().back()->equidistance, typedIn("QvContourLinesOptions", "intervalSpin"),
                1e-9);
    const auto* dsm = dynamic_cast<const MorvaneMeshCloud*>(project.meshes().objects().back().get());
    ASSERT_TRUE(dsm);
    EXPECT_NEAR(dsm->cellSize(), typedIn("QvDsmCalcOptionsPopup", "cellSizeSpin"), 1e-9);
    for (const auto& orthophoto : project.dofs().objects())
        std::cout << "RESULT orthophoto " << orthophoto->name().toStdString() << " pixels " << orthophoto->pixelWidth()
                  << std::endl;
}

INSTANTIATE_TEST_SUITE_P(, TypedNumbersInTheWindow,
                         testing::Values("en:typed", "de:typed", "tr:typed", "cs:typed", "de", "fr", "ru", "jp", "pt"),
                         [](const auto& info) { return QString(info.param).replace(':', '_').toStdString(); });

} // namespace
