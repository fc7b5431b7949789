/*
 * Builds the start page once, in the constructor: the tiles on top, a heading, then the recent
 * projects, which take the height that is left. Clicks become signals, and each choice is logged
 * after its signal has been emitted. The stored list is read only during construction; after that
 * an entry leaves the page through its own context menu.
 */
#include "app/window/startup_view.h"

#include "core/event_logger.h"
#include "core/settings/recent_projects.h"
#include "view/widgets/controls/labels.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMetaMethod>
#include <QScrollArea>
#include <QStyle>

namespace {

// Qt matches selectors such as `.new_project` against the dynamic property `class`, so these names
// must agree with the setProperty calls below.
constexpr char kStyleSheet[] = R"(
    QLabel { padding: 0.7em; color: #ccc; }
    QLabel.new_project { font-size: 20pt; font-weight: bold; color: #E6E6E6; background-color: #353535; }
    QLabel.new_project:hover, QLabel.recent_project:hover { background-color: #0075c0; }
    QScrollArea, QWidget.recent_projects_widget { background-color: transparent; border: none; }
)";

/// A narrow window wraps the description, which the longest translations need, and never the title: the tile is as
/// wide as its title at the least, also where the language may break a line between any two characters.
ClickableLabel* makeTile(const QString& title, const QString& description) {
    // Escaping keeps a `<` or `&` in a translation from being read as markup. Both texts go into
    // one arg call, so a "%2" inside the title is not replaced in turn.
    auto* tile =
        new ClickableLabel(QString("<div style='white-space:nowrap'>%1</div><div style='font-size:10pt'>%2</div>")
                               .arg(title.toHtmlEscaped(), description.toHtmlEscaped()));
    tile->setProperty("class", "new_project");
    tile->setAlignment(Qt::AlignHCenter);
    tile->setWordWrap(true);
    return tile;
}

// `data` is a copy, so the caller's map stays as it was; a "source" already in it is overwritten.
void logChoice(const QString& name, QVariantMap data = {}) {
    data["source"] = "startup";
    SQLITEEventLogger::instance().logEvent(name, data);
}

} // namespace

QvStartupView::QvStartupView(QWidget* parent) : QWidget(parent) {
    setContentsMargins(30, 30, 30, 5);
    setAutoFillBackground(true);
    // The automatic fill paints with the Window role, so that role is given the application's Base
    // colour.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    setPalette(colors);
    setStyleSheet(kStyleSheet);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeTiles());
    layout->addWidget(new QLabel(QString("<h2 style='color: #E6E6E6'>%1</h2>").arg(tr("recent_projects"))));
    layout->addWidget(makeRecentList(), 1);
}

void QvStartupView::showEvent(QShowEvent* event) {
    // Asked at each showing rather than in the constructor, when nobody can have connected yet. A
    // connection made while the page is on show takes effect at the next showing.
    m_newProjectTile->setVisible(isSignalConnected(QMetaMethod::fromSignal(&QvStartupView::newProject)));
    QWidget::showEvent(event);
}

QLayout* QvStartupView::makeTiles() {
    m_newProjectTile = makeTile(tr("new_project"), tr("new_project_description"));
    connect(m_newProjectTile, &ClickableLabel::clicked, this, [this] {
        Q_EMIT newProject();
        logChoice("newProject");
    });
    ClickableLabel* openTile = makeTile(tr("open_project"), tr("open_project_description"));
    connect(openTile, &ClickableLabel::clicked, this, [this] {
        Q_EMIT openProject();
        logChoice("loadProject");
    });

    auto* row = new QHBoxLayout;
    row->addWidget(m_newProjectTile, 2);
    row->addStretch();
    row->addWidget(openTile, 2);
    return row;
}

QWidget* QvStartupView::makeRecentList() {
    auto* list = new QWidget;
    list->setProperty("class", "recent_projects_widget");
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins({});
    for (const QString& path : QvUtils::recentProjects())
        layout->addWidget(makeRecentEntry(path));
    // Takes the spare height, so that a short list stays at the top.
    layout->addStretch();

    auto* area = new QScrollArea;
    // The list follows the width of the area, so entries have to fit it; with both bars off, a
    // long list still scrolls by the wheel.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(list);
    return area;
}

QWidget* QvStartupView::makeRecentEntry(const QString& path) {
    // The file is looked up once, here. A missing one keeps its entry, struck through and with a
    // tooltip. For "/data/site.v2.ext" the first line reads "site.v2", since only the last suffix
    // is cut, and the second line the whole path.
    const QFileInfo file(path);
    const QString text = file.exists() ? "%1" : "<s>%1</s>";
    auto* entry = new ElidedLabel(Qt::ElideMiddle);
    entry->setProperty("class", "recent_project");
    entry->setContentsMargins(7, 7, 7, 7);
    entry->setLines({{"<span style='font-weight: bold; color: #E6E6E6'>" + text + "</span>", file.completeBaseName()},
                     {"<span style='font-style: italic'>" + text + "</span>", path}});
    if (!file.exists())
        entry->setToolTip(tr("file_missing_tooltip"));
    // `path` is captured by value, because the reference ends with this call while the click comes
    // later.
    connect(entry, &ElidedLabel::clicked, this, [this, path] {
        Q_EMIT openProject(path);
        logChoice("loadProject", {{"type", "recent"}});
    });
    addEntryMenu(*entry, path);
    return entry;
}

void QvStartupView::addEntryMenu(QWidget& entry, const QString& path) {
    auto* locate = new QAction(style()->standardIcon(QStyle::SP_DirIcon), tr("open_file_location"), &entry);
    // Tests the folder and not the file, so the place of a missing project can still be opened.
    locate->setEnabled(QFileInfo(path).dir().exists());
    connect(locate, &QAction::triggered, this, [path] { QvUtils::showInExplorer(path); });

    auto* remove = new QAction(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("remove_from_list"), &entry);
    // With the entry as context, the connection ends with it and the captured reference cannot
    // outlive it. Deletion is deferred because the entry owns the action whose signal is still
    // running.
    connect(remove, &QAction::triggered, &entry, [&entry, path] {
        QvUtils::removeRecentProject(path);
        entry.deleteLater();
    });

    entry.addActions({locate, remove});
    entry.setContextMenuPolicy(Qt::ActionsContextMenu);
}
