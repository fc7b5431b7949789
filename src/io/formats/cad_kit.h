/// What the readers and writers of CAD data share.
#pragma once

#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"
#include "project/cad/geometry_data.h"

#include <map>

namespace io {

/// Visible, unlocked, black and of weight 1.
drawing::Layer importedLayer(const QString& name);
/// The same, named after a file.
drawing::Layer layerNamedAfter(const QString& path);

/// Closes a line of at least `fewestVertices` that ends where it starts, and drops the repeated vertex.
void closeIfRing(drawing::Line& line, int fewestVertices);

/// What a file adds to a drawing. The drawing changes only on `commit`, so a load that fails leaves no trace.
class DrawingAddition {
public:
    explicit DrawingAddition(MorvaneGeometryData& data);

    /// Their positions come from `offsetOf`, and their layer keys from the two functions below.
    std::vector<drawing::Line> lines;
    std::vector<drawing::Circle> circles;
    std::vector<drawing::Text> texts;
    std::vector<drawing::Point> points;

    /// Relative to the first position asked for, which the drawing places beside its own elements on `commit`.
    Eigen::Vector3f offsetOf(const Eigen::Vector3d& world);

    /// The key of the first layer of this name, which keeps its properties, or else of a new one.
    int findOrAddLayer(const drawing::Layer& layer);
    /// The default layer's key when no layer has this name.
    int layerKey(const QString& name) const { return m_keysByName.value(name, MorvaneGeometryData::kDefaultLayer); }

    /// The drawing announces one change, and is shown if it was hidden.
    void commit();

private:
    void addSilently();

    MorvaneGeometryData& m_data;
    std::optional<Eigen::Vector3d> m_origin;
    QHash<QString, int> m_keysByName;
    std::map<int, drawing::Layer> m_newLayers;
    int m_nextKey = 0;
};

/// World positions. The outline of a circle or a closed polyline ends with its first position again.
std::vector<Eigen::Vector3d> outlineOf(const drawing::AbstractPolyline& polyline, const Eigen::Vector3d& origin);
std::vector<Eigen::Vector3d> outlineOf(const drawing::Circle& circle, const Eigen::Vector3d& origin);

/// Elements of a drawing, in list order.
struct LayerContents {
    /// The lines, then the measurements.
    std::vector<const drawing::AbstractPolyline*> polylines;
    std::vector<const drawing::Circle*> circles;
    std::vector<const drawing::Point*> points;
};

/// Layers of the same name share their contents.
std::map<QString, LayerContents> contentsByLayerName(const MorvaneGeometryData& data);

/// The texts on the layers that `selection` selects.
std::int64_t selectedTexts(const MorvaneGeometryData& data, const LayerSelection& selection);
/// A save in format `word`, which holds no texts, says how many of the selected ones it left out.
void tellTextsNotWritten(LoadSaveStatus& status, const MorvaneGeometryData& data, const LayerSelection& selection,
                         const QString& word);
/// A save in format `word`, which holds only points, says how many of the selected lines, polylines and circles it
/// left out. A line has two vertices and is open; every other line, and every measurement, is a polyline.
void tellShapesNotWritten(LoadSaveStatus& status, const MorvaneGeometryData& data, const LayerSelection& selection,
                          const QString& word);

} // namespace io
