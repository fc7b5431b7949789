/*
 * Lays out the fields of the surface reconstruction options as rows in a scroll area, above the
 * buttons. visitDialogFields enumerates fields with their defaults, addRows joins them by name to
 * labels, ranges and tool tips, and the form writes edits into the caller's record. The
 * constructor copies that record first, so that a rejection can assign the whole of it back. The
 * form must be filled before it is wrapped by scrolling, because the width is measured there once;
 * the height is worked out later, in sizeHint.
 */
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

// The voxel budget is shown in millions: 200 in the row stands for 200000000 in the record, and
// the row's upper end of 10000 for 1e10.
constexpr double kVoxelsPerMillion = 1e6;
/// What a window manager's title bar and the dialog's buttons and margins take beside its rows, with room to spare.
constexpr int kBesideTheRows = 120;

/// The rows in a scroll area, which the dialog makes as tall as they are where the screen has room for them.
QScrollArea* scrolling(QFormLayout& form) {
    auto* rows = new QWidget;
    // The widget takes over the form, and the row widgets added to it so far get their parent
    // here. The layout has to be in place before the scroll area receives the widget, or the rows
    // would not show.
    rows->setLayout(&form);
    auto* scroller = new QScrollArea;
    scroller->setObjectName("rowsScrollArea");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the rows grow with the dialog instead of staying at their hinted width.
    scroller->setWidgetResizable(true);
    scroller->setWidget(rows);
    // The horizontal bar is switched off, so whatever did not fit could not be reached. The width
    // therefore holds the widest row and also the vertical bar, which takes its space from the
    // rows when it appears.
    scroller->setMinimumWidth(rows->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

/// The fields of `visitFields` and those that scripts set otherwise (the voxel budget, the simplification) or not at
/// all.
template <class Visit>
void visitDialogFields(SurfaceReconstructionOptions& options, Visit&& visit) {
    // One default-constructed record, made at the first call and shared by later ones, supplies
    // the default of each field added here.
    static const SurfaceReconstructionOptions defaults;
    visitFields(options, visit);
    // The fields added here carry empty limits. Those that need a range, theta, maxVoxelsInMemory
    // and simplificationFactor, get it from .least and .most in addRows.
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
    // This is a free function, so the texts are looked up through the dialog's class. In the rows
    // below, .name has to equal the string that the visit passes for the field. The entries of a
    // choice pair a text with the stored number, so their order is free: the balancing mode lists
    // face, edge and corner but stores 2, 1 and 0.
    const auto tr = [](const char* key) { return SurfaceReconstructionDialog::tr(key); };
    // clang-format off
    fields.addRowsOf([&options](auto&& visit) { visitDialogFields(options, visit); }, {
        {.name = "filteredSpawning", .label = tr("filtered_spawning"), .objectName = "Filtered depthmaps (spawning):", .toolTip = tr("filtered_spawning_tip")},
        {.name = "filteredVoting", .label = tr("filtered_voting"), .objectName = "Filtered depthmaps (voting):", .toolTip = tr("filtered_voting_tip")},
        {.name = "iterations", .label = tr("iterations"), .adaptiveSteps = true, .objectName = "Iterations:", .toolTip = tr("iterations_tip")},
        {.name = "regularization", .label = tr("regularization"), .decimals = 4, .adaptiveSteps = true, .objectName = "Regularization:", .toolTip = tr("regularization_tip")},
        {.name = "relaxation", .label = tr("tv_relaxation"), .decimals = 4, .adaptiveSteps = true, .objectName = "TV Relaxation:", .toolTip = tr("tv_relaxation_tip")},
        {.name = "theta", .label = tr("tgv_theta"), .least = 0.0001, .most = 1, .decimals = 4, .adaptiveSteps = true, .objectName = "TGV theta:", .toolTip = tr("tgv_theta_tip")},
        {.name = "alpha1", .label = tr("tgv_alpha1"), .decimals = 4, .adaptiveSteps = true, .objectName = "TGV Alpha 1:", .toolTip = tr("tgv_alpha1_tip")},
        {.name = "alpha0", .label = tr("tgv_alpha0"), .decimals = 4, .adaptiveSteps = true, .objectName = "TGV Alpha 0:", .toolTip = tr("tgv_alpha0_tip")},
        {.name = "tolerance", .label = tr("tgv_tolerance"), .decimals = 10, .adaptiveSteps = true, .objectName = "TGV Tolerance:", .toolTip = tr("tgv_tolerance_tip")},
        {.name = "levelOffset", .label = tr("level_offset"), .adaptiveSteps = true, .objectName = "Level offset:", .toolTip = tr("level_offset_tip")},
        {.name = "emptySpaceWeight", .label = tr("empty_space_weight"), .decimals = 2, .adaptiveSteps = true, .objectName = "Empty space weight:", .toolTip = tr("empty_space_weight_tip")},
        {.name = "maxVoxelsInMemory", .label = tr("max_voxels_in_memory"), .least = 0, .most = 10000, .suffix = tr("millions_suffix"), .perShown = kVoxelsPerMillion, .adaptiveSteps = true, .objectName = "Max voxels in memory:", .toolTip = tr("max_voxels_in_memory_tip")},
        {.name = "minSamplesPerVoxel", .label = tr("min_samples_per_voxel"), .adaptiveSteps = true, .objectName = "Min samples per voxel:", .toolTip = tr("min_samples_per_voxel_tip")},
        {.name = "minVotesPerVoxel", .label = tr("min_votes_per_voxel"), .adaptiveSteps = true, .objectName = "Min votes per voxel:", .toolTip = tr("min_votes_per_voxel_tip")},
        {.name = "balancingMode", .label = tr("balancing_mode"), .entries = {{tr("balancing_face"), 2}, {tr("balancing_edge"), 1}, {tr("balancing_corner"), 0}}, .objectName = "Balancing mode:", .toolTip = tr("balancing_mode_tip")},
        {.name = "useGpu", .label = tr("use_gpu"), .objectName = "Use GPU:", .toolTip = tr("use_gpu_tip")},
        {.name = "meshExtractionMethod", .label = tr("mesh_extraction_method"), .entries = {{tr("primal_contouring"), 0}, {tr("dual_contouring"), 1}, {tr("marching_tetrahedra"), 2}}, .objectName = "Mesh extraction method:", .toolTip = tr("mesh_extraction_method_tip")},
        {.name = "ctfLevels", .label = tr("coarser_ctf_levels"), .adaptiveSteps = true, .objectName = "N coarser CTF levels:", .toolTip = tr("coarser_ctf_levels_tip")},
        {.name = "nearSurfaceWidthFactor", .label = tr("near_surface_width_factor"), .decimals = 2, .adaptiveSteps = true, .objectName = "Near surface width factor:", .toolTip = tr("near_surface_width_factor_tip")},
        {.name = "occlusionWidthFactor", .label = tr("occlusion_width_factor"), .decimals = 2, .adaptiveSteps = true, .objectName = "Occlusion width factor:", .toolTip = tr("occlusion_width_factor_tip")},
        {.name = "unvotedToFull", .label = tr("unvoted_to_full"), .objectName = "Set unvoted to full:", .toolTip = tr("unvoted_to_full_tip")},
        {.name = "tgv", .label = tr("use_tgv"), .objectName = "Use TGV:", .toolTip = tr("use_tgv_tip")},
        {.name = "mipmaps", .label = tr("use_mipmaps"), .objectName = "Use mipmaps:", .toolTip = tr("use_mipmaps_tip")},
        {.name = "simplificationFactor", .label = tr("mesh_simplification_factor"), .least = 1, .most = 1e10, .decimals = 2, .adaptiveSteps = true, .objectName = "Mesh simplification factor:", .toolTip = tr("mesh_simplification_factor_tip")},
        {.name = "meshCleanup", .label = tr("cleanup_mesh"), .objectName = "Cleanup mesh:", .toolTip = tr("cleanup_mesh_tip")},
        {.name = "cpuNearestNeighbourSampling", .label = tr("cpu_nearest_neighbour_sampling"), .objectName = "CPU nearest neighbour sampling:", .toolTip = tr("cpu_nearest_neighbour_sampling_tip")},
        {.name = "applyKernelCoverageWeight", .label = tr("cpu_kernel_weight_factor"), .objectName = "CPU kernel weight factor:", .toolTip = tr("cpu_kernel_weight_factor_tip")},
        {.name = "colorizeMesh", .label = tr("colorize_mesh"), .objectName = "Colorize mesh:", .toolTip = tr("colorize_mesh_tip")},
    });
    // clang-format on
}

/// In the language's digits and separators; its list separator too, since a decimal comma would make "1,5, 2,5"
/// unclear.
QString corner(const Eigen::Vector3d& point) {
    const QLocale locale;
    // The point (1.5, 2.5, 3) reads "1.5, 2.5, 3" with a decimal point and "1,5; 2,5; 3" with a
    // decimal comma.
    const QString separator = locale.decimalPoint() == ',' ? QStringLiteral("; ") : QStringLiteral(", ");
    return QStringList{locale.toString(point.x()), locale.toString(point.y()), locale.toString(point.z())}.join(
        separator);
}

} // namespace

// The options are held by reference and must outlive the dialog. m_before is copied before any row
// exists, so it holds the values as the caller passed them.
SurfaceReconstructionDialog::SurfaceReconstructionDialog(SurfaceReconstructionOptions& options, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), m_options(options), m_before(options) {
    setUpDialog(*this, tr("title"));
    auto* form = new QFormLayout;
    // On the heap, since the rows go on writing into the options after this constructor has
    // returned.
    addRows(*new FieldForm(*form, {}, this), m_options);
    addSceneRange(*form);

    QDialogButtonBox* buttons = makeDialogButtons(this, tr("calculate"), tr("cancel"));
    // Assigns through the reference, so the caller's own record gets all its fields back at once.
    // Escape and the window's close button end in a rejection too.
    connect(this, &QDialog::rejected, this, [this] { m_options = m_before; });
    auto* layout = new QVBoxLayout(this);
    m_rows = scrolling(*form);
    layout->addWidget(m_rows);
    layout->addWidget(buttons);
}

SurfaceReconstructionDialog::SurfaceReconstructionDialog(WindowHost& host, SurfaceReconstructionOptions& options)
    : SurfaceReconstructionDialog(options, host.mainWindow()) {}

// Replaces the scroll area's share of the ordinary hint by the height the rows want, limited by
// the screen. With a hint of 380, of which the scroll area has 300, and rows of 900, a screen of
// 1040 leaves room for 920 and gives 80 + 900 = 980; a screen of 768 leaves 648 and gives 728.
QSize SurfaceReconstructionDialog::sizeHint() const {
    const QSize hint = QDialog::sizeHint();
    // Asked of the inner widget, because a scroll area limits its own hint however tall its
    // content is.
    const int rows = m_rows->widget()->sizeHint().height();
    // Without a screen the rows count in full. On one lower than kBesideTheRows the room is
    // negative, which the maximum below turns into 0.
    const int room = screen() ? screen()->availableGeometry().height() - kBesideTheRows : rows;
    return {hint.width(), hint.height() - m_rows->sizeHint().height() + std::max(0, std::min(rows, room))};
}

void SurfaceReconstructionDialog::addSceneRange(QFormLayout& form) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form.addRow(line);
    // Read once while the dialog is built: the labels hold finished text and do not follow a later
    // change of the range. Without a range, the first row explains its absence and the second says
    // that there is no value; the corners are read only when there is one.
    const auto& range = m_options.sceneRange;
    form.addRow(tr("scene_min"), new QLabel(range ? corner(range->min()) : tr("scene_range_note")));
    form.addRow(tr("scene_max"), new QLabel(range ? corner(range->max()) : tr("n_a")));
}
