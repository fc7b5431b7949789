#pragma once

#include "core/color/colormap.h"
#include "view/widgets/heightmap/heightmap_model.h"

#include <QWidget>

class CsHandler;

/// The legend of the 3D view: a colour bar with labels. It owns the models and the choice of the colour map, which
/// the renderers read too. It sets its own width; the view gives it its place and height.
class HeightmapWidget : public QWidget {
    Q_OBJECT

public:
    /// `csHandler` gives the unit of the labels and must outlive the legend.
    explicit HeightmapWidget(const CsHandler* csHandler, QWidget* parent = nullptr);

    /// The range of heights.
    HeightmapModel* model() const { return m_model; }
    /// The range of return numbers.
    HeightmapModel* discreteModel() const { return m_discreteModel; }
    HeightmapRenderModel* renderModel() const { return m_renderModel; }
    /// The colour maps live as long as the program.
    const AbstractColormap* colormap() const;
    const AbstractArrayColormap* discreteColormap() const;

    void setHeightmapType(HeightmapType type);
    void setTicksVisible(bool visible);
    /// A discrete legend shows return numbers and offers no choices.
    void setDiscrete(bool discrete);

Q_SIGNALS:
    void colormapChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { layoutLabels(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Span {
        double low = 0;
        double high = 1;
    };

    /// A label, and its place as a fraction of the bar from the bottom.
    struct Tick {
        QString text;
        double place;
    };

    void chooseColorScheme(std::size_t index);
    void storeColorScheme() const;
    void openRangeDialog();
    void layoutLabels();
    std::vector<Tick> heightTicks(Span heights) const;
    void paintBar(QPainter& painter, const AbstractColormap& colors, Span shown, Span colored) const;
    void paintHeightLabels(QPainter& painter, Span shown) const;
    void paintReturnNumbers(QPainter& painter) const;
    void paintLabel(QPainter& painter, const QString& text, int y) const;

    const CsHandler* m_csHandler;
    HeightmapModel* m_model = new HeightmapModel(this);
    HeightmapModel* m_discreteModel = new HeightmapModel(this);
    HeightmapRenderModel* m_renderModel = new HeightmapRenderModel(this);
    std::size_t m_scheme = 0;
    bool m_ticksVisible = true;
    bool m_discrete = false;
    HeightmapType m_type = HeightmapType::None;
};
