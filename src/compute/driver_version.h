#pragma once

#include <optional>

/// The newest CUDA version that the installed driver serves, as 11040 for 11.4. Nothing without a CUDA device.
std::optional<int> cudaDriverVersion();
