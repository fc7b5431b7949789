#include "core/settings/languages.h"
#include "support/gui/gui.h"
#include "view/widgets/controls/double_line_edit.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QToolTip>

#include <limits>

using namespace support;

namespace {

/// What a user types into a field in a language, and what it must read.
struct TypedCase {
    const char* language;
    const char* typed;
    /// NaN: not a number that the field may read; the text is refused.
    double read;
};

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const TypedCase kTyped[] = {
    {"en", "0.10", 0.1},         {"de", "0,10", 0.1},         {"de", "0.10", 0.1},
    {"fr", "0,10", 0.1},         {"fr", "0.10", 0.1},         {"ru", "0,10", 0.1},
    {"jp", "0.10", 0.1},         {"de", "587585,5", 587585.5}, {"de", "587585.5", 587585.5},
    {"en", "587585.5", 587585.5}, {"de", "-359,5", -359.5},    {"de", "1,5e3", 1500},
    {"en", "1e9", 1e9},          {"en", " 12 ", 12},          {"en", "0,10", kRefused},
    {"de", "1.000", kRefused},   {"de", "1.000,5", kRefused}, {"en", "1,000", kRefused},
    {"de", "12,3,4", kRefused},  {"en", "abc", kRefused},     {"en", "1e999", kRefused},
    {"en", "-", kRefused},       {"en", "", kRefused},
};
// clang-format on

TEST(TypedNumbers, AreReadInTheLanguagesLocaleAndNeverLoseASeparator) {
    for (const TypedCase& test : kTyped) {
        SCOPED_TRACE(std::string(test.language) + ": " + test.typed);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(test.language));
        const TypedNumber typed = readTypedNumber(test.typed, QLocale());
        if (std::isnan(test.read)) {
            EXPECT_NE(typed.state, TypedNumber::State::Complete);
        } else {
            EXPECT_EQ(typed.state, TypedNumber::State::Complete);
            EXPECT_EQ(typed.value, test.read);
        }
    }
}

/// A form of each kind of number field, as dialogs lay them out, in the language of `language`.
class NumberForm : public testing::Test {
protected:
    void open(const QString& language) {
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        dialog = std::make_unique<QDialog>();
        auto* form = new QFormLayout(dialog.get());
        length = new LengthField(CsHandler::metric(), 0.01, 1000, 2);
        length->setMetres(1);
        coordinate = new DecimalField(-1e7, 1e7, 3);
        angle = new AngleField(0, 90);
        decimals = new IntegerField(0, 9);
        decimals->setValue(3);
        line = new DoubleLineEdit(3);
        line->setValue(5);
        for (QWidget* field : std::initializer_list<QWidget*>{length, coordinate, angle, decimals, line})
            form->addRow(field->metaObject()->className(), field);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
        show(*dialog);
    }

    /// Types into a field, with its text selected as a user selects it, and moves on with Tab.
    static void typeInto(QWidget& field, const QString& text) {
        field.setFocus();
        typeText(field, text);
        hitKey(field, Qt::Key_Tab);
    }

    RunningLanguage running;
    std::unique_ptr<QDialog> dialog;
    LengthField* length = nullptr;
    DecimalField* coordinate = nullptr;
    AngleField* angle = nullptr;
    IntegerField* decimals = nullptr;
    DoubleLineEdit* line = nullptr;
};

TEST_F(NumberForm, EveryFieldReadsATenthInGermanAndInEnglish) {
    for (const auto& [language, typed] : {std::pair{"de", "0,10"}, {"de", "0.10"}, {"en", "0.10"}}) {
        SCOPED_TRACE(std::string(language) + ": " + typed);
        open(language);
        for (QWidget* field : std::initializer_list<QWidget*>{length, coordinate, angle, line})
            typeInto(*field, typed);
        EXPECT_DOUBLE_EQ(length->metres(), 0.1);
        EXPECT_DOUBLE_EQ(coordinate->value(), 0.1);
        EXPECT_DOUBLE_EQ(angle->value(), 0.1);
        EXPECT_DOUBLE_EQ(line->value(), 0.1);
        dialog.reset();
    }
}

TEST_F(NumberForm, ShowsNumbersInTheLanguagesLocale) {
    open("de");
    coordinate->setValue(587585.5);
    EXPECT_EQ(coordinate->text(), "587585,500");
    EXPECT_EQ(length->text(), "1,00 m");
    line->setValue(0.25);
    EXPECT_EQ(line->text(), "0,250");
    // A coordinate typed as shown is read back as it was.
    typeInto(*coordinate, coordinate->text());
    EXPECT_EQ(coordinate->value(), 587585.5);
}

TEST_F(NumberForm, ANumberThatAFieldCannotTakeIsRefusedWithItsLimitsAndNotRewritten) {
    open("en");
    // Enter on a refused number leaves the dialog open and the text as typed.
    length->setFocus();
    typeText(*length, "1e9");
    hitKey(*length, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(length->text(), "1e9 m");
    EXPECT_DOUBLE_EQ(length->metres(), 1);
    EXPECT_THAT(length->refusal().toStdString(), testing::HasSubstr("0.01 m to 1000.00 m"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), length->refusal());
    // Leaving the field puts back the value that it holds.
    hitKey(*length, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(length->metres(), 1);
    EXPECT_EQ(length->text(), "1.00 m");

    decimals->setFocus();
    typeText(*decimals, "999");
    EXPECT_EQ(decimals->text(), "999");
    hitKey(*decimals, Qt::Key_Return);
    EXPECT_THAT(decimals->refusal().toStdString(), testing::HasSubstr("from 0 to 9"));
    EXPECT_TRUE(dialog->isVisible());
    // Not the 9 that its first digit gave on the way.
    hitKey(*decimals, Qt::Key_Tab);
    EXPECT_EQ(decimals->value(), 3);

    // More decimals than a field holds are refused, not rounded.
    typeInto(*coordinate, "2.0004");
    EXPECT_EQ(coordinate->value(), 0);
    EXPECT_THAT(coordinate->refusal().toStdString(), testing::HasSubstr("at most 3 decimals"));

    // A number that fits goes through, and Enter then accepts the dialog.
    length->setFocus();
    typeText(*length, "12.5");
    hitKey(*length, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(length->metres(), 12.5);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace
