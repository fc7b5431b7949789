// From geotagged photographs to a point cloud, a surface model, an orthophoto, contours, a mesh and a volume.
//
//     tollvik --script examples/survey.js -- PHOTOS OUT EPSG [Extreme|High|Medium|Low] [OUTLINE]
//
// OUTLINE is a JSON file of [x, y] corners, in the project's coordinates, within which the volume is measured. Without
// it, that is the middle of the flight.
"use strict";

const USAGE = "Usage: tollvik --script survey.js -- PHOTOS OUT EPSG [Extreme|High|Medium|Low] [OUTLINE]";
const CONTOUR_INTERVAL = 0.5;
const MAX_TRIANGLES = 200000;

// The side of a surface model's cell, in pixels of the photographs: coarser clouds need larger cells.
const PIXELS_PER_CELL = { Extreme: 3, High: 4, Medium: 5, Low: 24 };

// Loading the photographs moves the current folder, so every path is made absolute first.
function absolute(path) {
    if (path.startsWith("/"))
        return path;
    if (!project.workingDirectory)
        throw new Error(`Give '${path}' as an absolute path`);
    return fs.join([project.workingDirectory, path]);
}

function readArguments() {
    const [, photos, out, epsg, level = "High", outline] = argv;
    if (argv.length < 4 || !PIXELS_PER_CELL.hasOwnProperty(level))
        throw new Error(USAGE);
    return { photos: absolute(photos), out: absolute(out), epsg: Number(epsg), level,
             outline: outline && readOutline(outline) };
}

function readOutline(path) {
    const text = fs.readfile(path);
    if (text === undefined)
        throw new Error(`Cannot read ${path}`);
    return JSON.parse(text).map(corner => Vector2(corner[0], corner[1]));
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

// What a pixel covers on the ground is the resolution of an orthophoto, which a very coarse model already tells.
function groundPixel(cloud, cameras) {
    const flight = boundsOf(cameras);
    const cellSize = Math.max(flight.width, flight.height) / 8;
    const sketch = project.calculateDigitalSurfaceModel(cloud, { cellSize, smoothing: 0 });
    const orthophoto = project.calculateTraditionalOrthophoto(sketch);
    const size = orthophoto.resolution;
    orthophoto.remove();
    sketch.remove();
    return size;
}

function boundsOf(cameras) {
    const xs = cameras.map(camera => camera.center.x);
    const ys = cameras.map(camera => camera.center.y);
    const x = Math.min(...xs);
    const y = Math.min(...ys);
    return { x, y, width: Math.max(...xs) - x, height: Math.max(...ys) - y };
}

function middleOfFlight(cameras) {
    const { x, y, width, height } = boundsOf(cameras);
    const side = Math.max(width, height) / 4;
    const corner = (east, north) => Vector2(x + width / 2 + east * side, y + height / 2 + north * side);
    return [corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)];
}

function surfaceModel(cloud, cameras, level) {
    const cellSize = Number((PIXELS_PER_CELL[level] * groundPixel(cloud, cameras)).toPrecision(2));
    return project.calculateDigitalSurfaceModel(cloud, { cellSize });
}

function texturedMesh(cloud) {
    const mesh = project.calculateMesh(cloud, { level: ReconstructionLevel.Low, maxTriangles: MAX_TRIANGLES });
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
    if (!fs.mkdir(job.out, true))
        throw new Error(`Cannot create ${job.out}`);

    step("Photographs", () => loadPhotographs(job.photos, job.epsg), images => `${images.length} loaded`);
    step("Orientation", () => project.bundleAdjustment(), bundle => `${orientedCameras(bundle).length} oriented`);
    const cameras = step("Georeferencing", georeference, () => project.getCoordinateSystem().name);
    const cloud = step("Dense cloud", () => project.denseReconstruction({ level: ReconstructionLevel[job.level] }),
                       result => `${result.size} points`);
    const dsm = step("Surface model", () => surfaceModel(cloud, cameras, job.level),
                     result => `${result.size} triangles`);
    const orthophoto = step("Orthophoto", () => project.calculateTraditionalOrthophoto(dsm),
                            result => `${result.size.width} x ${result.size.height} pixels`);
    step("Contours", () => project.calculateContours(dsm, CONTOUR_INTERVAL), () => `every ${CONTOUR_INTERVAL} m`);
    const mesh = step("Textured mesh", () => texturedMesh(cloud), result => `${result.size} triangles`);
    const volume = step("Volume", () => project.calculateVolume(dsm, job.outline || middleOfFlight(cameras)),
                        result => `fill ${result.fill.toFixed(2)} m³, cut ${result.cut.toFixed(2)} m³`);
    step("Files", () => writeResults(job.out, { cameras, cloud, dsm, orthophoto, mesh, volume }), () => job.out);
}

survey(readArguments());
