#include "core/settings/languages.h"
#include "support/gui/gui.h"
#include "view/widgets/controls/double_line_edit.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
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
    // The language's decimal mark, and a plain point.
    {"en", "0.10", 0.1},          {"de", "0,10", 0.1},          {"de", "0.10", 0.1},
    {"fr", "0,10", 0.1},          {"fr", "0.10", 0.1},          {"ru", "0,10", 0.1},
    {"jp", "0.10", 0.1},          {"de", "587585,5", 587585.5}, {"de", "587585.5", 587585.5},
    {"en", "587585.5", 587585.5}, {"de", "-359,5", -359.5},     {"de", "1,5e3", 1500},
    {"en", "1e9", 1e9},           {"en", " 12 ", 12},           {"es", "0,3", 0.3},
    {"es", "0.3", 0.3},           {"tr", "1,25", 1.25},         {"tr", "0.5", 0.5},
    {"pl", "1,25", 1.25},         {"pl", "1.25", 1.25},         {"tr", "-1,5E-3", -0.0015},
    // Groups, as each language writes them, and spaces between groups of three digits in any language.
    {"en", "1,000", 1000},        {"en", "12,345.5", 12345.5},  {"en", "-1,234,567", -1234567},
    {"en", "12 345", 12345},      {"de", "1.000", 1000},        {"de", "1.000,5", 1000.5},
    {"de", "5.000.000", 5e6},     {"de", "1 234,5", 1234.5},    {"tr", "12 345", 12345},
    {"tr", "1.250", 1250},        {"tr", "1.234,5", 1234.5},    {"tr", "1.234.567,25", 1234567.25},
    {"fr", "1 234,5", 1234.5},    {"fr", "1\u00A0234,5", 1234.5}, {"fr", "1\u202F234,5", 1234.5},
    {"fr", "5 000 000", 5e6},     {"pl", "1\u00A0234,5", 1234.5}, {"pl", "1 234,5", 1234.5},
    {"pl", "1.234,5", 1234.5},
    {"cs", "1\u00A0234,5", 1234.5}, {"cs", "1 234,5", 1234.5},   {"cs", "0.5", 0.5},
    // Signs as typed or pasted: the minus sign of typesetting, a plus, spaces around.
    {"de", "\u22121,5", -1.5},    {"en", "\u22120.25", -0.25},  {"tr", "+1.234,5", 1234.5},
    {"cs", " \u22121 234,5 ", -1234.5}, {"en", "+12", 12},        {"de", "1,5e\u22123", 0.0015},
    // A point that groups nothing where the language groups with points is a decimal point; where it groups with
    // spaces, a point is one always.
    {"de", "0.250", 0.25},        {"tr", "1.2345", 1.2345},     {"tr", "12.5", 12.5},
    {"fr", "1.250", 1.25},        {"pl", "1.250", 1.25},
    // No reading gives these: they are refused, never cut.
    {"de", "12,3,4", kRefused},   {"en", "abc", kRefused},      {"en", "1e999", kRefused},
    {"en", "-", kRefused},        {"en", "", kRefused},         {"en", "0,3", kRefused},
    {"en", "1,00", kRefused},     {"en", "12,3456", kRefused},  {"en", "1,000,00", kRefused},
    {"en", "1.234,5", kRefused},  {"de", "5.000.0", kRefused},  {"de", "1.000,5,5", kRefused},
    {"tr", "12 34", kRefused},    {"tr", "1.25.0", kRefused},   {"fr", "1.234.5", kRefused},
    {"fr", "1 234.567 8", kRefused}, {"de", "1.234 567", kRefused}, {"de", "1,234.5", kRefused},
    {"en", "12a", kRefused},      {"pl", "1,2 5", kRefused},
};
// clang-format on

TEST(TypedNumbers, AreReadWholeAsTheLanguageWritesThemOrNotAtAll) {
    for (const TypedCase& test : kTyped) {
        SCOPED_TRACE(std::string(test.language) + ": " + test.typed);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(test.language));
        const TypedNumber typed = readTypedNumber(QString::fromUtf8(test.typed), QLocale());
        if (std::isnan(test.read)) {
            EXPECT_NE(typed.state, TypedNumber::State::Complete) << typed.value;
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
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
        show(*dialog);
    }

    /// Types into a field, with its text selected as a user selects it, and moves on with Tab.
    static void typeInto(QWidget& field, const QString& text) {
        field.setFocus();
        typeText(field, text);
        hitKey(field, Qt::Key_Tab);
        processEvents();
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
    // Leaving the field keeps the focus in it, and the text as typed.
    hitKey(*length, Qt::Key_Tab);
    processEvents();
    EXPECT_TRUE(length->hasFocus());
    EXPECT_DOUBLE_EQ(length->metres(), 1);
    EXPECT_EQ(length->text(), "1e9 m");
    typeText(*length, "1");
    hitKey(*length, Qt::Key_Tab);

    decimals->setFocus();
    typeText(*decimals, "999");
    EXPECT_EQ(decimals->text(), "999");
    hitKey(*decimals, Qt::Key_Return);
    EXPECT_THAT(decimals->refusal().toStdString(), testing::HasSubstr("from 0 to 9"));
    EXPECT_TRUE(dialog->isVisible());
    // Not the 9 that its first digit gave on the way.
    EXPECT_EQ(decimals->value(), 3);
    typeText(*decimals, "4");
    hitKey(*decimals, Qt::Key_Tab);
    EXPECT_EQ(decimals->value(), 4);

    // More decimals than a field holds are refused, not rounded.
    typeInto(*coordinate, "2.0004");
    EXPECT_EQ(coordinate->value(), 0);
    EXPECT_THAT(coordinate->refusal().toStdString(), testing::HasSubstr("at most 3 decimals"));
    typeInto(*coordinate, "2.004");
    EXPECT_EQ(coordinate->value(), 2.004);

    // A number that fits goes through, and Enter then accepts the dialog.
    length->setFocus();
    typeText(*length, "12.5");
    hitKey(*length, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(length->metres(), 12.5);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

QPushButton& okOf(QDialog& dialog) {
    return *find<QDialogButtonBox>(dialog).button(QDialogButtonBox::Ok);
}

/// Replaces the text of `field` as a system input method does: in one commit, with no key event, which would close any
/// tool tip by itself.
void commitText(QAbstractSpinBox& field, const QString& text) {
    field.selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field.findChild<QLineEdit*>(), &commit);
}

/// A text that a field cannot take from key events, as an input method or the clipboard delivers it.
void pasteInto(QWidget& field, const QString& text) {
    field.setFocus();
    auto* edit = qobject_cast<QLineEdit*>(&field) ? qobject_cast<QLineEdit*>(&field) : field.findChild<QLineEdit*>();
    edit->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
    hitKey(field, Qt::Key_Tab);
    processEvents();
}

TEST_F(NumberForm, AGroupedNumberWithTheTypesetMinusSignIsReadWhole) {
    for (const auto& [language, typed] : {std::pair{"cs", " \u22121\u00A0234,5 "},
                                          {"de", "\u22121.234,5"},
                                          {"tr", "\u22121.234,5"},
                                          {"en", "\u22121,234.5"}}) {
        SCOPED_TRACE(std::string(language) + ": " + typed);
        open(language);
        for (QWidget* field : std::initializer_list<QWidget*>{coordinate, line})
            pasteInto(*field, QString::fromUtf8(typed));
        EXPECT_EQ(coordinate->value(), -1234.5);
        EXPECT_EQ(line->value(), -1234.5);
        EXPECT_TRUE(coordinate->refusal().isEmpty()) << coordinate->refusal().toStdString();
        dialog.reset();
    }
}

TEST_F(NumberForm, AFieldThatCannotTakeWhatItHoldsKeepsTheFocusAndOkStaysDisabled) {
    // In each language: a number beyond the limits, and one that the field would have to change to take.
    for (const auto& [language, tooLarge, changed, taken] :
         {std::tuple{"en", "1e9", "0,3", "0.3"}, {"fr", "1e9", "0,305", "0,3"}, {"es", "-2", "0,305", "0,3"}}) {
        SCOPED_TRACE(language);
        open(language);
        QPushButton& ok = okOf(*dialog);
        for (const char* typed : {tooLarge, changed}) {
            SCOPED_TRACE(typed);
            length->setFocus();
            typeText(*length, typed);
            EXPECT_FALSE(ok.isEnabled());
            // Tab, a click on another field and a click on OK all leave the number where it was typed.
            hitKey(*length, Qt::Key_Tab);
            processEvents();
            EXPECT_TRUE(length->hasFocus());
            EXPECT_TRUE(QToolTip::isVisible());
            click(*coordinate);
            EXPECT_TRUE(waitUntil([&] { return length->hasFocus(); }));
            EXPECT_TRUE(QToolTip::isVisible());
            clickOn(ok);
            processEvents();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(length->metres(), 1);
            EXPECT_FALSE(ok.isEnabled());
        }
        // The refusal lies over the buttons below the field, where it would take the click meant for OK: it goes
        // once the field takes what it holds.
        hitKey(*length, Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
        commitText(*length, taken);
        EXPECT_TRUE(ok.isEnabled());
        // Qt lets a tip go a moment after it is hidden; a refusal left alone stays 10 s.
        EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }, std::chrono::seconds(2)));
        clickOn(ok);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(length->metres(), 0.3);
        dialog.reset();
    }
}

// A decimal typed in Italian into a whole number field with a unit, as a density's: the field says why at Tab and at
// Enter, in the user's language, as the decimal fields do.
TEST_F(NumberForm, AWholeFieldSaysWhyItRefusesADecimal) {
    open("it");
    decimals->setSuffix(QString::fromUtf8(" punti/m²"));
    decimals->setRange(1, 1'000'000);
    QPushButton& ok = okOf(*dialog);
    decimals->setFocus();
    decimals->selectAll();
    typeText(*decimals, "12,5");
    EXPECT_FALSE(ok.isEnabled());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        QToolTip::hideText();
        hitKey(*decimals, key);
        ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
        EXPECT_TRUE(decimals->hasFocus());
        EXPECT_EQ(QToolTip::text(), decimals->refusal());
        EXPECT_THAT(decimals->refusal().toStdString(),
                    testing::AllOf(testing::HasSubstr("12,5"), testing::HasSubstr("numeri interi")));
        EXPECT_FALSE(ok.isEnabled());
        EXPECT_TRUE(dialog->isVisible());
    }
}

// A unit typed with the number stood before the field's own: "12,5 m m" was refused as "12,5 m", which the field's
// limits hold. Turkish writes the percent sign before the number.
TEST_F(NumberForm, ANumberTypedWithTheFieldsUnitIsTaken) {
    const struct {
        const char* language;
        const char* typed;
        bool percentage;
        double read;
    } cases[] = {
        {"tr", "%40", true, 40},          {"tr", " %40 ", true, 40},
        {"tr", "40%", true, 40},          {"de", "40 %", true, 40},
        {"de", "40\u00A0%", true, 40},    {"en", "40", true, 40},
        {"de", "12,5 m", false, 12.5},    {"en", "12.5m", false, 12.5},
        {"tr", "12,5", false, 12.5},      {"de", "12,5 cm", false, kRefused},
        {"en", "%12.5", false, kRefused},
    };
    for (const auto& [language, typed, percentage, read] : cases) {
        SCOPED_TRACE(std::string(language) + ": " + typed);
        open(language);
        decimals->setRange(0, 100);
        decimals->setSuffix(unitSuffix("%"));
        QAbstractSpinBox& field = percentage ? static_cast<QAbstractSpinBox&>(*decimals) : *length;
        const QString text = QString::fromUtf8(typed);
        // As a user types it, with the number selected; what no key gives, as an input method does.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            typeInto(field, text);
        else
            pasteInto(field, text);
        const double value = percentage ? decimals->value() : length->metres();
        const QString refusal = percentage ? decimals->refusal() : length->refusal();
        if (std::isnan(read)) {
            EXPECT_EQ(value, percentage ? 3 : 1);
            EXPECT_THAT(refusal.toStdString(), testing::HasSubstr(text.trimmed().toStdString()));
        } else {
            EXPECT_EQ(value, read);
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        }
        dialog.reset();
    }
}

QRect onScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

/// The tool tip that Qt shows, or null.
const QWidget* shownToolTip() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == "qtooltip_label")
            return window;
    return nullptr;
}

// The refusal lay below its field, over the next one, and ran past the right edge of the dialog in French.
TEST_F(NumberForm, ARefusalHidesNoOtherControlAndStaysWithinTheDialogsWidth) {
    const auto fields = [this] {
        return std::vector<std::pair<QWidget*, const char*>>{
            {length, "1e9"}, {coordinate, "1e9"}, {decimals, "99"}, {line, "2,0004"}};
    };
    for (std::size_t index = 0; index < fields().size(); ++index) {
        open("fr");
        const auto [field, refused] = fields()[index];
        SCOPED_TRACE(testing::Message() << "field " << index << ", " << refused);
        field->setFocus();
        typeText(*field, refused);
        hitKey(*field, Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([] { return shownToolTip() != nullptr; }));
        processEvents();
        const QRect tip = shownToolTip()->geometry();
        const QRect frame = dialog->frameGeometry();
        EXPECT_GE(tip.left(), frame.left());
        EXPECT_LE(tip.right(), frame.right());
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(tip));
        for (const QWidget* other : dialog->findChildren<QWidget*>())
            if (other->isVisible() && (other->focusPolicy() & Qt::TabFocus) && other != field &&
                !field->isAncestorOf(other)) {
                EXPECT_FALSE(tip.intersects(onScreen(*other)))
                    << "over " << other->metaObject()->className() << " " << other->objectName().toStdString();
            }
        dialog.reset();
    }
}

TEST_F(NumberForm, ARefusedNumberLetsTheUserCancelAndGivesOkBackAsTheDialogLastSetIt) {
    open("en");
    QPushButton& ok = okOf(*dialog);
    length->setFocus();
    typeText(*length, "-5");
    EXPECT_FALSE(ok.isEnabled());
    // The dialog's own rule would enable it meanwhile: it stays disabled while the field holds.
    ok.setEnabled(true);
    EXPECT_FALSE(ok.isEnabled());
    typeText(*length, "5");
    EXPECT_TRUE(ok.isEnabled());
    // A dialog that disabled it for a reason of its own before keeps it so.
    ok.setEnabled(false);
    typeText(*length, "-5");
    typeText(*length, "5");
    EXPECT_FALSE(ok.isEnabled());
    ok.setEnabled(true);

    typeText(*length, "abc1e9");
    clickOn(*find<QDialogButtonBox>(*dialog).button(QDialogButtonBox::Cancel));
    processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(length->hasFocus());
}

TEST_F(NumberForm, ALineEditOfANumberKeepsTheFocusOnWhatItCannotTake) {
    open("en");
    line->setFocus();
    typeText(*line, "1,5");
    EXPECT_FALSE(okOf(*dialog).isEnabled());
    hitKey(*line, Qt::Key_Tab);
    processEvents();
    EXPECT_TRUE(line->hasFocus());
    EXPECT_EQ(line->text(), "1,5");
    EXPECT_EQ(line->value(), 5);
    typeText(*line, "1,500.25");
    hitKey(*line, Qt::Key_Tab);
    EXPECT_EQ(line->value(), 1500.25);
    EXPECT_TRUE(okOf(*dialog).isEnabled());
}

// A table's cell took from its editor what a part of the number had given on the way: "1.234,5" in English became
// 1.234.
TEST(NumberCells, TakeFromTheirEditorOnlyANumberThatItTakes) {
    for (const auto& [language, typed, read] : {std::tuple{"en", "1.234,5", 7.0},
                                                {"en", "1,234.5", 1234.5},
                                                {"de", "1.234,5", 1234.5},
                                                {"tr", "1.250", 1250.0},
                                                {"de", "1,2,3", 7.0}}) {
        SCOPED_TRACE(std::string(language) + ": " + typed);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        QTableWidget table(1, 2);
        auto* item = new QTableWidgetItem;
        item->setData(Qt::EditRole, 7.0);
        table.setItem(0, 0, item);
        show(table);
        QApplication::setActiveWindow(&table);
        doubleClick(*table.viewport(), table.visualItemRect(item).center());
        auto* editor = table.viewport()->findChild<DecimalField*>();
        ASSERT_TRUE(editor);
        typeText(*editor, typed);
        hitKey(*editor, Qt::Key_Return);
        processEvents();
        EXPECT_EQ(item->data(Qt::EditRole).toDouble(), read);
    }
}

} // namespace
