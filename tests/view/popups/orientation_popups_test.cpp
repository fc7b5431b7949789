/*
 * Drives the bundle adjustment and dense reconstruction popups through their named controls and
 * checks two results: the options object the caller handed in, and the values kept in the popup
 * settings. The popups work on the caller's object while they are open, so accepting leaves the
 * edits in place and cancelling has to restore what was there. The adjustment controls run from a
 * table of cases, each with an edit, a check of the record, a check of the settings and a look at
 * a popup afterwards. The remaining tests cover defaults, rejection, missing devices and
 * remembered values that do not fit.
 */
#include "option_cases.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/bundle_adjustment_widget.h"
#include "view/popups/processing/dense_reconstruction_widget.h"
#include "view/popups/processing/reconstruction_options_popup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using namespace support;

namespace {

using Options = MorBundleAdjustmentOptions;
// One value has the entry 0 in both of its lists, the other leaves both empty. The widgets decide
// by this whether a GPU can be offered and whether zero CPU workers are allowed.
const ProcessingDevices kOneDevice{{0}, {0}}, kNoDevice{};

struct AdjustmentFixture {
    /// The engine's defaults, but for a worker count of its own: the default is the machine's core count, which the
    /// system may report differently from one call to the next, and which a change must be told from on any machine.
    static Options startingRecord() {
        Options record;
        // The value must also differ from the 0 typed in the Workers case, or that change would
        // not show up as a differing field.
        record.maxThreads = 1;
        return record;
    }

    // The popup edits this record in place, so the fixture has to outlive the dialog that open()
    // returns.
    Options record = startingRecord();
    ProcessingDevices devices = kOneDevice;
    std::unique_ptr<QDialog> open() { return std::make_unique<QvBundleAdjustmentOptions>(record, devices); }
};

void showMore(QDialog& popup) {
    clickButton(popup, "Show more");
}

template <class Selector>
bool holds(const Options& record) {
    // A record without a selector gives a null pointer here, and dynamic_cast of null is null, so
    // the answer is false rather than a crash.
    return dynamic_cast<const Selector*>(record.pairSelector.get()) != nullptr;
}

using AdjustmentCase = PopupCase<AdjustmentFixture>;

std::vector<AdjustmentCase> adjustmentCases() {
    const auto onlyField = [](std::string name) {
        // The name is captured by value because the returned check runs long after this call has
        // ended.
        return [name](AdjustmentFixture& fixture) {
            // The set of differing fields does not cover the pair selector: the Sequential case
            // swaps the selector and still expects an empty set. That is why the selector and the
            // mode flags are checked separately below.
            EXPECT_EQ(differingFields(fixture.record, AdjustmentFixture::startingRecord()),
                      std::set<std::string>{name});
            EXPECT_TRUE(holds<TelemetryPairSelector>(fixture.record));
            EXPECT_TRUE(fixture.record.useGlobal && !fixture.record.useIncremental);
        };
    };
    const auto nothingStored = [] {
        // The fallback 0 would hide the difference between a missing value and a stored 0, so the
        // check asks whether the key exists.
        EXPECT_FALSE(popupSetting(QvBundleAdjustmentOptions::staticMetaObject, "maxFeatures", 0).isStored());
    };
    return {
        {"MaxFeatures",
         [](QDialog& popup) {
             showMore(popup);
             // The record takes 40000, but since nothing is stored, the popup looked at last shows
             // 20000 again.
             typeText(find<QSpinBox>(popup, "maxFeaturesSpin"), "40000");
         },
         onlyField("maxFeatures"), nothingStored,
         [](QDialog& popup) { EXPECT_EQ(find<QSpinBox>(popup, "maxFeaturesSpin").value(), 20000); }},
        {"Workers",
         [](QDialog& popup) {
             showMore(popup);
             // Zero is accepted because the fixture has a device; without one the spin box starts
             // at 1, as the widget test further down shows.
             typeText(find<QSpinBox>(popup, "maxCpuWorkersSpin"), "0");
         },
         onlyField("maxThreads"), nothingStored, [](QDialog&) {}},
        {"Level",
         [](QDialog& popup) {
             showMore(popup);
             chooseEntry(find<QComboBox>(popup, "featureLevelCombo"), "Extreme");
         },
         onlyField("featuresLevel"), nothingStored, [](QDialog&) {}},
        {"IncrementalModeIsStoredAndNotReadBack",
         [](QDialog& popup) { setChecked(find<QRadioButton>(popup, "mode_incremental"), true); },
         [](AdjustmentFixture& fixture) {
             // The mode lives in two flags: global is true and false, incremental is false and
             // true, and a record with both false has no mode at all.
             EXPECT_FALSE(fixture.record.useGlobal);
             EXPECT_TRUE(fixture.record.useIncremental);
         },
         [] {
             // The mode is written to the settings as a word, but that word does not steer the
             // popup looked at last, which has the global button checked.
             EXPECT_EQ(popupSetting(QvBundleAdjustmentOptions::staticMetaObject, "sfm_made", QString()).value(),
                       "incremental");
         },
         [](QDialog& popup) { EXPECT_TRUE(find<QRadioButton>(popup, "mode_global").isChecked()); }},
        {"SequentialPairsTakeTheShownNeighbours",
         [](QDialog& popup) {
             showMore(popup);
             // The count is typed before the mode is chosen, so the new selector must pick up the
             // 25 already shown and not rely on a later change of the spin box.
             typeText(find<QSpinBox>(popup, "neighboursSpin"), "25");
             chooseEntry(find<QComboBox>(popup, "pairModeCombo"), "Sequential");
         },
         [](AdjustmentFixture& fixture) {
             ASSERT_TRUE(holds<SequentialPairSelector>(fixture.record));
             // The static_cast is valid only because the assertion above leaves the lambda when
             // the selector has another type.
             EXPECT_EQ(static_cast<const SequentialPairSelector&>(*fixture.record.pairSelector).neighbours(), 25u);
             EXPECT_EQ(differingFields(fixture.record, AdjustmentFixture::startingRecord()), std::set<std::string>{});
         },
         [] {}, [](QDialog&) {}},
        {"Telemetry",
         [](QDialog& popup) {
             showMore(popup);
             chooseEntry(find<QComboBox>(popup, "telemetryCombo"), "No");
         },
         [](AdjustmentFixture& fixture) {
             EXPECT_EQ(fixture.record.orientateWithTelemetry, Options::OrientateWithTelemetryData::Never);
         },
         [] {}, [](QDialog&) {}},
    };
}

// Instantiated tests carry the prefix EveryControl/ in their suite name, so the plain tests below
// can use the name AdjustmentPopup without a clash.
class AdjustmentPopup : public testing::TestWithParam<AdjustmentCase> {};

TEST_P(AdjustmentPopup, AChangeWritesItsField) {
    runCase(GetParam(), "Ok");
}

INSTANTIATE_TEST_SUITE_P(EveryControl, AdjustmentPopup, testing::ValuesIn(adjustmentCases()), caseName<AdjustmentCase>);

// Accepting without an edit still changes one thing: the starting record has no selector, and
// afterwards it holds a telemetry one.
TEST(AdjustmentPopup, KeepsTheEngineDefaultsAndInstallsTelemetryPairs) {
    AdjustmentFixture fixture;
    runDialog([&] { return fixture.open(); }, [](QDialog& popup) { screenshot(popup, "bundle_adjustment_popup"); },
              "Ok", [] {});
    EXPECT_EQ(differingFields(fixture.record, AdjustmentFixture::startingRecord()), std::set<std::string>{});
    EXPECT_TRUE(holds<TelemetryPairSelector>(fixture.record));
}

TEST(AdjustmentPopup, RejectingPutsTheRecordBack) {
    AdjustmentFixture fixture;
    runDialog([&] { return fixture.open(); },
              [](QDialog& popup) {
                  // Both the mode flags and the selector are changed before cancelling. The
                  // selector must return to null, which also means that the one installed on
                  // opening does not stay behind.
                  setChecked(find<QRadioButton>(popup, "mode_hybrid"), true);
                  showMore(popup);
                  chooseEntry(find<QComboBox>(popup, "pairModeCombo"), "All");
              },
              "Cancel", [] {});
    EXPECT_TRUE(fixture.record.useGlobal && !fixture.record.useIncremental);
    EXPECT_EQ(fixture.record.pairSelector, nullptr);
    EXPECT_FALSE(popupSetting(QvBundleAdjustmentOptions::staticMetaObject, "sfm_made", QString()).isStored());
}

TEST(BundleAdjustmentWidget, ReplacesAGenericSelectorOnceAndNeedsAWorkerWithoutDevices) {
    Options record;
    record.pairSelector = std::make_shared<PreemptivePairSelector>();
    // Holding the old selector keeps its memory in use, so the replacement cannot land on the same
    // address and the comparison of pointers below means something.
    const auto before = record.pairSelector;
    record.maxThreads = 0;
    // Construction alone writes to the record: the selector becomes a new object of the same kind,
    // and with no device the 0 workers are raised to the minimum of 1.
    BundleAdjustmentWidget widget(record, kNoDevice);
    EXPECT_TRUE(holds<PreemptivePairSelector>(record));
    EXPECT_NE(record.pairSelector, before);
    EXPECT_EQ(find<QComboBox>(widget, "pairModeCombo").currentText(), "Generic");
    EXPECT_EQ(find<QSpinBox>(widget, "maxCpuWorkersSpin").minimum(), 1);
    EXPECT_EQ(record.maxThreads, 1u);
}

TEST(BundleAdjustmentWidget, ARecordWithoutModeChecksNothingAndSavesNothing) {
    Options record;
    // The incremental flag is false by default, so clearing this one leaves no mode set.
    record.useGlobal = false;
    BundleAdjustmentWidget widget(record, kOneDevice);
    for (const char* name : {"mode_hybrid", "mode_global", "mode_incremental"})
        EXPECT_FALSE(find<QRadioButton>(widget, name).isChecked());
    // With no button checked there is no mode to write, and the key must stay absent instead of
    // receiving an empty word.
    widget.saveSettings();
    EXPECT_FALSE(popupSetting(QvBundleAdjustmentOptions::staticMetaObject, "sfm_made", QString()).isStored());
}

// Dense reconstruction

const QMetaObject& densePopup = QvReconstructionOptions::staticMetaObject;

TEST(DensePopup, StartsOnTheDevicesAtHighAndRemembersTheLevel) {
    // Starts out null: opening the popup creates the object, of the stereo kind because a device
    // is enabled.
    DenseReconstructionOptions::Ptr options;
    runDialog([&] { return std::make_unique<QvReconstructionOptions>(options, kOneDevice); },
              [&](QDialog& popup) {
                  auto* stereo = dynamic_cast<DenseReconstructionOptionsStereo*>(options.get());
                  ASSERT_NE(stereo, nullptr);
                  EXPECT_EQ(stereo->level, DenseReconstructionOptions::High);
                  EXPECT_EQ(differingFields(*stereo, DenseReconstructionOptionsStereo{}), std::set<std::string>{});
                  EXPECT_TRUE(find<QCheckBox>(popup, "useGpuCheck").isChecked());
                  screenshot(popup, "dense_reconstruction_popup");
                  chooseEntry(find<QComboBox>(popup, "levelCombo"), "Low");
              },
              "OK", [] {});
    EXPECT_EQ(options->level, DenseReconstructionOptions::Low);
    // The level is stored as a number, 4 for Low, while the mode is stored as a word.
    EXPECT_EQ(popupSetting(densePopup, "level", 0).value(), 4);
    EXPECT_EQ(popupSetting(densePopup, "mode", QString()).value(), "gpu");

    DenseReconstructionOptions::Ptr next;
    // Never shown: the constructor alone reads the remembered level and puts it into the new
    // object.
    QvReconstructionOptions again(next, kOneDevice);
    EXPECT_EQ(find<QComboBox>(again, "levelCombo").currentText(), "Low");
    EXPECT_EQ(next->level, DenseReconstructionOptions::Low);
}

TEST(DensePopup, TheSecondBackEndAndARejectionThatPutsTheObjectBack) {
    DenseReconstructionOptions::Ptr options = std::make_shared<DenseReconstructionOptionsMVE>(4);
    // Kept to compare identity: the popup swaps in an object of its own with the same level 4, so
    // edits never reach the given one, and cancelling must bring back this very pointer.
    const auto given = options;
    runDialog([&] { return std::make_unique<QvReconstructionOptions>(options, kOneDevice); },
              [&](QDialog& popup) {
                  EXPECT_NE(options, given) << "replaced at once";
                  EXPECT_EQ(options->level, 4);
                  EXPECT_FALSE(find<QCheckBox>(popup, "useGpuCheck").isChecked());
                  setChecked(find<QCheckBox>(popup, "useGpuCheck"), true);
                  // Ticking the box exchanges the object for one of the other class immediately,
                  // before the popup is accepted.
                  EXPECT_NE(dynamic_cast<DenseReconstructionOptionsStereo*>(options.get()), nullptr);
              },
              "Cancel", [] {});
    EXPECT_EQ(options, given);
    EXPECT_FALSE(popupSetting(densePopup, "mode", QString()).isStored());
}

TEST(DenseReconstructionWidget, WithoutEnabledDevicesOffersOnlyTheCpuAndKeepsTheRememberedMode) {
    popupSetting(densePopup, "mode", QString()).setValue("gpu");
    DenseReconstructionOptions::Ptr options;
    DenseReconstructionWidget widget(options, kNoDevice);
    EXPECT_FALSE(find<QCheckBox>(widget, "useGpuCheck").isEnabled());
    EXPECT_NE(dynamic_cast<DenseReconstructionOptionsMVE*>(options.get()), nullptr);
    // The CPU was forced by the missing device, not chosen, so saving must not overwrite the
    // remembered preference for the GPU.
    widget.saveSettings();
    EXPECT_EQ(popupSetting(densePopup, "mode", QString()).value(), "gpu");
}

TEST(DenseReconstructionWidget, UnknownRememberedValuesLeaveTheControls) {
    // Neither this word nor the level 7 below matches an entry, so the given object's level 3 and
    // its stereo kind decide what the controls show.
    popupSetting(densePopup, "mode", QString()).setValue("tpu");
    popupSetting(densePopup, "level", 0).setValue(7);
    DenseReconstructionOptions::Ptr options = std::make_shared<DenseReconstructionOptionsStereo>(3);
    DenseReconstructionWidget widget(options, kOneDevice);
    EXPECT_EQ(options->level, 3);
    EXPECT_TRUE(find<QCheckBox>(widget, "useGpuCheck").isChecked());
}

} // namespace
