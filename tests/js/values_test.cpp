/*
 * Runs JavaScript in the engine and checks the values, text functions, file functions and project
 * calls that a script sees. Top-level `var`s stay in the engine, so later scripts of the same test
 * build on them. `expectErrors` has the script write what it caught to the file `caught`, which
 * C++ then reads; an empty file means that nothing was thrown. Uncaught errors and import warnings
 * are read through `ConsoleCapture` instead. Relative paths land in the fixture's temporary
 * folder, so leftovers of a failed write show up in its listing.
 */
#include "core/settings/languages.h"
#include "js/script_fixture.h"
#include "support/common/damage.h"

namespace {

using Values = ScriptTest;
using Files = ScriptTest;

// Assigning to a frozen object outside strict mode is ignored without an error, so the script goes
// on and `Custom` still reads 3. `same` compares JSON texts, in which an undefined array element
// becomes null: it cannot tell a number without a name, such as 1, from null.
TEST_F(Values, EnumerationsMapBothWaysAndAreFrozen) {
    run(R"js(
        TelemetryFormat.Custom = 9;
        same([TelemetryFormat.Custom, TelemetryFormat[3], TelemetryFormat[1]], [3, "Custom", undefined]);
        same([ImportStatus.Success_Partial, TelemetryColumnType.X, FeaturesLevel.Normal, FillHoleMode.ALL], [3, 7, 1, 3]);
        var own = 1;
        same([global.own, global.project === project, argv.length], [1, true, 1]);)js");
}

// A polygon shares its vertices with the script: the later `second.x = 9` shows through it, and
// the vertex (5, 0), which no variable holds, must outlive the collector. Assigning a list with
// one wrong element changes nothing, not even the part before that element. `point.position` hands
// out a copy, so setting its `z` leaves the point at 3.
TEST_F(Values, PolygonKeepsItsVerticesAliveAndPointsCopyTheirs) {
    run(R"js(
        var second = new Vector2(1, 0);
        var polygon = Polygon([Vector2(5, 0), second]);
        second.x = 9;
        provokeCollector();
        try { polygon.vertices = [second, Vector3(0, 0, 0)] } catch (error) {}
        same(polygon.vertices.map(vertex => vertex.x), [5, 9]);

        var point = GroundControlPoint(Vector3(1, 2, 3), true);
        point.position.z = 7;
        point.position = "ignored";
        same([point.position.z, point.control, GroundControlPoint(second, true)], [3, true, undefined]);)js");
}

// `utm` and `heights` are declared with `var` so that the bad calls below can use them.
TEST_F(Values, CoordinateSystems) {
    run(R"js(
        var utm = CoordinateReferenceSystem("EPSG", "32633"), heights = CoordinateReferenceSystem("EPSG:5773");
        same([utm.authority, utm.code, utm.isProjected(), utm.isGeographic()], ["EPSG", "32633", true, false]);
        same(CoordinateReferenceSystem(utm.exportToWKT()).name, utm.name);
        same(CoordinateReferenceSystem.Compound(utm, heights).name, utm.name + " + " + heights.name);
        var none = CoordinateReferenceSystem("?!");
        same([none.isValid(), none.name, none.exportToWKT(), project.getCoordinateSystem().isValid()], [false, "", "", false]);)js");
    // The order matters: a project takes a coordinate system once, so the calls before the last
    // must leave it unset. In 2 ** 32 + 32633 = 4294999929 a 32-bit conversion would keep just
    // 32633, which is a valid projected system and would be accepted silently.
    expectErrors({
        {"CoordinateReferenceSystem.Compound()", "TypeError: 'horizontal' is not a CoordinateReferenceSystem"},
        {"CoordinateReferenceSystem.Compound(heights, heights)", "Error: 'horizontal' is not horizontal type"},
        {"CoordinateReferenceSystem.Compound(utm, utm)", "Error: 'vertical' is not vertical type"},
        {"project.setCoordinateSystem(null)", "TypeError: Undefined coordinate reference system"},
        {"project.setCoordinateSystem(4326)", "Error: Coordinate reference system is not projected type"},
        {"project.setCoordinateSystem(123456789)",
         "Error: Could not find coordinate reference system with code: 123456789"},
        // As Number() makes of a word, and not the code that the engine's conversion would wrap it round to.
        {"project.setCoordinateSystem(Number('utm'))",
         "Error: Could not find coordinate reference system with code: NaN"},
        {"project.setCoordinateSystem(2 ** 32 + 32633)",
         "Error: Could not find coordinate reference system with code: 4294999929"},
        {"project.setCoordinateSystem(utm); project.setCoordinateSystem(32632)",
         "Error: Project coordinate system already set"},
    });
    // The first half of the last call has set `utm`, and the refused second half must not have
    // replaced it.
    EXPECT_EQ(m_project->projection().code(), "32633");
}

// `new Array(4e9)` is an array of holes, so it passes the check for an array and is refused at an
// element. Where the rest of a message is not fixed here, its beginning is enough, as with "Error:
// ".
TEST_F(Values, BadArguments) {
    expectErrors({
        {"Polygon(5)", "TypeError: 'vertices' is not an array"},
        {"Polygon(new Array(4e9))", "TypeError: Element in 'vertices' is not a 'Vector2'"},
        {"Polygon([]).vertices = [1]", "TypeError: Element in 'vertices' is not a 'Vector2'"},
        {"importCameraParameters('missing')", "Error: "},
    });
}

// Calls `evaluate` directly, as `run` would count the failure against the test. The throw stands
// on the second line of the script, which the message must name, and the letter İ shows that text
// beyond ASCII survives the way to the console.
TEST_F(Values, AnUncaughtErrorIsToldInTheUsersLanguageWithItsLine) {
    RunningLanguage turkish;
    turkish.load(":/translations/i18n_tr.qm");
    const ConsoleCapture console;
    EXPECT_FALSE(m_engine.evaluate("const one = 1;\nthrow new RangeError('İ')"));
    EXPECT_EQ(console.text(), "2. satırda yakalanmamış istisna: RangeError: İ\n");
}

// A sparse array claims billions of elements that would each become a comma, the engine wraps lengths beyond 2^31
// round, and a failed conversion must not become the text that a function is given.
TEST_F(Values, TextsTooLongForTheEngineAreRefused) {
    // The limit is on the resulting text. `String(new Array(4e9))` would be 4e9 - 1 commas, and
    // 'ab' repeated 2 ** 30 times is 2 ** 31 characters. The 3e8 holes in JSON take five
    // characters each, "null" and a comma: 1.5e9 are refused although a 32-bit length could count
    // them. What a `toString` throws reaches the script in place of the call's result, a thrown
    // plain string as an Error with that text.
    expectErrors({
        {"String(new Array(4e9))", "RangeError: Invalid string length"},
        {"`${[1, [new Array(4e9)]]}`", "RangeError: Invalid string length"},
        {"new Array(2 ** 31).toLocaleString()", "RangeError: Invalid string length"},
        {"JSON.stringify({a: [1, {b: new Array(3e8)}]})", "RangeError: Invalid string length"},
        {"'ab'.repeat(2 ** 30)", "RangeError: Invalid string length"},
        {"'x'.padStart(3e9, 'ab')", "RangeError: Invalid string length"},
        {"'x'.padEnd(2 ** 31)", "RangeError: Invalid string length"},
        {"fs.writefile('written', new Array(4e9))", "RangeError: Invalid string length"},
        {"fs.writefile({toString() { throw new TypeError('no path') }}, 'x')", "TypeError: no path"},
        {"fs.join(['a', new Array(4e9)])", "RangeError: Invalid string length"},
        {"project.save(new Array(4e9))", "RangeError: Invalid string length"},
        {"CoordinateReferenceSystem({toString() { throw 'no name' }})", "Error: no name"},
    });
    // The argument is converted before the call acts, so a refused text leaves neither a file nor
    // a path on the project.
    EXPECT_FALSE(QFileInfo::exists("written"));
    EXPECT_FALSE(m_project->hasFilePath());
    // Ordinary calls must keep their standard results beside the length checks. 2 ** 20 holes have
    // 2 ** 20 - 1 separators of two characters, hence 2 ** 21 - 2; a million holes in JSON are 4e6
    // characters of "null", 999,999 commas and two brackets, hence 5e6 + 1. A huge count is no
    // error where the result stays short, as with an empty text or an empty filler.
    run(R"js(
        same([[1, [2, , 3], null].join(), [1, 2].join(undefined), [1, 2].join(null), String([1, [2]])], ["1,2,,3,", "1,2", "1null2", "1,2"]);
        same([Array.prototype.join.call({length: 3, 1: "b"}, "-"), new Array(2 ** 20).join("ab").length], ["-b-", 2 ** 21 - 2]);
        same([JSON.stringify({a: [1, , 3], b: 2}, (key, value) => key === "b" ? undefined : value, 1), JSON.stringify(new Array(1e6)).length],
             ['{\n "a": [\n  1,\n  null,\n  3\n ]\n}', 5e6 + 1]);
        same(["ab".repeat(3), "".repeat(1e12), "5".padStart(3, 0), "x".padEnd(3), "x".padEnd(3e9, ""), "abc".padStart(2), String.prototype.repeat.name],
             ["ababab", "", "005", "x  ", "x", "abc", "repeat"]);
        same([fs.basename(undefined), fs.basename(5.5), fs.basename(new String("x")), CoordinateReferenceSystem("EPSG", 32633).code],
             ["", "5.5", "x", "32633"]);)js");
}

TEST_F(Files, FoldersFilesAndLinks) {
    // The length is given because the bytes hold a zero, at which a plain C string would end.
    // `readfile` returns the text up to that zero, "ab".
    support::writeBytes("nul", QByteArray("ab\0cd", 5));
    // Each list is evaluated from left to right, and its calls build on one another: `mkdir` fails
    // without its parent until the second argument asks for parents, and then also accepts an
    // existing folder. `x.JPG` matches both patterns, the first regardless of case, but is listed
    // once. `copy` and `rename` refuse an existing target. `unlink` refuses a plain file, and
    // removing the link leaves its target.
    run(R"js(
        same([fs.mkdir("a/b"), fs.mkdir("a/b", true), fs.mkdir("a/b", true), fs.mkdir("a/b")], [false, true, true, false]);
        same([fs.writefile("a/x.JPG", "ž\r\n"), fs.writefile("no/x", ""), fs.writefile("/dev/full", "x")], [true, false, false]);
        same([fs.readfile("a\\x.JPG"), fs.readfile("nul"), fs.readfile("no"), fs.readfile("a")], ["ž\r\n", "ab", undefined, undefined]);
        same([fs.listdir("a").sort(), fs.listdir("a", ["*.jpg", "x*"]), fs.listdir("no")], [["b", "x.JPG"], ["x.JPG"], []]);
        same([fs.copy("nul", "a/x.JPG"), fs.copy("nul", "copy"), fs.rename("copy", "nul"), fs.rename("copy", "moved")], [false, true, false, true]);
        same([fs.link("nul", "link"), fs.islink("link"), fs.isfile("link"), fs.unlink("nul"), fs.remove("link"), fs.exists("nul")],
             [true, true, true, false, true, true]);
        same([fs.rmdir("a"), fs.remove("a"), fs.mkdir("a/c"), fs.rename("a/b", "c"), fs.listdir("a").sort()], [false, false, true, true, ["c", "x.JPG"]]);
        same([fs.rename("a/c", "c"), fs.rename("a/c", ".."), fs.isdir("a/c")], [false, false, true]);
        same([fs.dirname("a\\b\\c"), fs.dirname("c"), fs.basename("a/"), fs.join(["a", "b", "..", "c"])], ["a/b", ".", "", "a/c"]);)js");
}

TEST_F(Files, AFailedWriteLeavesTheFileThatWasThere) {
    support::writeBytes("kept.json", "old");
    {
        // The block ends the shortage before the next script lists the folder, where a partly
        // written temporary file would show beside `kept.json`.
        const support::FullDisk disk(100);
        run(R"js(same([fs.writefile("kept.json", "x".repeat(1000)), fs.readfile("kept.json")], [false, "old"]);)js");
    }
    run(R"js(same([fs.listdir("."), fs.writefile("/dev/full", "x")], [["kept.json"], false]);)js");
}

TEST_F(Files, AFailedProjectSaveKeepsThePathAndSaysWhyInWords) {
    run(R"js(project.save("first.qvx");)js");
    const QString first = m_project->filePath();
    ASSERT_TRUE(first.endsWith("/first.qvx"));
    {
        // The limit has to leave room for the short file `caught`, which `expectErrors` writes
        // while the disk counts as full, yet be too small for a project.
        const support::FullDisk disk(4000);
        // Kept in a named string, because `BadCall` stores just the pointer and the text must live
        // until the comparison.
        const std::string full = "Error: The project could not be saved as " +
                                 QDir::current().filePath("full.qvx").toStdString() +
                                 ": the file is larger than the disk or the system allows";
        expectErrors({{"project.save('full.qvx')", full.c_str()}});
    }
    const std::string absent = "Error: The project could not be saved as " +
                               QDir::current().filePath("no/folder/site.qvx").toStdString() +
                               ": the folder does not exist";
    expectErrors({{"project.save('no/folder/site.qvx')", absent.c_str()}});
    // Both failed saves must leave the path and the name, which is the file name without its
    // suffix, as the first save set them. The listing below also shows that no part of `full.qvx`
    // stayed behind.
    EXPECT_EQ(m_project->filePath(), first);
    EXPECT_EQ(m_project->name(), "first");
    run(R"js(
        same([fs.listdir(".").sort(), fs.basename(project.getProjectPath())], [["caught", "first.qvx"], "first.qvx"]);
        project.save("second.qvx");
        same(fs.basename(project.getProjectPath()), "second.qvx");)js");
    EXPECT_EQ(m_project->name(), "second");
}

TEST_F(Files, ClosedPolylinesAreImported) {
    // Draws the same three vertices twice, first open and then closed. One outline is expected, so
    // the open polyline is left out, and the closed one does not repeat its first vertex at the
    // end. The upper-case suffix must be recognised too.
    const auto drawn = support::runPython(R"py(
import ezdxf
drawing = ezdxf.new()
for closed in (False, True):
    drawing.modelspace().add_lwpolyline([(500000.25, 5e6), (500010, 5e6), (500010, 5000007.5)], close=closed)
drawing.saveas("site.DXF"))py");
    ASSERT_EQ(drawn.exitCode, 0);
    run(R"js(
        var outlines = io.importPolygons("site.DXF");
        provokeCollector();
        same(outlines.map(outline => outline.vertices.map(vertex => [vertex.x, vertex.y])),
             [[[500000.25, 5e6], [500010, 5e6], [500010, 5000007.5]]]);
        same([io.importPolygons("missing.dxf"), io.importPolygons("site.shp")], [null, null]);)js");
}

// A file that cannot be imported is still null to the script, and its reason is written beside what the script writes,
// as the other imports give theirs.
TEST_F(Files, AFileThatCannotBeImportedGivesItsReason) {
    // DXF alternates a group code with its value, and this file ends after the code 90, so the
    // parser meets the end where a value is due.
    support::writeBytes(m_folder.filePath("damaged.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n");
    support::writeBytes(m_folder.filePath("site.shp"), "");
    for (const auto& [file, reason] : std::initializer_list<std::pair<std::string, std::string>>{
             {"missing.dxf", "missing.dxf: Error loading DXF geometry data - the file or its folder does not exist"},
             {"site.shp", "site.shp: Geometry data - Unsupported format"},
             {"damaged.dxf", "damaged.dxf: Error loading DXF geometry data - parse error"}}) {
        SCOPED_TRACE(file);
        // Made anew for each file, which empties the captured text: a reason left from the file
        // before cannot satisfy the check.
        const ConsoleCapture output;
        run("same(io.importPolygons('" + QString::fromStdString(file) + "'), null)");
        EXPECT_THAT(output.text(), testing::HasSubstr("Warning: no polygons were imported from " + reason))
            << output.text();
    }
}

} // namespace
