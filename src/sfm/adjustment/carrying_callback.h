/// A solver's iteration callback whose work may throw: the solver must not be unwound, so the exception is carried
/// around it, and the solve ends.
#pragma once

#include <ceres/iteration_callback.h>

#include <exception>

namespace multiview::sfm {

class CarryingCallback : public ceres::IterationCallback {
public:
    ceres::CallbackReturnType operator()(const ceres::IterationSummary& iteration) final {
        try {
            onIteration(iteration);
            return ceres::SOLVER_CONTINUE;
        } catch (...) {
            m_error = std::current_exception();
            return ceres::SOLVER_ABORT;
        }
    }

    /// Throws what the work threw, once the solver has returned.
    void rethrow() const {
        if (m_error)
            std::rethrow_exception(m_error);
    }

protected:
    virtual void onIteration(const ceres::IterationSummary& iteration) = 0;

private:
    std::exception_ptr m_error;
};

} // namespace multiview::sfm
