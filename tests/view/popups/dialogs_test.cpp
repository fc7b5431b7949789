/*
 * Drives the application's dialogs the way a user does and checks what each of them stores and
 * shows. A table of cases supplies how to open a dialog, what to change, which button closes it,
 * and the checks; one parameterised test opens the dialog, applies the change, presses the button,
 * checks the store, and then opens a second dialog to check what it shows. Small factories build
 * the callbacks, so that a row reads as a page, a field and an action. The cases share
 * process-wide settings, which the fixture resets before each of them. Separate tests cover the
 * device page without CUDA devices and the language of the first start, for which the program
 * starts itself again under other locales.
 */
#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "core/settings/languages.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "crs/unit_system.h"
#include "support/gui/gui.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/popups/application/cuda_unsupported_runtime_dialog.h"
#include "view/popups/application/start_up_dialog.h"
#include "view/popups/application/update_dialog.h"
#include "view/popups/project/image_search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>

using namespace support;
using MorOptions::Unit;

namespace {

// The language setting holds the resource path of a translation, not the name in the combo box, so
// choosing "Deutsch" is checked against this path.
const QString kGerman = ":/translations/i18n_de.qm";
// Titles as they stand on the tabs. page() looks them up as text, so renaming a tab breaks the
// rows that use its title.
const QString kGeneral = "General", kAdjustment = "Bundle Adjustment", kReconstruction = "Reconstruction";
// The update rows ask QvUpdateDialog about "4.1.0" by literal, so the name here and those literals
// must change together.
const VersionUpdateResponse kOffer{.name = "4.1.0", .url = QUrl("https://example.org/4.1.0")};

/// One setting of one dialog: how a user changes it, what that stores once the dialog is closed with `button`, and
/// what the dialog shows when it is opened again.
struct DialogCase {
    // Becomes the test's name and part of the screenshot's name, so it must be unique and made of
    // letters, digits or underscores, as GoogleTest demands of parameter names.
    const char* name;
    // Called twice in a case, so it must build a new dialog each time.
    std::function<std::unique_ptr<QDialog>()> open;
    // Runs on the first dialog while it is open, before the button is pressed. It may hold
    // expectations of its own about the untouched dialog.
    std::function<void(QDialog&)> change;
    QString button;
    std::function<void()> expectStored;
    // Receives the second dialog, whose widgets never saw the change. What it finds there must
    // have come through the settings.
    std::function<void(QDialog&)> expectShown;
    /// Of the first opening, where it tells what the user chose.
    std::optional<int> result = {};
};

std::unique_ptr<QDialog> openSettings() {
    return std::make_unique<QvApplicationSettings>();
}

/// The page of the settings dialog with this title, shown by a click on its tab.
QWidget& page(QDialog& dialog, const QString& title) {
    // The current widget is the wanted page only after the tab was switched, so the order of these
    // steps matters.
    auto& tabs = find<QTabWidget>(dialog);
    showTab(tabs, title);
    return *tabs.currentWidget();
}

// Builds a callback for a row: given a dialog, it opens the tab, finds the widget on that page and
// hands it to `act`. The lookup happens when the callback runs, so one callback works on whichever
// dialog it is given. Callers name Widget themselves, because it cannot be deduced from a lambda.
template <class Widget>
std::function<void(QDialog&)> onPage(const QString& title, const QString& name, std::function<void(Widget&)> act) {
    // The copies are needed: the callback is kept in the table and runs long after the arguments
    // of this call are gone.
    return [=](QDialog& dialog) { act(find<Widget>(page(dialog, title), name)); };
}

// Takes text and not a number, since it is typed into the field as a user would. QSpinBox is the
// default because the rows use this mostly for whole numbers.
template <class Widget = QSpinBox>
std::function<void(Widget&)> typeValue(const QString& text) {
    return [=](Widget& field) { typeText(field, text); };
}

std::function<void(QSpinBox&)> shows(int value) {
    return [=](QSpinBox& field) { EXPECT_EQ(field.value(), value); };
}

std::function<void(QComboBox&)> choose(const QString& text) {
    return [=](QComboBox& combo) { chooseEntry(combo, text); };
}

std::function<void(QComboBox&)> showsEntry(const QString& text) {
    return [=](QComboBox& combo) { EXPECT_EQ(combo.currentText(), text); };
}

std::function<void(QCheckBox&)> tick(bool ticked) {
    return [=](QCheckBox& box) { setChecked(box, ticked); };
}

std::function<void(QCheckBox&)> showsTicked(bool ticked) {
    return [=](QCheckBox& box) { EXPECT_EQ(box.isChecked(), ticked); };
}

// Loads the settings from the store into a record apart from ApplicationSettings::instance(), so a
// check sees what was really written, even where the running instance differs. The record is
// static to keep the returned reference valid, but the next call overwrites it, so read a field at
// once and do not hold on to the reference.
const ApplicationSettings& stored() {
    static ApplicationSettings record;
    // Without the reset, a field that load() leaves alone would keep its value from the previous
    // call instead of its default.
    record = {};
    record.load();
    return record;
}

std::function<void(QDialog&)> chooseImperial(const QString& foot) {
    return onPage<QComboBox>(kGeneral, "unitSystemCombo", [foot](QComboBox& system) {
        chooseEntry(system, "Imperial");
        // The callback is given only the combo box of the unit system, so the one for the foot is
        // looked up through their common parent.
        chooseEntry(find<QComboBox>(*system.parentWidget(), "footUnitCombo"), foot);
    });
}

// GoogleTest calls this while it registers the tests, before the fixture's set-up has run. The
// rows therefore only build callbacks; opening a dialog or reading a setting has to stay inside
// them.
std::vector<DialogCase> cases() {
    return {
        {"Language", openSettings, onPage<QComboBox>(kGeneral, "languageCombo", choose("Deutsch")), "OK",
         [] { EXPECT_EQ(CoreSettings::kLanguage.value(), kGerman); },
         onPage<QComboBox>(kGeneral, "languageCombo", showsEntry("Deutsch"))},
        {"UnitOfAFoot", openSettings, chooseImperial("US Survey foot"), "OK",
         [] {
             EXPECT_EQ(Unit::load().system, Unit::IMPERIAL);
             // The US survey foot is 1200/3937 m = 0.3048006096 m, the international foot 0.3048
             // m. They differ by about 6e-7, so the tight tolerance is what tells the two apart.
             EXPECT_NEAR(Unit::load().factor, 1200.0 / 3937, 1e-14);
             EXPECT_EQ(csHandlerForUnit(Unit::load()).axisUnit(1), "ftUS");
         },
         onPage<QComboBox>(kGeneral, "footUnitCombo", showsEntry("US Survey foot"))},
        {"UnitOfATypedFactor", openSettings,
         [](QDialog& dialog) {
             chooseImperial("Other")(dialog);
             // 0.5 has an exact binary form, so the stored factor can be compared for equality. On
             // the next opening the field shows it with twelve decimals.
             typeText(find<QLineEdit>(dialog, "factorEdit"), "0.5");
         },
         "OK", [] { EXPECT_EQ(Unit::load().factor, 0.5); },
         [](QDialog& dialog) { EXPECT_EQ(find<QLineEdit>(dialog, "factorEdit").text(), "0.500000000000"); }},
        {"DecimalPlacesOfCad", openSettings, onPage<QSpinBox>(kGeneral, "decimalPlacesCadSpin", typeValue("5")), "OK",
         [] {
             EXPECT_EQ(stored().decimalPlacesCad, 5);
             // Store and running instance are checked apart because they differ here: 5 is
             // written, while the instance goes on with 3. In the Autosave row, by contrast, both
             // change at once.
             EXPECT_EQ(ApplicationSettings::instance().decimalPlacesCad, 3) << "at the next start";
         },
         onPage<QSpinBox>(kGeneral, "decimalPlacesCadSpin", shows(5))},
        {"Autosave", openSettings, onPage<QCheckBox>(kGeneral, "autosaveCheck", tick(false)), "OK",
         [] {
             EXPECT_FALSE(stored().autosave);
             EXPECT_FALSE(ApplicationSettings::instance().autosave);
         },
         onPage<QCheckBox>(kGeneral, "autosaveCheck", showsTicked(false))},
        {"UsageReporting", openSettings, onPage<QCheckBox>(kGeneral, "usageReportingCheck", tick(true)), "OK",
         [] { EXPECT_TRUE(stored().usageReporting); },
         onPage<QCheckBox>(kGeneral, "usageReportingCheck", showsTicked(true))},
        {"Gpu", openSettings,
         [](QDialog& dialog) {
             // The handler for the details dialog is set up before the click that opens it, and
             // what expectDialog returns is kept until the callback ends.
             const auto info = expectDialog([](QDialog& details) {
                 // The fixture gives the first device 8ull << 30 bytes, which is 8 * 1024 = 8192
                 // MiB.
                 EXPECT_THAT(textsOnShow(details), testing::IsSupersetOf({"<b>First</b>", "8192MiB"}));
                 hitKey(details, Qt::Key_Escape);
             });
             clickButton(page(dialog, "GPU"), "Info");
             // The fixture lists "First" at index 0 and "Second" at index 1. With the box of the
             // first one unticked, only index 1 stays enabled, as the stored check expects.
             onPage<QCheckBox>("GPU", QString(), tick(false))(dialog);
         },
         "OK", [] { EXPECT_THAT(enabledGpuDevices(), testing::ElementsAre(1)); },
         onPage<QCheckBox>("GPU", QString(), showsTicked(false))},
        {"AdjustmentWorkers", openSettings,
         onPage<QSpinBox>(kAdjustment, "bundleAdjustmentWorkersSpin", typeValue("2")), "OK",
         [] { EXPECT_EQ(ApplicationSettings::instance().bundleAdjustmentMaxThreads, 2); },
         onPage<QSpinBox>(kAdjustment, "bundleAdjustmentWorkersSpin", shows(2))},
        {"AdjustmentFeatures", openSettings,
         onPage<QSpinBox>(kAdjustment, "bundleAdjustmentFeaturesSpin", typeValue("40000")), "OK",
         [] { EXPECT_EQ(stored().bundleAdjustmentMaxFeatures, 40000); },
         onPage<QSpinBox>(kAdjustment, "bundleAdjustmentFeaturesSpin", shows(40000))},
        {"AdjustmentLevel", openSettings, onPage<QComboBox>(kAdjustment, "bundleAdjustmentLevelCombo", choose("High")),
         "OK", [] { EXPECT_EQ(ApplicationSettings::instance().bundleAdjustmentDetectLevel, 2); },
         onPage<QComboBox>(kAdjustment, "bundleAdjustmentLevelCombo", showsEntry("High"))},
        {"ReconstructionThreads", openSettings,
         onPage<QSpinBox>(kReconstruction, "reconstructionThreadsSpin", typeValue("3")), "OK",
         [] { EXPECT_EQ(stored().reconstructionMaxThreads, 3); },
         onPage<QSpinBox>(kReconstruction, "reconstructionThreadsSpin", shows(3))},
        {"UntouchedOkStoresWhatWasThere", openSettings,
         [](QDialog& dialog) {
             // The restart notice must wait for a change; a dialog that has just been opened does
             // not show it.
             EXPECT_FALSE(textsOnShow(dialog).contains("Some changes require application restart"));
         },
         "OK",
         [] {
             // Nothing was touched, so these are the defaults. A control that fills itself wrongly
             // on opening would write its wrong value on OK and be caught here.
             EXPECT_EQ(CoreSettings::kLanguage.value(), CoreSettings::kEnglishTranslation);
             EXPECT_EQ(Unit::load().system, Unit::METRIC);
             EXPECT_EQ(stored().decimalPlacesCad, 3);
             EXPECT_TRUE(stored().autosave);
             EXPECT_FALSE(stored().usageReporting);
             EXPECT_EQ(stored().bundleAdjustmentMaxFeatures, 20000);
         },
         [](QDialog& dialog) { EXPECT_EQ(find<QComboBox>(dialog, "languageCombo").currentText(), "English"); }},
        {"CancelStoresNothing", openSettings,
         [](QDialog& dialog) {
             onPage<QComboBox>(kGeneral, "languageCombo", choose("Deutsch"))(dialog);
             onPage<QSpinBox>(kAdjustment, "bundleAdjustmentFeaturesSpin", typeValue("40000"))(dialog);
             // The notice turns German with the choice in the combo box, before anything is
             // stored, so the text is searched for a German word.
             EXPECT_TRUE(textsOnShow(dialog).join(' ').contains("Neustart")) << "in the chosen language";
         },
         "Cancel",
         [] {
             // isStored() tells a setting that was never written from one written with its default
             // value, which comparing values could not. The check needs a store that does not
             // still hold the language of another case.
             EXPECT_FALSE(CoreSettings::kLanguage.isStored());
             EXPECT_FALSE(CoreSettings::kAutosave.isStored());
             EXPECT_EQ(stored().bundleAdjustmentMaxFeatures, 20000);
         },
         [](QDialog& dialog) {
             EXPECT_EQ(find<QComboBox>(dialog, "languageCombo").currentText(), "English");
             EXPECT_FALSE(textsOnShow(dialog).contains("Some changes require application restart"));
         },
         QDialog::Rejected},

        {"FirstStart", [] { return std::make_unique<StartUpDialog>(languageOptions()); },
         [](QDialog& dialog) {
             EXPECT_FALSE(find<QCheckBox>(dialog, "usageReportingCheck").isChecked()) << "no consent before asking";
             chooseEntry(find<QComboBox>(dialog, "languageCombo"), "Deutsch");
             setChecked(find<QCheckBox>(dialog, "usageReportingCheck"), true);
         },
         "Continue",
         [] {
             // Accepting ends the first start: the dialog is no longer due, and the language and
             // the consent are stored in the same step.
             EXPECT_FALSE(StartUpDialog::shouldShow());
             EXPECT_EQ(CoreSettings::kLanguage.value(), kGerman);
             EXPECT_TRUE(stored().usageReporting);
         },
         [](QDialog& dialog) {
             EXPECT_EQ(find<QComboBox>(dialog, "languageCombo").currentText(), "Deutsch");
             EXPECT_TRUE(find<QCheckBox>(dialog, "usageReportingCheck").isChecked());
         }},
        {"DriverNotice", [] { return std::make_unique<CudaUnsupportedRuntimeDialog>(); },
         [](QDialog& dialog) {
             // Checked before the tick as well, since otherwise a shouldShow() that is false from
             // the start would pass the check after OK.
             EXPECT_TRUE(CudaUnsupportedRuntimeDialog::shouldShow());
             setChecked(find<QCheckBox>(dialog), true);
         },
         "OK", [] { EXPECT_FALSE(CudaUnsupportedRuntimeDialog::shouldShow()); },
         [](QDialog& dialog) { EXPECT_TRUE(find<QCheckBox>(dialog).isChecked()); }},
        {"UpdateRemindedLater", [] { return std::make_unique<QvUpdateDialog>(kOffer, nullptr); }, [](QDialog&) {},
         "Remind me later",
         [] {
             // Putting off 4.1.0 silences that version alone, and a newer 4.2.0 must still be
             // offered. The rows for the two buttons also differ in the dialog's result: reminding
             // later gives Accepted, skipping gives Rejected.
             EXPECT_TRUE(QvUpdateDialog::isRemindMeLater("4.1.0"));
             EXPECT_FALSE(QvUpdateDialog::shouldShow("4.1.0"));
             EXPECT_TRUE(QvUpdateDialog::shouldShow("4.2.0"));
         },
         [](QDialog& dialog) { EXPECT_TRUE(textsOnShow(dialog).join(' ').contains("4.1.0")); }, QDialog::Accepted},
        {"UpdateSkipped", [] { return std::make_unique<QvUpdateDialog>(kOffer, nullptr); }, [](QDialog&) {},
         "Skip this version", [] { EXPECT_TRUE(QvUpdateDialog::isSkipped("4.1.0")); },
         [](QDialog& dialog) { EXPECT_TRUE(textsOnShow(dialog).join(' ').contains("4.1.0")); }, QDialog::Rejected},
        {"MissingImages",
         [] {
             // This row has no setting to check, so its stored check is empty. It rests on both
             // paths being listed and on "Browse" closing the dialog with Accepted.
             return std::make_unique<QvImageSearch>(QStringList{"/photos/a.jpg", "/photos/b.jpg"}, 5);
         },
         [](QDialog& dialog) { EXPECT_TRUE(textsOnShow(dialog).contains("/photos/b.jpg")); }, "Browse", [] {},
         [](QDialog& dialog) { EXPECT_TRUE(textsOnShow(dialog).contains("/photos/a.jpg")); }, QDialog::Accepted},
    };
}

class Dialogs : public testing::TestWithParam<DialogCase> {
protected:
    // Runs once for the whole suite. The tests further down that open QvApplicationSettings are
    // outside this fixture and load the database themselves.
    static void SetUpTestSuite() { ASSERT_TRUE(crs::loadEpsgDatabase()); }

    // GoogleTest builds a new fixture for each case, but the instance belongs to the process.
    // Without this reset, a case such as Autosave would pass its change on to the cases after it.
    Dialogs() { ApplicationSettings::instance() = {}; }

    // The Gpu row relies on the order and the memory given here. The suffix ull is needed because
    // 8 << 30 does not fit into a 32-bit int.
    const ScopedDeviceList m_devices{{{.name = "First", .totalGlobalMemory = 8ull << 30}, {.name = "Second"}}};
};

TEST_P(Dialogs, AChangeMadeByTheUserIsStoredAndShownOnTheNextOpening) {
    const DialogCase& test = GetParam();
    // Neither Rejected (0) nor Accepted (1), so a dialog that never reports its end fails a row
    // that names a result.
    int result = -1;
    runDialog(
        test.open,
        [&](QDialog& dialog) {
            // runDialog creates the dialog itself, so this callback is the first place to connect
            // to it, and it does so before the change in case that closes the dialog.
            QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
            test.change(dialog);
        },
        test.button, test.expectStored);
    // This asks whether a result is given, not whether it is nonzero, so a row with
    // QDialog::Rejected, which is 0, is compared too.
    if (test.result) {
        EXPECT_EQ(result, *test.result);
    }

    const auto again = test.open();
    show(*again);
    test.expectShown(*again);
    // Taken after the check, because a callback built by onPage has by then switched to the tab in
    // question.
    screenshot(*again, QString("dialog_%1").arg(test.name));
    // The dialogs of the rows have different buttons, so Escape serves as the common way to close
    // them.
    hitKey(*again, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !again->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(EverySetting, Dialogs, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

/// On a machine without CUDA devices the kernels run on the host device, "CPU": the list of CUDA devices is empty, and
/// nothing the settings hold switches the host device off.
TEST(DeviceSettings, TheHostDeviceIsNoCudaDevice) {
    ASSERT_TRUE(crs::loadEpsgDatabase());
    ApplicationSettings::instance() = {};
    const ScopedDeviceList hostOnly({{.name = "CPU", .totalGlobalMemory = 6ull << 30, .isHost = true}});
    QvApplicationSettings dialog;
    show(dialog);
    QWidget& devices = page(dialog, "GPU");
    EXPECT_TRUE(devices.findChildren<QCheckBox*>().empty());
    EXPECT_FALSE(textsOnShow(devices).join(' ').contains("CPU")) << textsOnShow(devices).join(" | ").toStdString();
    screenshot(dialog, "settings_devices_host_only");
    clickButton(dialog, "OK");
    // OK was pressed to go through the storing path: with the host device alone it must leave no
    // entry for a device behind.
    EXPECT_TRUE(ApplicationSettings::instance().gpus.empty());

    // As an earlier version stored it, when it listed the host device with a switch.
    ApplicationSettings::instance().gpus[cudaDeviceKey(0)] = {.displayName = "CPU (6 GiB)", .enabled = false};
    // The disabled entry has the key of index 0, which is also the host's index. The host must
    // stay enabled all the same, or no device would be left to run the kernels.
    EXPECT_THAT(enabledGpuDevices(), testing::ElementsAre(0));
}

/// The devices' page says where no CUDA device was found, where it would be an empty box, and only there.
TEST(DeviceSettings, SaysWhereNoCudaDeviceWasFound) {
    ASSERT_TRUE(crs::loadEpsgDatabase());
    const struct {
        const char* name;
        std::vector<CudaDeviceInfo> devices;
        // Whether the notice is expected. Both checks compare with it, so each round proves what
        // is shown as well as what is not.
        bool none;
    } cases[] = {
        {"host only", {{.name = "CPU", .totalGlobalMemory = 6ull << 30, .isHost = true}}, true},
        {"one card", {{.name = "Card", .totalGlobalMemory = 8ull << 30}}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Gives each round a fresh instance, so that no device entry from an earlier round is
        // carried over.
        ApplicationSettings::instance() = {};
        // Declared before the dialog, so it is destroyed after it and the list of devices stays in
        // place for the dialog's whole life.
        const ScopedDeviceList devices(test.devices);
        QvApplicationSettings dialog;
        show(dialog);
        const QString shown = textsOnShow(page(dialog, "GPU")).join(" | ");
        EXPECT_EQ(shown.contains("No CUDA device was found: the work runs on the processor."), test.none)
            << shown.toStdString();
        EXPECT_EQ(shown.contains("Card"), !test.none) << shown.toStdString();
        if (test.none)
            screenshot(dialog, "settings_devices_none_found");
        clickButton(dialog, "Cancel");
    }
}

/// Set, to the translation that the start-up dialog must preselect, for the run of the test below in a process of its
/// own, whose system locale that test sets.
constexpr char kExpectedPreselection[] = "TOLLVIK_FIRST_START_PRESELECTS";

/// On a fresh profile the start-up dialog offers the system's language where the program has it, else English.
TEST(FirstStart, PreselectsTheSystemsLanguage) {
    // The test has two roles. Without the variable it is the parent, which starts one child per
    // locale; with it, it is such a child and checks the dialog. The child must return here, or it
    // would go on to start children of its own.
    if (qEnvironmentVariableIsSet(kExpectedPreselection)) {
        StartUpDialog dialog(languageOptions());
        show(dialog);
        EXPECT_EQ(dialog.selectedTranslation(), qEnvironmentVariable(kExpectedPreselection));
        clickButton(dialog, "Cancel");
        return;
    }
    // de_AT must find the German translation by its language alone, whatever the country. Swedish
    // and the C locale are the rows that fall back to English.
    for (const auto& [locale, translation] : {std::pair{"tr_TR.UTF-8", ":/translations/i18n_tr.qm"},
                                              {"cs_CZ.UTF-8", ":/translations/i18n_cs.qm"},
                                              {"de_AT.UTF-8", ":/translations/i18n_de.qm"},
                                              {"sv_SE.UTF-8", ":/translations/i18n_en.qm"},
                                              {"C.UTF-8", ":/translations/i18n_en.qm"}}) {
        SCOPED_TRACE(locale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LC_MESSAGES, which outranks LANG. Setting all three keeps a value
        // inherited from the machine from winning.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            environment.insert(variable, locale);
        // LANGUAGE is a list of preferred languages that can take precedence over the locale, so
        // an inherited one could spoil the result.
        environment.remove("LANGUAGE");
        // One variable does two things: its presence makes the process a child, and its value is
        // the translation to expect.
        environment.insert(kExpectedPreselection, translation);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // This is the running test program itself. The filter repeats the name of this test and
        // has to follow it when it is renamed.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=FirstStart.PreselectsTheSystemsLanguage"});
        ASSERT_TRUE(child.waitForFinished(60'000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // An exit code of 0 does not prove that the test ran, since a filter that matches nothing
        // can end that way too. The line with one passed test does.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

/// As the program's start runs it: the language that the user chooses is loaded at once, and the dialog speaks it.
TEST(FirstStart, TheDialogSpeaksEachLanguageAsItIsChosen) {
    ApplicationSettings::instance() = {};
    // The slot below refers to this object, so it is declared before the dialog and outlives it.
    RunningLanguage running;
    StartUpDialog dialog(languageOptions());
    // The dialog only announces the path of the chosen translation. Loading it is left to the
    // listener, a part that the test plays here.
    QObject::connect(&dialog, &StartUpDialog::languageChosen, [&](const QString& path) { running.load(path); });
    show(dialog);
    for (const auto& [path, name] : {std::pair{QString(":/translations/i18n_fr.qm"), QString("Français")},
                                     {QString(":/translations/i18n_es.qm"), QString("Español")}}) {
        SCOPED_TRACE(name.toStdString());
        chooseEntry(find<QComboBox>(dialog, "languageCombo"), name);
        // Lets pending events, such as those for a change of language, reach the dialog before its
        // texts are read.
        processEvents();
        // The expected texts are looked up by key in the translation just chosen, so a reworded
        // translation does not break the test.
        EXPECT_EQ(dialog.windowTitle(), textInLanguage(path, "StartUpDialog", "title"));
        const QStringList shown = textsOnShow(dialog);
        for (const char* key : {"select_language", "usage_reporting", "continue", "cancel"})
            EXPECT_TRUE(shown.contains(textInLanguage(path, "StartUpDialog", key)))
                << key << ": " << shown.join(" | ").toStdString();
        // The last five characters of the path are, for example, "fr.qm", and the first two of
        // them give "first_start_fr".
        screenshot(dialog, "first_start_" + path.mid(path.size() - 5, 2));
    }
    EXPECT_FALSE(CoreSettings::kLanguage.isStored()) << "nothing is stored before the dialog is accepted";
}

} // namespace
