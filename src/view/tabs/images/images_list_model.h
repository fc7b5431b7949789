/// The photographs of the images tab, grouped by camera: positions, errors against the telemetry, reprojection errors,
/// and the check box that enables an image for processing.
#pragma once

#include "view/tabs/row_item_model.h"

#include "project/images/image_set.h"
#include "view/widgets/jobs/later_turn.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CsHandler;

/// Top-level rows are cameras, their children images. Nine columns: name, the three display axes, the 3D and angular
/// deviation of the pose from its telemetry, projections, mean reprojection error (pixels) and motion. A cell whose
/// data are missing is invalid and shows empty. Role `kSortRole` gives the value to sort by, `Qt::UserRole` the image's
/// absolute path.
///
/// A change of the images, the scene, the telemetry or the display units rebuilds the tree once, when control returns
/// to the event loop, whatever number of signals came; a change of the enabled flags only refreshes the check boxes.
/// GUI thread only.
class ImagesListModel : public AbstractItemModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 9;
    static constexpr int kSortRole = Qt::UserRole + 1;
    static constexpr int kProjectionsColumn = 6;
    static constexpr int kErrorColumn = 7;

    /// The reprojection figures of the scene's oriented views, over a million observations on a large scene: worked out
    /// at later turns of the event loop, a slice of the landmarks at each turn of its own, once the tree is built, so
    /// that the window answers between them, and at once where a cell asks for them before.
    class SceneErrors {
    public:
        struct ViewErrors {
            double mean = 0;
            double rms = 0;
            int projections = 0;
        };
        using ByView = std::map<std::uint64_t, ViewErrors>;

        /// The observations whose residuals a turn sums, a few milliseconds' work.
        static constexpr std::size_t kObservationsPerTurn = 75'000;

        SceneErrors();
        ~SceneErrors();
        /// Drops those of the scene before; `arrived` follows the figures worked out at later turns of their own.
        void start(Bundle::Ptr scene, std::function<void()> arrived);
        /// Drops the figures and the walk of a scene that has changed: a cell that asks before the next `start`, or
        /// the step that waits, works them out anew.
        void drop();
        /// Zero projections for a view that has none, or no pose.
        const ViewErrors& of(std::uint64_t viewId);

    private:
        class Walk;

        void workOutSlice();
        /// Walks what is left, or the whole scene where no walk is under way.
        void workOutAll();

        Bundle::Ptr m_scene;
        std::optional<ByView> m_byView;
        std::unique_ptr<Walk> m_walk;
        std::function<void()> m_arrived;
        LaterTurn m_soon{[this] { workOutSlice(); }};
    };

    /// Both must outlive the model. Builds the tree at once.
    ImagesListModel(const CsHandler& handler, MorvaneImageSet::Ptr images, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Of all images: unchecked also when there are none.
    Qt::CheckState checkState() const;
    /// For the image rows among `indexes`, in column 0 and with `Qt::CheckStateRole`. False when there is none.
    bool setCheckStates(const QModelIndexList& indexes, const QVariant& value, int role);
    bool setAllCheckStates(const QVariant& value, int role);

    /// Builds the tree now, and drops a rebuild that waited.
    void rebuild() override;

Q_SIGNALS:
    void stateChanged(Qt::CheckState state);

private:
    void refreshCheckStates();
    void showReprojectionErrors();

    const CsHandler& m_handler;
    MorvaneImageSet::Ptr m_images;
    SceneErrors m_errors;
};
