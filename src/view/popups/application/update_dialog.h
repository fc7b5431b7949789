#pragma once

#include "services/supervisor_service.h"

#include <QDialog>

class QVBoxLayout;

/// Offers a newer version: to install now, to be reminded of tomorrow, or to skip.
class QvUpdateDialog : public QDialog {
    Q_OBJECT

public:
    /// `mainWindow` is closed, with its question about saving, before an installer is started.
    QvUpdateDialog(const VersionUpdateResponse& offer, QWidget* mainWindow, Qt::WindowFlags flags = {});

    /// True until the midnight after the user asked to be reminded of that version.
    static bool isRemindMeLater(const QString& version);
    static bool isSkipped(const QString& version);
    /// Whether a check that the user did not ask for may show that version.
    static bool shouldShow(const QString& version) { return !isRemindMeLater(version) && !isSkipped(version); }

private:
    void setupUi();
    void addReleaseNotes(QVBoxLayout& layout);
    void addButtons(QVBoxLayout& layout);

    void remindMeLater();
    void skipVersion();
    void installNow();
    bool confirmInstallation();
    bool closeWindowAndOpen(const QString& installer);

    const VersionUpdateResponse m_offer;
};
