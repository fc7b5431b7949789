#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace e57 {

/// An element of the XML tree that describes an E57 file. Numbers that do not parse throw `DamagedFile`.
struct Node {
    QString name;
    /// "Structure", "Vector", "CompressedVector", "Integer", "ScaledInteger", "Float", "String" or "Blob".
    QString type;
    QString text;
    /// Apart from the type.
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Node> children;

    /// The descendant at a path such as "pose/rotation", or null.
    const Node* optionalChild(const QString& path) const;
    /// Of an Integer, a Float or a ScaledInteger, which is scaled; empty when there is no such node at the path.
    std::optional<double> number(const QString& path) const;

    QString attribute(const QString& key) const;
    qint64 integerAttribute(const QString& key, qint64 absent) const;
    double realAttribute(const QString& key, double absent) const;

    static Node ofString(const QString& name, const QString& value) { return {name, "String", value}; }
    static Node ofInteger(const QString& name, qint64 value) { return {name, "Integer", QString::number(value)}; }
    static Node ofFloat(const QString& name, double value) { return {name, "Float", QString::number(value, 'g', 17)}; }
    static Node ofStructure(const QString& name, std::vector<Node> children);
    static Node ofVector(const QString& name, std::vector<Node> children);
};

/// Refuses document types, whose entities could expand without end, and absurdly deep trees.
Node parseXml(const QByteArray& xml);
QByteArray toXml(const Node& root);

} // namespace e57
