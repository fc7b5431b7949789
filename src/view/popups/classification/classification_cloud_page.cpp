/*
 * Lets the user choose the point cloud to classify and tune the parameters, with a view that shows
 * the chosen cloud. The options object is shared with the caller and holds lengths in the base
 * unit and angles in radians; the boxes show display units and degrees, and their handlers convert
 * on each change. The constructor fixes some options, keeps a private copy as defaults and builds
 * the form from it. Entering the page shows the selected cloud and loads those defaults again.
 */
#include "view/popups/classification/classification_cloud_page.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/render/render_area.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/display_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <numbers>

namespace {

constexpr float kCellSize = 0.5f;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kLeastComboWidth = 250;

} // namespace

QvClassificationWizardCloudPage::QvClassificationWizardCloudPage(const CsHandler& handler,
                                                                 std::shared_ptr<MorvaneProject> project,
                                                                 Classification::Options::Ptr options, QWidget* parent)
    : QvClassificationWizardPage(parent),
      m_project(std::move(project)),
      m_options(std::move(options)),
      m_vertical{handler.axisUnit(3), handler.axis(3).unitFactor},
      m_horizontal(displayLengthUnit(handler)),
      m_clouds(new QComboBox),
      m_smoothing(new QCheckBox),
      m_smoothingFactor(new IntegerField),
      m_lidar(new QCheckBox(tr("point_cloud_from_lidar"))) {
    // A reference into the shared options: these assignments also change what the caller holds.
    MorDsmCalculation::Options& dsm = *m_options->dsmOptions;
    dsm.cellSize = kCellSize;
    dsm.smoothing = 0;
    dsm.fillMode = MorDsmCalculation::INNER;
    // Taken after the assignments above, so that the defaults include them.
    m_defaults = *m_options;
    // Copying the options copies only the pointer to the surface options. Without an object of its
    // own, `m_defaults` would change along with every new cell size.
    m_defaults.dsmOptions = std::make_shared<MorDsmCalculation::Options>(dsm);

    setTitle(tr("select_classify_cloud"));
    makeView(handler, m_project);
    view().enablePointClouds();

    m_clouds->setObjectName("cloudCombo");
    m_clouds->setMinimumWidth(kLeastComboWidth);
    registerField("cloud_box", m_clouds);
    // Filled before the connection, so that the first item added does not call `chooseCloud`;
    // `initializePage` does that later.
    fillCloudBox();
    connect(m_clouds, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QvClassificationWizardCloudPage::chooseCloud);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop);
    column->addWidget(new QLabel(tr("select_cloud")));
    column->addWidget(m_clouds);
    column->addLayout(makeForm());
    column->addWidget(m_lidar);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(&view(), 1);
    layout->addLayout(column);
}

QDoubleSpinBox* QvClassificationWizardCloudPage::makeDistanceBox(double least, double most, double step,
                                                                 const UnitSpecification& unit) {
    auto* box = new DecimalField;
    // The limits come in the base unit and are converted, while the step applies to the shown unit
    // as it is. With feet of 0.3048, a limit of 10 becomes about 32.8, and a step of 0.1 stays 0.1
    // ft.
    box->setRange(least / unit.factor, most / unit.factor);
    box->setSingleStep(step);
    box->setSuffix(unitSuffix(unit.symbol));
    return box;
}

QLayout* QvClassificationWizardCloudPage::makeForm() {
    // The lower bounds are single-precision constants, as the options have always had them.
    m_pointPlaneDistance = makeDistanceBox(double(0.01f), 10, 0.01, m_vertical);
    m_normalAngle = new DecimalField;
    m_normalAngle->setRange(0.01, 90);
    m_normalAngle->setSingleStep(1);
    m_normalAngle->setSuffix(unitSuffix(QString(QChar(0x00BA))));
    m_terrainDistance = makeDistanceBox(double(0.1f), 10, 0.1, m_vertical);
    m_cellSize = makeDistanceBox(double(0.1f), 10, 0.1, m_horizontal);
    m_smoothingFactor->setRange(0, 10);
    m_smoothingMaxDistance = makeDistanceBox(double(0.01f), 1, 0.01, m_horizontal);
    m_pointPlaneDistance->setObjectName("pointPlaneDistance");
    m_normalAngle->setObjectName("normalAngle");
    m_terrainDistance->setObjectName("terrainDistance");
    m_cellSize->setObjectName("cellSize");
    m_smoothing->setObjectName("smoothing");
    m_smoothingFactor->setObjectName("smoothingFactor");
    m_smoothingMaxDistance->setObjectName("smoothingMaxDistance");
    // Runs before the connections below, so that values rounded to the decimals of a box are not
    // written back into the options here.
    loadDefaults();
    // Set by hand, because the handler that enables these two with the check box is not connected
    // yet.
    m_smoothingFactor->setEnabled(m_defaults.smoothing);
    m_smoothingMaxDistance->setEnabled(m_defaults.smoothing);

    connect(m_smoothing, &QCheckBox::stateChanged, this, [this](int state) {
        m_options->smoothing = state != Qt::Unchecked;
        m_smoothingFactor->setEnabled(state != Qt::Unchecked);
        m_smoothingMaxDistance->setEnabled(state != Qt::Unchecked);
    });
    connect(m_lidar, &QCheckBox::stateChanged, this, [this](int state) {
        // Laser reaches the ground through vegetation: a cell keeps its lowest point.
        m_options->dsmOptions->heightRule = state == Qt::Checked ? MorDsmCalculation::LOWEST : MorDsmCalculation::MEAN;
    });
    // The page is the context of each connection, so a handler ends with the page whose options it
    // uses.
    const auto onValue = [this](QDoubleSpinBox* box, auto store) {
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, store);
    };
    // Back to the base unit: 2 shown as feet of 0.3048 is stored as 0.6096.
    onValue(m_pointPlaneDistance, [this](double value) { m_options->pointPlaneDist = value * m_vertical.factor; });
    // The box holds degrees and the option radians: 90 is stored as about 1.5708.
    onValue(m_normalAngle, [this](double value) { m_options->normalAngle = value * kRadiansPerDegree; });
    onValue(m_terrainDistance, [this](double value) { m_options->terrainDistThreshold = value * m_vertical.factor; });
    onValue(m_cellSize, [this](double value) {
        m_options->dsmOptions->cellSize = static_cast<float>(value * m_horizontal.factor);
    });
    onValue(m_smoothingMaxDistance,
            [this](double value) { m_options->smoothingMaxDistance = value * m_horizontal.factor; });
    connect(m_smoothingFactor, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { m_options->smoothingFactor = value; });

    auto* form = new QFormLayout;
    form->addRow(tr("point_plane_dist"), m_pointPlaneDistance);
    form->addRow(tr("normal_angle"), m_normalAngle);
    form->addRow(tr("terrain_distance"), m_terrainDistance);
    form->addRow(tr("dsm_cell_size"), m_cellSize);
    form->addRow(tr("smoothing_factor"), m_smoothing);
    // The empty caption puts the factor under the check box that enables it.
    form->addRow(QString(), m_smoothingFactor);
    form->addRow(tr("smoothing_max_distance"), m_smoothingMaxDistance);
    return form;
}

// Hides all clouds, clears their selections and preselects the first that was rendered. With A
// hidden and B and C rendered, the box starts at B and none is rendered until `chooseCloud` runs.
void QvClassificationWizardCloudPage::fillCloudBox() {
    int firstRendered = -1;
    const auto& clouds = m_project->pointClouds().objects();
    for (int index = 0; index < std::ssize(clouds); ++index) {
        const MorvanePointCloud::Ptr& cloud = clouds[std::size_t(index)];
        if (cloud->isRendered()) {
            if (firstRendered < 0)
                firstRendered = index;
            cloud->setRendered(false);
            cloud->notifyRenderChanged();
        }
        cloud->clearSelection();
        m_clouds->addItem(QIcon(), cloud->name(), QVariant::fromValue(cloud));
    }
    // If none was rendered, the box stays at its first item, or at -1 when there are no clouds.
    if (firstRendered >= 0)
        m_clouds->setCurrentIndex(firstRendered);
}

// Hides whatever is rendered, then shows the chosen cloud, so at most that one remains. An index
// of -1 yields a null pointer, and nothing is shown.
void QvClassificationWizardCloudPage::chooseCloud(int index) {
    for (const MorvanePointCloud::Ptr& cloud : m_project->pointClouds().objects())
        if (cloud->isRendered()) {
            cloud->setRendered(false);
            cloud->notifyRenderChanged();
        }
    if (const auto chosen = m_clouds->itemData(index).value<MorvanePointCloud::Ptr>();
        chosen && !chosen->isRendered()) {
        chosen->setRendered(true);
        chosen->notifyRenderChanged();
    }
    view().renderPointClouds(true);
}

void QvClassificationWizardCloudPage::loadDefaults() {
    m_pointPlaneDistance->setValue(m_defaults.pointPlaneDist / m_vertical.factor);
    m_normalAngle->setValue(m_defaults.normalAngle * kDegreesPerRadian);
    m_terrainDistance->setValue(m_defaults.terrainDistThreshold / m_vertical.factor);
    m_cellSize->setValue(double(m_defaults.dsmOptions->cellSize) / m_horizontal.factor);
    m_smoothingFactor->setValue(static_cast<int>(m_defaults.smoothingFactor));
    m_smoothing->setChecked(m_defaults.smoothing);
    m_smoothingMaxDistance->setValue(m_defaults.smoothingMaxDistance / m_horizontal.factor);
}

void QvClassificationWizardCloudPage::initializePage() {
    setViewFollowsClouds(true);
    // Called directly, because filling the box hid all clouds without any index change reaching
    // `chooseCloud`.
    chooseCloud(m_clouds->currentIndex());
    // The handlers are connected by now, so each box whose value changes here also resets its
    // option.
    loadDefaults();
}
