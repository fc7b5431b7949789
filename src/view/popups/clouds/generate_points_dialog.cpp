/*
 * Edits the caller's sampling options in place: the slots multiply the shown lengths by
 * `m_unitFactor` and store them at once, so no final step gathers the values and cancelling does
 * not undo them. Spacing and radius are coupled, so that editing either one leaves the radius no
 * larger than the spacing. The dialog ends in acceptance either with the clouds' selection as it
 * stands, or after `generateFromCad` has replaced that selection with the points inside polygons.
 */
#include "view/popups/clouds/generate_points_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "pointcloud/sampling/grid_sampling.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Also sets the smallest length: 10^-2, so 0.01 in the shown unit.
constexpr int kDecimals = 2;
constexpr double kLargest = 100; ///< Metres.
/// The step that a float 0.1 gives, as the spin boxes have always used it.
constexpr double kStep = static_cast<double>(0.1f);

} // namespace

// `makeLengthBox` reads `m_csHandler` and `m_unitFactor`, so both must stay declared before the
// two boxes in the class; members are initialised in the order of declaration.
GeneratePointsDialog::GeneratePointsDialog(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project,
                                           PointCloudGridSampling* options, int* layer, QWidget* parent)
    : QDialog(parent),
      m_csHandler(csHandler),
      m_options(options),
      m_project(std::move(project)),
      m_layer(layer),
      m_unitFactor(csHandler.axis(1).unitFactor),
      m_spacing(makeLengthBox()),
      m_radius(makeLengthBox()),
      m_lowest(new QCheckBox),
      m_clouds(new QComboBox) {
    setUpDialog(*this, tr("title"));
    m_spacing->setObjectName("grid_cell_size");
    m_radius->setObjectName("interpolate_radius");
    m_lowest->setObjectName("select_lowest");
    m_clouds->setObjectName("point_cloud");
    auto* form = new QFormLayout;
    form->addRow(tr("point_cloud"), m_clouds);

    const MorvanePointCloud::Vector clouds = m_project->pointClouds().objects();
    // `m_classes` stays null when no class row is needed, so later uses must test it.
    if (ClassSelectionWidget::hasSeveralClasses(clouds)) {
        m_classes = new ClassSelectionWidget;
        form->addRow(tr("point_cloud_classes"), m_classes);
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this,
                [this] { m_options->classes = m_classes->selectedClasses(); });
    }
    // Connected before the box is filled: the first `addItem` makes its row current, and that
    // signal puts the first cloud into the options. With no clouds nothing fires, and
    // `m_options->cloud` keeps the caller's value.
    connect(m_clouds, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        const auto cloud = m_clouds->currentData().value<MorvanePointCloud::Ptr>();
        m_options->cloud = cloud.get();
        if (m_classes)
            m_classes->setClasses(cloud.get());
    });
    for (const auto& cloud : clouds)
        m_clouds->addItem(cloud->name(), QVariant::fromValue(cloud));
    selectFirstRenderedCloud(m_clouds);

    if (m_layer)
        addLayerRow(*form);
    // The values are set before the slots are connected, so that merely opening the dialog does
    // not write lengths rounded to two decimals back into the options.
    m_spacing->setValue(m_options->gridCellSize / m_unitFactor);
    m_radius->setValue((m_options->lowestPointSelection ? kLowestRadius : kMeanRadius) / m_unitFactor);
    m_lowest->setChecked(m_options->lowestPointSelection);
    form->addRow(tr("grid_cell_size"), m_spacing);
    form->addRow(tr("interpolate_radius"), m_radius);
    form->addRow(tr("select_lowest"), m_lowest);
    connect(m_spacing, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &GeneratePointsDialog::spacingChanged);
    connect(m_radius, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &GeneratePointsDialog::radiusChanged);
    connect(m_lowest, &QCheckBox::toggled, this, &GeneratePointsDialog::lowestChanged);

    auto* buttons = new QDialogButtonBox;
    // The action role neither accepts nor rejects, so the dialog stays open until
    // `generateFromCad` decides.
    QPushButton* fromCad = buttons->addButton(tr("from_cad"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("from_selection"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fromCad, &QPushButton::clicked, this, &GeneratePointsDialog::generateFromCad);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("select_option")));
    layout->addWidget(buttons);
}

QDoubleSpinBox* GeneratePointsDialog::makeLengthBox() const {
    auto* box = new DecimalField;
    box->setDecimals(kDecimals);
    box->setSingleStep(kStep);
    // The range is in the shown unit. With a factor of 0.3048, 100 m becomes 328.08, while the
    // lower end stays 0.01 of that unit. Decimals are set first because the box rounds its limits
    // to them.
    box->setRange(std::pow(10.0, -kDecimals), kLargest / m_unitFactor);
    box->setSuffix(unitSuffix(' ' + m_csHandler.axis(1).unitSymbol));
    return box;
}

void GeneratePointsDialog::addLayerRow(QFormLayout& form) {
    auto* layers = new QComboBox;
    layers->setObjectName("cad_layer");
    const auto& all = m_project->geometryData()->layers();
    for (auto layer = all.cbegin(); layer != all.cend(); ++layer)
        layers->addItem(layer->name(), layer.key());
    // The caller's layer is selected before the connection is made; otherwise filling the box
    // would overwrite `*m_layer` with the first layer's key.
    selectData(*layers, *m_layer);
    connect(layers, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, layers] { *m_layer = layers->currentData().toInt(); });
    form.addRow(tr("cad_layer"), layers);
}

void GeneratePointsDialog::spacingChanged(double shown) {
    // The radius follows the spacing down but not up again: a spacing of 0.10 pulls a radius of
    // 0.15 to 0.10, and a later 0.50 leaves it there. The change of the radius stores itself
    // through `radiusChanged`.
    if (shown < m_radius->value())
        m_radius->setValue(shown);
    m_options->gridCellSize = shown * m_unitFactor;
}

void GeneratePointsDialog::radiusChanged(double shown) {
    if (shown > m_spacing->value())
        m_radius->setValue(m_spacing->value()); // Comes back here with the spacing.
    // Reads the box instead of `shown`, which is out of date once the line above has lowered the
    // radius.
    m_options->interpolationRadius = m_radius->value() * m_unitFactor;
}

void GeneratePointsDialog::lowestChanged(bool lowest) {
    // The default still passes through `radiusChanged`: with a spacing of 1 m, switching to 2 m
    // ends at 1 m.
    m_radius->setValue((lowest ? kLowestRadius : kMeanRadius) / m_unitFactor);
    m_options->lowestPointSelection = lowest;
}

void GeneratePointsDialog::generateFromCad() {
    const auto polygons = CADLayerSelectionDialog::askForClosedLines(
        *m_project->geometryData(),
        {tr("title"), tr("layer_selection_notice"), tr("select"), tr("cad_lines"), tr("cad_no_lines")}, this);
    if (!polygons)
        return;
    // The old selection goes first, so that the new one comes from the polygons alone.
    m_project->clearPointCloudSelection();
    m_project->selectPointCloudPointsInPolygon(*polygons, true);
    // Changed on this path only; accepting with the existing selection leaves the flag as the
    // caller set it.
    m_options->wholeCloudWithoutSelection = false;
    accept();
}
