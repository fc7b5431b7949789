/*
 * Builds one JSON object for a volume or for a list of profiles, and writes it in a single step at
 * the end. A volume's meshes go to PLY files of their own, and the object refers to them by file
 * name. Profiles refer to each other by their position in the list, which serves as their id in
 * the file, while the ids of the project only link transverse profiles to their parents.
 */
#include "io/results/json_formats.h"

#include "geometry/polygon/label_point.h"
#include "io/formats/format_kit.h"
#include "io/ply/ply_format.h"
#include "project/results/volume.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString real(double value) {
    return QString::number(value, 'f', 17);
}

QJsonArray pointToJsonArray(const QPointF& point) {
    return {real(point.x()), real(point.y())};
}

QJsonArray pointsToJsonArray(const QPolygonF& points) {
    QJsonArray array;
    for (const QPointF& point : points)
        array.append(pointToJsonArray(point));
    return array;
}

void writeJson(const QString& path, const QJsonObject& object) {
    io::OutputFile file(path);
    // The whole text is handed over before the commit, so an exception up to that point leaves the
    // commit undone.
    file.write(QJsonDocument(object).toJson().toStdString());
    file.commit();
}

/// Returns the name of the file.
QString writeVolumeMeshPly(const LoadSaveContext& context, const QString& role, const MorvaneMesh& mesh,
                           Approximator::Proxy& progress) {
    // For "site.json" and the role "mesh_diff" this gives "site-mesh_diff.ply" in the same folder.
    // The name is returned without its folder, so the files can be moved together. A failed status
    // becomes an exception, which keeps the JSON from being written without its mesh.
    const QFileInfo json(context.path);
    const QString name = QString("%1-%2.ply").arg(json.completeBaseName(), role);
    if (PLYLoadSaveFormat<MorvaneMesh>(false)
            .save({json.dir().filePath(name), &progress, context.csHandler}, mesh)
            .failed())
        throw FileError(FileReason::kWrite);
    return name;
}

/// By profile id, the list position of the longitudinal profile. Those not in the list are numbered on from its end.
std::map<int, std::size_t> parentPositions(const MorvaneProfile::Vector& profiles) {
    // With a longitudinal profile of id 7 at position 0 and transverse ones of ids 7 and 9 behind
    // it, the result is 7 to 0 and 9 to 3. Where several longitudinal profiles share an id, the
    // first one counts.
    std::map<int, std::size_t> parents;
    std::set<int> ids;
    for (std::size_t position = 0; position < profiles.size(); ++position) {
        ids.insert(profiles[position]->id);
        if (!profiles[position]->isTransverse())
            parents.try_emplace(profiles[position]->id, position);
    }
    // `second` is true only for an id that had no parent yet, so `next` moves on just when its
    // number was used. Afterwards each id of the list has an entry, on which the `at` in the save
    // relies.
    for (std::size_t next = profiles.size(); const int id : ids)
        next += parents.try_emplace(id, next).second;
    return parents;
}

// Positions by group, leaving out groups of one: the group ids 4, 4, 5 give [[0, 1]].
QJsonArray groupsOf(const MorvaneProfile::Vector& profiles) {
    std::map<int, QJsonArray> members;
    for (int position = 0; const auto& profile : profiles)
        members[profile->groupId].append(position++);
    QJsonArray groups;
    for (const auto& [id, positions] : members)
        if (positions.size() > 1)
            groups.append(positions);
    return groups;
}

QJsonObject profileObject(const MorvaneProfile& profile, std::size_t position, std::size_t parent,
                          const CsHandler& axes) {
    QJsonArray line;
    // The line is stored as offsets from the profile's origin, which must be added before the axes
    // are converted.
    for (const Eigen::Vector3d& offset : profile.line3d) {
        const Eigen::Vector3d p = profile.origin + offset;
        line.append(QJsonArray{real(axes.toAxis1(p.x(), p.y())), real(axes.toAxis2(p.x(), p.y())),
                               real(axes.toAxis3(p.x(), p.y(), p.z()))});
    }
    QJsonObject object{{"name", profile.name()},
                       {"id", QString::number(position)},
                       {"definition_line", pointsToJsonArray(profile.definitionLine)},
                       {"line_2d", pointsToJsonArray(profile.line2d)},
                       {"line_3d", line}};
    // Only a transverse profile has these two keys. The distance is given with six significant
    // digits, so 1234.5678 becomes "1234.57".
    if (const auto* transverse = dynamic_cast<const MorvaneTransverseProfile*>(&profile)) {
        object["parent_profile"] = QString::number(parent);
        object["distance"] = QString::number(transverse->transverseDistanceStart, 'g', 6);
    }
    return object;
}

} // namespace

template <>
LoadSaveStatus JsonLoadSaveFormat<MorvaneVolume>::save(const LoadSaveContext& context,
                                                       const MorvaneVolume& volume) const {
    return io::attempt(io::kSaveVolume, "Json", [&] {
        const auto parts = context.progress->toMain(3);
        // The braced list is evaluated from left to right before `writeJson` is called, so the
        // three meshes are on disk before the file that names them. All three mesh pointers must
        // be set.
        writeJson(context.path,
                  {{"name", volume.name()},
                   {"fill", real(volume.fill)},
                   {"cut", real(volume.cut)},
                   {"total", real(volume.fill - volume.cut)},
                   {"area2d", real(volume.area2D)},
                   {"area3d", real(volume.area3D)},
                   {"visual_center", pointToJsonArray(polygonLabelPoint(volume.selectionPolygon))},
                   {"selection_polygon", pointsToJsonArray(volume.selectionPolygon)},
                   {"mesh_before", writeVolumeMeshPly(context, "mesh_before", *volume.meshBefore, parts->part(0))},
                   {"mesh_after", writeVolumeMeshPly(context, "mesh_after", *volume.meshAfter, parts->part(1))},
                   {"mesh_diff", writeVolumeMeshPly(context, "mesh_diff", *volume.meshDiff, parts->part(2))}});
    });
}

template <>
LoadSaveStatus JsonLoadSaveFormat<MorvaneProfile::Vector>::save(const LoadSaveContext& context,
                                                                const MorvaneProfile::Vector& profiles) const {
    return io::attempt(io::kSaveProfiles, "Json", [&] {
        const auto parents = parentPositions(profiles);
        const auto stepper = context.progress->toStepper(profiles.size());
        QJsonArray objects;
        for (const auto& profile : profiles) {
            stepper->checkHalt();
            // Compares pointers, not contents, so equal profiles at different addresses keep their
            // own positions.
            const std::size_t position = std::ranges::find(profiles, profile) - profiles.begin();
            objects.append(profileObject(*profile, position, parents.at(profile->id), *context.csHandler));
            stepper->advance();
        }
        writeJson(context.path, {{"groups", groupsOf(profiles)}, {"profiles", objects}});
    });
}
