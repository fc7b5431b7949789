#include "view/popups/registration/registration_reports.h"

#include "core/files/file_error.h"
#include "core/files/file_replacement.h"
#include "core/text.h"
#include "crs/cs_handler.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kResolution = 100;
constexpr double kMarginMillimetres = 15;
constexpr double kLineSpacing = 1.1;
constexpr int kDecimals = 4;
/// Of the linear part of a matrix: an error of 5e-13 in each entry moves a point at a northing of 10,000 km by
/// 0.02 mm, so the printed matrix gives the transform to well within a millimetre at map coordinates.
constexpr int kLinearDecimals = 12;
/// Of the translation, in metres.
constexpr int kTranslationDecimals = 6;
const char* const kDateFormat = "ddd MMMM d yyyy";
constexpr int kWrapping = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QString text(const char* key) {
    return QCoreApplication::translate("RegistrationReports", key);
}

QFont font(const QString& family, int points, bool bold = false) {
    QFont made(family, points);
    made.setBold(bold);
    // Where the family is not installed, the nearest of the same kind stands in.
    made.setStyleHint(family == "Courier New" ? QFont::TypeWriter : QFont::SansSerif);
    return made;
}

/// Lines from the top of the page down, on a new page when one is full. A line wider than the page goes on over as
/// many as it needs: a title in a language of long words would otherwise run off the page.
class PageWriter {
public:
    PageWriter(QPrinter& printer, QPainter& painter) : m_printer(printer), m_painter(painter) {}

    void line(const QString& line, const QFont& font) {
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, &m_printer);
        const QRect page = m_printer.pageLayout().paintRectPixels(kResolution);
        const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, page.width(), page.height()), kWrapping, line);
        const int lines = std::max(1, int(std::lround(wrapped.height() / metrics.lineSpacing())));
        const double height = metrics.height() * kLineSpacing + (lines - 1) * metrics.lineSpacing();
        if (m_y + height > page.height() && m_y > 0) {
            m_printer.newPage();
            m_y = 0;
        }
        m_painter.drawText(QRectF(0, m_y, page.width(), height), kWrapping, line);
        m_y += height;
    }

    void gap(const QFont& font) { m_y += QFontMetricsF(font, &m_printer).height(); }

private:
    QPrinter& m_printer;
    QPainter& m_painter;
    double m_y = 0;
};

/// Prints into a file beside `path` and gives it that name once it is complete, so that a failure leaves an earlier
/// report as it was.
void printPdf(const QString& path, const std::function<void(PageWriter&)>& draw) {
    FileReplacement replacement(path);
    const QString partial = replacement.temporaryPath();
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(kResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter);
        printer.setOutputFileName(partial);
        errno = 0;
        QPainter painter;
        if (!painter.begin(&printer))
            throw FileError(FileReason::kWrite).atFile(path, errno);
        PageWriter writer(printer, painter);
        draw(writer);
        if (!painter.end())
            throw FileError(FileReason::kWrite).atFile(path, errno);
    }
    // The printer says nothing of a file that it could not write, but its reason is left in `errno`.
    if (!QFileInfo(partial).isFile() || QFileInfo(partial).size() == 0)
        throw FileError(FileReason::kWrite).atFile(path, errno);
    if (!replacement.commit())
        throw FileError(FileReason::kWrite).atFile(path, replacement.errorNumber());
}

QString today() {
    return QLocale().toString(QDate::currentDate(), kDateFormat);
}

QString number(double value, int decimals = kDecimals) {
    return plainNumber(value, decimals);
}

/// The figures of one line of the point list, as printed: in the unit of the first axis, rounded to the decimals.
struct PairErrorRow {
    double error = 0;
    std::array<double, 3> axes{};
};

double printed(double value) {
    const double step = std::pow(10.0, kDecimals);
    return std::round(value * step) / step;
}

std::vector<PairErrorRow> pairErrorRows(const CsHandler& csHandler, const Eigen::Matrix3Xd& residuals) {
    const double factor = csHandler.axis(1).unitFactor;
    std::vector<PairErrorRow> rows;
    for (Eigen::Index k = 0; k < residuals.cols(); ++k) {
        const Eigen::Vector3d error = residuals.col(k);
        rows.push_back({printed(error.norm() / factor),
                        {printed(std::abs(csHandler.toAxis1(error.x(), error.y()))),
                         printed(std::abs(csHandler.toAxis2(error.x(), error.y()))),
                         printed(std::abs(csHandler.toAxis3(error.x(), error.y(), error.z())))}});
    }
    return rows;
}

/// The means of the lines shown, so that a reader who adds them up finds the figure above them. No line gives 0.
PairErrorRow meanOf(const std::vector<PairErrorRow>& rows) {
    PairErrorRow mean;
    for (const PairErrorRow& row : rows) {
        mean.error += row.error;
        for (std::size_t axis = 0; axis < mean.axes.size(); ++axis)
            mean.axes[axis] += row.axes[axis];
    }
    if (rows.empty())
        return mean;
    mean.error /= double(rows.size());
    for (double& axis : mean.axes)
        axis /= double(rows.size());
    return mean;
}

} // namespace

void printAutomaticRegistrationReport(const QString& path, const std::vector<RegisteredCloud>& results,
                                      const QString& projectName) {
    if (results.size() < 2)
        return;
    Q_UNUSED(projectName)
    printPdf(path, [&](PageWriter& page) {
        const QFont body = font("Arial", 10);
        const QFont heading = font("Arial", 12);
        page.line(text("Automatic registration report"), font("Arial", 28, true));
        page.line(today(), font("Arial", 18, true));
        page.gap(heading);
        page.line(text("%1 clouds have been registered:").arg(results.size()), heading);
        for (const RegisteredCloud& result : results)
            page.line(result.cloud->name(), body);
        page.gap(heading);
        page.line(text("Registration sequence in readble form:"), heading);
        for (std::size_t i = 1; i < results.size(); ++i)
            page.line(text("Cloud %1 is preregistered on cloud %2.")
                          .arg(results[i].cloud->name(), results.front().cloud->name()),
                      body);
        page.gap(heading);
        page.line(text("Transformation matrices:"), heading);
        const QFont fixed = font("Courier New", 10);
        for (std::size_t i = 1; i < results.size(); ++i) {
            page.line(results[i].cloud->name(), body);
            const Eigen::Matrix4d& matrix = results[i].transform;
            for (int row = 0; row < 4; ++row)
                page.line(QString("%1 %2 %3 %4")
                              .arg(number(matrix(row, 0), kLinearDecimals), number(matrix(row, 1), kLinearDecimals),
                                   number(matrix(row, 2), kLinearDecimals),
                                   number(matrix(row, 3), row < 3 ? kTranslationDecimals : kLinearDecimals)),
                          fixed);
            page.gap(body);
        }
    });
}

void printPointListRegistrationReport(const QString& path, const CsHandler& csHandler, const QString& sourceName,
                                      const Eigen::Matrix4d& transformation, const QStringList& names,
                                      const Eigen::Matrix3Xd& residuals, const QString& projectName) {
    Q_UNUSED(sourceName)
    Q_UNUSED(transformation)
    const QString unit = csHandler.axisUnit(1);
    const Eigen::Index pairs = std::min<Eigen::Index>(residuals.cols(), names.size());
    const std::vector<PairErrorRow> rows = pairErrorRows(csHandler, residuals.leftCols(pairs));
    const PairErrorRow means = meanOf(rows);

    printPdf(path, [&](PageWriter& page) {
        const QFont body = font("Arial", 12);
        page.line(text("Point list registration report"), font("Arial", 28, true));
        page.line(text("Project: %1").arg(projectName), font("Arial", 20, true));
        page.line(today(), font("Arial", 18, true));
        page.gap(body);
        // The texts keep their places for the units, which the numbers now carry.
        page.line(text("Mean registration error %1%2").arg(numberWithUnit(number(means.error), unit), QString()), body);
        page.line(text("Mean target registration error components %1%2, %3%4, %5%6")
                      .arg(numberWithUnit(number(means.axes[0]), csHandler.axisUnit(1)), QString(),
                           numberWithUnit(number(means.axes[1]), csHandler.axisUnit(2)), QString(),
                           numberWithUnit(number(means.axes[2]), csHandler.axisUnit(3)), QString()),
                  body);
        page.line(text("%1 correspondences found.").arg(pairs), body);
        page.gap(body);
        page.line(text("Point ID, 3D error, X error, Y error, Z error"), body);
        for (std::size_t k = 0; k < rows.size(); ++k)
            page.line(QString("%1, %2, %3, %4, %5")
                          .arg(names[int(k)], numberWithUnit(number(rows[k].error), unit),
                               numberWithUnit(number(rows[k].axes[0]), unit),
                               numberWithUnit(number(rows[k].axes[1]), unit),
                               numberWithUnit(number(rows[k].axes[2]), unit)),
                      body);
    });
}
