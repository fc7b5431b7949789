#include "view/popups/processing/surface_reconstruction_dialog.h"

#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>

#include <map>
#include <string_view>

namespace {

/// How a row shows its field. Check boxes and spin boxes follow from the field's type; the rest are named.
enum class Shown { AsType, Millions, Balancing, Extraction };

/// One row of the form, bound by `name` to the field of that name.
struct Row {
    const char* name;
    const char* label;
    const char* help;
    double least = 0;
    double most = 0;
    int decimals = 2;
    Shown shown = Shown::AsType;
};

// clang-format off
const Row kRows[] = {
    {"filteredSpawning", "Filtered depthmaps (spawning):", "Use filtered depthmaps instead of raw depthmaps for generating voxels."},
    {"filteredVoting", "Filtered depthmaps (voting):", "Use filtered depthmaps instead of raw depthmaps for providing voxel data votes."},
    {"iterations", "Iterations:", "Number of optimization iterations. More iterations improve accuracy but increase computation time.", 0, 100000},
    {"regularization", "Regularization:", "Regularization parameter balancing data fidelity and smoothness. Higher values fit input data more closely, lower values result in smoother surfaces.", 0.0001, 10, 4},
    {"relaxation", "TV Relaxation:", "Relaxation parameter, numerical entity determining the coupling between equations, should be low.", 0.0001, 10, 4},
    {"theta", "TGV theta:", "TGV theta parameter.", 0.0001, 1, 4},
    {"alpha1", "TGV Alpha 1:", "TGV Alpha 1 parameter (first order TGV weight).", 0, 99.99, 4},
    {"alpha0", "TGV Alpha 0:", "TGV Alpha 0 parameter (second order TGV weight).", 0, 99.99, 4},
    {"tolerance", "TGV Tolerance:", "Tolerance determining the minimum change in the energy functional to continue optimization. Lower values require more iterations but may converge to a better solution.", 0, 1, 10},
    {"levelOffset", "Level offset:", "Offset level, positive to make voxels bigger, negative for smaller. 0 is default from depthmaps.", -32, 32},
    {"emptySpaceWeight", "Empty space weight:", "Weighting factor reducing influence of erroneous depth values behind the true surface.", 0.01, 1, 2},
    {"maxVoxelsInMemory", "Max voxels in memory:", "Maximum number of voxels (in millions) that can be stored in memory. If exceeded, the algorithm will use disk storage. 0 means auto-detect based on available memory.", 0, 10000, 0, Shown::Millions},
    {"minSamplesPerVoxel", "Min samples per voxel:", "Remove voxels that contain less than certain number of samples. Some voxels might be spawned from noisy data. Increasing this value will reduce such voxels and speed up calculations.", 0, 1000},
    {"minVotesPerVoxel", "Min votes per voxel:", "Remove votes for voxels which don't have at least this many votes. 1 will always keep all votes.", 0, 1000},
    {"balancingMode", "Balancing mode:", "Defines how octree is balanced. Balancing forces that level difference of neighbouring voxels is at most 1. This mode defines which voxels to consider as \"neighbours\"", 0, 0, 0, Shown::Balancing},
    {"useGpu", "Use GPU:", "Use GPU for computation. Requires CUDA capable GPU."},
    {"meshExtractionMethod", "Mesh extraction method:", "Dual contouring: Less triangles, nice part borders, but inteporlated\nPrimal contouring: Less triangles\nMarching tetrahedra: Lots of triangles", 0, 0, 0, Shown::Extraction},
    {"ctfLevels", "N coarser CTF levels:", "How many levels coarser than treetop's to compute during coarse-to-fine. -1 computes all. 0 is final level only.", -1, 32},
    {"nearSurfaceWidthFactor", "Near surface width factor:", "This*DMapPixelRadius = NearSurfInterval = The length of the above-surface voting interval for values between +1 to 0 in 3d space for each dmap pixel.", 0.1, 50, 2},
    {"occlusionWidthFactor", "Occlusion width factor:", "This*NearSurfInterval = the length of the voting interval behind the surface (0 - -1 votes, and trailing -1 votes) in 3d space for each dmap pixel", 0, 50, 2},
    {"unvotedToFull", "Set unvoted to full:", "Whether to add one vote for full space to voxels with no depthmap votes after integration."},
    {"tgv", "Use TGV:", "Whether to use TGV optimization rather than TV."},
    {"mipmaps", "Use mipmaps:", "Whether to use mipmap depthmap generation and sampling."},
    {"simplificationFactor", "Mesh simplification factor:", "By which factor to reduce the number of triangles in the mesh. 1 will result in original unsimplified mesh. Unsimplified will remain on disk always.", 1, 1e10, 2},
    {"meshCleanup", "Cleanup mesh:", "Cleanup mesh automatically (otherwise it can be cleaned up via right click."},
    {"cpuNearestNeighbourSampling", "CPU nearest neighbour sampling:", "Nearest neighbour sampling, only works for CPU and WITHOUT MIPMAPS."},
    {"applyKernelCoverageWeight", "CPU kernel weight factor:", "Weight nr of votes by size of voxel porjected onto depthmap (CPU only)."},
    {"colorizeMesh", "Colorize mesh:", "Colorize triangles (DOESN'T mean computing the texture)."},
};
// clang-format on

constexpr double kVoxelsPerMillion = 1e6;

/// The fields of `visitFields` and those that scripts set otherwise (the voxel budget, the simplification) or not at
/// all.
template <class Visit>
void visitDialogFields(SurfaceReconstructionOptions& options, Visit&& visit) {
    static const SurfaceReconstructionOptions defaults;
    visitFields(options, visit);
    visit("theta", options.theta, defaults.theta);
    visit("useGpu", options.useGpu, defaults.useGpu);
    visit("maxVoxelsInMemory", options.maxVoxelsInMemory, defaults.maxVoxelsInMemory);
    visit("simplificationFactor", options.simplificationFactor, defaults.simplificationFactor);
    visit("meshCleanup", options.meshCleanup, defaults.meshCleanup);
    visit("cpuNearestNeighbourSampling", options.cpuNearestNeighbourSampling, defaults.cpuNearestNeighbourSampling);
    visit("applyKernelCoverageWeight", options.applyKernelCoverageWeight, defaults.applyKernelCoverageWeight);
    visit("colorizeMesh", options.colorizeMesh, defaults.colorizeMesh);
}

QWidget* makeControl(const Row&, bool& field) {
    auto* box = new QCheckBox;
    box->setChecked(field);
    QObject::connect(box, &QCheckBox::toggled, [&field](bool checked) { field = checked; });
    return box;
}

QComboBox* makeChoice(int& field, const QList<QPair<QString, int>>& items, bool byData) {
    auto* combo = new QComboBox;
    for (const auto& [text, data] : items)
        combo->addItem(text, data);
    if (const int index = byData ? combo->findData(field) : field; index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&field, combo, byData](int index) { field = byData ? combo->itemData(index).toInt() : index; });
    return combo;
}

QSpinBox* makeSpin(const Row& row, int value) {
    auto* spin = new IntegerField;
    spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    spin->setRange(int(row.least), int(row.most));
    spin->setValue(value);
    return spin;
}

QWidget* makeControl(const Row& row, int& field) {
    if (row.shown == Shown::Balancing)
        return makeChoice(field, {{"Face", 2}, {"Edge", 1}, {"Corner", 0}}, true);
    if (row.shown == Shown::Extraction)
        return makeChoice(field, {{"PrimalContouring", 0}, {"DualContouring", 1}, {"MarchingTetrahedra", 2}}, false);
    QSpinBox* spin = makeSpin(row, field);
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), [&field](int value) { field = value; });
    return spin;
}

QWidget* makeControl(const Row& row, std::uint64_t& voxels) {
    QSpinBox* spin = makeSpin(row, int(double(voxels) / kVoxelsPerMillion));
    spin->setSuffix("M");
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged),
                     [&voxels](int millions) { voxels = std::uint64_t(millions) * std::uint64_t(kVoxelsPerMillion); });
    return spin;
}

QWidget* makeControl(const Row& row, float& field) {
    auto* spin = new DecimalField;
    spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    spin->setDecimals(row.decimals);
    spin->setRange(row.least, row.most);
    spin->setValue(field);
    QObject::connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     [&field](double value) { field = float(value); });
    return spin;
}

QString corner(const Eigen::Vector3d& point) {
    return QStringLiteral("%1, %2, %3").arg(point.x()).arg(point.y()).arg(point.z());
}

} // namespace

SurfaceReconstructionDialog::SurfaceReconstructionDialog(SurfaceReconstructionOptions& options, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), m_options(options), m_before(options) {
    setUpDialog(*this, "Surface Reconstruction");
    std::map<std::string_view, QWidget*> controls;
    visitDialogFields(m_options, [&]<class T>(const char* name, T& field, const T&) {
        for (const Row& row : kRows)
            if (std::string_view(row.name) == name)
                controls[row.name] = makeControl(row, field);
    });
    auto* form = new QFormLayout;
    for (const Row& row : kRows) {
        QWidget* control = controls[row.name];
        if (!control)
            throw std::logic_error(std::string("No field for the row ") + row.name);
        control->setObjectName(row.label);
        control->setToolTip(row.help);
        form->addRow(row.label, control);
    }
    addSceneRange(*form);

    QDialogButtonBox* buttons = makeDialogButtons(this, "Calculate", "Cancel");
    connect(this, &QDialog::rejected, this, [this] { m_options = m_before; });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

SurfaceReconstructionDialog::SurfaceReconstructionDialog(WindowHost& host, SurfaceReconstructionOptions& options)
    : SurfaceReconstructionDialog(options, host.mainWindow()) {}

void SurfaceReconstructionDialog::addSceneRange(QFormLayout& form) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form.addRow(line);
    const auto& range = m_options.sceneRange;
    form.addRow("Scene min:",
                new QLabel(range ? corner(range->min()) : "Note: Scene range can be set by defining a bounding box."));
    form.addRow("Scene max:", new QLabel(range ? corner(range->max()) : "N/A"));
}
