// Numbers typed as users of each language write them, into the fields of the windows where a wrong reading costs most:
// the accuracy of a GCP, the resolution of an orthophoto and the coordinates of a registration's points. Each field
// takes the number whole, and shows it back as it took it, or refuses it with the reason at the field; none cuts it.
#include "core/settings/languages.h"
#include "option_cases.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/registration/manual_pairwise_registration_dialog.h"
#include "view/popups/registration/point_picker_widget.h"
#include "view/widgets/controls/number_fields.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>

#include <cmath>
#include <limits>

using namespace support;

namespace {

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

struct TypedCase {
    const char* language;
    const char* typed;
    /// NaN where no reading gives a number.
    double read;
};

// clang-format off
const TypedCase kTyped[] = {
    {"en", "12 345", 12345},   {"en", "1.25", 1.25},       {"en", "1,250", 1250},      {"en", "1,234.5", 1234.5},
    {"en", "1.234,5", kRefused}, {"en", "0,5", kRefused},
    {"de", "12 345", 12345},   {"de", "1,25", 1.25},       {"de", "1.25", 1.25},       {"de", "1.250", 1250},
    {"de", "1.234,5", 1234.5}, {"de", "1,2,3", kRefused},
    {"fr", "12\u202F345", 12345}, {"fr", "1\u00A0234,5", 1234.5}, {"fr", "1 234,5", 1234.5}, {"fr", "1,25", 1.25},
    {"fr", "1.25", 1.25},      {"fr", "1.250", 1.25},      {"fr", "1.234,5", 1234.5},
    {"tr", "12 345", 12345},   {"tr", "1.250", 1250},      {"tr", "1.234,5", 1234.5},  {"tr", "1,25", 1.25},
    {"tr", "0.5", 0.5},        {"tr", "1,2.5", kRefused},
    {"pl", "12 345", 12345},   {"pl", "1\u00A0234,5", 1234.5}, {"pl", "1,25", 1.25},  {"pl", "1.250", 1.25},
    {"pl", "1.234,5", 1234.5},
};
// clang-format on

/// Types as a keyboard of the language does: characters beyond Latin-1, as the narrow no-break space, come with their
/// key events' text.
void typeOver(QWidget& field, const QString& text) {
    hitKey(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, character.unicode() < 128 ? character.toUpper().unicode() : 0, Qt::NoModifier,
                          QString(character));
            QApplication::sendEvent(&field, &key);
        }
    }
    processEvents();
}

/// Whether a field with these limits and decimals takes `value`.
bool fits(const QDoubleSpinBox& field, double value) {
    const double scaled = value * std::pow(10.0, field.decimals());
    return value >= field.minimum() && value <= field.maximum() && std::abs(scaled - std::round(scaled)) < 1e-6;
}

QAbstractButton& acceptButton(QDialog& dialog) {
    const auto& box = find<QDialogButtonBox>(dialog);
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QDialogButtonBox::AcceptRole)
            return *button;
    throw std::runtime_error("no button that accepts");
}

class TypedNumbers : public testing::Test {
protected:
    void load(const char* language) {
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        host.emplace();
        host->currentProject->imageSet()->setBaseDirectory(QDir(folder.path()));
    }

    /// Types into `field` and leaves it with Tab. Where `read` fits the field, it holds that value and shows it as it
    /// shows its values; else it says why at the field, keeps the text as typed and the value it had, and the focus.
    static void expectTaken(DecimalField& field, const TypedCase& test, double before) {
        field.setFocus();
        typeOver(field, QString::fromUtf8(test.typed));
        hitKey(field, Qt::Key_Tab);
        processEvents();
        if (!std::isnan(test.read) && fits(field, test.read)) {
            EXPECT_NEAR(field.value(), test.read, 1e-9);
            EXPECT_EQ(field.text(), field.textFromValue(test.read).prepend(field.prefix()) + field.suffix());
            EXPECT_TRUE(field.refusal().isEmpty());
        } else {
            EXPECT_EQ(field.value(), before) << "no other value";
            EXPECT_TRUE(field.text().startsWith(QString::fromUtf8(test.typed))) << field.text().toStdString();
            EXPECT_TRUE(field.hasFocus());
            EXPECT_THAT(field.refusal().toStdString(), testing::HasSubstr(test.typed));
            EXPECT_TRUE(QToolTip::isVisible());
            screenshot(*field.window(),
                       QString("refused_%1_%2_%3")
                           .arg(field.window()->metaObject()->className(), test.language)
                           .arg(QString::fromUtf8(test.typed).replace(QRegularExpression("\\W"), "_")));
            // Let the field go, as the user does who corrects it.
            typeOver(field, field.textFromValue(before));
            hitKey(field, Qt::Key_Tab);
            processEvents();
        }
    }

    QTemporaryDir folder;
    RunningLanguage running;
    std::optional<FakeHost> host;
};

TEST_F(TypedNumbers, TheAccuracyOfAGcpIsTakenWholeOrRefusedAtItsField) {
    for (const TypedCase& test : kTyped) {
        SCOPED_TRACE(std::string(test.language) + ": " + test.typed);
        load(test.language);
        GcpConfiguration::Priors priors;
        priors[0] = {.position = {500000, 5094000, 300}, .name = "A", .accuracy = 0.05};
        priors[1] = {.position = {500020, 5094000, 300}, .name = "B"};
        GcpConfiguration configuration(*host, &priors);
        configuration.resize(1366, 600);
        show(configuration);
        QApplication::setActiveWindow(&configuration);
        // The field of the first row that offers to leave the accuracy to the fit.
        DecimalField* accuracy = nullptr;
        for (int column = 0; column < configuration.table().columnCount() && !accuracy; ++column)
            if (auto* field = qobject_cast<DecimalField*>(configuration.table().cellWidget(0, column));
                field && !field->specialValueText().isEmpty())
                accuracy = field;
        ASSERT_TRUE(accuracy);
        expectTaken(*accuracy, test, 0.05);
        EXPECT_NEAR(priors.at(0).accuracy, accuracy->value(), 1e-12) << "the GCP holds what its field shows";
    }
}

TEST_F(TypedNumbers, TheResolutionOfAnOrthophotoIsTakenWholeOrRefusedWithCalculateDisabled) {
    for (const TypedCase& test : kTyped) {
        SCOPED_TRACE(std::string(test.language) + ": " + test.typed);
        load(test.language);
        addToProject(*host->currentProject, {makeCloud("site", true, 2, 1, 250, 125)});
        QvDofCalcOptionsPopup popup(*host);
        show(popup);
        QApplication::setActiveWindow(&popup);
        auto& resolution = find<DecimalField>(popup, "resolutionSpin");
        const double before = resolution.value();
        QAbstractButton& calculate = acceptButton(popup);
        const bool taken = !std::isnan(test.read) && fits(resolution, test.read);
        resolution.setFocus();
        typeOver(resolution, QString::fromUtf8(test.typed));
        EXPECT_EQ(calculate.isEnabled(), taken);
        expectTaken(resolution, test, before);
        if (taken) {
            EXPECT_NEAR(popup.resolution(), test.read / 100, 1e-12) << "in metres";
        }
    }
}

TEST_F(TypedNumbers, TheCoordinatesOfARegistrationsPointAreTakenWholeOrRefusedInTheirCell) {
    for (const TypedCase& test : kTyped) {
        SCOPED_TRACE(std::string(test.language) + ": " + test.typed);
        load(test.language);
        addToProject(*host->currentProject, {makeCloud("from", true), makeCloud("to", true)});
        ManualPairwiseRegistration job;
        ManualPairwiseRegistrationDialog dialog(*host, &job);
        dialog.resize(1366, 740);
        show(dialog);
        QApplication::setActiveWindow(&dialog);
        QTreeView& table = dialog.picker(1).view();
        const QModelIndex cell = table.model()->index(0, 1);
        doubleClick(*table.viewport(), table.visualRect(cell).center());
        const QPointer<DecimalField> editor = table.viewport()->findChild<DecimalField*>();
        ASSERT_TRUE(editor);
        typeOver(*editor, QString::fromUtf8(test.typed));
        hitKey(*editor, Qt::Key_Return);
        processEvents();
        processEvents();
        const auto& points = dialog.dataSource().points(1);
        if (std::isnan(test.read)) {
            EXPECT_TRUE(points.empty()) << points.front().x;
            ASSERT_TRUE(editor) << "the cell is left without a word";
            EXPECT_TRUE(editor->isVisible());
            EXPECT_THAT(editor->refusal().toStdString(), testing::HasSubstr(test.typed));
            hitKey(*editor, Qt::Key_Escape);
        } else {
            ASSERT_EQ(points.size(), 1u);
            EXPECT_NEAR(points.front().x, test.read, 1e-9);
        }
    }
}

} // namespace
