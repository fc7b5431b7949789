/*
 * Checks the languages offered by the application settings and the custom foot unit typed into
 * their dialog. The language tests read the translation files directly or start a window in a
 * loaded language; the unit test stores a value through one dialog and reads it back through
 * another. Translators and the default locale belong to the whole process, so the tests that
 * change them restore them with scope guards, even when an assertion ends the test early.
 */
#include "core/settings/languages.h"
#include "crs/unit_system.h"
#include "view/popups/application/application_settings_dialog.h"
#include "view/popups/application/unit_selector.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

using namespace support;
using MorOptions::Unit;

namespace {

const QString kGerman = ":/translations/i18n_de.qm";

class Settings : public WindowFixture {
protected:
    // Builds a new dialog on each call, so a second call sees only what the first one stored.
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
    // Proves that no English is left underneath: an untranslated key comes back as itself.
    ASSERT_EQ(QvMorvane::tr("save_as"), "save_as");

    RunningLanguage language;
    // The second path does not exist, so that round has to run on the English fallback alone.
    for (const auto& [path, name] : {std::pair{kGerman, "Deutsch"}, {"/no/such/file.qm", "English"}}) {
        language.load(path);
        EXPECT_EQ(QCoreApplication::translate("MorvaneApp", "language"), name);
        start();
        EXPECT_EQ(rawKeysOnShow(*window), QStringList());
        // The commands by their names in the language shown, which may have them all.
        const auto settings = expectDialog<QvApplicationSettings>([](QDialog& dialog) { dialog.reject(); });
        triggerAction(*window, QvMorvane::tr("settings"));
        const auto about = expectMessage(QvMorvane::tr("about_version") + ": 4.0.0");
        triggerAction(*window, QvMorvane::tr("about_app").arg("Tollvik"));
    }
}

TEST_F(Settings, ACustomFactorIsTypedInTheUsersNumberFormat) {
    const QScopeGuard restore([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::German);
    edit([](QDialog& dialog) {
        chooseEntry(find<QComboBox>(dialog, "unitSystemCombo"), "Imperial");
        chooseEntry(find<QComboBox>(dialog, "footUnitCombo"), "Other");
        typeText(find<QLineEdit>(find<UnitSelector>(dialog)), "0,305");
    });
    // The field shows twelve decimals with the German comma, while the stored factor is plain
    // 0.305.
    edit([](QDialog& dialog) { EXPECT_EQ(find<QLineEdit>(find<UnitSelector>(dialog)).text(), "0,305000000000"); });
    EXPECT_EQ(Unit::load().factor, 0.305);
    EXPECT_EQ(csHandlerForUnit(Unit::load()).axisUnit(1), "ft*");
}

} // namespace
