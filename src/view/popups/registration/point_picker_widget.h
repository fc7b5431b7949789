/// The point table of one side of a point-pair registration, with a toolbar that imports points from the project's
/// drawing or from files and exports them. Side 0 is "from" (the object to move), side 1 "to" (the reference).
///
/// The widget keeps no points: its table is a view of the dialog's `PointDataSource`. With the drawing of a picker
/// area the table ends in a row for typing new points, and a hidden spacer lines it up with the error table beside
/// it. GUI thread only.
#pragma once

#include "view/popups/registration/matching_points_model.h"

#include <QKeyEvent>
#include <QTreeView>

#include <memory>
#include <optional>

class CsHandler;
class MorvaneGeometryData;
class QAction;
class WindowHost;

/// Rows that a point table shows whole at its smallest, so that the points typed before stay in sight on a laptop's
/// screen.
inline constexpr int kRowsInSight = 4;

/// Makes `view` at least as high as its heading, `rows` rows of text or of the small buttons that its rows may hold,
/// and its horizontal scroll bar.
void keepRowsInSight(QTreeView& view, int rows = kRowsInSight);

/// An empty widget as high as the one it holds and never shows, so that neighbouring columns line up. It asks for no
/// width.
class DummyWidget : public QWidget {
public:
    /// Takes `held` over.
    explicit DummyWidget(QWidget* held, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QWidget* m_held;
};

/// The table of a side; it keeps the area's drawing alive for its model.
///
/// Return and Tab keep to the table: each commits what its cell's editor holds and opens the editor of the next
/// editable cell, row by row, and Shift+Tab goes back; at either end they wrap round. Return on a cell without an
/// editor opens one. The table is rebuilt after each edit, so the next cell is found again by its row's name.
class PointPickerView : public QTreeView {
    Q_OBJECT

public:
    PointPickerView(int side, PointDataSource& source, std::shared_ptr<MorvaneGeometryData> areaData,
                    QWidget* parent = nullptr);

    /// The columns are made as wide as their headings, which name the axes as long as the language makes them.
    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A cell by the name of its row, which outlives the rebuild of the rows, or the new-point row; `row` is where it
    /// was, for a name that the edit changed.
    struct CellAfterEdit {
        QString name;
        bool newRow = false;
        int row = 0;
        int column = 0;
    };

    /// The next (or, backwards, the previous) editable cell in reading order, wrapping round.
    QModelIndex neighbourCell(const QModelIndex& from, bool forward) const;
    bool isNewPointRow(int row) const;
    void resumeEditing();

public:
    /// From the first key that ends an edit until the next cell's editor is open, keys are held, and then handed to
    /// that editor in their order, as if the user had waited for it. True when `event` is held.
    bool holdKey(QObject* receiver, QEvent* event);
    /// After the delegate has seen a key of `editor` that `holdKey` let through.
    void keyTakenByDelegate(QObject* editor, QEvent* event);

private:
    void releaseHeldKeys();
    QWidget* openEditorWidget() const;

    std::optional<CellAfterEdit> m_edited;
    std::optional<CellAfterEdit> m_resume;
    bool m_finishing = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_heldKeys;
    int m_side;
    PointDataSource& m_source;
    std::shared_ptr<MorvaneGeometryData> m_areaData;
};

class PointPickerWidget : public QWidget {
    Q_OBJECT

public:
    /// `projectData` is what the import from CAD offers; `areaData` the drawing of the side's 3D view, or null.
    PointPickerWidget(int side, WindowHost& host, PointDataSource& source,
                      std::shared_ptr<MorvaneGeometryData> projectData, std::shared_ptr<MorvaneGeometryData> areaData,
                      QWidget* parent = nullptr);

    PointPickerView& view() const { return *m_view; }
    MatchingPointsModel& model() const { return *m_model; }

    void importPointsFromCad();
    void importPointsFromFile();
    void exportPoints();

Q_SIGNALS:
    /// The point of the selected row; `valid` is false, and `id` empty, for no row or the new-point row.
    void pointSelected(bool valid, const QString& id);

private:
    QWidget* makeToolbar();
    void onSelectionChanged();
    void addDeleteButtons();
    void removePointOfRow(int row);
    void importDelimitedText(const QStringList& files);
    void importWithFormat(const QStringList& files);
    /// Hands every point of the drawing to the side.
    void addPointsOf(const MorvaneGeometryData& data);

    int m_side;
    WindowHost& m_host;
    const CsHandler& m_csHandler;
    PointDataSource& m_source;
    std::shared_ptr<MorvaneGeometryData> m_projectData;
    std::shared_ptr<MorvaneGeometryData> m_areaData;
    PointPickerView* m_view;
    MatchingPointsModel* m_model;
    QAction* m_exportAction;
};

/// The points of a drawing in the world, in the drawing's order.
std::vector<PointDataSource::Point> absolutePoints(const MorvaneGeometryData& data,
                                                   const std::function<bool(int layer)>& accepts = {});
