#pragma once

#include "multiview/features/regions.h"

#include <QDir>

class MorvaneImageSet;

/// The feature files of one orientation run. They are named by view id, because photographs in different folders often
/// share a name. Any number of threads may use a store at once.
class FeatureStore {
public:
    explicit FeatureStore(const QDir& folder) : m_folder(folder.absolutePath()) {}

    /// Nothing for a view whose files are missing or damaged.
    std::optional<multiview::Regions> loadRegions(std::uint64_t viewId) const;
    std::optional<std::vector<multiview::PointFeature>> loadFeatures(std::uint64_t viewId) const;
    /// The features that the view's descriptor file holds by its size, without reading it: to weigh the work on them.
    /// 0 for a missing file.
    std::uint64_t storedFeatures(std::uint64_t viewId) const;

    /// Throws `std::runtime_error` naming the folder and the system's reason when a file cannot be written.
    void save(std::uint64_t viewId, const multiview::Regions& regions) const;

private:
    QString featuresPath(std::uint64_t viewId) const;
    QString descriptorsPath(std::uint64_t viewId) const;

    QString m_folder;
};

/// "Qvproject/temp/bundle" beside the photographs, the working folder of a run, and its subfolder "features". After
/// a run it holds only the report, `orientationReport`, which the next run replaces.
QDir orientationFolder(const MorvaneImageSet& images);
QDir featuresFolder(const MorvaneImageSet& images);
/// The HTML report of the last run: "Reconstruction_Report.html" in the orientation folder.
QString orientationReport(const MorvaneImageSet& images);

/// The views that take part in a run, ascending. Throws `std::out_of_range` for a view without metadata.
std::vector<std::uint64_t> enabledViewIds(const MorvaneImageSet& images);
