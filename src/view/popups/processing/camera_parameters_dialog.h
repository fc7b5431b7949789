#pragma once

#include "project/project.h"

#include <QDialog>

#include <map>

class QListWidget;
class QStackedLayout;
class QTabWidget;
class WindowHost;

/// The calibration that each camera of the scene started from ("initial", editable) and the one that bundle adjustment
/// made ("optimized"). Either can be saved to a calibration file, and the initial one loaded from a file of the same
/// camera. Accepting writes the edited tabs back into the scene; nothing changes before. It deletes itself when closed.
class CameraParametersDialog : public QDialog {
    Q_OBJECT

public:
    /// Over the host's window, for the cameras of its project; a calibration file is written as the host's job.
    explicit CameraParametersDialog(WindowHost& host);

    void accept() override;

    /// The ids of the rows of a tab: 0 shutter, 1 to 9 f, ppx, ppy, k1 to k4, t1 and t2, 10 the lock.
    static std::vector<int> parameterIds(const CameraModel& model);

private:
    enum Tab { Initial = 0, Optimized = 1 };
    struct Editor {
        QWidget* widget = nullptr;
        bool modified = false;
    };
    using Editors = std::map<int, Editor>;

    void addCameraItem(std::uint64_t id, const CameraIntrinsicParameters& camera);
    void addPage(std::uint64_t id, const CameraModel& prior, const CameraModel* adjusted);
    void addTab(QTabWidget& tabs, std::uint64_t id, Tab tab, const CameraModel* model);
    QWidget* makeEditor(int parameter, const CameraModel& model, bool editable);
    std::unique_ptr<CameraModel> modelOf(std::uint64_t id, Tab tab, const CameraModel& existing) const;
    void setEditor(Editor& editor, int parameter, const CameraModel& model);
    void save(std::uint64_t id);
    void load(std::uint64_t id);
    Bundle& scene() const;

    WindowHost& m_host;
    MorvaneProject::Ptr m_project;
    QListWidget* m_cameras;
    QStackedLayout* m_pages;
    std::map<std::uint64_t, int> m_pageOf;
    std::map<std::uint64_t, std::map<int, Editors>> m_editors;
};
