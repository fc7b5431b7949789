/// The languages of the interface. A language is known by the resource path of its translation file.
#pragma once

#include "core/settings/core_settings.h"

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <vector>

struct LanguageOption {
    QString path;
    /// In the language itself.
    QString name;
};
using LanguageOptions = std::vector<LanguageOption>;

/// Both are in the order of the file names.
QStringList translationFiles();
LanguageOptions languageOptions();

/// The translation of `locale`'s language, whatever its country; English where the program has none.
QString languageOfLocale(const QLocale& locale);
/// Where none is stored, as on a first start, that of the system's language (`languageOfLocale`).
QString storedLanguage();

/// One text of a language that need not be the running one. Empty when it has none.
QString textInLanguage(const QString& path, const char* context, const char* key);

/// The application's language while it lives. English lies beneath it and supplies every text that it lacks. Qt's
/// own texts (those of its file dialogs, for one) come from the system's Qt translations in the same language, and
/// numbers are written and read in its locale (`QLocale()`), which widgets made afterwards take.
class RunningLanguage {
public:
    RunningLanguage();
    ~RunningLanguage();
    RunningLanguage(const RunningLanguage&) = delete;
    RunningLanguage& operator=(const RunningLanguage&) = delete;

    /// A file that cannot be loaded leaves English.
    void load(const QString& path);

private:
    QLocale m_previousLocale;
    QTranslator m_english;
    QTranslator m_qts;
    QTranslator m_chosen;
};

/// The locale of the language of a translation file, as its file records it; English for one that records none.
QLocale localeOfTranslation(const QTranslator& translator);
