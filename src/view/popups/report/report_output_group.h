/// What both report option dialogs begin and end with: the project name and the output folder with its chooser, and
/// the red note that stands while the choice is incomplete.
#pragma once

#include <QGroupBox>

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

/// "Output parameters": the name, and the folder that "Browse" fills or the user types. Texts are in `context`.
class ReportOutputGroup : public QGroupBox {
public:
    ReportOutputGroup(const char* context, const QString& name, const QString& folder, QWidget* parent = nullptr);

    QString name() const;
    /// Absolute, or empty: a typed folder that is not absolute lies where "Browse" starts, never in the process's
    /// working folder, which the program removes when it quits.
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

/// Lays out the dialog of a report from top to bottom: `output`, `input`, `note` and the buttons "create" and "cancel"
/// of `context`, at a fixed size; a change of the name or the folder calls `refresh`. Returns the "create" button.
QPushButton* layOutReportDialog(QDialog& dialog, const char* context, ReportOutputGroup* output, QWidget* input,
                                QLabel* note, const std::function<void()>& refresh);

/// Red, word-wrapped and hidden at first.
QLabel* makeReportNote(const QString& text);
