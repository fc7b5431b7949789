/*
 * Fills the request for the general project report from three combo boxes and the output group.
 * Each combo entry carries its object's position in the matching project list, and accept turns
 * that position back into the object. Changes of a combo, the name or the folder lead to
 * refreshButtonState, which enables "create" only when the inputs are complete. The request stays
 * untouched until the output folder has passed its check.
 */
#include "view/popups/report/report_options_dialog.h"

#include "crs/cs_handler.h"
#include "project/project.h"
#include "report/report_parts.h"
#include "view/popups/report/report_output_group.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Qt selects the first entry added to an empty combo, so the first object is preselected. With no
// objects the combo is disabled and its current index stays -1, which refreshButtonState counts as
// incomplete.
template <class Objects>
QComboBox* objectCombo(const Objects& objects) {
    auto* combo = new QComboBox;
    int index = 0;
    for (const auto& object : objects)
        combo->addItem(object->name(), index++);
    combo->setEnabled(combo->count() > 0);
    return combo;
}

// Gives the object itself, not a reference into the list, so `objects` may be a temporary. The
// currentIndex test matters because an empty combo has no data, and toInt would turn that into 0,
// a valid-looking position.
template <class Objects>
auto chosen(const Objects& objects, const QComboBox& combo) -> std::decay_t<decltype(objects[0])> {
    const int index = combo.currentData().toInt();
    return combo.currentIndex() >= 0 && index >= 0 && std::size_t(index) < objects.size() ? objects[index] : nullptr;
}

} // namespace

std::vector<std::shared_ptr<MorvaneMeshCloud>> gridMeshesOf(const MorvaneProject& project) {
    std::vector<std::shared_ptr<MorvaneMeshCloud>> grids;
    for (const MorvaneMesh::Ptr& mesh : project.meshes())
        if (auto grid = std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh))
            grids.push_back(std::move(grid));
    return grids;
}

QvReportOptions::QvReportOptions(const CsHandler& handler, const MorvaneProject& project, ReportRequest& request,
                                 QWidget* parent)
    : QDialog(parent),
      m_handler(handler),
      m_project(project),
      m_request(request),
      m_output(new ReportOutputGroup("QvReportOptions", request.projectName, request.outputFolder)),
      m_clouds(objectCombo(project.pointClouds())),
      m_dsms(objectCombo(gridMeshesOf(project))),
      m_orthophotos(objectCombo(project.dofs())),
      m_note(makeReportNote(tr("note"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    setMinimumWidth(500);

    auto* input = new QGroupBox(tr("input_data"));
    auto* inputLayout = new QVBoxLayout(input);
    for (const auto& [key, combo] : {std::pair("input_data_point_cloud", m_clouds),
                                     {"input_data_dsm", m_dsms},
                                     {"input_data_orthophoto", m_orthophotos}}) {
        inputLayout->addWidget(new QLabel(tr(key)));
        inputLayout->addWidget(combo);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &QvReportOptions::refreshButtonState);
    }
    // The button must be stored before the first refreshButtonState, which uses it; the combo
    // signals connected above do not fire until a selection changes.
    m_create = layOutReportDialog(*this, "QvReportOptions", m_output, input, m_note, [this] { refreshButtonState(); });
    refreshButtonState();
}

// The project must have an image set. The bundle may be null, so it is tested before its views are
// asked for. Changes to the images are not listened for; they count the next time an input
// changes.
void QvReportOptions::refreshButtonState() {
    const MorvaneImageSet& images = *m_project.imageSet();
    const bool complete = m_output->isComplete() && !images.imagePaths().isEmpty() && images.bundle() &&
                          images.bundle()->hasOrientedViews() && m_clouds->currentIndex() >= 0 &&
                          m_dsms->currentIndex() >= 0 && m_orthophotos->currentIndex() >= 0;
    m_create->setEnabled(complete);
    m_note->setVisible(!complete);
}

void QvReportOptions::accept() {
    // Refused here, with the dialog still open, rather than once the report has been drawn.
    if (!QvUtils::showingErrors(this, windowTitle(), [&] { report::checkOutputFolder(m_output->folder()); }))
        return;
    m_request.projectName = m_output->name();
    m_request.outputFolder = m_output->folder();
    m_request.display = m_handler.makeShared();
    m_request.pointCloud = chosen(m_project.pointClouds(), *m_clouds);
    // The grid list is built anew here, so the stored position fits only while the project's grid
    // meshes are the same, and in the same order, as when the combo was filled.
    m_request.dsm = chosen(gridMeshesOf(m_project), *m_dsms);
    m_request.orthophoto = chosen(m_project.dofs(), *m_orthophotos);
    QDialog::accept();
}
