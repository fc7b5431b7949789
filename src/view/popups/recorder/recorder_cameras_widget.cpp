/*
 * Edits the key frames of one camera path with the help of the 3D view. Adding or modifying stores
 * the view's present pose, and selecting a row flies the view to the stored one. The list and the
 * path's positions run in parallel, row n for position n, so each change is made to both before
 * camerasChanged goes out. That signal also makes the view fetch the glyphs anew from the source
 * set in the constructor, which reads the current path and the row texts.
 */
#include "view/popups/recorder/recorder_cameras_widget.h"

#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString instructionsText() {
    const auto text = [](const char* key) { return QCoreApplication::translate("RecorderInstructions", key); };
    // The first arg call fills nine places at once, %1 to %9; the tenth text needs a call of its
    // own.
    return QStringLiteral("<font color=\"dimgrey\"><h4>%1</h4><ol><li>%2</li><li>%3</li><li>%4</li><li>%5</li>"
                          "<li>%6</li><li>%7</li></ol><h4>%8</h4><ol><li>%9</li><li>%10</li></ol></font>")
        .arg(text("recording_instructions_title"), text("recording_instructions_paragraph_1"),
             text("recording_instructions_paragraph_2"), text("recording_instructions_paragraph_3"),
             text("recording_instructions_paragraph_4"), text("recording_instructions_paragraph_5"),
             text("recording_instructions_paragraph_6"), text("advanced_options_title"),
             text("advanced_options_paragraph_1"))
        .arg(text("advanced_options_paragraph_2"));
}

} // namespace

QvRenderAreaRecorderCamerasWidget::QvRenderAreaRecorderCamerasWidget(QvRenderArea* view, QWidget* parent,
                                                                     Qt::WindowFlags flags)
    : QWidget(parent, flags), m_view(view) {
    m_instructions = new QTextEdit;
    m_instructions->setReadOnly(true);
    m_instructions->setUndoRedoEnabled(false);
    m_instructions->setHtml(instructionsText());
    m_list = new QListWidget;
    m_list->hide();
    m_add = new QPushButton(tr("camera_list_add"));
    m_modify = new QPushButton(tr("camera_list_modify"));
    m_remove = new QPushButton(tr("camera_list_remove"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_modify);
    buttons->addWidget(m_remove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &QvRenderAreaRecorderCamerasWidget::addCamera);
    connect(m_modify, &QPushButton::clicked, this, &QvRenderAreaRecorderCamerasWidget::modifyCamera);
    connect(m_remove, &QPushButton::clicked, this, &QvRenderAreaRecorderCamerasWidget::removeCamera);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) { onSelectionChanged(selected); });
    // The widget listens to its own signal, so whatever changes the key frames also redraws them.
    connect(this, &QvRenderAreaRecorderCamerasWidget::camerasChanged, this,
            &QvRenderAreaRecorderCamerasWidget::showKeyFramesInView);
    updateButtons();

    if (m_view) {
        // The function keeps a pointer to this widget and reads the path when it is called, so a
        // change of path needs no new source. The destructor has to replace it.
        m_view->renderers().recorderCameras().setSource([this] {
            std::vector<RenderUtility::KeyCamera> keys;
            if (m_path)
                for (std::size_t index = 0; index < m_path->positions().size(); ++index) {
                    const CameraPath::Position& key = m_path->positions()[index];
                    // A position without a row gets an empty name: addCamera extends the path
                    // before the list.
                    const QListWidgetItem* item = m_list->item(int(index));
                    keys.push_back({item ? item->text() : QString(), {key.center, key.rotation}});
                }
            const Eigen::Vector3d& center = m_view->rig().worldCenter();
            const FlightGeometry geometry = m_path ? flightGeometry(*m_path, center) : FlightGeometry{};
            return RenderUtility::buildCameraPathGlyphs(keys, geometry.positions, center);
        });
    }
}

// The view can outlive the widget, so the source that points here is replaced by one that gives no
// glyphs, and a frame is requested to make the old ones disappear.
QvRenderAreaRecorderCamerasWidget::~QvRenderAreaRecorderCamerasWidget() {
    if (m_view) {
        m_view->renderers().recorderCameras().setSource([] { return RenderUtility::CameraGlyphBatch(); });
        m_view->requestFrame();
    }
}

void QvRenderAreaRecorderCamerasWidget::showKeyFramesInView() {
    if (!m_view)
        return;
    m_view->renderers().recorderCameras().invalidate();
    m_view->requestFrame();
}

// Needs a living view; both callers check for it first.
CameraPath::Position QvRenderAreaRecorderCamerasWidget::currentWorldPose() const {
    const WorldPose pose = m_view->rig().worldPoseOf(m_view->camera().state());
    return {pose.position, pose.orientation};
}

void QvRenderAreaRecorderCamerasWidget::appendListItem() {
    // Numbers are not reused within a path: after adding three key frames and removing the second,
    // the next one is number 4. setPath starts again at 1.
    ++m_rowCounter;
    auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(tr("camera_list_item")).arg(m_rowCounter));
    m_list->addItem(item);
    item->setSelected(false);
}

// Besides the buttons this swaps the two upper parts: the instructions show while there are no key
// frames, the list once there is one.
void QvRenderAreaRecorderCamerasWidget::updateButtons() {
    const bool rowChosen = m_path && m_list->currentRow() >= 0;
    m_modify->setEnabled(rowChosen);
    m_remove->setEnabled(rowChosen);
    m_list->scrollToBottom();
    const bool hasKeys = m_path && !m_path->positions().empty();
    m_list->setVisible(hasKeys);
    m_instructions->setVisible(!hasKeys);
}

void QvRenderAreaRecorderCamerasWidget::addCamera() {
    if (!m_view)
        return;
    if (!m_path) {
        m_path = std::make_shared<CameraPath>();
        // Announced while still empty. The receiver shares the pointer, so the position added
        // below is in its path too.
        Q_EMIT pathAdded(m_path);
    }
    m_path->addPosition(currentWorldPose());
    appendListItem();
    updateButtons();
    Q_EMIT camerasChanged();
}

void QvRenderAreaRecorderCamerasWidget::modifyCamera() {
    const int row = m_list->currentRow();
    if (row < 0 || !m_path || !m_view)
        return;
    m_path->setPosition(std::size_t(row), currentWorldPose());
    Q_EMIT camerasChanged();
}

void QvRenderAreaRecorderCamerasWidget::removeCamera() {
    const int row = m_list->currentRow();
    if (row < 0 || !m_path)
        return;
    // takeItem hands the item over, so it is deleted here. Later rows and positions both move up
    // by one, which keeps them paired.
    delete m_list->takeItem(row);
    m_path->removePosition(std::size_t(row));
    updateButtons();
    Q_EMIT camerasChanged();
}

void QvRenderAreaRecorderCamerasWidget::onSelectionChanged(const QItemSelection& selected) {
    // The selection holds the newly selected rows; it is empty when a row was merely deselected,
    // and both buttons are then disabled.
    const int row = selected.isEmpty() ? -1 : selected.indexes().front().row();
    m_modify->setEnabled(row >= 0);
    m_remove->setEnabled(row >= 0);
    // The bound guards against a row that has no position in the path.
    if (row >= 0 && m_path && m_view && std::size_t(row) < m_path->positions().size()) {
        const CameraPath::Position& key = m_path->positions()[std::size_t(row)];
        m_view->animateCameraTo({key.center, key.rotation}, true);
    }
}

void QvRenderAreaRecorderCamerasWidget::setPath(const CameraPath::Ptr& path, bool resetCamera) {
    // Kept for the comparison at the end, as m_path is overwritten next.
    const CameraPath::Ptr previous = m_path;
    m_path = path;
    m_rowCounter = 0;
    {
        // Refilling the list must not pass for a choice by the user, which would fly the camera to
        // a key frame.
        const QSignalBlocker blocker(m_list);
        const QSignalBlocker selectionBlocker(m_list->selectionModel());
        m_list->clear();
        if (m_path)
            for (std::size_t index = 0; index < m_path->positions().size(); ++index)
                appendListItem();
    }
    updateButtons();
    Q_EMIT camerasChanged();
    // Choosing the path that is already shown leaves the view where the user has put it.
    if (resetCamera && path != previous && m_view)
        m_view->resetView();
}

void QvRenderAreaRecorderCamerasWidget::onPathDeleted(const CameraPath::Ptr& path) {
    // Deleting another path does not disturb the one being edited.
    if (path == m_path)
        setPath(nullptr, false);
}
