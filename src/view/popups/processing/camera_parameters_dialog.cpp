/*
 * Shows a list row and a page of two tabs for each camera in the bundle's prior intrinsics, and
 * turns edited values back into camera models. Everything meets in `m_editors`, keyed by camera
 * id, tab and parameter id: `addTab` fills it, a change in a widget flags its entry, and `modelOf`
 * reads the widgets to build a new model. `load` fills the editors of the initial tab, `save`
 * writes a copy to a file, and `accept` alone puts models into the scene.
 */
#include "view/popups/processing/camera_parameters_dialog.h"

#include "core/event_logger.h"
#include "core/files/names.h"
#include "core/text.h"
#include "image/camera/calibration_file.h"
#include "image/camera/pinhole.h"
#include "view/widgets/controls/double_line_edit.h"
#include "view/widgets/controls/labels.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedLayout>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <cfloat>
#include <cmath>

namespace {

// Parameter ids, which also index `cameraParameterNames`. Those between shutter and lock are the
// model's numbers: 1 to 3 are shown with the pixel decimals, the rest with the coefficient
// decimals.
constexpr int kShutter = 0, kFocal = 1, kLocked = 10;
constexpr int kPixelDecimals = 3, kCoefficientDecimals = 9;
const QString kFolderKey = QStringLiteral("camera_calibration");

/// The ids of the distortion coefficients of each kind of model, in the order of its parameters.
std::vector<int> coefficientIds(multiview::IntrinsicType type) {
    using multiview::IntrinsicType;
    // The ids in each list must ascend: `valuesOf` puts them into a sorted map, and `modelOf`
    // reads that map in id order to get the parameter list of the new model.
    switch (type) {
    case IntrinsicType::Pinhole:
        return {};
    case IntrinsicType::RadialK1:
        return {4};
    case IntrinsicType::RadialK3:
        return {4, 5, 6};
    case IntrinsicType::Fisheye:
        return {4, 5, 6, 7};
    case IntrinsicType::BrownT2:
        return {4, 5, 6, 8, 9};
    default:
        throw std::logic_error("Unknown camera type");
    }
}

/// Parameter id to its value, for the ids between shutter and lock.
std::map<int, double> valuesOf(const CameraModel& model) {
    // Ids and parameters are paired by position. For BrownT2 the ids are 1, 2, 3, 4, 5, 6, 8, 9,
    // so the seventh parameter goes to id 8. Ids beyond the model's last parameter get no entry.
    std::vector<int> ids{1, 2, 3};
    const std::vector<int> coefficients = coefficientIds(model.intrinsicType());
    ids.insert(ids.end(), coefficients.begin(), coefficients.end());
    std::map<int, double> values;
    const auto parameters = model.parameters();
    for (std::size_t i = 0; i < ids.size() && i < parameters.size(); ++i)
        values[ids[i]] = parameters[i];
    return values;
}

QString orNoData(const QString& text) {
    return text.trimmed().isEmpty() ? QStringLiteral("<i>(%1)</i>").arg(CameraParametersDialog::tr("no_data")) : text;
}

QToolButton* makeToolButton(const QString& icon, const QString& tip) {
    auto* button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

/// Wide enough for the widest of its rows, so that no camera's name or lens is cut: the parameters take what is left.
void fitListToItems(QListWidget& list) {
    // Reads the size hints that `addCameraItem` sets, so it must run after the rows are in. Room
    // for the scroll bar is added whether or not it shows: a widest row of 200, a bar of 16 and a
    // frame of 1 give 218.
    int widest = 0;
    for (int row = 0; row < list.count(); ++row)
        widest = std::max(widest, list.item(row)->sizeHint().width());
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    list.setMinimumWidth(widest + scrollBar + 2 * list.frameWidth());
}

void log(const char* event) {
    SQLITEEventLogger::instance().logEvent(event);
}

} // namespace

// Shutter first and lock last, with the model's own ids ascending between them: RadialK1 gives 0,
// 1, 2, 3, 4, 10. The rows of a tab appear in this order.
std::vector<int> CameraParametersDialog::parameterIds(const CameraModel& model) {
    std::vector<int> ids{kShutter};
    for (const auto& [id, value] : valuesOf(model))
        ids.push_back(id);
    ids.push_back(kLocked);
    return ids;
}

CameraParametersDialog::CameraParametersDialog(WindowHost& host)
    : QDialog(host.mainWindow()),
      m_host(host),
      m_project(host.project()),
      m_cameras(new QListWidget),
      m_pages(new QStackedLayout) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    auto* cameras = new QGroupBox(tr("cameras"));
    (new QVBoxLayout(cameras))->addWidget(m_cameras);
    m_cameras->setObjectName("cameraList");
    auto* parameters = new QGroupBox(tr("parameters"));
    parameters->setLayout(m_pages);
    // Our own texts: Qt's translations of its standard buttons lack some of our languages.
    QDialogButtonBox* buttons = makeDialogButtons(this, tr("ok"), tr("cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(cameras);
    row->addWidget(parameters, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    const Bundle& bundle = scene();
    for (const auto& [id, camera] : bundle.intrinsics_prior)
        addCameraItem(id, camera);
    // A camera found only in `intrinsics` gets neither row nor page. Where the adjusted entry or
    // its model is absent, null is passed and the optimized tab is disabled.
    for (const auto& [id, camera] : bundle.intrinsics_prior) {
        const auto adjusted = bundle.intrinsics.find(id);
        addPage(id, *camera.camera,
                adjusted != bundle.intrinsics.end() && adjusted->second.camera ? adjusted->second.camera.get()
                                                                               : nullptr);
    }
    fitListToItems(*m_cameras);
    cameras->setEnabled(m_cameras->count() > 0);
    parameters->setEnabled(m_cameras->count() > 0);
    // The page is found by the id stored in the item, so rows and pages need not share an order.
    // `at` throws for an unknown id, so the pages must be made before a row becomes current.
    // Connecting before `setCurrentRow` lets the first selection take the same path.
    connect(m_cameras, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            m_pages->setCurrentIndex(m_pageOf.at(item->data(Qt::UserRole).toULongLong()));
    });
    if (m_cameras->count() > 0)
        m_cameras->setCurrentRow(0);
}

Bundle& CameraParametersDialog::scene() const {
    return *m_project->imageSet()->bundle();
}

void CameraParametersDialog::addCameraItem(std::uint64_t id, const CameraIntrinsicParameters& camera) {
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, qulonglong(id));
    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(2, 2, 2, 2);
    auto* tools = new QVBoxLayout;
    tools->setContentsMargins(1, 1, 1, 1);
    QToolButton* load = makeToolButton(":/icon_camera_parameters_load", tr("load"));
    QToolButton* save = makeToolButton(":/icon_camera_parameters_save", tr("save"));
    // Each button carries the id of its own camera, so it acts on that one even while another row
    // is selected.
    connect(load, &QToolButton::clicked, this, [this, id] { this->load(id); });
    connect(save, &QToolButton::clicked, this, [this, id] { this->save(id); });
    tools->addWidget(load);
    tools->addWidget(save);
    auto* form = new QFormLayout;
    form->setContentsMargins(1, 1, 1, 1);
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(1);
    // Zero, negative, infinite and NaN lengths all show as no data; NaN already fails the first
    // comparison.
    const bool hasFocal = camera.focal_length > 0 && std::isfinite(camera.focal_length);
    form->addRow(tr("camera") + ':', new QLabel(orNoData(camera.cameraName())));
    form->addRow(tr("lens") + ':', new QLabel(orNoData(camera.lensName())));
    form->addRow(
        tr("focal_length") + ':',
        new QLabel(orNoData(hasFocal ? numberWithUnit(significantNumber(camera.focal_length), "mm") : QString())));
    form->addRow(tr("resolution") + ':', new QLabel(QStringLiteral("%2%1%3 px")
                                                        .arg(QChar(0x00D7))
                                                        .arg(camera.image_size.width())
                                                        .arg(camera.image_size.height())));
    row->addLayout(tools);
    row->addLayout(form);
    m_cameras->addItem(item);
    // A list item does not take its size from the widget set on it, so without this hint the row
    // would not fit its content.
    item->setSizeHint(widget->sizeHint());
    m_cameras->setItemWidget(item, widget);
}

void CameraParametersDialog::addPage(std::uint64_t id, const CameraModel& prior, const CameraModel* adjusted) {
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("camera%1").arg(id));
    addTab(*tabs, id, Initial, &prior);
    addTab(*tabs, id, Optimized, adjusted);
    m_pageOf[id] = m_pages->addWidget(tabs);
}

void CameraParametersDialog::addTab(QTabWidget& tabs, std::uint64_t id, Tab tab, const CameraModel* model) {
    auto* page = new QWidget;
    const int index = tabs.addTab(page, tab == Initial ? tr("initial") : tr("optimized"));
    tabs.setTabEnabled(index, model != nullptr);
    // Without a model the tab stays empty and gets no entry in `m_editors`, so `accept` passes
    // over it.
    if (!model)
        return;
    auto* form = new QFormLayout(page);
    Editors& editors = m_editors[id][tab];
    for (const int parameter : parameterIds(*model)) {
        const QString key = cameraParameterNames[std::size_t(parameter)];
        auto* label = new DirtyLabel(QCoreApplication::translate("CameraParametersDialog", key.toLatin1()) + "%1:");
        QWidget* editor = makeEditor(parameter, *model, tab == Initial);
        form->addRow(label, editor);
        editors[parameter] = {editor, false};
        // Connected after `makeEditor` has filled the widget, so the first value does not count as
        // a change. Typing the old value back does not clear the flag.
        const auto modified = [this, id, tab, parameter, label] {
            label->markDirty();
            m_editors[id][tab][parameter].modified = true;
        };
        // `makeEditor` makes just these three kinds of widget, which is what permits the static
        // cast in the last branch.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, modified);
        else if (auto* box = qobject_cast<QCheckBox*>(editor))
            connect(box, &QCheckBox::stateChanged, this, modified);
        else
            connect(static_cast<DoubleLineEdit*>(editor), &DoubleLineEdit::doubleValueChanged, this, modified);
    }
}

QWidget* CameraParametersDialog::makeEditor(int parameter, const CameraModel& model, bool editable) {
    if (parameter == kShutter) {
        auto* combo = new QComboBox;
        combo->setObjectName("shutterCombo");
        combo->addItem(tr("global_shutter"));
        combo->addItem(tr("rolling_shutter"));
        combo->setCurrentIndex(model.shutterType() == multiview::ShutterType::Global ? 0 : 1);
        combo->setEnabled(editable);
        return combo;
    }
    if (parameter == kLocked) {
        auto* box = new QCheckBox;
        box->setObjectName("lockedCheck");
        box->setChecked(model.isLocked());
        box->setEnabled(editable);
        return box;
    }
    auto* edit = new DoubleLineEdit(parameter <= 3 ? kPixelDecimals : kCoefficientDecimals);
    edit->setObjectName(cameraParameterNames[std::size_t(parameter)]);
    // The focal length must be above zero: the range starts at `DBL_EPSILON`, which rules out zero
    // and negative values.
    if (parameter == kFocal)
        edit->validator().setRange(DBL_EPSILON, DBL_MAX);
    edit->setValue(valuesOf(model).at(parameter));
    edit->setReadOnly(!editable);
    return edit;
}

// Builds a new model from what the widgets hold, edited or not. `existing` gives the type, the
// image size and the ids to read. The static casts rely on `makeEditor` having put a number field
// at each id that `valuesOf` returns, and `at` throws if the tab has no such row.
std::unique_ptr<CameraModel> CameraParametersDialog::modelOf(std::uint64_t id, Tab tab,
                                                             const CameraModel& existing) const {
    const Editors& editors = m_editors.at(id).at(tab);
    std::vector<double> parameters;
    for (const auto& [parameter, value] : valuesOf(existing))
        parameters.push_back(static_cast<const DoubleLineEdit*>(editors.at(parameter).widget)->value());
    std::unique_ptr<CameraModel> model =
        Pinhole::create(existing.intrinsicType(), QSize(existing.width(), existing.height()), parameters);
    if (!model)
        throw std::logic_error("Unknown camera type");
    // Lock and shutter are not in the parameter list, so the new model would lose them if they
    // were not carried over here.
    model->setLocked(static_cast<const QCheckBox*>(editors.at(kLocked).widget)->isChecked());
    model->setShutter(static_cast<const QComboBox*>(editors.at(kShutter).widget)->currentIndex() == 0
                          ? multiview::ShutterType::Global
                          : multiview::ShutterType::Rolling);
    return model;
}

void CameraParametersDialog::accept() {
    Bundle& bundle = scene();
    for (const auto& [id, tabs] : m_editors)
        for (const auto& [tab, editors] : tabs) {
            // One changed editor is enough to rebuild the model of its whole tab; an untouched tab
            // keeps its model object.
            if (std::ranges::none_of(editors, [](const auto& entry) { return entry.second.modified; }))
                continue;
            if (tab != Initial && tab != Optimized)
                throw std::logic_error("Tab index is invalid");
            log("cameraParametersChanged");
            CameraIntrinsicParameters& entry =
                tab == Initial ? bundle.intrinsics_prior.at(id) : bundle.intrinsics.at(id);
            // The old model must still be in place here, as it supplies type and size. Swapping
            // the pointer afterwards leaves the old object unchanged for whoever else holds it.
            std::shared_ptr<CameraModel> model = modelOf(id, Tab(tab), *entry.camera);
            model->makeIntrinsic();
            entry.camera = std::move(model);
        }
    // Comes last, so that receivers of `accepted` already find the new models in the scene.
    QDialog::accept();
}

void CameraParametersDialog::save(std::uint64_t id) {
    const Bundle& bundle = scene();
    const auto adjusted = bundle.intrinsics.find(id);
    const auto prior = bundle.intrinsics_prior.find(id);
    // An adjusted model takes precedence whichever tab is shown. Where there is none the initial
    // editors are read, including edits that have not been accepted yet.
    const bool fromAdjusted = adjusted != bundle.intrinsics.end() && adjusted->second.camera;
    if (!fromAdjusted && prior == bundle.intrinsics_prior.end())
        throw std::logic_error("Bundle intrinsics missing for this camera");
    // A copy of the entry, so that giving it the model built from the editors does not touch the
    // scene.
    CameraIntrinsicParameters record = fromAdjusted ? adjusted->second : prior->second;
    record.camera = modelOf(id, fromAdjusted ? Optimized : Initial, *record.camera);

    // Makes and lens names come from the photographs' tags: "f/2.8" or "../" must not leave the folder.
    const QString name = QvUtils::sanitizeFileName(record.identifier(true), '_') + ".qvxcamera";
    const QString path =
        QvUtils::getSaveFileName(kFolderKey, this, tr("save_title"), m_project->projectDirectory(), name,
                                 QvExtensionFilter::filterString(false, {FileFormats::cameraCalibration}));
    if (path.isEmpty())
        return;
    log("saveCameraParameters");
    // The job captures its own copies of record and path. The folder is shown only if a result
    // came back and it is true.
    const auto written = m_host.run<bool>(false, [record, path](MorOutStream*) {
        saveCameraParameters(record, path);
        return true;
    });
    if (written && *written)
        QvUtils::showInExplorer(path);
}

void CameraParametersDialog::setEditor(Editor& editor, int parameter, const CameraModel& model) {
    // Set by hand, because a combo box or check box given the value it already shows sends no
    // change signal, and each loaded parameter is to count as edited.
    editor.modified = true;
    if (parameter == kShutter)
        static_cast<QComboBox*>(editor.widget)
            ->setCurrentIndex(model.shutterType() == multiview::ShutterType::Global ? 0 : 1);
    else if (parameter == kLocked)
        static_cast<QCheckBox*>(editor.widget)->setChecked(model.isLocked());
    else if (parameter > kLocked)
        throw std::logic_error("Unhandled parameter");
    else
        static_cast<DoubleLineEdit*>(editor.widget)->setValue(valuesOf(model).at(parameter));
}

void CameraParametersDialog::load(std::uint64_t id) {
    const auto prior = scene().intrinsics_prior.find(id);
    if (prior == scene().intrinsics_prior.end())
        throw std::logic_error("Camera intrinsics not found");
    const QString path =
        QvUtils::getOpenFileName(kFolderKey, this, tr("load_title"), m_project->projectDirectory(),
                                 QvExtensionFilter::filterString(false, {FileFormats::cameraCalibration}));
    if (path.isEmpty())
        return;
    // Logged as soon as a file is chosen, hence also when the import then fails.
    log("loadCameraParameters");
    std::shared_ptr<CameraIntrinsicParameters> loaded;
    try {
        loaded = importCameraParameters(path);
    } catch (const std::exception&) {
        loaded.reset();
    }
    // An import that throws, gives null or gives a record without a model ends in the same
    // message.
    if (!loaded || !loaded->camera) {
        QvUtils::critical(this, tr("load_failed_title"), tr("load_failed_message"));
        return;
    }
    const CameraModel& current = *prior->second.camera;
    // The rows were made for the current type, so another type cannot be filled in: a RadialK1 tab
    // has no row for id 5, which a RadialK3 file brings, and `at` below would throw.
    if (loaded->camera->intrinsicType() != current.intrinsicType() || !loaded->isCompatible(prior->second)) {
        QvUtils::critical(this, tr("load_failed_title"), tr("load_failed_camera_type_mismatch"));
        return;
    }
    Editors& editors = m_editors[id][Initial];
    for (const int parameter : parameterIds(*loaded->camera))
        setEditor(editors.at(parameter), parameter, *loaded->camera);
}
