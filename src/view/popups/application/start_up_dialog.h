#pragma once

#include "core/settings/languages.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

/// Asks at the first start for the language and for consent to usage reporting, and stores both when accepted.
class StartUpDialog : public QDialog {
    Q_OBJECT

public:
    explicit StartUpDialog(const LanguageOptions& languages, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// True until both answers are stored.
    static bool shouldShow();

    QString selectedTranslation() const;

private:
    void setupUi();
    void fillLanguages(const LanguageOptions& languages);
    void loadStored();
    void store() const;

    QComboBox* m_languageCombo;
    QCheckBox* m_usageReportingCheck;
};
