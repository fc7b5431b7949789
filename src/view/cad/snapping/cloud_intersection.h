/// Spatial queries over the drawn points of a cloud: KD-trees built in the background, searched on the GUI thread.
///
/// A provider offers the points that take part in picking (those a view draws, of the classes it shows). The
/// calculator copies their positions in chunks, a slice of a few milliseconds per turn of the event loop, builds one
/// tree per chunk in the background, all chunks at once, and hands the trees back to the GUI thread. Every build has
/// a generation number: a change of the data starts a new one, and results of an older one are dropped, also those
/// still in the event queue. Queries run only on trees of the current generation and never wait. GUI thread only,
/// except the workers, which touch nothing but their own copy.
#pragma once

#include "view/camera/vertices.h"
#include "view/widgets/jobs/later_turn.h"

#include <Eigen/Geometry>
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

struct PointXYZRGBL;

/// A source of points, each relative to `origin()`. It emits `dataChanged` when the set or the positions change.
class AbstractPointProvider : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isEnabled() const = 0;
    virtual std::size_t size() const = 0;
    /// `index` < `size()`.
    virtual const PointXYZRGBL* point(std::size_t index) const = 0;
    virtual Origin origin() const = 0;
    /// Absolute corners; false when there is no box.
    virtual bool boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const = 0;
    /// The positions of the points `first` to `first + count` (at most `size()`), relative to `origin()`, into `out`.
    /// A provider may do this faster than point by point.
    virtual void copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const;
    /// Readies what `copyPositions` reads, such as a list of the points, so that the copy itself takes no longer than
    /// its share. It is called before each copy; once ready, it costs nothing.
    virtual void prepareCopy() const {}
    bool isEmpty() const { return size() == 0; }

Q_SIGNALS:
    void dataChanged();
    void enabledChanged();
};

/// The half-spaces n · x + d >= 0, in the provider's frame, that bound a region to search.
using SearchRegion = std::array<Eigen::Vector4d, 6>;

class CloudIntersectionCalculator : public QObject {
    Q_OBJECT

public:
    /// The provider must outlive the calculator. Nothing is built until a build is wanted.
    explicit CloudIntersectionCalculator(AbstractPointProvider* provider);
    ~CloudIntersectionCalculator() override;

    AbstractPointProvider* provider() const { return m_provider; }
    bool isEnabled() const { return m_provider->isEnabled(); }
    /// Trees are built while wanted, and kept when no longer wanted.
    void setWanted(bool wanted);
    bool isBuilding() const { return m_pending > 0; }
    /// Every tree of the current data is there.
    bool isReady() const { return !m_trees.empty() && m_pending == 0; }
    std::uint64_t generation() const { return m_generation; }

    /// Replaces `out` by the provider indices of the points of the ready trees strictly within `radius` of the
    /// absolute `centre`, and returns whether there are any. False, with `out` untouched, when the provider is
    /// disabled or no tree is ready.
    bool radiusSearch(const Eigen::Vector3d& centre, float radius, std::set<std::size_t>& out) const;

    /// Calls `visit(index, position)` for every point of the ready trees that may lie in `region`: all that do, and
    /// some near it. Positions are relative to the provider's origin.
    void visitRegion(const SearchRegion& region,
                     const std::function<void(std::size_t, const Eigen::Vector3f&)>& visit) const;

    struct Tree;

Q_SIGNALS:
    /// The last tree of a build has arrived.
    void built();

private:
    struct Inbox;

    /// A chunk whose positions are being copied.
    struct Copying {
        std::shared_ptr<Tree> tree;
        std::size_t count = 0;
        std::size_t copied = 0;
    };

    void restart();
    void startBuild();
    void layOutChunks(std::uint64_t generation);
    void copySlice(std::uint64_t generation);
    /// Copies the next slice at a later turn of the event loop.
    void copyLater(std::uint64_t generation);
    void handOver(const std::shared_ptr<Tree>& tree, std::uint64_t generation);

    AbstractPointProvider* m_provider;
    bool m_wanted = false;
    std::uint64_t m_generation = 0;
    int m_pending = 0;
    std::vector<std::shared_ptr<Tree>> m_trees;
    std::vector<Copying> m_copying;
    /// The lay-out of the chunks, at a turn of its own, and the build that it is for.
    LaterTurn m_layOut{[this] { layOutChunks(m_layingOut); }};
    std::uint64_t m_layingOut = 0;
    /// The next slice of the copy, and the build that it is for.
    LaterTurn m_nextSlice{[this] { copySlice(m_slicing); }};
    std::uint64_t m_slicing = 0;
    std::shared_ptr<Inbox> m_inbox;
};
