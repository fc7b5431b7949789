/// In a batch run, the DSM, mesh and orthophoto steps can take what the batch's earlier step will compute. They offer
/// it as a source entry "(from previous step)", which holds an empty object of that kind, rendered, under this name.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

#include <QComboBox>

MorvanePointCloud::Ptr makePreviousStepCloud();
MorvaneMesh::Ptr makePreviousStepMesh();

/// The row of `combo` whose data is `object`, compared as pointers; -1 when there is none.
template <class Object>
int rowHolding(const QComboBox& combo, const std::shared_ptr<Object>& object) {
    for (int row = 0; row < combo.count(); ++row)
        if (combo.itemData(row).value<std::shared_ptr<Object>>() == object)
            return row;
    return -1;
}
