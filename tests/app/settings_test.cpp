#include "compute/device_list.h"
#include "crs/unit_system.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/popups/application/cuda_unsupported_runtime_dialog.h"
#include "view/popups/application/start_up_dialog.h"
#include "view/popups/application/unit_selector.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

using namespace support;
using MorOptions::Unit;

namespace {

const QString kGerman = ":/translations/i18n_de.qm";
const QString kRestartNotice = "Some changes require application restart";

class Settings : public WindowFixture {
protected:
    static void choose(const QWidget& dialog, const QString& item) {
        for (QComboBox* combo : dialog.findChildren<QComboBox*>())
            combo->setCurrentText(item);
    }

    static QWidget& page(const QWidget& dialog, int index) {
        find<QTabWidget>(dialog).setCurrentIndex(index);
        return *find<QTabWidget>(dialog).currentWidget();
    }

    static void edit(const std::function<void(QDialog&)>& change, const QString& button = "OK") {
        QvApplicationSettings dialog;
        show(dialog);
        change(dialog);
        clickButton(dialog, button);
    }
};

TEST_F(Settings, EveryLanguageNamesItselfAndHasTheRestartNotice) {
    const LanguageOptions languages = languageOptions();
    ASSERT_EQ(languages.size(), 20u);
    EXPECT_EQ(languages.front().name, "中文");
    EXPECT_EQ(languages.back().name, "Türkçe");
    for (const auto& [path, name] : languages) {
        EXPECT_NE(name, "");
        EXPECT_NE(textInLanguage(path, "QvApplicationSettings", "restart_required"), "");
    }
}

TEST_F(Settings, EnglishFillsTheGapsOfALanguage) {
    // In place of the English that every test has.
    QTranslator& ofTests = *qApp->findChildren<QTranslator*>().last();
    QCoreApplication::removeTranslator(&ofTests);
    const QScopeGuard restore([&] { QCoreApplication::installTranslator(&ofTests); });
    ASSERT_EQ(QvMorvane::tr("save_as"), "save_as");

    RunningLanguage language;
    for (const auto& [path, name] : {std::pair{kGerman, "Deutsch"}, {"/no/such/file.qm", "English"}}) {
        language.load(path);
        EXPECT_EQ(QCoreApplication::translate("MorvaneApp", "language"), name);
        start();
        EXPECT_EQ(rawKeysOnShow(*window), QStringList());
        const auto settings = answerWith<QvApplicationSettings>("Cancel");
        triggerAction(*window, "Application settings");
        const auto about = expectMessage("Version: 4.0.0");
        triggerAction(*window, "About Tollvik");
    }
}

TEST_F(Settings, TheFirstRunQuestionsComeUntilTheyAreAnswered) {
    StartUpDialog dialog(languageOptions());
    show(dialog);
    screenshot(dialog, "first_run");
    EXPECT_EQ(find<QComboBox>(dialog).itemText(0), "English");
    EXPECT_EQ(dialog.selectedTranslation(), CoreSettings::kEnglishTranslation);
    choose(dialog, "Deutsch");
    clickButton(dialog, "Cancel");
    EXPECT_TRUE(StartUpDialog::shouldShow());

    show(dialog);
    clickButton(dialog, "Continue");
    EXPECT_FALSE(StartUpDialog::shouldShow());
    EXPECT_EQ(storedLanguage(), kGerman);
    ApplicationSettings::instance().load();
    EXPECT_FALSE(ApplicationSettings::instance().usageReporting);
}

TEST_F(Settings, NeitherCancelNorAnUntouchedDialogChangesAnything) {
    edit(
        [](QDialog& dialog) {
            choose(dialog, "Deutsch");
            choose(dialog, "Imperial");
            EXPECT_TRUE(textsOnShow(dialog).join(' ').contains("Neustart"));
        },
        "Cancel");
    edit([](QDialog& dialog) {
        EXPECT_FALSE(textsOnShow(dialog).contains(kRestartNotice));
        for (int tab = 0; tab < 4; ++tab) {
            page(dialog, tab);
            screenshot(dialog, QString("settings_%1").arg(tab));
        }
    });
    EXPECT_EQ(storedLanguage(), CoreSettings::kEnglishTranslation);
    EXPECT_EQ(Unit::load().system, Unit::METRIC);
}

TEST_F(Settings, ChangesThatWaitForARestartSurviveASecondOk) {
    edit([](QDialog& dialog) {
        choose(dialog, "Imperial");
        choose(dialog, "US Survey foot");
        find<QSpinBox>(page(dialog, 0)).setValue(5);
        EXPECT_TRUE(textsOnShow(dialog).contains(kRestartNotice));
    });
    edit([](QDialog&) {});
    EXPECT_EQ(ApplicationSettings::instance().decimalPlacesCad, 3);
    ApplicationSettings::instance().load();
    EXPECT_EQ(ApplicationSettings::instance().decimalPlacesCad, 5);
    EXPECT_NEAR(Unit::load().factor, 1200.0 / 3937, 1e-14);
    EXPECT_EQ(csHandlerForUnit(Unit::load()).axisUnit(1), "ftUS");
}

TEST_F(Settings, ACustomFactorIsTypedInTheUsersNumberFormat) {
    const QScopeGuard restore([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::German);
    edit([](QDialog& dialog) {
        choose(dialog, "Imperial");
        choose(dialog, "Other");
        typeText(find<QLineEdit>(find<UnitSelector>(dialog)), "0,305");
    });
    edit([](QDialog& dialog) { EXPECT_EQ(find<QLineEdit>(find<UnitSelector>(dialog)).text(), "0,305000000000"); });
    EXPECT_EQ(Unit::load().factor, 0.305);
    EXPECT_EQ(csHandlerForUnit(Unit::load()).axisUnit(1), "ft*");
}

TEST_F(Settings, ADeviceCanBeInspectedAndSwitchedOff) {
    const ScopedDeviceList devices(
        {{.name = "First", .totalGlobalMemory = 8ull << 30, .pciBus = 26}, {.name = "Second"}});
    edit([](QDialog& dialog) {
        const auto info = expectDialog([](QDialog& details) {
            EXPECT_THAT(textsOnShow(details), testing::IsSupersetOf({"8192MiB", "26 (0x001a)"}));
            details.reject();
        });
        clickButton(page(dialog, 1), "Info");
        find<QCheckBox>(page(dialog, 1)).setChecked(false);
    });
    edit([](QDialog&) {});
    EXPECT_THAT(enabledGpuDevices(), testing::ElementsAre(1));
}

TEST_F(Settings, TheDriverNoticeCanBeHidden) {
    CudaUnsupportedRuntimeDialog notice;
    show(notice);
    screenshot(notice, "driver_notice");
    EXPECT_TRUE(notice.text().contains("version 11.4 "));
    EXPECT_TRUE(CudaUnsupportedRuntimeDialog::shouldShow());
    notice.checkBox()->setChecked(true);
    clickButton(notice, "OK");
    EXPECT_FALSE(CudaUnsupportedRuntimeDialog::shouldShow());
}

} // namespace
