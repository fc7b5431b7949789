/// What the tests of the option popups share: the fields in which two records differ, clouds and meshes with known
/// contents, and the one table row that every popup is tried with.
#pragma once

#include "core/settings/fields.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"
#include "project/project.h"
#include "support/gui/gui.h"

#include <QDialog>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace support {

/// The names of the fields of `visitFields` whose values differ.
template <class Record>
std::set<std::string> differingFields(const Record& left, const Record& right) {
    std::map<std::string, QVariant> values;
    visitFields(left,
                [&](const char* name, const auto& field, const auto&) { values[name] = QVariant::fromValue(field); });
    std::set<std::string> differing;
    visitFields(right, [&](const char* name, const auto& field, const auto&) {
        if (values[name] != QVariant::fromValue(field))
            differing.insert(name);
    });
    return differing;
}

/// `count` points on a line through (x0, y0) at a survey northing, in two classes when `classes` is 2.
MorvanePointCloud::Ptr makeCloud(const QString& name, bool rendered, std::size_t count = 100, int classes = 1,
                                 double width = 10, double depth = 5);
/// Two triangles over `width` by `depth` metres.
MorvaneMesh::Ptr makeMesh(const QString& name, bool rendered, double width = 10, double depth = 5);

/// Adds them to the project, which shows what it is given, and keeps their rendered flags.
void addToProject(MorvaneProject& project, const MorvanePointCloud::Vector& clouds,
                  const MorvaneMesh::Vector& meshes = {});

/// One way in which a user changes one popup, and what that must do.
template <class Fixture>
struct PopupCase {
    const char* name;
    /// Drives the popup with real events.
    std::function<void(QDialog&)> change;
    /// Of the record, after accepting.
    std::function<void(Fixture&)> expectRecord;
    /// Of the store, after accepting.
    std::function<void()> expectStored;
    /// Of a new popup over a fresh record.
    std::function<void(QDialog&)> expectShown;
};

} // namespace support
