#include "core/settings/languages.h"
#include "js/script_fixture.h"
#include "support/flight/flight.h"
#include "support/gcp_block/gcp_block.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Eigen::Vector3d;

using support::site::MarkKind;

/// The rendered flight, georeferenced by ten of its targets surveyed as a hand-held receiver does: from 0.1 m to 4 m
/// off. The list has no accuracy, so it is drawn from the misfit.
class HandHeldGroundControl : public ScriptTest {
protected:
    HandHeldGroundControl() {
        support::runTool("cp", {"-r", m_flight.cachedFolder() + "/.", m_folder.path()});
        run("project.setCoordinateSystem(32633); project.loadImages('photos');"
            "project.bundleAdjustment({pairSelection: PairSelection.All})");
        for (const MarkKind kind : {MarkKind::Circle, MarkKind::Square})
            for (const support::site::Mark& mark : support::site::marks(kind))
                if (m_marks.size() < kLengths.size())
                    m_marks.push_back(mark);
        std::vector<Vector3d> truth;
        for (const auto& mark : m_marks)
            truth.push_back(mark.position);
        m_errors = support::handHeldErrors(truth, kLengths);
        QByteArray observations;
        for (const char* kind : {"circle", "square"})
            observations += support::fileBytes(m_folder.filePath(QString("observations_%1.txt").arg(kind)));
        support::writeBytes(m_folder.filePath("observations.txt"), observations);
    }

    /// Writes the list as "name east north height", with `names` in place of the marks' own.
    void writeList(const std::vector<std::string>& names) const {
        QByteArray text;
        for (std::size_t i = 0; i < m_marks.size(); ++i) {
            const Vector3d surveyed = m_marks[i].position + m_errors[i];
            text += QString("%1 %2 %3 %4\n")
                        .arg(QString::fromStdString(names[i]))
                        .arg(surveyed.x(), 0, 'f', 3)
                        .arg(surveyed.y(), 0, 'f', 3)
                        .arg(surveyed.z(), 0, 'f', 3)
                        .toUtf8();
        }
        support::writeBytes(m_folder.filePath("photos/handheld.txt"), text);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& mark : m_marks)
            names.push_back(mark.name);
        return names;
    }

    /// Moves the mark of `wrong` onto the target of `target` in the photograph, 1.1 px from the mark of `target`
    /// there, and returns the photograph's file name.
    QString moveMark(const std::string& wrong, const std::string& target, const QByteArray& photograph) const {
        const QString path = m_folder.filePath("observations.txt");
        QList<QByteArray> lines = support::fileBytes(path).split('\n');
        std::map<QByteArray, QList<QByteArray>> targetMarks;
        for (const QByteArray& line : lines)
            if (line.startsWith((target + ';').c_str()))
                targetMarks[line.split(';')[1]] = line.split(';');
        for (QByteArray& line : lines) {
            QList<QByteArray> fields = line.split(';');
            if (fields[0] != wrong.c_str() || fields[1] != photograph || !targetMarks.contains(fields[1]))
                continue;
            const QList<QByteArray>& under = targetMarks[fields[1]];
            fields[2] = QByteArray::number(under[2].toDouble() + 0.8, 'f', 2);
            fields[3] = QByteArray::number(under[3].toDouble() - 0.7, 'f', 2);
            line = fields.join(';');
            support::writeBytes(path, lines.join('\n'));
            return fields[1] + ".JPG";
        }
        ADD_FAILURE() << photograph.toStdString() << " does not show both " << wrong << " and " << target;
        return {};
    }

    /// Adds a mark of `wrong` on the target of `target`, 1.1 px from the mark of `target`, in a photograph that has
    /// no mark of `wrong`, and returns the photograph's file name.
    QString addMarkBeside(const std::string& wrong, const std::string& target) const {
        const QString path = m_folder.filePath("observations.txt");
        QList<QByteArray> lines = support::fileBytes(path).split('\n');
        std::set<QByteArray> wrongPhotographs;
        for (const QByteArray& line : lines)
            if (line.startsWith((wrong + ';').c_str()))
                wrongPhotographs.insert(line.split(';')[1]);
        for (const QByteArray& line : lines) {
            QList<QByteArray> fields = line.split(';');
            if (fields[0] != target.c_str() || wrongPhotographs.contains(fields[1]))
                continue;
            fields[0] = wrong.c_str();
            fields[2] = QByteArray::number(fields[2].toDouble() + 0.8, 'f', 2);
            fields[3] = QByteArray::number(fields[3].toDouble() - 0.7, 'f', 2);
            lines.push_back(fields.join(';'));
            support::writeBytes(path, lines.join('\n'));
            return fields[1] + ".JPG";
        }
        ADD_FAILURE() << "no photograph shows " << target << " without " << wrong;
        return {};
    }

    /// Keeps the first mark of `point` alone, and returns its photograph's file name.
    QString keepOneMark(const std::string& point) const {
        const QString path = m_folder.filePath("observations.txt");
        QList<QByteArray> kept;
        QString photograph;
        for (const QByteArray& line : support::fileBytes(path).split('\n')) {
            if (line.startsWith((point + ';').c_str())) {
                if (!photograph.isEmpty())
                    continue;
                photograph = line.split(';')[1] + ".JPG";
            }
            kept.push_back(line);
        }
        support::writeBytes(path, kept.join('\n'));
        return photograph;
    }

    static inline const std::vector<double> kLengths{0.1, 1.2, 3.1, 2.2, 0.3, 4.0, 1.8, 2.6, 0.7, 1.5};
    const support::Flight m_flight{{.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3}};
    std::vector<support::site::Mark> m_marks;
    std::vector<Vector3d> m_errors;
};

TEST_F(HandHeldGroundControl, IsMetWithinItsErrorsAndTheWorstIsNamed) {
    writeList(names());
    const ConsoleCapture output;
    run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {coordinateSystem: "
        "32633})");
    const Bundle& scene = *m_project->imageSet()->bundle();
    ASSERT_EQ(scene.ground_control_points_prior.size(), m_marks.size());
    std::size_t worst = 0;
    for (const auto& [gcpId, prior] : scene.ground_control_points_prior) {
        const Vector3d residual = prior.position - scene.ground_control_points.at(gcpId).position;
        EXPECT_LT((residual - m_errors[gcpId]).norm(), 0.5) << prior.name.toStdString();
        RecordProperty(prior.name.toStdString(), QString("error %1 m, residual %2 m")
                                                     .arg(m_errors[gcpId].norm(), 0, 'f', 3)
                                                     .arg(residual.norm(), 0, 'f', 3)
                                                     .toStdString());
        worst = kLengths[gcpId] > kLengths[worst] ? gcpId : worst;
    }
    const std::string text = output.text();
    EXPECT_THAT(text, testing::HasSubstr("Residuals of the ground control points"));
    EXPECT_THAT(text, testing::HasSubstr("Warning: Ground control points farther from the adjusted scene than their "
                                         "accuracy: " +
                                         m_marks[worst].name + " ("));
}

TEST_F(HandHeldGroundControl, TakesTheAccuracyOfTheListsFifthColumnOrElseOfTheOptions) {
    writeList(names());
    QByteArray text;
    for (const QByteArray& line : support::fileBytes(m_folder.filePath("photos/handheld.txt")).split('\n'))
        if (!line.isEmpty())
            text += line + (text.isEmpty() ? " 5\n" : "\n");
    support::writeBytes(m_folder.filePath("photos/handheld.txt"), text);
    const ConsoleCapture output;
    run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', "
        "{coordinateSystem: 32633, accuracy: 3})");
    const auto& priors = m_project->imageSet()->bundle()->ground_control_points_prior;
    EXPECT_EQ(priors.at(0).accuracy, 5) << "its own";
    EXPECT_EQ(priors.at(1).accuracy, 3) << "the options'";
    // No point takes the accuracy drawn from the fit, so the report names none.
    EXPECT_THAT(output.text(), testing::HasSubstr("Residuals of the ground control points, surveyed minus adjusted, "
                                                  "worst first:\n"));
    run("same(GroundControlPoint(Vector3(1, 2, 3), true, 0.5).accuracy, 0.5);"
        "same(GroundControlPoint(Vector3(1, 2, 3), true).accuracy, 0)");
    expectErrors({{"GroundControlPoint(Vector3(1, 2, 3), false, -1)", "RangeError: 'accuracy' must be 0 or more"},
                  {"GroundControlPoint(Vector3(1, 2, 3), false).accuracy = NaN", "RangeError: 'accuracy'"},
                  {"project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {accuracy: 0})",
                   "RangeError: 'accuracy' must be greater than 0"}});
}

// A list as a receiver's office program writes it, with a header in its own code page and one point whose height was
// not surveyed: the script goes on with the points that it could read, and names the lines that it could not, as the
// window's import does, and so the marks of the point left out, and the lines that it read in a code page. A list of
// which no line can be read names the lines in its error.
TEST_F(HandHeldGroundControl, NamesTheLinesOfTheListAndOfTheMarksThatItCouldNotRead) {
    writeList(names());
    QList<QByteArray> lines = support::fileBytes(m_folder.filePath("photos/handheld.txt")).trimmed().split('\n');
    const QByteArray withoutHeight = lines.back().left(lines.back().lastIndexOf(' '));
    lines.back() = withoutHeight;
    lines.prepend("N\xe1zev East North Height");
    support::writeBytes(m_folder.filePath("photos/handheld.txt"), lines.join('\n') + '\n');
    const std::string left = m_marks.back().name;

    const ConsoleCapture output;
    run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {coordinateSystem: "
        "32633})");
    EXPECT_EQ(m_project->imageSet()->bundle()->ground_control_points_prior.size(), m_marks.size() - 1);
    const std::string text = output.text();
    EXPECT_THAT(text, testing::HasSubstr("Warning: line 1 of handheld.txt was not read: field 2 (east), \"East\", is "
                                         "not a number"));
    EXPECT_THAT(text, testing::HasSubstr(QString("Warning: line %1 of handheld.txt was not read: it has no field 4 "
                                                 "(height)")
                                             .arg(lines.size())
                                             .toStdString()));
    EXPECT_THAT(text, testing::HasSubstr("of observations.txt was not used: no ground control point is named " + left));
    EXPECT_THAT(text, testing::HasSubstr("Warning: handheld.txt: Lines that are not UTF-8 text: 1. They were read in "
                                         "the code page "));

    support::writeBytes(m_folder.filePath("photos/handheld.txt"), "C1;482010,5;5503020,25;310,75\n");
    expectErrors({{"project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', "
                   "{coordinateSystem: 32633})",
                   "Error: Error reading ground control file '"}});
    EXPECT_THAT(support::fileBytes(m_folder.filePath("caught")).toStdString(),
                testing::HasSubstr("line 1 of handheld.txt was not read: it has no field 2 (east)"));
}

// A list with its northing before its easting lies thousands of kilometres from where the photographs' GPS puts the
// flight: the script warns of it, as the window's import of the list does, since the adjustment can fit the block to
// it turned over and report residuals of millimetres.
TEST_F(HandHeldGroundControl, WarnsOfAListThatLiesAwayFromTheFlightsGps) {
    run("same(project.loadTelemetry(TelemetryFormat.Exif), ImportStatus.Success)");
    const Bundle::Ptr unreferenced = m_project->imageSet()->bundle()->clone(true, true);
    const std::string warning = "Warning: Telemetry and ground control data seem to be misaligned.";
    const QString call = "try { project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', "
                         "{coordinateSystem: 32633}) } catch (e) { print(String(e)) }";
    writeList(names());
    {
        const ConsoleCapture output;
        run(call);
        EXPECT_THAT(output.text(), testing::Not(testing::HasSubstr(warning)));
    }
    QByteArray swapped;
    for (const QByteArray& line : support::fileBytes(m_folder.filePath("photos/handheld.txt")).trimmed().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        swapped += fields[0] + ' ' + fields[2] + ' ' + fields[1] + ' ' + fields[3] + '\n';
    }
    support::writeBytes(m_folder.filePath("photos/handheld.txt"), swapped);
    m_project->imageSet()->assignBundle(*unreferenced, false);
    const ConsoleCapture output;
    run(call);
    EXPECT_THAT(output.text(), testing::HasSubstr(warning));
}

// A surveyor reads the report in the language of the interface, with its decimal mark in every figure and, where that
// is a comma, a semicolon between the components of a residual: the window's summary page writes its figures so. The
// list has a header and a point without its height, so that lines of the list and of the marks are named too, and the
// first point again 1.5 m away, whose marks the first takes: the report names it, as the page has a row for it.
TEST_F(HandHeldGroundControl, ReportsInTheUsersLanguageWithItsDecimalMarkInEveryFigure) {
    struct Case {
        const char* translation;
        const char* decimal;
        const char* separator;
        const char* otherDecimal; ///< A figure written with it is in the wrong locale.
        const char* heading;
        const char* residual;
        const char* mark;
        const char* listLine;
        const char* markLine;
        const char* notLocated;
        std::vector<const char*> foreign;
    };
    writeList(names());
    QList<QByteArray> lines = support::fileBytes(m_folder.filePath("photos/handheld.txt")).trimmed().split('\n');
    QList<QByteArray> again = lines.front().split(' ');
    again[1] = QByteArray::number(again[1].toDouble() + 1.5, 'f', 3);
    lines.back() = lines.back().left(lines.back().lastIndexOf(' '));
    lines.prepend("Name East North Height");
    lines.append(again.join(' '));
    support::writeBytes(m_folder.filePath("photos/handheld.txt"), lines.join('\n') + '\n');
    const Bundle::Ptr unreferenced = m_project->imageSet()->bundle()->clone(true, true);
    for (const Case& language :
         {Case{":/translations/i18n_en.qm",
               "\\.",
               ", ",
               ",[0-9]",
               "Residuals of the ground control points, surveyed minus adjusted, worst first (accuracy ",
               "accuracy",
               " in ",
               "Warning: line 1 of handheld.txt was not read: field 2 (east), \"East\", is not a number",
               "of observations.txt was not used: no ground control point is named ",
               ": not located by its marks, so not used\n",
               {}},
          Case{":/translations/i18n_es.qm",
               ",",
               "; ",
               "[0-9]\\.[0-9]",
               "Residuos de los puntos de control terrestre, medido en campo menos ajustado, del peor al mejor "
               "(precisión ",
               "precisión",
               " en ",
               "Advertencia: la línea 1 de handheld.txt no se leyó: el campo 2 (este), «East», no es un número",
               "de observations.txt no se usó: ningún punto de control terrestre se llama ",
               ": sus marcas no lo sitúan, así que no se usa\n",
               {"Warning", "Residuals", "accuracy", "line ", " px away", "(not used)"}}}) {
        SCOPED_TRACE(language.translation);
        m_project->imageSet()->assignBundle(*unreferenced, false);
        RunningLanguage running;
        running.load(language.translation);
        const ConsoleCapture output;
        run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {coordinateSystem: "
            "32633})");
        const std::string text = output.text();
        RecordProperty(language.translation, text);
        const std::string figure = std::string("-?[0-9]+") + language.decimal + "[0-9]{3}";
        EXPECT_THAT(text, testing::HasSubstr(language.heading));
        EXPECT_THAT(text, testing::ContainsRegex("\n  [CS][0-9]+: [0-9]+" + std::string(language.decimal) +
                                                 "[0-9]{3,6} m \\(" + figure + language.separator + figure +
                                                 language.separator + figure + "\\), " + language.residual + " [0-9]+" +
                                                 language.decimal + "[0-9]{3,6} m\n"));
        EXPECT_THAT(text, testing::ContainsRegex("\n  [CS][0-9]+" + std::string(language.mark) +
                                                 "IMG_[0-9]+\\.JPG: [0-9]+" + language.decimal + "[0-9]{2} px\n"));
        EXPECT_THAT(text, testing::HasSubstr(language.listLine));
        EXPECT_THAT(text, testing::HasSubstr(language.markLine + m_marks.back().name));
        EXPECT_THAT(text, testing::HasSubstr("\n  " + m_marks.front().name + language.notLocated));
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex(language.otherDecimal)));
        for (const char* word : language.foreign)
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(word)));
    }
}

// A validation point's residual just beyond its accuracy reads beyond it in the report, with as many decimals as that
// takes, where three would show both alike. A validation point stays out of the adjustment, so its accuracy does not
// move the residual: it is measured once and the scene put back.
TEST_F(HandHeldGroundControl, ReportsAValidationPointJustBeyondItsAccuracyInFiguresThatDiffer) {
    constexpr std::size_t kValidation = 4;
    const auto points = [&](double accuracy) {
        QStringList entries;
        for (std::size_t i = 0; i < m_marks.size(); ++i) {
            const Vector3d p = m_marks[i].position + m_errors[i];
            const QString vector =
                QString("Vector3(%1, %2, %3)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3).arg(p.z(), 0, 'f', 3);
            entries << QString("'%1': %2")
                           .arg(QString::fromStdString(m_marks[i].name),
                                i == kValidation
                                    ? QString("GroundControlPoint(%1, true, %2)").arg(vector).arg(accuracy, 0, 'f', 9)
                                    : vector);
        }
        return "project.georeferenceWithGroundControlPoints({" + entries.join(", ") +
               "}, '../observations.txt', {coordinateSystem: 32633})";
    };
    const Bundle::Ptr unreferenced = m_project->imageSet()->bundle()->clone(true, true);
    run(points(10));
    const Bundle& scene = *m_project->imageSet()->bundle();
    const double residual = (scene.ground_control_points_prior.at(kValidation).position -
                             scene.ground_control_points.at(kValidation).position)
                                .norm();
    // Below the residual, yet the same to three decimals.
    const double rounded = std::round(residual * 1000) / 1000;
    const double accuracy = residual - std::min(1e-4, (residual - (rounded - 5e-4)) / 2);
    ASSERT_EQ(QString::number(accuracy, 'f', 3), QString::number(residual, 'f', 3));

    m_project->imageSet()->assignBundle(*unreferenced, false);
    const ConsoleCapture output;
    run(points(accuracy));
    const QString line = QString::fromStdString(output.text());
    const QRegularExpression shown(QString::fromStdString(m_marks[kValidation].name) +
                                   R"( \(validation\): ([0-9.]+) m \(.+\), accuracy ([0-9.]+) m)");
    const QRegularExpressionMatch figures = shown.match(line);
    ASSERT_TRUE(figures.hasMatch()) << line.toStdString();
    EXPECT_GT(figures.captured(1).toDouble(), figures.captured(2).toDouble()) << figures.captured(0).toStdString();
    EXPECT_EQ(figures.captured(1), QString::number(residual, 'f', figures.captured(1).section('.', 1).size()));
    EXPECT_EQ(figures.captured(1).section('.', 1).size(), figures.captured(2).section('.', 1).size());
}

// The first two circles lie at two corners of the site, 42 m apart; C7 and S3 lie 11 m apart, among errors of up to 4
// m.
TEST_F(HandHeldGroundControl, WithTwoNamesSwappedIsRefusedNamingBoth) {
    for (const auto& [first, second] : {std::pair<std::size_t, std::size_t>{0, 1}, {6, 9}}) {
        const double apart = (m_marks[first].position - m_marks[second].position).norm();
        SCOPED_TRACE(testing::Message() << apart << " m apart");
        std::vector<std::string> swapped = names();
        std::swap(swapped[first], swapped[second]);
        writeList(swapped);
        expectErrors({{"project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', "
                       "{coordinateSystem: 32633})",
                       "Error: The ground control points contradict the images."}});
        const QString error = support::fileBytes(m_folder.filePath("caught"));
        RecordProperty(QString("refusal_%1_m").arg(std::lround(apart)).toStdString(), error.toStdString());
        for (const std::size_t named : {first, second})
            EXPECT_THAT(error.toStdString(), testing::HasSubstr(m_marks[named].name + " (")) << error.toStdString();
    }
}

// One mark of C7 placed on the target of C5, 16 m away, in one photograph: the mark is left out and named with its
// photograph and its distance, the rest is georeferenced as well as without it, and no point's coordinates are blamed.
// One point a further 6 m or 15 m off: it is the one that the refusal or the warning names, and no refusal names a
// sound one.
TEST_F(HandHeldGroundControl, WithOnePointGrosslyOffNamesItAndBlamesNoSoundOne) {
    const std::vector<Vector3d> handHeld = m_errors;
    for (const std::size_t wrong : {2, 3, 6})
        for (const Vector3d& error : {Vector3d(0, 0, 6), Vector3d(0, 0, -15), Vector3d(15, 0, 0)}) {
            const std::string& name = m_marks[wrong].name;
            SCOPED_TRACE(testing::Message() << name << " off by " << error.transpose());
            m_errors = handHeld;
            m_errors[wrong] += error;
            writeList(names());
            const ConsoleCapture output;
            run(QString("try { project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', "
                        "{coordinateSystem: 32633}); fs.writefile('%1', '') } catch (e) { fs.writefile('%1', "
                        "String(e)) }")
                    .arg(m_folder.filePath("caught")));
            const std::string refusal = support::fileBytes(m_folder.filePath("caught")).toStdString();
            RecordProperty(name + (error.z() ? " height" : " plan") + std::to_string(int(error.norm())),
                           refusal.empty() ? output.text() : refusal);
            if (refusal.empty()) {
                const std::string text = output.text();
                const std::size_t warning = text.rfind("Warning: Ground control points farther");
                ASSERT_NE(warning, std::string::npos) << text;
                EXPECT_THAT(text.substr(warning, text.find('\n', warning) - warning), testing::HasSubstr(name + " ("));
                continue;
            }
            EXPECT_THAT(refusal, testing::HasSubstr(name + " ("));
            for (const auto& mark : m_marks) {
                if (mark.name != name) {
                    EXPECT_THAT(refusal, testing::Not(testing::HasSubstr(mark.name + " ("))) << "sound";
                }
            }
        }
}

TEST_F(HandHeldGroundControl, LeavesOutAndNamesAMarkPlacedOnAnotherPointsTarget) {
    writeList(names());
    // The window's test places its mark in the same photograph.
    const QString photograph = moveMark("C7", "C5", "IMG_0008");
    const ConsoleCapture output;
    run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {coordinateSystem: "
        "32633})");
    const std::string text = output.text();
    if (const std::size_t warning = text.rfind("Warning: Marks"); warning != std::string::npos)
        RecordProperty("warning", text.substr(warning, text.find('\n', warning) - warning));
    EXPECT_THAT(text, testing::ContainsRegex("Warning: Marks left out of the adjustment, as they lie far from where "
                                             "their point lies: C7 in " +
                                             photograph.toStdString() +
                                             ", [0-9]+\\.[0-9]{2} px away and 1\\.1 px from the mark of C5\\."));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("contradict")));
    EXPECT_THAT(text, testing::ContainsRegex("worst first:\n  C7 in " + photograph.toStdString() +
                                             ": [0-9.]+ px \\(not used\\)\n"));
    // One distance for the mark, in the list of marks as in the warning.
    const QString printed = QString::fromStdString(text);
    const QRegularExpressionMatch listed =
        QRegularExpression("worst first:\n  C7 in " + QRegularExpression::escape(photograph) + ": ([0-9.]+) px")
            .match(printed);
    ASSERT_TRUE(listed.hasMatch());
    EXPECT_TRUE(printed.contains("C7 in " + photograph + ", " + listed.captured(1) + " px away")) << text;
    const Bundle& scene = *m_project->imageSet()->bundle();
    ASSERT_EQ(scene.ground_control_points_prior.size(), m_marks.size());
    for (const auto& [gcpId, prior] : scene.ground_control_points_prior) {
        const Vector3d residual = prior.position - scene.ground_control_points.at(gcpId).position;
        EXPECT_LT((residual - m_errors[gcpId]).norm(), 0.5) << prior.name.toStdString();
    }
}

// C7 marked on the target of C5 in a photograph beside which C7 falls, and C3 marked in one photograph only: the script
// gives the wrong mark's distance from where C7 falls and names C3 with its photograph and why it is not used, and no
// line holds an infinite or undefined figure.
TEST_F(HandHeldGroundControl, SaysInWordsWhereAPointFallsBesideItsMarkAndNamesAPointMarkedOnce) {
    writeList(names());
    const QString photograph = addMarkBeside("C7", "C5");
    const QString once = keepOneMark("C3");
    const ConsoleCapture output;
    run("project.georeferenceWithGroundControlPoints('handheld.txt', '../observations.txt', {coordinateSystem: "
        "32633})");
    const std::string text = output.text();
    for (const std::string& start :
         {std::string("Warning: Marks"), std::string("Warning: Points"), "  C7 in " + photograph.toStdString() + ":",
          "  C3 in " + once.toStdString() + ":"})
        if (const std::size_t warning = text.rfind(start); warning != std::string::npos)
            RecordProperty(start, text.substr(warning, text.find('\n', warning) - warning));
    EXPECT_THAT(text, testing::ContainsRegex("C7 in " + photograph.toStdString() +
                                             ", [0-9]+\\.[0-9]{2} px away from where its point falls, outside the "
                                             "photograph, and 1\\.1 px from the mark of C5\\."));
    EXPECT_THAT(text, testing::ContainsRegex("  C7 in " + photograph.toStdString() +
                                             ": [0-9]+\\.[0-9]{2} px, outside the photograph \\(not used\\)\n"));
    EXPECT_THAT(text, testing::HasSubstr("Warning: Points marked in one photograph only, which need marks in two "
                                         "photographs to be used: C3 (in " +
                                         once.toStdString() + ")."));
    EXPECT_THAT(text, testing::HasSubstr("  C3 in " + once.toStdString() +
                                         ": point marked in one photograph only (not used)\n"));
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)")));
}

// Where the adjustment tears the block to meet points held too tightly, the refusal names the point whose leaving out
// makes it whole, and only that one; where no one point left out does, it says so and gives no point's distance as the
// cause. C7 is 0.97 m off across the flight in a list surveyed to 2 mm, just short of standing out from the fit.
TEST_F(HandHeldGroundControl, WhereTheBlockTearsNamesWhatLeftOutMakesItWholeOrThatNoOnePointDoes) {
    struct Case {
        const char* name;
        bool handHeld;
        double accuracy;
        const char* refusal;
    };
    const std::vector<Vector3d> handHeld = m_errors;
    const auto poses = m_project->imageSet()->bundle()->poses;
    for (const Case& tear : {Case{"one point off", false, 0.002,
                                  "The adjustment tears the block to meet them; leaving out C7 \\(0\\.97 m\\), by its "
                                  "distance from a provisional fit, makes it whole\\."},
                             Case{"hand-held, held to 2 cm", true, 0.02,
                                  "The adjustment tears the block to meet them, and leaving out any one of [CS][0-9], "
                                  "[CS][0-9], [CS][0-9], which pull it hardest, does not make it whole"}}) {
        SCOPED_TRACE(tear.name);
        m_errors = handHeld;
        if (!tear.handHeld) {
            std::ranges::fill(m_errors, Vector3d::Zero());
            m_errors[6].x() = 0.97;
        }
        writeList(names());
        const QByteArray call = QString("project.georeferenceWithGroundControlPoints('handheld.txt', "
                                        "'../observations.txt', {coordinateSystem: 32633, accuracy: %1})")
                                    .arg(tear.accuracy)
                                    .toUtf8();
        expectErrors({{call.constData(), "Error: The ground control points contradict the images."}});
        const std::string error = support::fileBytes(m_folder.filePath("caught")).toStdString();
        RecordProperty(tear.name, error);
        EXPECT_THAT(error, testing::ContainsRegex(tear.refusal)) << error;
        EXPECT_THAT(error, testing::Not(testing::HasSubstr("by their distance")));
        for (const auto& mark : m_marks) {
            if (!tear.handHeld && mark.name != "C7") {
                EXPECT_THAT(error, testing::Not(testing::HasSubstr(mark.name))) << "sound";
            }
        }
        EXPECT_EQ(m_project->imageSet()->bundle()->poses, poses) << "nothing is georeferenced";
    }
}

} // namespace
