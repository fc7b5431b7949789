/// The orthophoto ("DOF"): a large georeferenced raster that is held in tiles. X-ray images use it too.
#pragma once

#include "core/rendered_object.h"
#include "image/raster/image_container.h"
#include "project/orthophoto/bit_matrix.h"
#include "project/orthophoto/world_info.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class MorvaneImageSet;
class QDir;
class QPixmap;

/// The tiles need not cover the whole extent; the smallest tile offset is always (0, 0). No decoded image is kept.
/// Any number of threads may read an orthophoto while nobody replaces its tiles.
class MorvaneDOF : public QObject, public GeoreferencedImage, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneDOF>;
    using Vector = std::vector<Ptr>;

    static constexpr int kMaxTileSide = 16384;

    /// What a tile was calculated from, kept so that it can be calculated again. A copy shares only the image set.
    ///
    /// Rows grow with y and columns with x. Cell (j, i) lies between the nodes (j, i) and (j + 1, i + 1).
    struct Data {
        /// By view id.
        template <class T>
        using PerImage = std::map<std::uint64_t, T>;
        /// The key under which the existing picture takes part in a recalculation. It sorts after all images.
        static constexpr std::uint64_t kExistingMosaic = ~std::uint64_t{0};

        std::shared_ptr<MorvaneImageSet> imageSet;
        Eigen::Vector3d origin = Eigen::Vector3d::Zero(); ///< Of node (0, 0); its z is added to every height.
        Eigen::MatrixXd dsm;                              ///< The nodes' heights; minus infinity where there is none.
        double cellSize = 0;                              ///< In metres.
        int cellResolution = 0;                           ///< Pixels along the side of a cell.
        QPoint minCorner; ///< The smallest and the largest column and row of the cells that have content.
        QPoint maxCorner;
        PerImage<double> gains; ///< Of the exposure.

        /// Some of the tile's cells, held only within a window around them.
        struct CellMask {
            QRect window; ///< x is the column and y the row.
            BitMatrix bits;

            bool test(int row, int column) const {
                return window.contains(column, row) && bits.test(row - window.top(), column - window.left());
            }
        };

        // Not saved: the calculation rebuilds the masks unless `prepared` is set.
        PerImage<CellMask> insideMasks; ///< The cells that an image sees whole, for the images that see any.
        bool prepared = false;
    };

    /// A tile. Its pixel coordinates count from its own corner. Only a tile that has an owner knows its place in the
    /// world.
    class Subimage : public GeoreferencedImage {
    public:
        std::unique_ptr<AbstractImageContainer> image; ///< Never null.
        QPoint offset;                                 ///< Of its top-left pixel within the orthophoto.
        std::shared_ptr<Data> data;                    ///< Only on tiles that were calculated from photographs.

        Subimage() : Subimage(std::make_unique<CompressedRgbaImageContainer>(), {}) {}
        Subimage(std::unique_ptr<AbstractImageContainer> image, const QPoint& offset, std::shared_ptr<Data> data = {})
            : image(std::move(image)), offset(offset), data(std::move(data)) {}
        /// Compresses the image. Throws `std::runtime_error` when that fails.
        Subimage(const QImage& pixels, const QPoint& offset, std::shared_ptr<Data> data = {});
        /// A copy has a clone of the image, the same data, and no owner.
        Subimage(const Subimage& other) : Subimage(other.image->clone(), other.offset, other.data) {}
        Subimage(Subimage&&) = default;
        Subimage& operator=(const Subimage& other) { return *this = Subimage(other); }
        Subimage& operator=(Subimage&&) = default;

        const MorvaneDOF* owner() const { return m_owner; }
        /// Its pixels within the orthophoto.
        QRect rect() const { return {offset, image->size()}; }

        QPointF worldToPixel(const Eigen::Vector3d& world) const override;
        QPointF worldToPixel(const QPointF& world) const override;
        Eigen::Vector3d pixelToWorld3D(const QPointF& pixel) const override;
        QPointF pixelToWorld(const QPointF& pixel) const override;
        std::size_t width() const override { return static_cast<std::size_t>(image->width()); }
        std::size_t height() const override { return static_cast<std::size_t>(image->height()); }
        double worldWidth() const override;
        double worldHeight() const override;
        QRectF worldRect() const override;

    private:
        friend MorvaneDOF;
        const MorvaneDOF* m_owner = nullptr;
    };

    using Subimages = std::vector<Subimage>;
    enum class TileKind { Blank, Uncompressed, Compressed };

    MorvaneDOF() = default;
    MorvaneDOF(Subimages tiles, const WorldInfo& worldInfo, const QString& name);

    static Ptr create(Subimages tiles, const WorldInfo& worldInfo, const QString& name = {});
    /// These make an orthophoto of `size` pixels, all zero, in tiles of at most `maxTile` pixels a side.
    static Ptr createUncompressed(QSize size, int maxTile, const WorldInfo& worldInfo, QImage::Format format);
    static Ptr createCompressed(QSize size, int maxTile, const WorldInfo& worldInfo, QImage::Format format);
    static Ptr createBlank(QSize size, int maxTile, const WorldInfo& worldInfo, QImage::Format format);
    /// An uncompressed, north-up one over a world rectangle, whose pixel edges lie on multiples of the cell sizes.
    static Ptr createForExtent(const QPointF& minCorner, const QPointF& maxCorner, double cellX, double cellY,
                               QImage::Format format);

    /// Divides `size` into rectangles as equal as possible, row by row, of at most `maxSide` pixels a side.
    /// Throws `std::invalid_argument` unless `maxSide` is positive.
    static std::vector<QRect> evenGrid(QSize size, int maxSide);
    /// The same, but never larger than a tile may be.
    static std::vector<QRect> tileGrid(QSize size, int maxTile) {
        return evenGrid(size, std::min(maxTile, kMaxTileSide));
    }
    /// Tiles whose pixels are all zero.
    static Subimages makeTiles(const std::vector<QRect>& rectangles, TileKind kind, QImage::Format format);

    const Subimages& subimages() const { return m_tiles; }
    /// Replaces the tiles, whose offsets refer to the present world info. Emits `dofModelChanged`.
    void setSubimages(Subimages tiles);

    const WorldInfo& worldInfo() const { return m_worldInfo; }
    void setWorldInfo(const WorldInfo& worldInfo) { m_worldInfo = worldInfo; }
    /// The world info of a part that starts at `pixel`.
    WorldInfo transformAtPixel(const QPoint& pixel) const { return m_worldInfo.movedTo(pixel); }
    double pixelWidth() const { return std::abs(m_worldInfo.scaleX); }
    double pixelHeight() const { return std::abs(m_worldInfo.scaleY); }
    /// In pixels.
    QSize extent() const { return m_extent; }

    bool hasTileData() const { return tileData() != nullptr; }
    /// That of the first tile that has any.
    std::shared_ptr<Data> tileData() const;
    /// Tells the image sets in the tiles' data where their photographs are.
    void setDataImageDirectory(const QDir& directory);

    QPointF worldToPixel(const Eigen::Vector3d& world) const override;
    QPointF worldToPixel(const QPointF& world) const override { return m_worldInfo.worldToPixel(world); }
    Eigen::Vector3d pixelToWorld3D(const QPointF& pixel) const override;
    QPointF pixelToWorld(const QPointF& pixel) const override { return m_worldInfo.pixelToWorld(pixel); }
    std::size_t width() const override { return static_cast<std::size_t>(m_extent.width()); }
    std::size_t height() const override { return static_cast<std::size_t>(m_extent.height()); }
    double worldWidth() const override { return m_extent.width() * m_worldInfo.scaleX; }
    double worldHeight() const override { return m_extent.height() * -m_worldInfo.scaleY; }
    QRectF worldRect() const override;

    /// These decode each tile and call `visit` with it, from several threads, in no fixed order, and return when all
    /// are done. As many tiles are decoded at a time as the memory allows. What `visit` throws is passed on.
    using TileVisitor = std::function<void(const Subimage*, const QImage&)>;
    static void forEachSubimage(std::span<const Subimage* const> tiles, const TileVisitor& visit);
    static void forEachSubimage(const Subimages& tiles, const TileVisitor& visit);
    static void forEachSubimage(const Vector& orthophotos, const TileVisitor& visit);
    static void forEachSubimagePixmap(const Vector& orthophotos,
                                      const std::function<void(const Subimage*, QPixmap)>& visit);

    void notifyModelChanged() override { Q_EMIT dofModelChanged(); }
    void notifyRenderChanged() override { Q_EMIT dofRenderChanged(false); }

Q_SIGNALS:
    void dofRenderChanged(bool resetView);
    void dofModelChanged();

private:
    void adoptTiles(Subimages tiles);
    void normalizeTileOrigin();

    Subimages m_tiles;
    WorldInfo m_worldInfo;
    QSize m_extent{0, 0};
};

Q_DECLARE_METATYPE(MorvaneDOF::Ptr)
