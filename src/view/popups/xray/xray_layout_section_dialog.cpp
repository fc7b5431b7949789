/*
 * Builds the numeric editors for whichever box the drawing tool hands over and keeps them in step
 * with it in both directions. `setBox` picks the editors by the box's type, `framed` adds the
 * view's name and the calculation rows, and `attach` of the base class puts the result in place of
 * the help text. An edit writes to the box, whose `modelChanged` then refreshes the other editors.
 * Calculation settings take another way: they are edited in `m_values` and handed on to the shared
 * `PointCloudXray` as a whole.
 */
#include "view/popups/xray/xray_layout_section_dialog.h"

#include "view/popups/xray/xray_calculation_rows.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/number_fields.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace {

/// One numeric editor of a box value.
struct BoxField {
    const char* key;
    // Called once to fill the editor and again at every `modelChanged`, so it has to fetch the
    // current value rather than a captured one.
    std::function<double()> read;
    std::function<void(double)> write;
};

QDoubleSpinBox* boxSpinBox() {
    auto* box = new DecimalField;
    // The default range of a `QDoubleSpinBox`, 0 to 99.99, would clamp negative or large
    // coordinates.
    box->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    box->setSingleStep(0.1);
    box->setDecimals(2);
    return box;
}

/// Pairs of fields in a grid of four columns, then single fields in a form; every editor follows the box except
/// while it is itself being typed into.
QWidget* boxEditors(XrayToolModel& box, const std::vector<BoxField>& paired, const std::vector<BoxField>& single) {
    auto* editors = new QWidget;
    auto* grid = new QGridLayout;
    auto* form = new QFormLayout;
    // Shared, because the edit handlers and `refresh` go on using the guard after this function
    // has returned.
    auto guard = std::make_shared<EditGuard>();
    std::vector<std::pair<QDoubleSpinBox*, std::function<double()>>> shown;
    const auto add = [&](const BoxField& field) {
        QDoubleSpinBox* spin = boxSpinBox();
        // Filled before the signal is connected; otherwise the value, rounded to two decimals,
        // would be written back to the box.
        spin->setValue(field.read());
        // When the write makes the box emit `modelChanged`, `refresh` runs inside this edit and
        // finds `spin` marked as edited. Without the mark it would reformat the text under the
        // user's cursor.
        QObject::connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), spin,
                         [spin, guard, write = field.write](double v) { guard->edit(spin, [&] { write(v); }); });
        shown.emplace_back(spin, field.read);
        return spin;
    };
    for (std::size_t i = 0; i < paired.size(); ++i) {
        // Each pair of fields shares a row, and each field takes two columns: the field with index
        // 3 lands in row 1, with its label in column 2 and its editor in column 3.
        const int row = int(i / 2), column = int(i % 2) * 2;
        grid->addWidget(new QLabel(QvXrayLayoutSectionDialog::tr(paired[i].key)), row, column);
        grid->addWidget(add(paired[i]), row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    for (const BoxField& field : single)
        form->addRow(QvXrayLayoutSectionDialog::tr(field.key), add(field));
    const auto refresh = [shown, guard] {
        for (const auto& [spin, read] : shown) {
            if (guard->isEditing(spin))
                continue;
            // Without the blocker, `setValue` would emit `valueChanged` and write the rounded
            // value into the box. That nested edit would also reset the guard while the outer edit
            // is still running.
            const QSignalBlocker blocker(spin);
            spin->setValue(read());
        }
    };
    // With `editors` as the context, the connection ends when the editors are deleted, so
    // `refresh` is not called on spin boxes that went with them.
    QObject::connect(&box, &XrayToolModel::modelChanged, editors, refresh);
    auto* layout = new QVBoxLayout(editors);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    // The form has no parent until it is added to the layout, so an unused one must be deleted
    // here.
    if (form->rowCount() > 0)
        layout->addLayout(form);
    else
        delete form;
    return editors;
}

} // namespace

// `m_values` is read through `m_parameters`, which has to be declared before it, since members are
// initialised in order of declaration; the moved-from argument would be null by then. `parameters`
// must not be null.
QvXrayLayoutSectionDialog::QvXrayLayoutSectionDialog(MorvaneXray* xray, MorvaneXrayView* view,
                                                     std::shared_ptr<PointCloudXray> parameters,
                                                     const CsHandler& csHandler, QWidget* parent, Qt::WindowFlags flags)
    : XrayToolDialog(tr("help_text"), tr("confirm"), tr("cancel"), parent, flags),
      m_xray(xray),
      m_view(view),
      m_parameters(std::move(parameters)),
      m_values(m_parameters->calculationParameters()),
      m_csHandler(csHandler),
      m_createAsNew(view == nullptr) {
    setWindowTitle(tr("title_uninitialized"));
    // Lets the dialog follow its size hint when editors replace the help text or rows are added.
    // The layout already exists, made by the base constructor.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// An object of any other type, or null, changes neither the title nor what is attached.
void QvXrayLayoutSectionDialog::setBox(QObject* object) {
    if (auto* layout = qobject_cast<EditableAxisAlignedBox*>(object)) {
        setWindowTitle(tr("title_layout"));
        attach(layout, editorsOf(*layout));
    } else if (auto* section = qobject_cast<EditableAxisUnalignedBox*>(object)) {
        setWindowTitle(tr("title_section"));
        attach(section, editorsOf(*section));
    }
}

QWidget* QvXrayLayoutSectionDialog::editorsOf(EditableAxisAlignedBox& box) {
    using B = EditableAxisAlignedBox;
    const auto bound = [&box](int index) -> BoxField {
        // Indexed by the box's bound constants, so the keys must stand in the same order as those.
        static const char* const keys[] = {"x_min", "x_max", "y_min", "y_max", "z_min", "z_max"};
        return {keys[index], [&box, index] { return box.bound(index); },
                [&box, index](double v) { box.setBound(index, v); }};
    };
    QWidget* editors = boxEditors(
        box, {bound(B::XMin), bound(B::XMax), bound(B::YMin), bound(B::YMax), bound(B::ZMin), bound(B::ZMax)},
        {{"snapping_plane_height", [&box] { return box.snappingPlaneHeight(); },
          [&box](double v) { box.setSnappingPlaneHeight(v); }}});
    return framed(editors);
}

QWidget* QvXrayLayoutSectionDialog::editorsOf(EditableAxisUnalignedBox& box) {
    using B = EditableAxisUnalignedBox;
    // `coordinate` counts x1, y1, x2, y2 from 0 to 3, the order of the array in `read`.
    const auto end = [&box](const char* key, int coordinate) -> BoxField {
        const auto read = [&box, coordinate] {
            const QLineF line = box.line();
            const double values[] = {line.x1(), line.y1(), line.x2(), line.y2()};
            return values[coordinate];
        };
        const auto write = [&box, coordinate](double v) {
            // The line is fetched anew for every write, so the three coordinates that are not
            // being edited keep their current values.
            QLineF line = box.line();
            QPointF p1 = line.p1(), p2 = line.p2();
            // The first half of the range selects the first point, and even numbers select x: 3 is
            // not below 2 and is odd, so it sets the y of `p2`.
            QPointF& p = coordinate < 2 ? p1 : p2;
            (coordinate % 2 == 0 ? p.rx() : p.ry()) = v;
            box.setLine({p1, p2});
        };
        return {key, read, write};
    };
    const auto value = [&box](const char* key, int index) -> BoxField {
        return {key, [&box, index] { return box.value(index); }, [&box, index](double v) { box.setValue(index, v); }};
    };
    QWidget* editors = boxEditors(box,
                                  {end("line_x1", 0), end("line_y1", 1), end("line_x2", 2), end("line_y2", 3),
                                   value("z_min", B::ZMin), value("z_max", B::ZMax),
                                   value("left_offset", B::LeftOffset), value("right_offset", B::RightOffset)},
                                  {});
    return framed(editors);
}

QWidget* QvXrayLayoutSectionDialog::framed(QWidget* editors) {
    auto* whole = new QWidget;
    auto* layout = new QVBoxLayout(whole);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_view) {
        auto* name = new QFormLayout;
        name->addRow(tr("object_name"), new QLabel(m_view->name()));
        layout->addLayout(name);
    }
    layout->addWidget(editors);
    layout->addWidget(commonEditors());
    return whole;
}

QWidget* QvXrayLayoutSectionDialog::commonEditors() {
    // Runs for each box that is attached: the new check box starts unticked, so a choice made for
    // an earlier box must not survive in the member.
    m_createAsNew = m_view == nullptr;
    auto* common = new QWidget;
    auto* layout = new QVBoxLayout(common);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_view) {
        auto* choice = new QFormLayout;
        auto* createNew = new QCheckBox;
        connect(createNew, &QCheckBox::toggled, this, [this](bool on) { m_createAsNew = on; });
        choice->addRow(tr("create_as_new"), createNew);
        layout->addLayout(choice);
    }
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    // The rows keep a reference to their parameters, hence the member instead of a local copy.
    // Every edit passes the whole set on, not just the changed value.
    addXrayCalculationRows(*form, m_csHandler, m_values, [this] { m_parameters->setCalculationParameters(m_values); });
    layout->addWidget(new ShowMoreWidget(content, m_view == nullptr));
    return common;
}
