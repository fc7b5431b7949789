#include "view/cad/panel/properties/tool_properties_widget.h"

#include "view/cad/panel/properties/point_code_widgets.h"
#include "view/cad/tools/controller.h"
#include "view/widgets/controls/number_fields.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

using cad::MeasurementFlag;
using Tool = cad::Controller::Tool;

namespace {

QString text(const char* key) {
    return QCoreApplication::translate("QvCadToolPropertiesWidget", key);
}

QString withSign(char16_t sign, const char* key) {
    return QStringLiteral("%1%2").arg(QChar(sign), text(key));
}

QFont boldOf(const QWidget* widget) {
    QFont font = widget->font();
    font.setWeight(QFont::Bold);
    return font;
}

QLabel* caption(QWidget* owner, const char* key) {
    auto* label = new QLabel(text(key));
    label->setFont(boldOf(owner));
    return label;
}

/// A check box that shows `checked` and reports each toggle.
QCheckBox* checkBox(const QString& label, bool checked, const std::function<void(bool)>& toggled) {
    auto* box = new QCheckBox(label);
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, box, toggled);
    return box;
}

} // namespace

QvCadToolPropertiesWidget::QvCadToolPropertiesWidget(WindowHost& host, std::shared_ptr<cad::Controller> controller,
                                                     std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QWidget(parent), m_host(host), m_controller(std::move(controller)), m_project(std::move(project)) {
    connect(m_controller.get(), &cad::Controller::toolSwitched, this, &QvCadToolPropertiesWidget::rebuild);
    rebuild();
}

void QvCadToolPropertiesWidget::rebuild() {
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    bool content = true;
    switch (m_controller->currentTool()) {
    case Tool::Edit:
    case Tool::DrawCircle:
        addInfoBox(grid, 0, 0, 2);
        break;
    case Tool::DrawPoint:
        buildPointTool(grid);
        break;
    case Tool::Measure:
    case Tool::MeasureArea:
        buildMeasureTool(grid);
        break;
    case Tool::DrawLine:
        buildLineTool(grid);
        break;
    default:
        content = false;
        break;
    }
    Q_EMIT viewChanged(content);
}

void QvCadToolPropertiesWidget::addInfoBox(QGridLayout* grid, int row, int column, int columnSpan) {
    cad::Controller* controller = m_controller.get();
    QCheckBox* box = checkBox(text("info_box"), controller->isInfoBoxSettingOn(),
                              [controller](bool on) { controller->setInfoBox(on, true); });
    box->setFont(boldOf(this));
    grid->addWidget(box, row, column, 1, columnSpan);
}

void QvCadToolPropertiesWidget::addFontSize(QGridLayout* grid) {
    cad::ToolProperties& tool = m_controller->toolProperties();
    grid->addWidget(new QLabel(text("font_size")), 1, 2);
    auto* size = new IntegerField;
    size->setRange(6, 20);
    size->setValue(tool.fontSize());
    connect(size, qOverload<int>(&QSpinBox::valueChanged), this, [&tool](int value) { tool.setFontSize(value); });
    grid->addWidget(size, 1, 3);
}

void QvCadToolPropertiesWidget::buildPointTool(QGridLayout* grid) {
    cad::ToolProperties& tool = m_controller->toolProperties();
    grid->addWidget(caption(this, "display"), 0, 0, 1, 2);
    grid->addWidget(caption(this, "attributes"), 0, 2, 1, 2);
    grid->addWidget(checkBox(text("display_name"), tool.displayName(), [&tool](bool on) { tool.setDisplayName(on); }),
                    1, 0);
    grid->addWidget(checkBox(text("display_code"), tool.displayCode(), [&tool](bool on) { tool.setDisplayCode(on); }),
                    1, 1);
    grid->addWidget(
        checkBox(text("display_height"), tool.displayHeight(), [&tool](bool on) { tool.setDisplayHeight(on); }), 2, 0);
    addInfoBox(grid, 3, 0, 2);
    addFontSize(grid);
    grid->addWidget(new QLabel(text("point_code")), 2, 2);
    grid->addWidget(new PointCodeComboBox(m_host, m_controller, m_project), 2, 3);
}

void QvCadToolPropertiesWidget::buildMeasureTool(QGridLayout* grid) {
    cad::ToolProperties& tool = m_controller->toolProperties();
    grid->addWidget(caption(this, "display"), 0, 0, 1, 2);
    grid->addWidget(caption(this, "attributes"), 0, 2, 1, 2);
    const auto flagBox = [&tool](const QString& label, MeasurementFlag flag) {
        return checkBox(label, tool.measurementFlag(flag),
                        [&tool, flag](bool on) { tool.setMeasurementFlag(flag, on); });
    };
    grid->addWidget(flagBox(text("meas_2d_distance"), MeasurementFlag::Distance2d), 1, 0);
    grid->addWidget(flagBox(text("meas_3d_distance"), MeasurementFlag::Distance3d), 2, 0);
    grid->addWidget(flagBox(text("meas_total_2d_distance"), MeasurementFlag::TotalDistance2d), 3, 0);
    grid->addWidget(flagBox(text("meas_total_3d_distance"), MeasurementFlag::TotalDistance3d), 4, 0);
    addInfoBox(grid, 5, 0, 1);
    grid->addWidget(flagBox(text("meas_2d_area"), MeasurementFlag::Area2d), 1, 1);
    grid->addWidget(flagBox(text("meas_3d_area"), MeasurementFlag::Area3d), 2, 1);
    grid->addWidget(flagBox(text("meas_slope"), MeasurementFlag::Slope), 3, 1);
    grid->addWidget(flagBox(withSign(0x0394, "meas_height"), MeasurementFlag::HeightDifference), 4, 1);
    grid->addWidget(flagBox(withSign(0x2220, "meas_azimuth"), MeasurementFlag::Azimuth), 5, 1);
    addFontSize(grid);
}

void QvCadToolPropertiesWidget::buildLineTool(QGridLayout* grid) {
    cad::Controller* controller = m_controller.get();
    cad::ToolProperties& tool = controller->toolProperties();
    // The six flags in the order of `setInfoOptions`: one toggle keeps the other five as the controller holds them.
    enum Flag { Distance2d, Distance3d, Slope, HeightDifference, Total2d, Total3d };
    const auto flagBox = [controller](const QString& label, Flag flag) {
        const auto values = [controller] {
            const cad::InfoOptions& o = controller->infoOptions();
            return std::array<bool, 6>{o.distance2d,       o.distance3d,      o.slope,
                                       o.heightDifference, o.totalDistance2d, o.totalDistance3d};
        };
        return checkBox(label, values()[flag], [controller, flag, values](bool on) {
            auto flags = values();
            flags[flag] = on;
            controller->setInfoOptions(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
        });
    };

    const bool onVertex = tool.isPointOnVertex();
    grid->addWidget(caption(this, "display"), 0, 0, 1, 2);
    auto* pointOnVertex = new QCheckBox(text("point_on_vertex"));
    pointOnVertex->setFont(boldOf(this));
    pointOnVertex->setChecked(onVertex);
    grid->addWidget(pointOnVertex, 0, 2, 1, 2);
    grid->addWidget(flagBox(text("meas_2d_distance"), Distance2d), 1, 0);
    grid->addWidget(flagBox(text("meas_slope"), Slope), 1, 1);
    grid->addWidget(flagBox(text("meas_3d_distance"), Distance3d), 2, 0);
    grid->addWidget(flagBox(withSign(0x0394, "meas_height"), HeightDifference), 2, 1);
    grid->addWidget(flagBox(text("meas_total_2d_distance"), Total2d), 3, 0, 1, 2);
    grid->addWidget(flagBox(text("meas_total_3d_distance"), Total3d), 4, 0, 1, 2);

    QCheckBox* name = checkBox(text("display_name"), tool.displayName(), [&tool](bool on) { tool.setDisplayName(on); });
    QCheckBox* height =
        checkBox(text("display_height"), tool.displayHeight(), [&tool](bool on) { tool.setDisplayHeight(on); });
    auto* code = new QCheckBox(text("point_code"));
    code->setChecked(tool.displayCode());
    auto* codes = new PointCodeComboBox(m_host, m_controller, m_project);
    grid->addWidget(name, 1, 2);
    grid->addWidget(code, 1, 3);
    grid->addWidget(height, 2, 2);
    grid->addWidget(codes, 2, 3);
    addInfoBox(grid, 5, 0, 2);

    for (QCheckBox* box : {name, height, code})
        box->setEnabled(onVertex);
    codes->setEnabled(onVertex && code->isChecked());
    connect(pointOnVertex, &QCheckBox::toggled, this, [&tool, name, height, code, codes](bool on) {
        for (QCheckBox* box : {name, height, code})
            box->setEnabled(on);
        codes->setEnabled(on && code->isChecked());
        tool.setPointOnVertex(on);
    });
    connect(code, &QCheckBox::toggled, this, [&tool, codes](bool on) {
        codes->setEnabled(on);
        tool.setDisplayCode(on);
    });
}
