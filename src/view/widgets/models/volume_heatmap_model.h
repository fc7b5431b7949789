#pragma once

#include "core/color/volume_colors.h"

#include <QObject>
#include <QRgb>

#include <array>
#include <limits>
#include <memory>

class MorvaneProject;

/// How the height differences of the project's rendered volumes are coloured. GUI thread only.
/// All values are magnitudes in metres: a cut is positive too. The colours are the project's, and are saved with it.
class VolumeHeatmapModel : public QObject {
    Q_OBJECT

public:
    /// Any other value throws `std::out_of_range`.
    enum class Type { Fill = 0, Cut = 1 };

    /// Without a rendered volume, each minimum lies above its maximum.
    struct Entry {
        double dataMinimum = std::numeric_limits<double>::max();
        double dataMaximum = std::numeric_limits<double>::lowest();
        double userMinimum = dataMinimum; ///< The part of the data range that is coloured.
        double userMaximum = dataMaximum;
        QRgb minimumColor = 0;
        QRgb maximumColor = 0;
        bool operator==(const Entry&) const = default;
    };

    explicit VolumeHeatmapModel(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);

    static Type OppositeType(Type type);

    const Entry& entry(Type type) const { return m_entries.at(static_cast<std::size_t>(type)); }
    double dataMinimum(Type type) const { return entry(type).dataMinimum; }
    double dataMaximum(Type type) const { return entry(type).dataMaximum; }
    double userMinimum(Type type) const { return entry(type).userMinimum; }
    double userMaximum(Type type) const { return entry(type).userMaximum; }
    QRgb minimumColor(Type type) const { return entry(type).minimumColor; }
    QRgb maximumColor(Type type) const { return entry(type).maximumColor; }
    /// Those of both gradients, as the views draw them.
    VolumeHeatmapColors colors() const;
    bool hasData(Type type) const { return dataMaximum(type) >= dataMinimum(type); }
    bool hasAnyData() const { return hasData(Type::Fill) || hasData(Type::Cut); }

    /// While linked, the lower thresholds of fill and cut move together.
    bool isLinked() const { return m_linked; }
    void setLinked(bool linked);
    void setMinimumColor(Type type, QRgb color) { storeColor(editable(type).minimumColor, color); }
    void setMaximumColor(Type type, QRgb color) { storeColor(editable(type).maximumColor, color); }
    /// These push the other threshold along, and return whether the value was new.
    bool setUserMinimum(Type type, double value);
    bool setUserMaximum(Type type, double value);

    /// Reads the data ranges from the project. With `force`, linked thresholds meet at the lower of the two instead of
    /// the higher, and `dataChanged` is emitted in any case.
    void updateRanges(bool force);

Q_SIGNALS:
    void dataChanged();
    void colorChanged();

private:
    Entry& editable(Type type) { return m_entries.at(static_cast<std::size_t>(type)); }
    void storeColor(QRgb& stored, QRgb color);
    /// Takes the project's colours.
    void followProject();

    std::shared_ptr<MorvaneProject> m_project;
    std::array<Entry, 2> m_entries;
    bool m_linked = true;
};
