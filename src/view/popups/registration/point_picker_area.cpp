/*
 * Shows one chosen object in a private project and keeps that project's CAD points in step with
 * the source's points for the side. A point drawn with the tool changes the drawing,
 * `takePointsFromGeometry` hands the whole drawing to the source, and the source's `pointsChanged`
 * brings it back through `rebuildCadPoints`; `m_rebuilding` breaks that circle. A new choice in
 * the box runs `showObject`, which swaps the object but leaves the source's points alone. The
 * constructor depends on its order: the view comes before the options that connect to it, and the
 * box is filled before its signal is connected.
 */
#include "view/popups/registration/point_picker_area.h"

#include "project/cad/geometry_data.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/tools/controller.h"
#include "view/render/render_area.h"
#include "view/widgets/controls/grouped_combo_box.h"
#include "view/widgets/heightmap/heightmap_button.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int kSmallestPointSize = 1;
constexpr int kLargestPointSize = 10;
constexpr int kPointSizeTicks = 2;
/// Pixels of the slider for each point size, so that a size can be picked where the longer languages wrap their
/// label beside it.
constexpr int kSliderPixelsPerSize = 6;
/// Characters of an object's name that its list shows at the least.
constexpr int kShortestShownName = 16;

// The texts are looked up in the dialog's translation context, so a new key belongs there;
// `translate` returns the key itself when it finds no text.
QString areaText(const char* key) {
    return QCoreApplication::translate("ManualPairwiseRegistrationDialog", key);
}

// The box keeps each object as a shared pointer of its own type, and `value` gives a null pointer
// when asked for the other type, so two tries tell a cloud from a mesh. The result owns nothing:
// it is good only as long as the box's row or a project holds the object.
MorvaneCloud* objectOf(const QVariant& data) {
    if (const auto cloud = data.value<MorvanePointCloud::Ptr>())
        return cloud.get();
    if (const auto mesh = data.value<MorvaneMesh::Ptr>())
        return mesh.get();
    return nullptr;
}

// Listeners are told only when the flag really changes. The object is the project's own, so the
// change is not confined to this view.
void setShown(MorvaneRenderedObject& object) {
    if (!object.isRendered()) {
        object.setRendered(true);
        object.notifyRenderChanged();
    }
}

} // namespace

PointPickerWidgetArea::PointPickerWidgetArea(int side, const CsHandler& csHandler,
                                             const std::shared_ptr<MorvaneProject>& project, PointDataSource& source,
                                             QWidget* parent)
    : QWidget(parent),
      m_side(side),
      m_csHandler(csHandler),
      m_project(project),
      m_source(source),
      m_shown(std::make_shared<MorvaneProject>()) {
    m_controller = std::make_shared<cad::Controller>(m_shown);
    connect(m_controller.get(), &cad::Controller::started, this, &PointPickerWidgetArea::onControllerStarted);

    m_view = new QvRenderArea(&csHandler, m_shown, &m_viewModel);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cadLayer = new QvCadLayer(m_view, m_controller);
    m_view->enablePointClouds();
    m_view->enableMeshes();
    const MorvaneGeometryData* drawing = m_shown->geometryData().get();
    connect(drawing, &MorvaneGeometryData::geomDataModelChanged, this, &PointPickerWidgetArea::takePointsFromGeometry);
    connect(m_shown.get(), &MorvaneProject::geomDataRenderedChanged, m_view, &QvRenderArea::renderGeomData);
    connect(m_shown.get(), &MorvaneProject::geomDataModelChanged, m_view, &QvRenderArea::rerenderGeomData);
    connect(&source, &PointDataSource::pointsChanged, this, &PointPickerWidgetArea::rebuildCadPoints);

    m_objects = new GroupedComboBox;
    m_objects->setObjectName("objects");
    // The names that the program gives are long: the list must not hold the dialog wider than a laptop's screen, and
    // squeeze the options beside it.
    m_objects->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_objects->setMinimumContentsLength(kShortestShownName);
    fillObjects();
    selectInitialObject();
    // Connected after the filling and the first choice, which could otherwise run `showObject` too
    // early; the call further down shows the chosen object once, when the layout stands.
    connect(m_objects, qOverload<int>(&QComboBox::currentIndexChanged), this, &PointPickerWidgetArea::showObject);

    auto* sourceGroup = new QGroupBox(areaText("source_data"));
    (new QHBoxLayout(sourceGroup))->addWidget(m_objects);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sourceGroup, 3);
    bottom->addWidget(makeOptions(), 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    layout->addLayout(bottom);

    showObject();
    m_controller->toolProperties().point.displayHeight = false;
    if (!m_project->pointClouds().empty()) {
        // A type is offered as soon as one cloud of the whole project has its values, whether or
        // not it is the shown one, so the button needs no update when the choice changes.
        const auto& all = m_project->pointClouds();
        const auto any = [&](auto has) { return std::ranges::any_of(all, has); };
        m_heightmap->setAvailableTypes(any([](const auto& cloud) { return cloud->hasIntensity(); }),
                                       any([](const auto& cloud) { return cloud->hasGpsTimes(); }),
                                       any([](const auto& cloud) { return cloud->hasReturns(); }), false);
    }
    // `pointsChanged` tells of later changes only, so the points that the source already holds are
    // drawn here, once the chosen object can give the origin.
    rebuildCadPoints();
}

PointPickerWidgetArea::~PointPickerWidgetArea() {
    // The layer refers to the view, which goes with the widgets.
    delete m_cadLayer;
}

// Listing an object also clears its selection, in the real project as well. On side 1 the row for
// no object comes first; its empty data is what `objectOf` turns into null.
void PointPickerWidgetArea::fillObjects() {
    if (m_side == 1)
        m_objects->addItem(areaText("none"), QVariant());
    if (!m_project->pointClouds().empty()) {
        m_objects->addGroup(areaText("point_clouds"));
        for (const auto& cloud : m_project->pointClouds()) {
            m_objects->addItem(cloud->name(), QVariant::fromValue(cloud));
            cloud->clearSelection();
        }
    }
    // Side 0 takes only meshes that can be transformed. They are gathered first, so that the group
    // heading is left out when none passes.
    std::vector<MorvaneMesh::Ptr> meshes;
    for (const auto& mesh : m_project->meshes())
        if (m_side == 1 || mesh->isTransformable())
            meshes.push_back(mesh);
    if (!meshes.empty()) {
        m_objects->addGroup(areaText("meshes"));
        for (const auto& mesh : meshes) {
            m_objects->addItem(mesh->name(), QVariant::fromValue(mesh));
            mesh->clearSelection();
        }
    }
}

// Picks the rendered object whose place among the rendered rows equals the side: with clouds A and
// C rendered and B not, side 0 starts on A and side 1 on C. When too few are rendered, the box
// keeps the row it has.
void PointPickerWidgetArea::selectInitialObject() {
    int rendered = 0;
    for (int row = 0; row < m_objects->count(); ++row) {
        const MorvaneCloud* object = objectOf(m_objects->itemData(row));
        if (!object || !object->isRendered())
            continue;
        if (rendered++ == m_side) {
            m_objects->setCurrentIndex(row);
            return;
        }
    }
}

QWidget* PointPickerWidgetArea::makeOptions() {
    auto* group = new QGroupBox(QCoreApplication::translate("QvPointCloudTab", "view_options"));
    auto* row = new QHBoxLayout(group);
    m_heightmap = new HeightmapButton;
    connect(m_heightmap, &HeightmapButton::typeChanged, m_view, &QvRenderArea::setHeightmapType);
    m_shading = new QPushButton(QCoreApplication::translate("QvTab", "shading"));
    m_viewModel.mirror(m_shading, &MorViewModel::renderShading);
    m_pointSize = new QSlider(Qt::Horizontal);
    m_pointSize->setFocusPolicy(Qt::StrongFocus);
    m_pointSize->setTickPosition(QSlider::TicksBothSides);
    m_pointSize->setTickInterval(kPointSizeTicks);
    m_pointSize->setSingleStep(1);
    m_pointSize->setRange(kSmallestPointSize, kLargestPointSize);
    // Sizes 1 to 10 are ten values, so the slider is at least 6 * 10 = 60 pixels wide.
    m_pointSize->setMinimumWidth(kSliderPixelsPerSize * (kLargestPointSize - kSmallestPointSize + 1));
    // Connected after `setRange`, which lifts the slider's value from 0 to 1; that first change
    // does not reach the view.
    connect(m_pointSize, &QSlider::valueChanged, m_view, &QvRenderArea::setPointRenderSize);
    // Their texts stay whole; the object box beside gives way first.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_heightmap), static_cast<QAbstractButton*>(m_shading)})
        button->setMinimumWidth(button->sizeHint().width());
    row->addWidget(m_heightmap, 1);
    row->addWidget(m_shading, 1);
    // A narrow view wraps the longer translations.
    auto* sizeLabel = new QLabel(QCoreApplication::translate("QvPointCloudTab", "point_render_size"));
    sizeLabel->setWordWrap(true);
    row->addWidget(sizeLabel, 1);
    row->addWidget(m_pointSize, 3);
    return group;
}

MorvaneCloud* PointPickerWidgetArea::currentObject() const {
    return objectOf(m_objects->currentData());
}

void PointPickerWidgetArea::setFixedObject(MorvaneCloud* object) {
    if (!object)
        return;
    for (int row = 0; row < m_objects->count(); ++row)
        if (objectOf(m_objects->itemData(row)) == object) {
            // A change of row runs `showObject` through the box's signal, so nothing more is
            // needed to show the object.
            m_objects->setCurrentIndex(row);
            break;
        }
    m_objects->setEnabled(false);
}

const std::shared_ptr<MorvaneGeometryData>& PointPickerWidgetArea::geometryData() const {
    return m_shown->geometryData();
}

void PointPickerWidgetArea::showObject() {
    // The point tool is put away before the objects are exchanged and taken up again after them.
    // `cloudChanged` comes last, so that a listener finds the new object already in the private
    // project.
    m_controller->postToolSwitch(cad::Controller::NoTool);
    // The view shows what its project holds: only the chosen object.
    m_shown->removePointClouds(m_shown->pointClouds().objects());
    m_shown->removeMeshes(m_shown->meshes().objects());
    const QVariant data = m_objects->currentData();
    if (const auto cloud = data.value<MorvanePointCloud::Ptr>()) {
        setShown(*cloud);
        m_shown->addPointCloud(cloud);
        m_view->renderPointClouds(true);
    } else if (const auto mesh = data.value<MorvaneMesh::Ptr>()) {
        setShown(*mesh);
        m_shown->addMesh(mesh);
        m_view->renderMeshes(true);
    }
    m_view->renderGeomData(false);
    m_controller->postToolSwitch(cad::Controller::DrawPoint);
    Q_EMIT cloudChanged();
}

void PointPickerWidgetArea::onControllerStarted() {
    if (m_viewModel.pointSnapping.enabled)
        m_viewModel.setPointSnapping(false);
    if (m_viewModel.pointSelection.enabled)
        m_viewModel.setPointSelection(false);
    m_controller->postToolSwitch(cad::Controller::DrawPoint);
}

void PointPickerWidgetArea::highlightPoint(const QString& name) {
    const auto& points = geometryData()->points();
    // Counts down in an int, so that the loop can end at -1. An empty name fails the condition at
    // once and goes on to the clearing below. With points P1, P2, P1 the name P1 gives index 2.
    for (int index = int(points.size()) - 1; !name.isEmpty() && index >= 0; --index) {
        if (points[std::size_t(index)].name != name)
            continue;
        m_controller->currentItem().setPoint(points[std::size_t(index)], geometryData()->origin(), index, false);
        Q_EMIT m_controller->currentItemChanged();
        return;
    }
    m_controller->session().clearCurrentItem();
}

void PointPickerWidgetArea::takePointsFromGeometry() {
    if (m_rebuilding)
        return;
    // The current item is set with an index into the points, which may stand for another point
    // once the drawing has changed.
    m_controller->session().clearCurrentItem();
    const MorvaneGeometryData& drawing = *geometryData();
    std::vector<PointDataSource::PlacedPoint> placed;
    for (const MorvaneGeometryData::Point& point : drawing.points()) {
        // The float offset alone would shift a point a little on each round trip: about an offset
        // of 123.4567891 floats lie some 0.000008 apart. If the source's position, rounded the
        // same way, equals the drawn offset exactly, the point was not moved and its double is
        // kept; a moved point fails the test and takes the drawing's value.
        Eigen::Vector3d position = drawing.origin() + point.location.cast<double>();
        // A point that the drawing only shows keeps the source's doubles.
        for (const PointDataSource::Point& known : m_source.points(m_side))
            if (known.valid && known.name == point.name &&
                (known.position() - drawing.origin()).cast<float>() == point.location)
                position = known.position();
        placed.push_back({point.name, position});
    }
    m_source.setPointsFromGeometry(m_side, placed);
}

// Floats are fine only near their origin: about 500000 they lie 0.03 apart, about 100 less than
// 0.00001. With neither an object nor a valid point the origin is zero.
Eigen::Vector3d PointPickerWidgetArea::drawingOrigin() const {
    if (const MorvaneCloud* object = currentObject())
        return object->origin();
    const auto& points = m_source.points(m_side);
    const auto valid = std::ranges::find_if(points, &PointDataSource::Point::valid);
    return valid == points.end() ? Eigen::Vector3d::Zero() : valid->position();
}

void PointPickerWidgetArea::rebuildCadPoints() {
    MorvaneGeometryData& drawing = *geometryData();
    const std::vector<PointDataSource::Point> points = m_source.points(m_side);
    const Eigen::Vector3d origin = drawingOrigin();
    std::vector<MorvaneGeometryData::Point> cadPoints = cadPointsOf(points, origin);
    // Removing and adding both change the drawing. Without the flag, `takePointsFromGeometry`
    // could hand the emptied drawing to the source between the two steps, and the side would lose
    // its points.
    m_rebuilding = true;
    if (!drawing.points().isEmpty()) {
        std::set<int> all;
        for (int index = 0; index < int(drawing.points().size()); ++index)
            all.insert(index);
        drawing.removePoints(all);
    }
    drawing.addPoints(std::move(cadPoints), origin);
    m_rebuilding = false;
}
