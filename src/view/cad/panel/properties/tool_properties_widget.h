/// The body of the CAD tab's tool settings: what the elements drawn next by the active tool will display, their text
/// size and point code, and whether the info box follows the pointer. Every change goes straight into the
/// controller's settings of the active tool; the widget keeps none and is rebuilt at every tool switch.
#pragma once

#include <QWidget>

#include <memory>

class MorvaneProject;
class QGridLayout;
class WindowHost;

namespace cad {
class Controller;
} // namespace cad

class QvCadToolPropertiesWidget : public QWidget {
    Q_OBJECT

public:
    QvCadToolPropertiesWidget(WindowHost& host, std::shared_ptr<cad::Controller> controller,
                              std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    void rebuild();

Q_SIGNALS:
    /// Whether the active tool has any settings.
    void viewChanged(bool visible);

private:
    void addInfoBox(QGridLayout* grid, int row, int column, int columnSpan);
    /// The text size of the active tool, in row 1 at the right.
    void addFontSize(QGridLayout* grid);
    void buildPointTool(QGridLayout* grid);
    void buildMeasureTool(QGridLayout* grid);
    void buildLineTool(QGridLayout* grid);

    WindowHost& m_host;
    std::shared_ptr<cad::Controller> m_controller;
    std::shared_ptr<MorvaneProject> m_project;
};
