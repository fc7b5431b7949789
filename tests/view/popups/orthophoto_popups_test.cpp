/*
 * Checks the orthophoto popups: which source they pick, which resolution they allow, what size
 * they announce and what they hand back. The calculation widget is fed meshes, surface models and
 * clouds directly, while its popup takes them from a host's project. To prove the announced size,
 * two tests run the real calculation at the widget's resolution and compare the extent of the
 * result with the label. Sizes of traditional orthophotos reach the label later, from a background
 * thread, so those checks wait. The last tests cover the measurement result and the choice of a
 * photograph for recalculation.
 */
#include "core/progress/approximator.h"
#include "option_cases.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "support/flight/site.h"
#include "support/host/fake_host.h"
#include "support/true_images/true_images.h"
#include "support/view/view_fixture.h"
#include "view/popups/processing/orthophoto_area_result.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/orthophoto_calculation_widget.h"
#include "view/popups/processing/orthophoto_recalc_popup.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace support;

namespace {

MorvaneMeshCloud::Ptr makeDsm(const QString& name, bool rendered, float cellSize, int rows, int columns) {
    auto dsm = std::make_shared<MorvaneMeshCloud>(rows, columns);
    dsm->setCellSize(cellSize);
    dsm->setName(name);
    dsm->setRendered(rendered);
    return dsm;
}

MorvaneMesh::Ptr makeTexturedMesh(const QString& name, bool rendered) {
    auto mesh = makeMesh(name, rendered);
    // One empty texture is enough for the widget to count the mesh as textured; without it the
    // mesh is refused with an error.
    mesh->textures().emplace_back();
    return mesh;
}

QString label(QDialog& popup, const QString& name) {
    return find<QLabel>(popup, name).text();
}

TEST(DofPopup, WithoutSourcesShowsWhyAndCannotCalculate) {
    FakeHost host;
    QvDofCalcOptionsPopup popup(host);
    // A child of a window that was never shown reports itself as invisible, so the check of the
    // error label needs this.
    show(popup);
    EXPECT_FALSE(findButton(popup, "Calculate").isEnabled());
    EXPECT_EQ(label(popup, "errorLabel"),
              "Error: Can't calculate orthophoto. Please calculate mesh or point cloud and try again.");
    EXPECT_TRUE(find<QLabel>(popup, "errorLabel").isVisible());
    EXPECT_EQ(label(popup, "sizeLabel"), "0");
    EXPECT_EQ(find<QDoubleSpinBox>(popup, "resolutionSpin").text(), "1.01 cm/px");
    screenshot(popup, "dof_popup_without_source");
}

TEST(DofPopup, ACloudGivesATrueOrthophotoOfItsSizeAtTheTypedResolution) {
    FakeHost host;
    addToProject(*host.currentProject, {makeCloud("site", true, 2, 1, 250, 125)});
    double resolution = 0;
    MorvanePointCloud::Ptr cloud;
    runDialog([&] { return std::make_unique<QvDofCalcOptionsPopup>(host); },
              [&](QDialog& dialog) {
                  EXPECT_EQ(find<QComboBox>(dialog, "sourceCombo").currentText(), "    site - true orthophoto");
                  // The size counts pixel centres at both ends: 12,500 steps across give 12,501
                  // pixels, and 6,250 steps give 6,251.
                  EXPECT_EQ(label(dialog, "sizeLabel"), QString("12,501×6,251"))
                      << "the centres of the border pixels on its ends";
                  EXPECT_FALSE(find<QLabel>(dialog, "errorLabel").isVisible());
                  screenshot(dialog, "dof_popup_cloud");
                  // The box works in centimetres and resolution() in metres, so 5 must come back
                  // as 0.05.
                  typeText(find<QDoubleSpinBox>(dialog, "resolutionSpin"), "5");
                  // The popup belongs to runDialog, so its answers are copied out at the moment of
                  // acceptance, while it certainly exists.
                  QObject::connect(&dialog, &QDialog::accepted, [&] {
                      const auto& popup = static_cast<QvDofCalcOptionsPopup&>(dialog);
                      resolution = popup.resolution();
                      cloud = popup.pointCloud();
                      EXPECT_EQ(popup.mesh(), nullptr);
                  });
              },
              "Calculate", [] {});
    EXPECT_NEAR(resolution, 0.05, 1e-12);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->name(), "site");
}

TEST(OrthophotoCalculationWidget, PrefersAShownMeshAndTellsWhatEachSourceLacks) {
    const auto images = std::make_shared<MorvaneImageSet>();
    const auto dsm = makeDsm("DSM_1", false, 0.05f, 200, 400);
    const auto textured = makeTexturedMesh("textured", true);
    const auto bare = makeMesh("bare", false);
    // The hidden surface model stands first in the list, yet the widget must start on the rendered
    // mesh, which also goes ahead of the rendered cloud.
    OrthophotoCalculationWidget widget(CsHandler::metric(), images, {dsm, textured, bare}, {makeCloud("c", true)});
    show(widget);
    EXPECT_EQ(widget.mesh(), textured);
    // Mind the sense of the result: validate() returns true when there is an error to show and
    // false when the source can be used.
    EXPECT_FALSE(widget.validate());

    auto& source = find<QComboBox>(widget, "sourceCombo");
    // Entries are matched by their full text, including the four leading spaces and the kind of
    // orthophoto. This source needs oriented photographs and the image set is empty, hence the
    // error.
    chooseEntry(source, "    DSM_1 [0.05 m] - traditional orthophoto");
    EXPECT_TRUE(widget.validate());
    EXPECT_EQ(find<QLabel>(widget, "errorLabel").text(),
              "Error: Can't calculate orthophoto. Please orientate project and then try again.");
    EXPECT_EQ(find<QDoubleSpinBox>(widget, "resolutionSpin").maximum(), 5) << "the cell size";
    // The size of a traditional orthophoto is worked out on the global thread pool. Reading the
    // label before the pool is idle could catch an earlier text.
    ASSERT_TRUE(waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    EXPECT_EQ(find<QLabel>(widget, "sizeLabel").text(), "N/A") << "no photograph sees the surface model";
    chooseEntry(source, "    bare - true orthophoto");
    EXPECT_EQ(find<QLabel>(widget, "errorLabel").text(),
              "Error: Can't calculate true orthophoto. Mesh has no texture.");
}

TEST(OrthophotoCalculationWidget, KeepsATypedResolutionThroughAChangeOfSourceWhileItFits) {
    const auto images = std::make_shared<MorvaneImageSet>();
    const auto dsm = makeDsm("DSM_1", false, 0.05f, 200, 400);
    const auto textured = makeTexturedMesh("textured", true);
    OrthophotoCalculationWidget widget(CsHandler::metric(), images, {dsm, textured}, {makeCloud("c", true)});
    show(widget);
    auto& resolution = find<QDoubleSpinBox>(widget, "resolutionSpin");
    auto& source = find<QComboBox>(widget, "sourceCombo");
    const auto note = [&]() -> QLabel& { return find<QLabel>(widget, "noteLabel"); };
    typeText(resolution, "10");
    // Leaving the box ends the edit, so the value counts as typed by the user before the source is
    // changed.
    hitKey(resolution, Qt::Key_Tab);
    EXPECT_NEAR(widget.resolution(), 0.1, 1e-12);

    chooseEntry(source, "    c - true orthophoto");
    EXPECT_EQ(resolution.text(), "10.00 cm/px") << "a choice of source keeps what was typed";
    EXPECT_FALSE(note().isVisible());

    // The 5 cm cells cap the box at 5, below the typed 10. The widget has to remember the 10 apart
    // from the shown value, because the next source accepts it again.
    chooseEntry(source, "    DSM_1 [0.05 m] - traditional orthophoto");
    EXPECT_EQ(resolution.text(), "5.00 cm/px") << "no coarser than the cells";
    EXPECT_TRUE(note().isVisible()) << "and the user is told";
    EXPECT_TRUE(note().text().contains("10.00 cm/px")) << note().text().toStdString();
    EXPECT_TRUE(note().text().contains("5.00 cm/px")) << note().text().toStdString();
    screenshot(widget, "orthophoto_typed_resolution_out_of_range");

    chooseEntry(source, "    textured - true orthophoto");
    EXPECT_EQ(resolution.text(), "10.00 cm/px") << "what was typed fits again";
    EXPECT_FALSE(note().isVisible());
}

/// Points over `width` by `depth` metres, as dense as an orthophoto of a few centimetres a pixel covers whole.
MorvanePointCloud::Ptr areaCloud(double width, double depth) {
    // 401 by 201 points. For the 4.013 by 2.007 m used below they lie about 1 cm apart, closer
    // than the finest pixel tried, which is 2 cm.
    constexpr int kSteps = 400;
    auto cloud = makeCloud("c", true, 1);
    auto& points = cloud->storedPoints();
    points.clear();
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps / 2; ++j) {
            PointXYZRGBL point;
            point.setPosition({float(width * i / kSteps), float(depth * j / (kSteps / 2)), 0});
            point.setClassCode(1);
            points.push_back(point);
        }
    // The points were replaced directly in the storage, so the history and the class list still
    // have to be brought in line with them.
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    return cloud;
}

TEST(OrthophotoCalculationWidget, ShowsTheSizeOfTheTrueOrthophotoThatIsMade) {
    SKIP_WITHOUT_OPEN_GL();
    // The sides are no whole number of pixels: at 2 cm they measure 200.65 and 100.35, so a label
    // that rounds differently from the calculation would show up.
    const auto cloud = areaCloud(4.013, 2.007);
    OrthophotoCalculationWidget widget(CsHandler::metric(), nullptr, {}, {cloud});
    show(widget);
    for (const char* typed : {"2", "3.3", "7"}) {
        typeText(find<QDoubleSpinBox>(widget, "resolutionSpin"), typed);
        PointCloudTrueOrthophotoCalculation calculation(*cloud);
        // Taken from the widget rather than from the typed text, so that both sizes rest on
        // exactly the same number.
        calculation.setPixelSize(widget.resolution());
        ASSERT_TRUE(calculation.createSurface()) << "no OpenGL 3";
        const MorvaneDOF::Ptr made = calculation.run();
        ASSERT_NE(made, nullptr);
        // No side reaches 1,000 pixels, so the plain numbers match the label although it groups
        // thousands.
        EXPECT_EQ(find<QLabel>(widget, "sizeLabel").text(),
                  QString("%1×%2").arg(made->extent().width()).arg(made->extent().height()))
            << typed << " cm";
    }
}

/// A surface model of the site, of 0.5 m cells, that reaches farther than the photographs of a small flight see.
MorvaneMeshCloud::Ptr wideSiteDsm() {
    constexpr int kNodes = 241;
    constexpr float kCellSize = 0.5f;
    auto dsm = std::make_shared<MorvaneMeshCloud>(kNodes, kNodes);
    dsm->setName("wide");
    dsm->setCellSize(kCellSize);
    // 241 nodes span 240 cells of 0.5 m, or 120 m, so moving the corner by 60 m in x and y centres
    // the model on the site's origin.
    const Eigen::Vector3d origin = support::site::origin() - Eigen::Vector3d(60, 60, 0);
    dsm->setOrigin(origin);
    // Columns run along x and rows along y. Heights are stored relative to the origin's z, which
    // is therefore subtracted from the surface height.
    for (int row = 0; row < kNodes; ++row)
        for (int column = 0; column < kNodes; ++column)
            dsm->grid()(row, column) =
                support::site::surfaceHeight(origin.head<2>() + kCellSize * Eigen::Vector2d(column, row)) - origin.z();
    return dsm;
}

TEST(OrthophotoCalculationWidget, ShowsTheSizeOfTheTraditionalOrthophotoThatIsMade) {
    const support::Flight flight({.width = 800, .height = 600, .strips = 2, .photosPerStrip = 3});
    const QTemporaryDir folder;
    const auto images = support::trueImageSet(flight, folder.path(), flight.copyPhotographsTo(folder.path()));
    const auto dsm = wideSiteDsm();
    OrthophotoCalculationWidget widget(CsHandler::metric(), images, {dsm}, {});
    show(widget);
    const QLabel& size = find<QLabel>(widget, "sizeLabel");
    // 25 cm divides the 50 cm cell evenly, while 17 cm does not (50 / 17 is about 2.94), so the
    // second value tests the conversion to pixels per cell.
    for (const char* typed : {"25", "17"}) {
        typeText(find<QDoubleSpinBox>(widget, "resolutionSpin"), typed);
        const MorDofCalculationOptions options{
            .dsm = dsm,
            .imageSet = images,
            .resolution = MorDofCalculation::pixelsPerCell(dsm->cellSize(), widget.resolution())};
        Approximator::Root progress;
        const MorvaneDOF::Ptr made = MorDofCalculation::calculate(options, progress);
        ASSERT_NE(made, nullptr);
        // The size if every cell were seen. The result must be smaller on both sides, otherwise a
        // label that ignored what the photographs see would pass too.
        const QSize whole = QSize(240, 240) * options.resolution;
        ASSERT_LT(made->extent().width(), whole.width()) << "the photographs see the border";
        ASSERT_LT(made->extent().height(), whole.height()) << "the photographs see the border";
        const QString expected = QString("%1×%2").arg(QLocale().toString(made->extent().width()),
                                                      QLocale().toString(made->extent().height()));
        EXPECT_TRUE(waitUntil([&] { return size.text() == expected; }))
            << typed << " cm: " << size.text().toStdString() << " shown, " << expected.toStdString() << " made";
    }
    screenshot(widget, "orthophoto_widget_surface_model_seen_in_part");
}

TEST(OrthophotoCalculationWidget, ThePreviousStepComesFirstWithoutErrorOrSize) {
    // A null image set is accepted here, and the hidden cloud is the one source left once the
    // previous step is withdrawn.
    OrthophotoCalculationWidget widget(CsHandler::metric(), nullptr, {}, {makeCloud("c", false)});
    widget.setPreviousStepAvailable(true);
    EXPECT_TRUE(widget.usesPreviousStep());
    EXPECT_FALSE(widget.validate());
    EXPECT_EQ(find<QLabel>(widget, "sizeLabel").text(), "N/A");
    widget.setPreviousStepAvailable(false);
    EXPECT_EQ(widget.pointCloud()->name(), "c");
}

TEST(DofAreaResult, ShowsAreaAndPerimeterWithTheCadDecimals) {
    // The polygon is empty, so the texts can come only from the two given figures, which fit a
    // rectangle of 10 by 20 m.
    DofPolygonMeasurement rectangle{.polygon = {}, .area = 200, .perimeter = 60};
    runDialog([&] { return std::make_unique<QvDofAreaResult>(CsHandler::metric(), rectangle); },
              [](QDialog& dialog) {
                  EXPECT_EQ(label(dialog, "areaLabel"), QString("200.000 m²"));
                  EXPECT_EQ(label(dialog, "perimeterLabel"), "60.000 m");
                  screenshot(dialog, "dof_area_result");
              },
              "Ok", [] {});
    // An area without a value must be replaced by a message, not shown as zero.
    DofPolygonMeasurement crossing{.polygon = {}, .area = std::nullopt, .perimeter = 4};
    runDialog([&] { return std::make_unique<QvDofAreaResult>(CsHandler::metric(), crossing); },
              [](QDialog& dialog) { EXPECT_EQ(label(dialog, "areaLabel"), "cannot calculate 2D area"); }, "Ok", [] {});
}

TEST(DofRecalcPopup, ConfirmsTheFirstPhotographUntouchedAndNothingWithoutCandidates) {
    const QTemporaryDir folder;
    QImage photograph(400, 300, QImage::Format_RGB32);
    photograph.fill(QColor(40, 120, 60));
    ASSERT_TRUE(photograph.save(folder.filePath("DJI_0009.JPG")));
    const auto images = std::make_shared<MorvaneImageSet>();
    // The views below name their files relative to this directory. A file exists for view 9 alone;
    // view 7 has none.
    images->setBaseDirectory(QDir(folder.path()));
    images->bundle()->views[7] = View{.image_path = "DJI_0007.JPG", .id_view = 7};
    images->bundle()->views[9] = View{.image_path = "DJI_0009.JPG", .id_view = 9};
    std::uint64_t chosen = 0;
    runDialog(
        [&] {
            // The candidates are not in ascending order, so the preselected 9 shows that the given
            // order decides; sorting by id would put 7 first.
            return std::make_unique<QvDofRecalcPopup>(images, std::vector<std::uint64_t>{9, 7}, chosen);
        },
        [](QDialog& dialog) {
            EXPECT_EQ(find<QListWidget>(dialog).currentItem()->text(), "DJI_0009");
            screenshot(dialog, "dof_recalc_popup");
        },
        "Confirm", [] {});
    EXPECT_EQ(chosen, 9u);
    // A value that no candidate could supply: confirming an empty list must leave the caller's
    // variable as it was.
    std::uint64_t untouched = 42;
    runDialog([&] { return std::make_unique<QvDofRecalcPopup>(images, std::vector<std::uint64_t>{}, untouched); },
              [](QDialog&) {}, "Confirm", [] {});
    EXPECT_EQ(untouched, 42u);
}

} // namespace
