/*
 * Edits one side's points in a table and moves points in and out through CAD layers and files. The
 * source holds the points: deletions and imports change it, the table model rebuilds its rows on a
 * later pass of the event loop, and each reset makes the delete buttons anew. Because an edit can
 * replace the rows, the view notes the next cell by name, holds the keys typed meanwhile, and
 * hands them on once `resumeEditing` has opened that cell. `m_finishing` marks the time in which
 * keys are held, `m_resume` the cell still to be opened.
 */
#include "view/popups/registration/point_picker_widget.h"

#include "io/object_files.h"
#include "project/project.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/widgets/controls/icon_buttons.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/each_file.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// Column 0 holds the name, columns 1 to 3 the coordinates and column 4 the delete button. Moves
// from cell to cell by Tab or Return stay within columns 0 to 3.
constexpr int kDeleteColumn = 4;
constexpr int kLastCoordinateColumn = 3;
constexpr int kTypedDecimals = 6;
constexpr double kLargestCoordinate = 1e12;

QString windowText(const char* key) {
    return QCoreApplication::translate("QvMorvane", key);
}

// Only the part after the last dot counts, in any case: `site.v2.XYZ` gives `xyz` and is taken as
// text. The answer decides between the two ways of importing.
bool isDelimitedText(const QString& path) {
    static const QStringList suffixes{"txt", "koo", "xyz", "csv", "dsv", "pts"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

/// Laid out like the options beside the error table, so that the table below starts at the same height.
QWidget* makeSpacerForm() {
    // Built of real fields and a real button, so that its height follows the style and the font
    // instead of a fixed number.
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(PointPickerWidget::tr("dummy_text"), new QCheckBox);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLineEdit);
    row->addWidget(new QPushButton(PointPickerWidget::tr("dummy_text")));
    layout->addRow(PointPickerWidget::tr("dummy_text"), row);
    return form;
}

/// The height of a row of `view`: of its text, or of the small buttons that its rows may hold.
int rowHeight(const QTreeView& view) {
    const int text =
        view.fontMetrics().height() + 2 * view.style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, &view);
    // The button is made only to be asked for its size, and goes at the end of the statement.
    const int button = IconifiedButton(":/icon_delete", ":/icon_delete_hover").sizeHint().height();
    return std::max({text, button, view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view)});
}

/// Coordinates, with more decimals than the table shows, in a field that reads the language's decimal separator and
/// every digit a survey has. Each editor is watched by `keys`, which keeps its Return within the table. Every row is as
/// high as one with a delete button, from the first on, so that the rows keep their places as points come and go.
class CoordinateDelegate : public QStyledItemDelegate {
public:
    // `rowHeight` builds a button to measure it, so its result is kept here rather than worked out
    // again for each size hint.
    CoordinateDelegate(PointPickerView* keys, QObject* parent)
        : QStyledItemDelegate(parent), m_keys(keys), m_rowHeight(rowHeight(*keys)) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width 0 leaves the cell's own width alone; only the height is raised.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, m_rowHeight});
    }

    /// The view sees each key before the delegate acts on it, so that keys typed while an edit ends wait for the next
    /// cell.
    bool eventFilter(QObject* editor, QEvent* event) override {
        // The order matters: a held key must reach neither the delegate nor the editor, while the
        // key that ends the edit passes through. Only after the delegate has acted on that key can
        // `keyTakenByDelegate` see whether the editor refused its text and stays open.
        if (m_keys->holdKey(editor, event))
            return true;
        const bool taken = QStyledItemDelegate::eventFilter(editor, event);
        m_keys->keyTakenByDelegate(editor, event);
        return taken;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = nullptr;
        // The three coordinate columns get the number field; the name gets the delegate's usual
        // editor.
        if (index.column() < 1 || index.column() > 3) {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        } else {
            auto* box = new DecimalField(parent);
            box->setFrame(false);
            box->setDecimals(kTypedDecimals);
            box->setRange(-kLargestCoordinate, kLargestCoordinate);
            editor = box;
        }
        // The item view adds the delegate as a filter after this method returns, and Qt asks the
        // filter installed last first. So the delegate handles each key before
        // `PointPickerView::eventFilter` stops Return.
        if (editor)
            editor->installEventFilter(m_keys);
        return editor;
    }

private:
    PointPickerView* m_keys;
    int m_rowHeight;
};

bool isReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

/// A key that ends an edit and goes on to another cell.
bool endsAnEdit(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return isReturn(event) || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

// Adds each float offset to the drawing's origin in doubles: origin 5000000 and offset 12.25 give
// 5000012.25. An empty `accepts` takes the points of every layer.
std::vector<PointDataSource::Point> absolutePoints(const MorvaneGeometryData& data,
                                                   const std::function<bool(int layer)>& accepts) {
    std::vector<PointDataSource::Point> points;
    for (const MorvaneGeometryData::Point& point : data.points())
        if (!accepts || accepts(point.layerId))
            points.push_back(PointDataSource::Point::at(point.name, data.origin() + point.location.cast<double>()));
    return points;
}

// Takes ownership of `held`, which is never shown and only lends its height.
DummyWidget::DummyWidget(QWidget* held, QWidget* parent) : QWidget(parent), m_held(held) {
    m_held->setParent(this);
    // Hidden explicitly, since a child that is merely not shown yet would appear together with its
    // parent.
    m_held->hide();
}

// Only the height lines the tables up; a width would take room from the texts beside it in the longer languages.
QSize DummyWidget::sizeHint() const {
    return {0, m_held->sizeHint().height()};
}

QSize DummyWidget::minimumSizeHint() const {
    return {0, m_held->minimumSizeHint().height()};
}

PointPickerView::PointPickerView(int side, PointDataSource& source, std::shared_ptr<MorvaneGeometryData> areaData,
                                 QWidget* parent)
    : QTreeView(parent), m_side(side), m_source(source), m_areaData(std::move(areaData)) {
    setAlternatingRowColors(true);
    // The tree then measures one row for all of them, which holds because the delegate gives every
    // row at least the height of one with a button.
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    // Tab and Backtab then arrive in `moveCursor` instead of leaving the table.
    setTabKeyNavigation(true);
    // `setItemDelegate` does not take ownership, so the view is passed as the parent too.
    setItemDelegate(new CoordinateDelegate(this, this));
}

void PointPickerView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    widenColumnsToHeadings(*this);
    // Queued, so that editing resumes only after the direct listeners of the reset have run, among
    // them the one that puts in the delete buttons. A direct call would come before them, as this
    // connection is made first.
    connect(model, &QAbstractItemModel::modelReset, this, &PointPickerView::resumeEditing, Qt::QueuedConnection);
}

bool PointPickerView::eventFilter(QObject* watched, QEvent* event) {
    // The delegate has already taken the value and closes the editor with a hint to submit; the key goes no further,
    // where it would press the dialog's default button.
    if (isReturn(event))
        return true;
    return QTreeView::eventFilter(watched, event);
}

// Returns true when the key must go no further. The key that ends an edit sets `m_finishing` and
// still passes, so that the delegate can act on it; each later press is stored until
// `releaseHeldKeys`. When Tab is followed quickly by 7, the 7 is held and typed into the next
// cell. Releases are swallowed in that time and not stored, as only presses are handed on.
bool PointPickerView::holdKey(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (m_finishing) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Stored as a copy, because the event itself does not outlive its delivery.
            m_heldKeys.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, key->key(), key->modifiers(),
                                                             key->text(), key->isAutoRepeat(), key->count()));
        }
        return true;
    }
    if (receiver != this && endsAnEdit(event)) {
        // A number that the cell cannot take is refused in it, with the reason, and the edit goes on.
        if (auto* field = qobject_cast<DecimalField*>(receiver); field && field->refuseWhatItHolds())
            return true;
        m_finishing = true;
        // An editor that goes without an edit ending through `closeEditor`, as when the rows are reset, lets go of
        // what was held.
        connect(
            receiver, &QObject::destroyed, this,
            [this] {
                if (m_finishing && !m_resume)
                    releaseHeldKeys();
            },
            Qt::UniqueConnection);
    }
    return false;
}

void PointPickerView::keyTakenByDelegate(QObject* editor, QEvent* event) {
    // A line whose text the delegate refuses stays open on Return; the keys typed after go on into it.
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    // No editor is going to close in this case, so nothing else would end the holding and the
    // table would go on swallowing keys. With `m_resume` set, `resumeEditing` does the release.
    if (m_finishing && !m_resume && isReturn(event) && line && !line->hasAcceptableInput())
        releaseHeldKeys();
}

// Searches only the viewport's direct children, so the line inside a spin box is not taken for an
// editor of its own. The delete buttons are children too, but of neither kind, and the visibility
// test leaves out a closed editor that still waits for its deletion.
QWidget* PointPickerView::openEditorWidget() const {
    for (QWidget* child : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && (qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QLineEdit*>(child)))
            return child;
    return nullptr;
}

// The flag is cleared and the list emptied first, so that a key handed on is not held again at
// once and new keys have a place to go. With 5, Tab and 7 held, 5 goes into the open cell, Tab
// ends that edit and sets `m_finishing` again, and 7 goes back into the list for the cell after.
void PointPickerView::releaseHeldKeys() {
    m_finishing = false;
    auto held = std::exchange(m_heldKeys, {});
    for (std::size_t index = 0; index < held.size(); ++index) {
        if (m_finishing) { // a key handed on ended this edit too: the rest wait for the next cell
            for (; index < held.size(); ++index)
                m_heldKeys.push_back(std::move(held[index]));
            return;
        }
        // Looked up anew for each key, since the one before may have opened or closed an editor.
        // With none open, the key goes to the table itself.
        QWidget* editor = openEditorWidget();
        QObject* receiver = editor ? static_cast<QObject*>(editor) : this;
        QCoreApplication::sendEvent(receiver, held[index].get());
    }
}

void PointPickerView::keyPressEvent(QKeyEvent* event) {
    if (holdKey(this, event))
        return;
    // Return opens the current cell, and is accepted even when it opens nothing, so that it does
    // not travel on to the dialog.
    if (isReturn(event)) {
        if (state() != EditingState && currentIndex().isValid())
            edit(currentIndex());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Only the Tab and Backtab moves are changed; arrows and the rest keep the tree's own ways.
QModelIndex PointPickerView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious)
        return QTreeView::moveCursor(action, modifiers);
    return neighbourCell(currentIndex(), action == MoveNext);
}

// Numbers the cells row by row, four to a row, and walks round the table to the next one that can
// be edited. With 3 rows there are 12 cells: forward from row 0, column 3 is cell 4, which is row
// 1, column 0; back from cell 0 is cell 11, row 2, column 3. The last step comes back to the
// start, so a sole editable cell is its own neighbour. An empty table gives an invalid index.
QModelIndex PointPickerView::neighbourCell(const QModelIndex& from, bool forward) const {
    const QAbstractItemModel* table = model();
    const int rows = table ? table->rowCount() : 0;
    const int cells = rows * (kLastCoordinateColumn + 1);
    if (cells == 0)
        return {};
    // The delete column counts as column 3, so that a move forward from it goes to the next row.
    // Without a starting cell the walk begins one step outside: forward tries cell 0 first, back
    // the last cell.
    const int start = from.isValid()
                          ? from.row() * (kLastCoordinateColumn + 1) + std::min(from.column(), kLastCoordinateColumn)
                          : (forward ? cells - 1 : 0);
    for (int step = 1; step <= cells; ++step) {
        // The remainder of a negative number is negative or zero in C++, so `cells` is added
        // before the second one.
        const int cell = ((start + (forward ? step : -step)) % cells + cells) % cells;
        const QModelIndex index = table->index(cell / (kLastCoordinateColumn + 1), cell % (kLastCoordinateColumn + 1));
        if (table->flags(index) & Qt::ItemIsEditable)
            return index;
    }
    return {};
}

// The row for a new point has no point behind it and so a negative index; a row without an item
// does not count as one.
bool PointPickerView::isNewPointRow(int row) const {
    const auto* table = qobject_cast<const MatchingPointsModel*>(model());
    const AbstractPointRowItem* item = table ? table->rowItem(table->index(row, 0)) : nullptr;
    return item && item->pointIndex() < 0;
}

void PointPickerView::commitData(QWidget* editor) {
    const QModelIndex edited = currentIndex();
    const bool newRow = isNewPointRow(edited.row());
    // Read before the base class writes the value, while the row is still the edited one. When P1
    // is renamed to P7, the table still says P1, so the name comes from the editor: the rebuilt
    // row will be found under P7.
    QString name = edited.siblingAtColumn(0).data(Qt::EditRole).toString();
    if (edited.column() == 0)
        if (const auto* line = qobject_cast<const QLineEdit*>(editor))
            name = line->text();
    // Typing a name in the new-point row makes no point; a coordinate there makes one under the name shown.
    m_edited = CellAfterEdit{name, newRow && edited.column() == 0, edited.row(), edited.column()};
    QTreeView::commitData(editor);
}

// Return, which submits, goes forward like Tab. With other hints, such as that of Escape, the
// editor just closes and the held keys are let go.
void PointPickerView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool forward = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::SubmitModelCache;
    if (!forward && hint != QAbstractItemDelegate::EditPreviousItem) {
        m_edited.reset();
        QTreeView::closeEditor(editor, hint);
        releaseHeldKeys();
        return;
    }
    // The rows are rebuilt after the edit: the next cell is named now and found once they are.
    const std::optional<CellAfterEdit> committed = std::exchange(m_edited, std::nullopt);
    const QModelIndex edited = committed ? model()->index(committed->row, committed->column) : currentIndex();
    const QModelIndex next = neighbourCell(edited, forward);
    // The hint is withheld from the base class, which would otherwise move on and open the next
    // editor itself, in rows that may be about to go.
    QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!next.isValid())
        return releaseHeldKeys();
    // Within the same row the name noted at the commit counts. An x typed in the new-point row
    // makes a point, so the y to open next is in the row of that name; a name typed there makes
    // none, so the search is for the new-point row again. In another row the name is read from the
    // table.
    if (next.row() == edited.row() && committed)
        m_resume = CellAfterEdit{committed->name, committed->newRow, next.row(), next.column()};
    else
        m_resume = CellAfterEdit{next.siblingAtColumn(0).data(Qt::EditRole).toString(), isNewPointRow(next.row()),
                                 next.row(), next.column()};
    // An edit that changes nothing may bring no reset, so the timer asks as well. Whichever call
    // finds the rows ready takes `m_resume`, and the other then finds it empty.
    QTimer::singleShot(0, this, &PointPickerView::resumeEditing);
}

void PointPickerView::resumeEditing() {
    const auto* table = qobject_cast<const MatchingPointsModel*>(model());
    if (!m_resume || !table || table->rebuildPending())
        return; // the reset of the rows calls again
    const CellAfterEdit cell = *std::exchange(m_resume, std::nullopt);
    // Runs on each way out from here, after `edit` has opened the cell, so that the held keys find
    // the new editor and are not stuck when there is no cell to open.
    const auto release = qScopeGuard([this] { releaseHeldKeys(); });
    // If no row has the name, the old row number serves, limited to the last row: row 5 of a table
    // that now has 4 rows becomes row 3. An empty table gives -1, and so an invalid target. Of
    // several rows with the same name the last one wins.
    int row = std::min(cell.row, table->rowCount() - 1);
    for (int candidate = 0; candidate < table->rowCount(); ++candidate)
        if (cell.newRow
                ? isNewPointRow(candidate)
                : !isNewPointRow(candidate) && table->index(candidate, 0).data(Qt::EditRole).toString() == cell.name)
            row = candidate;
    const QModelIndex target = table->index(row, cell.column);
    if (!target.isValid())
        return;
    setCurrentIndex(target);
    if (table->flags(target) & Qt::ItemIsEditable)
        edit(target);
}

PointPickerWidget::PointPickerWidget(int side, WindowHost& host, PointDataSource& source,
                                     std::shared_ptr<MorvaneGeometryData> projectData,
                                     std::shared_ptr<MorvaneGeometryData> areaData, QWidget* parent)
    : QWidget(parent),
      m_side(side),
      m_host(host),
      m_csHandler(host.csHandler()),
      m_source(source),
      m_projectData(std::move(projectData)),
      m_areaData(std::move(areaData)) {
    m_view = new PointPickerView(side, source, m_areaData);
    m_model = new MatchingPointsModel(side, m_csHandler, source, m_areaData, m_view);
    m_view->setModel(m_model);
    // The selection model is there only once `setModel` has run, so this connection has to come
    // after it.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PointPickerWidget::onSelectionChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PointPickerWidget::addDeleteButtons);
    // A reset drops the selection without a signal of its own.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PointPickerWidget::onSelectionChanged);

    keepRowsInSight(*m_view);
    auto* group = new QGroupBox(side == 1 ? tr("to_points") : tr("from_points"));
    auto* column = new QVBoxLayout(group);
    column->addWidget(makeToolbar());
    column->addWidget(m_view);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    // The resets tell of later rows only; those that the model already has get their buttons here.
    addDeleteButtons();
}

// Adds up what stands above and below the rows: a header of 24, 5 rows of 22, a scroll bar of 14
// and a frame of 1 on both sides make 24 + 110 + 14 + 2 = 150 pixels. The scroll bar is counted
// even while hidden, so that it covers no row when it appears.
void keepRowsInSight(QTreeView& view, int rows) {
    view.setMinimumHeight(view.header()->sizeHint().height() + rows * rowHeight(view) +
                          view.horizontalScrollBar()->sizeHint().height() + 2 * view.frameWidth());
}

QWidget* PointPickerWidget::makeToolbar() {
    auto* toolbar = new QToolBar;
    QAction* fromCad = toolbar->addAction(QIcon(":/icon_camera_parameters_load"), tr("import_points_cad"), this,
                                          &PointPickerWidget::importPointsFromCad);
    auto* menu = new QMenu(toolbar);
    menu->addAction(tr("import_points_file"), this, &PointPickerWidget::importPointsFromFile);
    fromCad->setMenu(menu);
    // A click on the button itself imports from the CAD layers; only its arrow opens the menu with
    // the import from files.
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(fromCad)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    m_exportAction = toolbar->addAction(QIcon(":/icon_camera_parameters_save"), tr("export_points"), this,
                                        &PointPickerWidget::exportPoints);
    const auto updateExport = [this] { m_exportAction->setEnabled(!m_source.points(m_side).empty()); };
    connect(&m_source, &PointDataSource::pointsChanged, this, updateExport);
    // Called once by hand, since the signal tells of later changes only. The action is enabled by
    // any point, valid or not; `exportPoints` makes its own check for a valid one.
    updateExport();

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The invisible form takes up height only when the side has a drawing of its own.
    if (m_areaData)
        row->addWidget(new DummyWidget(makeSpacerForm()));
    row->addStretch(1);
    row->addWidget(toolbar);
    return bar;
}

// No selected row and the new-point row both end as "no point", the latter through its negative
// index.
void PointPickerWidget::onSelectionChanged() {
    const QModelIndexList rows =
        m_view->selectionModel() ? m_view->selectionModel()->selectedRows() : QModelIndexList();
    const AbstractPointRowItem* item = rows.isEmpty() ? nullptr : m_model->rowItem(rows.front());
    const int index = item ? item->pointIndex() : -1;
    if (index < 0)
        Q_EMIT pointSelected(false, {});
    else
        Q_EMIT pointSelected(true, m_source.points(m_side)[std::size_t(index)].name);
}

// The buttons go with the old rows at a reset, so they are made for all rows again. A cell that is
// not enabled gets none.
void PointPickerWidget::addDeleteButtons() {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, kDeleteColumn);
        if (!cell.isValid() || !(m_model->flags(cell) & Qt::ItemIsEnabled))
            continue;
        auto* button = new IconifiedButton(":/icon_delete", ":/icon_delete_hover");
        button->setObjectName(QString("delete_%1").arg(row));
        // The row number is passed on as the index into the source's points, so the model must
        // list them from row 0 in the source's order. It stays right because each reset makes new
        // buttons.
        connect(button, &IconifiedButton::clicked, this, [this, row] { removePointOfRow(row); });
        m_view->setIndexWidget(cell, button);
    }
    m_view->resizeColumnToContents(kDeleteColumn);
}

void PointPickerWidget::removePointOfRow(int row) {
    // The table follows on the next pass of the event loop, so the clicked button lives until its click has ended.
    // The area's drawing follows the source, and so loses the point of that name.
    m_source.removePoint(m_side, std::size_t(row));
}

void PointPickerWidget::addPointsOf(const MorvaneGeometryData& data) {
    m_source.addPoints(m_side, absolutePoints(data));
}

void PointPickerWidget::importPointsFromCad() {
    CADLayerSelectionDialog dialog(*m_projectData, tr("cad_selection_popup_title"), tr("cad_selection_popup_notice"),
                                   tr("select"), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::set<int> layers = dialog.selectedLayers();
    m_source.addPoints(m_side, absolutePoints(*m_projectData, [&](int layer) { return layers.contains(layer); }));
}

// The files must share one ending, because one format, chosen for the first file, reads them all.
// Everything after the first dot of the name is compared, without regard to case: `a.dxf` and
// `b.DXF` go together.
void PointPickerWidget::importPointsFromFile() {
    const QString filter =
        QvExtensionFilter::filterString(true, {FileFormats::dxf, FileFormats::txt, FileFormats::koo, FileFormats::ply});
    const QStringList files =
        QvUtils::getOpenFileNames("geometry_data", this, windowText("load_geometry_data"), {}, filter);
    if (files.isEmpty())
        return;
    const QString suffix = QFileInfo(files.front()).completeSuffix();
    if (!std::ranges::all_of(files, [&](const QString& file) {
            return QFileInfo(file).completeSuffix().compare(suffix, Qt::CaseInsensitive) == 0;
        })) {
        QvUtils::information(this, windowText("load_multiple_formats_error_title"),
                             windowText("load_multiple_formats_error_message"), QvUtils::Ok);
        return;
    }
    if (isDelimitedText(files.front()))
        importDelimitedText(files);
    else
        importWithFormat(files);
}

// Each file has its own dialog, and all of them load into one scratch project, so that the source
// gets the points in a single call.
void PointPickerWidget::importDelimitedText(const QStringList& files) {
    const auto project = std::make_shared<MorvaneProject>();
    for (const QString& file : files) {
        auto* dialog = new LoadGeometryDataDialog(m_host, m_csHandler, project, file, this);
        // With this attribute set, `exec` would delete the dialog before it returns, and
        // `deleteLater` would be called on a dead object.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->exec();
        dialog->deleteLater();
    }
    addPointsOf(*project->geometryData());
}

void PointPickerWidget::importWithFormat(const QStringList& files) {
    LoadSaveFormat<MorvaneGeometryData>::Ptr format;
    LoadSaveDialog dialog(m_csHandler, this);
    try {
        // Sets up the dialog and `format` from the first file; an exception ends the import before
        // the dialog is shown.
        dialog.loadGeometryData(format, files.front());
    } catch (const std::exception& error) {
        QvUtils::warning(this, windowText("load_geometry_data"), QString::fromStdString(error.what()), QvUtils::Ok);
        return;
    }
    if (dialog.exec() != QDialog::Accepted || !format)
        return;
    MorvaneGeometryData::Ptr data;
    QStringList notes;
    QStringList refusals;
    // The work fills these locals by reference, and they are read as soon as `runTask` returns.
    const bool loaded = m_host.runTask(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(windowText("importing_geom"));
        refusals = eachFile(stream->begin(windowText("importing_geom")), files, [&](const QString& file, auto& part) {
            ::loadGeometryData(*format, data, file, part, m_csHandler, &notes);
        });
    });
    // Notes and refused files are shown even if the task did not succeed; points are added only if
    // it did and left data.
    notes << leftOutNotes(refusals, files.size());
    QvUtils::showLoadNotes(this, windowText("load_geometry_data"), notes);
    if (loaded && data)
        addPointsOf(*data);
}

// Writes a scratch project that holds only this side's points, so the real drawing is not touched.
// Without a valid point there is no origin to count from, and it ends before asking for a path.
void PointPickerWidget::exportPoints() {
    MorvaneProject project;
    const auto& points = m_source.points(m_side);
    const auto first = std::ranges::find_if(points, &PointDataSource::Point::valid);
    if (first == points.end())
        return;
    // Offsets from the first point: from an origin at 0 a float has half-metre steps at survey coordinates.
    const Eigen::Vector3d origin = first->position();
    std::vector<MorvaneGeometryData::Point> cadPoints = cadPointsOf(points, origin);
    project.geometryData()->addPoints(std::move(cadPoints), origin);

    const QString filter =
        QvExtensionFilter::filterString(true, {FileFormats::dxf, FileFormats::landxml, FileFormats::kml,
                                               FileFormats::shapefile, FileFormats::txt, FileFormats::koo});
    const QString path =
        QvUtils::getSaveFileName("geom_files", this, windowText("save_geom_as"), {}, m_host.project()->name(), filter);
    if (path.isEmpty())
        return;
    LoadSaveFormat<MorvaneGeometryData>::Ptr format;
    LoadSaveDialog dialog(m_csHandler, this);
    try {
        // Fills `format` for the chosen path; it may throw, and then nothing has been written.
        dialog.saveGeometryData(project, format, path);
    } catch (const std::exception& error) {
        QvUtils::warning(this, windowText("save_geom_as"), QString::fromStdString(error.what()), QvUtils::Ok);
        return;
    }
    if (dialog.exec() != QDialog::Accepted || !format)
        return;
    const MorvaneGeometryData& data = *project.geometryData();
    QStringList notes;
    const bool saved = m_host.runTask(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(windowText("exporting_geom"));
        saveWithFormat(*format, data, path, stream->begin(windowText("exporting_geom")), m_csHandler, &notes);
    });
    // The notes and the file's folder are shown only after a successful save.
    if (!saved)
        return;
    QvUtils::showLoadNotes(this, windowText("save_geom_as"), notes);
    QvUtils::showInExplorer(path);
}
