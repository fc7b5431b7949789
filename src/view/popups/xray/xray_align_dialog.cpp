/*
 * Builds the editor row for an alignment model and hands both to `attach`. The angle field and the
 * model update each other, and a shared `EditGuard` with a signal blocker keeps the two directions
 * from feeding back.
 */
#include "view/popups/xray/xray_align_dialog.h"
#include "core/text.h"
#include "view/widgets/controls/number_fields.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <limits>

using QvXrayRenderUtility::AlignmentModel;

namespace {

const char* const kViewNames[] = {
    QT_TRANSLATE_NOOP("QvXrayAlignDialog", "view_top"),
    QT_TRANSLATE_NOOP("QvXrayAlignDialog", "view_front"),
    QT_TRANSLATE_NOOP("QvXrayAlignDialog", "view_right"),
};

// A view index outside 0 to 2 is shown as the nearest name: 5 gives "view_right".
QWidget* alignmentEditors(AlignmentModel& model) {
    auto* editors = new QWidget;
    auto* form = new QFormLayout(editors);
    form->addRow(QvXrayAlignDialog::tr("view"),
                 new QLabel(QvXrayAlignDialog::tr(kViewNames[std::clamp(model.view(), 0, 2)])));
    auto* angle = new DecimalField;
    angle->setSuffix(unitSuffix(QStringLiteral("\u00b0")));
    // The default range of a spin box, 0 to 99.99, would clamp most angles.
    angle->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    angle->setDecimals(2);
    form->addRow(QvXrayAlignDialog::tr("angle"), angle);
    auto guard = std::make_shared<EditGuard>();
    QObject::connect(angle, qOverload<double>(&QDoubleSpinBox::valueChanged), angle,
                     [&model, angle, guard](double v) { guard->edit(angle, [&] { model.setAngle(v); }); });
    QObject::connect(&model, &AlignmentModel::modelChanged, angle, [&model, angle, guard] {
        // An edit changes the model, which answers with `modelChanged`; rewriting the field then
        // would disturb the typing.
        if (guard->isEditing(angle))
            return;
        // The field rounds to two decimals: without the blocker, a model angle of 12.346 would
        // come back as 12.35.
        const QSignalBlocker blocker(angle);
        angle->setValue(model.angle());
    });
    return editors;
}

} // namespace

QvXrayAlignDialog::QvXrayAlignDialog(QWidget* parent, Qt::WindowFlags flags)
    : XrayToolDialog(tr("help_text"), tr("confirm"), tr("cancel"), parent, flags) {
    setWindowTitle(tr("title"));
}

void QvXrayAlignDialog::setAlignmentModel(QObject* object) {
    // Null for a null object or another type; `attach` then gets neither model nor editors.
    auto* model = qobject_cast<AlignmentModel*>(object);
    attach(model, model ? alignmentEditors(*model) : nullptr);
}
