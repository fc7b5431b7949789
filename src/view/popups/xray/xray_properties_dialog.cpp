/*
 * Assembles the dialog from titled groups of label grids, all filled once during construction. The
 * geometry of a view is recovered by loading its matrix and plane offset into a temporary editable
 * box and reading the values back, so it is described in the same terms as in the editing dialog.
 * Lengths pass through `length`, which turns metres into the unit of the axis concerned.
 * `cancelBoxWithDialog` stands apart from this: it makes the end of a dialog cancel a box shown
 * elsewhere.
 */
#include "view/popups/xray/xray_properties_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/cloud/point_cloud.h"
#include "project/views/xray.h"
#include "view/popups/xray/xray_calculation_rows.h"
#include "view/render2d/xray/editable_boxes.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/models/display_texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Uses the context of the dialog that edits these values, so that both show the same wording.
QString geometryText(const char* key) {
    return QCoreApplication::translate("QvXrayLayoutSectionDialog", key);
}

QString calculationText(const char* key) {
    return QCoreApplication::translate("PointCloudXrayDialog", key);
}

// The unit factor is the number of metres in one unit: with 0.3048, a length of 3.048 m is shown
// as 10 units.
QString length(double metres, const CsHandler::Axis& axis) {
    return numberWithUnit(metres / axis.unitFactor, 2, axis.unitSymbol);
}

/// Label and value pairs, two or four columns wide.
QWidget* valueGrid(const std::vector<std::pair<QString, QString>>& rows, int pairsPerRow) {
    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each pair takes two columns. With two pairs per row, index 5 gives row 2 and column 2,
        // so its value stands in column 3; with one pair per row the label column is always 0.
        const int row = int(i) / pairsPerRow, column = int(i) % pairsPerRow * 2;
        grid->addWidget(new QLabel(rows[i].first), row, column);
        grid->addWidget(new QLabel(rows[i].second), row, column + 1);
    }
    return widget;
}

// A null `xray` leaves out the point cloud row, as for a view; an X-ray without a point cloud
// keeps the row and shows a placeholder text.
QWidget* calculationWidget(const CsHandler& csHandler, const XrayParameters& parameters, const MorvaneXray* xray) {
    std::vector<std::pair<QString, QString>> rows;
    if (xray)
        rows.emplace_back(calculationText("point_cloud"),
                          xray->pointCloud() ? xray->pointCloud()->name() : XrayProperitesDialog::tr("n_a"));
    rows.emplace_back(calculationText("target_resolution"), xrayResolutionText(csHandler, parameters));
    rows.emplace_back(calculationText("color_transparency"),
                      numberWithUnit(QString::number(xrayTransparencyPercent(parameters)), "%"));
    rows.emplace_back(calculationText("transparent_background"),
                      parameters.transparent ? XrayProperitesDialog::tr("transparent_background_yes")
                                             : XrayProperitesDialog::tr("transparent_background_no"));
    return valueGrid(rows, 1);
}

QWidget* layoutWidget(const CsHandler& csHandler, const MorvaneXrayView& view) {
    // The zero corners merely satisfy the constructor; the values shown are read after
    // `setFromView`. The box lives on the stack, as only texts made from it are kept.
    EditableAxisAlignedBox box(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
    box.setFromView(view.viewMatrix(), view.planeOffset());
    const char* const keys[] = {"x_min", "x_max", "y_min", "y_max", "z_min", "z_max"};
    std::vector<std::pair<QString, QString>> rows;
    // The keys follow the order of the bounds. Indices 0 to 3 are the x and y bounds, both shown
    // in the unit of axis 1, while 4 and 5 are the z bounds and take the unit of axis 3, which may
    // differ.
    for (int i = 0; i < 6; ++i)
        rows.emplace_back(geometryText(keys[i]), length(box.bound(i), csHandler.axis(i < 4 ? 1 : 3)));
    return valueGrid(rows, 2);
}

// The line's coordinates and the side offsets are horizontal and use axis 1; only the two z values
// use axis 3.
QWidget* sectionWidget(const CsHandler& csHandler, const MorvaneXrayView& view) {
    EditableAxisUnalignedBox box;
    box.setFromView(view.viewMatrix(), view.planeOffset());
    const CsHandler::Axis& across = csHandler.axis(1);
    const CsHandler::Axis& up = csHandler.axis(3);
    const QLineF line = box.line();
    return valueGrid({{geometryText("line_x1"), length(line.x1(), across)},
                      {geometryText("line_y1"), length(line.y1(), across)},
                      {geometryText("line_x2"), length(line.x2(), across)},
                      {geometryText("line_y2"), length(line.y2(), across)},
                      {geometryText("z_min"), length(box.value(EditableAxisUnalignedBox::ZMin), up)},
                      {geometryText("z_max"), length(box.value(EditableAxisUnalignedBox::ZMax), up)},
                      {geometryText("left_offset"), length(box.value(EditableAxisUnalignedBox::LeftOffset), across)},
                      {geometryText("right_offset"), length(box.value(EditableAxisUnalignedBox::RightOffset), across)}},
                     2);
}

QWidget* snappingPlaneWidget(const CsHandler& csHandler, const MorvaneXrayView& view) {
    EditableAxisAlignedBox box(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
    box.setFromView(view.viewMatrix(), view.planeOffset());
    return valueGrid({{geometryText("snapping_plane_height"), length(box.snappingPlaneHeight(), csHandler.axis(3))}},
                     1);
}

// The layout is created even for empty `content`, so that a caller can add widgets through
// `layout()` afterwards.
QGroupBox* group(const QString& title, std::initializer_list<QWidget*> content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* widget : content)
        layout->addWidget(widget);
    return box;
}

// Call this last, with every group: adding them to the layout is what gives the parentless widgets
// their owner.
void finish(QDialog& dialog, std::initializer_list<QWidget*> groups) {
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : groups)
        layout->addWidget(widget);
    layout->addStretch();
    auto* buttons = new QDialogButtonBox;
    // The reject role makes the button end in `QDialog::reject`, whose `rejected` signal is the
    // one that `cancelBoxWithDialog` listens to.
    buttons->addButton(XrayProperitesDialog::tr("close"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

XrayProperitesDialog::XrayProperitesDialog(const CsHandler& csHandler, const MorvaneXray& xray, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setUpDialog(*this, tr("title"));
    finish(*this, {group(tr("object_name"), {new QLabel(xray.name())}),
                   group(tr("calculation_parameters"), {calculationWidget(csHandler, xray.parameters(), &xray)})});
}

XrayProperitesDialog::XrayProperitesDialog(const CsHandler& csHandler, const MorvaneXrayView& view, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setUpDialog(*this, tr("title"));
    // Starts empty and is filled according to the kind of view. It has no parent until `finish`
    // adds it.
    QGroupBox* geometry = group(tr("view_parameters"), {});
    switch (view.standardView()) {
    // For this standard view the height of the snapping plane is the only geometry shown; a custom
    // layout shows its six bounds as well.
    case MorvaneXrayView::Top:
        geometry->layout()->addWidget(snappingPlaneWidget(csHandler, view));
        break;
    case MorvaneXrayView::Other:
        if (view.isLayout()) {
            geometry->layout()->addWidget(layoutWidget(csHandler, view));
            geometry->layout()->addWidget(snappingPlaneWidget(csHandler, view));
        } else if (view.isSection()) {
            geometry->layout()->addWidget(sectionWidget(csHandler, view));
        }
        break;
    default:
        // An explicitly hidden widget stays hidden when its parent is shown. It is still passed to
        // `finish`, so the dialog owns and deletes it.
        geometry->hide();
    }
    finish(*this, {group(tr("object_name"), {new QLabel(xrayViewDirectionName(view))}), geometry,
                   group(tr("calculation_parameters"), {calculationWidget(csHandler, view.parameters(), nullptr)})});
}

void XrayProperitesDialog::setBox(QObject* box) {
    cancelBoxWithDialog(this, box);
}

void cancelBoxWithDialog(QObject* dialog, QObject* box) {
    auto* tool = qobject_cast<XrayToolModel*>(box);
    // Being some `XrayToolModel` is not enough: other tool models are left alone here, and so is
    // null.
    if (!qobject_cast<EditableAxisAlignedBox*>(box) && !qobject_cast<EditableAxisUnalignedBox*>(box))
        return;
    // `tool` is the receiver, so Qt drops the connection if the box is deleted first. `destroyed`
    // covers a dialog that is deleted without having been rejected.
    QObject::connect(dialog, &QObject::destroyed, tool, &XrayToolModel::cancel);
    // A rejected dialog need not be deleted at once, so the box is canceled at the rejection
    // already. Deleting the dialog later calls `cancel` again if the box still exists.
    if (auto* shown = qobject_cast<QDialog*>(dialog))
        QObject::connect(shown, &QDialog::rejected, tool, &XrayToolModel::cancel);
}
