/// The survey calculations whose results go into a project. They run on a job's worker, and add nothing when they
/// fail or are stopped.
#pragma once

#include "project/project.h"
#include "survey/profile/profile_calculation.h"
#include "survey/volume/volume_calculation.h"

/// Adds and returns the named and numbered profiles of the given clouds, or of the rendered ones. Profiles without
/// points are left out.
MorvaneProfile::Vector calculateProfiles(MorvaneProject& project, const MorvanePointCloud::Vector& clouds,
                                         const ProfileCalculation::Options& options, Approximator::Proxy& progress);
MorvaneProfile::Vector calculateProfiles(MorvaneProject& project, const ProfileCalculation::Options& options,
                                         Approximator::Proxy& progress);

/// Add and return the volumes of the surfaces' selections, or those in polygons. See `MorVolumeCalculation`.
MorvaneVolume::Vector calculateVolumes(MorvaneProject& project, const MorvaneMesh::Ptr& before,
                                       const MorvaneMesh::Ptr& after, Approximator::Proxy& progress);
MorvaneVolume::Vector calculateVolumes(MorvaneProject& project, const MorvaneMesh::Ptr& before,
                                       const MorvaneMesh::Ptr& after, const QVector<NamedPolygon>& polygons,
                                       Approximator::Proxy& progress);

/// The landmarks of a scene as a cloud named after the time; null without a scene or without landmarks.
MorvanePointCloud::Ptr createSparsePointCloud(const Bundle::Ptr& bundle);
/// Adds and returns that of the project's scene, if there is one.
MorvanePointCloud::Ptr addSparsePointCloud(MorvaneProject& project);
