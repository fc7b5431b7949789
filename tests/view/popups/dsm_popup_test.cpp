/*
 * Checks how the options popup of the DSM calculation, and the widget that the batch uses, turn
 * input into an Options record and into remembered settings. The fixture holds a fake host, a
 * record and a project with two clouds; a popup opened from it works on that same record. Each row
 * of the table changes one control, accepts, and then checks the record, the store and a popup
 * opened afresh. Further tests cover cancelling, numbers that are refused in several languages,
 * lengths in feet, and the batch, which starts from the remembered values but does not write them.
 */
#include "core/settings/languages.h"
#include "option_cases.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/dsm_calculation_widget.h"
#include "view/widgets/controls/number_fields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

using namespace support;

namespace {

using Options = MorDsmCalculation::Options;
// Reads a remembered value straight from the store, under the popup's meta-object and a key, so
// the check does not depend on what an open popup shows.
const auto kRemembered = [](const QString& key) {
    return popupSetting(QvDsmCalcOptionsPopup::staticMetaObject, key, QVariant());
};

// Popups are opened on this host and record, so a fixture has to outlive the popups that it opens.
struct DsmFixture {
    FakeHost host;
    Options record;
    MorvanePointCloud::Ptr shown = makeCloud("shown", true, 100, 2);

    // The hidden cloud comes first on purpose: a popup that opens with the second one must have
    // chosen it for being shown, not for its place in the list.
    DsmFixture() { addToProject(*host.currentProject, {makeCloud("hidden", false), shown}); }
    std::unique_ptr<QDialog> open() { return std::make_unique<QvDsmCalcOptionsPopup>(host, record); }
};

using Case = PopupCase<DsmFixture>;

// After its name, each row gives the change in the popup, the check of the record, the check of
// the store and the check of the popup when it is opened again.
std::vector<Case> cases() {
    return {
        {"CellSize", [](QDialog& popup) { typeText(find<QDoubleSpinBox>(popup, "cellSizeSpin"), "2.5"); },
         [](DsmFixture& fixture) {
             // Comparing with a fresh Options shows that the change reached its own field and left
             // the other compared fields at their defaults.
             EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{"cellSize"});
             EXPECT_EQ(fixture.record.cellSize, 2.5f);
         },
         [] { EXPECT_EQ(kRemembered("cell_size").value().toDouble(), 2.5); },
         [](QDialog& popup) { EXPECT_EQ(find<QDoubleSpinBox>(popup, "cellSizeSpin").text(), "2.50 m"); }},
        {"Smoothing", [](QDialog& popup) { typeText(find<QSpinBox>(popup, "smoothingSpin"), "4"); },
         [](DsmFixture& fixture) {
             EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{"smoothing"});
             EXPECT_EQ(fixture.record.smoothing, 4);
         },
         [] { EXPECT_EQ(kRemembered("smoothing_size").value().toInt(), 4); },
         [](QDialog& popup) { EXPECT_EQ(find<QSpinBox>(popup, "smoothingSpin").value(), 4); }},
        {"FillModeAllIsStoredAsItsIndex",
         [](QDialog& popup) { chooseEntry(find<QComboBox>(popup, "fillModeCombo"), "All"); },
         [](DsmFixture& fixture) {
             EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{"fill"});
             // The store keeps ALL as the number 2, so reordering the modes would give values that
             // are already stored another meaning.
             EXPECT_EQ(fixture.record.fillMode, MorDsmCalculation::ALL);
         },
         [] { EXPECT_EQ(kRemembered("fill_mode").value().toInt(), 2); },
         [](QDialog& popup) { EXPECT_EQ(find<QComboBox>(popup, "fillModeCombo").currentText(), "All"); }},
        {"SourceAndClasses", [](QDialog& popup) { chooseEntry(find<QComboBox>(popup, "sourceCombo"), "hidden"); },
         [](DsmFixture& fixture) {
             // The set is empty although a cloud was chosen: differingFields does not report the
             // cloud or the classes, so both are checked by themselves below.
             EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{});
             EXPECT_EQ(fixture.record.cloud->name(), "hidden");
             // The hidden cloud offers class 1 alone, the shown one 1 and 2, so the selection must
             // follow the source. The source itself is not remembered, and the next popup is back
             // at "shown".
             EXPECT_EQ(fixture.record.selectedClasses, std::set<std::uint8_t>{1});
         },
         [] { EXPECT_FALSE(kRemembered("source").isStored()); },
         [](QDialog& popup) { EXPECT_EQ(find<QComboBox>(popup, "sourceCombo").currentText(), "shown"); }},
    };
}

class DsmPopup : public testing::TestWithParam<Case> {};

TEST_P(DsmPopup, AChangeWritesItsFieldAndIsRememberedWhenAccepted) {
    runCase(GetParam(), "Calculate");
}

INSTANTIATE_TEST_SUITE_P(EveryControl, DsmPopup, testing::ValuesIn(cases()), caseName<Case>);

TEST(DsmPopup, OpensWithTheEngineDefaultsAndTheFirstShownCloud) {
    DsmFixture fixture;
    runDialog([&] { return fixture.open(); }, [](QDialog& popup) { screenshot(popup, "dsm_popup"); }, "Calculate",
              [] {});
    EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{});
    EXPECT_EQ(fixture.record.cloud, fixture.shown);
    // Without any input, all classes of the preselected cloud are selected.
    EXPECT_EQ(fixture.record.selectedClasses, (std::set<std::uint8_t>{1, 2}));
}

TEST(DsmPopup, RejectingChangesNeitherTheRecordNorTheStore) {
    DsmFixture fixture;
    runDialog([&] { return fixture.open(); },
              [](QDialog& popup) {
                  typeText(find<QDoubleSpinBox>(popup, "cellSizeSpin"), "7");
                  chooseEntry(find<QComboBox>(popup, "fillModeCombo"), "None");
              },
              "Cancel", [] {});
    // The popup writes to its record while it is still open, as the smoothing test shows when it
    // reads 3 before Calculate. After Cancel the record must therefore be back at its earlier
    // values.
    EXPECT_EQ(differingFields(fixture.record, Options{}), std::set<std::string>{});
    // The popup preselects a cloud as it opens, so even that choice has to be gone after Cancel.
    // differingFields would not notice it.
    EXPECT_EQ(fixture.record.cloud, nullptr);
    EXPECT_FALSE(kRemembered("cell_size").isStored());
    EXPECT_FALSE(kRemembered("fill_mode").isStored());
}

TEST(DsmPopup, CalculateWaitsForASourceAndTheCellSizeNeverReachesZero) {
    // The project of this host is given no cloud, so there is no source to calculate from.
    FakeHost host;
    Options record;
    QvDsmCalcOptionsPopup popup(host, record);
    show(popup);
    EXPECT_FALSE(findButton(popup, "Calculate").isEnabled());
    auto& cellSize = find<QDoubleSpinBox>(popup, "cellSizeSpin");
    typeText(cellSize, "0");
    EXPECT_GT(record.cellSize, 0);
    EXPECT_EQ(cellSize.minimum(), 0.01);
    screenshot(popup, "dsm_popup_without_cloud");
}

TEST(DsmPopup, ACellSizeBeyondItsLimitsIsRefusedAndAGermanDecimalCommaIsRead) {
    DsmFixture fixture;
    const float before = fixture.record.cellSize;
    {
        const auto popup = fixture.open();
        show(*popup);
        // Fetched as a DecimalField because refusal() is not part of QDoubleSpinBox.
        auto& cellSize = find<DecimalField>(*popup, "cellSizeSpin");
        cellSize.setFocus();
        typeText(cellSize, "1e9");
        // Return in a dialog usually triggers its default button. With a refused number in the
        // field it must not close the popup.
        hitKey(cellSize, Qt::Key_Return);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_THAT(cellSize.refusal().toStdString(), testing::HasSubstr("0.01 m to 100.00 m"));
        hitKey(cellSize, Qt::Key_Tab);
        EXPECT_EQ(fixture.record.cellSize, before);
        hitKey(*popup, Qt::Key_Escape);
    }
    // Left by Tab, by a click elsewhere or by a click on Calculate, at the dialog's defaults and in each language,
    // the refused number keeps the field and the dialog, and nothing is calculated with the old cell size.
    for (const auto& [language, typed] :
         {std::pair{"en", "1e9"}, {"en", "0,3"}, {"fr", "1e9"}, {"fr", "0,305"}, {"es", "-1"}}) {
        // The refused inputs differ in kind: 1e9 is above the limit of 100 m, -1 is below the
        // minimum, an English 0,3 uses a comma as its decimal sign, and a French 0,305 has three
        // decimals where the field shows two.
        SCOPED_TRACE(std::string(language) + ": " + typed);
        RunningLanguage running;
        // Loaded before the popup is opened, so that the popup is built in this language.
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        const auto popup = fixture.open();
        show(*popup);
        auto& cellSize = find<DecimalField>(*popup, "cellSizeSpin");
        QDialogButtonBox& buttons = find<QDialogButtonBox>(*popup);
        const QList<QAbstractButton*> all = buttons.buttons();
        // The text of the button changes with the language, so it is found by its role.
        const auto accepting = std::ranges::find_if(
            all, [&](QAbstractButton* button) { return buttons.buttonRole(button) == QDialogButtonBox::AcceptRole; });
        ASSERT_NE(accepting, all.end());
        QAbstractButton& calculate = **accepting;
        cellSize.setFocus();
        typeText(cellSize, typed);
        hitKey(cellSize, Qt::Key_Tab);
        // Tab may move the focus away for a moment before the field takes it back, hence the wait
        // instead of an immediate check.
        EXPECT_TRUE(waitUntil([&] { return cellSize.hasFocus(); }));
        click(find<QSpinBox>(*popup, "smoothingSpin"));
        EXPECT_TRUE(waitUntil([&] { return cellSize.hasFocus(); }));
        EXPECT_FALSE(calculate.isEnabled());
        clickOn(calculate);
        // Gives a late reaction to the click the chance to close the popup before its visibility
        // is checked.
        processEvents();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(fixture.record.cellSize, before);
        hitKey(*popup, Qt::Key_Escape);
    }
    RunningLanguage running;
    running.load(":/translations/i18n_de.qm");
    runDialog([&] { return fixture.open(); },
              [](QDialog& popup) { typeText(find<QDoubleSpinBox>(popup, "cellSizeSpin"), "0,10"); }, "Berechnen",
              [] {});
    // 0.1 has no exact binary form, so the value is compared with a tolerance for float.
    EXPECT_FLOAT_EQ(fixture.record.cellSize, 0.1f);
}

// The unit of the smoothing agrees with its count. A number beyond its limits names each limit with its own form,
// and what is typed after the refusal, left by Tab and by Calculate, is taken: the suffix under the refused text is
// the one that it was typed with.
TEST(DsmPopup, TheSmoothingsCellsAgreeWithTheirCountAlsoAfterARefusal) {
    // French uses the singular for zero, "0 cellule", where English and Spanish use the plural.
    // The two limits therefore cannot share one form of the word.
    for (const auto& [language, one, limits, calculate] :
         {std::tuple{"en", "1 cell", "0 cells to 10 cells", "Calculate"},
          {"fr", "1 cellule", "0 cellule à 10 cellules", "Calculer"},
          {"es", "1 celda", "0 celdas a 10 celdas", "Calcular"}}) {
        SCOPED_TRACE(language);
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        DsmFixture fixture;
        const auto popup = fixture.open();
        show(*popup);
        auto& smoothing = find<IntegerField>(*popup, "smoothingSpin");
        EXPECT_EQ(smoothing.text(), one);
        smoothing.setFocus();
        // 50 is far out of range and 11 just past the limit of 10. The second is typed over a text
        // that was already refused and must be refused as well.
        for (const char* refused : {"50", "11"}) {
            typeText(smoothing, refused);
            hitKey(smoothing, Qt::Key_Tab);
            EXPECT_TRUE(waitUntil([&] { return smoothing.hasFocus(); }));
            EXPECT_THAT(smoothing.refusal().toStdString(), testing::HasSubstr(limits));
            EXPECT_EQ(fixture.record.smoothing, 1);
        }
        typeText(smoothing, "3");
        hitKey(smoothing, Qt::Key_Tab);
        EXPECT_TRUE(waitUntil([&] { return !smoothing.hasFocus(); })) << smoothing.text().toStdString();
        // The record takes the 3 as soon as the field is left, without Calculate.
        EXPECT_EQ(fixture.record.smoothing, 3);
        smoothing.setFocus();
        typeText(smoothing, "12");
        hitKey(smoothing, Qt::Key_Tab);
        // No Tab follows this time: the click on Calculate itself has to take the corrected number
        // and accept the popup.
        typeText(smoothing, "1");
        clickOn(findButton(*popup, calculate));
        EXPECT_TRUE(waitUntil([&] { return !popup->isVisible(); }));
        EXPECT_EQ(popup->result(), QDialog::Accepted);
        EXPECT_EQ(fixture.record.smoothing, 1);
        EXPECT_EQ(smoothing.text(), one);
    }
}

TEST(DsmPopup, ShowsFeetAndKeepsMetres) {
    FakeHost host;
    CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    host.handler.swap(feet);
    host.currentProject->addPointCloud(makeCloud("shown", true));
    Options record;
    runDialog([&] { return std::make_unique<QvDsmCalcOptionsPopup>(host, record); },
              [](QDialog& popup) {
                  auto& cellSize = find<QDoubleSpinBox>(popup, "cellSizeSpin");
                  // The default cell size is 1 m, and 1 / 0.3048 = 3.28 ft. The maximum of 100 m
                  // becomes 328.08 ft in the same way.
                  EXPECT_EQ(cellSize.text(), "3.28 ft");
                  EXPECT_NEAR(cellSize.maximum(), 328.08, 0.01);
                  typeText(cellSize, "10");
              },
              "Calculate", [] {});
    // 10 ft * 0.3048 = 3.048 m. Record and store both hold metres, so a remembered size keeps its
    // meaning when the project's unit changes.
    EXPECT_NEAR(record.cellSize, 3.048, 1e-6);
    EXPECT_NEAR(kRemembered("cell_size").value().toDouble(), 3.048, 1e-6);
}

TEST(DsmCalculationWidget, OffersThePreviousStepOnceAndNoClassesForIt) {
    Options record;
    const MorvanePointCloud::Vector clouds{makeCloud("first", false, 100, 2), makeCloud("second", true)};
    DsmCalculationWidget widget(CsHandler::metric(), clouds, record);
    int changes = 0;
    QObject::connect(&widget, &PopupWidgetBase::optionsChanged, [&] { ++changes; });
    widget.setPreviousStepAvailable(true);
    // The second call must not add a second entry: two clouds and one previous step make the three
    // entries expected below.
    widget.setPreviousStepAvailable(true);
    EXPECT_EQ(find<QComboBox>(widget, "sourceCombo").count(), 3);
    EXPECT_TRUE(widget.usesPreviousStep());
    EXPECT_FALSE(record.selectedClasses.has_value());
    EXPECT_EQ(record.cloud->name(), "(from previous step)");
    widget.setPreviousStepAvailable(false);
    EXPECT_FALSE(widget.usesPreviousStep());
    // Once the previous step is gone, the widget falls back to the first cloud of the list,
    // although here only the second one is shown.
    EXPECT_EQ(record.cloud, clouds[0]);
    EXPECT_GT(changes, 0);
}

} // namespace

namespace {

TEST(DsmCalculationWidget, InTheBatchStartsFromTheLastAcceptedPopupAndStoresNothing) {
    DsmFixture fixture;
    runDialog([&] { return fixture.open(); },
              [](QDialog& popup) {
                  typeText(find<QDoubleSpinBox>(popup, "cellSizeSpin"), "2.5");
                  chooseEntry(find<QComboBox>(popup, "fillModeCombo"), "None");
              },
              "Calculate", [] {});
    Options batchRecord;
    {
        // The batch gives the widget no clouds, so the previous step is the only source it can
        // offer.
        DsmCalculationWidget widget(CsHandler::metric(), {}, batchRecord);
        widget.setPreviousStepAvailable(true);
        EXPECT_EQ(find<QDoubleSpinBox>(widget, "cellSizeSpin").value(), 2.5);
        typeText(find<QDoubleSpinBox>(widget, "cellSizeSpin"), "4");
    }
    // Checked after the widget is destroyed, so that a value written to the store on its way out
    // would be noticed too. The 4 must reach the batch's record, while the store keeps the 2.5 of
    // the accepted popup.
    EXPECT_EQ(batchRecord.cellSize, 4);
    EXPECT_EQ(batchRecord.fillMode, MorDsmCalculation::NONE);
    EXPECT_EQ(kRemembered("cell_size").value().toDouble(), 2.5);
}

} // namespace
