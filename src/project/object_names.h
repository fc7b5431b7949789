/// The names that the program gives to what it makes, and the rule that keeps the names of a project's objects apart.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/// The kinds of object that a name says.
enum class ObjectKind {
    PointCloud,
    SparsePointCloud,
    Mesh,
    TriangulatedMesh,
    SurfaceModel,
    Orthophoto,
};

/// The kind in the interface's language, as a name begins: "PointCloud", "SurfaceModel" in English.
QString objectKindName(ObjectKind kind);

/// The name of a new object of `kind` made at `madeAt`: its kind, "_" and the local time as "yyyy_MM_dd-hh_mm_ss",
/// as in "PointCloud_2024_03_01-14_05_09" in English.
QString newObjectName(ObjectKind kind, const QDateTime& madeAt = QDateTime::currentDateTime());

/// `wanted` where no name of `taken` is the same, else the first of "wanted (2)", "wanted (3)" and on that none is;
/// a wanted name that is numbered so already ("site (2)") is numbered anew from its base. An empty name stays empty.
QString uniqueName(const QString& wanted, const QStringList& taken);
