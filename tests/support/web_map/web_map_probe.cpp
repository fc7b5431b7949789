/*
 * Gives tests three sources to compare: the requests that pages make, the state the page's script
 * reports, and the pixels of the view. `evaluate` turns the asynchronous script call into a
 * waiting one, and `status` builds on it for the waits and for `placeOf`. A typical check converts
 * a position with `cs2cs`, asks `placeOf` where it belongs and looks for the marker there with
 * `ringCentre` in a captured image.
 */
#include "support/web_map/web_map_probe.h"

#include "support/common/environment.h"
#include "support/gui/gui.h"
#include "view/map/map_render_area.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <numbers>

namespace support {

namespace {

/// Spherical Mercator at Leaflet's zoom, in pixels of the world.
QPointF mercator(const Geographic& point, double zoom) {
    // The world is 256 pixels wide at zoom 0 and doubles with each level, with y growing
    // southwards. At zoom 1, latitude 0 and longitude 0 give (256, 256).
    const double scale = 256 * std::pow(2.0, zoom);
    const double phi = point.latitude * std::numbers::pi / 180;
    return {scale * (point.longitude + 180) / 360,
            scale * (0.5 - std::log(std::tan(std::numbers::pi / 4 + phi / 2)) / (2 * std::numbers::pi))};
}

bool leavesTheProgram(const QUrl& url) {
    return url.scheme() != "qrc" && url.scheme() != "data";
}

} // namespace

RequestRecorder::RequestRecorder() {
    QvMapsRenderArea::prepareWebEngine();
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(this);
}

// The profile does not own its interceptor and outlives this object, so the pointer has to be
// cleared.
RequestRecorder::~RequestRecorder() {
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
}

void RequestRecorder::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    // Noted before the decision to block, so blocked requests are in the list too.
    urls << url;
    if (leavesTheProgram(url))
        info.block(true);
}

QList<QUrl> RequestRecorder::networkRequests() const {
    QList<QUrl> network;
    for (const QUrl& url : urls)
        if (leavesTheProgram(url))
            network << url;
    return network;
}

std::vector<Geographic> cs2cs(const std::vector<Eigen::Vector3d>& positions, const QString& crs) {
    QByteArray input;
    for (const Eigen::Vector3d& position : positions)
        input +=
            QString("%1 %2 %3\n").arg(position.x(), 0, 'f', 6).arg(position.y(), 0, 'f', 6).arg(position.z()).toUtf8();
    // The format makes the tool print decimal degrees. EPSG:4326 puts latitude first, hence the
    // order in which the values are read below.
    const ToolResult result = runTool("cs2cs", {"-f", "%.12f", crs, "EPSG:4326"}, input);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    std::vector<Geographic> points;
    for (const QString& line : result.output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList values = line.simplified().split(' ');
        points.push_back({values[0].toDouble(), values[1].toDouble()});
    }
    return points;
}

bool isNear(QRgb pixel, QRgb colour, int tolerance) {
    // Compares channel by channel: black differs from `kEnabledGlyph` by 72 in blue, and an even
    // blend of the two still by 36, both above the default of 25.
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

std::optional<QPointF> ringCentre(const QImage& image, QPointF expected, QRgb colour) {
    const int reach = kMarkerSize;
    QRect extent;
    // Searches 24 pixels to each side of the expected place and skips what lies outside the image.
    // The extent starts out empty and grows by one pixel at a time.
    for (int y = int(expected.y()) - reach; y <= int(expected.y()) + reach; ++y)
        for (int x = int(expected.x()) - reach; x <= int(expected.x()) + reach; ++x)
            if (image.rect().contains(x, y) && isNear(image.pixel(x, y), colour))
                extent |= QRect(x, y, 1, 1);
    if (extent.isEmpty())
        return {};
    // The conversion keeps the half pixel that integer centres lose: columns 10 to 13 give 12, the
    // middle of their outer edges, where `QRect::center` gives 11.
    return QRectF(extent).center();
}

QVariant WebMapProbe::evaluate(const QString& script) {
    // Optional, because a script without a value also answers with an invalid variant; only this
    // tells an answer from none.
    std::optional<QVariant> result;
    m_view.page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    return result.value_or(QVariant());
}

QJsonObject WebMapProbe::status() {
    return QJsonDocument::fromJson(
               evaluate("typeof qvs_map === 'undefined' ? '{}' : JSON.stringify(qvs_map.status())").toString().toUtf8())
        .object();
}

bool WebMapProbe::waitForMarkers(int count) {
    return waitUntil([&] {
        const QJsonObject now = status();
        // The count alone would not do: a page that is not loaded yet also reads as 0 markers.
        return now["ready"].toBool() && now["markers"].toInt() == count;
    });
}

bool WebMapProbe::waitForNotice(const QString& notice) {
    return waitUntil([&] { return status()["notice"].toString() == notice; });
}

QPointF WebMapProbe::placeOf(const Geographic& point) {
    const QJsonObject now = status();
    const QJsonArray origin = now["pixelOrigin"].toArray();
    const QJsonArray pane = now["panePosition"].toArray();
    const QPointF world = mercator(point, now["zoom"].toDouble());
    // Leaflet rounds the world position before it subtracts the origin, so the same is done here.
    // A world x of 1000.6, an origin of 800 and a pane at -20 give 181.
    return QPointF(std::round(world.x()), std::round(world.y())) - QPointF(origin[0].toDouble(), origin[1].toDouble()) +
           QPointF(pane[0].toDouble(), pane[1].toDouble());
}

QImage WebMapProbe::capture() {
    processEvents();
    return m_view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WebMapProbe::captureDrawn(QRgb colour) {
    QImage image;
    const bool drawn = waitUntil([&] {
        // The image returned is the very one in which the colour was found, or the last one taken
        // when the wait fails.
        image = capture();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isNear(image.pixel(x, y), colour))
                    return true;
        return false;
    });
    EXPECT_TRUE(drawn);
    return image;
}

} // namespace support
