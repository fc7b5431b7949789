#include "view/popups/processing/surface_reconstruction_dialog.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>

#include <functional>

namespace {

constexpr double kVoxelsPerShownUnit = 1e6;

QCheckBox* makeCheck(bool& field, const QString& help) {
    auto* box = new QCheckBox;
    box->setChecked(field);
    box->setToolTip(help);
    QObject::connect(box, &QCheckBox::toggled, [&field](bool checked) { field = checked; });
    return box;
}

template <class Field>
QSpinBox* makeInteger(Field& field, int least, int most, const QString& help) {
    auto* spin = new QSpinBox;
    spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    spin->setRange(least, most);
    spin->setValue(int(field));
    spin->setToolTip(help);
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), [&field](int value) { field = Field(value); });
    return spin;
}

QDoubleSpinBox* makeDecimal(float& field, double least, double most, int decimals, const QString& help) {
    auto* spin = new QDoubleSpinBox;
    spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    spin->setDecimals(decimals);
    spin->setRange(least, most);
    spin->setValue(field);
    spin->setToolTip(help);
    QObject::connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     [&field](double value) { field = float(value); });
    return spin;
}

/// Under its label as object name, for finding it.
void addRow(QFormLayout& form, const QString& label, QWidget* field) {
    field->setObjectName(label);
    form.addRow(label, field);
}

QString corner(const Eigen::Vector3d& point) {
    return QStringLiteral("%1, %2, %3").arg(point.x()).arg(point.y()).arg(point.z());
}

} // namespace

SurfaceReconstructionDialog::SurfaceReconstructionDialog(SurfaceReconstructionOptions& options, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), m_options(options), m_before(options) {
    setUpDialog(*this, "Surface Reconstruction");
    auto* form = new QFormLayout;
    addChecks(*form);
    addNumbers(*form);
    addChoices(*form);
    addSceneRange(*form);

    QDialogButtonBox* buttons = makeDialogButtons(this, "Calculate", "Cancel");
    connect(this, &QDialog::rejected, this, [this] { m_options = m_before; });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void SurfaceReconstructionDialog::addChecks(QFormLayout& form) {
    addRow(form, "Filtered depthmaps (spawning):",
           makeCheck(m_options.filteredSpawning,
                     "Use filtered depthmaps instead of raw depthmaps for generating voxels."));
    addRow(form, "Filtered depthmaps (voting):",
           makeCheck(m_options.filteredVoting,
                     "Use filtered depthmaps instead of raw depthmaps for providing voxel data votes."));
}

void SurfaceReconstructionDialog::addNumbers(QFormLayout& form) {
    SurfaceReconstructionOptions& o = m_options;
    addRow(form, "Iterations:",
           makeInteger(o.iterations, 0, 100000,
                       "Number of optimization iterations. More iterations improve accuracy but "
                       "increase computation time."));
    addRow(form, "Regularization:",
           makeDecimal(o.regularization, 0.0001, 10, 4,
                       "Regularization parameter balancing data fidelity and smoothness. Higher values fit input "
                       "data more closely, lower values result in smoother surfaces."));
    addRow(form, "TV Relaxation:",
           makeDecimal(o.relaxation, 0.0001, 10, 4,
                       "Relaxation parameter, numerical entity determining the coupling "
                       "between equations, should be low."));
    addRow(form, "TGV theta:", makeDecimal(o.theta, 0.0001, 1, 4, "TGV theta parameter."));
    addRow(form, "TGV Alpha 1:", makeDecimal(o.alpha1, 0, 99.99, 4, "TGV Alpha 1 parameter (first order TGV weight)."));
    addRow(form,
           "TGV Alpha 0:", makeDecimal(o.alpha0, 0, 99.99, 4, "TGV Alpha 0 parameter (second order TGV weight)."));
    addRow(form, "TGV Tolerance:",
           makeDecimal(o.tolerance, 0, 1, 10,
                       "Tolerance determining the minimum change in the energy functional to continue "
                       "optimization. Lower values require more iterations but may converge to a better "
                       "solution."));
    addRow(form, "Level offset:",
           makeInteger(o.levelOffset, -32, 32,
                       "Offset level, positive to make voxels bigger, negative for smaller. 0 is "
                       "default from depthmaps."));
    addRow(form, "Empty space weight:",
           makeDecimal(o.emptySpaceWeight, 0.01, 1, 2,
                       "Weighting factor reducing influence of erroneous depth values behind the true surface."));

    auto* voxels = new QSpinBox;
    voxels->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    voxels->setRange(0, 10000);
    voxels->setSuffix("M");
    voxels->setValue(int(double(o.maxVoxelsInMemory) / kVoxelsPerShownUnit));
    voxels->setToolTip("Maximum number of voxels (in millions) that can be stored in memory. If exceeded, the "
                       "algorithm will use disk storage. 0 means auto-detect based on available memory.");
    connect(voxels, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int millions) { m_options.maxVoxelsInMemory = std::uint64_t(millions) * 1'000'000u; });
    addRow(form, "Max voxels in memory:", voxels);
    addRow(form, "Min samples per voxel:",
           makeInteger(o.minSamplesPerVoxel, 0, 1000,
                       "Remove voxels that contain less than certain number of samples. Some voxels might be "
                       "spawned from noisy data. Increasing this value will reduce such voxels and speed up "
                       "calculations."));
    addRow(form, "Min votes per voxel:",
           makeInteger(o.minVotesPerVoxel, 0, 1000,
                       "Remove votes for voxels which don't have at least this many "
                       "votes. 1 will always keep all votes."));
}

void SurfaceReconstructionDialog::addChoices(QFormLayout& form) {
    SurfaceReconstructionOptions& o = m_options;
    auto* balancing = new QComboBox;
    balancing->addItem("Face", 2);
    balancing->addItem("Edge", 1);
    balancing->addItem("Corner", 0);
    if (const int index = balancing->findData(o.balancingMode); index >= 0)
        balancing->setCurrentIndex(index);
    balancing->setToolTip("Defines how octree is balanced. Balancing forces that level difference of neighbouring "
                          "voxels is at most 1. This mode defines which voxels to consider as \"neighbours\"");
    connect(balancing, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, balancing] { m_options.balancingMode = balancing->currentData().toInt(); });
    addRow(form, "Balancing mode:", balancing);
    addRow(form, "Use GPU:", makeCheck(o.useGpu, "Use GPU for computation. Requires CUDA capable GPU."));

    auto* extraction = new QComboBox;
    extraction->addItems({"PrimalContouring", "DualContouring", "MarchingTetrahedra"});
    extraction->setCurrentIndex(o.meshExtractionMethod);
    extraction->setToolTip("Dual contouring: Less triangles, nice part borders, but inteporlated\nPrimal contouring: "
                           "Less triangles\nMarching tetrahedra: Lots of triangles");
    connect(extraction, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_options.meshExtractionMethod = index; });
    addRow(form, "Mesh extraction method:", extraction);

    addRow(form, "N coarser CTF levels:",
           makeInteger(o.ctfLevels, -1, 32,
                       "How many levels coarser than treetop's to compute during "
                       "coarse-to-fine. -1 computes all. 0 is final level only."));
    addRow(form, "Near surface width factor:",
           makeDecimal(o.nearSurfaceWidthFactor, 0.1, 50, 2,
                       "This*DMapPixelRadius = NearSurfInterval = The length of the above-surface voting "
                       "interval for values between +1 to 0 in 3d space for each dmap pixel."));
    addRow(form, "Occlusion width factor:",
           makeDecimal(o.occlusionWidthFactor, 0, 50, 2,
                       "This*NearSurfInterval = the length of the voting interval behind the surface (0 - -1 "
                       "votes, and trailing -1 votes) in 3d space for each dmap pixel"));
    addRow(form, "Set unvoted to full:",
           makeCheck(o.unvotedToFull, "Whether to add one vote for full space to voxels "
                                      "with no depthmap votes after integration."));
    addRow(form, "Use TGV:", makeCheck(o.tgv, "Whether to use TGV optimization rather than TV."));
    addRow(form, "Use mipmaps:", makeCheck(o.mipmaps, "Whether to use mipmap depthmap generation and sampling."));
    addRow(form, "Mesh simplification factor:",
           makeDecimal(o.simplificationFactor, 1, 1e10, 2,
                       "By which factor to reduce the number of triangles in the mesh. 1 will result in "
                       "original unsimplified mesh. Unsimplified will remain on disk always."));
    addRow(form, "Cleanup mesh:",
           makeCheck(o.meshCleanup, "Cleanup mesh automatically (otherwise it can be cleaned up "
                                    "via right click."));
    addRow(form, "CPU nearest neighbour sampling:",
           makeCheck(o.cpuNearestNeighbourSampling,
                     "Nearest neighbour sampling, only works for CPU and WITHOUT MIPMAPS."));
    addRow(form, "CPU kernel weight factor:",
           makeCheck(o.applyKernelCoverageWeight,
                     "Weight nr of votes by size of voxel porjected onto depthmap (CPU only)."));
    addRow(form,
           "Colorize mesh:", makeCheck(o.colorizeMesh, "Colorize triangles (DOESN'T mean computing the texture)."));
}

void SurfaceReconstructionDialog::addSceneRange(QFormLayout& form) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form.addRow(line);
    const auto& range = m_options.sceneRange;
    addRow(form, "Scene min:",
           new QLabel(range ? corner(range->min()) : "Note: Scene range can be set by defining a bounding box."));
    form.addRow("Scene max:", new QLabel(range ? corner(range->max()) : "N/A"));
}
