/// One line of delimited text for each point of a cloud or vertex of a mesh: [number] x y z [normal] [colour].
/// These are only written; the importer of delimited text reads such files, and a load here says so. A save says what
/// its lines leave out of the cloud or the mesh. For CAD data see cad_point_formats.h.
#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;
class MorvanePointCloud;

struct TextPointOptions {
    QChar separator = ',';
    int decimals = 3;
    bool colors = true;
    /// A running number from 1. CSV, PTS, and the TXT and XYZ of a mesh never have one.
    bool pointName = false;
};

/// The lines of a cloud include the normal, whether the cloud has normals or not.
template <class T>
class TXTLoadSaveFormat final : public LoadSaveFormat<T>, public TextPointOptions {
public:
    TXTLoadSaveFormat() : TextPointOptions{.separator = ' ', .colors = false} {}

    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<T>& object) const override;
};

/// Every line has its running number and none has a colour, whatever the options say.
template <class T>
class KOOLoadSaveFormat final : public LoadSaveFormat<T>, public TextPointOptions {
public:
    KOOLoadSaveFormat() : TextPointOptions{.separator = ' ', .colors = false, .pointName = true} {}

    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<T>& object) const override;
};

template <class T>
class XYZLoadSaveFormat final : public LoadSaveFormat<T>, public TextPointOptions {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<T>& object) const override;
};

class CSVLoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud>, public TextPointOptions {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};

/// Without the line that counts the points.
class PTSLoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud>, public TextPointOptions {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};

extern template class TXTLoadSaveFormat<MorvanePointCloud>;
extern template class TXTLoadSaveFormat<MorvaneMesh>;
extern template class KOOLoadSaveFormat<MorvanePointCloud>;
extern template class KOOLoadSaveFormat<MorvaneMesh>;
extern template class XYZLoadSaveFormat<MorvanePointCloud>;
extern template class XYZLoadSaveFormat<MorvaneMesh>;
