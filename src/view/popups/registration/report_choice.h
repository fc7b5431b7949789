/// What the registration dialogs share of their report: the choice of one, and the folder it goes to.
#pragma once

#include <QString>

class MorvaneProject;
class QCheckBox;
class QLineEdit;
class QPushButton;

/// A check box, and a read-only path with its browse button, which are enabled only while the box is checked. The
/// widgets have no parent until the dialog lays them out.
struct ReportChoice {
    explicit ReportChoice(const QString& browseText);

    /// The path, or empty while no report is asked for.
    QString chosenPath() const;

    QCheckBox* generate;
    QLineEdit* path;
    QPushButton* browse;
};

/// The folder of the reports, "Qvproject/results" under the image set's base folder, made when missing. Where that
/// folder is one that the program removes, the project's folder takes its place, and without a saved project the home
/// folder.
QString registrationResultsFolder(const MorvaneProject& project);
/// The folder proposed for what is exported from a project: "Qvproject/results" under the photographs' folder when the
/// project lists any, else under the project file's, made when missing. Empty for a project with neither, and where
/// that folder is one that the program removes: a dialog then starts where it would without a proposal.
QString projectResultsFolder(const MorvaneProject& project);
