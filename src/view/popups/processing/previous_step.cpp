/*
 * Makes the empty objects behind the "from previous step" entries. Each call returns a new one, so
 * a caller that later looks it up with rowHolding must keep the pointer.
 */
#include "view/popups/processing/previous_step.h"

#include <QCoreApplication>

namespace {

template <class Object>
std::shared_ptr<Object> makePlaceholder() {
    auto object = std::make_shared<Object>();
    object->setName(QCoreApplication::translate("QvBatchProcessingDialog", "from_prev_step"));
    object->setRendered(true);
    return object;
}

} // namespace

MorvanePointCloud::Ptr makePreviousStepCloud() {
    return makePlaceholder<MorvanePointCloud>();
}

MorvaneMesh::Ptr makePreviousStepMesh() {
    return makePlaceholder<MorvaneMesh>();
}
