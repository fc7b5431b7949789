/// A surveyor's day in one window, with the mouse and the keys only: photographs of the rendered flight to a
/// georeferenced orthophoto and textured mesh, a CAD outline snapped to the cloud and exported to DXF, the volume
/// inside it and its report, a profile, contours, an X-ray and a video of a flight over the site. The project is only
/// read, to check what each step made.
#include "cad_hands.h"
#include "io/object_files.h"
#include "js/engine.h"
#include "main_road_fixture.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "project/results/contour_lines.h"
#include "project/results/profile.h"
#include "project/results/volume.h"
#include "support/common/docx_reader.h"
#include "support/video/video_files.h"
#include "support/view/gcp_marking.h"
#include "survey/contour/contour_lines_calculation.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/previous_step.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/popups/recorder/recorder.h"
#include "view/popups/recorder/recorder_settings.h"
#include "view/popups/report/measurements_report_options_dialog.h"
#include "view/popups/volumes/volume_calculation_dialog.h"
#include "view/popups/volumes/volume_result_dialog.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"
#include "view/tabs/images/images_tab.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>

using namespace support;
using site::MarkKind;

namespace {

/// The first number of a text such as "1,234.56 m³", read in the window's locale.
double leadingNumber(QString text) {
    text.remove(QLocale().groupSeparator());
    const qsizetype end = text.indexOf(' ');
    return QLocale().toDouble(end < 0 ? text : text.left(end));
}

/// Where the dark disc of a circle lies in the orthophoto: the mean of its dark pixels within the white plate.
std::optional<Eigen::Vector2d> discCentre(const MorvaneDOF& orthophoto, const site::Mark& mark) {
    const double reach = 0.9 * mark.size;
    const QPointF corner = orthophoto.worldToPixel(QPointF(mark.position.x() - reach, mark.position.y() + reach));
    const QPointF far = orthophoto.worldToPixel(QPointF(mark.position.x() + reach, mark.position.y() - reach));
    const QRect window = QRectF(corner, far).normalized().toAlignedRect();
    Eigen::Vector2d sum = Eigen::Vector2d::Zero();
    int count = 0;
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages()) {
        const QRect overlap = tile.rect() & window;
        if (overlap.isEmpty())
            continue;
        const QImage pixels = tile.image->toImage();
        for (int y = overlap.top(); y <= overlap.bottom(); ++y)
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                const QColor colour = pixels.pixelColor(x - tile.offset.x(), y - tile.offset.y());
                if (colour.alpha() == 255 && colour.lightness() < 80) {
                    const QPointF world = orthophoto.pixelToWorld(QPointF(x, y));
                    sum += Eigen::Vector2d(world.x(), world.y());
                    ++count;
                }
            }
    }
    if (count == 0)
        return {};
    return sum / count;
}

double lineLength(const QPolygonF& line) {
    double length = 0;
    for (qsizetype k = 1; k < line.size(); ++k)
        length += QLineF(line[k - 1], line[k]).length();
    return length;
}

/// The height of the mesh's highest triangle over `plan`; none where no triangle lies over it.
std::optional<double> meshHeightAt(const MorvaneMesh& mesh, const Eigen::Vector2d& plan) {
    std::optional<double> highest;
    const Eigen::Vector2d local = plan - mesh.origin().head<2>();
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        const auto corners = mesh.triangleCorners(t);
        const Eigen::Vector2d a = corners[0].head<2>().cast<double>();
        const Eigen::Vector2d ab = corners[1].head<2>().cast<double>() - a;
        const Eigen::Vector2d ac = corners[2].head<2>().cast<double>() - a;
        const double area = ab.x() * ac.y() - ab.y() * ac.x();
        if (area == 0)
            continue;
        const Eigen::Vector2d ap = local - a;
        const double u = (ap.x() * ac.y() - ap.y() * ac.x()) / area;
        const double v = (ab.x() * ap.y() - ab.y() * ap.x()) / area;
        if (u < 0 || v < 0 || u + v > 1)
            continue;
        const double height = (1 - u - v) * corners[0].z() + u * corners[1].z() + v * corners[2].z();
        highest = std::max(highest.value_or(height), height);
    }
    if (highest)
        *highest += mesh.origin().z();
    return highest;
}

class SurveyorsDay : public MainRoad, public CadHands {
protected:
    using MainRoad::chooseFromMenu;

    /// The photographs' GPS is 3 m off, which the ground control points put right.
    static FlightOptions dayFlight() {
        FlightOptions options = smallFlight();
        options.gpsOffset = {2, -2, 1};
        return options;
    }

    /// Prints how long the step took since the last one.
    void stepDone(const char* step) { std::cout << "step " << step << ": " << m_clock.restart() << " ms" << std::endl; }

    MorvaneProject& project() const { return *MainRoad::window->project(); }

    /// Imports the circles, then marks the first four in two photographs each and keeps the others for checking.
    void georeference(const Flight& flight) {
        {
            // The points' window opens with their import when the project has none.
            const auto import =
                expectDialog<LoadGcpDialog>([&](LoadGcpDialog& shown) { importCircleGcps(shown, flight); });
            const auto popup = expectDialogAfterItsOwn<GcpConfigurationPopup>(
                [](GcpConfigurationPopup& dialog) { clickButton(dialog, "Close"); });
            chooseFromMenu("Georeferencing", "Import ground control points");
            ASSERT_TRUE(import.wasAnswered());
        }
        const int circles = int(site::marks(MarkKind::Circle).size());
        ASSERT_EQ(project().imageSet()->bundle()->ground_control_points_prior.size(), std::size_t(circles));
        const auto wizard = expectDialog<QvGeoOrientationWizard>([&](QvGeoOrientationWizard& shown) {
            auto& configuration = static_cast<QvGcpConfigurationPage*>(shown.page(0))->configuration();
            ASSERT_EQ(configuration.table().rowCount(), circles);
            for (int row = 4; row < circles; ++row)
                chooseEntry(*qobject_cast<QComboBox*>(configuration.table().cellWidget(row, 0)), "Validation");
            typeText(configuration.generalParameterBox(), "0.80");
            clickButton(shown, "Next");
            auto& locate = *static_cast<QvOrientationLocatePage*>(shown.page(1));
            for (std::size_t circle = 0; circle < 4; ++circle) {
                const auto views = viewsSeeing(flight, circle, 30);
                ASSERT_GE(views.size(), 2u) << circle;
                markByMouse(locate, flight, circle, views[0]);
                markByMouse(locate, flight, circle, views[1]);
            }
            screenshot(shown, "day_georeferencing_locate");
            clickButton(shown, "Next");
            clickButton(shown, "Next");
            auto& summary = *static_cast<QvOrientationSummaryPage*>(shown.page(3));
            ASSERT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            screenshot(shown, "day_georeferencing_summary");
            clickButton(shown, "Finish");
        });
        chooseFromMenu("Georeferencing", "Georeference with GCPs");
        ASSERT_TRUE(wizard.wasAnswered());
    }

    /// The largest distance between where a control point was given and where the georeferenced scene puts it.
    double largestControlResidual() const {
        const Bundle& scene = *project().imageSet()->bundle();
        double largest = 0;
        for (const auto& [id, prior] : scene.ground_control_points_prior)
            largest = std::max(largest, (prior.position - scene.ground_control_points.at(id).position).norm());
        return largest;
    }

    /// The cloud, the textured mesh and the true orthophoto from the images tab, then the surface model, with cells of
    /// `dsmCell` metres when given, else the dialog's.
    void reconstruct(std::optional<double> dsmCell = {}) {
        {
            const auto reconstruction = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& dialog) {
                EXPECT_TRUE(dialog.isPointCloudEnabled() && dialog.isMeshEnabled() && dialog.isOrthophotoEnabled());
                EXPECT_TRUE(dialog.isTextureEnabled());
                clickButton(dialog, "OK");
            });
            clickOn(findButton(imagesTab(), "Reconstruction"));
        }
        ASSERT_EQ(project().meshes().size(), 1u);
        ASSERT_EQ(project().dofs().size(), 1u);
        ASSERT_FALSE(project().pointClouds().empty());
        stepDone("orthophoto and textured mesh");
        {
            const auto dsm = expectDialog<QvDsmCalcOptionsPopup>([&](QvDsmCalcOptionsPopup& dialog) {
                if (dsmCell)
                    typeText(find<QDoubleSpinBox>(dialog, "cellSizeSpin"), QString::number(*dsmCell));
                clickButton(dialog, "Calculate");
            });
            chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
            ASSERT_TRUE(dsm.wasAnswered());
        }
        ASSERT_EQ(project().meshes().size(), 2u);
        const auto surface = std::dynamic_pointer_cast<MorvaneMeshCloud>(project().meshes().back());
        ASSERT_TRUE(surface);
        if (dsmCell) {
            EXPECT_FLOAT_EQ(surface->cellSize(), float(*dsmCell));
        }
    }

    /// Where the corners of a 12-gon around the stockpile, on its flat pad, are seen in the view.
    ///
    /// The base of the volume is spanned from the surface model along the outline, so the outline keeps off the foot of
    /// the cone: the cloud rounds the foot off, 2 cm above the pad out to 7 m from the centre, and the cloud snapper
    /// moves a corner by up to 0.3 m here (5 px, to the point nearest the eye). A hexagon with its corners 7 m out had
    /// four sides over the foot and raised the base by 6 to 8 cm: 7.8 to 9.3 m³ of the stockpile's 131.9.
    std::vector<QPointF> aroundTheStockpile() const {
        constexpr int kCorners = 12;
        const site::Stockpile pile = site::stockpile();
        const double radius = pile.padRadius - 0.4;
        std::vector<QPointF> corners;
        for (int corner = 0; corner < kCorners; ++corner) {
            const double angle = 2 * EIGEN_PI * corner / kCorners;
            const Eigen::Vector2d plan = pile.centre + radius * Eigen::Vector2d(std::cos(angle), std::sin(angle));
            const auto onScreen = view->camera().project(Eigen::Vector3d(plan.x(), plan.y(), site::groundHeight(plan)));
            EXPECT_TRUE(onScreen) << "corner " << corner << " is not in the view";
            corners.push_back(onScreen.value_or(QPointF()));
        }
        return corners;
    }

    /// Where to click in the view, asked once the tool is chosen: choosing it may move the camera.
    using Places = std::function<std::vector<QPointF>()>;

    /// A closed line through cloud points near the given places of the view, closed with a click on its first corner.
    /// Returns the snapped corners.
    std::vector<Eigen::Vector3d> drawClosedLine(const Places& where) {
        std::vector<Eigen::Vector3d> picked;
        chooseTool("Draw lines tool");
        EXPECT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawLine; }));
        settle(*view);
        for (const QPointF& place : where())
            picked.push_back(pick(place));
        const QPointF first = *view->camera().project(picked.front());
        moveMouse(*view, first + QPointF(1, 0));
        EXPECT_TRUE(hoverAt(first));
        click(*view, first);
        EXPECT_TRUE(waitUntil([&] { return data().lines().size() == 1; }));
        return picked;
    }

    /// Through Project, Export and the CAD item, into `path`.
    void exportDrawing(const QString& path) {
        const auto file = expectFileDialog({path});
        const auto options = answerWith<LoadSaveDialog>("OK");
        chooseFromMenu({"Project", "Export", "Save CAD as..."});
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    }

    /// Opens the menus along `path` with the mouse and clicks its last item.
    void chooseFromMenu(const QStringList& path) {
        if (path.size() == 2)
            return chooseFromMenu(path[0], path[1]);
        QMenuBar& bar = *MainRoad::window->menuBar();
        QMenu* menu = nullptr;
        for (QAction* action : bar.actions())
            if (action->text() == path[0]) {
                click(bar, QRectF(bar.actionGeometry(action)).center());
                menu = action->menu();
            }
        ASSERT_TRUE(menu) << path[0].toStdString();
        for (qsizetype level = 1; level < path.size(); ++level) {
            ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); })) << path[level - 1].toStdString();
            QAction* item = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == path[level])
                    item = action;
            ASSERT_TRUE(item && item->isEnabled()) << path[level].toStdString();
            const QPointF centre = QRectF(menu->actionGeometry(item)).center();
            moveMouse(*menu, centre);
            click(*menu, centre);
            menu = item->menu();
        }
    }

    /// From the mesh tab: the surface model against the interpolated ground, inside the CAD outline. Returns the fill
    /// that the result dialog shows.
    QString calculateVolume(const QString& surfaceModel) {
        QWidget& meshTab = showObjectTab(*MainRoad::window, "Meshes");
        QString fill;
        const auto choice = expectDialog<QvVolumeCalculationDialog>([&](QvVolumeCalculationDialog& dialog) {
            const auto combos = dialog.findChildren<QComboBox*>();
            ASSERT_EQ(combos.size(), 2);
            chooseEntry(*combos[0], "Interpolate surface");
            chooseEntry(*combos[1], surfaceModel);
            clickButton(dialog, "From CAD");
        });
        const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& dialog) {
            setChecked(find<QCheckBox>(dialog), true);
            clickButton(dialog, "Calculate");
        });
        const auto result = expectDialog<QvVolumeResult>([&](QvVolumeResult& dialog) {
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (fill.isEmpty() && label->text().endsWith("m³"))
                    fill = label->text();
            screenshot(dialog, "day_volume_result");
            clickButton(dialog, "Ok");
        });
        clickButton(meshTab, "Calculate volume");
        EXPECT_TRUE(result.wasAnswered());
        return fill;
    }

    /// The measurements report of every volume, into the fixture's folder; returns its path.
    QString writeMeasurementsReport() {
        const auto options = expectDialog<QvMeasurementsReportOptions>([&](QvMeasurementsReportOptions& dialog) {
            const auto files = expectFileDialog({folder.path()});
            clickButton(dialog, "Browse:");
            clickButton(dialog, "Create");
        });
        chooseFromMenu("Project", "Generate measurements report ...");
        return folder.filePath(project().name() + " measurements.docx");
    }

    /// From the point-cloud tab, along the lines of the CAD layer.
    void calculateProfile() {
        QWidget& cloudTab = showObjectTab(*MainRoad::window, "Point clouds");
        const auto options = expectDialog<QvProfileCalculationDialog>(
            [](QvProfileCalculationDialog& dialog) { clickButton(dialog, "From CAD"); });
        const auto layers = expectDialog<CADLayerSelectionDialog>([](CADLayerSelectionDialog& dialog) {
            setChecked(find<QCheckBox>(dialog), true);
            clickButton(dialog, "Calculate");
        });
        clickButton(cloudTab, "Calculate profile");
        EXPECT_TRUE(layers.wasAnswered());
    }

    void calculateContours(const QString& surfaceModel, double interval) {
        QWidget& meshTab = showObjectTab(*MainRoad::window, "Meshes");
        const auto options = expectDialog<QvContourLinesOptions>([&](QvContourLinesOptions& dialog) {
            chooseEntry(find<QComboBox>(dialog), surfaceModel);
            typeText(find<QDoubleSpinBox>(dialog), QString::number(interval));
            clickButton(dialog, "Continue");
        });
        clickButton(meshTab, "Calculate contour lines");
        EXPECT_TRUE(options.wasAnswered());
    }

    void calculateXray() {
        const auto options = answerWith<PointCloudXrayDialog>("Generate");
        chooseFromMenu("Processing", "Calculate X-ray");
    }

    /// Two key frames, the second after a turn of the wheel, and a recording of `seconds` at 10 frames a second.
    void recordFlight(const QString& path, int seconds) {
        showObjectTab(*MainRoad::window, "Point clouds");
        clickButton(*view, "Recorder");
        QvRenderAreaRecorder* recorder = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            const auto open = MainRoad::window->findChildren<QvRenderAreaRecorder*>();
            recorder = open.empty() ? nullptr : open.front();
            return recorder && recorder->isVisible();
        }));
        clickButton(*recorder, "Add");
        for (int notch = 0; notch < 3; ++notch)
            wheel(*view, 1);
        ASSERT_TRUE(waitUntilStill(*view));
        ASSERT_TRUE(framesSettle());
        clickButton(*recorder, "Add");
        typeText(find<QSpinBox>(*recorder), QString::number(seconds));
        const auto settings = expectDialog<QvRenderAreaRecorderSettings>([&](QvRenderAreaRecorderSettings& dialog) {
            {
                const auto file = expectFileDialog({path});
                clickButton(dialog, "Browse");
            }
            typeText(*dialog.findChildren<QSpinBox*>()[0], "10");
            clickButton(dialog, "Confirm");
        });
        clickButton(*recorder, "Record");
        const auto& bar = find<QProgressBar>(*recorder);
        ASSERT_TRUE(waitUntilWhileAdvancing([&] { return bar.text() == "Completed"; }, [&] { return bar.value(); }))
            << bar.text().toStdString() << " at " << bar.value();
        screenshot(*recorder, "day_recorder");
        recorder->close();
    }

    /// Draws a closed line through cloud points near `places` with the mesh hidden, and exports it to DXF, which our
    /// own reader takes back with the snapped corners.
    void drawAndExportOutline(const Places& where) {
        const std::vector<Eigen::Vector3d> corners = drawClosedLine(where);
        ASSERT_GE(corners.size(), 3u);
        ASSERT_EQ(data().lines().size(), 1u);
        const drawing::Line outline = data().lines()[0];
        EXPECT_TRUE(outline.closed);
        ASSERT_EQ(std::size_t(outline.vertices.size()), corners.size());
        for (std::size_t k = 0; k < corners.size(); ++k) {
            EXPECT_LT((absolute(outline.vertices[qsizetype(k)].position) - corners[k]).norm(), 1e-4) << k;
            EXPECT_LT(distanceToCloud(absolute(outline.vertices[qsizetype(k)].position)), 1e-4) << k;
        }
        windowShot("day_outline");
        const QString dxf = folder.filePath("outline.dxf");
        exportDrawing(dxf);
        MorvaneGeometryData::Ptr back;
        Approximator::Root progress;
        loadGeometryData(*geometryDataFormatForExtension(dxf), back, dxf, progress, MainRoad::window->csHandler());
        ASSERT_TRUE(back);
        ASSERT_EQ(back->lines().size(), 1u);
        const drawing::Line& read = back->lines()[0];
        EXPECT_TRUE(read.closed);
        ASSERT_EQ(std::size_t(read.vertices.size()), corners.size());
        for (std::size_t k = 0; k < corners.size(); ++k)
            EXPECT_LT((read.vertices[qsizetype(k)].position.cast<double>() + back->origin() - corners[k]).norm(), 1e-4)
                << k;
    }

    /// The volume inside the outline over the surface model, whose fill the report gives as the dialog showed it.
    const MorvaneVolume* volumeWithItsReport() {
        const QString fill = calculateVolume(surfaceModel());
        EXPECT_EQ(project().volumes().size(), 1u);
        if (project().volumes().empty())
            return nullptr;
        const MorvaneVolume& volume = *project().volumes()[0];
        std::cout << "volume " << fill.toStdString() << ", fill " << volume.fill << " m3" << std::endl;
        EXPECT_NEAR(leadingNumber(fill), volume.fill, 0.01 * volume.fill) << fill.toStdString();
        const DocxContent report = readWithPythonDocx(writeMeasurementsReport());
        bool reported = false;
        for (const auto& table : report.tables)
            for (const QStringList& row : table)
                if (row.size() >= 2 && row[0] == volume.name()) {
                    reported = true;
                    EXPECT_EQ(row[1], fill);
                }
        EXPECT_TRUE(reported) << "no row of " << volume.name().toStdString();
        return &volume;
    }

    /// The last mesh, which the surface model step made.
    QString surfaceModel() const { return project().meshes().back()->name(); }

    /// A profile along the outline, contours at `interval`, an X-ray shown in its tab and two seconds of video.
    void profileContoursXrayAndVideo(double interval) {
        calculateProfile();
        ASSERT_FALSE(project().profiles().empty());
        EXPECT_GT(project().profiles()[0]->points2d.size(), 10);
        const MorvaneProfile& profile = *project().profiles()[0];
        std::cout << "profile of " << profile.points2d.size() << " points along " << lineLength(profile.definitionLine)
                  << " m" << std::endl;
        stepDone("profile");

        calculateContours(surfaceModel(), interval);
        ASSERT_EQ(project().contourLines().size(), 1u);
        const MorvaneContourLines& contours = *project().contourLines()[0];
        EXPECT_FALSE(contours.lines.empty());
        for (const auto& [level, polylines] : contours.lines)
            for (const auto& polyline : polylines)
                for (const Eigen::Vector3f& vertex : polyline)
                    ASSERT_NEAR(vertex.z() + contours.origin.z(), level * interval, 1e-3);
        if (!contours.lines.empty())
            std::cout << "contours on " << contours.lines.size() << " levels, "
                      << contours.lines.begin()->first * interval << " to " << contours.lines.rbegin()->first * interval
                      << " m" << std::endl;
        stepDone("contours");

        // At its default 2 cm a pixel, a drone's cloud of some 80 points a square metre leaves the images nearly
        // empty, and the X-ray says so once it has ended.
        const auto sparse = expectMessage("of its pixels at 2.00 cm/px");
        calculateXray();
        ASSERT_TRUE(waitUntil([&] { return sparse.wasAnswered(); }));
        ASSERT_EQ(project().xrays().size(), 1u);
        showObjectTab(*MainRoad::window, "X-rays");
        ASSERT_TRUE(waitUntil([&] { return MainRoad::window->view().xrayViews().isVisible(); }));
        EXPECT_EQ(MainRoad::window->view().xrayViews().renderAreas().size(), 3u);
        ASSERT_TRUE(waitUntilSteady(*MainRoad::window));
        screenshot(*MainRoad::window, "day_xray");
        stepDone("X-ray");

        const QString video = folder.filePath("flight.mp4");
        recordFlight(video, 2);
        EXPECT_EQ(probeVideo(video).frames, 20);
        stepDone("video");
    }

    /// The outline is drawn on the cloud alone.
    void showTheCloudAlone() {
        mainWindow = MainRoad::window.get();
        showCloudsAlone();
        takeUp(*MainRoad::window);
    }

    /// Loads the photographs through the Images menu and takes their GPS from the importer that opens with the
    /// telemetry table, as it offers: from the photographs' own tags, into the UTM zone that they lie in.
    void loadPhotographsWithTheirGps(const QStringList& paths) {
        const QStringList messages = loadPhotographsWithTelemetry(paths);
        EXPECT_TRUE(messages.contains("Data was successfully imported")) << messages.join("; ").toStdString();
    }

    /// Every camera of the adjusted scene lies near where its GPS put it.
    void expectPlacedByTheGps() const {
        constexpr double kConsumerGpsReach = 5;
        EXPECT_EQ(CrsUtils::crsCodeText(project().projection()), "EPSG:32615");
        const Bundle& scene = *project().imageSet()->bundle();
        ASSERT_FALSE(scene.poses.empty());
        double farthest = 0;
        for (const auto& [id, pose] : scene.poses)
            farthest = std::max(farthest, (pose.center() - scene.poses_prior.at(id).center()).norm());
        std::cout << "cameras within " << farthest << " m of their GPS" << std::endl;
        EXPECT_LT(farthest, kConsumerGpsReach);
    }

    /// Prints the surface model's grid, how much of it has data, and its heights at map coordinates.
    void describeSurfaceModel() const {
        const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(project().meshes().back());
        ASSERT_TRUE(dsm);
        const Eigen::MatrixXd& grid = dsm->grid();
        const auto data = (grid.array() != MorvaneMeshCloud::kNoData);
        const Eigen::Vector3d& origin = dsm->origin();
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        std::cout << std::setprecision(10) << "surface model of '" << dsm->name().toStdString() << "': " << grid.cols()
                  << " x " << grid.rows() << " nodes of " << dsm->cellSize() << " m from " << origin.x() << ", "
                  << origin.y() << ", " << 100.0 * data.count() / grid.size() << " % with data, heights "
                  << data.select(grid, kInfinity).minCoeff() + origin.z() << " to "
                  << data.select(grid, -kInfinity).maxCoeff() + origin.z() << " m" << std::endl;
    }

    QElapsedTimer m_clock;
};

TEST_F(SurveyorsDay, FromPhotographsToEveryResultWithTheMouseAndKeys) {
    // The day's reconstruction ends with its true orthophoto, which the later steps use.
    if (!trueOrthophotoError().isEmpty())
        GTEST_SKIP() << "the platform gives no OpenGL surface for the true orthophoto";
    QElapsedTimer whole;
    whole.start();
    const Flight flight(dayFlight());
    start();
    MainRoad::window->resize(1400, 900);
    m_clock.start();

    orient(copyPhotographs(flight, "photos"));
    stepDone("orientation");
    georeference(flight);
    ASSERT_EQ(CrsUtils::crsCodeText(project().projection()), "EPSG:32633");
    const double residual = largestControlResidual();
    std::cout << "largest control residual " << residual << " m" << std::endl;
    stepDone("georeferencing");

    // Cells at about the cloud's point spacing (16 points a square metre). The dialog's 1 m cells and their median over
    // 3 x 3 cells would round the 12 m wide cone off, to 126.0 m³ of its 131.9 (126.9 from its exact surface).
    reconstruct(0.25);
    stepDone("surface model");
    screenshot(*MainRoad::window, "day_reconstructed");
    // The orthophoto shows every circle where the file puts it, the checkpoints too, and the mesh has its height: to
    // within the control points' residuals and the size of a ground pixel.
    const double pixel = flight.groundPixel();
    const MorvaneDOF& orthophoto = *project().dofs()[0];
    const MorvaneMesh& mesh = *project().meshes()[0];
    EXPECT_FALSE(mesh.textures().empty());
    for (const site::Mark& mark : site::marks(MarkKind::Circle)) {
        const auto centre = discCentre(orthophoto, mark);
        ASSERT_TRUE(centre) << mark.name;
        EXPECT_LT((*centre - mark.position.head<2>()).norm(), residual + pixel) << mark.name;
        const auto height = meshHeightAt(mesh, mark.position.head<2>());
        ASSERT_TRUE(height) << mark.name;
        EXPECT_LT(std::abs(*height - mark.position.z()), residual + 2 * pixel) << mark.name;
    }

    showTheCloudAlone();
    drawAndExportOutline([this] { return aroundTheStockpile(); });
    stepDone("CAD outline and DXF");

    const MorvaneVolume* volume = volumeWithItsReport();
    ASSERT_TRUE(volume);
    // The cone of the stockpile, 131.9 m³, of which 132.2 were measured (+0.18 %): the cloud adds 0.29 % and the cells
    // take 0.11 % (131.8 from the exact surface).
    EXPECT_NEAR(volume->fill, site::stockpile().volume(), 0.004 * site::stockpile().volume());
    stepDone("volume and report");

    profileContoursXrayAndVideo(0.5);
    EXPECT_GE(project().contourLines()[0]->lines.size(), std::size_t(site::stockpile().height / 0.5));
    printDigests(project(), "day");
    std::cout << "the day took " << whole.elapsed() << " ms" << std::endl;
}

/// The beach's photographs bring their GPS into the window as into a script: into EPSG:32615, each position to the bit.
/// Without it the scene has neither scale nor place, and no measurement of the day would mean anything.
TEST_F(SurveyorsDay, BeachPhotographsBringTheirGps) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA"))
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    const QStringList photos = copyBeachPhotographs("photos");
    start();
    loadPhotographsWithTheirGps(photos);
    copyBeachPhotographs("scripted");
    const auto scripted =
        runScript(QString("project.setCoordinateSystem(32615);\n"
                          "project.loadImages('%1');\n"
                          "if (project.loadTelemetry(TelemetryFormat.Exif) !== ImportStatus.Success)\n"
                          "    throw new Error('no telemetry');\n")
                      .arg(folder.filePath("scripted")));
    EXPECT_EQ(CrsUtils::crsCodeText(project().projection()), "EPSG:32615");
    const auto positions = [](const MorvaneProject& of) {
        const Bundle& scene = *of.imageSet()->bundle();
        std::map<QString, Eigen::Vector3d> byName;
        for (const auto& [id, view] : scene.views)
            if (const auto prior = scene.poses_prior.find(view.id_pose); prior != scene.poses_prior.end())
                byName[QFileInfo(view.image_path).fileName()] = prior->second.position;
        return byName;
    };
    const auto placed = positions(project());
    EXPECT_EQ(placed.size(), std::size_t(photos.size()));
    EXPECT_EQ(placed, positions(*scripted));
}

/// On the processed `beach` project of TOLLVIK_BEACH_SITE: the day's surface model and contours, made in the window,
/// are those of a script, and the contours lie on their absolute heights.
TEST_F(SurveyorsDay, BeachSurfaceModelAndContoursAreTheScripts) {
    constexpr double kInterval = 0.5;
    if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
    ASSERT_TRUE(waitUntil([&] { return project().hasFilePath(); }, std::chrono::seconds(120)));
    const std::size_t meshes = project().meshes().size();
    const std::size_t contourSets = project().contourLines().size();
    {
        const auto dsm = answerWith<QvDsmCalcOptionsPopup>("Calculate");
        chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
    }
    ASSERT_EQ(project().meshes().size(), meshes + 1);
    const MorvaneMesh::Ptr surface = project().meshes().back();
    // The surface model has the name of its cloud, as have the saved one and the textured mesh made from that cloud.
    const auto options = expectDialog<QvContourLinesOptions>([&](QvContourLinesOptions& dialog) {
        auto& choice = find<QComboBox>(dialog);
        chooseEntry(choice, rowHolding(choice, surface));
        typeText(find<QDoubleSpinBox>(dialog), QString::number(kInterval));
        clickButton(dialog, "Continue");
    });
    clickButton(showObjectTab(*MainRoad::window, "Meshes"), "Calculate contour lines");
    ASSERT_TRUE(options.wasAnswered());
    ASSERT_EQ(project().contourLines().size(), contourSets + 1);
    const MorvaneContourLines& contours = *project().contourLines().back();

    const auto scripted = MorvaneProject::load(folder.filePath("site.qvx"));
    Morvane::js::Engine engine(scripted);
    ASSERT_TRUE(engine.evaluate(QString("const dsm = project.calculateDigitalSurfaceModel(project.pointClouds[0]);\n"
                                        "project.calculateContours(dsm, %1);\n")
                                    .arg(kInterval)));
    EXPECT_EQ(digestOf(*surface), digestOf(*scripted->meshes().back()));
    Approximator::Root progress;
    const auto simplified = MorContourLinesCalculation::simplify({}, scripted->contourLines().back(), progress);
    EXPECT_EQ(contours.lines, simplified->lines);
    EXPECT_EQ(contours.origin, simplified->origin);

    // The beach rises from about 157 to 168 m.
    EXPECT_GE(contours.lines.size(), 20u);
    for (const auto& [level, polylines] : contours.lines)
        for (const auto& polyline : polylines)
            for (const Eigen::Vector3f& vertex : polyline)
                ASSERT_NEAR(vertex.z() + contours.origin.z(), level * kInterval, 1e-3);
}

/// The same day on the beach's 18 photographs, which have no ground control points and are placed by their GPS. It
/// prints the time of each step and takes many minutes: run it with TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1 set.
TEST_F(SurveyorsDay, OnTheBeach) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA"))
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes many minutes of CPU time; set TOLLVIK_LONG_TESTS=1";
    QElapsedTimer whole;
    whole.start();
    const QStringList photos = copyBeachPhotographs("photos");
    start();
    MainRoad::window->resize(1400, 900);
    m_clock.start();

    // Its photographs carry their positions, which a user imports as the window offers when they are loaded: without
    // them the scene would stay in local coordinates of no known scale, too small for contours of 0.5 m.
    orient(photos, true);
    ASSERT_EQ(CrsUtils::crsCodeText(project().projection()), "EPSG:32615");
    stepDone("orientation");
    expectPlacedByTheGps();
    reconstruct();
    stepDone("surface model");
    EXPECT_FALSE(project().meshes()[0]->textures().empty());
    describeSurfaceModel();
    screenshot(*MainRoad::window, "beach_day_reconstructed");

    showTheCloudAlone();
    drawAndExportOutline([this] {
        const QPointF centre(view->width() / 2.0, view->height() / 2.0);
        std::vector<QPointF> places;
        for (int corner = 0; corner < 6; ++corner) {
            const double angle = 2 * EIGEN_PI * corner / 6;
            places.push_back(centre + 120 * QPointF(std::cos(angle), std::sin(angle)));
        }
        return places;
    });
    stepDone("CAD outline and DXF");
    ASSERT_TRUE(volumeWithItsReport());
    stepDone("volume and report");
    profileContoursXrayAndVideo(0.5);
    printDigests(project(), "day");
    std::cout << "the day took " << whole.elapsed() << " ms" << std::endl;
}

} // namespace
