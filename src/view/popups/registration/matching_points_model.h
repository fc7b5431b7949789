/// The table models of a point-pair registration: the points of one side (`MatchingPointsModel`), which the user
/// edits, and the error of each pair (`PointErrorModel`). Both are views of one `PointDataSource`; coordinates are
/// shown and typed through the display handler, in its axis order and units.
///
/// A model rebuilds its rows on the next pass of the event loop after the source changed, never inside the edit or
/// the click that changed it, so that no row item or cell widget is deleted while Qt still works on it. GUI thread
/// only.
#pragma once

#include "view/popups/registration/point_data_source.h"

#include <QAbstractTableModel>

#include <memory>

class CsHandler;
class MorvaneGeometryData;

/// One row of a side's table.
class AbstractPointRowItem : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QVariant data(int column, int role) const = 0;
    virtual bool setData(int column, int role, const QVariant& value) = 0;
    virtual int columnCount() const = 0;
    virtual Qt::ItemFlags flags(int column) const = 0;
    /// In the side's list; -1 for the row that makes new points.
    virtual int pointIndex() const = 0;

Q_SIGNALS:
    /// An edit of the point at `index` in the side's list.
    void dataChanged(std::size_t index, const PointDataSource::Point& point);
};

/// A point of the side, or a placeholder, which shows grey and has no delete button; a coordinate typed into a
/// placeholder makes it a point, with the coordinates not typed yet at 0.
class PointRowItem : public AbstractPointRowItem {
    Q_OBJECT

public:
    PointRowItem(const CsHandler& csHandler, const PointDataSource::Point& point, std::size_t index, QSize sizeHint,
                 QObject* parent = nullptr);

    QVariant data(int column, int role) const override;
    bool setData(int column, int role, const QVariant& value) override;
    int columnCount() const override { return 5; }
    Qt::ItemFlags flags(int column) const override;
    int pointIndex() const override { return static_cast<int>(m_index); }

private:
    const CsHandler& m_csHandler;
    PointDataSource::Point m_point;
    std::size_t m_index;
    QSize m_sizeHint;
};

/// The last row of a table beside a 3D view, in italics: typing a coordinate there adds a point under the name that the
/// row shows, with the coordinates not typed yet at 0; typing a name sets that name. Unless the user chose it, the name
/// is the drawing's next point name, moved on past the names that the table lists already.
class NewPointRowItem : public AbstractPointRowItem {
    Q_OBJECT

public:
    NewPointRowItem(const CsHandler& csHandler, PointDataSource& source, int side,
                    std::shared_ptr<MorvaneGeometryData> areaData, QObject* parent = nullptr);

    QVariant data(int column, int role) const override;
    bool setData(int column, int role, const QVariant& value) override;
    int columnCount() const override { return 4; }
    Qt::ItemFlags flags(int column) const override;
    int pointIndex() const override { return -1; }

private:
    QString proposedName() const;

    const CsHandler& m_csHandler;
    PointDataSource& m_source;
    int m_side;
    std::shared_ptr<MorvaneGeometryData> m_areaData;
};

/// Columns: name, the three displayed coordinates, and the cell of the delete button.
class MatchingPointsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Without `areaData` there is no row for new points.
    MatchingPointsModel(int side, const CsHandler& csHandler, PointDataSource& source,
                        std::shared_ptr<MorvaneGeometryData> areaData, QObject* parent = nullptr);
    ~MatchingPointsModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// The row item of an index of this model; null for another.
    AbstractPointRowItem* rowItem(const QModelIndex& index) const;
    /// True from a change of the points until the rows follow it.
    bool rebuildPending() const { return m_rebuildQueued; }

private:
    void scheduleRebuild();
    void rebuildRows();
    void onRowEdited(std::size_t index, const PointDataSource::Point& point);

    int m_side;
    const CsHandler& m_csHandler;
    PointDataSource& m_source;
    std::shared_ptr<MorvaneGeometryData> m_areaData;
    std::vector<AbstractPointRowItem*> m_rows;
    QSize m_rowSizeHint;
    bool m_rebuildQueued = false;
};

/// Columns: name, and the 3D error in the unit of the first axis, red above 0.1 of that unit.
class PointErrorModel : public QAbstractTableModel {
    Q_OBJECT

public:
    PointErrorModel(const CsHandler& csHandler, PointDataSource& source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CsHandler& m_csHandler;
    PointDataSource& m_source;
    QSize m_rowSizeHint;
};

/// The size of a delete button of the point tables, which every row takes so that all rows are equally high.
QSize deleteButtonSizeHint();
