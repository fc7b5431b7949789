/// The result of a volume calculation.
#pragma once

#include "project/mesh/mesh.h"

/// Fill and cut between two surfaces inside a polygon. The calculation or the reader fills it; then it is only read.
class MorvaneVolume : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneVolume>;
    using Vector = std::vector<Ptr>;
    /// A vertex of `meshBefore` and the vertex of `meshAfter` at the same place in plan.
    using VertexPairs = std::vector<std::pair<std::size_t, std::size_t>>;

    MorvaneVolume();

    double fill = 0; ///< Cubic metres, as is `cut`.
    double cut = 0;
    double area2D = 0; ///< Square metres, as is `area3D`.
    double area3D = 0;
    QPolygonF selectionPolygon;             ///< World x and y.
    bool selectionPolygonGenerated = false; ///< Made by the calculation, not drawn by the user.
    /// Never null. The first two are expected to have the same origin in plan.
    MorvaneMesh::Ptr meshBefore = std::make_shared<MorvaneMesh>();
    MorvaneMesh::Ptr meshAfter = std::make_shared<MorvaneMesh>();
    MorvaneMesh::Ptr meshDiff = std::make_shared<MorvaneMesh>();

    /// Finds the pairs, between which the side walls are drawn. Call it once the polygon and the meshes are in place.
    void computeCorrespondences();
    /// The border vertices on the polygon's edges, ordered along it.
    const VertexPairs& boundaryPairs() const { return m_boundaryPairs; }
    const VertexPairs& cornerPairs() const { return m_cornerPairs; }

    /// Of both surfaces, relative to the origin of `meshBefore`. Without vertices, both corners are zero.
    Eigen::AlignedBox3d boundingBox() const;

    void notifyModelChanged() override { Q_EMIT volumesModelChanged(false); }
    void notifyRenderChanged() override { Q_EMIT volumesRenderChanged(false); }

Q_SIGNALS:
    void volumesModelChanged(bool resetView = false);
    void volumesRenderChanged(bool resetView = false);

private:
    VertexPairs m_boundaryPairs;
    VertexPairs m_cornerPairs;
};

Q_DECLARE_METATYPE(MorvaneVolume::Ptr)
