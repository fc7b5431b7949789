/// For paint devices that record what is painted on them and show nothing.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSize>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace support {

/// The metrics of such a device of `size` logical pixels at 96 dpi.
inline int recordingDeviceMetric(QPaintDevice::PaintDeviceMetric metric, QSize size) {
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return size.width();
    case QPaintDevice::PdmHeight:
        return size.height();
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return 96;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 1000;
    }
}

/// An engine that is offered every shape as it was asked for, none emulated by others, and draws nothing. Subclasses
/// record what they need.
class RecordingPaintEngine : public QPaintEngine {
public:
    RecordingPaintEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
};

/// Records the texts painted on it, where and in which pen, and the shapes painted, whether outlined and filled.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at; ///< Of the baseline's start, in device pixels.
        QColor pen;
        QTransform transform; ///< From the painter's coordinates to the device's, where the text was painted.
    };

    explicit TextRecorder(QSize size = QSize(400, 300)) : m_size(size) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Text>& texts() const { return m_engine.texts; }
    std::vector<Text> find(const QString& text) const {
        std::vector<Text> found;
        std::ranges::copy_if(texts(), std::back_inserter(found), [&](const Text& t) { return t.text == text; });
        return found;
    }
    void clear() { m_engine.texts.clear(); }
    /// Each shape painted since the last call, and each text.
    QStringList takeShapes() { return std::exchange(m_engine.shapes, {}); }

protected:
    int metric(PaintDeviceMetric metric) const override { return recordingDeviceMetric(metric, m_size); }

private:
    struct Engine : RecordingPaintEngine {
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen)
                pen = state.pen();
            if (state.state() & DirtyBrush)
                brush = state.brush();
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            texts.push_back({item.text(), transform.map(at), pen.color(), transform});
            shapes.append("text " + item.text());
        }
        void note(const QString& shape) {
            shapes.append(shape + (pen.style() != Qt::NoPen ? " outlined" : "") +
                          (brush.style() != Qt::NoBrush ? " filled" : ""));
        }
        void drawEllipse(const QRectF&) override { note("ellipse"); }
        void drawPath(const QPainterPath&) override { note("path"); }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { note("polygon"); }
        void drawRects(const QRectF*, int) override { note("rectangles"); }
        void drawLines(const QLineF*, int) override { note("lines"); }

        QPen pen;
        QBrush brush;
        QTransform transform;
        std::vector<Text> texts;
        QStringList shapes;
    };
    QSize m_size;
    mutable Engine m_engine;
};

} // namespace support
