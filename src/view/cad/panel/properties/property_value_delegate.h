/// The property panel's tree view and the delegate that edits its value column.
///
/// The delegate picks an in-place editor by the row's editor kind: drop-downs for layers, colours, yes/no options and
/// the vertex, which open at once and commit on the first choice; number fields for lengths, coordinates and the text
/// size; a line edit for the point name; the line-weight and point-code editors, which commit by their
/// `closeAndCommit`. A length, coordinate or name field writes only when the user changed it, so that opening one
/// over a mixed selection and leaving it changes nothing.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <memory>

class CsHandler;
class GeomDataPropertyListModel;
class MorvaneProject;

namespace cad {
class Controller;
}

class GeomDataPropertyListValueDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// Every drop-down editor; it closes when the mouse takes the focus elsewhere.
    class ComboBoxWidget : public QComboBox {
    public:
        using QComboBox::QComboBox;

    protected:
        void focusOutEvent(QFocusEvent* event) override;
    };

    explicit GeomDataPropertyListValueDelegate(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    /// Enter on a number that its field refuses leaves the editor open, for the user to mend the number.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void commitAndCloseEditor();

private:
    QWidget* makeLayerEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeColorEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeLineWeightEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeYesNoEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeVertexEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeLengthEditor(QWidget* parent, const QModelIndex& index) const;
    QWidget* makeFontSizeEditor(QWidget* parent, const QModelIndex& index) const;
    /// Makes `editor` the running one, which commits and closes on `signal`.
    template <class Editor, class Signal>
    void commitOnSignal(Editor* editor, Signal signal) const;

    std::shared_ptr<MorvaneProject> m_project;
    /// The running editor that commits by itself; guarded, since a modal colour dialog runs inside its signal.
    mutable QPointer<QWidget> m_currentEditor;
};

class QvCadPropertiesTreeView : public QTreeView {
    Q_OBJECT

public:
    /// The handler must outlive the view.
    QvCadPropertiesTreeView(const CsHandler* handler, std::shared_ptr<cad::Controller> controller,
                            std::shared_ptr<MorvaneProject> project, QWidget* parent = nullptr);

    GeomDataPropertyListModel* propertyModel() const { return m_model; }

Q_SIGNALS:
    void selectedLayerChanged();

private:
    GeomDataPropertyListModel* m_model;
};
