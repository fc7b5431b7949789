#include "view/popups/orthophotos/orthophoto_export_wizard.h"

#include "core/files/names.h"
#include "core/log.h"
#include "core/platform/system.h"
#include "crs/cs_handler.h"
#include "io/orthophoto_files.h"
#include "project/project.h"
#include "view/popups/orthophotos/orthophoto_cut.h"
#include "view/popups/orthophotos/pdf_page.h"
#include "view/popups/registration/report_choice.h"
#include "view/render2d/composition/geometry_data_painter.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/out_stream.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStorageInfo>
#include <QWizardPage>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTileSide = 4096;
/// The rows of a tile drawn in one turn of the GUI thread's event loop: a few milliseconds of drawing.
constexpr int kStripRows = 256;
/// An image that takes more than this share of the memory available is made only when the user confirms it.
constexpr double kConfirmedMemoryShare = 0.25;
/// The bytes a pixel of each format before compression: an upper bound of what it takes on disk.
constexpr int kTiffBytesPerPixel = 4;
constexpr int kPngBytesPerPixel = 4;
constexpr int kJpegBytesPerPixel = 3;
/// The longest side that a JPEG file can hold.
constexpr std::int64_t kJpegLongestSide = 65535;
constexpr double kPageMarginMm = 10;
constexpr int kPdfResolution = 600;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kLeastPixelSize = 0.001;
constexpr double kLargestPixelSize = 100;
constexpr double kPixelSizeWithoutOrthophoto = 0.1;
/// A pixel size is shown with as many decimals as it needs, from the least to the most, which hold micrometres.
constexpr int kLeastPixelDecimals = 3;
constexpr int kMostPixelDecimals = 6;
/// In pixels: how near a pixel edge a region's edge counts as lying on it.
constexpr double kEdgeTolerance = 1e-6;
const int kScales[] = {100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000};
/// The preview's least size here: with the fields under it, the page then fits a laptop's screen of 1366 x 768 pixels
/// beside a task bar, also with the PDF's rows of paper, orientation and scale in the languages of the tallest letters.
/// It grows with the wizard.
constexpr QSize kPreviewMinimumSize(480, 140);
/// Of the screen's room, what the wizard takes at most before it is maximised.
constexpr double kLargestScreenShare = 0.9;

/// The fewest decimals, within their limits, that show `value` as it is.
int decimalsFor(double value) {
    for (int decimals = kLeastPixelDecimals; decimals < kMostPixelDecimals; ++decimals)
        if (QString::number(value, 'f', decimals).toDouble() == value)
            return decimals;
    return kMostPixelDecimals;
}

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};
const Paper kPapers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"A2", QPageSize::A2},
                         {"A1", QPageSize::A1}, {"A0", QPageSize::A0}, {"Letter", QPageSize::Letter}};

/// The scene of the export: world x to the right and y down from the region's north-west corner, in metres.
void composeScene(QGraphicsScene& scene, const MorvaneProject& project, const CsHandler& handler,
                  const DofExportScene& what) {
    const QPointF corner(what.region.left(), what.region.bottom());
    drawDofTilesOnScene(scene, what.orthophotos, true, corner);
    if (what.profiles)
        drawProfilesOnScene(scene, project.renderedProfiles(), true, true, corner);
    if (what.contourLines)
        drawContourLinesOnScene(scene, project.renderedContourLines(), handler, true, true, corner);
    if (what.volumes)
        drawVolumesOnScene(scene, project.renderedVolumes(), true, corner);
    if (what.cad)
        drawGeometryDataOnScene(scene, *project.geometryData(), handler, true, false,
                                Eigen::Vector3d(corner.x(), corner.y(), 0), true);
}

QRectF sceneRegion(const DofExportScene& what) {
    return {0, 0, what.region.width(), what.region.height()};
}

/// The number of whole pixels that cover `extent`.
std::int64_t pixelsAcross(double extent, double pixelSize) {
    return static_cast<std::int64_t>(std::ceil(extent / pixelSize - kEdgeTolerance));
}

const MorvaneDOF* finestOf(const MorvaneDOF::Vector& orthophotos) {
    const auto finest = std::ranges::min_element(orthophotos, {}, &MorvaneDOF::pixelWidth);
    return finest == orthophotos.end() ? nullptr : finest->get();
}

/// `region` grown to the edges of the pixels of `grid` that it meets.
QRectF onPixelEdges(const QRectF& region, const MorvaneDOF& grid) {
    const WorldInfo& world = grid.worldInfo();
    if (world.skewX != 0 || world.skewY != 0)
        return region;
    const double width = grid.pixelWidth(), height = grid.pixelHeight();
    const double west = world.positionX - width / 2, north = world.positionY + height / 2;
    const auto before = [](double pixels) { return std::floor(pixels + kEdgeTolerance); };
    const auto after = [](double pixels) { return std::ceil(pixels - kEdgeTolerance); };
    const QPointF southWest(west + before((region.left() - west) / width) * width,
                            north - after((north - region.top()) / height) * height);
    const QPointF northEast(west + after((region.right() - west) / width) * width,
                            north - before((north - region.bottom()) / height) * height);
    return {southWest, northEast};
}

QRectF coveredBy(const MorvaneDOF::Vector& orthophotos) {
    QRectF covered;
    for (const MorvaneDOF::Ptr& orthophoto : orthophotos)
        covered |= orthophoto->worldRect().normalized();
    return covered;
}

/// Those of `picked` that are among `rendered`.
MorvaneDOF::Vector pickedRendered(const MorvaneDOF::Vector& picked, const MorvaneDOF::Vector& rendered) {
    MorvaneDOF::Vector kept;
    for (const MorvaneDOF::Ptr& orthophoto : picked)
        if (orthophoto && std::ranges::find(rendered, orthophoto) != rendered.end())
            kept.push_back(orthophoto);
    return kept;
}

/// The region that the export starts with (see the wizard).
QRectF startingRegion(const QRectF& shown, const MorvaneDOF::Vector& orthophotos, const MorvaneDOF::Vector& picked) {
    if (!picked.empty())
        return onPixelEdges(coveredBy(picked), *finestOf(picked));
    const QRectF covered = coveredBy(orthophotos);
    const QRectF part = shown.isEmpty() ? covered : shown & covered;
    if (part.isEmpty())
        return shown;
    return onPixelEdges(part, *finestOf(orthophotos));
}

} // namespace

void writeDofPdf(const MorvaneProject& project, const CsHandler& handler, const DofExportScene& what,
                 const QString& path, const QPageSize& size, QPageLayout::Orientation orientation, double scale) {
    PdfPage page(path, size, orientation, QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                 kPdfResolution);
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    composeScene(scene, project, handler, what);
    // One metre of the world is 1000 / scale millimetres on the page.
    const double pixelsPerMetre = 1000 / scale / kMillimetresPerInch * page.resolution();
    const QRectF target(0, 0, what.region.width() * pixelsPerMetre, what.region.height() * pixelsPerMetre);
    page.painter().setClipRect(page.printableRect());
    scene.render(&page.painter(), target, sceneRegion(what), Qt::IgnoreAspectRatio);
    page.finish();
}

DofImageSize dofImageSize(const QRectF& region, double pixelSize) {
    return {pixelsAcross(region.width(), pixelSize), pixelsAcross(region.height(), pixelSize)};
}

MorvaneDOF::Ptr renderDofImage(const MorvaneProject& project, const CsHandler& handler, const DofExportScene& what,
                               double pixelSize, Approximator::Proxy& progress) {
    const DofImageSize size = dofImageSize(what.region, pixelSize);
    const std::int64_t width = size.width, height = size.height;
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max())
        throw std::invalid_argument(DOFExportWizard::tr("empty_region").toStdString());
    // The scene and its items belong to the GUI thread: made, drawn and deleted there.
    std::unique_ptr<QGraphicsScene> scene;
    const auto dropScene = qScopeGuard([&scene] {
        try {
            runInMainThread([&scene] { scene.reset(); });
        } catch (...) {
            logWarning() << "The export's scene could not be let go of";
        }
    });
    runInMainThread([&] {
        scene = std::make_unique<QGraphicsScene>();
        scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        composeScene(*scene, project, handler, what);
    });
    const std::int64_t strips = (height + kStripRows - 1) / kStripRows;
    const auto stepper = progress.stepper(static_cast<std::uint64_t>(strips * ((width + kTileSide - 1) / kTileSide)));
    MorvaneDOF::Subimages tiles;
    for (std::int64_t top = 0; top < height; top += kTileSide)
        for (std::int64_t left = 0; left < width; left += kTileSide) {
            const int w = static_cast<int>(std::min<std::int64_t>(kTileSide, width - left));
            const int h = static_cast<int>(std::min<std::int64_t>(kTileSide, height - top));
            QImage pixels(w, h, QImage::Format_ARGB32);
            if (pixels.isNull())
                throw std::bad_alloc();
            pixels.fill(Qt::transparent);
            for (int row = 0; row < h; row += kStripRows) {
                stepper->checkHalt();
                const int rows = std::min(kStripRows, h - row);
                runInMainThread([&] {
                    QPainter painter(&pixels);
                    scene->render(&painter, QRectF(0, row, w, rows),
                                  QRectF(left * pixelSize, (top + row) * pixelSize, w * pixelSize, rows * pixelSize),
                                  Qt::IgnoreAspectRatio);
                });
                stepper->advance();
            }
            // Kept as drawn: a lossy container would change the colours that the file is to hold.
            tiles.emplace_back(std::make_unique<UncompressedImageContainer>(std::exchange(pixels, {})),
                               QPoint(static_cast<int>(left), static_cast<int>(top)));
        }
    WorldInfo world;
    world.scaleX = pixelSize;
    world.scaleY = -pixelSize;
    world.positionX = what.region.left() + pixelSize / 2;
    world.positionY = what.region.bottom() - pixelSize / 2;
    return std::make_shared<MorvaneDOF>(std::move(tiles), world, project.name());
}

DOFExportWizard::DOFExportWizard(WindowHost& host, const QRectF& rect, Kind kind, const MorvaneDOF::Vector& picked,
                                 QWidget* parent, Qt::WindowFlags flags)
    : QWizard(parent, flags), m_host(host), m_kind(kind), m_options(std::make_shared<DofManipulation::MergeOptions>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(kind == Kind::Pdf ? "export_pdf_title" : "export_image_title"));
    setOptions(QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::FinishButton, tr("export"));
    setButtonText(QWizard::CancelButton, tr("cancel"));
    const auto project = host.project();
    m_options->selected = project->renderedDOFs();
    const MorvaneDOF::Vector focus = pickedRendered(picked, m_options->selected);
    m_options->region = startingRegion(rect.normalized(), m_options->selected, focus);

    auto* page = new QWizardPage;
    m_cut = new QvDofCut(host.csHandler(), project, m_options, false);
    m_cut->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* overlays = new QGroupBox(tr("overlays"));
    auto* overlayLayout = new QHBoxLayout(overlays);
    const char* keys[] = {"profiles", "contour_lines", "volumes", "cad"};
    for (std::size_t index = 0; index < m_overlays.size(); ++index) {
        m_overlays[index] = new QCheckBox(tr(keys[index]));
        m_overlays[index]->setChecked(true);
        connect(m_overlays[index], &QCheckBox::toggled, this, &DOFExportWizard::reload);
        overlayLayout->addWidget(m_overlays[index]);
    }
    auto* form = new QFormLayout;
    if (kind == Kind::Pdf) {
        m_paper = new QComboBox;
        for (const Paper& paper : kPapers)
            m_paper->addItem(paper.name, static_cast<int>(paper.id));
        m_orientation = new QComboBox;
        m_orientation->addItem(tr("portrait"), static_cast<int>(QPageLayout::Portrait));
        m_orientation->addItem(tr("landscape"), static_cast<int>(QPageLayout::Landscape));
        m_scale = new QComboBox;
        for (const int scale : kScales)
            m_scale->addItem(QString("1:%1").arg(scale), scale);
        m_scale->setCurrentIndex(m_scale->findData(500));
        form->addRow(tr("paper_size"), m_paper);
        form->addRow(tr("orientation"), m_orientation);
        form->addRow(tr("scale"), m_scale);
        m_path = new PathField(PathField::Kind::SaveFile, "dof_export", tr("pdf_filter"));
    } else {
        const MorvaneDOF* finest = finestOf(focus.empty() ? m_options->selected : focus);
        m_pixelMetres =
            std::clamp(finest ? finest->pixelWidth() : kPixelSizeWithoutOrthophoto, kLeastPixelSize, kLargestPixelSize);
        const CsHandler& handler = host.csHandler();
        m_pixelSize = new LengthField(handler, kLeastPixelSize, kLargestPixelSize,
                                      decimalsFor(m_pixelMetres / handler.axis(3).unitFactor));
        m_pixelSize->setObjectName("pixel_size");
        m_pixelSize->setMetres(m_pixelMetres);
        // What the field shows of the orthophoto's own size stands for that size, to the last digit.
        connect(m_pixelSize, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
            if (m_pixelSize->textFromValue(m_pixelSize->value()) !=
                m_pixelSize->textFromValue(m_pixelMetres / m_pixelSize->metresPerUnit()))
                m_pixelMetres = m_pixelSize->metres();
        });
        form->addRow(tr("pixel_size"), m_pixelSize);
        // A format that keeps the transparency of the area outside the orthophotos comes first, and is proposed.
        m_path = new PathField(
            PathField::Kind::SaveFile, "dof_export",
            QvExtensionFilter::filterString(false, {FileFormats::geotiff, FileFormats::png, FileFormats::jpeg}));
    }
    // The image is named after the project, as is the orthophoto that it holds, in the project's results folder.
    const char* suffix =
        kind == Kind::Pdf ? FileFormats::pdf.extensions.front() : FileFormats::geotiff.extensions.front();
    // Without such a folder the name alone stands, in the folder where the file dialog starts.
    const QString name = QvUtils::sanitizeFileName(project->name(), '_') + '.' + suffix;
    const QString results = projectResultsFolder(*project);
    m_path->setPath(results.isEmpty() ? name : QDir(results).absoluteFilePath(name));
    form->addRow(tr("file"), m_path);
    m_cut->view().setMinimumSize(kPreviewMinimumSize);
    // On a screen too small for the page, it scrolls rather than drawing its fields over the preview.
    auto* content = m_content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cut, 1);
    layout->addWidget(overlays);
    layout->addLayout(form);
    auto* scroller = new QScrollArea;
    scroller->setObjectName("page_scroll_area");
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(content);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroller);
    addPage(page);
    reload();
}

void DOFExportWizard::showEvent(QShowEvent* event) {
    QWizard::showEvent(event);
    // The wizard takes its own size as it is shown; the page's scroll area would leave it too small.
    if (!std::exchange(m_fitted, true))
        fitToScreen();
}

void DOFExportWizard::fitToScreen() {
    const QRect room = screen()->availableGeometry();
    const QSize chrome = size() - m_content->parentWidget()->size();
    const QSize least = m_content->minimumSizeHint() + chrome;
    resize((m_content->sizeHint() + chrome).expandedTo(least).boundedTo(room.size() * kLargestScreenShare));
    // Where it was placed for its first size, it may now reach past the screen's edge.
    const QRect frame = frameGeometry();
    const QPoint corner(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                        std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    move(pos() + corner - frame.topLeft());
}

DofExportScene DOFExportWizard::exportScene() const {
    return {.orthophotos = m_options->selected,
            .region = m_options->region,
            .profiles = m_overlays[0]->isChecked(),
            .contourLines = m_overlays[1]->isChecked(),
            .volumes = m_overlays[2]->isChecked(),
            .cad = m_overlays[3]->isChecked()};
}

void DOFExportWizard::reload() {
    const DofExportScene what = exportScene();
    m_cut->reloadOrthophotos({.profiles = what.profiles,
                              .contourLines = what.contourLines,
                              .volumes = what.volumes,
                              .cad = what.cad,
                              .cadScreenLabels = false,
                              .groundControlPoints = true});
}

bool DOFExportWizard::validateCurrentPage() {
    return exportFile();
}

bool DOFExportWizard::exportFile() {
    const QString path = m_path->path();
    if (path.isEmpty() || m_options->region.isEmpty()) {
        QvUtils::warning(this, windowTitle(), tr("nothing_to_export"));
        return false;
    }
    const auto project = m_host.project();
    const CsHandler& handler = m_host.csHandler();
    const DofExportScene what = exportScene();
    if (m_kind == Kind::Pdf) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt()));
        const auto orientation = static_cast<QPageLayout::Orientation>(m_orientation->currentData().toInt());
        const double scale = m_scale->currentData().toDouble();
        // A scene belongs to the GUI thread, and a page of vectors and tiles is quickly drawn.
        return QvUtils::showingErrors(this, windowTitle(),
                                      [&] { writeDofPdf(*project, handler, what, path, size, orientation, scale); });
    }
    const auto format = [&]() -> LoadSaveFormat<MorvaneDOF>::Ptr {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (!QStringList{"jpg", "jpeg", "jpe", "tif", "tiff", "png"}.contains(suffix))
            return nullptr;
        return dofSaveFormatForExtension(path);
    }();
    if (!format) {
        QvUtils::warning(this, tr("unsupported_format_title"), tr("unsupported_format"));
        return false;
    }
    const DofImageSize size = dofImageSize(what.region, m_pixelMetres);
    if (!acceptsImageSize(size, path))
        return false;
    const MorvaneCRS crs = project->projection();
    const double pixelSize = m_pixelMetres;
    QStringList notes;
    const bool exported = m_host.runTask(true, [&](MorOutStream* stream) {
        const auto parts = stream->begin(tr("exporting")).main({0.6, 0.4});
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        const MorvaneDOF::Ptr image = renderDofImage(*project, handler, what, pixelSize, parts->part(0));
        QStringList written;
        saveDOF(*format, *image, path, parts->part(1), handler, &notes, &written);
        for (const QString& file : written)
            saveCrsBeside(file, crs);
    });
    if (exported)
        QvUtils::showLoadNotes(this, windowTitle(), notes);
    return exported;
}

bool DOFExportWizard::acceptsImageSize(const DofImageSize& size, const QString& path) {
    const QLocale locale;
    const QString pixels = tr("image_pixels")
                               .arg(locale.toString(size.width), locale.toString(size.height),
                                    locale.toString(double(size.pixels()) / 1e6, 'f', 1));
    const std::uint64_t memory = size.memoryBytes();
    const std::uint64_t available = availableMemoryBytes();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool jpeg = suffix == "jpg" || suffix == "jpeg" || suffix == "jpe";
    if (jpeg && std::max(size.width, size.height) > kJpegLongestSide) {
        QvUtils::warning(this, windowTitle(),
                         tr("image_too_large_for_jpeg").arg(pixels, locale.toString(kJpegLongestSide)));
        return false;
    }
    if (memory > available) {
        QvUtils::warning(this, windowTitle(),
                         tr("image_too_large_for_memory")
                             .arg(pixels, locale.formattedDataSize(qint64(std::min<std::uint64_t>(memory, INT64_MAX))),
                                  locale.formattedDataSize(qint64(available))));
        return false;
    }
    const int bytesPerPixel = jpeg ? kJpegBytesPerPixel : suffix == "png" ? kPngBytesPerPixel : kTiffBytesPerPixel;
    const std::uint64_t disk = static_cast<std::uint64_t>(bytesPerPixel) * size.pixels();
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    const std::uint64_t free = volume.isValid() ? static_cast<std::uint64_t>(volume.bytesAvailable()) : 0;
    if (disk <= free && memory <= kConfirmedMemoryShare * double(available))
        return true;
    const QString text =
        tr("image_large")
            .arg(pixels, locale.formattedDataSize(qint64(memory)), locale.formattedDataSize(qint64(available)),
                 locale.formattedDataSize(qint64(disk)), locale.formattedDataSize(qint64(free)));
    return QvUtils::question(this, windowTitle(), text, QvUtils::Yes | QvUtils::No, QvUtils::No) == QvUtils::Yes;
}
