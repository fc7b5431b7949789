/// What tests of the web map read of it: the requests of its pages, the page's own state, and where its markers are
/// drawn, against PROJ's own conversion of the positions.
#pragma once

#include <Eigen/Core>
#include <QImage>
#include <QJsonObject>
#include <QWebEngineUrlRequestInterceptor>

#include <optional>
#include <vector>

class QWebEngineView;

namespace support {

/// The colour of an enabled image's marker.
inline const QRgb kEnabledGlyph = qRgb(0x0C, 0x1B, 0x48);
inline constexpr int kMarkerSize = 24;

/// Every request of every page, none of which is let through to a network. Install it on the default profile for the
/// life of a test.
class RequestRecorder : public QWebEngineUrlRequestInterceptor {
public:
    RequestRecorder();
    ~RequestRecorder() override;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    /// Those that would leave the program.
    QList<QUrl> networkRequests() const;

    QList<QUrl> urls;
};

struct Geographic {
    double latitude;
    double longitude;
};

/// The independent conversion from `crs` to WGS 84, by PROJ's own program.
std::vector<Geographic> cs2cs(const std::vector<Eigen::Vector3d>& positions, const QString& crs);

/// Tight enough that the antialiased edges of the black tracks do not pass for the dark blue of a ring.
bool isNear(QRgb pixel, QRgb colour, int tolerance = 25);

/// The centre of the ring of a marker's colour near `expected`: the middle of the ring's extent, which the glyph
/// inside cannot widen. None when no pixel has the colour.
std::optional<QPointF> ringCentre(const QImage& image, QPointF expected, QRgb colour);

/// Reads a map view's page. Waits for the page's own state, which `loadFinished` does not tell reliably.
class WebMapProbe {
public:
    explicit WebMapProbe(QWebEngineView& view) : m_view(view) {}

    QVariant evaluate(const QString& script);
    QJsonObject status();
    bool waitForMarkers(int count);
    bool waitForNotice(const QString& notice);
    /// Where Leaflet puts a point now, in the view's pixels.
    QPointF placeOf(const Geographic& point);
    QImage capture();
    /// Once the compositor has painted what the page holds: the page is ready before.
    QImage captureDrawn(QRgb colour);

private:
    QWebEngineView& m_view;
};

} // namespace support
