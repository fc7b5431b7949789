/*
 * Builds the in-place editors of a property tree's value column and writes their results back to
 * the model. `createEditor` picks a widget by the index's editor kind and gives it the row's value
 * at once, so `setEditorData` loads nothing for those kinds. Editors registered by
 * `commitOnSignal` end through `commitAndCloseEditor`; the number fields and the line edit depend
 * on the view and the delegate's event filter to commit. Both ways reach `setModelData`, which may
 * rebuild the model and destroy the editor during the call. An index without an editor kind gets
 * the behaviour of `QStyledItemDelegate`.
 */
#include "view/cad/panel/properties/property_value_delegate.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "project/project.h"
#include "view/cad/panel/properties/line_weight_widget.h"
#include "view/cad/panel/properties/point_code_widgets.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/tools/element_properties.h"
#include "view/widgets/controls/number_fields.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>

#include <limits>
#include <optional>

using Model = GeomDataPropertyListModel;

namespace {

/// The text that a number field showed when it opened. Enter may make it announce a change of its value where
/// there was none, so a change is told by its text.
constexpr const char* kShown = "shownText";

// Looks a key up in the model's translation context. Qt returns the key itself when it finds no
// translation, so a key asked for under the wrong context appears raw in the editor.
QString modelText(const char* key) {
    return QCoreApplication::translate("GeomDataPropertyListModel", key);
}

// The delegate's own context, used here for the words of the colour drop-down and its dialog.
QString delegateText(const char* key) {
    return QCoreApplication::translate("GeomDataPropertyListValueDelegate", key);
}

QString inParentheses(const QString& word) {
    return "(" + word + ")";
}

/// The editor kind of a value cell; none for a group or another column.
std::optional<EditorKind> editorOf(const QModelIndex& index) {
    // Validity is tested before `toInt`, which would turn a missing kind into 0 and so into
    // whichever kind has that number.
    const QVariant kind = index.data(Model::EditorRole);
    return kind.isValid() ? std::optional<EditorKind>(EditorKind(kind.toInt())) : std::nullopt;
}

template <class T>
T editValue(const QModelIndex& index) {
    // A missing value or one of another type gives a default-made T, so an editor still opens, on
    // T's defaults.
    const QVariant value = index.data(Qt::EditRole);
    return value.canConvert<T>() ? value.value<T>() : T{};
}

/// A first entry for disagreeing elements, shown but not selectable again.
void addMixedEntry(QComboBox* combo, const QString& text, const QVariant& data, const QIcon& icon = {}) {
    // Call this before adding other items: the flags below are changed on row 0. The first item of
    // an empty combo box also becomes current, which is how the mixed state is shown without
    // `setCurrentIndex`.
    combo->addItem(icon, text, data);
    // A plain QComboBox keeps its items in a QStandardItemModel. Without the enabled flag the text
    // can still be the current one, but the popup does not accept it as a choice.
    if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
        model->item(0)->setFlags(model->item(0)->flags() & ~Qt::ItemIsEnabled);
}

} // namespace

void GeomDataPropertyListValueDelegate::ComboBoxWidget::focusOutEvent(QFocusEvent* event) {
    // Limited to the mouse because the box also loses focus when its own popup opens or another
    // window, such as the colour dialog, becomes active; closing then would end the editor in the
    // middle of a choice.
    if (event->reason() == Qt::MouseFocusReason)
        close();
    QComboBox::focusOutEvent(event);
}

GeomDataPropertyListValueDelegate::GeomDataPropertyListValueDelegate(std::shared_ptr<MorvaneProject> project,
                                                                     QObject* parent)
    : QStyledItemDelegate(parent), m_project(std::move(project)) {}

QWidget* GeomDataPropertyListValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const {
    const std::optional<EditorKind> kind = editorOf(index);
    if (!kind)
        return QStyledItemDelegate::createEditor(parent, option, index);
    switch (*kind) {
    case EditorKind::Layer:
        return makeLayerEditor(parent, index);
    case EditorKind::Color:
        return makeColorEditor(parent, index);
    case EditorKind::LineWeight:
        return makeLineWeightEditor(parent, index);
    case EditorKind::YesNo:
        return makeYesNoEditor(parent, index);
    case EditorKind::Vertex:
        return makeVertexEditor(parent, index);
    case EditorKind::Length:
    case EditorKind::Coordinate:
        return makeLengthEditor(parent, index);
    case EditorKind::Name: {
        auto* edit = new QLineEdit(parent);
        // `setText` leaves `isModified` false, so `setModelData` finds it true only after the user
        // has edited the text.
        edit->setText(index.data(Qt::EditRole).toString());
        return edit;
    }
    case EditorKind::PointCode: {
        auto* editor = new QvPointCodeWidget(index.data(Qt::EditRole).toString(), parent);
        commitOnSignal(editor, &QvPointCodeWidget::closeAndCommit);
        return editor;
    }
    case EditorKind::FontSize:
        return makeFontSizeEditor(parent, index);
    case EditorKind::ReadOnly:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

template <class Editor, class Signal>
void GeomDataPropertyListValueDelegate::commitOnSignal(Editor* editor, Signal signal) const {
    // The slot takes no argument and finds its editor here, so signals with different parameters
    // can share it. Only one such editor is remembered; making another replaces it.
    m_currentEditor = editor;
    connect(editor, signal, const_cast<GeomDataPropertyListValueDelegate*>(this),
            &GeomDataPropertyListValueDelegate::commitAndCloseEditor);
}

QWidget* GeomDataPropertyListValueDelegate::makeLayerEditor(QWidget* parent, const QModelIndex& index) const {
    const MorvaneGeometryData& data = *m_project->geometryData();
    auto* combo = new ComboBoxWidget(parent);
    // -1 is the mixed case: the extra entry comes first and stays current unless the loop finds a
    // layer with that id.
    const int current = index.data(Qt::EditRole).toInt();
    if (current == -1)
        addMixedEntry(combo, inParentheses(modelText("type_mixed")), -1);
    for (auto layer = data.layers().constBegin(); layer != data.layers().constEnd(); ++layer) {
        // The layer id travels as item data, since the row number follows the map's key order and
        // shifts by one when the mixed entry is present.
        combo->addItem(layer->name(), layer.key());
        if (layer.key() == current)
            combo->setCurrentIndex(combo->count() - 1);
    }
    // `activated` also fires when the user picks the entry that is already current;
    // `currentIndexChanged` would not, and the editor would stay open.
    commitOnSignal(combo, qOverload<int>(&QComboBox::activated));
    return combo;
}

QWidget* GeomDataPropertyListValueDelegate::makeLineWeightEditor(QWidget* parent, const QModelIndex& index) const {
    const auto edit = editValue<LineWeightEdit>(index);
    // Stays -1 when the edit names no single layer; otherwise it is the layer's weight, or the
    // fallback where the layer has none of its own.
    float layerWeight = -1;
    if (edit.layerId != -1)
        layerWeight = m_project->geometryData()->layer(edit.layerId).lineWeight.value_or(cad::kFallbackLineWeight);
    auto* editor = new QvLineWeightWidget(edit.lineWeight, layerWeight, edit.mode, parent);
    commitOnSignal(editor, &QvLineWeightWidget::closeAndCommit);
    return editor;
}

QWidget* GeomDataPropertyListValueDelegate::makeYesNoEditor(QWidget* parent, const QModelIndex& index) const {
    auto* combo = new ComboBoxWidget(parent);
    const int state = index.data(Qt::EditRole).toInt();
    if (state == TristateMixed)
        addMixedEntry(combo, inParentheses(modelText("item_mixed")), int(TristateMixed));
    combo->addItem(modelText("item_yes"), int(TristateYes));
    combo->addItem(modelText("item_no"), int(TristateNo));
    // Found by data rather than by row, because the mixed entry moves yes and no down by one.
    if (state == TristateYes || state == TristateNo)
        combo->setCurrentIndex(combo->findData(state));
    commitOnSignal(combo, qOverload<int>(&QComboBox::activated));
    return combo;
}

QWidget* GeomDataPropertyListValueDelegate::makeVertexEditor(QWidget* parent, const QModelIndex& index) const {
    const auto edit = editValue<VertexEdit>(index);
    auto* combo = new ComboBoxWidget(parent);
    // Data -1 means no vertex. It is the first entry, so it stays current when `selectedVertex`
    // matches none of the vertices.
    combo->addItem(modelText("item_vertex_none"), -1);
    for (int vertex = 0; vertex < edit.vertexCount; ++vertex) {
        // Shown from 1 but stored from 0: with three vertices the entries read 1, 2, 3 and carry
        // 0, 1, 2.
        combo->addItem(QString::number(vertex + 1), vertex);
        if (vertex == edit.selectedVertex)
            combo->setCurrentIndex(combo->count() - 1);
    }
    commitOnSignal(combo, qOverload<int>(&QComboBox::activated));
    return combo;
}

QWidget* GeomDataPropertyListValueDelegate::makeLengthEditor(QWidget* parent, const QModelIndex& index) const {
    const auto edit = editValue<LengthEdit>(index);
    auto* spin = new DecimalField(parent);
    // Range and decimals come before the value, because a Qt spin box clamps and rounds in
    // `setValue` by the settings of that moment, and its default range ends at 99.99.
    spin->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    spin->setDecimals(ApplicationSettings::instance().decimalPlacesCad);
    spin->setValue(edit.value);
    spin->setSuffix(unitSuffix(edit.unit));
    // Taken after the suffix is set, since `text` includes it. With two decimal places 1.2345
    // opens as 1.23; if the text is still the same at the end, nothing is written and the stored
    // 1.2345 keeps its digits.
    spin->setProperty(kShown, spin->text());
    return spin;
}

QWidget* GeomDataPropertyListValueDelegate::makeFontSizeEditor(QWidget* parent, const QModelIndex& index) const {
    auto* spin = new IntegerField(parent);
    const int size = index.data(Qt::EditRole).toInt();
    // Qt shows the special text in place of the number at the minimum. The mixed case therefore
    // starts its range at 5, one below the real sizes, so that 6 to 20 still show as numbers.
    if (size == -1) {
        spin->setRange(5, 20);
        spin->setSpecialValueText(inParentheses(modelText("type_mixed")));
        spin->setValue(5);
    } else {
        spin->setRange(6, 20);
        spin->setValue(size);
    }
    return spin;
}

QWidget* GeomDataPropertyListValueDelegate::makeColorEditor(QWidget* parent, const QModelIndex& index) const {
    const auto edit = editValue<ColorEdit>(index);
    const QRgb layerColor = m_project->geometryData()->layer(edit.layerId).color.value_or(cad::kFallbackColor);
    auto* combo = new ComboBoxWidget(parent);
    const bool hasMixed = edit.mode == ValueMode::Mixed;
    // The type of the item data tells the outcomes apart: a double (-1.0) is a placeholder, an
    // invalid variant means by layer, and a uint is a colour.
    if (hasMixed)
        addMixedEntry(combo, delegateText("item_color_mixed"), -1.0, Model::mixedColorIcon());
    combo->addItem(edit.mixed && !edit.color ? Model::mixedColorIcon() : Model::colorIcon(layerColor),
                   delegateText("item_color_by_layer"), QVariant());
    const QString customText = QStringLiteral("%1 ...").arg(delegateText("item_color_custom"));
    if (!edit.mixed && edit.color)
        combo->addItem(Model::colorIcon(*edit.color), customText, QVariant::fromValue(uint(*edit.color)));
    else
        combo->addItem(Model::mixedColorIcon(), customText, -1.0);
    if (!hasMixed)
        combo->setCurrentIndex(edit.mode == ValueMode::Custom ? 1 : 0);

    // Rows are mixed 0, by layer 1, custom 2, or by layer 0, custom 1 without the mixed entry.
    // Custom has to stay last for the replacement below to land on the same row.
    const int customIndex = hasMixed ? 2 : 1;
    QPointer<ComboBoxWidget> guarded(combo);
    // Connected before `commitOnSignal`, because Qt calls slots in the order of their connection:
    // the chosen colour must be in the current item before the commit reads it. After a cancelled
    // dialog the commit still follows, with the entry's old data.
    connect(combo, qOverload<int>(&QComboBox::activated), combo, [guarded, customIndex](int activated) {
        if (activated != customIndex || !guarded)
            return;
        // The stored colour, opaque; white for the placeholder of elements without one.
        const QVariant data = guarded->itemData(customIndex);
        const QRgb start = data.userType() == QMetaType::Double ? 0xffffffffu : (data.toUInt() | 0xff000000u);
        const QColor chosen =
            QColorDialog::getColor(QColor::fromRgba(start), guarded, delegateText("item_color_select"));
        // The dialog runs its own event loop, in which the editor may have gone.
        if (!guarded || !chosen.isValid())
            return;
        // With custom at row 2, the new entry is appended as row 3, row 2 is removed and the new
        // one becomes current at row 2. `setCurrentIndex` does not emit `activated`, so the dialog
        // does not open again.
        guarded->addItem(Model::colorIcon(chosen.rgba()), guarded->itemText(customIndex),
                         QVariant::fromValue(uint(chosen.rgba())));
        guarded->removeItem(customIndex);
        guarded->setCurrentIndex(guarded->count() - 1);
    });
    commitOnSignal(combo, qOverload<int>(&QComboBox::activated));
    return combo;
}

void GeomDataPropertyListValueDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Cleared at once, since Qt deletes the widget later: a signal arriving in between finds no
    // editor to commit.
    m_currentEditor = nullptr;
    QAbstractItemDelegate::destroyEditor(editor, index);
}

void GeomDataPropertyListValueDelegate::commitAndCloseEditor() {
    // A local guarded copy, because the member is reset by `destroyEditor` if the commit removes
    // the editor.
    const QPointer<QWidget> editor = m_currentEditor;
    if (!editor)
        return;
    Q_EMIT commitData(editor);
    // Committing rebuilds the panel, which may already have destroyed the editor.
    if (editor)
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GeomDataPropertyListValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (!editorOf(index)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Every editor starts from the value that it was made with; a drop-down opens at once.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Focus given to the combo box goes on to its list, so the keyboard acts on the open
        // popup.
        combo->setFocusProxy(combo->view());
        combo->showPopup();
    }
}

void GeomDataPropertyListValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                     const QModelIndex& index) const {
    const std::optional<EditorKind> kind = editorOf(index);
    if (!kind) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    switch (*kind) {
    case EditorKind::Layer:
    case EditorKind::Color:
    case EditorKind::YesNo:
    case EditorKind::Vertex:
        // The item's data is written, not its text or row; what it means was fixed when the editor
        // was filled.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
        return;
    case EditorKind::Length:
    case EditorKind::Coordinate:
        // An untouched field holds a placeholder (0 for mixed values) and a rounded value: it writes nothing; nor does
        // one left with a number that it refused, whose value is what a part of that number gave on the way.
        if (auto* field = qobject_cast<DecimalField*>(editor);
            field && field->text() != field->property(kShown) && field->takesWhatItHolds())
            model->setData(index, field->value(), Qt::EditRole);
        return;
    case EditorKind::LineWeight:
        if (auto* weight = qobject_cast<QvLineWeightWidget*>(editor))
            model->setData(index, weight->value(), Qt::EditRole);
        return;
    case EditorKind::Name:
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && edit->isModified())
            model->setData(index, edit->text(), Qt::EditRole);
        return;
    case EditorKind::PointCode:
        if (auto* code = qobject_cast<QvPointCodeWidget*>(editor))
            model->setData(index, code->value(), Qt::EditRole);
        return;
    case EditorKind::FontSize:
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            model->setData(index, spin->value(), Qt::EditRole);
        return;
    case EditorKind::ReadOnly:
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
}

bool GeomDataPropertyListValueDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (auto* field = qobject_cast<DecimalField*>(watched); field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        // False passes the key on to the field and bypasses the base class, whose handling of
        // Enter would commit and close the editor.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !field->hasAcceptableInput())
            return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// The tree view

QvCadPropertiesTreeView::QvCadPropertiesTreeView(const CsHandler* handler, std::shared_ptr<cad::Controller> controller,
                                                 std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QTreeView(parent) {
    // The project is copied here because the delegate takes it over by move two lines below.
    m_model = new GeomDataPropertyListModel(handler, std::move(controller), project, this);
    setModel(m_model);
    setItemDelegateForColumn(1, new GeomDataPropertyListValueDelegate(std::move(project), this));
    // A model reset collapses the tree, so the groups are opened again and the first column is
    // fitted to the new names.
    const auto fit = [this] {
        expandToDepth(1);
        resizeColumnToContents(0);
    };
    // Connected after `setModel`, so the view's own reset has already run when `fit` expands the
    // rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, fit, Qt::DirectConnection);
    connect(this, &QvCadPropertiesTreeView::selectedLayerChanged, m_model, &GeomDataPropertyListModel::buildRows);
    // Handles the rows that the model already holds, as only a later reset would call `fit`.
    fit();
}
