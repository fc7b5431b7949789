/// The orthophoto view of the window when an orthophoto in local coordinates joins two of a survey at map coordinates:
/// it frames the survey, the wheel reaches it, and the load of the far one says where it went.
#include "support/common/environment.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/settled_picture.h"
#include "window_fixture.h"

#include <QTabWidget>

using namespace support;

namespace {

constexpr double kPixel = 0.05;
const QColor kSurvey(40, 200, 40);
const QColor kLocal(200, 40, 200);

/// One colour over `size` pixels whose north-west corner lies at `corner`, in `epsg` (none for local coordinates).
void writeGeoTiff(const QString& path, QPointF corner, QSize size, QColor colour, int epsg = 0) {
    const ToolResult written = runPython(
        R"py(
import sys
from osgeo import gdal, osr
path, x, y, width, height, pixel, red, green, blue, epsg = sys.argv[1:]
raster = gdal.GetDriverByName("GTiff").Create(path, int(width), int(height), 3, gdal.GDT_Byte)
raster.SetGeoTransform((float(x), float(pixel), 0, float(y), 0, -float(pixel)))
if int(epsg):
    crs = osr.SpatialReference()
    crs.ImportFromEPSG(int(epsg))
    raster.SetProjection(crs.ExportToWkt())
for band, value in enumerate((red, green, blue)):
    raster.GetRasterBand(band + 1).Fill(int(value))
raster = None
)py",
        {path, QString::number(corner.x(), 'f', 3), QString::number(corner.y(), 'f', 3), QString::number(size.width()),
         QString::number(size.height()), QString::number(kPixel), QString::number(colour.red()),
         QString::number(colour.green()), QString::number(colour.blue()), QString::number(epsg)});
    ASSERT_EQ(written.exitCode, 0) << written.errors.toStdString();
}

bool looksLike(QRgb pixel, QColor colour) {
    constexpr int kTolerance = 40;
    return std::abs(qRed(pixel) - colour.red()) <= kTolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= kTolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= kTolerance;
}

/// The pixels of `picture` near `colour`, and the box around them in the viewport.
struct Found {
    int count = 0;
    QRect box;
};

Found pixelsOf(const QImage& picture, QColor colour) {
    Found found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (looksLike(picture.pixel(x, y), colour)) {
                ++found.count;
                found.box |= QRect(x, y, 1, 1);
            }
    return found;
}

/// How many pixels of `colour` follow `at` to its right on end: the west orthophoto's left edge lies at the view's.
int widthRightOf(const QImage& picture, QPoint at, QColor colour) {
    int right = at.x();
    while (right + 1 < picture.width() && looksLike(picture.pixel(right + 1, at.y()), colour))
        ++right;
    return right - at.x();
}

class OrthophotoViewFraming : public WindowFixture {};

TEST_F(OrthophotoViewFraming, FramesTheSurveyBesideAnOrthophotoFarAwayAndTheWheelReachesIt) {
    start();
    window->resize(1366, 728);
    window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
    // Two of the survey, 10 m x 6 m each and 20 m apart, and a larger one in local coordinates, about 5,000 km away.
    const QString east = folder.filePath("east.tif"), west = folder.filePath("west.tif"),
                  local = folder.filePath("local.tif");
    writeGeoTiff(west, {500000, 5094006}, {200, 120}, kSurvey, 32633);
    writeGeoTiff(east, {500030, 5094006}, {200, 120}, kSurvey, 32633);
    writeGeoTiff(local, {100, 250}, {1000, 1000}, kLocal);
    {
        const auto files = expectFileDialog({west, east});
        triggerAction(*window, "Load Orthophoto");
    }
    {
        const auto files = expectFileDialog({local});
        const auto note = expectMessage("km from the project's other data");
        triggerAction(*window, "Load Orthophoto");
        EXPECT_TRUE(note.wasAnswered()) << "the load far from the survey says so";
    }
    ASSERT_EQ(window->project()->dofs().size(), 3u);

    QvDofRenderArea& view = window->view().orthophotoView();
    ASSERT_TRUE(waitUntil([&] { return view.isVisible() && view.entries().size() == 3; }));
    ASSERT_TRUE(waitUntilSteady(*window));
    const QImage picture = render2d_test::settledPicture(view);
    saveScreenshot(window->grab().toImage(), "orthophoto_view_beside_a_local_orthophoto");
    const Found survey = pixelsOf(picture, kSurvey);
    EXPECT_GT(survey.box.width(), picture.width() / 2) << "the survey fills the view: " << survey.count << " pixels";
    EXPECT_EQ(pixelsOf(picture, kLocal).count, 0) << "the local orthophoto lies elsewhere";

    // Three notches in over the west orthophoto keep it under the pointer, a third larger.
    const QPoint westCentre = view.viewportTransform().map(view.worldToScene({500005, 5094003})).toPoint();
    ASSERT_TRUE(looksLike(picture.pixel(westCentre), kSurvey));
    const int before = widthRightOf(picture, westCentre, kSurvey);
    for (int notch = 0; notch < 3; ++notch)
        wheel(*view.viewport(), 1, QPointF(westCentre));
    const QImage closer = render2d_test::settledPicture(view);
    ASSERT_TRUE(looksLike(closer.pixel(westCentre), kSurvey));
    EXPECT_NEAR(double(widthRightOf(closer, westCentre, kSurvey)) / before, 1.1 * 1.1 * 1.1, 0.05);
}

} // namespace
