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
    visitFields(left, [&](const char* name, const auto& field, const auto&, const FieldLimits&) {
        values[name] = QVariant::fromValue(field);
    });
    std::set<std::string> differing;
    visitFields(right, [&](const char* name, const auto& field, const auto&, const FieldLimits&) {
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

/// Opens a popup over a fresh fixture, changes it as `test` says and accepts it with `accept`, checks the record and
/// the store, then opens another popup over a new fixture and checks what it shows. Fixtures have `open()`.
template <class Fixture>
void runCase(const PopupCase<Fixture>& test, const QString& accept) {
    Fixture fixture;
    runDialog([&] { return fixture.open(); }, test.change, accept, [] {});
    test.expectRecord(fixture);
    test.expectStored();

    Fixture again;
    const auto popup = again.open();
    show(*popup);
    test.expectShown(*popup);
    hitKey(*popup, Qt::Key_Escape);
}

/// The name of a table row, for gtest.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace support
