/// The side tab of profiles: their tree by profile group with a check box each, deletion, and the settings of the 2D
/// profile view (vertical exaggeration and four text sizes), which it sends as signals. It draws nothing itself.
/// The exaggeration sent is always the slider's whole number from 1 to 10, whatever the box beside it shows.
/// GUI thread only.
#pragma once

#include "project/project.h"

#include <QWidget>

#include <array>

class ProfilesListModel;
class QCheckBox;
class QDoubleSpinBox;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QTreeView;
class TabHost;

class QvProfileTab : public QWidget {
    Q_OBJECT

public:
    explicit QvProfileTab(TabHost& host, QWidget* parent = nullptr);

    QTreeView& tree() const { return *m_tree; }
    ProfilesListModel& treeModel() const { return *m_model; }
    QDoubleSpinBox& exaggerationBox() const { return *m_exaggeration; }
    QPushButton& deleteButton() const { return *m_deleteButton; }

    void setVisible(bool visible) override;
    /// The menu of a profile row, with the tab as parent; null for any other. The caller runs and deletes it.
    QMenu* makeContextMenu(const QModelIndex& index);
    void deleteProfiles(const MorvaneProfile::Vector& profiles);

Q_SIGNALS:
    void renderRequested(bool resetView);
    void verticalExaggerationChanged(float factor);
    /// For the window, which connects it to the profile view; the tab never emits it.
    void setProfileView(MorvaneProfile::Ptr profile);
    void xSizeChanged(int value);
    void ySizeChanged(int value);
    void titleSizeChanged(int value);
    void annotationSizeChanged(int value);

private:
    void requestRender(bool resetView);
    void refreshDeleteButton();
    void updateListCheckBox();
    void setAllRendered();

    TabHost& m_host;
    bool m_viewReset = false;
    QTreeView* m_tree;
    ProfilesListModel* m_model;
    QCheckBox* m_listCheckBox;
    QSlider* m_slider;
    QDoubleSpinBox* m_exaggeration;
    std::array<QSpinBox*, 4> m_textSizes{};
    QPushButton* m_deleteButton;
};
