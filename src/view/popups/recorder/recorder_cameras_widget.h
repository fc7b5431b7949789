/// The key frames of the chosen camera path: added from, and shown in, the 3D view.
#pragma once

#include "project/views/camera_path.h"
#include "view/render/recorder/flight_recording.h"

#include <QPointer>
#include <QWidget>

class QItemSelection;
class QListWidget;
class QPushButton;
class QTextEdit;
class QvRenderArea;

// Holds the current path for the recorder window too, which reads it through path().
class QvRenderAreaRecorderCamerasWidget : public QWidget {
    Q_OBJECT

public:
    explicit QvRenderAreaRecorderCamerasWidget(QvRenderArea* view, QWidget* parent = nullptr,
                                               Qt::WindowFlags flags = {});
    ~QvRenderAreaRecorderCamerasWidget() override;

    const CameraPath::Ptr& path() const { return m_path; }
    // Null empties the list. The view is reset when asked for and the path differs from the one
    // before.
    void setPath(const CameraPath::Ptr& path, bool resetCamera);
    void onPathDeleted(const CameraPath::Ptr& path);

    void addCamera();
    void modifyCamera();
    void removeCamera();

Q_SIGNALS:
    void camerasChanged();
    // Sent by addCamera when it had to create a path, before the first key frame is in it.
    void pathAdded(CameraPath::Ptr path);

private:
    void onSelectionChanged(const QItemSelection& selected);
    void updateButtons();
    void appendListItem();
    CameraPath::Position currentWorldPose() const;
    void showKeyFramesInView();

    // Number of the last row label, not the number of rows.
    int m_rowCounter = 0;
    // Becomes null when the view is destroyed; the methods that use the view check it.
    QPointer<QvRenderArea> m_view;
    // Null while no path is chosen.
    CameraPath::Ptr m_path;
    QTextEdit* m_instructions;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_modify;
    QPushButton* m_remove;
};
