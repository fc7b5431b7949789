/*
 * Runs scripts on a project's results, such as clouds, meshes, surface models, orthophotos,
 * volumes and profiles, and checks values, console notes and errors. The fixture builds simple
 * shapes in C++ whose sizes and volumes can be worked out by hand, then declares script globals
 * for them that the tests' snippets share. Here no photographs are loaded, so relative paths start
 * at the test's folder. Several tests look at the project from C++ afterwards, to see that script
 * wrappers and project agree.
 */
#include "core/log.h"
#include "js/script_fixture.h"

namespace {

/// The project has a cloud of a cone of radius 10 and height 5 on level ground, and a grey orthophoto.
class Results : public ScriptTest {
protected:
    Results() {
        const auto cloud = std::make_shared<MorvanePointCloud>();
        cloud->setName("Cone");
        // Points are stored as floats relative to this origin. Near 5000000 a float moves in steps
        // of 0.5, so absolute coordinates could not hold the 0.25 spacing of the grid.
        cloud->setOrigin({500000, 5000000, 300});
        // The step of 0.25 is exact in binary, so the loops reach 15 and give 121 x 121 points at
        // exact multiples of it. The height is 5 at the centre, 2.5 at radius 5 and 0 from radius
        // 10 outwards. Tests count points and compute the cone's volume from these numbers.
        for (float x = -15; x <= 15; x += 0.25f)
            for (float y = -15; y <= 15; y += 0.25f)
                cloud->addPoint({.x = x, .y = y, .z = std::max(0.f, 5 - std::hypot(x, y) / 2)});
        cloud->resetHistory();
        m_project->addPointCloud(cloud);

        QImage pixels(100, 50, QImage::Format_ARGB32);
        pixels.fill(Qt::gray);
        MorvaneDOF::Subimages tiles;
        tiles.emplace_back(pixels, QPoint());
        // At 0.5 m a pixel, 100 x 50 pixels cover 50 x 25 m. The corner given is the upper left
        // one and rows run south, so the image reaches from (499990, 5000010) to (500040, 4999985)
        // and covers the cone's centre.
        m_project->addDOF(MorvaneDOF::create(tiles, makeWorldInfo(0.5, -0.5, {499990, 5000010}), "Grey"));
        m_project->addMesh(square());

        // These globals serve the scripts of all tests here. The cell size equals the spacing of
        // the points and smoothing is off, so the surface model keeps the cone's shape. square(r)
        // has sides of 2r, and the line runs 24 m eastwards through the top of the cone.
        run(R"js(
            var [cloud] = project.pointClouds, [photo] = project.orthophotos, [mesh] = project.meshes;
            var dsm = project.calculateDigitalSurfaceModel(cloud, {cellSize: 0.25, smoothing: 0});
            var at = (x, y) => Vector2(500000 + x, 5000000 + y);
            var square = r => [at(-r, -r), at(r, -r), at(r, r), at(-r, r)];
            var line = [at(-12, 0), at(12, 0)];)js");
    }

    // A level square of 10 x 10 m at height 300, around the cone's centre. The two triangles share
    // the diagonal from point 0 to point 2 and give the mesh its size of 2.
    static MorvaneMesh::Ptr square() {
        const auto mesh = std::make_shared<MorvaneMesh>();
        mesh->setOrigin({500000, 5000000, 300});
        mesh->storedPoints() = {{.x = -5, .y = -5}, {.x = 5, .y = -5}, {.x = 5, .y = 5}, {.x = -5, .y = 5}};
        mesh->resetHistory();
        mesh->triangles() = {{0, 1, 2}, {0, 2, 3}};
        return mesh;
    }
};

TEST_F(Results, WrappersFollowTheProjectAndKeepTheirIdentity) {
    // The clip squares end between grid points, so none lies on an edge: ±2.1 holds 17 points a
    // side and ±1.1 holds 9. The inner square is a hole, which leaves 289 - 81 = 208 points. The
    // line number 12 counts the empty line after the opening bracket as 1, so adding or removing a
    // line above 'cloud.size' in this script changes it.
    run(R"js(
        same([/^SurfaceModel_[0-9_]{10}-[0-9_]{8}$/.test(dsm.name), project.digitalSurfaceModels[0] === dsm, project.meshes.length, mesh.size], [true, true, 1, 2]);
        var ring = cloud.clip([Polygon(square(2.1)), Polygon(square(1.1))]);
        same([ring.size, ring.name, ring.hasNormals()], [17 * 17 - 9 * 9, "Cone (2)", false]);
        same([cloud.clip(Polygon([at(50, 50), at(60, 50), at(60, 60)])), mesh.clip([])], [undefined, undefined]);
        same(mesh.clip(Polygon(square(1))) === project.meshes[1], true);
        ring.name = "Ring";
        ring.calculateNormals({sampleRatio: 0.5, neighbourhoodSize: 1e300});
        same(ring.hasNormals(), true);
        cloud.remove();
        same([project.pointClouds.length, project.getPointClouds()[0] === ring, cloud.name], [1, true, ""]);
        try { cloud.size } catch (error) { var lineNumber = error.lineNumber }
        same(lineNumber, 12);)js");
    // The renaming reached the project, and the ring moved up to first place when the original
    // cloud was removed.
    EXPECT_EQ(m_project->pointClouds().at(0)->name(), "Ring");

    const char* dead = "ReferenceError: This object is no longer referencing valid C++ object";
    // A removed object's wrapper stays a script value but refuses use.
    // calculateDigitalSurfaceModel reports it differently, as something that is no PointCloud. The
    // last two entries remove the surface model and the orthophoto themselves before using them.
    expectErrors({{"cloud.size", dead},
                  {"cloud.remove()", dead},
                  {"cloud.save('a.las')", dead},
                  {"project.calculateMesh(cloud)", dead},
                  {"project.calculateDigitalSurfaceModel(cloud)", "Error: point_cloud is not a PointCloud"},
                  {"project.calculateContours(dsm, 1).remove(); dsm.remove(); dsm.calculateTexture()", dead},
                  {"photo.remove(); photo.rect", dead}});
}

TEST_F(Results, ASaveSaysWhatItsFormatCouldNotHold) {
    {
        const ConsoleCapture console;
        run(R"js(same(cloud.save("plain.ply"), true);)js");
        EXPECT_EQ(console.text(), "") << "the cloud has nothing that a PLY file leaves out";
    }
    // The class field of the older LAS point formats has 5 bits and ends at 31, so class 64 needs
    // the formats that came with LAS 1.4. One point is enough to bring out the notes, which is why
    // the count in the message is 1.
    m_project->pointClouds().front()->setPointClass(0, 64);
    const ConsoleCapture console;
    // What a format can't hold is a note on the console and not a failure: each save still returns
    // true.
    run(R"js(same([cloud.save("classes.las"), cloud.save("classes.laz"), cloud.save("classes.ply")], [true, true, true]);)js");
    EXPECT_THAT(console.text(), testing::HasSubstr("it was written as LAS 1.4 in point format"));
    EXPECT_THAT(console.text(), testing::HasSubstr(": 1 points were written with class 0"));
    EXPECT_THAT(console.text(),
                testing::HasSubstr("The PLY file holds no classes: the cloud was saved without its points' classes\n"));
}

/// A JPEG holds no transparency: what lies outside a clipped orthophoto is saved white, and the save says so.
TEST_F(Results, AJpegSaveSaysWhereTheOrthophotoWasTransparent) {
    {
        const ConsoleCapture console;
        run(R"js(same([photo.save("grey.jpg"), photo.save("grey.png")], [true, true]);)js");
        EXPECT_EQ(console.text(), "") << "the orthophoto is opaque";
    }
    const ConsoleCapture console;
    // The triangle fills half of its 8 x 8 m bounding box, so the clipped image has transparent
    // corners. The PNG is saved under the same capture, and comparing the whole text shows that
    // only the JPEG gives a note.
    run(R"js(
        var clipped = photo.clip(Polygon([at(-4, -4), at(4, -4), at(0, 4)]));
        same([clipped.save("clipped.png"), clipped.save("clipped.jpg")], [true, true]);)js");
    EXPECT_EQ(console.text(), "A JPEG file holds no transparency: the area outside the orthophoto was saved white\n");
}

/// An orthophoto of red, green, blue and near-infrared, as GDAL writes it without declaring the fourth band alpha.
TEST_F(Results, ALoadSaysWhatItLeftOut) {
    // Setting the raster to None closes the file and writes it out before it is opened again. The
    // random values have a fixed seed, so each run loads the same image.
    const auto made = support::runPython(R"(
import sys
import numpy
from osgeo import gdal
gdal.UseExceptions()
raster = gdal.GetDriverByName("GTiff").Create(sys.argv[1], 40, 30, 4, gdal.GDT_Byte, ["PHOTOMETRIC=RGB"])
raster.SetGeoTransform((583000.0, 0.5, 0, 4507000.0, 0, -0.5))
raster.WriteArray(numpy.random.default_rng(3).integers(0, 256, (4, 30, 40), dtype=numpy.uint8))
raster = None
raster = gdal.Open(sys.argv[1])
print(gdal.GetColorInterpretationName(raster.GetRasterBand(4).GetColorInterpretation()))
)",
                                         {m_folder.filePath("infrared.tif")});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    // Makes sure of the premise: if GDAL had declared the fourth band alpha, the load would have
    // nothing to report.
    ASSERT_EQ(made.output, "Undefined\n");
    const ConsoleCapture console;
    run(R"js(same(project.loadOrthophoto("infrared.tif").size, {width: 40, height: 30});)js");
    EXPECT_EQ(console.text(), "Bands not used, which the file does not declare alpha: 4. The orthophoto shows bands 1 "
                              "to 3 as red, green and blue\n");
}

TEST_F(Results, VolumesContoursAndProfiles) {
    // The cone holds π x 100 x 5 / 3, about 523.6, and the perimeter at ±12 lies wholly on the
    // level ground around it. With two surfaces the first is before and the second after, so the
    // cone followed by null is a loss and its net is negative. Profiles across a 24 m line every
    // 10 m stand at 0, 10 and 20, hence three. The line runs east, so left is north (+2) and right
    // is south (-3).
    run(R"js(
        var cone = Math.PI * 100 * 5 / 3;
        var volume = project.calculateVolume(dsm, square(12));
        near(volume.fill, cone, cone / 100);
        near(volume.cut, 0, cone / 100);
        near(volume.area2D, 24 * 24, 0.01);
        same([volume.perimeter[2].x, volume.area3D > volume.area2D], [500012, true]);
        near(project.calculateVolume(dsm, null, square(12)).net, -cone, cone / 100);
        near(project.calculateVolume(dsm, dsm, square(12)).net, 0, 1e-6);
        volume.remove();
        same([project.volumes.length, project.calculateContours(dsm, 0.5) === project.contours[0]], [2, true]);

        var options = {transverse: true, transverseDistance: 10, transverseLength: {left: 2, right: 3}};
        var [first, second] = project.calculateProfile([cloud, cloud], line, options);
        same([project.profiles.length, first.transverseProfiles.length, second.transverseProfiles.length], [2, 3, 3]);
        same(first.transverseProfiles[1].definitionLine.map(point => point.y - 5000000), [2, -3]);
        first.remove();
        second.transverseProfiles[0].remove();
        same([first.definitionLine, second.transverseProfiles.length], [[], 2]);
        same(project.calculateProfile(cloud, [at(50, 50), at(60, 60)]), undefined);)js");
    // The project's own list also holds the transverse profiles, which the script's
    // project.profiles did not count. Two profiles with three each made 8; removing the first took
    // its three along, and one of the second's went too: 8 - 4 - 1 = 3.
    EXPECT_EQ(m_project->profiles().size(), 3);
}

TEST_F(Results, OrthophotosAreCutSavedAndLoaded) {
    // extract takes its width and height in pixels, but rect gives metres: 40 x 20 pixels at 0.25
    // m are 10 x 5 m. With tiles of at most 60 pixels, the 100 x 50 image becomes two files side
    // by side, each with a world file, unless split is false. The rect of the reloaded PNG must
    // match, so the placement has to survive saving and loading.
    run(R"js(
        same([photo.size, photo.resolution, photo.rect], [{width: 100, height: 50}, 0.5, {x: 499990, y: 5000010, width: 50, height: 25}]);
        var part = photo.extract({x: 500000, y: 5000000, width: 40, height: 20, resolution: 0.25});
        same([part.name, part.rect], ["Grey (2)", {x: 500000, y: 5000000, width: 10, height: 5}]);
        same(photo.clip(Polygon(square(2))).size, {width: 8, height: 8});

        fs.mkdir("out");
        same([photo.save("out/a.tif", {maxTileSize: 60}), photo.save("out/b.PNG", {maxTileSize: 60, split: false})], [true, true]);
        same(fs.listdir("out", ["a*"]).sort(), ["a-1.tfw", "a-1.tif", "a-2.tfw", "a-2.tif"]);
        var loaded = project.loadOrthophoto("out/b.PNG");
        same([loaded.name, loaded.rect], ["b", photo.rect]);)js");
}

TEST_F(Results, BadCallsAreCaughtAndChangeNothing) {
    // Where two options are bad, the message names the one that is checked first: cellSize before
    // fill, neighbourhoodSize before sampleRatio. A maxTileSize of 0 is out of range, but -1 gets
    // as far as the missing texture. On the CPU the bad fusionMinPoints draws no TypeError. The
    // fixture's cloud has no normals, so calculateMesh refuses it even with no options.
    expectErrors({
        {"cloud.save('a.abc')", "Error: PointCloud - Unsupported format"},
        {"cloud.save('a.zlas')", "Error: PointCloud - Unsupported format"},
        {"cloud.save('no/such/folder.las')", "Error: Error saving LAS point cloud - the folder does not exist ("},
        {"dsm.save('a.abc')", "Error: Mesh - Unsupported format"},
        {"photo.save('a.kmz')", "Error: DOF save - Unsupported format"},
        {"photo.save('a.tif', {split: 1})", "TypeError: 'split' is not a boolean"},
        {"photo.save('a.tif', {maxTileSize: 0.5})", "RangeError: 'maxTileSize'"},
        {"project.loadOrthophoto('a.bmp')", "Error: DOF load - Unsupported format"},
        {"project.loadOrthophoto('a.tif')",
         "Error: Error loading TIFF orthophoto - the file or its folder does not exist ("},
        {"project.save()", "Error: Filename not set!"},
        {"photo.extract({x: 0, y: 0, width: 1, height: 1})", "TypeError: 'resolution' is not a number"},
        {"photo.extract({x: 0, y: 0, width: -1, height: 1, resolution: 1})", "RangeError: 'width'"},
        {"photo.extract({x: NaN, y: 0, width: 1, height: 1, resolution: 1})", "RangeError: 'x'"},
        {"photo.extract({x: 0, y: 0, width: 2e9, height: 2e9, resolution: 1})", "Error: "},
        {"mesh.clip(at(0, 0))", "TypeError: 'boundary' is not a 'Polygon'"},
        {"mesh.clip([Polygon(square(1)), 'x'])", "TypeError: Element in 'boundary' is not a 'Polygon'"},
        {"cloud.clip(Polygon([at(0, 0), at(NaN, 1), at(1, 1)]))", "Error: "},
        {"cloud.calculateNormals({neighbourhoodSize: '12', sampleRatio: 2})", "TypeError: 'neighbourhoodSize' is not"},
        {"cloud.calculateNormals({neighbourhoodSize: -1})", "RangeError: 'neighbourhoodSize'"},
        {"cloud.calculateNormals({sampleRatio: NaN})", "RangeError: 'sampleRatio' must be in range [0, 1]"},
        {"cloud.colorize()", "Error: "},
        {"mesh.colorize({interpolationEnabled: 1})", "TypeError: 'interpolationEnabled' is not a boolean"},
        {"dsm.calculateTexture({level: 3})", "TypeError: 'level' is not a TextureResolutionLevel"},
        {"project.calculateDigitalSurfaceModel(cloud, {cellSize: null, fill: 7})",
         "TypeError: 'cellSize' is not a number"},
        {"project.calculateDigitalSurfaceModel(cloud, {fill: 7})", "TypeError: 'fill' is not a FillHoleMode"},
        {"project.calculateDigitalSurfaceModel(cloud, {cellSize: 0})", "Error: Cell size too small"},
        {"project.calculateDigitalSurfaceModel(cloud, {cellSize: 1e-9})", "Error: "},
        {"project.calculateTraditionalOrthophoto(mesh)", "Error: digital_surface_model is not a DigitalSurfaceModel"},
        {"project.calculateTraditionalOrthophoto(dsm, {resolution: 1})", "RangeError: 'resolution'"},
        {"project.calculateTraditionalOrthophoto(dsm, {resolution: NaN})", "RangeError: 'resolution'"},
        {"project.calculateTrueOrthophoto(cloud, {resolution: 1})",
         "Error: input is not a Mesh or DigitalSurfaceModel"},
        {"project.calculateTrueOrthophoto(mesh, {})", "TypeError: 'resolution' is required"},
        {"project.calculateTrueOrthophoto(mesh, {resolution: 1, maxTileSize: 0})", "RangeError: 'maxTileSize'"},
        {"project.calculateTrueOrthophoto(dsm, {resolution: 1, maxTileSize: -1})",
         "Error: Object does not have a texture"},
        {"project.calculateProfile([cloud, 42], line)", "TypeError: point_cloud is not a PointCloud or an array"},
        {"project.calculateProfile(cloud, [at(0, 0)])", "TypeError: 'definitionLine' is not a an array of Vector2"},
        {"project.calculateProfile(cloud, line, {segmentLength: 0})", "RangeError: 'segmentLength'"},
        {"project.calculateProfile(cloud, line, {transverseLength: {left: 1}})", "TypeError: 'transverseLength'"},
        {"project.calculateContours(dsm, NaN)", "RangeError: 'equidistance'"},
        {"project.calculateVolume(null, null, square(1))", "Error: digital_surface_model is not a DigitalSurfaceModel"},
        {"project.calculateVolume(dsm, mesh, square(12))", "TypeError: 'after' is not a DigitalSurfaceModel"},
        {"project.calculateVolume(mesh, dsm, square(12))", "TypeError: 'before' is not a DigitalSurfaceModel"},
        {"project.calculateVolume(dsm, [at(0, 0), Vector3(0, 0, 0)])",
         "TypeError: 'perimeter' is not a an array of Vector2"},
        {"project.calculateVolume(dsm, [at(0, 0)])", "Error: "},
        {"project.calculateMesh(mesh)", "Error: point_cloud is not a PointCloud"},
        {"project.calculateMesh(cloud, {maxTriangles: -1})", "RangeError: 'maxTriangles'"},
        {"project.calculateMesh(cloud)",
         "Error: The point cloud “Cone” has no normals, which the mesh is calculated from"},
        {"project.denseReconstruction({device: 2})", "TypeError: 'device' is not a Device"},
        {"project.denseReconstruction({fusionMinPoints: NaN})", "RangeError: 'fusionMinPoints'"},
        {"project.denseReconstruction()", "Error: "},
        {"project.denseReconstruction({device: Device.CPU, fusionMinPoints: 'ignored'})", "Error: "},
        {"project.surfaceReconstruction(5)", "TypeError: options must be an object"},
        {"project.surfaceReconstruction({tgv: 0})", "TypeError: tgv must be a boolean"},
        {"project.surfaceReconstruction({simplificationFactor: 0})", "RangeError: 'simplificationFactor'"},
        {"project.surfaceReconstruction({sceneRange: {min: Vector3(0, 0, 0), max: {x: 1, y: 1}}})",
         "TypeError: sceneRange.max must have numeric x, y, z properties"},
        {"project.surfaceReconstruction({level: 7})", "TypeError: 'level' is not a ReconstructionLevel"},
    });
    // Counts the project's lists after all the refused calls: still one of each object that the
    // fixture made, and no profile, contour or volume left by a call that failed halfway. The
    // orthophoto call returns null here instead of throwing.
    run(R"js(
        same(project.calculateTraditionalOrthophoto(dsm), null);
        same([project.pointClouds, project.meshes, project.digitalSurfaceModels, project.orthophotos, project.profiles,
              project.contours, project.volumes].map(list => list.length), [1, 1, 1, 1, 0, 0, 0]);)js");
}

// Has no expectations of its own on results: attempt swallows each exception, so what matters is
// that the process lives to the end. Methods that remove, save, load images or export are left out
// by name, as they would end the objects under test or write files.
TEST_F(Results, NoArgumentCrashesTheProcess) {
    // Each method gets 21 odd values in 5 argument patterns, some behind a valid surface model or
    // cloud so that later parameters are reached too. The array of length 4e9 has no elements, and
    // the object's toString throws during conversion. In the second part n = 0 makes three corners
    // coincide, and n = -1 makes an outline that crosses itself: the edge from (-1, -1) to (0, 5)
    // cuts the one along y = 0 at x = -0.83.
    run(R"js(
        var numbers = [0, -1, NaN, Infinity, -Infinity, 1e300, -1e300, 1e-300, 2 ** 31 - 1];
        var oddities = [undefined, null, "", true, {}, [], [[]], new Array(4e9), {toString() { throw 1 }}, Symbol(), () => 0,
                        project, ...numbers];
        var attempt = call => { try { call() } catch (error) {} };
        for (const object of [project, cloud.clip(Polygon(square(1))), mesh, photo, __factory, fs, io])
            for (const name of Object.keys(object).filter(name => !/^(remove|save|loadImages|export)/.test(name)))
                for (const value of oddities)
                    for (const args of [[], [value], [value, value], [dsm, value], [cloud, value, value]])
                        attempt(() => object[name](...args));

        for (const n of numbers) {
            const shape = [at(0, 0), at(n, 0), at(n, n), at(0, 5)];
            for (const object of [cloud, mesh, photo])
                attempt(() => object.clip(Polygon(shape)));
            attempt(() => project.calculateVolume(dsm, shape));
            attempt(() => project.calculateProfile(cloud, shape, {transverse: true}));
            for (const key of ["pointsDistance", "segmentLength", "transverseDistance", "transverseLength"])
                attempt(() => project.calculateProfile(cloud, line, {transverse: true, [key]: n}));
            for (const key of ["cellSize", "smoothing"])
                attempt(() => project.calculateDigitalSurfaceModel(cloud, {[key]: n}));
            for (const key of ["x", "y", "resolution"])
                attempt(() => photo.extract(Object.assign({x: 5e5, y: 5e6, width: 9, height: 9, resolution: 1}, {[key]: n})));
            attempt(() => project.calculateTraditionalOrthophoto(dsm, {resolution: n}));
        })js");
}

} // namespace
