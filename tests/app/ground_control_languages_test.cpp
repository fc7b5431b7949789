// Ground control on the beach as a surveyor in Turkey or in the Czech Republic meets it: a list written by a field
// controller in the language's own code page, with a header line, codes, decimal commas and lines that end in CR alone,
// one point surveyed 1.5 m off, one marked in a single photograph, and a mark placed on another point's target. What
// the wizard, the images tab and the report say is read back in the language. Takes minutes: run it with
// TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1 set.
#include "core/settings/languages.h"
#include "main_road_fixture.h"
#include "report/project_report.h"
#include "support/common/docx_reader.h"
#include "support/gui/dialogs.h"
#include "support/view/gcp_marking.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/tabs/images/images_tab.h"

#include "io/importers/generic_gcp_importer.h"
#include "project/project.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCodec>
#include <QTreeView>
#include <QWizard>

#include <iostream>

using namespace support;
using namespace std::chrono_literals;

namespace {

// One instance of the suite. codePage has to be a name that QTextCodec knows, as codecForName
// returns null for any other, and header needs six fields to match the six that each row has.
struct Language {
    // Picks the translation file, "tr" giving i18n_tr.qm, and also ends the screenshots' names and
    // names the test instance, so it may hold only characters that GoogleTest accepts in a test
    // name.
    QString folder;
    QByteArray codePage;
    // Start of each point's name. Its letters outside ASCII make a wrong decoding visible, since
    // the names read back would then differ from those written.
    QString pointName;
    QString header;
};

// Helpers that write a control file from landmarks of the opened project and bring it in through
// the real dialogs. A point is known throughout by its index in the landmark list: index 2 is
// shifted, index 3 gets one mark, and index 1 gets the misplaced one.
class GroundControlInLanguages : public MainRoad, public testing::WithParamInterface<Language> {
protected:
    // Looks the key up in the translation that is loaded at the moment of the call, so it has to
    // run after the language is loaded; without an entry Qt hands back the key itself.
    static QString t(const char* context, const char* key) { return QCoreApplication::translate(context, key); }

    // The call needs its namespace, because inside the class the plain name finds this member
    // first. Five directions are asked for, and the test relies on getting a point at index 4.
    std::vector<std::uint64_t> controlLandmarks() const {
        return support::controlLandmarks(*window->project()->imageSet()->bundle(),
                                         {Eigen::Vector2d(1, 1), {1, -1}, {-1, 1}, {-1, -1}, {1, 0}});
    }

    // Indices count from 0 and names from 1: for Turkish, name(2) is "Nokta_Işık_3".
    QString name(std::size_t index) const { return GetParam().pointName + QString::number(index + 1); }

    /// "Name;Code;E;N;H;Accuracy" with a header, decimal commas, CR line ends, in the language's code page.
    QString writeControlFile(const std::vector<std::uint64_t>& landmarks) const {
        const Bundle& scene = *window->project()->imageSet()->bundle();
        QString lines = GetParam().header + "\r";
        for (std::size_t index = 0; index < landmarks.size(); ++index) {
            Eigen::Vector3d position = scene.landmarks.at(landmarks[index]).position;
            // The third point alone is moved, by 1.5 m along x, which goes into the easting
            // column. Its marks stay at the landmark's true pixels, so the list and the
            // photographs disagree about it.
            if (index == 2)
                position.x() += 1.5;
            // QString::number writes a point whatever the locale is, so the decimal comma is put
            // in by hand: 1234.5678 becomes "1234,568".
            const auto number = [](double value) { return QString::number(value, 'f', 3).replace('.', ','); };
            // Odd indices, points 2 and 4, state an accuracy. The others leave the field empty, so
            // their lines end in a semicolon right before the CR and the importer meets both
            // forms.
            const QString accuracy = index % 2 ? QString("0,03") : QString();
            lines += QString("%1;KZN;%2;%3;%4;%5\r")
                         .arg(name(index), number(position.x()), number(position.y()), number(position.z()), accuracy);
        }
        const QString path = folder.filePath("gcps.txt");
        QFile file(path);
        const QByteArray bytes = QTextCodec::codecForName(GetParam().codePage)->fromUnicode(lines);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // The file is flushed and closed when it goes out of scope on return, before the importer
        // opens the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    // Finds the entry by the column type stored with it and not by its text, so the same code
    // works in each language; the text is then used just to pick the entry as a user would.
    static void chooseColumn(QComboBox& combo, GenericGcpImporter::GcpColumnType type) {
        // Entries without a stored type are ruled out by canConvert. Without that check value()
        // would give them a default type, the enumeration's zero, which could pass for the one
        // that is sought.
        for (int index = 0; index < combo.count(); ++index)
            if (combo.itemData(index).canConvert<GenericGcpImporter::GcpColumnType>() &&
                combo.itemData(index).value<GenericGcpImporter::GcpColumnType>() == type) {
                chooseEntry(combo, combo.itemText(index));
                return;
            }
        ADD_FAILURE() << "no column of type " << int(type);
    }

    // Prints a model with its tooltips in braces, for someone to read the wording in the test's
    // output. It checks nothing itself.
    static void dump(const QString& title, const QAbstractItemModel& model) {
        std::cout << "== " << title.toStdString() << '\n';
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column)
            headers << model.headerData(column, Qt::Horizontal).toString() + " {" +
                           model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString() + "}";
        std::cout << headers.join(" | ").toStdString() << '\n';
        // A std::function and not a plain auto lambda, because the body calls itself by name.
        std::function<void(const QModelIndex&, int)> rows = [&](const QModelIndex& parent, int depth) {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                QStringList cells;
                for (int column = 0; column < model.columnCount(parent); ++column) {
                    const QModelIndex index = model.index(row, column, parent);
                    QString cell = index.data().toString();
                    if (const QString tip = index.data(Qt::ToolTipRole).toString(); !tip.isEmpty())
                        cell += " {" + tip + "}";
                    cells << cell;
                }
                std::cout << std::string(depth * 2, ' ') << model.headerData(row, Qt::Vertical).toString().toStdString()
                          << ": " << cells.join(" | ").toStdString() << '\n';
                // Stops after three levels, depths 0 to 2. Children are looked up under column 0,
                // where Qt's tree models keep them by convention.
                if (depth < 2)
                    rows(model.index(row, 0, parent), depth + 1);
            }
        };
        rows({}, 0);
        // Flushed at once, so that the text is already out if a later step brings the process
        // down.
        std::cout << std::flush;
    }

    // Both handlers are set up before the menu entry is chosen, because the dialogs open and have
    // to be answered within that call; the check after it relies on this.
    void importControlFile(const QString& file) {
        const auto import = expectDialog<LoadGcpDialog>([&](LoadGcpDialog& dialog) {
            browse(dialog, file);
            // Set before the columns, whose numbers below count the fields between semicolons. The
            // commas in this file are decimal signs and must not split a field.
            chooseEntry(dialog.delimiterComboBox(), t("LoadDsvDialog", "Semi-colon [;]"));
            chooseSource(dialog, "EPSG:32615");
            using enum GenericGcpImporter::GcpColumnType;
            // Column numbers count from 0. Column 1, the "KZN" code, is left without a type on
            // purpose of the data: it is a field that the import has to pass over.
            const std::pair<int, GenericGcpImporter::GcpColumnType> columns[] = {
                {0, NAME}, {2, EASTING}, {3, NORTHING}, {4, ELEVATION}, {5, ACCURACY}};
            for (const auto& [column, type] : columns)
                chooseColumn(*dialog.columnCombo(column), type);
            screenshot(dialog, "gcp_import_" + GetParam().folder);
            for (const QString& text : cutTextsOnShow(dialog))
                std::cout << "CUT import: " << text.toStdString() << '\n';
            clickOn(dialog.importPushButton());
        });
        // Answers whatever else opens during the import, each kind in its own way, so that no
        // unforeseen modal dialog holds the test up. What it shows is printed and photographed
        // first.
        const AnyDialogs messages([&](QDialog& dialog) {
            // Static, so the number goes on from one dialog to the next and from one language to
            // the next: if Turkish shows two dialogs, the first Czech picture ends in 3.
            static int count = 0;
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                std::cout << "MESSAGE: " << box->text().toStdString() << "\n  " << box->informativeText().toStdString()
                          << "\n  " << box->detailedText().toStdString() << std::endl;
            screenshot(dialog, QString("gcp_message_%1_%2").arg(GetParam().folder).arg(++count));
            if (auto* popup = qobject_cast<GcpConfigurationPopup*>(&dialog)) {
                for (QAbstractItemView* view : popup->findChildren<QAbstractItemView*>())
                    if (view->model())
                        dump("configuration", *view->model());
                for (const QString& text : cutTextsOnShow(dialog))
                    std::cout << "CUT configuration: " << text.toStdString() << '\n';
                popup->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                // button() gives null when the box has no Yes. A question is thus answered with
                // Yes, and a plain notice with the first button it has.
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                clickOn(yes ? *yes : *box->buttons().front());
            } else {
                dialog.close();
            }
        });
        chooseFromMenu(t("QvMorvane", "georeferencing_menu"), t("QvMorvane", "import_gcps"));
        ASSERT_TRUE(import.wasAnswered());
    }
};

// Runs import, marking, verification, summary and report in one go, since each stage feeds on the
// one before. The distances gathered from the summary page are looked for again in the report.
TEST_P(GroundControlInLanguages, OnTheBeach) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes";
    // Loaded before the window is made, so that its texts are translated from the start, and kept
    // in scope to the end of the test.
    RunningLanguage running;
    running.load(":/translations/i18n_" + GetParam().folder + ".qm");
    if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "set TOLLVIK_BEACH_SITE";
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
    // A small laptop's screen. The wizard takes the same size below, and whether a text is cut off
    // depends on it.
    window->resize(1366, 768);
    const std::vector<std::uint64_t> landmarks = controlLandmarks();
    importControlFile(writeControlFile(landmarks));
    // The names come in whole from the language's code page, in the order of the file; the header line is named as
    // one that could not be read.
    QStringList names;
    for (const auto& [id, prior] : window->project()->imageSet()->bundle()->ground_control_points_prior)
        names << prior.name;
    QStringList written;
    for (std::size_t index = 0; index < landmarks.size(); ++index)
        written << name(index);
    // Comparing whole lists checks count and order too: a header line taken for a point would add
    // a sixth name and fail here.
    EXPECT_EQ(names, written);
    const Bundle& scene = *window->project()->imageSet()->bundle();
    QStringList summaryTotals;
    // The body runs later, when the menu entry below opens the wizard. It therefore captures by
    // reference variables that outlive that call.
    const auto wizard = expectDialog<QvGeoOrientationWizard>([&](QvGeoOrientationWizard& shown) {
        shown.resize(window->size());
        const auto next = [&] { clickOn(*shown.button(QWizard::NextButton)); };
        next();
        // The cast is unchecked, so page 1 has to stay the locating page, and likewise page 3 the
        // summary.
        auto& locate = *static_cast<QvOrientationLocatePage*>(shown.page(1));
        for (std::size_t index = 0; index < landmarks.size(); ++index) {
            const auto& observations = scene.landmarks.at(landmarks[index]).observations;
            // Points 1 to 3 get two marks, point 4 one and point 5 three: ten in all, or fewer
            // where a landmark has fewer observations, because the loop also ends with those.
            const int marks = index == 3 ? 1 : index == 4 ? 3 : 2;
            int marked = 0;
            for (auto observation = observations.begin(); observation != observations.end() && marked < marks;
                 ++observation, ++marked)
                markAtPixel(locate, name(index), observation->first, observation->second.position);
        }
        // Point 1's target marked as point 2 in a photograph of point 1 that does not see point 2.
        {
            const auto& first = scene.landmarks.at(landmarks[0]).observations;
            const auto& second = scene.landmarks.at(landmarks[1]).observations;
            int seen = 0;
            // The first two views already carry point 1's own marks, so the search begins at the
            // third. The wrong mark becomes point 2's third, beside two right ones that can
            // outvote it. If no view qualifies none is placed, and the check for the mark left out
            // fails.
            for (const auto& [view, observation] : first)
                if (++seen > 2 && !second.contains(view)) {
                    markAtPixel(locate, name(1), view, observation.position);
                    break;
                }
        }
        screenshot(shown, "gcp_locate_" + GetParam().folder);
        for (const QString& text : textsOnShow(locate))
            std::cout << "LOCATE: " << text.toStdString() << '\n';
        // Every point marked in two photographs or more is in the table of estimated errors, with its figures or
        // what keeps its marks from locating it.
        const QTableWidget& errors = locate.errorTable();
        dump("locate", *errors.model());
        QStringList listed;
        for (int row = 0; row < errors.rowCount(); ++row)
            listed << errors.verticalHeaderItem(row)->text();
        for (std::size_t index = 0; index < landmarks.size(); ++index)
            EXPECT_TRUE(listed.contains(name(index))) << name(index).toStdString();
        next();
        screenshot(shown, "gcp_verify_" + GetParam().folder);
        for (const QString& text : textsOnShow(shown))
            std::cout << "VERIFY: " << text.toStdString() << '\n';
        next();
        auto& summary = *static_cast<QvOrientationSummaryPage*>(shown.page(3));
        dump("summary", *summary.table().model());
        dump("marks", *summary.findChild<QTableWidget*>("markTable")->model());
        for (const QLabel* label : summary.findChildren<QLabel*>())
            if (label->isVisible())
                std::cout << "SUMMARY: " << label->text().toStdString() << '\n';
        // QWizard enables Finish only on a complete page, so the click at the end depends on this
        // as well.
        EXPECT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
        EXPECT_THAT(summary.warningLabel().text().toStdString(), testing::HasSubstr(name(3).toStdString()));
        // One distance for the mark left out, and one precision for a point's distance and accuracy, in the
        // warning as in the tables.
        QStringList labels;
        for (const QLabel* label : summary.findChildren<QLabel*>())
            if (label->isVisible())
                labels << label->text();
        // Joined with line breaks, so that the end of one label and the start of the next can't
        // form a match together.
        const QString warnings = labels.join('\n');
        // Takes the leading figure with either decimal sign and lets words follow: "12,4 px" and
        // more text gives "12,4".
        static const QRegularExpression figure(R"(^(\d+[.,]\d+) px)");
        const QTableWidget& marks = summary.markTable();
        ASSERT_GT(marks.rowCount(), 0);
        EXPECT_EQ(marks.item(0, 0)->text(), name(1)) << "the mark left out, the worst";
        const auto leftOut = figure.match(marks.item(0, 2)->text());
        ASSERT_TRUE(leftOut.hasMatch()) << marks.item(0, 2)->text().toStdString();
        EXPECT_TRUE(warnings.contains(leftOut.captured(1) + " px")) << leftOut.captured(1).toStdString();
        const QTableWidget& points = summary.table();
        for (int row = 0; row < points.rowCount(); ++row) {
            const QString point = points.verticalHeaderItem(row)->text();
            // Selects the points that the warning gives a figure for, as in "Nokta_Işık_3 (1". The
            // name is escaped because it becomes part of a pattern.
            if (warnings.contains(QRegularExpression(QRegularExpression::escape(point) + R"( \(\d)"))) {
                SCOPED_TRACE(point.toStdString());
                // Compared as text, so the same value rounded differently, "1,5" against "1,50",
                // does not count as found.
                for (const int column : {3, 4})
                    EXPECT_TRUE(warnings.contains(points.item(row, column)->text() + " m"))
                        << points.item(row, column)->text().toStdString() << " in " << warnings.toStdString();
                summaryTotals << points.item(row, 3)->text() + " m";
            }
        }
        // The marks' figures stay in sight beside the words of those that were not used.
        EXPECT_EQ(summary.markTable().horizontalScrollBar()->maximum(), 0);
        // Cut texts are merely printed for the import dialog and the main window, but on this page
        // a single one fails the test.
        EXPECT_EQ(cutTextsOnShow(shown), QStringList());
        screenshot(shown, "gcp_summary_" + GetParam().folder);
        clickOn(*shown.button(QWizard::FinishButton));
    });
    chooseFromMenu(t("QvMorvane", "georeferencing_menu"), t("QvMorvane", "orientate_with_gcp"));
    // Without this the test could pass with no wizard shown, as the checks above run only inside
    // its handler.
    ASSERT_TRUE(wizard.wasAnswered());
    for (QTreeView* view : imagesTab().findChildren<QTreeView*>())
        if (view->model())
            dump("images tab " + view->objectName(), *view->model());
    screenshot(*window, "gcp_window_" + GetParam().folder);
    for (const QString& text : cutTextsOnShow(*window))
        std::cout << "CUT window: " << text.toStdString() << '\n';
    ReportRequest request = proposedRequest<ReportRequest>(*window->project());
    request.outputFolder = folder.path();
    const DocxContent report = readWithPythonDocx(MorReport(*window->project(), request).generate());
    // Paragraphs and table cells go into one list. The search below compares whole entries, so a
    // distance has to fill a cell or paragraph by itself.
    QStringList reportTexts = report.paragraphs;
    for (const auto& table : report.tables)
        for (const QStringList& row : table)
            reportTexts += row;
    for (const QString& text : reportTexts)
        std::cout << "REPORT: " << text.toStdString() << '\n';
    for (const QString& total : summaryTotals)
        EXPECT_TRUE(reportTexts.contains(total)) << total.toStdString();
    // Finds "inf" and "nan" as whole words, so "info" passes, and numbers with a negative exponent
    // such as "3e-5".
    static const QRegularExpression undefined(R"(\b(inf|nan)\b|\de-\d)", QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(reportTexts.join('\n').contains(undefined));
    // Counts are grouped as the language groups them.
    const QString tiePoints = QLocale().toString(qulonglong(window->project()->imageSet()->bundle()->landmarks.size()));
    EXPECT_TRUE(report.hasRow({QCoreApplication::translate("MorReport", "tie_points"), tiePoints}));
}

// The empty prefix leaves the suite's name bare, so the instances end in /tr and /cs. The Czech
// header has Y before X, yet the third field is still read as easting, because the columns are
// chosen by number.
INSTANTIATE_TEST_SUITE_P(, GroundControlInLanguages,
                         testing::Values(Language{"tr", "windows-1254", "Nokta_Işık_",
                                                  "Nokta;Kod;Doğu;Kuzey;Kot;Doğruluk"},
                                         Language{"cs", "windows-1250", "Bod_Žďár_", "Číslo;Kód;Y;X;Výška;Přesnost"}),
                         [](const auto& info) { return info.param.folder.toStdString(); });

} // namespace
