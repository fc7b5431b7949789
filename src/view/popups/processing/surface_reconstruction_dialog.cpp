#include "view/popups/processing/surface_reconstruction_dialog.h"

#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/field_form.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr double kVoxelsPerMillion = 1e6;
/// What a window manager's title bar and the dialog's buttons and margins take beside its rows, with room to spare.
constexpr int kBesideTheRows = 120;

/// The rows in a scroll area, which the dialog makes as tall as they are where the screen has room for them.
QScrollArea* scrolling(QFormLayout& form) {
    auto* rows = new QWidget;
    rows->setLayout(&form);
    auto* scroller = new QScrollArea;
    scroller->setObjectName("rowsScrollArea");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(rows);
    scroller->setMinimumWidth(rows->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

/// The fields of `visitFields` and those that scripts set otherwise (the voxel budget, the simplification) or not at
/// all.
template <class Visit>
void visitDialogFields(SurfaceReconstructionOptions& options, Visit&& visit) {
    static const SurfaceReconstructionOptions defaults;
    visitFields(options, visit);
    visit("theta", options.theta, defaults.theta, FieldLimits{});
    visit("useGpu", options.useGpu, defaults.useGpu, FieldLimits{});
    visit("maxVoxelsInMemory", options.maxVoxelsInMemory, defaults.maxVoxelsInMemory, FieldLimits{});
    visit("simplificationFactor", options.simplificationFactor, defaults.simplificationFactor, FieldLimits{});
    visit("meshCleanup", options.meshCleanup, defaults.meshCleanup, FieldLimits{});
    visit("cpuNearestNeighbourSampling", options.cpuNearestNeighbourSampling, defaults.cpuNearestNeighbourSampling,
          FieldLimits{});
    visit("applyKernelCoverageWeight", options.applyKernelCoverageWeight, defaults.applyKernelCoverageWeight,
          FieldLimits{});
    visit("colorizeMesh", options.colorizeMesh, defaults.colorizeMesh, FieldLimits{});
}

/// Each with its label as its name and its help as its tool tip.
void addRows(FieldForm& fields, SurfaceReconstructionOptions& options) {
    // clang-format off
    fields.addRowsOf([&options](auto&& visit) { visitDialogFields(options, visit); }, {
        {.name = "filteredSpawning", .label = "Filtered depthmaps (spawning):", .objectName = "Filtered depthmaps (spawning):", .toolTip = "Use filtered depthmaps instead of raw depthmaps for generating voxels."},
        {.name = "filteredVoting", .label = "Filtered depthmaps (voting):", .objectName = "Filtered depthmaps (voting):", .toolTip = "Use filtered depthmaps instead of raw depthmaps for providing voxel data votes."},
        {.name = "iterations", .label = "Iterations:", .adaptiveSteps = true, .objectName = "Iterations:", .toolTip = "Number of optimization iterations. More iterations improve accuracy but increase computation time."},
        {.name = "regularization", .label = "Regularization:", .decimals = 4, .adaptiveSteps = true, .objectName = "Regularization:", .toolTip = "Regularization parameter balancing data fidelity and smoothness. Higher values fit input data more closely, lower values result in smoother surfaces."},
        {.name = "relaxation", .label = "TV Relaxation:", .decimals = 4, .adaptiveSteps = true, .objectName = "TV Relaxation:", .toolTip = "Relaxation parameter, numerical entity determining the coupling between equations, should be low."},
        {.name = "theta", .label = "TGV theta:", .least = 0.0001, .most = 1, .decimals = 4, .adaptiveSteps = true, .objectName = "TGV theta:", .toolTip = "TGV theta parameter."},
        {.name = "alpha1", .label = "TGV Alpha 1:", .decimals = 4, .adaptiveSteps = true, .objectName = "TGV Alpha 1:", .toolTip = "TGV Alpha 1 parameter (first order TGV weight)."},
        {.name = "alpha0", .label = "TGV Alpha 0:", .decimals = 4, .adaptiveSteps = true, .objectName = "TGV Alpha 0:", .toolTip = "TGV Alpha 0 parameter (second order TGV weight)."},
        {.name = "tolerance", .label = "TGV Tolerance:", .decimals = 10, .adaptiveSteps = true, .objectName = "TGV Tolerance:", .toolTip = "Tolerance determining the minimum change in the energy functional to continue optimization. Lower values require more iterations but may converge to a better solution."},
        {.name = "levelOffset", .label = "Level offset:", .adaptiveSteps = true, .objectName = "Level offset:", .toolTip = "Offset level, positive to make voxels bigger, negative for smaller. 0 is default from depthmaps."},
        {.name = "emptySpaceWeight", .label = "Empty space weight:", .decimals = 2, .adaptiveSteps = true, .objectName = "Empty space weight:", .toolTip = "Weighting factor reducing influence of erroneous depth values behind the true surface."},
        {.name = "maxVoxelsInMemory", .label = "Max voxels in memory:", .least = 0, .most = 10000, .suffix = "M", .perShown = kVoxelsPerMillion, .adaptiveSteps = true, .objectName = "Max voxels in memory:", .toolTip = "Maximum number of voxels (in millions) that can be stored in memory. If exceeded, the algorithm will use disk storage. 0 means auto-detect based on available memory."},
        {.name = "minSamplesPerVoxel", .label = "Min samples per voxel:", .adaptiveSteps = true, .objectName = "Min samples per voxel:", .toolTip = "Remove voxels that contain less than certain number of samples. Some voxels might be spawned from noisy data. Increasing this value will reduce such voxels and speed up calculations."},
        {.name = "minVotesPerVoxel", .label = "Min votes per voxel:", .adaptiveSteps = true, .objectName = "Min votes per voxel:", .toolTip = "Remove votes for voxels which don't have at least this many votes. 1 will always keep all votes."},
        {.name = "balancingMode", .label = "Balancing mode:", .entries = {{"Face", 2}, {"Edge", 1}, {"Corner", 0}}, .objectName = "Balancing mode:", .toolTip = "Defines how octree is balanced. Balancing forces that level difference of neighbouring voxels is at most 1. This mode defines which voxels to consider as \"neighbours\""},
        {.name = "useGpu", .label = "Use GPU:", .objectName = "Use GPU:", .toolTip = "Use GPU for computation. Requires CUDA capable GPU."},
        {.name = "meshExtractionMethod", .label = "Mesh extraction method:", .entries = {{"PrimalContouring", 0}, {"DualContouring", 1}, {"MarchingTetrahedra", 2}}, .objectName = "Mesh extraction method:", .toolTip = "Dual contouring: Less triangles, nice part borders, but inteporlated\nPrimal contouring: Less triangles\nMarching tetrahedra: Lots of triangles"},
        {.name = "ctfLevels", .label = "N coarser CTF levels:", .adaptiveSteps = true, .objectName = "N coarser CTF levels:", .toolTip = "How many levels coarser than treetop's to compute during coarse-to-fine. -1 computes all. 0 is final level only."},
        {.name = "nearSurfaceWidthFactor", .label = "Near surface width factor:", .decimals = 2, .adaptiveSteps = true, .objectName = "Near surface width factor:", .toolTip = "This*DMapPixelRadius = NearSurfInterval = The length of the above-surface voting interval for values between +1 to 0 in 3d space for each dmap pixel."},
        {.name = "occlusionWidthFactor", .label = "Occlusion width factor:", .decimals = 2, .adaptiveSteps = true, .objectName = "Occlusion width factor:", .toolTip = "This*NearSurfInterval = the length of the voting interval behind the surface (0 - -1 votes, and trailing -1 votes) in 3d space for each dmap pixel"},
        {.name = "unvotedToFull", .label = "Set unvoted to full:", .objectName = "Set unvoted to full:", .toolTip = "Whether to add one vote for full space to voxels with no depthmap votes after integration."},
        {.name = "tgv", .label = "Use TGV:", .objectName = "Use TGV:", .toolTip = "Whether to use TGV optimization rather than TV."},
        {.name = "mipmaps", .label = "Use mipmaps:", .objectName = "Use mipmaps:", .toolTip = "Whether to use mipmap depthmap generation and sampling."},
        {.name = "simplificationFactor", .label = "Mesh simplification factor:", .least = 1, .most = 1e10, .decimals = 2, .adaptiveSteps = true, .objectName = "Mesh simplification factor:", .toolTip = "By which factor to reduce the number of triangles in the mesh. 1 will result in original unsimplified mesh. Unsimplified will remain on disk always."},
        {.name = "meshCleanup", .label = "Cleanup mesh:", .objectName = "Cleanup mesh:", .toolTip = "Cleanup mesh automatically (otherwise it can be cleaned up via right click."},
        {.name = "cpuNearestNeighbourSampling", .label = "CPU nearest neighbour sampling:", .objectName = "CPU nearest neighbour sampling:", .toolTip = "Nearest neighbour sampling, only works for CPU and WITHOUT MIPMAPS."},
        {.name = "applyKernelCoverageWeight", .label = "CPU kernel weight factor:", .objectName = "CPU kernel weight factor:", .toolTip = "Weight nr of votes by size of voxel porjected onto depthmap (CPU only)."},
        {.name = "colorizeMesh", .label = "Colorize mesh:", .objectName = "Colorize mesh:", .toolTip = "Colorize triangles (DOESN'T mean computing the texture)."},
    });
    // clang-format on
}

/// In the language's digits and separators; its list separator too, since a decimal comma would make "1,5, 2,5"
/// unclear.
QString corner(const Eigen::Vector3d& point) {
    const QLocale locale;
    const QString separator = locale.decimalPoint() == ',' ? QStringLiteral("; ") : QStringLiteral(", ");
    return QStringList{locale.toString(point.x()), locale.toString(point.y()), locale.toString(point.z())}.join(
        separator);
}

} // namespace

SurfaceReconstructionDialog::SurfaceReconstructionDialog(SurfaceReconstructionOptions& options, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), m_options(options), m_before(options) {
    setUpDialog(*this, tr("title"));
    auto* form = new QFormLayout;
    addRows(*new FieldForm(*form, {}, this), m_options);
    addSceneRange(*form);

    QDialogButtonBox* buttons = makeDialogButtons(this, tr("calculate"), tr("cancel"));
    connect(this, &QDialog::rejected, this, [this] { m_options = m_before; });
    auto* layout = new QVBoxLayout(this);
    m_rows = scrolling(*form);
    layout->addWidget(m_rows);
    layout->addWidget(buttons);
}

SurfaceReconstructionDialog::SurfaceReconstructionDialog(WindowHost& host, SurfaceReconstructionOptions& options)
    : SurfaceReconstructionDialog(options, host.mainWindow()) {}

QSize SurfaceReconstructionDialog::sizeHint() const {
    const QSize hint = QDialog::sizeHint();
    const int rows = m_rows->widget()->sizeHint().height();
    const int room = screen() ? screen()->availableGeometry().height() - kBesideTheRows : rows;
    return {hint.width(), hint.height() - m_rows->sizeHint().height() + std::max(0, std::min(rows, room))};
}

void SurfaceReconstructionDialog::addSceneRange(QFormLayout& form) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form.addRow(line);
    const auto& range = m_options.sceneRange;
    form.addRow(tr("scene_min"), new QLabel(range ? corner(range->min()) : tr("scene_range_note")));
    form.addRow(tr("scene_max"), new QLabel(range ? corner(range->max()) : tr("n_a")));
}
