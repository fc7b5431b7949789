/// The options of the export of the photographs with the lens distortion removed.
#pragma once

#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>
#include <QDir>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct UndistortedImagesExportOptions {
    QDir outputFolder;
    QString prefix = "undistorted_";
    bool normalizePrincipalPoint = false;
    bool normalizeCameraMotion = true;

    /// Where the image `source` (a path) is written: the prefix and its file name, in the output folder.
    QString outputPath(const QString& source) const;
};

/// True when an output path of `options` is one of `sources` (absolute paths), which the export would overwrite.
bool overwritesSource(const UndistortedImagesExportOptions& options, const QStringList& sources);

/// Edits the caller's record in place, also when it is then rejected. Export stays disabled while the prefix holds a
/// character that no file name may hold (a folder separator among them), the output folder does not exist, or an
/// output would take the place of one of `sources`, the photographs themselves. Remembers the
/// prefix and the two choices when accepted. Deletes itself when closed, unless the caller clears that mark.
class QvExportUndistortedImagesDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    QvExportUndistortedImagesDialog(UndistortedImagesExportOptions* options, QStringList sources,
                                    QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void loadSettings() override;
    void saveSettings() override;
    void accept() override;

private:
    void browse();
    void updateExport();

    UndistortedImagesExportOptions* m_options;
    QStringList m_sources;
    QLineEdit* m_output;
    QLineEdit* m_prefix;
    QCheckBox* m_principalPoint;
    QCheckBox* m_cameraMotion;
    QLabel* m_problem;
    QPushButton* m_export;
};
