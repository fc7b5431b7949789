/*
 * Loads photographs into image sets and measures how far an oriented bundle lies from a reference.
 * Loading reads the metadata and, when a projected system is asked for, imports the tags'
 * positions as priors in that system. Of the two measures, the one against the priors compares the
 * centres in place, while the one against the truth first fits a similarity.
 */
#include "support/photo_set/photo_set.h"

#include "core/progress/approximator.h"
#include "io/importers/exif_telemetry_importer.h"
#include "multiview/solvers/similarity_estimation.h"
#include "support/common/environment.h"

namespace support {

MorvaneImageSet::Ptr loadPhotoSet(const QStringList& files, int epsgCode) {
    auto images = std::make_shared<MorvaneImageSet>();
    Approximator::Root progress;
    images->loadMetadata(files, progress);
    if (epsgCode == 0)
        return images;
    const auto system = [](int code) { return MorvaneCRS::fromAuthorityCode("EPSG", QString::number(code)); };
    ExifTelemetryImporter importer(images.get());
    // GPS tags hold latitude and longitude on WGS 84, which is EPSG 4326, so the conversion starts
    // there.
    importer.setFixedOperation(MorvaneCRS::Operation::best(system(4326), system(epsgCode)), system(epsgCode));
    importer.import(nullptr, nullptr);
    return images;
}

MorvaneImageSet::Ptr loadRealPhotoSet(const QString& name, const QString& folder) {
    const std::map<QString, int> epsgCodes{{"beach", 32615}, {"ranch", 32614}, {"banana", 0}};
    QStringList copies;
    for (const QFileInfo& file : QDir(testDataPath(name + "/photos")).entryInfoList({"*.jpg"}, QDir::Files)) {
        copies << QDir(folder).filePath(file.fileName());
        writeBytes(copies.back(), fileBytes(file.filePath()));
    }
    // Throws for a name that is not in the table, by which time its copies have been written.
    return loadPhotoSet(copies, epsgCodes.at(name));
}

double rmsFromPriors(const Bundle& bundle) {
    const auto deviations = bundle.priorCenterDeviations();
    double sum = 0;
    for (const Eigen::Vector3d& deviation : deviations)
        sum += deviation.squaredNorm();
    return std::sqrt(sum / deviations.size());
}

double rmsFromTruth(const Bundle& bundle, const Flight& flight) {
    std::vector<Eigen::Vector3d> found, truth;
    std::size_t index = 0;
    for (const auto& [id, view] : bundle.views) {
        if (bundle.isViewOriented(id)) {
            found.push_back(bundle.poses.at(view.id_pose).center());
            truth.push_back(flight.cameras().at(index).centre);
        }
        // Counts skipped views too, so the later ones keep their own camera: with view 1 of three
        // not oriented, view 2 is still compared with camera 2.
        ++index;
    }
    const multiview::Similarity3 toTruth = multiview::estimateSimilarity(found, truth).value();
    double sum = 0;
    for (std::size_t i = 0; i < found.size(); ++i)
        sum += (toTruth(found[i]) - truth[i]).squaredNorm();
    return std::sqrt(sum / double(found.size()));
}

} // namespace support
