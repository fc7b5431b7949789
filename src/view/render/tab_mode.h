#pragma once

/// What a 3D view is about, which decides the objects that it shows and those that its tools act on.
enum class TabMode { PointClouds, Meshes, ContourLines, Telemetry, SparseCloud, Volumes, Cad };
