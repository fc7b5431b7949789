/// The cloud upload wizard: the user's name and password for the cloud service, then the target project and the name
/// of the upload. It only asks; the opener uploads with what it answers (services/cloud_upload.h). The password is
/// kept in the answer alone, never in the settings.
#pragma once

#include <QWizard>

class MorvaneProject;
class QLineEdit;

struct CloudUploadRequest {
    QString user;
    QString password;
    QString projectId; ///< The cloud project that receives the upload.
    QString uploadName;
    QString filePath; ///< The project file that is sent.
};

class CloudUploadWizard : public QWizard {
    Q_OBJECT

public:
    /// The project must have been saved.
    CloudUploadWizard(const MorvaneProject& project, QWidget* parent = nullptr);

    /// What the user chose; meaningful after acceptance.
    CloudUploadRequest request() const;

private:
    QString m_filePath;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_projectId;
    QLineEdit* m_uploadName;
};
