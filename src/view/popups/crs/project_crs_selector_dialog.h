/// Chooses the coordinate system of the project, or none. Only the project's CRS changes: no data are moved, and the
/// project emits `projectionChanged` when it is another one.
#pragma once

#include <QDialog>

#include <memory>

class CrsComponentSelector;
class MorvaneProject;
class QCheckBox;
class QPushButton;

class QvProjectCrsSelectorDialog : public QDialog {
    Q_OBJECT

public:
    QvProjectCrsSelectorDialog(std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    void accept() override;

    CrsComponentSelector& selector() const { return *m_selector; }
    QCheckBox& localCheck() const { return *m_local; }

private:
    void updateAcceptButton();

    std::shared_ptr<MorvaneProject> m_project;
    CrsComponentSelector* m_selector;
    QCheckBox* m_local;
    QPushButton* m_accept;
};
