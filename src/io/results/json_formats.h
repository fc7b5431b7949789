/// Results as JSON for other software. Real numbers are strings with 17 decimals, in stored units.
#pragma once

#include "io/formats/load_save_format.h"
#include "project/results/profile.h"

class MorvaneVolume;

/// A volume's three meshes go beside its file, as text PLY. The 3D lines of profiles are in the displayed axis order
/// and units.
template <class T>
class JsonLoadSaveFormat final : public LoadSaveFormat<T> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
};

template <>
LoadSaveStatus JsonLoadSaveFormat<MorvaneVolume>::save(const LoadSaveContext&, const MorvaneVolume&) const;
template <>
LoadSaveStatus JsonLoadSaveFormat<MorvaneProfile::Vector>::save(const LoadSaveContext&,
                                                                const MorvaneProfile::Vector&) const;
