/// The failures of the dense steps, with the translated texts that the user is shown.
#pragma once

#include <stdexcept>

namespace dense {

std::logic_error missingOptionsError();
std::logic_error missingWorkspaceError();

std::runtime_error cleaningError();
std::runtime_error diskError();
/// Also for a run that produced nothing.
std::runtime_error unknownError();
/// For the code of a `CudaException`.
std::runtime_error deviceError(int code);

} // namespace dense
