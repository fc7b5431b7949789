/// The side tab on which work with photographs starts: the images by camera with their check boxes, the counters, the
/// ground control points, and the buttons that orient the images and reconstruct from them.
#pragma once

#include "sfm/scene/statistics.h"
#include "view/widgets/jobs/later_turn.h"
#include "view/widgets/widget.h"

#include <memory>

class GCPsListModel;
class ImagesListModel;
class ImagesTabCommands;
class MorvaneProject;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;
class WindowHost;

/// It reads the project's image set at each use. The lists rebuild on the image set's signals; a change of one image's
/// flag only refreshes the check boxes and the counters. GUI thread only.
class QvImagesTab : public QvWidget {
    Q_OBJECT

public:
    /// Both must outlive the tab, which lives no longer than the host's project.
    QvImagesTab(WindowHost& host, ImagesTabCommands& commands, QWidget* parent = nullptr);
    ~QvImagesTab() override;

    QTreeView* imagesView() const { return m_imagesView; }

    /// Makes the first image of the first camera, in the sort order, current. False when there is none.
    bool resetImagesSelection();
    void refreshButtonState();

Q_SIGNALS:
    /// Asks the image view to show a photograph.
    void drawImage(QString imagePath, QPointF origin, bool grayscale);

private:
    QWidget* makeToolBar(const QList<QAction*>& actions);
    QLayout* makeCounters();
    void makeButtons();
    /// An entry of the tab's own that runs `command`, a window's action, and is enabled whenever that is. Without
    /// one it stays disabled.
    QAction* mirror(QAction* command, const QString& text);
    void connectImageSet();
    void updateImageCounts();
    void updateReprojectionError();
    void showLargeSceneReprojectionError();
    void showReprojectionError(const multiview::sfm::ReprojectionErrorStats& stats, bool noLandmarks);
    void checkBoxClicked();
    void openContextMenu(const QModelIndex& index, const QPoint& position);
    void setSelectedImagesChecked(Qt::CheckState state);
    void imageSelected(const QModelIndex& current);
    void fitColumns();
    void orientationReset();

    WindowHost& m_host;
    ImagesTabCommands& m_commands;
    std::shared_ptr<MorvaneProject> m_project;
    QTreeView* m_imagesView;
    ImagesListModel* m_imagesModel;
    QTreeView* m_gcpView;
    GCPsListModel* m_gcpModel;
    QLabel* m_totalLabel;
    QLabel* m_selectedLabel;
    QLabel* m_registeredLabel;
    QLabel* m_reprojectionErrorLabel;
    QPushButton* m_bundleAdjustmentButton;
    QPushButton* m_orientateButton;
    QPushButton* m_reconstructionButton;
    QAction* m_resetOrientationAction;
    QCheckBox* m_imagesCheckBox;
    struct MeanErrorWalk;
    /// Under way over a large scene, a slice of its landmarks at each turn.
    std::unique_ptr<MeanErrorWalk> m_meanErrorWalk;
    /// Walks a large scene's next slice at a later turn of the event loop, after one of the images' own errors, and
    /// shows its mean error after the last.
    LaterTurn m_meanErrorSoon{[this] { showLargeSceneReprojectionError(); }};
};
