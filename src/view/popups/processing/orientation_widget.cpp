/*
 * Shows three counts taken from the project's scene and a button that starts the GCP import. The
 * constructor builds the labels, subscribes to the scene's prior poses if there is a scene, and
 * fills in the counts once. After that each change of the prior poses recounts from scratch and is
 * passed on as a change of options.
 */
#include "view/popups/processing/orientation_widget.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* makeCount(const char* name) {
    auto* label = new QLabel("0");
    label->setObjectName(name);
    return label;
}

} // namespace

// The project pointer is kept by reference, so the caller's pointer must outlive the widget.
OrientationWidget::OrientationWidget(const CsHandler& handler, const MorvaneProject::Ptr& project,
                                     ImportGcps importGcps, QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(nullptr, parent, flags),
      m_handler(handler),
      m_project(project),
      m_telemetryImages(makeCount("telemetryImagesLabel")),
      m_controlPoints(makeCount("controlPointsLabel")),
      m_validationPoints(makeCount("validationPointsLabel")) {
    auto* import = new QPushButton(tr("import_gcp_data"));
    import->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    import->setEnabled(bool(importGcps));
    // Calling an empty std::function throws, which is why the button was disabled above when there
    // is no importer.
    connect(import, &QPushButton::clicked, this, [this, importGcps] { importGcps(m_handler, m_project, this); });
    auto* note = new QLabel(tr("note_ardentis_targets"));
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("telemetry_images"), m_telemetryImages);
    form->addRow(tr("ground_control_points"), m_controlPoints);
    form->addRow(tr("validation_points"), m_validationPoints);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("orientation_info")));
    layout->addLayout(form);
    layout->addWidget(import);
    layout->addStretch();
    layout->addWidget(note);

    if (const Bundle* scene = m_project->imageSet() ? m_project->imageSet()->bundle().get() : nullptr) {
        // The recount is connected before the forwarding, so listeners of optionsChanged find the
        // labels up to date.
        connect(scene, &Bundle::posesPriorChanged, this, &OrientationWidget::updateCounts);
        connect(scene, &Bundle::posesPriorChanged, this, &PopupWidgetBase::optionsChanged);
    }
    updateCounts();
}

// Without an image set or a bundle the counts stay zero.
void OrientationWidget::updateCounts() {
    std::size_t telemetry = 0, control = 0, validation = 0;
    const MorvaneImageSet* images = m_project->imageSet().get();
    if (const Bundle* scene = images ? images->bundle().get() : nullptr) {
        const auto& metadata = images->allMetadata();
        // A prior pose adds one only if its view has metadata that is not null and is enabled.
        // Three prior poses of which one view is disabled and another has no metadata give 1.
        for (const auto& [pose, prior] : scene->poses_prior) {
            const auto found = metadata.find(prior.id_view);
            telemetry += found != metadata.end() && found->second && found->second->isEnabled();
        }
        for (const auto& [id, point] : scene->ground_control_points_prior)
            ++(point.control ? validation : control);
    }
    m_telemetryImages->setText(QString::number(telemetry));
    m_controlPoints->setText(QString::number(control));
    m_validationPoints->setText(QString::number(validation));
}
