/// The points of CAD data as delimited text, a line for each: name x y z [red green blue] [code].
///
/// A name or code that holds the separator or starts with a double quote stands in double quotes, within which its own
/// quotes are doubled. A load puts the points on a layer named after the file. It skips blank lines and the colours,
/// and fails, having added nothing, on a line without a name field and three numbers.
#pragma once

#include "io/formats/cad_options.h"
#include "io/points/text_point_formats.h"

class MorvaneGeometryData;

struct CadPointOptions : LayerSelection {
    /// One stands between two fields, so two blanks make an empty field.
    QChar separator = ' ';
    int decimals = 3;
    bool colors = false;
    bool pointCode = false;
};

template <>
class TXTLoadSaveFormat<MorvaneGeometryData> final : public LoadSaveFormat<MorvaneGeometryData>,
                                                     public CadPointOptions {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneGeometryData>& data) const override;
};

template <>
class KOOLoadSaveFormat<MorvaneGeometryData> final : public LoadSaveFormat<MorvaneGeometryData>,
                                                     public CadPointOptions {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneGeometryData>& data) const override;
};
