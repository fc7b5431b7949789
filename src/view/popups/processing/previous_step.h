/// In a batch run, the DSM, mesh and orthophoto steps can take what the batch's earlier step will compute. They offer
/// it as a source entry "(from previous step)", which holds an empty object of that kind, rendered, under this name.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

MorvanePointCloud::Ptr makePreviousStepCloud();
MorvaneMesh::Ptr makePreviousStepMesh();
