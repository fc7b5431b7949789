/// True orthophotos: parallel projections of a mesh or a point cloud, drawn off screen with OpenGL. Every pixel shows
/// the surface that is nearest to the top of the frame, so buildings do not lean.
///
///     MeshTrueOrthophotoCalculation calculation(*mesh);
///     calculation.setPixelSize(0.02);
///     if (calculation.createSurface())
///         orthophoto = calculation.run(&progress);
#pragma once

#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"

#include <functional>
#include <optional>

class OffscreenRenderer;
class QOffscreenSurface;

namespace Approximator {
class Proxy;
}

/// One thread at a time may use a calculation. The input must outlive it, and not change during a run.
class TrueOrthophotoCalculation {
public:
    /// The columns X, Y, Z and T span the box of the world points T + u X + v Y + w Z, for u and v in [-1, 1] and w in
    /// [0, 1]. The view is along Z, and the image's top-left corner is T - X + Y.
    using Frame = Eigen::Matrix4d;

    virtual ~TrueOrthophotoCalculation();

    double pixelSize() const { return m_pixelSize; }
    void setPixelSize(double pixelSize) { m_pixelSize = pixelSize; }

    std::uint64_t maxTileSize() const { return m_maxTileSize; }
    void setMaxTileSize(std::uint64_t side) { m_maxTileSize = std::min<std::uint64_t>(side, MorvaneDOF::kMaxTileSide); }

    /// Without a frame, the first run looks down on the whole input, and keeps that frame.
    bool hasFrame() const { return m_frame.has_value(); }
    const Frame& frame() const { return m_frame.value(); }
    void setFrame(const Frame& frame) { m_frame = frame; }

    /// Call it before `run`; it does its work on the main thread. False when there is no OpenGL 3.0, as without a
    /// display.
    bool createSurface();

    /// The result has no name and belongs to the calling thread; null for an input without points. Whatever the frame,
    /// it is georeferenced north up. `progress` may be null. Throws `std::invalid_argument` for an unusable pixel size,
    /// tile size or frame, `tr_exception` when OpenGL or the memory fails or when no pixel shows the input (a frame
    /// beside it), and `StopError`.
    MorvaneDOF::Ptr run(Approximator::Proxy* progress = nullptr);

    /// Throws `std::invalid_argument` for an unusable pixel size or an absurd result.
    static QSize imageSize(const Frame& frame, double pixelSize);
    /// What a run without a frame of its own makes of `input`; throws as above.
    static QSize imageSize(const MorvaneCloud& input, double pixelSize);
    /// Looks down on the whole input, with corners on whole pixels.
    static Frame wholeInputFrame(const MorvaneCloud& input, double pixelSize);
    static WorldInfo georeference(const Frame& frame, double pixelSize);

protected:
    explicit TrueOrthophotoCalculation(const MorvaneCloud& input);

    const MorvaneCloud& input() const { return m_input; }

    /// Told how many rows from the top of a painted rectangle are finished, as they are, one call at a time.
    using RowsPainted = std::function<void(int rows)>;

    /// How many pixels around a tile have a bearing on it.
    virtual int margin() const = 0;
    virtual void upload(OffscreenRenderer& renderer) const = 0;
    /// Paints the finished pixels of a rectangle of the image into `image`, of its size as `Format_ARGB32`, telling
    /// `rowsPainted` of those finished from the top down as it goes, and of all at the end.
    virtual void paint(OffscreenRenderer& renderer, const QRect& pixels, QImage& image, Approximator::Proxy& progress,
                       const RowsPainted& rowsPainted) const = 0;
    /// What drawing an image of `size` pixels takes, without its compression, in the seconds of its cost model; only
    /// its ratio to the compression's seconds matters.
    virtual double drawingSeconds(QSize size) const;

private:
    MorvaneDOF::Subimages paintTiles(QSize size, Approximator::Proxy& progress) const;

    const MorvaneCloud& m_input;
    double m_pixelSize = 1;
    std::uint64_t m_maxTileSize = MorvaneDOF::kMaxTileSide;
    std::optional<Frame> m_frame;
    std::unique_ptr<QOffscreenSurface> m_surface;
};

/// Draws the textured triangles; a mesh without textures gives a transparent image.
class MeshTrueOrthophotoCalculation final : public TrueOrthophotoCalculation {
public:
    explicit MeshTrueOrthophotoCalculation(const MorvaneMesh& mesh) : TrueOrthophotoCalculation(mesh), m_mesh(mesh) {}

private:
    int margin() const override { return 0; }
    void upload(OffscreenRenderer& renderer) const override;
    void paint(OffscreenRenderer& renderer, const QRect& pixels, QImage& image, Approximator::Proxy& progress,
               const RowsPainted& rowsPainted) const override;
    double drawingSeconds(QSize size) const override;

    const MorvaneMesh& m_mesh;
};

/// Draws each point of a visible class as one pixel, then fills the gaps between them and drops isolated specks.
class PointCloudTrueOrthophotoCalculation final : public TrueOrthophotoCalculation {
public:
    /// In pixels. Gaps up to twice as wide are filled.
    static constexpr int kFillRadius = 12;

    explicit PointCloudTrueOrthophotoCalculation(const MorvaneCloud& cloud) : TrueOrthophotoCalculation(cloud) {}

private:
    int margin() const override { return kFillRadius; }
    void upload(OffscreenRenderer& renderer) const override;
    void paint(OffscreenRenderer& renderer, const QRect& pixels, QImage& image, Approximator::Proxy& progress,
               const RowsPainted& rowsPainted) const override;
};
