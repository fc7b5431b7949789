/// The layers of the project's drawing as one row each: selected, visible, locked, name, colour and line weight.
/// Every edit goes straight back to the drawing; the drawing is the only state.
#pragma once

#include "project/cad/elements.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QValidator>

#include <memory>

class MorvaneProject;

class GeomDataLayerListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Column { Selected, Visible, Locked, Name, Color, LineWeight, ColumnCount };

    GeomDataLayerListModel(std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// The layer key of a row.
    int keyOf(int row) const { return m_rows[std::size_t(row)].key; }

Q_SIGNALS:
    /// After every edit that was taken, whatever it changed.
    void selectedChanged();

private:
    struct Row {
        int key = 0;
        drawing::Layer layer;
        bool selected = false;
    };

    /// Resets the rows only when the drawing's layers or its selected layer differ from them: element edits leave
    /// the list alone.
    void reload();
    std::vector<Row> readRows() const;

    std::shared_ptr<MorvaneProject> m_project;
    std::vector<Row> m_rows;
};

/// Edits layer names within the characters and length that a layer name may have.
class GeomDataLayerListNameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    class Validator : public QValidator {
    public:
        State validate(QString& input, int& position) const override;
    };

    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Validator m_validator;
};

/// Edits line weights from 0 to 10 in a spin box.
class GeomDataLayerListLineWeightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
