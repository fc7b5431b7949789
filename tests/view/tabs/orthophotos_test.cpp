#include "io/orthophoto_files.h"
#include "support/common/sharp_geotiff.h"
#include "view/popups/orthophotos/orthophoto_cut.h"
#include "view/popups/orthophotos/orthophoto_export_wizard.h"
#include "view/popups/orthophotos/orthophoto_merge_wizard.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/settled_picture.h"
#include "view/tabs/orthophotos/orthophoto_tab.h"
#include "view/tabs/results_fixture.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "view/widgets/widget_settings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace support;

namespace {

/// `image` at `pixel` metres, whose outer north-west corner is `corner`.
MorvaneDOF::Ptr orthophotoOf(const QString& name, const QImage& image, QPointF corner, double pixel) {
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(image, QPoint(0, 0));
    WorldInfo world;
    world.scaleX = pixel;
    world.scaleY = -pixel;
    world.positionX = corner.x() + pixel / 2;
    world.positionY = corner.y() - pixel / 2;
    auto orthophoto = std::make_shared<MorvaneDOF>(std::move(tiles), world, name);
    orthophoto->setRendered(true);
    return orthophoto;
}

/// One colour over `size` pixels.
MorvaneDOF::Ptr flatOrthophoto(const QString& name, QColor color, QPointF corner, QSize size, double pixel) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return orthophotoOf(name, image, corner, pixel);
}

/// Squares of the size of JPEG's blocks, so that the compression of the tiles keeps their edges.
constexpr int kSquare = 8;
/// Of the squares.
int greyAt(QPoint pixel) {
    return (pixel.x() / kSquare + pixel.y() / kSquare) % 2 ? 215 : 40;
}

/// A checkerboard, on which a picture moved by a pixel shows at the squares' edges.
MorvaneDOF::Ptr checkeredOrthophoto(const QString& name, QPointF corner, QSize size, double pixel) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int grey = greyAt({x, y});
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return orthophotoOf(name, image, corner, pixel);
}

// Corners on whole centimetres, away from the origin.
const QPointF kCornerA(500000.20, 5000010.40);
const QPointF kCornerB(500004.00, 5000008.00);

/// The geotransform and a few pixels, as GDAL reads them.
QJsonObject readWithGdal(const QString& path, const QList<QPoint>& pixels) {
    QStringList at;
    for (const QPoint& pixel : pixels)
        at << QString("[%1, %2]").arg(pixel.x()).arg(pixel.y());
    const auto result = runPython(QString(R"py(
import json, sys
from osgeo import gdal
data = gdal.Open(sys.argv[1])
bands = [data.GetRasterBand(b + 1).ReadAsArray() for b in range(min(3, data.RasterCount))]
pixels = [[int(band[y][x]) for band in bands] for x, y in [%1]]
print(json.dumps({'transform': data.GetGeoTransform(), 'size': [data.RasterXSize, data.RasterYSize],
                  'pixels': pixels}))
)py")
                                      .arg(at.join(", ")),
                                  {path});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

/// Within the one level that the tiles' compression may cost.
void expectColor(const QJsonValue& pixel, std::array<int, 3> expected) {
    const QJsonArray channels = pixel.toArray();
    ASSERT_EQ(channels.size(), 3);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(channels[channel].toInt(), expected[std::size_t(channel)], 1) << "channel " << channel;
}

class Orthophotos : public testing::Test {
protected:
    Orthophotos() {
        registerProjectMetaTypes();
        project().addDOF(a);
        project().addDOF(b);
        tab.setOrthophotoView(&view);
    }

    MorvaneProject& project() { return *host.project(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// Through the row's menu, whose entry is the window's save; here it writes the file as it stands.
    void saveWithTheMenu(const MorvaneDOF::Ptr& orthophoto, const QString& name) {
        ASSERT_TRUE(waitUntil([&] { return tab.list().count() == int(project().dofs().size()); }));
        const int row = project().dofs().indexOf(orthophoto.get());
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(row, 0)));
        m_savePath = path(name);
        findAction(*menu, "Save as...").trigger();
        ASSERT_EQ(saved, (MorvaneDOF::Vector{orthophoto}));
        saved.clear();
    }

    void saveAsTheWindowDoes(const MorvaneDOF::Ptr& orthophoto) {
        saved.push_back(orthophoto);
        if (m_savePath.isEmpty())
            return;
        Approximator::Root progress;
        saveDOF(*dofSaveFormatForExtension(m_savePath), *orthophoto, m_savePath, progress, host.csHandler());
    }

    /// The tab's image export, shown; null, with a failure, where it does not show.
    DOFExportWizard* openImageExport() {
        triggerAction(tab, "Export as image");
        auto* wizard = tab.findChild<DOFExportWizard*>();
        EXPECT_TRUE(wizard);
        if (!wizard)
            return nullptr;
        allowDialog(*wizard);
        const bool shown = waitUntil([&] { return wizard->isVisible(); });
        EXPECT_TRUE(shown);
        return shown ? wizard : nullptr;
    }

    /// Types the rectangle into the boxes of the cut widget: maximum first, so that no limit is in the way.
    static void typeRegion(QvDofCut& cut, const QRectF& world) {
        typeText(cut.box(0), QString::number(world.right(), 'f', 2));
        typeText(cut.box(1), QString::number(world.bottom(), 'f', 2));
        typeText(cut.box(2), QString::number(world.left(), 'f', 2));
        typeText(cut.box(3), QString::number(world.top(), 'f', 2));
    }

    QTemporaryDir m_folder;
    QString m_savePath;
    MorvaneDOF::Vector saved;
    FakeTabHost host;
    MorvaneDOF::Ptr a = flatOrthophoto("A", Qt::red, kCornerA, {200, 200}, 0.05);
    MorvaneDOF::Ptr b = flatOrthophoto("B", Qt::blue, kCornerB, {250, 250}, 0.02);
    QvDofRenderArea view{host.csHandler(), host.project(), nullptr};
    QvDofTab tab{host, {.saveAs = [this](const MorvaneDOF::Ptr& orthophoto) { saveAsTheWindowDoes(orthophoto); }}};
};

/// A row's "Save as..." is the window's own save of that orthophoto, with its formats' options and the coordinate
/// system beside the file: the tab asks no file of its own (a dialog that nobody expects fails the test).
TEST_F(Orthophotos, TheRowMenuSavesThroughTheWindowsSaveOfThatOrthophoto) {
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 2; }));
    for (const int row : {1, 0}) {
        std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(row, 0)));
        findAction(*menu, "Save as...").trigger();
    }
    EXPECT_EQ(saved, (MorvaneDOF::Vector{b, a}));
    QvDofTab withoutWindow(host);
    ASSERT_TRUE(waitUntil([&] { return withoutWindow.list().count() == 2; }));
    std::unique_ptr<QMenu> menu(withoutWindow.makeContextMenu(withoutWindow.list().model()->index(0, 0)));
    EXPECT_EQ(entriesOf(*menu), (Entries{{"Clip", true}, {"Delete", true}}));
}

/// The window's save names the orthophoto after its file and tells of it as of any change to the object: the row
/// shows the new name, as the next save proposes it.
TEST_F(Orthophotos, ARowShowsTheNameThatASaveGaveItsOrthophoto) {
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 2; }));
    a->setName("site-north");
    a->notifyModelChanged();
    EXPECT_TRUE(waitUntil([&] { return tab.list().item(0)->text() == "site-north"; }))
        << tab.list().item(0)->text().toStdString();
    EXPECT_EQ(tab.list().item(1)->text(), "B");
}

TEST_F(Orthophotos, ACutFromTheTabHasTheGeoreferenceOfItsSource) {
    TabParts::setShown(*b, false);
    show(tab);
    const QRectF region(QPointF(500001.00, 5000003.00), QPointF(500005.00, 5000009.00));
    const auto dialog = expectDialog<QvDofCutDialog>([&](QvDofCutDialog& cut) {
        ASSERT_TRUE(waitUntil([&] { return !cut.cut().view().entries().empty(); }));
        clickButton(cut, "Confirm");
        EXPECT_TRUE(cut.isVisible()) << "the starting rectangle meets no orthophoto";
        typeRegion(cut.cut(), region);
        screenshot(cut, "orthophoto_cut_dialog");
        clickButton(cut, "Confirm");
    });
    clickButton(tab, "Cut");
    ASSERT_TRUE(dialog.wasAnswered());
    ASSERT_EQ(project().dofs().size(), 3u);
    const MorvaneDOF::Ptr cut = project().dofs()[2];
    EXPECT_FALSE(a->isRendered()) << "the input stays hidden";
    saveWithTheMenu(cut, "cut.tif");

    const QJsonObject read = readWithGdal(path("cut.tif"), {{0, 0}});
    const QJsonArray transform = read["transform"].toArray();
    const double pixel = 0.05;
    // The pixels that the rectangle touches, on the source's grid.
    const double left = kCornerA.x() + std::floor((region.left() - kCornerA.x()) / pixel + 1e-9) * pixel;
    const double top = kCornerA.y() - std::floor((kCornerA.y() - region.bottom()) / pixel + 1e-9) * pixel;
    EXPECT_NEAR(transform[0].toDouble(), left, 1e-6 * pixel);
    EXPECT_NEAR(transform[1].toDouble(), pixel, 1e-6 * pixel);
    EXPECT_NEAR(transform[3].toDouble(), top, 1e-6 * pixel);
    EXPECT_NEAR(transform[5].toDouble(), -pixel, 1e-6 * pixel);
    expectColor(read["pixels"].toArray()[0], {255, 0, 0});
}

TEST_F(Orthophotos, ARejectedCutShowsTheInputsAgain) {
    show(tab);
    const auto dialog = expectDialog<QvDofCutDialog>([](QvDofCutDialog& cut) { clickButton(cut, "Cancel"); });
    clickButton(tab, "Cut");
    ASSERT_TRUE(dialog.wasAnswered());
    EXPECT_TRUE(a->isRendered() && b->isRendered());
    EXPECT_EQ(project().dofs().size(), 2u);
}

TEST_F(Orthophotos, AMergeHasTheFinestGridAndThePastedPixels) {
    show(tab);
    clickButton(tab, "Merge");
    auto* wizard = tab.findChild<QvDofMergeWizard*>();
    ASSERT_TRUE(wizard);
    allowDialog(*wizard);
    ASSERT_TRUE(waitUntil([&] { return wizard->currentPage() && wizard->currentPage()->isComplete(); }));
    clickOn(*wizard->button(QWizard::NextButton));
    auto& page = find<QvDofMergePage>(*wizard);
    ASSERT_TRUE(waitUntil([&] { return page.isComplete() && page.list().count() == 2; }));
    clickButton(page, "Paste selected Orthophoto");
    click(*page.list().viewport(), page.list().visualItemRect(page.list().item(1)).center());
    clickButton(page, "Paste selected Orthophoto");
    // The preview shows the pasted pixels at once: blue in the middle of B, red at the north-west of A.
    auto& preview = find<QvDofRenderArea>(page);
    const QImage picture = render2d_test::settledPicture(preview);
    const auto seen = [&](QPointF world) {
        const QColor colour = picture.pixel(preview.viewportTransform().map(preview.worldToScene(world)).toPoint());
        return QJsonArray{colour.red(), colour.green(), colour.blue()};
    };
    expectColor(seen(kCornerB + QPointF(2.5, -2.5)), {0, 0, 255});
    expectColor(seen(kCornerA + QPointF(1.5, -1.5)), {255, 0, 0});
    screenshot(*wizard, "orthophoto_merge_wizard");
    clickOn(*wizard->button(QWizard::FinishButton));
    ASSERT_EQ(project().dofs().size(), 3u);
    const MorvaneDOF::Ptr merged = project().dofs()[2];
    EXPECT_DOUBLE_EQ(merged->pixelWidth(), 0.02);
    saveWithTheMenu(merged, "merged.tif");

    const double pixel = 0.02;
    // A alone at the north-west, B over A in the middle of B.
    const QJsonObject read = readWithGdal(path("merged.tif"), {{10, 10}, {300, 300}});
    const QJsonArray transform = read["transform"].toArray();
    EXPECT_NEAR(transform[0].toDouble(), kCornerA.x(), 1e-6 * pixel);
    EXPECT_NEAR(transform[1].toDouble(), pixel, 1e-6 * pixel);
    EXPECT_NEAR(transform[3].toDouble(), kCornerA.y(), 1e-6 * pixel);
    EXPECT_NEAR(transform[5].toDouble(), -pixel, 1e-6 * pixel);
    expectColor(read["pixels"].toArray()[0], {255, 0, 0});
    expectColor(read["pixels"].toArray()[1], {0, 0, 255});
    EXPECT_FALSE(a->isRendered() || b->isRendered()) << "the inputs stay hidden";
}

TEST_F(Orthophotos, ThePdfExportShowsTheOrthophotoAtTheChosenScale) {
    TabParts::setShown(*b, false);
    show(tab);
    triggerAction(tab, "Export as PDF");
    auto* wizard = tab.findChild<DOFExportWizard*>();
    ASSERT_TRUE(wizard);
    allowDialog(*wizard);
    ASSERT_TRUE(waitUntil([&] { return wizard->isVisible(); }));
    const QRectF region(QPointF(kCornerA.x() - 1, kCornerA.y() - 12), QPointF(kCornerA.x() + 11, kCornerA.y() + 1));
    typeRegion(wizard->cut(), region);
    chooseEntry(*wizard->scaleBox(), "1:500");
    typeText(wizard->pathField().edit(), path("page.pdf"));
    screenshot(*wizard, "orthophoto_export_wizard");
    clickOn(*wizard->button(QWizard::FinishButton));
    ASSERT_TRUE(QFile::exists(path("page.pdf")));

    // At 254 dots an inch a millimetre is ten pixels; at 1:500 the orthophoto's 10 m are 20 mm.
    const auto render = runTool("pdftoppm", {"-r", "254", "-png", "-singlefile", path("page.pdf"), path("page")});
    ASSERT_EQ(render.exitCode, 0) << render.errors.toStdString();
    const QImage page(path("page.png"));
    ASSERT_FALSE(page.isNull());
    int reddest = 0;
    for (int y = 0; y < page.height(); y += 10) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            run += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
        reddest = std::max(reddest, run);
    }
    EXPECT_NEAR(reddest, 200, 2) << "pixels across the orthophoto";
}

/// An image export is measured against the memory and the disk before anything is drawn, and is drawn and written as
/// a job whose bar moves while the window answers, and whose Stop leaves no file.
TEST_F(Orthophotos, AnImageExportChecksItsSizeFirstAndStopsAsAJob) {
    TabParts::setShown(*b, false);
    show(tab);
    const auto openExport = [&](const QRectF& region, const QString& name) {
        auto* wizard = openImageExport();
        if (!wizard)
            return wizard;
        typeRegion(wizard->cut(), region);
        auto& pixelSize = find<LengthField>(*wizard, "pixel_size");
        pixelSize.selectAll();
        typeText(pixelSize, region.width() > 1000 ? "0.001" : "0.01");
        hitKey(pixelSize, Qt::Key_Tab);
        typeText(wizard->pathField().edit(), path(name));
        return wizard;
    };

    // A kilometre square at a millimetre: 10^12 pixels, which no memory holds.
    const QRectF huge(QPointF(kCornerA.x(), kCornerA.y() - 2000), QSizeF(2000, 2000));
    DOFExportWizard* wizard = openExport(huge, "huge.tif");
    ASSERT_TRUE(wizard);
    QString refusal;
    {
        const auto told = expectDialog<QMessageBox>([&](QMessageBox& box) {
            refusal = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        clickOn(*wizard->button(QWizard::FinishButton));
    }
    EXPECT_THAT(refusal.toStdString(), testing::HasSubstr("2,000,000 × 2,000,000 pixels"));
    EXPECT_THAT(refusal.toStdString(), testing::HasSubstr("of memory, but"));
    EXPECT_FALSE(QFile::exists(path("huge.tif")));
    EXPECT_TRUE(wizard->isVisible()) << "the user can choose another size";
    wizard->close();
    ASSERT_TRUE(waitUntil([&] { return !tab.findChild<DOFExportWizard*>(); }));

    // 200 m at a centimetre: 400 million pixels, drawn in strips between which the window answers; stopped.
    const QRectF large(QPointF(kCornerA.x(), kCornerA.y() - 200), QSizeF(200, 200));
    wizard = openExport(large, "large.tif");
    ASSERT_TRUE(wizard);
    int moves = 0;
    {
        const auto stop = expectMessage("really want to stop", QMessageBox::Yes);
        const auto progress = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
            auto& bar = find<QProgressBar>(dialog);
            int last = bar.value();
            EXPECT_TRUE(waitUntil([&] {
                moves += bar.value() > last;
                last = bar.value();
                return moves >= 3;
            })) << "the bar moves and the dialog repaints";
            clickButton(dialog, "Stop");
        });
        clickOn(*wizard->button(QWizard::FinishButton));
    }
    EXPECT_GE(moves, 3);
    EXPECT_EQ(takeJobError(), "The work was stopped.");
    EXPECT_FALSE(QFile::exists(path("large.tif")));
    wizard->close();
}

// A pixel size that three decimals do not hold, on a grid whose edges lie on no millimetre.
TEST_F(Orthophotos, AnImageExportStartsFromTheOrthophotoPickedInTheList) {
    // B, 5 m at 2 cm, lies inside A, 10 m at 5 cm; both are shown.
    QObject::connect(&tab, &QvDofTab::renderRequested, &view, &QvDofRenderArea::render);
    view.resize(800, 600);
    show(view);
    show(tab);
    ASSERT_TRUE(waitUntil([&] { return view.entries().size() == 2; }));
    view.fitImage();
    const auto proposed = [&](const QRectF& region, const QString& pixel) {
        auto* wizard = openImageExport();
        ASSERT_TRUE(wizard);
        const QvDofCut& cut = wizard->cut();
        EXPECT_NEAR(cut.box(0).value(), region.right(), 1e-6);
        EXPECT_NEAR(cut.box(1).value(), region.bottom(), 1e-6);
        EXPECT_NEAR(cut.box(2).value(), region.left(), 1e-6);
        EXPECT_NEAR(cut.box(3).value(), region.top(), 1e-6);
        EXPECT_EQ(find<LengthField>(*wizard, "pixel_size").text(), pixel);
        wizard->close();
        ASSERT_TRUE(waitUntil([&] { return !tab.findChild<DOFExportWizard*>(); }));
    };
    proposed(a->worldRect().normalized(), "0.020 m");
    const auto rowOf = [&](const MorvaneDOF::Ptr& orthophoto) {
        return tab.list().item(project().dofs().indexOf(orthophoto.get()));
    };
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 2; }));
    click(*tab.list().viewport(), tab.list().visualItemRect(rowOf(b)).center() + QPoint(40, 0));
    ASSERT_TRUE(rowOf(b)->isSelected());
    proposed(b->worldRect().normalized(), "0.020 m");
    click(*tab.list().viewport(), tab.list().visualItemRect(rowOf(a)).center() + QPoint(40, 0));
    proposed(a->worldRect().normalized(), "0.050 m");
}

TEST_F(Orthophotos, AnImageExportAtItsDefaultsCopiesTheOrthophotoOnItsOwnGrid) {
    const double pixel = 0.055 / 3;
    const QPointF corner(500000.20351, 5000010.40627);
    const MorvaneDOF::Ptr c = checkeredOrthophoto("C", corner, {301, 217}, pixel);
    TabParts::setShown(*a, false);
    TabParts::setShown(*b, false);
    project().addDOF(c);
    QObject::connect(&tab, &QvDofTab::renderRequested, &view, &QvDofRenderArea::render);
    view.resize(800, 600);
    show(view);
    show(tab);
    ASSERT_TRUE(waitUntil([&] { return view.entries().size() == 1; }));
    view.fitImage();
    saveWithTheMenu(c, "own.tif");
    const QJsonObject own = readWithGdal(path("own.tif"), {});
    ASSERT_EQ(own["size"].toArray(), (QJsonArray{301, 217}));
    const QJsonArray ownTransform = own["transform"].toArray();
    ASSERT_EQ(ownTransform.size(), 6);

    const auto exportAtTheDefaults = [&](const QString& name, const std::function<void(QvDofCut&)>& edit = {}) {
        auto* wizard = openImageExport();
        ASSERT_TRUE(wizard);
        auto& pixelSize = find<LengthField>(*wizard, "pixel_size");
        EXPECT_EQ(pixelSize.text(), "0.018333 m") << "with the digits that it needs";
        // Left by Tab without a change, the field keeps the orthophoto's own size.
        pixelSize.setFocus();
        hitKey(pixelSize, Qt::Key_Tab);
        if (edit)
            edit(wizard->cut());
        typeText(wizard->pathField().edit(), path(name));
        wizard->showNormal();
        wizard->resize(1200, 900);
        ASSERT_TRUE(waitUntilSteady(*wizard));
        screenshot(*wizard, "orthophoto_image_export_" + QFileInfo(name).completeBaseName());
        clickOn(*wizard->button(QWizard::FinishButton));
        ASSERT_TRUE(QFile::exists(path(name)));
        wizard->close();
        ASSERT_TRUE(waitUntil([&] { return !tab.findChild<DOFExportWizard*>(); }));
    };
    // Pixels of the export at `offset` from the orthophoto's corner, against the squares; the compression of the
    // orthophoto's own tiles may cost a few levels.
    const auto expectSquares = [](const QJsonObject& read, const QList<QPoint>& probes, QPoint offset) {
        for (int probe = 0; probe < probes.size(); ++probe) {
            const QJsonArray channels = read["pixels"].toArray()[probe].toArray();
            ASSERT_EQ(channels.size(), 3);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(channels[channel].toInt(), greyAt(probes[probe] + offset), 12)
                    << "pixel " << probes[probe].x() << ", " << probes[probe].y();
        }
    };

    // The whole orthophoto in view: the export is the orthophoto.
    exportAtTheDefaults("whole.tif");
    const QList<QPoint> edges{{7, 0}, {8, 0}, {0, 7}, {0, 8}, {151, 100}, {152, 100}, {300, 216}};
    const QJsonObject whole = readWithGdal(path("whole.tif"), edges);
    EXPECT_EQ(whole["size"].toArray(), own["size"].toArray());
    const QJsonArray wholeTransform = whole["transform"].toArray();
    ASSERT_EQ(wholeTransform.size(), 6);
    for (int index = 0; index < 6; ++index)
        EXPECT_NEAR(wholeTransform[index].toDouble(), ownTransform[index].toDouble(), 1e-6 * pixel) << index;
    EXPECT_DOUBLE_EQ(wholeTransform[1].toDouble(), pixel);
    expectSquares(whole, edges, {});

    // Zoomed in: the part in view, on the orthophoto's own pixels.
    for (int step = 0; step < 8; ++step)
        wheel(*view.viewport(), 1, QPointF(view.viewport()->rect().center()));
    exportAtTheDefaults("part.tif");
    const QJsonObject placed = readWithGdal(path("part.tif"), {});
    const QJsonArray partTransform = placed["transform"].toArray();
    ASSERT_EQ(partTransform.size(), 6);
    EXPECT_LT(placed["size"].toArray()[0].toInt(), 301) << "only what is in view";
    EXPECT_DOUBLE_EQ(partTransform[1].toDouble(), pixel);
    EXPECT_DOUBLE_EQ(partTransform[5].toDouble(), -pixel);
    const double column = (partTransform[0].toDouble() - ownTransform[0].toDouble()) / pixel;
    const double row = (ownTransform[3].toDouble() - partTransform[3].toDouble()) / pixel;
    EXPECT_NEAR(column, std::round(column), 1e-6);
    EXPECT_NEAR(row, std::round(row), 1e-6);
    const QPoint offset(int(std::lround(column)), int(std::lround(row)));
    // The middles of two neighbouring squares, the export's blocks lying across the squares' edges.
    const QPoint middle(kSquare - offset.x() % kSquare + kSquare / 2, kSquare - offset.y() % kSquare + kSquare / 2);
    const QList<QPoint> middles{middle, middle + QPoint(kSquare, 0)};
    expectSquares(readWithGdal(path("part.tif"), middles), middles, offset);

    // An edge typed anew moves that edge alone: the others keep their place on the grid.
    const double east = partTransform[0].toDouble() + placed["size"].toArray()[0].toInt() * pixel;
    exportAtTheDefaults("wider.tif",
                        [&](QvDofCut& cut) { typeText(cut.box(0), QString::number(std::floor(east) + 1, 'f', 2)); });
    const QJsonObject wider = readWithGdal(path("wider.tif"), {});
    const QJsonArray widerTransform = wider["transform"].toArray();
    ASSERT_EQ(widerTransform.size(), 6);
    EXPECT_NEAR(widerTransform[0].toDouble(), partTransform[0].toDouble(), 1e-6 * pixel);
    EXPECT_NEAR(widerTransform[3].toDouble(), partTransform[3].toDouble(), 1e-6 * pixel);
    EXPECT_EQ(wider["size"].toArray()[1], placed["size"].toArray()[1]);
    EXPECT_EQ(wider["size"].toArray()[0].toInt(),
              int(std::ceil((std::floor(east) + 1 - partTransform[0].toDouble()) / pixel)));
}

// An imported GeoTIFF exported at the wizard's defaults, with all of it in view, is that GeoTIFF: the same pixels in
// the same place, as a TIFF and as a PNG with its world file. A JPEG is near it, and white where it was transparent.
TEST_F(Orthophotos, AnImportedGeoTiffExportedOnItsOwnGridKeepsItsPixels) {
    TabParts::setShown(*a, false);
    TabParts::setShown(*b, false);
    QObject::connect(&tab, &QvDofTab::renderRequested, &view, &QvDofRenderArea::render);
    view.resize(800, 600);
    show(view);
    show(tab);
    for (const bool alpha : {false, true}) {
        const QString source = path(alpha ? "rgba.tif" : "rgb.tif");
        writeSharpGeoTiff(source, alpha);
        Approximator::Root progress;
        const MorvaneDOF::Ptr imported = loadDOF(*dofFormatForExtension(source), source, progress, host.csHandler());
        for (const MorvaneDOF::Ptr& other : project().dofs())
            TabParts::setShown(*other, false);
        imported->setRendered(true);
        project().addDOF(imported);
        ASSERT_TRUE(waitUntil([&] { return view.entries().size() == 1; }));
        view.fitImage();
        for (const QString suffix : {"tif", "png", "jpg"}) {
            SCOPED_TRACE(QString("%1 to %2").arg(QFileInfo(source).fileName(), suffix).toStdString());
            const QString exported = path(QString("%1_export.%2").arg(alpha ? "rgba" : "rgb", suffix));
            auto* wizard = openImageExport();
            ASSERT_TRUE(wizard);
            typeText(wizard->pathField().edit(), exported);
            {
                const std::unique_ptr<ExpectedDialog> note(
                    alpha && suffix == "jpg" ? new ExpectedDialog(expectMessage("no transparency")) : nullptr);
                clickOn(*wizard->button(QWizard::FinishButton));
            }
            ASSERT_TRUE(QFile::exists(exported));
            wizard->close();
            ASSERT_TRUE(waitUntil([&] { return !tab.findChild<DOFExportWizard*>(); }));

            const QJsonObject compared = compareWithGdal(source, exported);
            expectOnTheSharpGeoTiffsGrid(compared);
            if (HasFatalFailure())
                return;
            const auto worst = [&] {
                return QString("mean %1, max %2 at %3, %4, %5 pixels differing")
                    .arg(compared["mean"].toDouble())
                    .arg(compared["max"].toInt())
                    .arg(compared["worst"].toArray()[0].toInt())
                    .arg(compared["worst"].toArray()[1].toInt())
                    .arg(compared["differing"].toInt())
                    .toStdString();
            };
            if (suffix == "jpg") {
                // Lossy, and coarser in colour than the stripes, but as GDAL's own JPEG of the same pixels.
                EXPECT_LT(compared["fromReference"].toDouble(), 1) << worst();
                if (alpha) {
                    EXPECT_GT(compared["transparentMean"].toDouble(), 240) << "white";
                }
                continue;
            }
            EXPECT_EQ(compared["max"].toInt(-1), 0) << worst();
            if (alpha) {
                EXPECT_EQ(compared["alpha"].toInt(-1), 0);
            }
        }
    }
}

// The export's file dialog, accepted with a name typed as it comes, proposes a TIFF, which keeps the area outside the
// orthophoto transparent; a JPEG chosen instead has it white, and the window says so.
TEST_F(Orthophotos, TheImageExportProposesATiffAndSaysWhatAJpegLeavesOut) {
    TabParts::setShown(*b, false);
    show(tab);
    const QRectF beyond(QPointF(kCornerA.x() - 1, kCornerA.y() - 12), QPointF(kCornerA.x() + 11, kCornerA.y() + 1));
    const auto exportNamed = [&](const QString& name, const std::function<void()>& finish) {
        auto* wizard = openImageExport();
        ASSERT_TRUE(wizard);
        typeRegion(wizard->cut(), beyond);
        {
            const auto file = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
                dialog.setDirectory(m_folder.path());
                auto& field = *dialog.findChild<QLineEdit*>("fileNameEdit");
                typeText(field, name);
                hitKey(field, Qt::Key_Return);
            });
            clickButton(wizard->pathField(), "Browse...");
            ASSERT_TRUE(file.wasAnswered());
        }
        finish();
        wizard->close();
        ASSERT_TRUE(waitUntil([&] { return !tab.findChild<DOFExportWizard*>(); }));
    };

    exportNamed("proposed", [&] {
        auto* wizard = tab.findChild<DOFExportWizard*>();
        EXPECT_EQ(wizard->pathField().path(), path("proposed.tiff"));
        clickOn(*wizard->button(QWizard::FinishButton));
    });
    const QJsonObject proposed = readWithGdal(path("proposed.tiff"), {});
    ASSERT_EQ(proposed["size"].toArray(), (QJsonArray{240, 260}));

    QString told;
    exportNamed("chosen.jpg", [&] {
        const auto note = expectDialog<QMessageBox>([&](QMessageBox& box) {
            told = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        clickOn(*tab.findChild<DOFExportWizard*>()->button(QWizard::FinishButton));
        EXPECT_TRUE(note.wasAnswered());
    });
    EXPECT_EQ(told, "A JPEG file holds no transparency: the area outside the orthophoto was saved white");
    expectColor(readWithGdal(path("chosen.jpg"), {{5, 5}})["pixels"].toArray()[0], {255, 255, 255});
}

// One table of what the tab offers: its buttons in each state of the project, and its row menu.
TEST_F(Orthophotos, TheButtonsAndTheMenuAreEnabledAsThePartSays) {
    const auto enabled = [this] {
        std::vector<bool> states;
        for (const char* key : {"select", "recalculate_dof", "cut", "merge", "calculate_area", "export_dof"})
            states.push_back(tab.button(key).isEnabled());
        return states;
    };
    ASSERT_TRUE(waitUntil([&] { return tab.list().count() == 2; }));
    // Flat orthophotos carry no tile data of a calculation, so they cannot be corrected.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true, true, true}));
    TabParts::setShown(*a, false);
    TabParts::setShown(*b, false);
    ASSERT_TRUE(waitUntil([&] { return !tab.button("cut").isEnabled(); }));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false, false}));
    addOutline(*project().geometryData(), circleOnTerrain({0, 0}, 1, 4));
    tab.refreshButtons();
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false, true})) << "CAD data can be exported";

    std::unique_ptr<QMenu> menu(tab.makeContextMenu(tab.list().model()->index(0, 0)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(entriesOf(*menu), (Entries{{"Clip", true}, {"Save as...", true}, {"Delete", true}}));
    EXPECT_FALSE(tab.makeContextMenu({}));
}

TEST_F(Orthophotos, AHiddenTabRendersOnceWhenShownWithTheFitOfAnyRequest) {
    QSignalSpy renders(&tab, &QvDofTab::renderRequested);
    tab.requestRender(false);
    tab.requestRender(true);
    tab.requestRenderKeepFit();
    EXPECT_EQ(renders.count(), 0);
    show(tab);
    ASSERT_EQ(renders.count(), 1);
    EXPECT_TRUE(renders[0][1].toBool());
}

} // namespace
