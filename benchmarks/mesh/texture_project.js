// Makes a project to texture in `bench_mesh --benchmark_filter=textureStands`: the photographs oriented and their full
// 3D mesh at the given level, untextured.
//
//     tollvik --script benchmarks/mesh/texture_project.js -- PHOTOS PROJECT [Extreme|High|Medium|Low]
"use strict";

const USAGE = "Usage: tollvik --script texture_project.js -- PHOTOS PROJECT [Extreme|High|Medium|Low]";

function absolute(path) {
    if (path.startsWith("/"))
        return path;
    if (!project.workingDirectory)
        throw new Error(`Give '${path}' as an absolute path`);
    return fs.join([project.workingDirectory, path]);
}

function step(name, work) {
    const start = Date.now();
    const result = work();
    print(`${name.padEnd(16)}${((Date.now() - start) / 1000).toFixed(1).padStart(7)} s`);
    return result;
}

const [, photos, out, level = "Medium"] = argv;
if (argv.length < 3 || typeof ReconstructionLevel[level] !== "number")
    throw new Error(USAGE);
const [photosPath, projectPath] = [absolute(photos), absolute(out)];
step("Photographs", () => project.loadImages(photosPath));
step("Orientation", () => project.bundleAdjustment());
const mesh = step("Mesh", () => project.surfaceReconstruction({ level: ReconstructionLevel[level] }));
print(`${mesh.size} triangles`);
project.save(projectPath);
