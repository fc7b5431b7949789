#pragma once

#include "project/results/contour_lines.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"
#include "view/widgets/look/label_room.h"

class CsHandler;

/// Every fifth level is thick and dark. Each line is labelled with its height at its northernmost point, unless the
/// label would overlap one placed before it in the frame: the thick lines' labels are placed first, each kind the
/// longest lines' first.
///
/// Where the thin or the thick lines have more than `kMovingVertices` vertices, frames drawn while the camera moves
/// draw them through an even share of their vertices, about that many, each line's ends kept.
class ContourLinesRender final : public AbstractRenderedObject {
public:
    static constexpr std::size_t kMovingVertices = 25'000;

    /// `csHandler` gives the unit of the labels, and `labelRoom` is where they go among those of the other sets of the
    /// frame; both must outlive the renderer.
    ContourLinesRender(const CsHandler* csHandler, MorvaneContourLines::Ptr contourLines, LabelRoom& labelRoom);

    const MorvaneContourLines::Ptr& contourLines() const { return m_contourLines; }
    void setLabelsVisible(bool visible) { change(m_labelsVisible, visible); }

    bool isVisible() const override { return AbstractRenderedObject::isVisible() && m_contourLines->isRendered(); }
    void render(const QvRenderAreaCamera& camera) override;
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;
    bool prepareStill() override {
        collectIfStale();
        return false;
    }
    Eigen::AlignedBox3d boundingBox() const override { return m_box; }

private:
    struct Levels {
        QColor color;
        float width;
        bool major;
        VertexBuffer lines;
        /// Empty where the lines have few enough vertices to be drawn whole while the camera moves.
        VertexBuffer movingLines;
        std::vector<QVector3D> labelAnchors;
    };

    /// Measures the lines at once, and leaves the vertices and labels to the first frame that wants them.
    void rebuild();
    void collectIfStale();
    void collect(Levels& levels) const;
    /// Through every `step`th vertex of each polyline, and its last.
    static Polylines linesThrough(const std::vector<const MorvaneContourLines::Polyline*>& polylines, std::size_t step);

    const CsHandler* m_csHandler;
    MorvaneContourLines::Ptr m_contourLines;
    LabelRoom& m_labelRoom;
    bool m_labelsVisible = true;
    std::array<Levels, 2> m_levels{{{QColor(255, 127, 0), 1, false}, {QColor(127, 63, 0), 4, true}}};
    Eigen::AlignedBox3d m_box;
    bool m_stale = true;
};
