/*
 * Keeps the data range, user thresholds and gradient colours of fill and cut in two entries.
 * `updateRanges` rebuilds the ranges from the bounding boxes of the rendered volumes and fits the
 * thresholds to them; the setters change thresholds directly, and while linked a new lower
 * threshold reaches the opposite entry too. Colours travel both ways: `storeColor` writes them to
 * the project, and `followProject` reads them back.
 */
#include "view/widgets/models/volume_heatmap_model.h"

#include "project/project.h"

namespace {

using Entry = VolumeHeatmapModel::Entry;

/// Smaller differences are not coloured until the user asks for them.
constexpr double kInitialThreshold = 0.02;

// False without data, where the minimum lies above the maximum, and also for a single value such
// as 0 to 0.
bool hasSpread(const Entry& entry) {
    return entry.dataMinimum < entry.dataMaximum;
}

// Needs a minimum not above the maximum, so it must not be called on an entry without data.
double clampToData(const Entry& entry, double value) {
    return std::clamp(value, entry.dataMinimum, entry.dataMaximum);
}

void moveLowerThreshold(Entry& entry, double value) {
    entry.userMinimum = value;
    entry.userMaximum = std::max(entry.userMaximum, value);
}

Entry withoutData(const Entry& entry) {
    return {.minimumColor = entry.minimumColor, .maximumColor = entry.maximumColor};
}

// Negative bounds become 0, as they belong to the opposite type. A first range starts at the
// initial threshold; later ones keep the user's thresholds as far as they fit. An upper threshold
// that stood at the old data maximum moves with it: at 2 of 2, a new maximum of 5 gives 5, while
// 1.5 stays 1.5.
Entry withDataRange(const Entry& previous, double low, double high) {
    Entry entry = previous;
    entry.dataMinimum = std::max(0.0, low);
    entry.dataMaximum = std::max(0.0, high);
    const bool isFirst = previous.dataMinimum > previous.dataMaximum;
    const bool followsTop = isFirst || previous.userMaximum == previous.dataMaximum;
    entry.userMinimum = clampToData(entry, isFirst ? kInitialThreshold : previous.userMinimum);
    entry.userMaximum = followsTop ? entry.dataMaximum : clampToData(entry, previous.userMaximum);
    return entry;
}

} // namespace

VolumeHeatmapModel::VolumeHeatmapModel(std::shared_ptr<MorvaneProject> project, QObject* parent)
    : QObject(parent), m_project(std::move(project)) {
    followProject();
    connect(m_project.get(), &MorvaneProject::volumeHeatmapColorsChanged, this, &VolumeHeatmapModel::followProject);
    // The signal's argument arrives as `force`.
    connect(&m_project->volumes(), &ObjectListSignals::renderedChanged, this, &VolumeHeatmapModel::updateRanges);
    updateRanges(false);
}

VolumeHeatmapModel::Type VolumeHeatmapModel::OppositeType(Type type) {
    if (type != Type::Fill && type != Type::Cut)
        throw std::logic_error("Unknown `type` in VolumeHeatmapModel::OppositeType");
    return type == Type::Fill ? Type::Cut : Type::Fill;
}

VolumeHeatmapColors VolumeHeatmapModel::colors() const {
    return {.fillLow = minimumColor(Type::Fill),
            .fillHigh = maximumColor(Type::Fill),
            .cutLow = minimumColor(Type::Cut),
            .cutHigh = maximumColor(Type::Cut)};
}

void VolumeHeatmapModel::setLinked(bool linked) {
    if (std::exchange(m_linked, linked) != linked)
        updateRanges(true);
}

void VolumeHeatmapModel::storeColor(QRgb& stored, QRgb color) {
    if (std::exchange(stored, color) == color)
        return;
    // `colors()` reads the entries, so the new colour must already be stored. If the project
    // reports the change back, `followProject` finds equal colours and stops.
    m_project->setVolumeHeatmapColors(colors());
    Q_EMIT colorChanged();
}

void VolumeHeatmapModel::followProject() {
    const VolumeHeatmapColors& kept = m_project->volumeHeatmapColors();
    if (kept == colors())
        return;
    auto& [fill, cut] = m_entries;
    std::tie(fill.minimumColor, fill.maximumColor, cut.minimumColor, cut.maximumColor) =
        std::tie(kept.fillLow, kept.fillHigh, kept.cutLow, kept.cutHigh);
    Q_EMIT colorChanged();
}

bool VolumeHeatmapModel::setUserMinimum(Type type, double value) {
    if (value == userMinimum(type))
        return false;
    moveLowerThreshold(editable(type), value);
    // The opposite threshold stops at its own data maximum: 5 becomes 3 where the data end at 3.
    if (Entry& opposite = editable(OppositeType(type)); m_linked)
        moveLowerThreshold(opposite, std::min(value, opposite.dataMaximum));
    Q_EMIT dataChanged();
    return true;
}

bool VolumeHeatmapModel::setUserMaximum(Type type, double value) {
    if (std::exchange(editable(type).userMaximum, value) == value)
        return false;
    // The new maximum is already stored, so `setUserMinimum` brings the minimum down to it: 0.5 to
    // 2 with a maximum of 0.3 becomes 0.3 to 0.3.
    if (value < userMinimum(type))
        return setUserMinimum(type, value);
    Q_EMIT dataChanged();
    return true;
}

void VolumeHeatmapModel::updateRanges(bool force) {
    Eigen::AlignedBox3d differences;
    for (const MorvaneVolume::Ptr& volume : m_project->renderedVolumes())
        differences.extend(volume->meshDiff->boundingBox());

    const auto previous = m_entries;
    auto& [fill, cut] = m_entries;
    if (differences.isEmpty())
        m_entries = {withoutData(fill), withoutData(cut)};
    else
        m_entries = {withDataRange(fill, differences.min().z(), differences.max().z()),
                     withDataRange(cut, -differences.max().z(), -differences.min().z())};

    // Without `force` the higher threshold wins, so one just lowered by shrunken data does not
    // pull the other down: with both at 0.5 and cut data now ending at 0.1, fill keeps 0.5 and cut
    // gets 0.1.
    if (m_linked && hasSpread(fill) && hasSpread(cut)) {
        const double common =
            force ? std::min(fill.userMinimum, cut.userMinimum) : std::max(fill.userMinimum, cut.userMinimum);
        for (Entry& entry : m_entries)
            moveLowerThreshold(entry, clampToData(entry, common));
    }
    if (force || m_entries != previous)
        Q_EMIT dataChanged();
}
