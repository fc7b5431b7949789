/*
 * Feeds Qt table views from one side's points and from the pair errors, converting coordinates
 * through the display handler whenever a cell is read. An edit of a listed point goes from the
 * model to its row item, which signals a changed copy back; the model hands that to the source,
 * whose `pointsChanged` queues new rows. A coordinate typed into the last row goes to the source
 * directly and ends in the same signal. Row items hold copies of points and their list positions,
 * so a change replaces them instead of updating them. The error table has no row items and reads
 * the source's list directly.
 */
#include "view/popups/registration/matching_points_model.h"

#include "core/files/names.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/cad/geometry_data.h"
#include "view/widgets/controls/icon_buttons.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCoordinateDecimals = 2;
constexpr int kErrorDecimals = 5;
constexpr double kLargeError = 0.1; ///< In the unit of the first axis.
constexpr int kBold = 75;
constexpr int kDeleteColumn = 4;

QFont boldFont() {
    QFont font;
    font.setWeight(kBold);
    return font;
}

double displayed(const CsHandler& handler, int column, double x, double y, double z) {
    return handler.toAxis(column, x, y, z);
}

// The three stored coordinates go in by reference because the display's axis order may differ from
// the stored one: column 1 need not be `x`.
void store(const CsHandler& handler, int column, double value, PointDataSource::Point& point) {
    handler.fromAxis(column, value, point.x, point.y, point.z);
}

QVariant axisHeader(const CsHandler& handler, int section) {
    return QString("%1 [%2]").arg(handler.axisLabel(section), handler.axisUnit(section));
}

} // namespace

QSize deleteButtonSizeHint() {
    return IconifiedButton(":/icon_delete", ":/icon_delete_hover").sizeHint();
}

// The rows

PointRowItem::PointRowItem(const CsHandler& csHandler, const PointDataSource::Point& point, std::size_t index,
                           QSize sizeHint, QObject* parent)
    : AbstractPointRowItem(parent), m_csHandler(csHandler), m_point(point), m_index(index), m_sizeHint(sizeHint) {}

QVariant PointRowItem::data(int column, int role) const {
    // Answered before the column is looked at, so that the cells of a row agree on the height, the
    // delete cell included.
    if (role == Qt::SizeHintRole)
        return m_sizeHint;
    if (role == Qt::ForegroundRole && !m_point.valid)
        return QBrush(Qt::gray);
    if (column == 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_point.name;
        if (role == Qt::FontRole)
            return boldFont();
        return {};
    }
    if (column >= 1 && column <= 3) {
        const double value = displayed(m_csHandler, column, m_point.x, m_point.y, m_point.z);
        if (role == Qt::DisplayRole)
            return plainNumber(value, kCoordinateDecimals);
        // The edit role gives the unrounded value: a coordinate of 12.3456 is displayed with two
        // decimals but handed to an editor in full.
        if (role == Qt::EditRole)
            return value;
    }
    return {};
}

bool PointRowItem::setData(int column, int role, const QVariant& value) {
    if (role != Qt::EditRole || column < 0 || column > 3)
        return false;
    // The edit is made on a copy, and `m_point` keeps the old value. The new one appears when the
    // model rebuilds its rows from the source.
    PointDataSource::Point edited = m_point;
    if (column == 0) {
        edited.name = value.toString();
    } else {
        store(m_csHandler, column, value.toDouble(), edited);
        // A coordinate typed for a name that only the other side had makes the point, as the new-point row does.
        edited.valid = true;
    }
    Q_EMIT dataChanged(m_index, edited);
    return true;
}

Qt::ItemFlags PointRowItem::flags(int column) const {
    if (column == kDeleteColumn)
        return m_point.valid ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsSelectable;
    // A placeholder's name is the other side's: it is renamed there.
    if (column == 0 && !m_point.valid)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

NewPointRowItem::NewPointRowItem(const CsHandler& csHandler, PointDataSource& source, int side,
                                 std::shared_ptr<MorvaneGeometryData> areaData, QObject* parent)
    : AbstractPointRowItem(parent),
      m_csHandler(csHandler),
      m_source(source),
      m_side(side),
      m_areaData(std::move(areaData)) {}

QVariant NewPointRowItem::data(int column, int role) const {
    if (role == Qt::FontRole) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return proposedName();
    if (column >= 1 && column <= 3) {
        if (role == Qt::DisplayRole)
            return plainNumber(0.0, kCoordinateDecimals);
        if (role == Qt::EditRole)
            return 0.0;
    }
    return {};
}

bool NewPointRowItem::setData(int column, int role, const QVariant& value) {
    if (role != Qt::EditRole || column < 0 || column > 3)
        return false;
    if (column == 0) {
        // The name is kept in the drawing's data, not in the source, so no `pointsChanged` follows
        // and the rows are not rebuilt. The cell is refreshed by the `dataChanged` that the model
        // emits after a successful edit.
        m_areaData->setNextPointName(value.toString());
        return true;
    }
    // Straight to the source, in double: the drawing of the area only shows the points.
    PointDataSource::Point point{proposedName(), 0, 0, 0, true};
    store(m_csHandler, column, value.toDouble(), point);
    // The source may still alter the name to keep it free on this side. Its `pointsChanged` only
    // queues the rebuild, so this row item outlives the call.
    m_source.addPoints(m_side, {point});
    return true;
}

// A name the user chose is returned even if the table lists it, which lets a new point fill a
// placeholder on purpose. Otherwise listed names are skipped, placeholders included, so that a new
// point does not pair by accident with one on the other side.
QString NewPointRowItem::proposedName() const {
    QString name = m_areaData->nextPointName();
    if (m_areaData->hasChosenNextPointName())
        return name;
    // The drawing knows only this side's points; the rows above also list the other side's names.
    const auto& listed = m_source.points(m_side);
    const auto isListed = [&](const QString& candidate) {
        return std::ranges::any_of(listed,
                                   [&](const PointDataSource::Point& point) { return point.name == candidate; });
    };
    // The bound ends the search even if the numbering came back to an earlier name. With n listed
    // names it takes at most n + 1 steps, enough to get past n different names: if the drawing
    // proposes P3, the numbering goes on to P4 and P5, and the table lists P3 and P4, the result
    // is P5 after two steps.
    for (std::size_t tries = 0; isListed(name) && tries <= listed.size(); ++tries)
        name = QvUtils::nextNumberedName(name);
    return name;
}

Qt::ItemFlags NewPointRowItem::flags(int column) const {
    if (column == kDeleteColumn)
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// The points of a side

MatchingPointsModel::MatchingPointsModel(int side, const CsHandler& csHandler, PointDataSource& source,
                                         std::shared_ptr<MorvaneGeometryData> areaData, QObject* parent)
    : QAbstractTableModel(parent),
      m_side(side),
      m_csHandler(csHandler),
      m_source(source),
      m_areaData(std::move(areaData)),
      m_rowSizeHint(deleteButtonSizeHint()) {
    // The first fill is done at once, so the table has its rows before a view is attached. It
    // passes `m_rowSizeHint` on to the rows, which must therefore be set by then.
    rebuildRows();
    connect(&source, &PointDataSource::pointsChanged, this, &MatchingPointsModel::scheduleRebuild);
    connect(&csHandler, &CsHandler::changed, this, [this] {
        // The titles contain axis labels and units, so they change with the handler as well as the
        // cells.
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, kDeleteColumn);
        scheduleRebuild();
    });
}

MatchingPointsModel::~MatchingPointsModel() {
    // The rows are created without a parent, so the model owns them. Rows dropped by a rebuild are
    // no longer in `m_rows` and are not deleted twice.
    qDeleteAll(m_rows);
}

QModelIndex MatchingPointsModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, m_rows[std::size_t(row)]);
}

int MatchingPointsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MatchingPointsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 5;
}

AbstractPointRowItem* MatchingPointsModel::rowItem(const QModelIndex& index) const {
    // An index of another model, such as a proxy in front of this one, is refused, since its row
    // number would pick the wrong item here.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return nullptr;
    return m_rows[std::size_t(index.row())];
}

QVariant MatchingPointsModel::data(const QModelIndex& index, int role) const {
    const AbstractPointRowItem* item = rowItem(index);
    return item ? item->data(index.column(), role) : QVariant();
}

bool MatchingPointsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    AbstractPointRowItem* item = rowItem(index);
    // A refused edit falls through to the base class, which changes nothing and returns false.
    if (!item || !item->setData(index.column(), role, value))
        return QAbstractTableModel::setData(index, value, role);
    // `index` still fits the rows here, although the edit may have changed the source, because the
    // rebuild waits for the event loop.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags MatchingPointsModel::flags(const QModelIndex& index) const {
    const AbstractPointRowItem* item = rowItem(index);
    return item ? item->flags(index.column()) : Qt::NoItemFlags;
}

QVariant MatchingPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QCoreApplication::translate("MatchingPointsModel", "id");
    if (section >= 1 && section <= 3)
        return axisHeader(m_csHandler, section);
    return {};
}

void MatchingPointsModel::scheduleRebuild() {
    // Several changes before the next pass of the event loop lead to one rebuild: the first sets
    // the flag and starts the timer, the later ones return here.
    if (std::exchange(m_rebuildQueued, true))
        return;
    // With `this` as context, Qt drops the call if the model is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change made by a listener of the reset queues
        // another one instead of being lost.
        m_rebuildQueued = false;
        rebuildRows();
    });
}

void MatchingPointsModel::rebuildRows() {
    beginResetModel();
    // Deleted later: a view may still hand out indices into the old rows until the reset has reached it.
    for (AbstractPointRowItem* row : m_rows)
        row->deleteLater();
    m_rows.clear();
    const auto& points = m_source.points(m_side);
    // Point rows come first and in list order, so a table row number is also the index in the
    // source's list; the row for new points must stay last. The stored index holds until the list
    // changes again, a span that `rebuildPending` makes visible.
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto* row = new PointRowItem(m_csHandler, points[i], i, m_rowSizeHint);
        connect(row, &AbstractPointRowItem::dataChanged, this, &MatchingPointsModel::onRowEdited);
        m_rows.push_back(row);
    }
    if (m_areaData)
        m_rows.push_back(new NewPointRowItem(m_csHandler, m_source, m_side, m_areaData));
    endResetModel();
}

void MatchingPointsModel::onRowEdited(std::size_t index, const PointDataSource::Point& point) {
    if (index < m_source.points(m_side).size())
        m_source.replacePoint(m_side, index, point);
}

// The errors

PointErrorModel::PointErrorModel(const CsHandler& csHandler, PointDataSource& source, QObject* parent)
    : QAbstractTableModel(parent), m_csHandler(csHandler), m_source(source), m_rowSizeHint(deleteButtonSizeHint()) {
    // Unlike the points table, this one resets within the signal: it has no row items to delete.
    // The source has already replaced its error list by then, so the empty reset just makes views
    // read it again.
    connect(&source, &PointDataSource::errorChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&csHandler, &CsHandler::changed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int PointErrorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_source.errors().size());
}

int PointErrorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PointErrorModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::SizeHintRole)
        return m_rowSizeHint;
    const PointDataSource::Point& entry = m_source.errors()[std::size_t(index.row())];
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return entry.name;
        if (role == Qt::FontRole)
            return boldFont();
        return {};
    }
    if (index.column() != 1)
        return {};
    // `entry` holds a residual, not a position. Its parts are converted to display axes before the
    // length is taken, so the limit applies in displayed units: parts of 0.03, 0.04 and 0.12 give
    // 0.13, which is above 0.1 and shows red.
    const double e1 = m_csHandler.toAxis1(entry.x, entry.y);
    const double e2 = m_csHandler.toAxis2(entry.x, entry.y);
    const double e3 = m_csHandler.toAxis3(entry.x, entry.y, entry.z);
    const double error = std::sqrt(e1 * e1 + e2 * e2 + e3 * e3);
    switch (role) {
    case Qt::DisplayRole:
        return plainNumber(error, kErrorDecimals);
    case Qt::ForegroundRole:
        return error > kLargeError ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::ToolTipRole:
        // The six texts go into one `arg` call, which fills all places in a single pass; in
        // chained calls, a percent sign and digit inside a label could be taken for a place.
        return QString("%1: %2, %3: %4, %5: %6")
            .arg(m_csHandler.axisLabel(1), plainNumber(e1, kErrorDecimals), m_csHandler.axisLabel(2),
                 plainNumber(e2, kErrorDecimals), m_csHandler.axisLabel(3), plainNumber(e3, kErrorDecimals));
    default:
        return {};
    }
}

Qt::ItemFlags PointErrorModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A name without a pair has zero residuals and would read like a perfect fit; disabling its
    // row sets it apart.
    if (index.isValid() && index.row() < rowCount())
        flags.setFlag(Qt::ItemIsEnabled, m_source.errors()[std::size_t(index.row())].valid);
    return flags;
}

QVariant PointErrorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QCoreApplication::translate("PointErrorModel", "id");
    if (section == 1)
        return QString("%1 [%2]").arg(QCoreApplication::translate("PointErrorModel", "3D error"),
                                      m_csHandler.axisUnit(1));
    return {};
}
