/*
 * Builds the dialogs that choose CAD layers and hand the choice on in different ways. The line
 * detection dialog writes its threshold into the detector while the user moves it, and the
 * projection dialog likewise passes layers and method straight to the projection; the general
 * layer dialog keeps its choice until it is asked. Where several layers can be chosen, the accept
 * button follows the selection and is off while it is empty. That state is set once by hand in the
 * constructor, since the widget's signal reports only later changes.
 */
#include "view/popups/cad/cad_layer_dialogs.h"

#include "project/cad/cad_utils.h"
#include "project/cad/geometry_data.h"
#include "survey/line_detection/automatic_line_detection.h"
#include "view/widgets/cad/cad_layer_selection_widget.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kDialogMinimumWidth = 350;
constexpr int kMostThreshold = 255;

// Finds the button by its role, as texts are translated and positions vary by platform. Gives null
// when no button has the accept role; the callers here use the result unchecked, so their box must
// have one.
QPushButton* acceptButtonOf(const QDialogButtonBox& buttons) {
    for (QAbstractButton* button : buttons.buttons())
        if (buttons.buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// The static variable makes this happen once, however many dialogs are opened.
// `Q_DECLARE_METATYPE` in the header lets a `QVariant` hold the type; this call adds the qualified
// name for lookups at run time.
void registerProjectionMethod() {
    static const int once = qRegisterMetaType<ProjectionMethod>("CadToMeshProjection::ProjectionMethod");
    (void)once;
}

} // namespace

// Line detection

AutomaticLineDetectionDialog::AutomaticLineDetectionDialog(AutomaticLineDetection* detector,
                                                           const MorvaneGeometryData& data, QWidget* parent,
                                                           Qt::WindowFlags flags)
    : QDialog(parent, flags), m_detector(detector), m_layers(new QComboBox) {
    setUpDialog(*this, tr("title"));
    // Iterators are used because a range-based loop would give the layers without their keys, and
    // the key is what `selectedLayer` returns.
    for (auto layer = data.layers().begin(); layer != data.layers().end(); ++layer)
        m_layers->addItem(layer->name(), layer.key());
    selectData(*m_layers, data.selectedLayer());

    auto* spin = new IntegerField;
    auto* slider = new QSlider(Qt::Horizontal);
    spin->setRange(0, kMostThreshold);
    slider->setRange(0, kMostThreshold);
    slider->setSingleStep(1);
    // The two controls drive each other, and the loop ends because setting an unchanged value
    // emits nothing. Typing 120 moves the slider to 120; its handler sets the field to the 120 it
    // already has and stores 120 in the detector.
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    connect(slider, &QSlider::valueChanged, this, [this, spin](int value) {
        spin->setValue(value);
        m_detector->binaryThreshold = value;
    });
    // Comes after the connections so that the slider follows. The range also applies here: a
    // detector threshold of 300 becomes 255 in the field and goes back to the detector as 255.
    spin->setValue(static_cast<int>(detector->binaryThreshold));
    auto* threshold = new QHBoxLayout;
    threshold->addWidget(spin);
    threshold->addWidget(slider);

    auto* form = new QFormLayout;
    form->addRow(tr("cad_layer"), m_layers);
    form->addRow(tr("threshold"), threshold);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("detect"), tr("cancel")));
}

int AutomaticLineDetectionDialog::selectedLayer() const {
    // An empty box has no current data, and the result is then 0.
    return m_layers->currentData().toInt();
}

// Layer selection

CADLayerSelectionDialog::CADLayerSelectionDialog(const MorvaneGeometryData& data, const QString& title,
                                                 const QString& notice, const QString& acceptText, QWidget* parent,
                                                 Qt::WindowFlags flags)
    : QDialog(parent, flags), m_layers(new CadLayerSelectionWidget(false, &data)) {
    setUpDialog(*this, title);
    setMinimumWidth(kDialogMinimumWidth);
    // `askForClosedLines` keeps the dialog on the stack and reads its layers after it has closed,
    // so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* noticeLabel = new QLabel(notice);
    noticeLabel->setWordWrap(true);
    QFont italic = noticeLabel->font();
    italic.setItalic(true);
    noticeLabel->setFont(italic);
    auto* buttons = makeDialogButtons(this, acceptText, tr("cancel"));
    m_accept = acceptButtonOf(*buttons);
    // From the start, not only from the first change: no layer may be accepted before the user chose one.
    m_accept->setEnabled(!m_layers->selectedLayers().empty());
    connect(m_layers, &CadLayerSelectionWidget::selectedLayersChanged, this,
            [this](const std::set<int>& layers) { m_accept->setEnabled(!layers.empty()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_layers);
    layout->addWidget(noticeLabel);
    layout->addWidget(buttons);
}

std::set<int> CADLayerSelectionDialog::selectedLayers() const {
    return m_layers->selectedLayers();
}

std::optional<QVector<QPolygonF>> CADLayerSelectionDialog::askForClosedLines(const MorvaneGeometryData& data,
                                                                             const Texts& texts, QWidget* parent) {
    // Runs modally and stays alive to the end of the function, so its selection can still be read
    // once it is closed.
    CADLayerSelectionDialog dialog(data, texts.title, texts.notice, texts.action, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const std::vector<QPolygonF> polygons = CadUtils::collectPolygons(data, dialog.selectedLayers());
    // Layers may be chosen and still hold no closed line. The warning belongs to `parent`, as the
    // dialog is already hidden by now.
    if (polygons.empty()) {
        QvUtils::warning(parent, texts.warningTitle, texts.noLines);
        return std::nullopt;
    }
    return QVector<QPolygonF>(polygons.begin(), polygons.end());
}

// Projection onto a mesh

QvProjectCadToMeshDialog::QvProjectCadToMeshDialog(CadToMeshProjection& projection, QWidget* parent,
                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    registerProjectionMethod();
    setUpDialog(*this, tr("title"));
    setMinimumWidth(kDialogMinimumWidth);
    auto* layers = new CadLayerSelectionWidget(true, projection.geometryData());
    auto* method = new QComboBox;
    method->setSizePolicy(QSizePolicy::Expanding, method->sizePolicy().verticalPolicy());
    method->addItem(tr("project_to_lowest"), QVariant::fromValue(ProjectionMethod::Lowest));
    method->addItem(tr("project_to_highest"), QVariant::fromValue(ProjectionMethod::Highest));
    auto* buttons = makeDialogButtons(this, tr("project"), tr("cancel"));
    QPushButton* project = acceptButtonOf(*buttons);

    // Copies of these lambdas live on in the connections after the constructor returns. They
    // therefore hold the widgets as copied pointers, while the projection is held by reference and
    // has to stay valid as long as the dialog.
    const auto takeLayers = [&projection, project](const std::set<int>& chosen) {
        projection.setLayers(chosen);
        project->setEnabled(!chosen.empty());
    };
    const auto takeMethod = [&projection, method] {
        const QVariant data = method->currentData();
        // Falls back to the lowest surface when the current item carries no method.
        projection.setMethod(data.canConvert<ProjectionMethod>() ? data.value<ProjectionMethod>()
                                                                 : ProjectionMethod::Lowest);
    };
    // Both are called once before any signal, so the projection matches what the dialog shows even
    // if the user accepts without touching anything.
    takeLayers(layers->selectedLayers());
    takeMethod();
    connect(layers, &CadLayerSelectionWidget::selectedLayersChanged, this, takeLayers);
    // `activated` fires for choices of the user, not for index changes made by code.
    connect(method, qOverload<int>(&QComboBox::activated), this, takeMethod);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("project_to")));
    row->addWidget(method);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(layers);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
