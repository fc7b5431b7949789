#include "view/popups/io/format_options.h"

#include "core/text.h"
#include "io/dxf/dxf_formats.h"
#include "io/kml/kml_cad_format.h"
#include "io/kml/kmz_overlay_format.h"
#include "io/landxml/landxml_formats.h"
#include "io/las/las_file.h"
#include "io/las/las_format.h"
#include "io/meshes/dae_format.h"
#include "io/meshes/obj_format.h"
#include "io/meshes/stl_format.h"
#include "io/ply/ply_format.h"
#include "io/points/cad_point_formats.h"
#include "io/points/cl3_format.h"
#include "io/points/text_point_formats.h"
#include "io/raster/orthophoto_formats.h"
#include "io/shapefile/shapefile_format.h"
#include "project/project.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int kMostDecimals = 12;
constexpr int kLeastTileSize = 256;
constexpr double kLeastPixelWidth = 0.001;

// The separators that the text formats offer, with the keys of their names.
constexpr std::pair<const char*, char> kSeparators[] = {
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "separator_space"), ' '},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "separator_comma"), ','},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "separator_semicolon"), ';'},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "separator_tab"), '\t'},
};

constexpr std::pair<const char*, int> kImageCompanions[] = {
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_none"), int(CompanionOutput::None)},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_world_file"), int(CompanionOutput::WorldFile)},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_dxf_frame"), int(CompanionOutput::DxfFrame)},
};

constexpr std::pair<const char*, int> kTiffCompanions[] = {
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_geotiff"), int(CompanionOutput::TiffTags)},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_world_file"), int(CompanionOutput::WorldFile)},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "companion_dxf_frame"), int(CompanionOutput::DxfFrame)},
};

/// The LAS versions offered, by their minor number.
constexpr int kLasVersions[] = {2, 3, 4};

// The point formats that the writer takes, with the keys of their names; `las::isWritable` says with which version.
constexpr std::pair<const char*, int> kLasPointFormats[] = {
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_automatic"), LASLoadSaveFormat::kAutomaticPointFormat},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_0"), 0},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_1"), 1},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_2"), 2},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_3"), 3},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_6"), 6},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_7"), 7},
    {QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_8"), 8},
};

/// LAZ is written only in the point formats 0 to 3.
constexpr const char* kLazAutomaticPointFormat = QT_TRANSLATE_NOOP("LoadSaveDialog", "las_point_format_automatic_laz");

/// A line of a table: the rows of `Format`, an io format for objects of kind `T`.
template <class T, class Format, void (*rows)(Format&, FormatOptionsForm&)>
bool optionsOf(LoadSaveFormat<T>& format, FormatOptionsForm& form) {
    auto* own = dynamic_cast<Format*>(&format);
    if (own)
        rows(*own, form);
    return own;
}

template <class T>
void plyRows(PLYLoadSaveFormat<T>& format, FormatOptionsForm& form) {
    form.addCheck("binary", format.binary);
    form.addCheck("global_coordinates", format.globalCoordinates);
    form.addCheck("colors", format.colors);
    form.addCheck("normals", format.normals);
}

void textRows(TextPointOptions& options, FormatOptionsForm& form) {
    form.addSeparator("separator", options.separator);
    form.addNumber("decimals", options.decimals, 0, kMostDecimals);
}

/// The options of TXT, XYZ, CSV and PTS clouds; a running number only where the format writes one.
template <class Format>
void cloudTextRows(Format& format, FormatOptionsForm& form) {
    textRows(format, form);
    form.addCheck("colors", format.colors);
    if constexpr (std::is_same_v<Format, TXTLoadSaveFormat<MorvanePointCloud>> ||
                  std::is_same_v<Format, XYZLoadSaveFormat<MorvanePointCloud>>)
        form.addCheck("point_name", format.pointName);
}

/// KOO has its numbers and no colours whatever the options say.
template <class Format>
void kooRows(Format& format, FormatOptionsForm& form) {
    textRows(format, form);
}

template <class Format>
void meshTextRows(Format& format, FormatOptionsForm& form) {
    textRows(format, form);
    form.addCheck("colors", format.colors);
}

template <class Format>
void colorRows(Format& format, FormatOptionsForm& form) {
    form.addCheck("colors", format.colors);
}

/// The point formats follow the version: a choice that the new version does not take falls back to the automatic one.
void lasRows(LASLoadSaveFormat& format, FormatOptionsForm& form) {
    const bool compressed = form.context().path.endsWith(".laz", Qt::CaseInsensitive);
    auto* versions = new QComboBox;
    for (const int minor : kLasVersions)
        versions->addItem(QString("1.%1").arg(minor), minor);
    selectData(*versions, format.versionMinor);
    auto* pointFormats = new QComboBox;
    const auto listPointFormats = [&format, pointFormats, compressed] {
        const QSignalBlocker blocker(pointFormats);
        pointFormats->clear();
        for (const auto& [name, pointFormat] : kLasPointFormats)
            if (const bool automatic = pointFormat == LASLoadSaveFormat::kAutomaticPointFormat;
                automatic || las::isWritable(format.versionMinor, pointFormat, compressed))
                pointFormats->addItem(FormatOptionsForm::tr(automatic && compressed ? kLazAutomaticPointFormat : name),
                                      pointFormat);
        pointFormats->setCurrentIndex(std::max(0, pointFormats->findData(format.pointFormat)));
        format.pointFormat = pointFormats->currentData().toInt();
    };
    const auto setVersion = [&format, versions, listPointFormats] {
        format.versionMinor = versions->currentData().toInt();
        listPointFormats();
    };
    setVersion();
    QObject::connect(versions, qOverload<int>(&QComboBox::currentIndexChanged), setVersion);
    QObject::connect(pointFormats, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&format, pointFormats] { format.pointFormat = pointFormats->currentData().toInt(); });
    form.addRow("las_version", versions);
    form.addRow("las_point_format", pointFormats);
    form.remember(
        "las_version", [versions] { return versions->currentData(); },
        [versions](const QVariant& stored) { selectData(*versions, stored.toInt()); });
    form.remember(
        "las_point_format", [pointFormats] { return pointFormats->currentData(); },
        [pointFormats](const QVariant& stored) { selectData(*pointFormats, stored.toInt()); });
}

void stlRows(STLLoadSaveFormat& format, FormatOptionsForm& form) {
    form.addCheck("binary", format.binary);
}

void objRows(OBJLoadSaveFormat& format, FormatOptionsForm& form) {
    form.addCheck("texture", format.useTexture);
    form.addCheck("colors", format.colors);
}

template <class Format>
void layerRows(Format& format, FormatOptionsForm& form) {
    form.addLayers(format.layers);
}

template <class Format>
void cadPointRows(Format& format, FormatOptionsForm& form) {
    form.addSeparator("separator", format.separator);
    form.addNumber("decimals", format.decimals, 0, kMostDecimals);
    if constexpr (std::is_same_v<Format, TXTLoadSaveFormat<MorvaneGeometryData>>)
        form.addCheck("colors", format.colors);
    form.addCheck("point_code", format.pointCode);
    form.addLayers(format.layers);
}

/// The coordinate system is the project's: KML needs it to place anything.
void kmlCadRows(KMLLoadSaveFormat<MorvaneGeometryData>& format, FormatOptionsForm& form) {
    if (const MorvaneProject* project = form.context().project)
        format.crs = project->projection();
    form.addCheck("tessellate", format.tessellate);
    form.addLayers(format.layers);
}

void cutRows(RasterCut& cut, FormatOptionsForm& form) {
    if (cut.resolution == RasterCut::kOwnResolution && form.context().pixelWidth > 0)
        cut.resolution = form.context().pixelWidth;
    if (cut.resolution > 0)
        form.addLength("pixel_width", cut.resolution, kLeastPixelWidth);
    form.addCheck("split", cut.split);
    form.addNumber("max_tile_size", cut.maxTileSize, kLeastTileSize, cut.maxTileSize);
}

template <class Format>
void rasterRows(Format& format, FormatOptionsForm& form) {
    cutRows(format, form);
    const auto setCompanion = [&format](int companion) { format.companion = CompanionOutput(companion); };
    if constexpr (std::is_same_v<Format, TIFLoadSaveFormat<MorvaneDOF>>)
        form.addChoice("companion", int(format.companion), setCompanion, kTiffCompanions);
    else
        form.addChoice("companion", int(format.companion), setCompanion, kImageCompanions);
    if constexpr (std::is_same_v<Format, JPGLoadSaveFormat>)
        form.addColor("background", format.background);
}

void kmzRows(KMLLoadSaveFormat<MorvaneDOF>& format, FormatOptionsForm& form) {
    if (const MorvaneProject* project = form.context().project)
        format.crs = project->projection();
    cutRows(format, form);
}

template <class T>
struct Kind {
    template <class Format, void (*rows)(Format&, FormatOptionsForm&)>
    static constexpr FormatOptionsRow<T> row = {optionsOf<T, Format, rows>};
};

using Cloud = Kind<MorvanePointCloud>;
using Mesh = Kind<MorvaneMesh>;
using Cad = Kind<MorvaneGeometryData>;
using Dof = Kind<MorvaneDOF>;

const FormatOptionsRow<MorvanePointCloud> kPointCloudOptions[] = {
    Cloud::row<PLYLoadSaveFormat<MorvanePointCloud>, plyRows<MorvanePointCloud>>,
    Cloud::row<TXTLoadSaveFormat<MorvanePointCloud>, cloudTextRows<TXTLoadSaveFormat<MorvanePointCloud>>>,
    Cloud::row<KOOLoadSaveFormat<MorvanePointCloud>, kooRows<KOOLoadSaveFormat<MorvanePointCloud>>>,
    Cloud::row<XYZLoadSaveFormat<MorvanePointCloud>, cloudTextRows<XYZLoadSaveFormat<MorvanePointCloud>>>,
    Cloud::row<CSVLoadSaveFormat, cloudTextRows<CSVLoadSaveFormat>>,
    Cloud::row<PTSLoadSaveFormat, cloudTextRows<PTSLoadSaveFormat>>,
    Cloud::row<CL3LoadSaveFormat, colorRows<CL3LoadSaveFormat>>,
    Cloud::row<LASLoadSaveFormat, lasRows>,
};

const FormatOptionsRow<MorvaneMesh> kMeshOptions[] = {
    Mesh::row<PLYLoadSaveFormat<MorvaneMesh>, plyRows<MorvaneMesh>>,
    Mesh::row<TXTLoadSaveFormat<MorvaneMesh>, meshTextRows<TXTLoadSaveFormat<MorvaneMesh>>>,
    Mesh::row<KOOLoadSaveFormat<MorvaneMesh>, kooRows<KOOLoadSaveFormat<MorvaneMesh>>>,
    Mesh::row<XYZLoadSaveFormat<MorvaneMesh>, meshTextRows<XYZLoadSaveFormat<MorvaneMesh>>>,
    Mesh::row<STLLoadSaveFormat, stlRows>,
    Mesh::row<OBJLoadSaveFormat, objRows>,
    Mesh::row<DAELoadSaveFormat, colorRows<DAELoadSaveFormat>>,
};

const FormatOptionsRow<MorvaneGeometryData> kGeometryDataOptions[] = {
    Cad::row<DXFLoadSaveFormat<MorvaneGeometryData>, layerRows<DXFLoadSaveFormat<MorvaneGeometryData>>>,
    Cad::row<TXTLoadSaveFormat<MorvaneGeometryData>, cadPointRows<TXTLoadSaveFormat<MorvaneGeometryData>>>,
    Cad::row<KOOLoadSaveFormat<MorvaneGeometryData>, cadPointRows<KOOLoadSaveFormat<MorvaneGeometryData>>>,
    Cad::row<LandXMLLoadSaveFormat<MorvaneGeometryData>, layerRows<LandXMLLoadSaveFormat<MorvaneGeometryData>>>,
    Cad::row<SHPLoadSaveFormat, layerRows<SHPLoadSaveFormat>>,
    Cad::row<KMLLoadSaveFormat<MorvaneGeometryData>, kmlCadRows>,
};

const FormatOptionsRow<MorvaneDOF> kDofOptions[] = {
    Dof::row<TIFLoadSaveFormat<MorvaneDOF>, rasterRows<TIFLoadSaveFormat<MorvaneDOF>>>,
    Dof::row<JPGLoadSaveFormat, rasterRows<JPGLoadSaveFormat>>,
    Dof::row<PNGLoadSaveFormat, rasterRows<PNGLoadSaveFormat>>,
    Dof::row<KMLLoadSaveFormat<MorvaneDOF>, kmzRows>,
};

} // namespace

std::span<const FormatOptionsRow<MorvanePointCloud>> pointCloudFormatOptions() {
    return kPointCloudOptions;
}

std::span<const FormatOptionsRow<MorvaneMesh>> meshFormatOptions() {
    return kMeshOptions;
}

std::span<const FormatOptionsRow<MorvaneGeometryData>> geometryDataFormatOptions() {
    return kGeometryDataOptions;
}

std::span<const FormatOptionsRow<MorvaneDOF>> dofFormatOptions() {
    return kDofOptions;
}

void FormatOptionsForm::addRow(const char* key, QWidget* field) {
    field->setObjectName(key);
    m_form.addRow(tr(key), field);
}

void FormatOptionsForm::remember(const char* key, std::function<QVariant()> read,
                                 std::function<void(const QVariant&)> write) {
    m_remembered.push_back({key, std::move(read), std::move(write)});
}

void FormatOptionsForm::addCheck(const char* key, bool& value) {
    auto* box = new QCheckBox;
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, [&value](bool checked) { value = checked; });
    addRow(key, box);
    remember(
        key, [box] { return box->isChecked(); }, [box](const QVariant& stored) { box->setChecked(stored.toBool()); });
}

void FormatOptionsForm::addNumber(const char* key, int& value, int minimum, int maximum) {
    auto* box = new IntegerField;
    box->setRange(minimum, maximum);
    box->setValue(std::clamp(value, minimum, maximum));
    value = box->value();
    QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), [&value](int number) { value = number; });
    addRow(key, box);
    remember(
        key, [box] { return box->value(); }, [box](const QVariant& stored) { box->setValue(stored.toInt()); });
}

void FormatOptionsForm::addSeparator(const char* key, QChar& value) {
    auto* combo = new QComboBox;
    for (const auto& [name, separator] : kSeparators)
        combo->addItem(tr(name), QChar(separator));
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&value, combo] { value = combo->currentData().toChar(); });
    addRow(key, combo);
    remember(
        key, [combo] { return QString(combo->currentData().toChar()); },
        [combo](const QVariant& stored) {
            if (stored.toString().size() == 1)
                selectData(*combo, QChar(stored.toString().front()));
        });
}

void FormatOptionsForm::addLength(const char* key, double& value, double minimum) {
    constexpr int kDecimals = 3;
    auto* box = new DecimalField;
    box->setDecimals(kDecimals);
    box->setRange(minimum, std::numeric_limits<double>::max());
    box->setSuffix(unitSuffix(" m"));
    box->setValue(value);
    // An untouched box keeps the value that it was given, not one rounded to its decimals.
    QObject::connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     [&value](double metres) { value = metres; });
    addRow(key, box);
}

void FormatOptionsForm::addChoice(const char* key, int value, const std::function<void(int)>& set,
                                  std::span<const std::pair<const char*, int>> items) {
    auto* combo = new QComboBox;
    for (const auto& [name, item] : items)
        combo->addItem(tr(name), item);
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
    set(combo->currentData().toInt());
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged),
                     [set, combo] { set(combo->currentData().toInt()); });
    addRow(key, combo);
    remember(
        key, [combo] { return combo->currentData(); },
        [combo](const QVariant& stored) { selectData(*combo, stored.toInt()); });
}

void FormatOptionsForm::addColor(const char* key, unsigned& rgb) {
    auto* button = new QPushButton;
    const auto paint = [button](QRgb color) { button->setText(QColor(color).name()); };
    paint(rgb);
    remember(
        key, [&rgb] { return rgb; },
        [&rgb, paint](const QVariant& stored) {
            bool valid = false;
            const unsigned color = stored.toUInt(&valid);
            if (valid) {
                rgb = color;
                paint(rgb);
            }
        });
    QObject::connect(button, &QPushButton::clicked, [button, &rgb, paint] {
        const QColor chosen = QColorDialog::getColor(QColor(rgb), button->window());
        if (chosen.isValid()) {
            rgb = chosen.rgb();
            paint(rgb);
        }
    });
    addRow(key, button);
}

void FormatOptionsForm::addLayers(std::optional<std::set<int>>& layers) {
    const MorvaneProject* project = m_context.project;
    if (!project || !project->geometryData())
        return;
    auto* list = new QListWidget;
    const auto& all = project->geometryData()->layers();
    for (auto layer = all.begin(); layer != all.end(); ++layer) {
        auto* item = new QListWidgetItem(layer.value().name(), list);
        item->setData(Qt::UserRole, layer.key());
        item->setCheckState(!layers || layers->contains(layer.key()) ? Qt::Checked : Qt::Unchecked);
    }
    QObject::connect(list, &QListWidget::itemChanged, [list, &layers] {
        std::set<int> ticked;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->checkState() == Qt::Checked)
                ticked.insert(list->item(row)->data(Qt::UserRole).toInt());
        if (int(ticked.size()) == list->count())
            layers.reset();
        else
            layers = std::move(ticked);
    });
    addRow("layers", list);
}
