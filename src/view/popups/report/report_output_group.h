/// What both report option dialogs begin and end with: the project name and the output folder with its chooser, and
/// the red note that stands while the choice is incomplete.
#pragma once

#include <QGroupBox>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// "Output parameters": the name, and the read-only folder that "Browse" fills. Texts are in `context`.
class ReportOutputGroup : public QGroupBox {
public:
    ReportOutputGroup(const char* context, const QString& name, const QString& folder, QWidget* parent = nullptr);

    QString name() const;
    QString folder() const;
    bool isComplete() const { return !name().isEmpty() && !folder().isEmpty(); }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* folderEdit() const { return m_folder; }

private:
    void chooseFolder();

    const char* m_context;
    QLineEdit* m_name;
    QLineEdit* m_folder;
};

/// The button of the accept role.
QPushButton* acceptButtonOf(const QDialogButtonBox& buttons);

/// Red, word-wrapped and hidden at first.
QLabel* makeReportNote(const QString& text);
