/*
 * Runs the georeferencing wizard end to end on control points whose surveyed positions are off by
 * known amounts, and checks what the summary, the images list and the report say of them. The
 * fixture writes the point list, and runWizard imports it, marks the points and hands the summary
 * page to a callback of the test. Since the errors added to the list are known, the residuals can
 * be compared with them afterwards. Tests that read the project after the wizard leave by Finish,
 * the others by Cancel. The last test needs no wizard: it shows two pages on a job that it fills
 * itself.
 */
#include "import_fixture.h"
#include "orientation/georeferencing/orientation.h"
#include "oriented_flight.h"
#include "report/project_report.h"
#include "support/common/docx_reader.h"
#include "support/gcp_block/gcp_block.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_image.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/georeferencing/orientation_verify_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/tabs/images/gcps_list_model.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using Eigen::Vector3d;
using support::site::Mark;
using support::site::MarkKind;

/// The rendered flight, oriented from its photographs, and ten of its targets surveyed as a hand-held receiver does:
/// from 0.1 m to 4 m off. The user takes the wizard's defaults, the target type "Circle" among them, and marks each
/// point by hand in two photographs.
class HandHeldGcps : public ImportDialogTest {
protected:
    // Runs once before the first fixture is built, so the tests share one flight and load it into
    // their own project. Three strips of three photographs give nine views, numbered from 0 to 8.
    static void SetUpTestSuite() {
        s_oriented = new OrientedFlight({.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3});
    }
    // The m_flight of a fixture refers into this object, so it can go only after the last test.
    static void TearDownTestSuite() { delete s_oriented; }

    HandHeldGcps() {
        // The orientation is in the project before the wizard opens, so what the wizard adds is
        // the ground control alone.
        s_oriented->loadInto(*project);
        // Circles come first and squares fill up what is left of the ten places, so that index 4
        // is C5, index 6 is C7 and index 9 is S3. The tests rely on this order, both for the names
        // they spell out and for the error that belongs to a mark.
        for (const MarkKind kind : {MarkKind::Circle, MarkKind::Square})
            for (const Mark& mark : support::site::marks(kind))
                if (m_marks.size() < kLengths.size())
                    m_marks.push_back(mark);
        std::vector<Vector3d> truth;
        for (const Mark& mark : m_marks)
            truth.push_back(mark.position);
        // m_errors runs parallel to m_marks: the same index gives a mark and the offset of its
        // surveyed position.
        m_errors = support::handHeldErrors(truth, kLengths);
    }

    /// "name;east;north;height", with the names of `first` and `second` swapped when they differ.
    QString writeList(std::size_t first = 0, std::size_t second = 0) {
        QByteArray text;
        for (std::size_t i = 0; i < m_marks.size(); ++i) {
            // Only the names trade places; the coordinates stay in the order of m_marks. With 0
            // and 1, row 0 carries the name of mark 1 and row 1 that of mark 0. With the defaults
            // both are 0, and row 0 keeps its own name.
            const std::size_t named = i == first ? second : i == second ? first : i;
            // Surveyed is truth plus error, so a residual taken as surveyed minus adjusted should
            // come back close to the error.
            const Vector3d surveyed = m_marks[i].position + m_errors[i];
            text += QString("%1;%2;%3;%4\n")
                        .arg(QString::fromStdString(m_marks[named].name))
                        .arg(surveyed.x(), 0, 'f', 3)
                        .arg(surveyed.y(), 0, 'f', 3)
                        .arg(surveyed.z(), 0, 'f', 3)
                        .toUtf8();
        }
        return file(text, "handheld.txt");
    }

    /// Imports the list through the dialog that opens with the wizard, marks every point by mouse in two photographs,
    /// goes to the summary and hands it to `atSummary`; then leaves by `button`.
    void runWizard(const QString& list, const std::function<void(QvGeoOrientationWizard&)>& atSummary,
                   const QString& button, const std::function<void(QvOrientationLocatePage&)>& markMore = {}) {
        // The answer to the import dialog is set up before the wizard exists, because the dialog
        // opens along with it.
        const auto import = support::expectDialog<LoadGcpDialog>([&](LoadGcpDialog& dialog) {
            support::browse(dialog, list);
            // The delimiter, and the order of the columns chosen below, have to match the lines
            // that writeList composes.
            support::chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
            support::chooseSource(dialog, "EPSG:32633");
            support::chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
            support::clickOn(dialog.importPushButton());
        });
        // Cancel asks what becomes of the marks.
        std::optional<support::ExpectedDialog> leave;
        // Held in an optional outside the branch, so that the expectation lasts until the wizard
        // has closed. Leaving by Finish sets up no such answer.
        if (button == "Cancel")
            leave.emplace(QMessageBox::staticMetaObject, [](QDialog& box) { support::clickButton(box, "Discard"); });
        // The checks run in a callback, where a failed ASSERT leaves only the callback and not the
        // test. Code after runWizard therefore still runs, and must not take for granted that
        // atSummary got to its end.
        support::runDialog([&] { return std::make_unique<QvGeoOrientationWizard>(host, project->imageSet()); },
                           [&](QDialog& shown) {
                               auto& wizard = static_cast<QvGeoOrientationWizard&>(shown);
                               wizard.resize(1280, 720);
                               // The table is filled by the import, so nothing in it can be
                               // checked before the import dialog has been answered.
                               ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
                               auto& configuration =
                                   static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
                               ASSERT_EQ(configuration.table().rowCount(), int(m_marks.size()));
                               EXPECT_EQ(configuration.generalTypeCombo().currentText(), "Circle");
                               // The cast gives null when the cell holds no spin box, hence the
                               // assertion before its text is read.
                               const auto* accuracy =
                                   qobject_cast<QDoubleSpinBox*>(configuration.table().cellWidget(0, 5));
                               ASSERT_TRUE(accuracy);
                               EXPECT_EQ(accuracy->text(), "From the fit");
                               support::screenshot(wizard, "hand_held_configuration");

                               support::clickButton(wizard, "Next");
                               auto& locate = *static_cast<QvOrientationLocatePage*>(wizard.page(1));
                               for (const Mark& mark : m_marks) {
                                   // The first and last photographs that see the point are used;
                                   // with at least two views these differ. Those in between stay
                                   // unmarked, which lets a test add a third mark through
                                   // markMore.
                                   const auto views = support::viewsSeeing(m_flight, mark.position);
                                   ASSERT_GE(views.size(), 2u) << mark.name;
                                   for (const std::uint64_t view : {views.front(), views.back()})
                                       support::markByMouse(locate, m_flight, mark, view);
                               }
                               // Runs while the locate page is still shown, after the regular
                               // marks and before any check of the summary. An empty function, the
                               // default, is skipped.
                               if (markMore)
                                   markMore(locate);
                               support::clickButton(wizard, "Next");
                               // A page that is not complete would keep the wizard where it is, so
                               // the page number shows that the marks were accepted.
                               ASSERT_EQ(wizard.currentId(), 2);
                               const MorOrientation& job = *wizard.orientation();
                               // Compares the marks confirmed by hand with the merged set. As at()
                               // throws for a missing key, a mark that got lost on the way fails
                               // here just as a disabled one does. Point ids count from 0 in the
                               // order of the list, so they index m_marks too.
                               for (const auto& [gcpId, point] : job.confirmedObservations())
                                   for (const auto& [viewId, mark] : point.observations)
                                       EXPECT_TRUE(job.mergedObservations().at(gcpId).observations.at(viewId).enabled)
                                           << "a hand-placed mark of " << m_marks[gcpId].name << " stays active";
                               support::clickButton(wizard, "Next");
                               ASSERT_EQ(wizard.currentId(), 3);
                               atSummary(wizard);
                           },
                           button, [] { return 0; });
    }

    // One length in metres for each mark, in the order of m_marks; its size also decides how many
    // marks are taken. The largest, 4.0, is at index 5.
    static inline const std::vector<double> kLengths{0.1, 1.2, 3.1, 2.2, 0.3, 4.0, 1.8, 2.6, 0.7, 1.5};
    std::vector<Mark> m_marks;
    std::vector<Vector3d> m_errors;

    static inline OrientedFlight* s_oriented = nullptr;
    // Bound before the constructor's body runs, so s_oriented must already be set, as
    // SetUpTestSuite sees to.
    const support::Flight& m_flight = s_oriented->flight();
};

/// The error column of the main GCP list, by GCP name.
std::map<std::string, QString> listedErrors(const CsHandler& handler, const Bundle::Ptr& scene) {
    // The model is built anew from the scene passed in, so the same function serves a live project
    // and a reopened one.
    GCPsListModel model(handler, scene);
    std::map<std::string, QString> errors;
    // The name is what stands before the first space in column 0, and column 5 holds the error.
    // The text is kept as shown, unit included, so the comparison covers the formatting as well.
    for (int row = 0; row < model.rowCount(); ++row)
        errors[model.index(row, 0).data().toString().section(' ', 0, 0).toStdString()] =
            model.index(row, 5).data().toString();
    return errors;
}

// Takes the list with its names in order and leaves by Finish, so that the residuals can be read
// from the project's scene once the wizard is done.
TEST_F(HandHeldGcps, AreMetWithinTheirErrorsTheWorstIsNamedAndTheListKeepsTheResiduals) {
    runWizard(
        writeList(),
        [&](QvGeoOrientationWizard& wizard) {
            auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
            ASSERT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            ASSERT_TRUE(summary.warningLabel().isVisible());
            // Gives index 5, the point that is 4.0 m off. Its name must follow the colon directly,
            // so it has to be the first one named.
            const std::size_t worst = std::size_t(std::ranges::max_element(kLengths) - kLengths.begin());
            EXPECT_THAT(summary.warningLabel().text().toStdString(),
                        testing::HasSubstr("than their accuracy: " + m_marks[worst].name + " ("));
            EXPECT_NE(summary.table().item(0, 4)->text(), "N/A") << "the accuracy drawn from the fit";
            support::screenshot(wizard, "hand_held_summary");
        },
        "Finish");

    const Bundle::Ptr scene = project->imageSet()->bundle();
    std::map<std::string, double> residuals;
    for (const auto& [gcpId, prior] : scene->ground_control_points_prior) {
        // Looked up by name and not by id, so the check does not depend on how the scene numbers
        // its points.
        const std::size_t index =
            std::size_t(std::ranges::find(m_marks, prior.name.toStdString(), &Mark::name) - m_marks.begin());
        // The residual is surveyed minus adjusted and the error is surveyed minus true, so their
        // difference is how far the adjusted point lies from the truth. For the point that is 4.0
        // m off, the residual must be between 3.5 and 4.5 m long and point the same way.
        const Vector3d residual = prior.position - scene->ground_control_points.at(gcpId).position;
        EXPECT_LT((residual - m_errors[index]).norm(), 0.5) << prior.name.toStdString();
        residuals[prior.name.toStdString()] = residual.norm();
        RecordProperty(prior.name.toStdString(), QString("error %1 m, residual %2 m")
                                                     .arg(m_errors[index].norm(), 0, 'f', 3)
                                                     .arg(residual.norm(), 0, 'f', 3)
                                                     .toStdString());
    }
    // The map is keyed by name, so equal sizes mean that no point is missing and no two share a
    // name.
    ASSERT_EQ(residuals.size(), m_marks.size());

    // The images tab lists them, and so it does after the project is saved and opened again.
    const QString saved = m_folder.filePath("hand_held.qvx");
    project->saveAs(saved);
    const auto reopened = MorvaneProject::load(saved);
    // The reopened project must show the same figures to the millimetre, so the residuals have to
    // survive saving. A residual of 3.1 m is expected as "3.100 m".
    for (const Bundle::Ptr& listed : {scene, reopened->imageSet()->bundle()})
        for (const auto& [name, text] : listedErrors(handler, listed))
            EXPECT_EQ(text, QString("%1 m").arg(residuals.at(name), 0, 'f', 3)) << name;
}

// The first two circles lie at two corners of the site, 42 m apart; C7 and S3 lie 11 m apart, among errors of up to 4
// m.
TEST_F(HandHeldGcps, WithTwoNamesSwappedAreRefusedNamingBoth) {
    // The second pair is the harder one: 11 m is less than three times the largest error of 4.0 m,
    // so the swap stands out far less than at 42 m. Both passes use the same project, one wizard
    // after the other.
    for (const auto& [first, second] : {std::pair<std::size_t, std::size_t>{0, 1}, {6, 9}}) {
        const double apart = (m_marks[first].position - m_marks[second].position).norm();
        // Both pairs go through the same lines, so a failure needs the distance to tell which one
        // it came from.
        SCOPED_TRACE(testing::Message() << apart << " m apart");
        runWizard(
            writeList(first, second),
            [&](QvGeoOrientationWizard& wizard) {
                auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
                // An incomplete last page keeps Finish disabled, which is why this run leaves by
                // Cancel.
                EXPECT_FALSE(summary.isComplete());
                const std::string error = summary.errorLabel().text().toStdString();
                // The space and bracket after the name keep a short name from matching the start
                // of a longer one, as "C1" would in "C10".
                for (const std::size_t swapped : {first, second})
                    EXPECT_THAT(error, testing::HasSubstr(m_marks[swapped].name + " (")) << error;
                // The rounded distance in the name gives each pair a picture of its own.
                support::screenshot(wizard, QString("hand_held_swapped_%1_m").arg(std::lround(apart)));
            },
            "Cancel");
    }
}

// C7 marked a third time, on the target of C5, 16 m away, in a photograph where C5 is marked too: the summary names the
// mark with its photograph and distance, lists it first among the marks, and georeferences as well as without it.
TEST_F(HandHeldGcps, AMarkOnAnotherPointsTargetIsNamedAfterTheRunAndLeftOut) {
    const Mark& wrong = m_marks[6];
    const Mark& target = m_marks[4];
    // The texts expected below spell these names out, so a change in the order of the marks should
    // fail here and not further down.
    ASSERT_EQ(wrong.name, "C7");
    ASSERT_EQ(target.name, "C5");
    // The photograph in which the script's test moves the mark.
    const std::optional<std::uint64_t> view = 7;
    const auto seesWrong = support::viewsSeeing(m_flight, wrong.position);
    ASSERT_TRUE(std::ranges::count(support::viewsSeeing(m_flight, target.position), *view));
    // The photograph must show C7 but be neither the first nor the last that does, since runWizard
    // has marked it in those two. Otherwise the wrong mark would replace a good one and C7 would
    // have two marks, not three.
    ASSERT_TRUE(std::ranges::count(seesWrong, *view) && *view != seesWrong.front() && *view != seesWrong.back());
    const QString photograph = m_flight.cameras()[*view].fileName;
    runWizard(
        writeList(),
        [&](QvGeoOrientationWizard& wizard) {
            auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
            ASSERT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            ASSERT_TRUE(summary.warningLabel().isVisible());
            EXPECT_THAT(summary.warningLabel().text().toStdString(),
                        testing::ContainsRegex("Marks left out of the adjustment, as they lie far from where their "
                                               "point lies: C7 in " +
                                               photograph.toStdString() + ", [0-9]+\\.[0-9]{2} px away"));
            // The one bad mark must not be reported as points that disagree with each other.
            EXPECT_THAT(summary.warningLabel().text().toStdString(), testing::Not(testing::HasSubstr("contradict")));
            const QTableWidget& marks = summary.markTable();
            ASSERT_GT(marks.rowCount(), 0);
            EXPECT_EQ(marks.item(0, 0)->text(), "C7");
            EXPECT_EQ(marks.item(0, 1)->text(), photograph);
            EXPECT_THAT(marks.item(0, 2)->text().toStdString(), testing::EndsWith(" (not used)"));
            // One distance for the mark, in the table as in the warning.
            const QString listed = marks.item(0, 2)->text().section(' ', 0, 0);
            // Puts the figure from the table into the wording of the warning, so the two must
            // agree to the last digit. From "12.34 px (not used)" the figure taken is "12.34".
            EXPECT_TRUE(summary.warningLabel().text().contains("C7 in " + photograph + ", " + listed + " px away"))
                << listed.toStdString() << " in " << summary.warningLabel().text().toStdString();
            const MorOrientation& job = *wizard.orientation();
            // Being left out of the adjustment is not the same as being disabled: the mark remains
            // enabled in the job. Id 6 is C7, as the points keep the order of the list.
            EXPECT_TRUE(job.mergedObservations().at(6).observations.at(*view).enabled) << "still in the list";
            // The residuals are read from the job here because the run ends with Cancel and
            // Discard. The bound is the one used when there is no wrong mark.
            for (const auto& [gcpId, residual] : job.residuals())
                EXPECT_LT((residual - m_errors[gcpId]).norm(), 0.5) << m_marks[gcpId].name;
            support::screenshot(wizard, "hand_held_wrong_mark");
        },
        "Cancel",
        [&](QvOrientationLocatePage& locate) {
            // C5 is marked in this photograph first, then C7 is put 8 px beside it along x, so
            // both marks lie on one target without coinciding. With C5 at (400, 300), C7 goes to
            // (408, 300).
            support::markByMouse(locate, m_flight, target, *view);
            const Eigen::Vector2d onTarget = m_flight.cameras()[*view].project(target.position).value();
            support::markAtPixel(locate, "C7", *view, onTarget + Eigen::Vector2d(8, 0));
        });
}

/// Every text of the table, its headers among them, one a line.
QStringList textsOf(const QTableWidget& table) {
    // A row's header comes first and its cells follow from left to right, so the text after a
    // header is the first cell of that row. Cells without an item are skipped.
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const auto* header = table.verticalHeaderItem(row))
            texts << header->text();
        for (int column = 0; column < table.columnCount(); ++column)
            if (const auto* item = table.item(row, column))
                texts << item->text();
    }
    return texts;
}

// The word boundaries let "-inf px" and "NaN" match but not "information".
const QRegularExpression kInfiniteOrUndefined(R"(\b(inf|nan)\b)", QRegularExpression::CaseInsensitiveOption);

// C7 marked a third time, on the target of C5, in a photograph that does not show C7, and C3 marked in one photograph
// only: the summary gives the wrong mark's distance from where C7 falls beside the photograph, names C3 with its
// photograph and why it is not used, as the locate page did, and so does the report of the project; no text holds an
// infinite or undefined figure.
TEST_F(HandHeldGcps, AMarkBesideItsPointAndAPointMarkedOnceAreSaidInWords) {
    const Mark& wrong = m_marks[6];
    const Mark& target = m_marks[4];
    const Mark& once = m_marks[2];
    ASSERT_EQ(wrong.name, "C7");
    ASSERT_EQ(target.name, "C5");
    std::optional<std::uint64_t> view;
    // Takes the first photograph that shows C5 and in which C7 has no projection; if there is
    // none, view stays empty and the assertion below stops the test.
    for (const std::uint64_t seeing : support::viewsSeeing(m_flight, target.position))
        if (!m_flight.cameras()[seeing].project(wrong.position) && !view)
            view = seeing;
    ASSERT_TRUE(view) << "a photograph of C5 beside which C7 falls";
    const QString photograph = m_flight.cameras()[*view].fileName;
    const std::uint64_t onceView = support::viewsSeeing(m_flight, once.position).front();
    const QString oncePhotograph = m_flight.cameras()[onceView].fileName;
    // Filled in the summary callback and checked after the wizard has closed.
    QString summaryTexts;
    QStringList firstRow;
    runWizard(
        writeList(),
        [&](QvGeoOrientationWizard& wizard) {
            auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
            ASSERT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            const QString warnings = summary.warningLabel().text();
            RecordProperty("summary_warnings", warnings.toStdString());
            EXPECT_THAT(warnings.toStdString(),
                        testing::ContainsRegex("C7 in " + photograph.toStdString() +
                                               ", [0-9]+\\.[0-9]{2} px away from where its point falls, outside the "
                                               "photograph\\."));
            EXPECT_THAT(warnings.toStdString(), testing::HasSubstr("need marks in two photographs to be used: C3 (in " +
                                                                   oncePhotograph.toStdString() + ")"));
            const QTableWidget& table = summary.table();
            // The rows follow the order of m_marks, so C3 is expected in row 2; the header check
            // confirms it.
            const int row = int(std::ranges::find(m_marks, once.name, &Mark::name) - m_marks.begin());
            EXPECT_EQ(table.verticalHeaderItem(row)->text(), "C3");
            EXPECT_EQ(table.item(row, 0)->text(),
                      "Marked only in " + oncePhotograph + ": a point needs marks in two photographs to be used");
            // The sentence takes the place of the figures in columns 0 to 3 and leaves column 4,
            // the accuracy, to itself.
            EXPECT_EQ(table.columnSpan(row, 0), 4);
            const QTableWidget& marks = summary.markTable();
            const QStringList markTexts = textsOf(marks);
            EXPECT_TRUE(markTexts.contains("point marked in one photograph only (not used)"));
            // The words of the marks that were not used leave the figures of the others in sight on a laptop's screen
            // in a language of longer words, and are whole in their tooltips.
            wizard.resize(1024, 720);
            ASSERT_TRUE(support::waitUntilSteady(wizard));
            // A maximum of 0 means there is nothing to scroll to sideways, so the columns fit the
            // narrower window.
            EXPECT_EQ(marks.horizontalScrollBar()->maximum(), 0);
            for (int row = 0; row < marks.rowCount(); ++row) {
                const QTableWidgetItem& residual = *marks.item(row, 2);
                // A mark in use ends in its unit, as in "0.42 px". One that was left out ends in
                // words, as in "12.34 px (not used)", and these are the texts that may be cut
                // short and need the tooltip.
                if (!residual.text().endsWith(" px")) {
                    EXPECT_EQ(residual.toolTip(), residual.text());
                }
            }
            EXPECT_THAT(marks.horizontalHeaderItem(2)->toolTip().toStdString(),
                        testing::HasSubstr("as the adjustment places it"));
            // Joins the warnings, the RMS line and both tables, so one search for infinite or
            // undefined figures covers them together.
            summaryTexts = (QStringList{warnings, summary.rmsLabel().text()} + textsOf(table) + markTexts).join('\n');
            // The first three columns are the differences of C1 along the axes, kept for
            // comparison with the images list.
            for (int column = 0; column < 3; ++column)
                firstRow << table.item(0, column)->text();
            RecordProperty("summary_marks", markTexts.join(" | ").toStdString());
            support::screenshot(wizard, "hand_held_words");
        },
        "Finish",
        [&](QvOrientationLocatePage& locate) {
            support::markByMouse(locate, m_flight, target, *view);
            const Eigen::Vector2d onTarget = m_flight.cameras()[*view].project(target.position).value();
            support::markAtPixel(locate, "C7", *view, onTarget + Eigen::Vector2d(8, 0));
            // runWizard has already marked C3 in two photographs. Clearing and then marking it in
            // the first one leaves it with a single mark; C3 has to be chosen before the button is
            // pressed.
            support::chooseEntry(locate.gcpCombo(), "C3");
            support::clickButton(locate, "Clear mark");
            support::markByMouse(locate, m_flight, once, onceView);
            const QTableWidget& errors = locate.errorTable();
            const QStringList texts = textsOf(errors);
            const auto named = texts.indexOf("C3");
            ASSERT_GE(named, 0);
            // value() gives an empty string past the end of the list, so a missing cell fails the
            // comparison instead of stopping the program.
            EXPECT_EQ(texts.value(named + 1), "Needs a second photograph");
            EXPECT_FALSE(texts.join('\n').contains(kInfiniteOrUndefined));
            support::screenshot(locate, "hand_held_marked_once");
        });
    // A failed assertion in the callback would leave the string empty, and the search below would
    // then pass without having looked at anything.
    EXPECT_FALSE(summaryTexts.isEmpty());
    EXPECT_FALSE(summaryTexts.contains(kInfiniteOrUndefined)) << summaryTexts.toStdString();

    // The images tab names what its error column measures, says what the point of one mark needs, and gives each
    // point's differences along its columns' axes as the summary does.
    const GCPsListModel listed(handler, project->imageSet()->bundle());
    EXPECT_THAT(listed.headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
                testing::HasSubstr("surveyed point"));
    // Finds the row by name, so the order of the list does not matter. ASSERT cannot be used in a
    // function that returns a value, so a missing name is recorded as a failure and row 0 is
    // returned.
    const auto listedRow = [&](const std::string& name) {
        for (int row = 0; row < listed.rowCount(); ++row)
            if (listed.index(row, 0).data().toString().section(' ', 0, 0).toStdString() == name)
                return row;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    };
    const QModelIndex onceError = listed.index(listedRow(once.name), 5);
    // The cell has the short form, the same words as on the locate page; the tooltip has the full
    // sentence from the summary.
    EXPECT_EQ(onceError.data().toString(), "Needs a second photograph");
    EXPECT_EQ(onceError.data(Qt::ToolTipRole).toString(),
              "Marked only in " + oncePhotograph + ": a point needs marks in two photographs to be used");
    // The tooltip pairs the abbreviation of each axis with the matching figure of the summary's
    // first row, so both must be formatted alike.
    EXPECT_EQ(listed.index(listedRow("C1"), 5).data(Qt::ToolTipRole).toString(),
              QString("%1:%2 %3:%4 %5:%6")
                  .arg(handler.axisAbbreviation(1), firstRow.value(0), handler.axisAbbreviation(2), firstRow.value(1),
                       handler.axisAbbreviation(3), firstRow.value(2)));

    // Generated after Finish, so the report draws on the results stored in the project.
    const support::DocxContent report = support::readWithPythonDocx(
        MorReport(*project, {.projectName = "hand held", .outputFolder = m_folder.path()}).generate());
    // Paragraphs and table cells go into one list, so the checks hold wherever in the report the
    // words appear.
    QStringList reportTexts = report.paragraphs;
    for (const auto& table : report.tables)
        for (const QStringList& row : table)
            reportTexts += row;
    EXPECT_TRUE(reportTexts.join('\n').contains("px away from where its point falls, outside the photograph"));
    RecordProperty("report_ground_control",
                   reportTexts.filter(QRegularExpression("C3|C7|RMS|drawn")).join(" | ").toStdString());
    EXPECT_TRUE(reportTexts.join('\n').contains("C3 (in " + oncePhotograph + ")"));
    EXPECT_FALSE(reportTexts.join('\n').contains(kInfiniteOrUndefined)) << reportTexts.join('\n').toStdString();
}

// Builds the job directly and shows the two pages without a wizard, with too few marked points for
// either to be complete.
TEST_F(HandHeldGcps, ADisabledNextSaysWhatIsMissing) {
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    std::vector<GroundControlPointInput> points;
    for (const Mark& mark : m_marks)
        points.push_back({.position = mark.position, .name = QString::fromStdString(mark.name)});
    job->setGroundControlPoints(points, true);
    // Only the first two points get marks, but in every photograph that sees them and at their
    // exact projections. What is missing is thus a third point and not the quality or number of
    // marks.
    for (std::size_t gcp = 0; gcp < 2; ++gcp)
        for (const std::uint64_t view : support::viewsSeeing(m_flight, points[gcp].position)) {
            const Eigen::Vector2d pixel = m_flight.cameras()[view].project(points[gcp].position).value();
            job->setObservation(gcp, view, {pixel.x(), pixel.y()});
        }
    QvOrientationLocatePage locate(host, job);
    QvOrientationVerifyPage verify(host, job);
    // The two pages have different types, so the list must name the common base. A wizard would
    // call initializePage itself; here the test has to do it.
    for (QWizardPage* page : std::initializer_list<QWizardPage*>{&locate, &verify}) {
        page->resize(900, 600);
        support::show(*page);
        page->initializePage();
    }
    EXPECT_FALSE(locate.isComplete());
    // Waits for the note instead of checking it at once, as it may appear only after events have
    // been processed.
    ASSERT_TRUE(support::waitUntil([&] { return locate.missingNote().isVisible(); }));
    EXPECT_THAT(locate.missingNote().text().toStdString(), testing::HasSubstr("mark at least three"));
    EXPECT_FALSE(verify.isComplete());
    ASSERT_TRUE(support::waitUntil([&] { return verify.missingNote().isVisible(); }));
    // Both pages share the job, yet each has its own wording for the same shortage.
    EXPECT_THAT(verify.missingNote().text().toStdString(), testing::HasSubstr("need active marks"));
    support::screenshot(verify, "verify_missing");
}

} // namespace
