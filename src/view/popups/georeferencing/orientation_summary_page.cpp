#include "view/popups/georeferencing/orientation_summary_page.h"

#include "core/text.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "orientation/georeferencing/orientation.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

/// The width at which `table` shows every column at the width it was given, with room for a vertical scroll bar. A last
/// column that stretches counts at the width of its heading or its cells, not at the width it was stretched to.
int neededWidth(const QTableWidget& table) {
    const QHeaderView& header = *table.horizontalHeader();
    const QAbstractItemView& cells = table;
    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    if (!table.verticalHeader()->isHidden())
        width += table.verticalHeader()->sizeHint().width();
    for (int column = 0; column < table.columnCount(); ++column) {
        const bool stretched = header.stretchLastSection() && column == table.columnCount() - 1;
        width += stretched ? std::max(cells.sizeHintForColumn(column), header.sectionSizeHint(column))
                           : table.columnWidth(column);
    }
    return width;
}

/// The table's figures, in thousandths of the unit shown (millimetres where it is the metre).
constexpr int kDecimals = 3;

} // namespace

QvOrientationSummaryPage::QvOrientationSummaryPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                                   QWidget* parent)
    : OrientationWizardPage(host, std::move(orientation), parent) {
    setAutoFillBackground(true);
    setTitle(tr("orientation_summary"));
    m_table = new QTableWidget;
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_marks = new QTableWidget;
    m_marks->setObjectName("markTable");
    m_marks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_marks->verticalHeader()->hide();
    m_error = new QLabel;
    m_error->setWordWrap(true);
    m_error->setStyleSheet("QLabel { color: red; }");
    m_error->hide();
    m_rms = new QLabel;
    m_rms->setWordWrap(true);
    m_warnings = new QLabel;
    m_warnings->setWordWrap(true);
    m_warnings->setStyleSheet("QLabel { color: #b35900; }");
    m_warnings->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("estimated_error")));
    auto* sign = new QLabel(tr("residual_sign"));
    sign->setWordWrap(true);
    layout->addWidget(sign);
    m_tables = new QHBoxLayout;
    m_tables->addWidget(m_table, 3);
    m_tables->addWidget(m_marks, 2);
    layout->addLayout(m_tables);
    layout->addWidget(m_rms);
    layout->addWidget(m_warnings);
    layout->addWidget(m_error);
}

void QvOrientationSummaryPage::initializePage() {
    m_adjusted = false;
    bool stopped = false;
    const auto adjusted = m_host.run(true, [this, &stopped](MorOutStream* stream) {
        try {
            return m_orientation->adjust(stream->begin(tr("progress_title")));
        } catch (const StopError&) {
            stopped = true;
            throw;
        }
    });
    m_adjusted = adjusted.value_or(false);
    if (adjusted && !*adjusted)
        m_error->setText(m_orientation->adjustmentError(m_handler->axis(1).unitFactor, m_handler->axisUnit(1)));
    else if (!adjusted)
        m_error->setText(tr("adjustment_failed"));
    // The progress dialog has said that the user stopped it, which is no failure.
    m_error->setVisible(!m_adjusted && !stopped);
    if (isCameraModelOveradjusted(*m_orientation->bundle()))
        QvUtils::warning(this, tr("orientation_summary"), tr("camera_model_overadjusted"));
    fillTable();
    fillMarkTable();
    showRms();
    const QStringList warnings =
        m_adjusted ? m_orientation->adjustmentWarnings(m_handler->axis(1).unitFactor, m_handler->axisUnit(1))
                   : QStringList();
    m_warnings->setText(warnings.join('\n'));
    m_warnings->setVisible(!warnings.isEmpty());
    Q_EMIT completeChanged();
}

void QvOrientationSummaryPage::shareWidthByNeed() {
    // Shared by the widths of their columns, taken before the words of marks that were not used widen any, so that
    // where the page has room for both tables each shows its figures and headings whole. The marks' table, the
    // narrower, is given its width at least: the points' table, wider than a laptop's page in some coordinate systems
    // and languages, scrolls rather than the few columns of the marks. Long names of photographs could ask for more
    // than a screen holds, so the least is at most two thirds of the screen.
    const int marks = neededWidth(*m_marks);
    m_tables->setStretch(0, neededWidth(*m_table));
    m_tables->setStretch(1, marks);
    const QScreen* shown = screen();
    m_marks->setMinimumWidth(shown ? std::min(marks, 2 * shown->availableGeometry().width() / 3) : marks);
}

void QvOrientationSummaryPage::showRms() {
    m_rms->setVisible(m_adjusted);
    if (!m_adjusted)
        return;
    const GcpResidualSummary summary =
        summarizeResiduals(m_orientation->groundControlPointPriors(), m_orientation->groundControlPoints());
    const auto length = [this](double value, int axis) {
        return plainNumber(value / m_handler->axis(axis).unitFactor, 3) + ' ' + m_handler->axisUnit(axis);
    };
    const auto line = [&](const char* key, const ResidualRms& rms) {
        return tr(key).arg(QLocale().toString(qulonglong(rms.count)), length(rms.plan, 1), length(rms.height, 3),
                           length(rms.total, 1));
    };
    QStringList lines{line("rms_gcps", summary.gcps)};
    if (summary.validation.count > 0)
        lines << line("rms_validation", summary.validation);
    m_rms->setText(lines.join('\n'));
}

void QvOrientationSummaryPage::fillTable() {
    m_table->clear();
    m_table->clearSpans();
    const auto& priors = m_orientation->groundControlPointPriors();
    const auto& estimates = m_orientation->groundControlPoints();
    constexpr int kColumns = 5;
    m_table->setColumnCount(kColumns);
    m_table->setRowCount(int(priors.size()));
    QStringList names;
    QFont bold;
    bold.setWeight(QFont::Bold);
    const QBrush validation = QApplication::palette().brush(QPalette::Current, QPalette::AlternateBase);
    // After a good adjustment, those that it could not use; else those that the marks show once.
    const std::vector<OneMarkPoint> once =
        m_adjusted ? m_orientation->adjustedOneMarkPoints() : m_orientation->oneMarkPoints();
    std::vector<std::pair<int, QString>> spanned;
    int row = 0;
    for (const auto& [gcpId, prior] : priors) {
        names << prior.name;
        std::array<QString, kColumns> texts;
        texts.fill(tr("n_a"));
        const auto onlyMark = std::ranges::find(once, gcpId, &OneMarkPoint::gcpId);
        // Only an adjustment of this job puts the estimates in the frame of the surveyed positions.
        const auto estimate = estimates.find(gcpId);
        const bool located = m_adjusted && estimate != estimates.end() && estimate->second.position.allFinite();
        const auto accuracy = m_orientation->accuracies().find(gcpId);
        const bool accurate = m_adjusted && accuracy != m_orientation->accuracies().end();
        const double unitFactor = m_handler->axis(1).unitFactor;
        const double total = located ? (prior.position - estimate->second.position).norm() / unitFactor : 0;
        const double shownAccuracy = accurate ? accuracy->second / unitFactor : 0;
        // The warnings compare these two: a total beyond the accuracy reads so.
        const int decimals = located && accurate ? residualDecimals(total, shownAccuracy, kDecimals) : kDecimals;
        if (located) {
            const Eigen::Vector3d d = prior.position - estimate->second.position;
            const double values[] = {m_handler->toAxis1(d.x(), d.y()), m_handler->toAxis2(d.x(), d.y()),
                                     m_handler->toAxis3(d.x(), d.y(), d.z())};
            for (int column = 0; column < 3; ++column)
                texts[column] = plainNumber(values[column], kDecimals);
            texts[3] = plainNumber(total, decimals);
        }
        if (accurate)
            texts[4] = plainNumber(shownAccuracy, decimals);
        if (onlyMark != once.end()) {
            spanned.emplace_back(
                row, tr("marked_once")
                         .arg(QFileInfo(m_orientation->bundle()->views.at(onlyMark->viewId).image_path).fileName()));
            texts[0].clear();
            m_table->setSpan(row, 0, 1, 4);
        }
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            if (column == 3)
                item->setFont(bold);
            if (prior.control)
                item->setBackground(validation);
            m_table->setItem(row, column, item);
        }
        ++row;
    }
    const auto header = [this](const QString& label, int unitAxis) {
        return QString("%1 [%2]").arg(label, m_handler->axisUnit(unitAxis));
    };
    m_table->setVerticalHeaderLabels(names);
    m_table->setHorizontalHeaderLabels({header(m_handler->axisLabel(1), 1), header(m_handler->axisLabel(2), 2),
                                        header(m_handler->axisLabel(3), 3), header(tr("total"), 1),
                                        header(tr("accuracy"), 1)});
    // The headings name the axes as long as the coordinate system and the language make them.
    m_table->resizeColumnsToContents();
    const int least = m_table->horizontalHeader()->defaultSectionSize();
    for (int column = 0; column < kColumns; ++column)
        m_table->setColumnWidth(column, std::max(least, m_table->columnWidth(column)));
    showAcrossFigures(spanned);
}

void QvOrientationSummaryPage::showAcrossFigures(const std::vector<std::pair<int, QString>>& rows) {
    // Set after the columns took the widths of the figures, which the words would otherwise widen; a text too long for
    // the columns that it covers is shown whole in its tooltip.
    for (const auto& [row, text] : rows) {
        m_table->item(row, 0)->setText(text);
        m_table->item(row, 0)->setToolTip(text);
    }
}

void QvOrientationSummaryPage::fillMarkTable() {
    const std::vector<MarkResidual> marks = m_orientation->markResiduals();
    m_marks->clear();
    m_marks->setColumnCount(3);
    m_marks->setRowCount(int(marks.size()));
    m_marks->setHorizontalHeaderLabels({tr("mark_point"), tr("mark_photograph"), tr("mark_residual")});
    m_marks->horizontalHeaderItem(2)->setToolTip(tr("mark_residual_tip"));
    const Bundle& scene = *m_orientation->bundle();
    std::vector<std::pair<int, QString>> sentences;
    for (int row = 0; const MarkResidual& mark : marks) {
        QString texts[] = {m_orientation->groundControlPointPriors().at(mark.gcpId).name,
                           QFileInfo(scene.views.at(mark.viewId).image_path).fileName(), markResidualText(mark)};
        const bool used = mark.enabled && mark.sight != PointSight::TooFewMarks && mark.sight != PointSight::NotLocated;
        if (!used)
            sentences.emplace_back(row, std::exchange(texts[2], QString()));
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!used)
                item->setForeground(QColor(0xb3, 0x59, 0x00));
            m_marks->setItem(row, column, item);
        }
        ++row;
    }
    // The columns take the widths of the names and the figures, and the last one the room that is left: the words of
    // a mark that was not used would otherwise widen it until the figures lie beyond the table's right edge. Such words
    // are shortened where they have too little room, and shown whole in their tooltip.
    m_marks->resizeColumnsToContents();
    shareWidthByNeed();
    m_marks->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [row, text] : sentences) {
        QTableWidgetItem& item = *m_marks->item(row, 2);
        item.setText(text);
        item.setToolTip(text);
        item.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}
