/*
 * Draws icons, cursors, toolbars, buttons and images and judges them by what comes out: single
 * pixels, sizes, hot spots and the number of visible parts. The toolbar and theme tests build a
 * small view, show it and then read it back, since visibility and final geometry exist only once
 * the view is on show. Icons and cursors are shared by the whole program, so their tests look at
 * that common state, and the cursor test puts it back.
 */
#include "crs/cs_handler.h"
#include "support/gui/gui.h"
#include "view/widgets/cad/cad_input_widget.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/look/icons.h"
#include "view/widgets/look/images.h"
#include "view/widgets/look/theme.h"
#include "view/widgets/toolbar/custom_tool_tip.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QBoxLayout>
#include <QDir>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace support;

namespace {

TEST(Icons, EveryOneIsDrawnAtAnySize) {
    const QFileInfoList files = QDir(sourcePath("resources/icons")).entryInfoList({"*.svg"});
    ASSERT_FALSE(files.isEmpty());
    // QImage compares the format as well as the pixels, so the empty picture must have the format
    // of a drawn icon for an icon that drew nothing to be found equal to it.
    QImage blank(48, 48, QImage::Format_ARGB32_Premultiplied);
    blank.fill(0);
    // Fifteen cells of 60 pixels to a row, with the number of rows rounded up: 16 files give (16 +
    // 14) / 15 = 2 rows, 120 pixels high.
    QImage sheet(15 * 60, (files.size() + 14) / 15 * 60, QImage::Format_RGB32);
    sheet.fill(QColor(53, 53, 53));
    QPainter painter(&sheet);
    for (int index = 0; index < files.size(); ++index) {
        const QString path = ":/" + files[index].completeBaseName();
        const QImage image = loadScaledPixmap(path, blank.size()).toImage();
        EXPECT_TRUE(image.size() == blank.size() && image != blank) << path.toStdString();
        // The margin of 6 centres a 48 pixel icon in its cell. Icon 17 lands in column 2 of row 1,
        // at x = 126 and y = 66.
        painter.drawImage(index % 15 * 60 + 6, index / 15 * 60 + 6, image);
    }
    saveScreenshot(sheet, "icons");
    // A QIcon made of fixed pixmaps offers no size above its largest one, so getting the full 96
    // shows that the icon scales.
    EXPECT_EQ(viewerToolIcon("cameras").actualSize({96, 96}), QSize(96, 96));
}

/// The program's icons are read once and shared, and draw what an icon read anew draws, in each mode and state.
TEST(Icons, AProgramIconIsReadOnceAndDrawsAsOneReadAnew) {
    const QIcon first = programIcon(":/icon_cad_snapper_point");
    // Copies of a QIcon share their data and with it the cache key, while an icon constructed anew
    // gets another key. Equal keys therefore prove that the second call did not read the file
    // again.
    EXPECT_EQ(programIcon(":/icon_cad_snapper_point").cacheKey(), first.cacheKey());
    EXPECT_NE(programIcon(":/icon_gear").cacheKey(), first.cacheKey());
    EXPECT_EQ(viewerToolIcon("cameras").cacheKey(), programIcon(":/icon_viewer_tool_cameras").cacheKey());
    for (const QString& path : {QString(":/icon_cad_snapper_point"), QString(":/icon_viewer_tool_cameras")}) {
        // Built straight from the path, past the shared icons, to have something independent to
        // compare with.
        const QIcon fresh(path);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On})
                for (const int side : {16, 30, 48})
                    EXPECT_EQ(programIcon(path).pixmap(side, mode, state).toImage(),
                              fresh.pixmap(side, mode, state).toImage())
                        << path.toStdString() << ' ' << mode << ' ' << state << ' ' << side;
    }
}

// At scale 2 both the pixmap and the hot spot must have grown, or the cursor would point beside
// the place it marks.
TEST(Cursors, ScaleWithTheScreen) {
    loadCursors(2);
    EXPECT_EQ(crossHugeCursor().hotSpot(), QPoint(126, 126));
    EXPECT_EQ(crossHugeCursor().pixmap().width(), 256);
    EXPECT_EQ(pointingHandCursor().hotSpot(), QPoint(9, 1));
    // The loaded cursors outlive this test, so the scale goes back to 1 for those that run after
    // it in the same process. The checks above do not return on failure, so this line is reached
    // even then.
    loadCursors(1);
}

TEST(ViewerToolbar, ShowsButtonStatesAndKeepsTheBubbleInsideTheView) {
    QWidget view;
    view.resize(520, 220);
    // The toolbars are locals declared after their parent, so they are destroyed before it and the
    // view never deletes them itself.
    QvViewerToolbar main(QvViewerToolbar::Horizontal, &view);
    QPushButton* plain = main.addButton(viewerToolIcon("reset_view"), "Reset view");
    QPushButton* checked = main.addButton(viewerToolIcon("top_down"), "Top down");
    checked->setCheckable(true);
    main.addButton(viewerToolIcon("cameras"), "Cameras")->setEnabled(false);
    // Three buttons and the two lines between them.
    EXPECT_EQ(main.layout()->count(), 5);
    TriangulationToolbar side(&view);
    // Close to the lower right corner of the 520 by 220 view, with only 65 pixels left on either
    // side, so a bubble has to give way there to stay inside.
    side.move(455, 155);

    QvViewerToolbar inputBar(QvViewerToolbar::Horizontal, &view);
    CADInputWidget input(&CsHandler::metric());
    input.setStyle(QvViewerToolbar::Style::instance());
    input.setPalette(QvViewerToolbar::toolbarPalette());
    inputBar.addWidget(&input);
    input.setType(CADInputWidget::Length);
    input.setValue(123.456);
    inputBar.move(12, 160);
    show(view);

    click(*checked);
    // Two pixels from the left edge, the button's background decides the colour: the accent when
    // checked, the plain panel colour when not.
    EXPECT_EQ(checked->grab().toImage().pixelColor(2, 18), kAccentColor);
    EXPECT_EQ(plain->grab().toImage().pixelColor(2, 18), viewerPanelColor);

    for (QWidget* button : QWidgetList{plain, side.button()}) {
        enter(*button);
        const auto& tip = find<CustomToolTip>(view);
        EXPECT_TRUE(tip.isVisible() && view.rect().contains(tip.geometry()));
        // The bubble's geometry is in the view's coordinates, so the button's centre is mapped
        // there too. A bubble over the centre would hide the button it explains.
        EXPECT_FALSE(tip.geometry().contains(button->mapTo(&view, button->rect().center())));
        EXPECT_EQ(textsOnShow(tip), QStringList(button->toolTip()));
        screenshot(view, "toolbars");
        leave(*button);
        EXPECT_FALSE(tip.isVisible());
    }
}

/// A widget hidden in a toolbar takes its separator along: a line stands only between two shown widgets, and the panel
/// keeps no room for what it does not show.
TEST(ViewerToolbar, ALineStandsOnlyBetweenTwoShownWidgets) {
    QWidget view;
    view.resize(300, 300);
    QvViewerToolbar side(QvViewerToolbar::Vertical, &view);
    QPushButton* first = side.addButton(viewerToolIcon("free_flight"), "Free flight");
    QPushButton* middle = side.addButton(viewerToolIcon("orbital_animation"), "Auto rotate");
    QPushButton* last = side.addButton(viewerToolIcon("recorder"), "Recorder");
    side.adjustSize();
    const int full = side.height();
    // Hidden before the toolbar is first shown, as a view that offers no recording hides its recorder.
    last->hide();
    show(view);
    EXPECT_LT(side.height(), full);
    last->show();
    EXPECT_EQ(side.height(), full);
    // Counts the visible frames that are direct children, leaving out those nested deeper. A
    // widget counts as visible only while its parents are shown, so this gives 0 before the view
    // is on show.
    const auto shownLines = [&] {
        int lines = 0;
        for (const QFrame* line : side.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            lines += line->isVisible();
        return lines;
    };
    ASSERT_EQ(shownLines(), 2);

    last->hide();
    EXPECT_EQ(shownLines(), 1);
    EXPECT_LT(side.height(), full);
    screenshot(view, "toolbar_without_its_last_button");
    // From here the shown buttons are the middle one alone, middle and last, last alone, and then
    // all three, which gives 0, 1, 0 and 2 lines.
    first->hide();
    EXPECT_EQ(shownLines(), 0);
    last->show();
    EXPECT_EQ(shownLines(), 1);
    middle->hide();
    EXPECT_EQ(shownLines(), 0);
    first->show();
    middle->show();
    EXPECT_EQ(shownLines(), 2);
    EXPECT_EQ(side.height(), full);
}

/// The mean colour of the middle of a widget as it is drawn.
QColor middleColour(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    const QRect middle =
        picture.rect().adjusted(picture.width() / 4, picture.height() / 4, -picture.width() / 4, -picture.height() / 4);
    double red = 0, green = 0, blue = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red += colour.redF(), green += colour.greenF(), blue += colour.blueF();
        }
    const double count = double(middle.width()) * middle.height();
    return QColor::fromRgbF(red / count, green / count, blue / count);
}

TEST(Theme, ASwitchedOnButtonLooksUnlikeASwitchedOffOne) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* off = new QPushButton("Point snapping");
    // The same text on both, so that the label adds alike to both means and only the switched
    // state can tell them apart.
    auto* on = new QPushButton("Point snapping");
    for (QPushButton* button : {off, on}) {
        button->setCheckable(true);
        layout->addWidget(button);
    }
    on->setChecked(true);
    show(window);
    screenshot(window, "switch_buttons");
    const QColor offColour = middleColour(*off), onColour = middleColour(*on);
    const int difference = std::abs(offColour.red() - onColour.red()) + std::abs(offColour.green() - onColour.green()) +
                           std::abs(offColour.blue() - onColour.blue());
    // The sum over three channels: 60 is reached by 20 in each, for example, and must be exceeded.
    EXPECT_GT(difference, 60) << offColour.name().toStdString() << " against " << onColour.name().toStdString();
}

TEST(Images, APatchIsCentredAndBlackOutsideTheImage) {
    const QTemporaryDir folder;
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::white);
    photo.setPixelColor(3, 4, Qt::red);
    ASSERT_TRUE(photo.save(folder.filePath("photo.png")));
    const QImage patch = imagePatchAround(folder.filePath("photo.png"), {3, 4}, 21).toImage();
    // The middle of a patch of 21 is pixel 10, where image pixel (3, 4) belongs. Patch and image
    // are thus 7 and 6 apart: patch (7, 6) is the image's corner (0, 0), and patch (6, 10) would
    // be column -1, outside the image.
    EXPECT_EQ(patch.pixelColor(10, 10), Qt::red);
    EXPECT_EQ(patch.pixelColor(7, 6), Qt::white);
    EXPECT_EQ(patch.pixelColor(6, 10), Qt::black);
    // A file that cannot be read still yields a patch, black at its centre.
    EXPECT_EQ(imagePatchAround(folder.filePath("none.png"), {3, 4}, 21).toImage().pixelColor(10, 10), Qt::black);
    EXPECT_EQ(toGrayscaleIndexed8(photo).pixelIndex(0, 0), 255);
}

TEST(Images, TheScaleBarSpansARoundLength) {
    const QImage image = renderScaleBarImage(1000, 250, 40, CsHandler::metric());
    saveScreenshot(image, "scale_bar");
    // Samples both sides of each end, so a shift by one pixel shows: black runs from 300 to 699,
    // 400 pixels centred on x = 500. The first pair spells out its type because the list's element
    // type is deduced from it.
    for (const auto& [x, color] : {std::pair{299, Qt::white}, {300, Qt::black}, {699, Qt::black}, {700, Qt::white}})
        EXPECT_EQ(image.pixelColor(x, 25), color) << x;
}

} // namespace
