#pragma once

#include "app/commands/command_group.h"

/// The DOCX reports of the project: each asks its options, writes the document in a job and shows it in the file
/// manager. Their texts are in the window's context, "QvMorvane".
class ReportCommands : public CommandGroup {
public:
    ReportCommands(WindowHost& host, ProjectHost& projects);

    void generateReport();
    void generateMeasurementsReport();

    QAction* generateReportAction;
    QAction* generateMeasurementsReportAction;

private:
    /// Asks the options of a `Report` in its `Options` dialog, writes it in a job and shows the document.
    template <class Report, class Request, class Options>
    void generate(const char* event, const QString& progressTitle);

    ProjectHost& m_projects;
};
