// From geotagged photographs to a point cloud, a surface model, an orthophoto, contours, a mesh and a volume.
//
//     tollvik --script examples/survey.js -- PHOTOS OUT EPSG [Extreme|High|Medium|Low] [OUTLINE]
//
// OUTLINE is a JSON file of [x, y] corners, in the project's coordinates, within which the volume is measured. Without
// it, that is a square around the middle of the cameras, which for oblique photographs can reach past the ground seen.
"use strict";

const USAGE = "Usage: tollvik --script survey.js -- PHOTOS OUT EPSG [Extreme|High|Medium|Low] [OUTLINE]";
const CONTOUR_INTERVAL = 0.5;
const MAX_TRIANGLES = 200000;

// The side of a surface model's cell, in distances between neighbouring points of the cloud.
const SPACINGS_PER_CELL = 1.5;

// Loading the photographs moves the current folder, so every path is made absolute first.
function absolute(path) {
    if (path.startsWith("/"))
        return path;
    if (!project.workingDirectory)
        throw new Error(`Give '${path}' as an absolute path`);
    return fs.join([project.workingDirectory, path]);
}

const LEVELS = ["Extreme", "High", "Medium", "Low"];

function readArguments() {
    const [, photos, out, epsg, level = "High", outline] = argv;
    if (argv.length < 4)
        throw new Error(USAGE);
    if (!/^[0-9]+$/.test(epsg))
        throw new Error(`'${epsg}' is not an EPSG code, such as 32633. ${USAGE}`);
    if (!LEVELS.includes(level))
        throw new Error(`'${level}' is not a level: give ${LEVELS.join(", ")}. ${USAGE}`);
    return { photos: absolute(photos), out: absolute(out), epsg: Number(epsg), level: ReconstructionLevel[level],
             outline: outline && readOutline(outline) };
}

function readOutline(path) {
    const text = fs.readfile(path);
    if (text === undefined)
        throw new Error(`Cannot read ${path}`);
    let corners;
    try {
        corners = JSON.parse(text);
    } catch (error) {
        throw new Error(`${path} is not JSON: ${error.message}`);
    }
    const isCorner = corner => Array.isArray(corner) && corner.length === 2 && corner.every(Number.isFinite);
    if (!Array.isArray(corners) || corners.length < 3 || !corners.every(isCorner))
        throw new Error(`${path} does not hold a list of at least three [x, y] corners`);
    return corners.map(corner => Vector2(corner[0], corner[1]));
}

// Runs `work` and prints its time, and what `describe` says of its result.
function step(name, work, describe = () => "") {
    const start = Date.now();
    const result = work();
    const seconds = ((Date.now() - start) / 1000).toFixed(1);
    print(`${name.padEnd(16)}${seconds.padStart(7)} s  ${describe(result)}`.trim());
    return result;
}

function loadPhotographs(folder, epsg) {
    project.setCoordinateSystem(epsg);
    project.loadImages(folder);
    if (project.images.length === 0)
        throw new Error(`There are no JPEG photographs in ${folder}`);
    if (!(project.loadTelemetry(TelemetryFormat.Exif) & ImportStatus.Success))
        throw new Error("The photographs have no positions");
    return project.images;
}

function georeference() {
    const bundle = project.georeferenceWithTelemetry();
    if (!bundle)
        throw new Error("The photographs could not be placed on their positions");
    return orientedCameras(bundle);
}

function orientedCameras(bundle) {
    return bundle.cameras.filter(camera => camera !== null);
}

// A square around the middle of the cameras, half as wide as the flight.
function middleOfFlight(cameras) {
    const [x, y] = ["x", "y"].map(axis => {
        const values = cameras.map(camera => camera.center[axis]);
        return { middle: (Math.min(...values) + Math.max(...values)) / 2,
                 extent: Math.max(...values) - Math.min(...values) };
    });
    const side = Math.max(x.extent, y.extent) / 2;
    const corner = (east, north) => Vector2(x.middle + east * side / 2, y.middle + north * side / 2);
    return { side, corners: [corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)] };
}

function pointSpacing(cloud, square) {
    const sample = cloud.clip(Polygon(square.corners));
    if (!sample)
        throw new Error("The cloud has no points under the middle of the flight");
    const spacing = square.side / Math.sqrt(sample.size);
    sample.remove();
    return spacing;
}

function surfaceModel(cloud, square) {
    const cellSize = Number((SPACINGS_PER_CELL * pointSpacing(cloud, square)).toPrecision(2));
    return project.calculateDigitalSurfaceModel(cloud, { cellSize });
}

function texturedMesh(cloud) {
    const mesh = project.calculateMesh(cloud, { level: ReconstructionLevel.Medium, maxTriangles: MAX_TRIANGLES });
    mesh.calculateTexture();
    return mesh;
}

function describeCamera(camera) {
    return { name: project.getImage(camera.id).name, center: camera.center, rotation: camera.rotation,
             parameters: camera.parameters };
}

function describeVolume(volume) {
    const { fill, cut, net, area2D, area3D } = volume;
    return { fill, cut, net, area2D, area3D, perimeter: volume.perimeter.map(corner => [corner.x, corner.y]) };
}

function writeResults(folder, results) {
    const pathOf = name => fs.join([folder, name]);
    const write = (name, text) => {
        if (!fs.writefile(pathOf(name), text + "\n"))
            throw new Error(`Cannot write ${pathOf(name)}`);
    };
    project.save(pathOf("site.qvx"));
    results.cloud.save(pathOf("cloud.las"));
    results.dsm.save(pathOf("dsm.tif"));
    results.orthophoto.save(pathOf("ortho.tif"), { split: false });
    results.mesh.save(pathOf("mesh.obj"));
    write("cameras.json", JSON.stringify(results.cameras.map(describeCamera), null, 2));
    write("volume.json", JSON.stringify(describeVolume(results.volume), null, 2));
    write("crs.wkt", project.getCoordinateSystem().exportToWKT());
}

function survey(job) {
    if (!fs.isdir(job.photos))
        throw new Error(`There is no folder ${job.photos}`);
    step("Photographs", () => loadPhotographs(job.photos, job.epsg), images => `${images.length} loaded`);
    if (!fs.mkdir(job.out, true))
        throw new Error(`Cannot create ${job.out}`);

    step("Orientation", () => project.bundleAdjustment(), bundle => `${orientedCameras(bundle).length} oriented`);
    const cameras = step("Georeferencing", georeference, () => project.getCoordinateSystem().name);
    const middle = middleOfFlight(cameras);
    const cloud = step("Dense cloud", () => project.denseReconstruction({ level: job.level }),
                       result => `${result.size} points`);
    const dsm = step("Surface model", () => surfaceModel(cloud, middle), result => `${result.size} triangles`);
    const orthophoto = step("Orthophoto", () => project.calculateTraditionalOrthophoto(dsm),
                            result => `${result.size.width} x ${result.size.height} pixels`);
    step("Contours", () => project.calculateContours(dsm, CONTOUR_INTERVAL), () => `every ${CONTOUR_INTERVAL} m`);
    const mesh = step("Textured mesh", () => texturedMesh(cloud), result => `${result.size} triangles`);
    const volume = step("Volume", () => project.calculateVolume(dsm, job.outline || middle.corners),
                        result => `fill ${result.fill.toFixed(2)} m³, cut ${result.cut.toFixed(2)} m³`);
    step("Files", () => writeResults(job.out, { cameras, cloud, dsm, orthophoto, mesh, volume }), () => job.out);
}

survey(readArguments());
