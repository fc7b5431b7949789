/*
 * Shows the scene as a two-level tree: one row for each camera of the prior intrinsics, and below
 * it the views that use that camera. A rebuild clears the rows, restarts the reprojection figures
 * over the present scene and then creates the rows, which keep only ids and look everything else
 * up in the image set's bundle when a cell is computed. The rows share the model's one `m_errors`,
 * which sums residuals in slices at later turns of the event loop, or all at once when a cell asks
 * first. Figures that arrive by slices are announced through `showReprojectionErrors`. Changes of
 * the enabled flags go to the image set, and `refreshCheckStates` brings the check boxes up to
 * date without a rebuild.
 */
#include "view/tabs/images/images_list_model.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "image/camera/pinhole.h"
#include "sfm/bundle/bundle_operations.h"

#include <QBrush>
#include <QCoreApplication>

#include <Eigen/Geometry>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

QString fixed(double value, int decimals) {
    return plainNumber(value, decimals);
}

/// Make, model, lens, focal length and image size, as far as they are known.
QString cameraDisplayName(const CameraIntrinsicParameters& camera) {
    QStringList parts;
    for (const QString& text : {camera.cameraName(), camera.lensName()})
        if (!text.isEmpty())
            parts << text;
    // A focal length of zero or one that is not finite counts as unknown and is left out; the
    // image size is written in any case.
    if (std::isfinite(camera.focal_length) && camera.focal_length != 0)
        parts << numberWithUnit(significantNumber(camera.focal_length), "mm");
    parts << QString("%1x%2").arg(camera.image_size.width()).arg(camera.image_size.height());
    return parts.join(' ');
}

// The casts are independent tests, not alternatives: a model that is several of these types gets
// the part of each. Parameters from `p[3]` on are read only after a cast has shown the type that
// has them, and `p[6]` is k4 for a fisheye model but t1 for a Brown one. A null model, or one that
// is not a pinhole, gives an empty text.
QString cameraParameters(const CameraModel* model) {
    const auto number = [](double value) { return significantNumber(value, QLocale::FloatingPointShortest); };
    QString text;
    if (const auto* pinhole = dynamic_cast<const Pinhole*>(model)) {
        const std::span<const double> p = pinhole->parameters();
        text += QString("f:%1 ppx:%2 ppy:%3 ").arg(number(p[0]), number(p[1]), number(p[2]));
        if (dynamic_cast<const PinholeRadialK1*>(model))
            text += QString("k1:%1 ").arg(number(p[3]));
        if (dynamic_cast<const PinholeRadialK3*>(model))
            text += QString("k2:%1 k3:%2 ").arg(number(p[4]), number(p[5]));
        if (dynamic_cast<const PinholeFisheye*>(model))
            text += QString("k4:%1 ").arg(number(p[6]));
        if (dynamic_cast<const PinholeBrownT2*>(model))
            text += QString("t1:%1 t2:%2 ").arg(number(p[6]), number(p[7]));
    }
    return text.trimmed();
}

using ViewErrors = ImagesListModel::SceneErrors::ViewErrors;
using SceneErrors = ImagesListModel::SceneErrors;

// For a unit quaternion the vector part has length sin(a/2) and the scalar part is cos(a/2), so
// twice their arctangent is the angle. The absolute value is needed because q and -q are the same
// rotation: a quarter turn has 0.707 and 0.707, which gives 2 * 45 = 90 degrees, but with w =
// -0.707 it would come out as 270. The result lies between 0 and 180.
double rotationAngleDegrees(const Eigen::Matrix3d& relative) {
    const Eigen::Quaterniond q(relative);
    const double n = q.vec().norm();
    return n == 0 ? 0 : 2 * std::atan2(n, std::abs(q.w())) * 180 / M_PI;
}

QString axisDeviation(const CsHandler& handler, const Eigen::Vector3d& d, int decimals) {
    return QString("%1:%2 %3:%4 %5:%6")
        .arg(handler.axisAbbreviation(1), fixed(handler.toAxis1(d.x(), d.y()), decimals), handler.axisAbbreviation(2),
             fixed(handler.toAxis2(d.x(), d.y()), decimals), handler.axisAbbreviation(3),
             fixed(handler.toAxis3(d.x(), d.y(), d.z()), decimals));
}

// Holds the view's id and not a pointer into the scene, so a scene that is replaced before the
// rebuild leaves nothing dangling here. The handler, the image set and the errors are references
// and must outlive the row.
class ImageRow final : public AbstractRowItem {
public:
    ImageRow(AbstractRowItem* parent, const CsHandler& handler, MorvaneImageSet& images, std::uint64_t viewId,
             SceneErrors& errors)
        : AbstractRowItem(parent), m_handler(handler), m_images(images), m_viewId(viewId), m_errors(errors) {}

    std::uint64_t viewId() const { return m_viewId; }
    int columnCount() const override { return ImagesListModel::kColumns; }
    Qt::ItemFlags flags() const override { return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled; }

    // Only the check box of the name column can be edited. The cell is invalidated before the flag
    // is set, so that whatever reads the row in answer to the change computes it afresh.
    // `Qt::PartiallyChecked` counts as off.
    bool setData(int column, int role, const QVariant& value) override {
        if (column != 0 || role != Qt::CheckStateRole)
            return false;
        invalidate(0, Qt::CheckStateRole);
        m_images.metadata(m_viewId)->setEnabled(value.toInt() == Qt::Checked);
        return true;
    }

protected:
    QVariant computeData(int column, int role) const override;

private:
    QVariant nameCell(int role) const;
    // The sort role gets the number itself, since as texts "10.00" would come before "9.00".
    QVariant displayed(int role, double value, int decimals = 2) const {
        return role == ImagesListModel::kSortRole ? QVariant(value) : QVariant(fixed(value, decimals));
    }

    const CsHandler& m_handler;
    MorvaneImageSet& m_images;
    std::uint64_t m_viewId;
    SceneErrors& m_errors;
};

QVariant ImageRow::nameCell(int role) const {
    const Bundle& bundle = *m_images.bundle();
    switch (role) {
    case Qt::DisplayRole:
    case ImagesListModel::kSortRole:
        return m_images.imageName(m_viewId);
    case Qt::ToolTipRole:
        return m_images.imagePath(m_viewId);
    case Qt::ForegroundRole:
        // Grey marks an image left out of an orientation. While no view at all is oriented, none
        // is greyed.
        if (bundle.hasOrientedViews() && !bundle.isViewOriented(m_viewId))
            return QBrush(Qt::gray, Qt::SolidPattern);
        return {};
    case Qt::CheckStateRole:
        return m_images.metadata(m_viewId)->isEnabled() ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

QVariant ImageRow::computeData(int column, int role) const {
    const Bundle& bundle = *m_images.bundle();
    // The row may be older than the scene, until the waiting rebuild runs; a view that is gone
    // shows empty cells.
    const auto view = bundle.views.find(m_viewId);
    if (view == bundle.views.end())
        return {};
    // Answered before the column is looked at, so that the path can be had from an index in any
    // column. Camera rows give nothing for this role, which is how the tab tells the two kinds of
    // row apart.
    if (role == Qt::UserRole)
        return m_images.imagePath(m_viewId);
    if (column == 0)
        return nameCell(role);
    const bool valueRole = role == Qt::DisplayRole || role == ImagesListModel::kSortRole;
    const auto pose = bundle.poses.find(view->second.id_pose);
    const auto prior = bundle.poses_prior.find(view->second.id_pose);
    const bool hasPose = pose != bundle.poses.end();
    const bool hasPrior = prior != bundle.poses_prior.end();
    const bool oriented = bundle.isPoseAndIntrinsicDefined(view->second);
    // Lengths are divided by the factor of the first axis, whose unit the headings of columns 4
    // and 8 show: with a factor of 0.5, a length of 3 is shown as 6.00.
    const double unit = m_handler.axis(1).unitFactor;
    switch (column) {
    case 1:
    case 2:
    case 3: {
        if (!valueRole)
            return {};
        // The three columns never mix sources within a scene. Once any view is oriented they hold
        // adjusted centres, and an image without a pose stays empty instead of falling back on its
        // telemetry; before that they hold the telemetry.
        std::optional<Eigen::Vector3d> position;
        if (bundle.hasOrientedViews() && hasPose)
            position = pose->second.center();
        else if (!bundle.hasOrientedViews() && hasPrior)
            position = prior->second.position;
        if (!position)
            return {};
        return displayed(role, m_handler.toAxis(column, position->x(), position->y(), position->z()));
    }
    case 4: {
        if (!hasPose || !hasPrior)
            return {};
        // Telemetry minus adjusted centre, so the signs in the tooltip point from the adjusted
        // position to the measured one. A difference of (3, 4, 0) shows as 5.00 where the unit
        // factor is 1.
        const Eigen::Vector3d d = prior->second.center() - pose->second.center();
        if (role == Qt::ToolTipRole)
            return axisDeviation(m_handler, d, 3);
        return valueRole ? displayed(role, d.norm() / unit) : QVariant();
    }
    case 5:
        if (!hasPose || !hasPrior || !valueRole)
            return {};
        // The product of one rotation with the inverse of the other is what separates them: the
        // identity, and so 0 degrees, where they agree.
        return displayed(role, rotationAngleDegrees(prior->second.rotation() * pose->second.rotation().transpose()));
    case 6:
        if (!oriented || !valueRole)
            return {};
        // The count goes out as an integer for both roles, so it is shown without decimals and
        // sorts as a number.
        return m_errors.of(m_viewId).projections;
    case 7: {
        // An image without observations has no error to show, and must not sort on NaN.
        const ViewErrors& errors = m_errors.of(m_viewId);
        if (!oriented || errors.projections == 0)
            return {};
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("ImagesListModel", "error_tooltip").arg(fixed(errors.rms, 2));
        return valueRole ? displayed(role, errors.mean) : QVariant();
    }
    case 8: {
        if (!hasPose || !pose->second.hasMotion())
            return {};
        const Eigen::Vector3d v = pose->second.motion().velocity;
        if (role == Qt::ToolTipRole)
            return axisDeviation(m_handler, v, 4);
        return valueRole ? displayed(role, v.norm() / unit) : QVariant();
    }
    default:
        return {};
    }
}

// Enabled but neither selectable nor checkable, and with data in column 0 only. The name is that
// of the prior intrinsics; the tooltip gives the adjusted parameters where there are some,
// otherwise the prior ones.
class CameraRow final : public AbstractRowItem {
public:
    CameraRow(MorvaneImageSet& images, std::uint64_t cameraId) : m_images(images), m_cameraId(cameraId) {}

    Qt::ItemFlags flags() const override { return Qt::ItemIsEnabled; }

protected:
    QVariant computeData(int column, int role) const override {
        const Bundle& bundle = *m_images.bundle();
        const auto prior = bundle.intrinsics_prior.find(m_cameraId);
        if (column != 0 || prior == bundle.intrinsics_prior.end())
            return {};
        if (role == Qt::DisplayRole)
            return cameraDisplayName(prior->second);
        if (role == Qt::ToolTipRole) {
            const auto adjusted = bundle.intrinsics.find(m_cameraId);
            const auto& camera = adjusted != bundle.intrinsics.end() ? adjusted->second : prior->second;
            return cameraParameters(camera.camera.get());
        }
        return {};
    }

private:
    MorvaneImageSet& m_images;
    std::uint64_t m_cameraId;
};

} // namespace

ImagesListModel::ImagesListModel(const CsHandler& handler, MorvaneImageSet::Ptr images, QObject* parent)
    : AbstractItemModel(parent), m_handler(handler), m_images(std::move(images)) {
    // Lets the argument of `stateChanged` travel through queued connections as well.
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    rebuild();
    // A walk over the scene that has changed is dropped at once, before the rebuild starts one over the new scene.
    const auto sceneChanged = [this] {
        m_errors.drop();
        scheduleRebuild();
    };
    connect(m_images.get(), &MorvaneImageSet::rawFilesModelChanged, this, sceneChanged);
    connect(m_images.get(), &MorvaneImageSet::metadataChanged, this, &ImagesListModel::refreshCheckStates);
    connect(m_images.get(), &MorvaneImageSet::bundleChanged, this, sceneChanged);
    // Axis names and units stand in the headings too, which a rebuild of the rows does not
    // announce.
    connect(&handler, &CsHandler::changed, this, [this] {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
        scheduleRebuild();
    });
    // The reprojection figures do not depend on the telemetry, so there is no need to drop them
    // before the rebuild does.
    connect(m_images.get(), &MorvaneImageSet::telemetryChanged, this, &ImagesListModel::scheduleRebuild);
}

int ImagesListModel::columnCount(const QModelIndex& /*parent*/) const {
    return kColumns;
}

void ImagesListModel::rebuild() {
    AbstractItemModel::rebuild();
    beginResetModel();
    m_roots.clear();
    const Bundle& bundle = *m_images->bundle();
    // Started after the old rows are gone and before new ones exist, so that no row can read the
    // figures of the scene before.
    m_errors.start(m_images->bundle(), [this] { showReprojectionErrors(); });
    // A camera without images still gets its row, whereas a view whose intrinsics have no prior
    // gets none.
    for (const auto& [cameraId, camera] : bundle.intrinsics_prior) {
        auto row = std::make_unique<CameraRow>(*m_images, cameraId);
        for (const auto& [viewId, view] : bundle.views)
            if (view.id_intrinsic == cameraId)
                row->appendChild(std::make_unique<ImageRow>(row.get(), m_handler, *m_images, viewId, m_errors));
        m_roots.push_back(std::move(row));
    }
    endResetModel();
    Q_EMIT stateChanged(checkState());
}

/// No cell has asked for the errors yet, or they would be in already: the views only have to fetch them.
void ImagesListModel::showReprojectionErrors() {
    for (std::size_t row = 0; row < m_roots.size(); ++row) {
        const int images = int(m_roots[row]->children().size());
        if (images == 0)
            continue;
        // One signal for each camera, because the two corners of a changed range must have the
        // same parent. A camera without images was skipped above, as its last row would be -1.
        const QModelIndex camera = index(int(row), 0);
        Q_EMIT dataChanged(index(0, kProjectionsColumn, camera), index(images - 1, kErrorColumn, camera));
    }
}

/// Each oriented view's residuals over the landmarks that it observes, summed in the order of the landmarks' ids, a
/// slice of them at a time: a scene of 300 photographs has a million observations, whose residuals are computed on
/// several threads.
class SceneErrors::Walk {
public:
    // Keeps only a reference: `SceneErrors::m_scene` holds the scene for as long as the walk
    // lives.
    explicit Walk(const Bundle& scene) : m_scene(scene), m_residuals(scene, ObservedViews::Oriented) {}

    /// True once every landmark has been walked.
    bool walk(std::size_t observations) {
        m_residuals.walk(observations, [this](std::uint64_t viewId, const Eigen::Vector2d& residual) {
            Sums& view = m_sums[viewId];
            const double r = residual.norm();
            view.lengths += r;
            view.squares += r * r;
            ++view.count;
        });
        return m_residuals.done();
    }

    ByView byView() {
        ByView errors;
        for (const auto& [id, view] : m_scene.views)
            if (m_scene.isPoseAndIntrinsicDefined(view)) {
                // Residuals of (3, 4) and (0, 1) have lengths 5 and 1: the mean is 6 / 2 = 3 and
                // the rms the root of 26 / 2, about 3.61. An oriented view without observations
                // divides zero by zero and gets NaN for both, so a reader must look at
                // `projections` first.
                const Sums found = m_sums[id];
                const double n = double(found.count);
                errors[id] = {found.lengths / n, std::sqrt(found.squares / n), found.count};
            }
        return errors;
    }

private:
    struct Sums {
        double lengths = 0;
        double squares = 0;
        int count = 0;
    };

    const Bundle& m_scene;
    ReprojectionResidualWalk m_residuals;
    std::unordered_map<std::uint64_t, Sums> m_sums;
};

// Constructor and destructor are defined here, where `Walk` is complete, because the `unique_ptr`
// to it has to be able to delete it.
SceneErrors::SceneErrors() = default;

SceneErrors::~SceneErrors() = default;

void SceneErrors::start(Bundle::Ptr scene, std::function<void()> arrived) {
    // Must come before the scene is replaced, since a walk under way still refers to the old one.
    drop();
    m_scene = std::move(scene);
    m_arrived = std::move(arrived);
    m_soon.start();
}

void SceneErrors::drop() {
    m_walk.reset();
    m_byView.reset();
}

// One turn's work. An unfinished walk asks for another turn, a finished one leaves its figures and
// announces them, and one that throws is discarded without an announcement. At 75,000 a turn,
// 200,000 observations take about three turns.
void SceneErrors::workOutSlice() {
    if (m_byView)
        return;
    try {
        if (!m_scene->hasOrientedViews()) {
            // An empty map is not the same as no map: it says that the work is done, so `of`
            // answers zero projections without starting a walk.
            m_byView.emplace();
        } else {
            if (!m_walk)
                m_walk = std::make_unique<Walk>(*m_scene);
            if (!m_walk->walk(kObservationsPerTurn)) {
                m_soon.start();
                return;
            }
            m_byView = m_walk->byView();
            m_walk.reset();
        }
    } catch (const std::exception&) {
        // Worked out again where a cell asks, which reports the error there.
        m_walk.reset();
        return;
    }
    // Called once `m_byView` is set, or the cells fetched in answer would set off the whole walk
    // again. It stands outside the `try`, so that an exception from a listener is not taken for a
    // failed walk.
    m_arrived();
}

// Goes on from the slices already summed where there are some. `m_arrived` is not called, since
// the cell that asked gets its figure straight away.
void SceneErrors::workOutAll() {
    m_soon.stop();
    if (!m_scene->hasOrientedViews()) {
        m_byView.emplace();
        return;
    }
    if (!m_walk)
        m_walk = std::make_unique<Walk>(*m_scene);
    // Moved to a local first: if the walk throws, the half-summed one is destroyed with it, and
    // the next cell that asks starts from nothing.
    const std::unique_ptr<Walk> walk = std::move(m_walk);
    walk->walk(std::numeric_limits<std::size_t>::max());
    m_byView = walk->byView();
}

// The reference points into the present figures, or to a shared zero entry, and holds only until
// the next `drop` or `start`.
const ViewErrors& SceneErrors::of(std::uint64_t viewId) {
    if (!m_byView)
        workOutAll();
    static const ViewErrors kNone;
    const auto found = m_byView->find(viewId);
    return found != m_byView->end() ? found->second : kNone;
}

bool ImagesListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && itemOf(index)->setData(index.column(), role, value)) {
        Q_EMIT dataChanged(index, index, {role});
        return true;
    }
    return QAbstractItemModel::setData(index, value, role);
}

QVariant ImagesListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QString withUnit("%1 [%2]");
    switch (section) {
    case 0:
        return tr("image_name");
    case 1:
    case 2:
    case 3:
        // Columns 1 to 3 are also the handler's axis numbers, here as in `computeData`.
        return withUnit.arg(m_handler.axisLabel(section), m_handler.axisUnit(section));
    case 4:
        return withUnit.arg(tr("error_3d"), m_handler.axisUnit(1));
    case 5:
        return withUnit.arg(tr("error_angle"), "deg");
    case 6:
        return tr("projections");
    case 7:
        return withUnit.arg(tr("error"), "px");
    case 8:
        return withUnit.arg(tr("motion"), m_handler.axisUnit(1));
    default:
        return {};
    }
}

Qt::CheckState ImagesListModel::checkState() const {
    std::size_t checked = 0;
    std::size_t images = 0;
    for (const auto& camera : m_roots)
        for (const auto& image : camera->children()) {
            ++images;
            checked += image->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
        }
    // Tested first, because without images 0 == 0 would otherwise read as all checked. One checked
    // of three gives `Qt::PartiallyChecked`.
    if (checked == 0)
        return Qt::Unchecked;
    return checked == images ? Qt::Checked : Qt::PartiallyChecked;
}

// The indexes must be this model's own, not those of a proxy. A selected row brings an index for
// each column, so the test for column 0 also keeps an image from being listed several times;
// camera rows fall out at the cast. The ids go to the image set in a single call.
bool ImagesListModel::setCheckStates(const QModelIndexList& indexes, const QVariant& value, int role) {
    std::vector<std::uint64_t> viewIds;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && index.column() == 0 && role == Qt::CheckStateRole)
            if (auto* image = dynamic_cast<ImageRow*>(itemOf(index))) {
                image->invalidate(0, role);
                viewIds.push_back(image->viewId());
            }
    if (viewIds.empty())
        return false;
    m_images->setImagesEnabled(viewIds, value.toInt() == Qt::Checked);
    return true;
}

bool ImagesListModel::setAllCheckStates(const QVariant& value, int role) {
    if (role == Qt::CheckStateRole)
        m_images->setAllImagesEnabled(value.toInt() == Qt::Checked);
    return true;
}

// No reset, so the selection and the expanded rows of the views stay as they are. Every row is
// invalidated before the overall state is worked out at the end, which reads them all again.
void ImagesListModel::refreshCheckStates() {
    for (std::size_t row = 0; row < m_roots.size(); ++row) {
        const auto& images = m_roots[row]->children();
        for (const auto& image : images)
            image->invalidate(0, Qt::CheckStateRole);
        if (images.empty())
            continue;
        const QModelIndex camera = index(int(row), 0);
        Q_EMIT dataChanged(index(0, 0, camera), index(int(images.size()) - 1, 0, camera), {Qt::CheckStateRole});
    }
    Q_EMIT stateChanged(checkState());
}
