/*
 * Presents the ground control points as a tree of two levels: a row for each surveyed point, and
 * below it the photographs in which it is marked. `rebuild` creates all rows anew from the bundle,
 * and changes to the bundle, the image set or the coordinate system schedule another rebuild. The
 * rows keep ids and references instead of finished texts, and work out a cell from the bundle when
 * it is asked for. Errors are shown only for a scene that has been placed in the survey's frame.
 */
#include "view/tabs/images/gcps_list_model.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "project/images/image_set.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/sfm_data.h"

#include <QApplication>
#include <QBrush>
#include <QFileInfo>
#include <QPalette>

#include <memory>
#include <optional>

namespace {

// A count of 0 or more selects the plural form and replaces "%n" in the text; -1 leaves the text
// as it is.
QString tr(const char* key, int count = -1) {
    return QCoreApplication::translate("GCPsListModel", key, nullptr, count);
}

QString targetName(const AbstractGCPParameters* parameters) {
    // A point without parameters is treated as a manual tag, which has no case of its own and so
    // ends up as "other".
    switch (parameters ? parameters->kind() : AbstractGCPParameters::Kind::ManualTag) {
    case AbstractGCPParameters::Kind::Circle:
        return tr("circleGCP");
    case AbstractGCPParameters::Kind::AprilTag:
        return tr("aprilGCP");
    case AbstractGCPParameters::Kind::SquareTag:
        return tr("squareGCP");
    default:
        return tr("other");
    }
}

// The row of a surveyed point. It keeps only the point's id and looks the prior up for each cell,
// so it depends on the bundle still holding that id.
class PointRow final : public AbstractRowItem {
public:
    /// Without `placed` the scene stands in a frame of its own, where the estimates cannot be compared.
    /// `onlyMark` is the one photograph whose mark the point has, where it needs a second to be located.
    PointRow(const CsHandler& handler, const Bundle& bundle, std::uint64_t gcpId, bool placed,
             std::optional<std::uint64_t> onlyMark)
        : m_handler(handler), m_bundle(bundle), m_gcpId(gcpId), m_placed(placed), m_onlyMark(onlyMark) {}

    int columnCount() const override { return GCPsListModel::kColumns; }

protected:
    QVariant computeData(int column, int role) const override {
        const BundleGroundControlPointPrior& prior = m_bundle.ground_control_points_prior.at(m_gcpId);
        // Tested before the column, so the shade covers the whole row. `control` marks the points
        // that carry the validation text as their tip, not the ordinary ground control points.
        if (role == Qt::BackgroundRole)
            return prior.control ? QApplication::palette().brush(QPalette::AlternateBase) : QVariant();
        switch (column) {
        case 0:
            // The number counts the child rows, that is the enabled marks in photographs of the
            // bundle, not all observations of the point.
            if (role == Qt::DisplayRole)
                return QString("%1 (%2)").arg(prior.name, tr("gcp_projections", int(children().size())));
            if (role == Qt::ToolTipRole)
                return prior.control ? tr("validation_text") : tr("gcp_text");
            return {};
        case 1:
            return role == Qt::DisplayRole ? targetName(prior.parameters.get()) : QVariant();
        case 2:
        case 3:
        case 4: {
            if (role != Qt::DisplayRole)
                return {};
            const Eigen::Vector3d& p = prior.position;
            // Columns 2, 3 and 4 show axes 1, 2 and 3, the same shift as in `headerData`, so a
            // value and its heading agree. All three coordinates are passed because the handler
            // decides which of them an axis shows.
            return plainNumber(m_handler.toAxis(column - 1, p.x(), p.y(), p.z()), 2);
        }
        case 5:
            return errorCell(prior, role);
        default:
            return {};
        }
    }

private:
    // The order of the cases matters: a point without a finite estimate may still need a second
    // mark, an estimate in an unplaced scene cannot be compared, and only then is there a distance
    // to show.
    QVariant errorCell(const BundleGroundControlPointPrior& prior, int role) const {
        const auto estimated = m_bundle.ground_control_points.find(m_gcpId);
        if (estimated == m_bundle.ground_control_points.end() || !estimated->second.position.allFinite())
            return oneMarkCell(role);
        if (!m_placed)
            return role == Qt::DisplayRole ? tr("n_a") : QVariant();
        // Divided by the unit factor of the first axis, whose unit is printed after the number. A
        // difference of (3, 4, 0) gives 5 with a factor of 1, and 10 with a factor of 0.5.
        const Eigen::Vector3d e = (prior.position - estimated->second.position) / m_handler.axis(1).unitFactor;
        if (role == Qt::DisplayRole)
            return numberWithUnit(e.norm(), 3, m_handler.axisUnit(1));
        if (role != Qt::ToolTipRole)
            return {};
        // The differences along the columns' axes, in their order and sense, as the summary of the georeferencing
        // gives them.
        const Eigen::Vector3d d = prior.position - estimated->second.position;
        // `toAxis` gets the undivided difference, just as it gets the undivided positions for
        // columns 2 to 4.
        QStringList parts;
        for (int axis = 1; axis <= 3; ++axis)
            parts << QString("%1:%2").arg(m_handler.axisAbbreviation(axis),
                                          plainNumber(m_handler.toAxis(axis, d.x(), d.y(), d.z()), 3));
        return parts.join(' ');
    }

    /// For a point that the adjustment could not use as it is marked in one photograph only, what it needs.
    QVariant oneMarkCell(int role) const {
        // A point without a single mark stays blank, as does one that has several marks but no
        // estimate.
        if (!m_onlyMark || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        if (role == Qt::DisplayRole)
            return tr("needs_second_photograph");
        return tr("needs_second_photograph_tip").arg(QFileInfo(m_bundle.views.at(*m_onlyMark).image_path).fileName());
    }

    // Both references are borrowed. The model that owns the rows holds the bundle; the handler
    // must outlive the model.
    const CsHandler& m_handler;
    const Bundle& m_bundle;
    std::uint64_t m_gcpId;
    bool m_placed;
    std::optional<std::uint64_t> m_onlyMark;
};

/// `error` is the distance in pixels between the mark and the surveyed point seen through the camera, or nothing when
/// that point falls outside the image.
class ImageRow final : public AbstractRowItem {
public:
    ImageRow(AbstractRowItem* parent, QString imagePath, std::optional<double> error)
        : AbstractRowItem(parent), m_imagePath(std::move(imagePath)), m_error(error) {}

    int columnCount() const override { return GCPsListModel::kColumns; }

protected:
    QVariant computeData(int column, int role) const override {
        // The error cell has a tip of its own and must be tested first, since the next test hands
        // every other tip, and the shade, over to the point's row.
        if (role == Qt::ToolTipRole && column == 5 && m_error)
            return tr("mark_error_tip");
        if (role == Qt::BackgroundRole || role == Qt::ToolTipRole)
            return parent()->data(column, role);
        if (role != Qt::DisplayRole)
            return {};
        if (column == 0)
            return m_imagePath;
        if (column == 5 && m_error)
            return numberWithUnit(*m_error, 2, tr("px"));
        return {};
    }

private:
    QString m_imagePath;
    std::optional<double> m_error;
};

std::optional<double> markError(const Bundle& bundle, const multiview::sfm::SfM_Data& scene, std::uint64_t viewId,
                                const Eigen::Vector3d& surveyed, const Eigen::Vector2d& mark) {
    const View& view = bundle.views.at(viewId);
    // A photograph without a pose or a camera model cannot show where the point should appear, so
    // it has no error.
    if (!bundle.isPoseAndIntrinsicDefined(view))
        return {};
    const auto camera = multiview::sfm::posedCamera(scene, multiview::Index(viewId));
    const Eigen::Vector2d residual = camera.residualInMotion(surveyed, mark);
    const auto model = bundle.cameraModel(view.id_intrinsic);
    // The residual is the mark minus the projected point, so subtracting it from the mark gives
    // the projection. For a mark at (100, 50) and a residual of (3, 4) that is (97, 46), and the
    // error is 5 pixels. The test for the front is needed as well, because a point behind the
    // camera can also project into the image.
    if (!model || !CameraModel::isInFront(camera.pose.apply(surveyed)) || !model->contains(mark - residual))
        return {};
    return residual.norm();
}

} // namespace

GCPsListModel::GCPsListModel(const CsHandler& handler, Bundle::Ptr bundle, QObject* parent)
    : AbstractItemModel(parent), m_handler(handler), m_bundle(std::move(bundle)) {
    rebuild();
    connect(m_bundle.get(), &Bundle::bundleChanged, this, &GCPsListModel::scheduleRebuild);
    connect(m_bundle.get(), &Bundle::posesPriorChanged, this, &GCPsListModel::scheduleRebuild);
    // The headings name the axes and their units, so they change together with the cells when the
    // coordinate system does.
    connect(&handler, &CsHandler::changed, this, [this] {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
        scheduleRebuild();
    });
}

// The other constructor runs first, while `m_images` is still null, and builds its rows from the
// whole bundle. The second `rebuild` is needed to take the image set into account.
GCPsListModel::GCPsListModel(const CsHandler& handler, std::shared_ptr<const MorvaneImageSet> images, QObject* parent)
    : GCPsListModel(handler, images->bundle(), parent) {
    m_images = std::move(images);
    connect(m_images.get(), &MorvaneImageSet::metadataChanged, this, &GCPsListModel::scheduleRebuild);
    rebuild();
}

int GCPsListModel::columnCount(const QModelIndex& /*parent*/) const {
    return kColumns;
}

void GCPsListModel::rebuild() {
    AbstractItemModel::rebuild();
    // Views must be told before the rows are destroyed, as their indexes refer to them; they may
    // read again only after `endResetModel`.
    beginResetModel();
    m_roots.clear();
    const Bundle& bundle = *m_bundle;
    const bool anyOriented = bundle.hasOrientedViews();
    const bool placed = anyOriented && !isSceneInOwnFrame(bundle);
    // The conversion is skipped when no photograph is oriented. The empty scene is then never
    // read, because `placed` is false as well.
    const auto scene =
        anyOriented ? MorvaneIfaceSfmCommon::bundleToSfmData(QDir(), bundle) : multiview::sfm::SfM_Data();
    // With an image set, only the photographs in use count for finding points marked once: a point
    // marked in two photographs, one of them not in use, is then reported as needing another.
    const std::vector<OneMarkPoint> once =
        oneMarkPoints(m_images ? *photographsInUse(bundle, *m_images, false) : bundle, bundle.ground_control_points);
    for (const auto& [gcpId, prior] : bundle.ground_control_points_prior) {
        const auto only = std::ranges::find(once, gcpId, &OneMarkPoint::gcpId);
        auto row = std::make_unique<PointRow>(m_handler, bundle, gcpId, placed,
                                              only == once.end() ? std::nullopt : std::optional(only->viewId));
        // Only points with an entry here can have photographs below them. Of three observations,
        // one disabled and one in a view that the bundle lacks, a single row remains, and the
        // point's title counts 1. The check of the view also lets the `at` calls below succeed.
        if (const auto estimated = bundle.ground_control_points.find(gcpId);
            estimated != bundle.ground_control_points.end())
            for (const auto& [viewId, observation] : estimated->second.observations)
                if (observation.enabled && bundle.views.contains(viewId)) {
                    const auto error =
                        placed ? markError(bundle, scene, viewId, prior.position, observation.position) : std::nullopt;
                    // The child keeps a plain pointer to its parent. It stays valid when `row` is
                    // moved into `m_roots`, as the move passes on ownership and leaves the object
                    // in place.
                    row->appendChild(std::make_unique<ImageRow>(row.get(), bundle.views.at(viewId).image_path, error));
                }
        m_roots.push_back(std::move(row));
    }
    endResetModel();
}

QVariant GCPsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Must precede the next test, which turns away every role but the display role.
    if (orientation == Qt::Horizontal && section == 5 && role == Qt::ToolTipRole)
        return tr("error_tip");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("gcp");
    case 1:
        return tr("type");
    case 2:
    case 3:
    case 4:
        return QString("%1 [%2]").arg(m_handler.axisLabel(section - 1), m_handler.axisUnit(section - 1));
    case 5:
        return QString("%1").arg(tr("error"));
    default:
        return {};
    }
}
