/*
 * Shows widgets, waits for them while handling events, and reads back what they display: texts,
 * buttons, actions, pictures and texts that have too little room. The waits poll a condition
 * between rounds of processEvents(), so conditions run in the caller's thread and may look at
 * widgets. One collector of texts serves both the error message of a failed search and the check
 * for untranslated keys. That check also asks the translator that watchTranslations() installs, so
 * watchTranslations() must run before rawKeysOnShow() and screenshot().
 */
#include "support/gui/screen.h"

#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "view/widgets/controls/labels.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>

#include <mutex>

namespace support {
namespace {

/// Asked after every other translator, so it sees the keys that have no text.
class MissingTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }

    // Notes the key and returns a null string, which means that there is no translation. Contexts
    // such as "QWidget", a Q and a capital, are Qt's own and are passed over, while "QvUtils"
    // counts. The form lets "duration_hours" through but not "Cancel".
    QString translate(const char* context, const char* key, const char*, int) const override {
        static const QRegularExpression keyForm("^[a-z][a-z0-9_]+$");
        const bool isQts = context && context[0] == 'Q' && std::isupper(context[1]);
        // Texts may be translated in any thread, so the set is locked for writing here and for
        // reading in holdsKey().
        const std::lock_guard lock(m_mutex);
        if (!isQts && keyForm.match(key).hasMatch())
            m_keys.insert(key);
        return {};
    }

    // Looks at single words, so that a key is found inside a longer text too: "Error: no_space!"
    // holds "no_space".
    bool holdsKey(const QString& text) const {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(text.split(QRegularExpression("\\W+")),
                                   [this](const QString& word) { return m_keys.contains(word); });
    }

private:
    mutable std::mutex m_mutex;
    mutable QSet<QString> m_keys;
};

MissingTexts* missingTexts = nullptr;

/// The keys of several words, which show when someone forgot to translate them.
QSet<QString> readEnglishKeys() {
    QSet<QString> keys;
    // Only keys with an underscore are taken: "open_file" on show is surely a key, while "open"
    // could be an ordinary word.
    const QRegularExpression source("<source>(\\w+_\\w+)</source>");
    for (const QFileInfo& file : QDir(sourcePath("resources/translations/en")).entryInfoList({"*.ts"}))
        for (auto matches = source.globalMatch(fileBytes(file.filePath())); matches.hasNext();)
            keys.insert(matches.next().captured(1));
    return keys;
}

QList<QAction*> actionsWithSubmenus(const QWidget& widget) {
    QList<QAction*> actions = widget.actions();
    // A menu may list the action that stands for itself; following it would never end.
    for (const QAction* action : widget.actions())
        if (action->menu() && action->menu() != &widget)
            actions += actionsWithSubmenus(*action->menu());
    return actions;
}

QStringList ownTexts(const QWidget& widget) {
    QStringList texts;
    // A widget that lacks one of these properties gives an empty text, which textsOnShow() drops.
    for (const char* property : {"windowTitle", "toolTip", "text", "title", "subTitle", "placeholderText"})
        texts << widget.property(property).toString();
    for (const QAction* action : actionsWithSubmenus(widget))
        if (action->isVisible())
            texts << action->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        for (int row = 0; row < combo->count(); ++row)
            texts << combo->itemText(row).trimmed();
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    if (const auto* header = qobject_cast<const QHeaderView*>(&widget);
        header && header->orientation() == Qt::Horizontal)
        for (int section = 0; section < header->count(); ++section)
            texts << header->model()->headerData(section, Qt::Horizontal).toString();
    return texts;
}

template <class Control>
bool isCalled(const Control& control, const QString& text) {
    // The & marks the shortcut letter, so "Open" finds "&Open". The tool tip finds buttons that
    // show only an icon.
    return control.text().remove('&') == text || control.toolTip() == text;
}

} // namespace

void show(QWidget& window) {
    allowDialog(window);
    window.show();
    // A failed expectation is recorded but does not end the function; the steps below still run.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.window(), 30'000));
    // Xvfb has no window manager that would do it.
    QApplication::setActiveWindow(window.window());
    processEvents();
}

void processEvents() {
    QCoreApplication::processEvents();
    // processEvents() alone can leave objects given to deleteLater() waiting for a return to the
    // event loop, which code that handles events by hand may not reach.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // The condition is asked before the first events are handled and before the deadline is looked
    // at, so one that already holds succeeds even with a timeout of zero.
    for (const QDeadlineTimer deadline(timeout); !condition(); processEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void waitFor(std::chrono::milliseconds duration) {
    // The condition never holds, so the wait lasts for its full time, with events handled
    // meanwhile.
    std::ignore = waitUntil([] { return false; }, duration);
}

// Returns a picture once it has equalled its predecessor three times in a row, that is, after four
// equal ones: A, B, B, B, B ends at the fifth. A null picture never counts as equal, and a null
// result means that the time ran out.
QImage steadyPicture(const std::function<QImage()>& take, std::chrono::milliseconds timeout) {
    constexpr int kAlikePasses = 3;
    const QDeadlineTimer deadline(timeout);
    QImage last;
    for (int alike = 0;;) {
        QImage now = take();
        const bool same = !now.isNull() && now == last;
        if (same && ++alike == kAlikePasses)
            return now;
        // A picture that stays as it was is steady however long a loaded machine takes over each pass of a large
        // window; only a change after the time is up means that it keeps changing.
        if (!same && deadline.hasExpired())
            return {};
        if (!same)
            alike = 0;
        last = std::move(now);
        QThread::msleep(1);
        processEvents();
    }
}

bool waitUntilSteady(QWidget& widget, std::chrono::milliseconds timeout) {
    return !steadyPicture([&] { return picture(widget); }, timeout).isNull();
}

// The limit is for each step of the progress, not for the whole: with 10 s allowed, ten steps of 9
// s each pass although they take 90 s. It fails only when neither the condition nor the progress
// changes for that long.
bool waitUntilWhileAdvancing(const std::function<bool()>& condition, const std::function<int()>& progress,
                             std::chrono::milliseconds stillFor) {
    for (int last = progress(); !condition(); last = progress())
        if (!waitUntil([&] { return condition() || progress() != last; }, stillFor))
            return false;
    return true;
}

QAbstractButton& findButton(const QWidget& root, const QString& text) {
    // Only children are searched, not `root` itself; of several buttons that fit, the first is
    // returned. The texts in the exception show what was there instead.
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&root) && isCalled(*button, text))
            return *button;
    throw std::runtime_error("No button \"" + text.toStdString() + "\" among " +
                             textsOnShow(root).join(" | ").toStdString());
}

QAction& findAction(const QWidget& root, const QString& text) {
    // Unlike findButton(), this does not ask for visibility, so actions of closed menus are found
    // too.
    for (QAction* action : actionsWithSubmenus(root) + root.findChildren<QAction*>())
        if (isCalled(*action, text))
            return *action;
    throw std::runtime_error("No action \"" + text.toStdString() + '"');
}

QStringList textsOnShow(const QWidget& root) {
    QStringList texts = ownTexts(root);
    // Visibility is judged relative to `root`, so the texts can be read even if `root` itself is
    // not on the screen.
    for (const QWidget* child : root.findChildren<QWidget*>())
        if (child->isVisibleTo(&root))
            texts += ownTexts(*child);
    texts.removeAll({});
    return texts;
}

QStringList rawKeysOnShow(const QWidget& root) {
    // Read once for each run of the program. These keys catch texts that were set without being
    // translated at all, while the translator knows those that were asked for and had no text.
    static const QSet<QString> englishKeys = readEnglishKeys();
    QStringList raw;
    for (const QString& text : textsOnShow(root))
        if (englishKeys.contains(text) || missingTexts->holdsKey(text))
            raw << text;
    return raw;
}

namespace {

/// The part of `view` that no widget stacked above it covers, in the coordinates of `root`: later children of a parent
/// lie over earlier ones and all that these hold.
QRegion uncovered(const QWidget& view, const QWidget& root) {
    QRegion region(QRect(view.mapTo(&root, QPoint(0, 0)), view.size()));
    // Climbs from the view to `root` and at each level takes away the siblings that come later. A
    // view of 100 x 100 with a later sibling over its lowest 20 rows keeps 100 x 80. Child windows
    // are left out, as their position is not relative to the parent.
    for (const QWidget* below = &view; below != &root && below->parentWidget(); below = below->parentWidget()) {
        const QWidget* parent = below->parentWidget();
        const QObjectList& siblings = parent->children();
        for (auto it = siblings.begin() + siblings.indexOf(const_cast<QWidget*>(below)) + 1; it != siblings.end(); ++it)
            if (const auto* above = qobject_cast<const QWidget*>(*it);
                above && above->isVisible() && !above->isWindow())
                region -= QRect(parent->mapTo(&root, above->pos()), above->size());
    }
    return region;
}

} // namespace

QImage picture(QWidget& widget) {
    // Each visible OpenGL view is painted over the grabbed picture from its own framebuffer; the
    // clip keeps the widgets that lie above the view.
    QImage image = widget.grab().toImage();
    QPainter painter(&image);
    const qreal ratio = image.devicePixelRatio();
    for (QOpenGLWidget* view : widget.findChildren<QOpenGLWidget*>()) {
        if (!view->isVisibleTo(&widget) || view->visibleRegion().isEmpty())
            continue;
        QImage frame = view->grabFramebuffer();
        // The painter works in logical units: at a ratio of 2, a frame 200 pixels wide must cover
        // 100 units to fit its place.
        frame.setDevicePixelRatio(ratio);
        const QPoint place = view->mapTo(&widget, QPoint(0, 0));
        painter.setClipRegion(uncovered(*view, widget));
        painter.drawImage(place, frame);
    }
    return image;
}

namespace {

/// What a window manager's title bar takes beside the title: the icon and three buttons.
constexpr int kTitleBarExtras = 120;

} // namespace

// Compares the room that each text has with the room it needs, so it must be called after the
// layout has given the widgets their sizes; labels and buttons of no width are passed over.
QStringList cutTextsOnShow(const QWidget& root) {
    QStringList cut;
    // A title that is 200 wide needs a window of at least 320, with the extras.
    if (root.isWindow() && !root.windowTitle().isEmpty() &&
        root.width() < root.fontMetrics().horizontalAdvance(root.windowTitle()) + kTitleBarExtras)
        cut << "title: " + root.windowTitle();
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&root) && !label->wordWrap() && !qobject_cast<const ElidedLabel*>(label) &&
            label->pixmap(Qt::ReturnByValue).isNull() && !label->text().isEmpty() && label->width() > 0 &&
            label->width() < label->minimumSizeHint().width())
            cut << "label: " + label->text();
        // A label that wraps its lines needs the height of all of them at its width.
        if (label->isVisibleTo(&root) && label->wordWrap() && !label->text().isEmpty() && label->width() > 0 &&
            label->height() < label->heightForWidth(label->width()))
            cut << "lines: " + label->text();
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&root) && !button->text().isEmpty() && button->width() > 0 &&
            button->width() < button->minimumSizeHint().width())
            cut << "button: " + button->text();
    }
    for (const QHeaderView* header : root.findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(&root) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        // The margin stands on both sides of the heading: with a margin of 4, a heading 80 wide
        // needs a section of 88.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
            if (!header->isSectionHidden(section) && !heading.isEmpty() &&
                header->sectionSize(section) < header->fontMetrics().horizontalAdvance(heading) + margins)
                cut << "heading: " + heading;
        }
    }
    return cut;
}

QImage screenshot(QWidget& widget, const QString& name) {
    // Lets pending layouts and changes of text take effect before the texts and the picture are
    // taken.
    processEvents();
    // A raw key fails the test but does not stop it, so the picture that shows the key is still
    // saved.
    EXPECT_EQ(rawKeysOnShow(widget), QStringList()) << "in " << name.toStdString();
    const QImage image = picture(widget);
    saveScreenshot(image, name);
    return image;
}

void saveScreenshot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("TOLLVIK_SCREENSHOTS");
    // Without a folder in the environment nothing is written, and the tests run as usual.
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(QDir().mkpath(folder) && image.save(QDir(folder).filePath(name + ".png")));
}

// Qt asks the translator installed last first, so this must be called before the others are
// installed; otherwise keys that do have a text would be noted as missing.
void watchTranslations() {
    missingTexts = new MissingTexts(qApp);
    QCoreApplication::installTranslator(missingTexts);
}

} // namespace support
