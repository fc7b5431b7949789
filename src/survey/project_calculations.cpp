/*
 * Runs the survey calculations and hands their results to the project once they are complete, so
 * an exception on the way leaves the project as it was. It also turns the landmarks of a bundle
 * into a point cloud with an origin of its own.
 */
#include "survey/project_calculations.h"

#include "project/object_names.h"

MorvaneProfile::Vector calculateProfiles(MorvaneProject& project, const MorvanePointCloud::Vector& clouds,
                                         const ProfileCalculation::Options& options, Approximator::Proxy& progress) {
    const auto parts = progress.main(clouds.size());
    std::vector<MorvaneProfile::Vector> profilesPerCloud;
    // All clouds are calculated before any profile is added. A stop during the third cloud
    // therefore also discards the profiles of the first two. Clouds and results share their index.
    for (std::size_t i = 0; i < clouds.size(); ++i)
        profilesPerCloud.push_back(ProfileCalculation::run(clouds[i], options, parts->part(i)));
    return project.addProfiles(profilesPerCloud, options.transverseDistance);
}

MorvaneProfile::Vector calculateProfiles(MorvaneProject& project, const ProfileCalculation::Options& options,
                                         Approximator::Proxy& progress) {
    return calculateProfiles(project, project.renderedPointClouds(), options, progress);
}

MorvaneVolume::Vector calculateVolumes(MorvaneProject& project, const MorvaneMesh::Ptr& before,
                                       const MorvaneMesh::Ptr& after, Approximator::Proxy& progress) {
    const MorvaneVolume::Vector volumes = MorVolumeCalculation::calculate(before, after, progress);
    project.addVolumes(volumes);
    return volumes;
}

MorvaneVolume::Vector calculateVolumes(MorvaneProject& project, const MorvaneMesh::Ptr& before,
                                       const MorvaneMesh::Ptr& after, const QVector<NamedPolygon>& polygons,
                                       Approximator::Proxy& progress) {
    const MorvaneVolume::Vector volumes = MorVolumeCalculation::calculateInPolygons(before, after, polygons, progress);
    project.addVolumes(volumes);
    return volumes;
}

MorvanePointCloud::Ptr createSparsePointCloud(const Bundle::Ptr& bundle) {
    if (!bundle || bundle->landmarks.empty())
        return nullptr;
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName(newObjectName(ObjectKind::SparsePointCloud));
    // Must be set before the points, which are stored as floats relative to it. At 4,500,000 m a
    // float moves in steps of 0.5 m, while 300 m from the origin the steps are far below a
    // millimetre. The first landmark itself ends up at zero.
    cloud->setOrigin(bundle->landmarks.begin()->second.position);
    for (const auto& [id, landmark] : bundle->landmarks) {
        PointXYZRGBL point;
        point.setPosition((landmark.position - cloud->origin()).cast<float>());
        point.setRgb(landmark.color[0], landmark.color[1], landmark.color[2]);
        cloud->addPoint(point);
    }
    cloud->resetHistory();
    return cloud;
}

MorvanePointCloud::Ptr addSparsePointCloud(MorvaneProject& project) {
    // A project without a bundle needs no check here, as null comes back as null.
    const MorvanePointCloud::Ptr cloud = createSparsePointCloud(project.imageSet()->bundle());
    if (cloud)
        project.addPointCloud(cloud);
    return cloud;
}
