#pragma once

#include "core/settings/languages.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

/// Asks at the first start for the language and for consent to usage reporting, and stores both when accepted. It
/// speaks the language as soon as one is chosen: its caller loads the language on `languageChosen`, and the dialog
/// takes the new texts.
class StartUpDialog : public QDialog {
    Q_OBJECT

public:
    explicit StartUpDialog(const LanguageOptions& languages, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// True until both answers are stored.
    static bool shouldShow();

    QString selectedTranslation() const;

Q_SIGNALS:
    /// The path of the translation file of the language that the user has just chosen.
    void languageChosen(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void showTexts();
    void fillLanguages(const LanguageOptions& languages);
    void loadStored();
    void store() const;

    QComboBox* m_languageCombo;
    QCheckBox* m_usageReportingCheck;
    QLabel* m_languageLabel;
    QLabel* m_usageReportingLabel;
    QDialogButtonBox* m_buttons = nullptr;
};
