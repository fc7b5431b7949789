/*
 * Drives an image viewer of three pages through real clicks and checks that the page on show, the
 * checked button, the page's extra button and the change signal stay in step.
 */
#include "app/window/image_viewer.h"
#include "support/gui/gui.h"

#include <QLabel>
#include <QSignalSpy>

using namespace support;

namespace {

TEST(ImageViewer, ShowsOnePageWithItsOwnToolbar) {
    QList<QPair<QPushButton*, QWidget*>> pages;
    for (const char* name : {"photo", "map", "telemetry"})
        pages.append({new QPushButton(name), new QLabel(name)});
    auto* extra = new QPushButton("zoom");
    ImageViewer viewer(pages, {{pages[2].second, {extra}}});
    // Attached after the constructor has run, so it catches the first page's announcement only
    // because that one is queued.
    QSignalSpy changes(&viewer, &ImageViewer::currentChanged);
    viewer.resize(400, 300);
    show(viewer);

    EXPECT_EQ(viewer.currentPage(), pages[0].second);
    EXPECT_TRUE(pages[0].first->isChecked());
    EXPECT_FALSE(extra->isVisible());
    ASSERT_TRUE(waitUntil([&] { return changes.count() == 1; })) << "the first page is announced once more, queued";
    EXPECT_EQ(changes[0][0].value<QPushButton*>(), pages[0].first);

    clickOn(*pages[2].first);
    EXPECT_EQ(viewer.currentPage(), pages[2].second);
    EXPECT_TRUE(pages[2].first->isChecked() && !pages[0].first->isChecked());
    EXPECT_TRUE(extra->isVisible());
    // A checkable button left to itself would toggle off at this second click.
    clickOn(*pages[2].first);
    EXPECT_TRUE(pages[2].first->isChecked()) << "the button of the page on show stays checked";
    // One queued announcement and two more over the two clicks.
    EXPECT_EQ(changes.count(), 3);
    clickOn(*pages[1].first);
    EXPECT_FALSE(extra->isVisible());
    EXPECT_EQ(pages[1].second->size(), viewer.size()) << "the pages fill the viewer, under the toolbars";
}

} // namespace
