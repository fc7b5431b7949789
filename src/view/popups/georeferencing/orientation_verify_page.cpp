/*
 * Runs the target detection as a job and lays out the observations as thumbnails. initializePage
 * fills m_images through buildDetectionOverview, and cleanupPage empties it and installs fresh
 * content, so a page that is entered again starts without old thumbnails. The selection lives in
 * the thumbnails' check boxes; m_anchor only remembers where a Shift range starts. Signals of the
 * thumbnails write edits straight into the shared orientation, and completeChanged makes the
 * wizard and the note ask isComplete again.
 */
#include "view/popups/georeferencing/orientation_verify_page.h"

#include "orientation/georeferencing/orientation.h"
#include "view/popups/georeferencing/gear_menu.h"
#include "view/popups/georeferencing/orientation_image.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/host/window_host.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <ranges>

namespace {

constexpr int kThumbnailSize = 120;

} // namespace

// Builds the controls once, with an empty content widget in the scroll area. The slider and the
// scroll area must exist before buildDetectionOverview runs, which hands both to the thumbnails.
QvOrientationVerifyPage::QvOrientationVerifyPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                                 QWidget* parent)
    : OrientationWizardPage(host, std::move(orientation), parent) {
    setTitle(tr("detection_overview"));
    m_zoomSlider = new QSlider(Qt::Horizontal);
    // The slider counts tenths: 5 to 50 stands for scales of 0.5 to 5, and the start value 20 for
    // 2.
    m_zoomSlider->setRange(5, 50);
    m_zoomSlider->setValue(20);
    auto* form = new QFormLayout;
    form->addRow(tr("zoom"), m_zoomSlider);
    form->setSizeConstraint(QLayout::SetMaximumSize);

    m_scrollArea = new QScrollArea;
    m_scrollArea->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::Frame));
    m_scrollArea->setWidgetResizable(true);

    m_activateButton = new QPushButton(tr("set_active_button"));
    m_activateButton->setEnabled(false);
    m_activateButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // The caption changes between two texts, so the button is made wide enough for the longer one
    // plus 14 pixels and keeps its minimum width when the text changes.
    const QFontMetrics metrics(m_activateButton->font());
    m_activateButton->setMinimumWidth(std::max(metrics.horizontalAdvance(tr("set_active_button")),
                                               metrics.horizontalAdvance(tr("set_unactive_button"))) +
                                      14);
    connect(m_activateButton, &QPushButton::clicked, this, &QvOrientationVerifyPage::toggleActive);

    auto* selectAll = new QAction(this);
    selectAll->setShortcut(QKeySequence::SelectAll);
    addAction(selectAll);
    connect(selectAll, &QAction::triggered, this, &QvOrientationVerifyPage::toggleSelectAll);

    QPushButton* exportButton = nullptr;
    QToolButton* gear = makeGearMenu(tr("export_label"), tr("export"), &exportButton);
    connect(exportButton, &QPushButton::clicked, this, &QvOrientationVerifyPage::exportObservations);

    auto* top = new QHBoxLayout;
    top->addWidget(m_activateButton);
    top->addStretch();
    top->addWidget(gear);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_scrollArea);
    m_missingNote = makeMissingNote();
    layout->addWidget(m_missingNote);
    layout->addLayout(form);
    m_content = makeContent();
    m_scrollArea->setWidget(m_content);
}

// The empty layout matters: buildDetectionOverview adds its container through the content's
// layout(), which would be null without it. The scroll area takes ownership of the widget in
// setWidget.
QWidget* QvOrientationVerifyPage::makeContent() const {
    auto* content = new QWidget;
    new QVBoxLayout(content);
    content->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred, QSizePolicy::Frame));
    return content;
}

// The automatic detection runs only if the wizard's detect_targets field is set, the
// semi-automatic one in either case after it. m_detectionDone is set as the job's last step, so a
// job that stops earlier leaves the page incomplete.
void QvOrientationVerifyPage::initializePage() {
    const auto done = m_host.run(true, [this](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("detecting_targets"));
        if (field("detect_targets").toBool())
            m_orientation->detectAutomaticTargets(progress);
        m_orientation->detectSemiAutomaticTargets(progress);
        m_detectionDone = true;
        return true;
    });
    if (done.value_or(false))
        buildDetectionOverview();
    Q_EMIT completeChanged();
}

// The pointers in m_images and m_anchor dangle once setWidget has deleted the old content, so both
// are reset right after it. Clearing m_detectionDone keeps the page incomplete until the next
// detection.
void QvOrientationVerifyPage::cleanupPage() {
    m_content = makeContent();
    m_scrollArea->setWidget(m_content); // deletes the old thumbnails
    m_anchor = nullptr;
    m_images.clear();
    m_detectionDone = false;
}

bool QvOrientationVerifyPage::isComplete() const {
    return m_detectionDone && m_orientation->canComputeTransform(true);
}

// Checks the same two conditions as isComplete, so the text is empty exactly when the page is
// complete.
QString QvOrientationVerifyPage::missingText() const {
    if (!m_detectionDone)
        return tr("detection_not_done");
    return m_orientation->canComputeTransform(true) ? QString() : tr("too_few_active_gcps");
}

// Builds one group box per GCP that has an observation on a photograph in use; other GCPs get no
// box. m_images is filled in display order, on which the Shift ranges rely. Each thumbnail is
// given the address of its observation, so the observations must stay in place while it exists.
void QvOrientationVerifyPage::buildDetectionOverview() {
    auto* container = new QWidget;
    auto* groups = new QVBoxLayout(container);
    const MorvaneImageSet& images = *m_orientation->imageSet();
    // Marks on photographs not in use count nowhere, so they are not shown for review.
    const auto inUse = [this](const auto& entry) { return m_orientation->isViewInUse(entry.first); };
    for (const auto& [gcpId, point] : m_orientation->mergedObservations()) {
        if (std::ranges::none_of(point.observations, inUse))
            continue;
        auto* group = new QGroupBox(tr("gcp") + m_orientation->groundControlPointPriors().at(gcpId).name);
        auto* flow = new FlowLayout(-1, -1, -1);
        group->setLayout(flow);
        for (const auto& [viewId, observation] : point.observations | std::views::filter(inUse)) {
            const QString path = images.bundle()->views.at(viewId).image_path;
            auto* image = new QvOrientationImage(images.imagePath(viewId), &observation, kThumbnailSize, m_zoomSlider);
            const std::uint64_t gcp = gcpId;
            const std::uint64_t view = viewId;
            connect(image, &QvOrientationImage::observationMoved, this, [this, gcp, view](Eigen::Vector2d position) {
                m_orientation->setObservationPosition(gcp, view, {position.x(), position.y()});
            });
            connect(image, &QvOrientationImage::enableObservation, this,
                    [this, gcp, view](bool enabled) { m_orientation->setObservationEnabled(gcp, view, enabled); });
            connect(image, &QvOrientationImage::activeChanged, this, &QvOrientationVerifyPage::completeChanged);
            connect(image, &QvOrientationImage::selectedChanged, this,
                    &QvOrientationVerifyPage::onImageSelectedChanged);
            connect(m_zoomSlider, &QSlider::valueChanged, image,
                    [image](int value) { image->setTransform(QTransform::fromScale(value / 10.0, value / 10.0)); });
            m_images.push_back(image);
            image->setToolTip(path);
            new EventTypeInterceptor(image, m_scrollArea, QEvent::Wheel, image);
            flow->addWidget(image);
        }
        groups->addWidget(group);
    }
    // The first thumbnail is the initial anchor, so a Shift click before any other click selects
    // from the start of the list.
    m_anchor = m_images.isEmpty() ? nullptr : m_images.front();
    updateActivateButton();
    m_content->layout()->addWidget(container);
    Q_EMIT completeChanged();
}

QVector<QvOrientationImage*> QvOrientationVerifyPage::selectedImages() const {
    QVector<QvOrientationImage*> selected;
    for (QvOrientationImage* image : m_images)
        if (image->checkBox().isChecked())
            selected.push_back(image);
    return selected;
}

// True for an empty selection as well, as all_of is; updateActivateButton disables the button in
// that case.
bool QvOrientationVerifyPage::allSelectedActive() const {
    const auto selected = selectedImages();
    return std::all_of(selected.begin(), selected.end(),
                       [](const QvOrientationImage* image) { return image->observation().enabled; });
}

void QvOrientationVerifyPage::updateActivateButton() {
    m_activateButton->setEnabled(!selectedImages().isEmpty());
    m_activateButton->setText(allSelectedActive() ? tr("set_unactive_button") : tr("set_active_button"));
}

void QvOrientationVerifyPage::clearImageSelection() {
    for (QvOrientationImage* image : selectedImages()) {
        image->checkBox().hide();
        image->checkBox().setChecked(false);
    }
}

// A plain click clears the selection and moves the anchor; Ctrl applies the state passed in and
// moves the anchor too. Shift alone replaces the selection with the range from the anchor, which
// stays. Shift with Ctrl gives the range the anchor's state, leaves the rest as it is and moves
// the anchor. With the anchor at index 5 and a click at 2, indexes 2 to 5 are set.
void QvOrientationVerifyPage::onImageSelectedChanged(QvOrientationImage* clicked, bool selected, bool ctrl,
                                                     bool shift) {
    const auto setSelected = [](QvOrientationImage* image, bool on) {
        image->checkBox().setChecked(on);
        image->checkBox().setVisible(on);
    };
    if (shift && m_anchor) {
        // The anchor's state and index are read first, because the branch below may uncheck the
        // anchor or replace it.
        const bool anchorState = m_anchor->checkBox().isChecked();
        const int from = int(m_images.indexOf(m_anchor));
        const int to = int(m_images.indexOf(clicked));
        if (ctrl)
            m_anchor = clicked;
        else
            clearImageSelection();
        for (int index = std::min(from, to); index <= std::max(from, to); ++index)
            setSelected(m_images[index], ctrl ? anchorState : true);
    } else {
        m_anchor = clicked;
        if (ctrl)
            setSelected(clicked, selected);
        else
            clearImageSelection();
    }
    showSelection(clicked);
}

void QvOrientationVerifyPage::showSelection(QvOrientationImage* clicked) {
    const bool any = !selectedImages().isEmpty();
    for (QvOrientationImage* image : m_images) {
        image->checkBox().setVisible(any);
        image->setSelectionMode(any);
    }
    if (clicked)
        clicked->checkBox().show();
    updateActivateButton();
}

void QvOrientationVerifyPage::toggleSelectAll() {
    if (selectedImages().size() == m_images.size())
        clearImageSelection();
    else
        for (QvOrientationImage* image : m_images) {
            image->checkBox().show();
            image->checkBox().setChecked(true);
        }
    updateActivateButton();
}

void QvOrientationVerifyPage::toggleActive() {
    // Decided once before the loop, as the emits change what allSelectedActive returns. A mixed
    // selection is switched on as a whole: with two of three enabled, active is false and all
    // three get true; the next click switches all three off.
    const bool active = allSelectedActive();
    for (QvOrientationImage* image : selectedImages()) {
        // The connected lambda runs inside this emit, so the orientation has been told the new
        // state before updateVeil follows.
        Q_EMIT image->enableObservation(!active);
        image->updateVeil();
    }
    Q_EMIT completeChanged();
    updateActivateButton();
}

void QvOrientationVerifyPage::exportObservations() {
    const QString path =
        QvUtils::getSaveFileName("images", this, tr("export_gcp_image_positions"), {}, "gcp_detections.csv",
                                 QvExtensionFilter::filterString(true, {{"dsv_format", {"dsv", "csv"}}}));
    if (path.isEmpty())
        return;
    const auto written = m_host.run(false, [this, path](MorOutStream* stream) {
        stream->begin(tr("export_gcp_image_positions"));
        return m_orientation->exportObservations(path);
    });
    if (written.value_or(false))
        QvUtils::showInExplorer(path);
    else
        QvUtils::warning(this, tr("export_gcp_image_positions"), tr("export_failed").arg(path));
}
