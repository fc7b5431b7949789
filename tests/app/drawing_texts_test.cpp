#include "core/settings/languages.h"
#include "view/popups/io/load_save_dialog.h"
#include "window_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace support;

namespace {

/// A survey drawing as ezdxf writes it: 40 labels of point numbers and heights beside the points, some with accents,
/// in five justifications, at UTM coordinates, beside a kerb line and a manhole. Writes what ezdxf reads of each text
/// as JSON: its text, justification groups, the point that places it, its height and its rotation.
constexpr char kMakeDrawing[] = R"(
import sys, json, ezdxf
from ezdxf.enums import TextEntityAlignment as A
document = ezdxf.new('R2018'); m = document.modelspace()
justifications = [A.LEFT, A.CENTER, A.RIGHT, A.MIDDLE, A.TOP_RIGHT]
for i in range(40):
    x, y, z = 500120.25 + 3.5 * i, 5094210.5 + 1.25 * (i % 7), 312.125 + 0.01 * i
    label = 'P%d' % (100 + i) if i % 2 == 0 else ('quota %.2f m, più è' % z).replace('.', ',')
    text = m.add_text(label, height=0.18 + 0.01 * (i % 4), rotation=(i * 37) % 360 - 180, dxfattribs={'layer': 'QUOTE'})
    text.set_placement((x, y, z), align=justifications[i % 5])
m.add_polyline3d([(500120, 5094210, 312), (500260, 5094212, 313.5)], dxfattribs={'layer': 'CIGLIO'})
m.add_circle((500150.5, 5094215.25, 312.4), 0.6, dxfattribs={'layer': 'POZZETTI'})
document.saveas(sys.argv[1])
found = []
for text in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'):
    align, at, _ = text.get_placement()
    found.append([text.dxf.text, text.dxf.get('halign', 0), text.dxf.get('valign', 0), list(at.xyz), text.dxf.height,
                  text.dxf.rotation])
print(json.dumps(found))
)";

/// Whether ezdxf reads the same texts, in the same order and on the same layers, at the same place within a tenth of a
/// millimetre, of the same justification, height and rotation, from the source and from the saved drawing, which
/// passes its audit.
constexpr char kCompare[] = R"(
import sys, ezdxf
saved_document = ezdxf.readfile(sys.argv[2])
assert not saved_document.audit().errors
source, saved = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'), saved_document.modelspace().query('TEXT')
assert len(source) == len(saved) == 40, (len(source), len(saved))
for a, b in zip(source, saved):
    (align, *points), (back, *placed) = a.get_placement(), b.get_placement()
    assert (a.dxf.text, a.dxf.layer, align) == (b.dxf.text, b.dxf.layer, back), (a.dxf.text, align, b.dxf.text, back)
    assert (a.dxf.get('halign', 0), a.dxf.get('valign', 0)) == (b.dxf.get('halign', 0), b.dxf.get('valign', 0))
    for p, q in zip(points, placed):
        assert (p is None) == (q is None) and (p is None or p.distance(q) < 1e-4), (a.dxf.text, p, q)
    assert abs(a.dxf.height - b.dxf.height) < 1e-6, (a.dxf.height, b.dxf.height)
    assert abs((a.dxf.rotation - b.dxf.rotation + 180) % 360 - 180) < 1e-4, (a.dxf.rotation, b.dxf.rotation)
)";

class DrawingTexts : public WindowFixture {
protected:
    static QString words(const char* context, const char* key) { return QCoreApplication::translate(context, key); }

    void startOnTheLaptop() {
        start();
        window->resize(1366, 768);
        ASSERT_TRUE(waitUntilSteady(*window));
    }

    void saveCadAs(const QString& path) {
        const auto fileDialog = expectFileDialog({path});
        const auto options = expectDialog<LoadSaveDialog>(
            [](LoadSaveDialog& dialog) { clickButton(dialog, words("LoadSaveDialog", "ok")); });
        triggerAction(*window, words("QvMorvane", "save_geom_as"));
        EXPECT_TRUE(options.wasAnswered());
    }

    /// Each text of the drawing against what ezdxf read of the source.
    static void expectTexts(const MorvaneGeometryData& data, const QJsonArray& expected) {
        ASSERT_EQ(data.texts().size(), expected.size());
        for (int i = 0; i < data.texts().size(); ++i) {
            const drawing::Text& text = data.texts()[i];
            const QJsonArray truth = expected[i].toArray();
            const QJsonArray at = truth[3].toArray();
            const Eigen::Vector3d anchor = data.origin() + text.anchor().cast<double>();
            EXPECT_EQ(text.text, truth[0].toString()) << i;
            EXPECT_EQ(std::tuple(int(text.horizontal), int(text.vertical)),
                      std::tuple(truth[1].toInt(), truth[2].toInt()))
                << i;
            EXPECT_LT((anchor - Eigen::Vector3d(at[0].toDouble(), at[1].toDouble(), at[2].toDouble())).norm(), 1e-4)
                << i;
            EXPECT_NEAR(text.height, truth[4].toDouble(), 1e-6) << i;
            EXPECT_NEAR(std::remainder(text.rotation - truth[5].toDouble(), 360), 0, 1e-4) << i;
            EXPECT_EQ(data.layer(text.layerId).name(), "QUOTE") << i;
        }
    }
};

} // namespace

/// As an Italian surveyor works: the drawing is loaded, the project saved, the program quit and started again and the
/// project opened; the texts are all there, and Save CAD as writes them as the source had them.
TEST_F(DrawingTexts, ComeBackFromTheProjectInTheirPlacesAndJustificationsAndAreSavedAsTheyCame) {
    RunningLanguage italian;
    italian.load(":/translations/i18n_it.qm");
    const QString source = folder.filePath("rilievo.dxf");
    const ToolResult made = runPython(kMakeDrawing, {source});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    const QJsonArray expected = QJsonDocument::fromJson(made.output.toUtf8()).array();
    ASSERT_EQ(expected.size(), 40);

    const QString project = folder.filePath("rilievo.qvx");
    startOnTheLaptop();
    window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
    {
        const auto open = expectFileDialog({source});
        triggerAction(*window, words("QvMorvane", "load_geometry_data"));
    }
    expectTexts(*window->project()->geometryData(), expected);
    screenshot(*window, "drawing_texts_loaded");
    {
        const auto saveTo = expectFileDialog({project});
        triggerAction(*window, words("QvMorvane", "save_as"));
    }
    ASSERT_EQ(window->project()->filePath(), project);
    triggerAction(*window, words("QvMorvane", "exit"));
    EXPECT_FALSE(window->isVisible());
    window.reset();

    startOnTheLaptop();
    {
        const auto open = expectFileDialog({project});
        triggerAction(*window, words("QvMorvane", "open"));
    }
    ASSERT_EQ(window->project()->filePath(), project);
    const MorvaneGeometryData& reopened = *window->project()->geometryData();
    expectTexts(reopened, expected);
    EXPECT_EQ(std::tuple(reopened.lines().size(), reopened.circles().size()), std::tuple(1, 1));
    screenshot(*window, "drawing_texts_reopened");

    const QString saved = folder.filePath("rilievo esportato.dxf");
    saveCadAs(saved);
    const ToolResult compared = runPython(kCompare, {source, saved});
    EXPECT_EQ(compared.exitCode, 0) << compared.errors.toStdString();
}
