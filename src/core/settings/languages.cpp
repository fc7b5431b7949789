/*
 * Finds the translation files among the program's resources, picks one by locale or stored choice,
 * and installs it for the application. Qt searches the translator installed last first, so the
 * order of installation decides which text wins. `RunningLanguage` keeps English at the bottom,
 * Qt's own texts above it and the chosen language on top.
 */
#include "core/settings/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

QStringList translationFiles() {
    QStringList paths;
    for (const QFileInfo& file : QDir(":/translations").entryInfoList({"*.qm"}, QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

LanguageOptions languageOptions() {
    LanguageOptions options;
    for (const QString& path : translationFiles())
        options.push_back({path, textInLanguage(path, "MorvaneApp", QT_TRANSLATE_NOOP("MorvaneApp", "language"))});
    return options;
}

QString languageOfLocale(const QLocale& locale) {
    for (const QString& path : translationFiles()) {
        QTranslator translator;
        // Only the language is compared, so an Austrian system gets the German file. Among several
        // files of one language, the first by name wins.
        if (translator.load(path) && localeOfTranslation(translator).language() == locale.language())
            return path;
    }
    return CoreSettings::kEnglishTranslation;
}

QString storedLanguage() {
    // The fallback is not stored, so it follows the system's language until a choice is saved.
    return CoreSettings::kLanguage.isStored() ? CoreSettings::kLanguage.value() : languageOfLocale(QLocale::system());
}

QString textInLanguage(const QString& path, const char* context, const char* key) {
    QTranslator translator;
    return translator.load(path) ? translator.translate(context, key) : QString();
}

QLocale localeOfTranslation(const QTranslator& translator) {
    const QString language = translator.language();
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
}

// `m_previousLocale` is initialised before this body runs and so holds the default locale from
// before the change. The application object must already exist for the translator to be installed.
RunningLanguage::RunningLanguage() {
    m_english.load(CoreSettings::kEnglishTranslation);
    QCoreApplication::installTranslator(&m_english);
    QLocale::setDefault(localeOfTranslation(m_english));
}

// The translators need no removal here, since a QTranslator uninstalls itself when destroyed.
RunningLanguage::~RunningLanguage() {
    QLocale::setDefault(m_previousLocale);
}

void RunningLanguage::load(const QString& path) {
    // Both come out first so that installing them again restores their order above English, and so
    // that nothing of the former language stays when the new file fails to load.
    QCoreApplication::removeTranslator(&m_chosen);
    QCoreApplication::removeTranslator(&m_qts);
    const bool loaded = m_chosen.load(path);
    const QLocale locale = localeOfTranslation(loaded ? m_chosen : m_english);
    QLocale::setDefault(locale);
    // Installed before ours, so that our own texts win where both have one. A language of which the system has no Qt
    // translation shows Qt's English.
    if (locale.language() != QLocale::English &&
        m_qts.load(locale, "qt", "_", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qts);
    if (loaded)
        QCoreApplication::installTranslator(&m_chosen);
}
