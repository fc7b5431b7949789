#include "core/settings/languages.h"

#include <QCoreApplication>
#include <QDir>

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

QString storedLanguage() {
    return CoreSettings::kLanguage.value();
}

QString textInLanguage(const QString& path, const char* context, const char* key) {
    QTranslator translator;
    return translator.load(path) ? translator.translate(context, key) : QString();
}

RunningLanguage::RunningLanguage() {
    m_english.load(CoreSettings::kEnglishTranslation);
    QCoreApplication::installTranslator(&m_english);
}

void RunningLanguage::load(const QString& path) {
    QCoreApplication::removeTranslator(&m_chosen);
    if (m_chosen.load(path))
        QCoreApplication::installTranslator(&m_chosen);
}
