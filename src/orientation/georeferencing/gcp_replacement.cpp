/*
 * Matches the new list to the old one by name alone and records the outcome as a map from new to
 * old ids, which then carries the marks over. A new id is the index in the imported list, so its
 * order must not change in between.
 */
#include "orientation/georeferencing/gcp_replacement.h"

#include <QHash>

GcpReplacement replaceGcps(const GcpPriors& old, const GcpRecords& observations,
                           std::vector<BundleGroundControlPointPrior> imported) {
    QHash<QString, std::uint64_t> oldByName;
    // Inserting overwrites an equal name, so walking backwards leaves the lowest id. If 4 and 9
    // share a name, 4 is found and 9 ends up among the removed.
    for (auto entry = old.rbegin(); entry != old.rend(); ++entry)
        oldByName.insert(entry->second.name, entry->first);

    GcpReplacement replacement;
    std::set<std::uint64_t> taken;
    for (std::size_t newId = 0; newId < imported.size(); ++newId) {
        BundleGroundControlPointPrior& point = imported[newId];
        const auto found = oldByName.find(point.name);
        // The insertion fails for an old id that is already taken, which leaves a later namesake
        // as a new point.
        if (found == oldByName.end() || !taken.insert(*found).second)
            continue;
        const BundleGroundControlPointPrior& before = old.at(*found);
        point.control = before.control;
        point.parameters = before.parameters;
        replacement.oldIds[newId] = *found;
    }
    for (const auto& [oldId, prior] : old)
        if (!taken.contains(oldId)) {
            replacement.removed << prior.name;
            if (const auto found = observations.find(oldId); found != observations.end())
                replacement.removedMarks += std::ranges::count_if(
                    found->second.observations, [](const auto& entry) { return !entry.second.automatic; });
        }
    replacement.points = std::move(imported);
    return replacement;
}

GcpRecords keptRecords(const GcpRecords& records, const GcpReplacement& replacement) {
    GcpRecords kept;
    for (const auto& [newId, oldId] : replacement.oldIds)
        if (const auto found = records.find(oldId); found != records.end())
            kept[newId] = found->second;
    return kept;
}
