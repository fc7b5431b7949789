/*
 * Builds a two-page wizard, first the login and then the target, from one generic page class that
 * holds back its button until the fields are filled. The wizard keeps pointers to the line edits
 * and reads them when `request` is called, so it must still exist then. Of the project it keeps
 * only the file path.
 */
#include "view/popups/upload/cloud_upload_wizard.h"

#include "project/project.h"
#include "services/cloud_upload.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWizardPage>

namespace {

/// Complete while every one of its fields holds a text.
class FieldsPage : public QWizardPage {
public:
    FieldsPage(const QString& title, const QString& text) {
        setTitle(title);
        auto* layout = new QFormLayout(this);
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        layout->addRow(label);
    }

    QLineEdit* addField(const QString& label, const QString& value = {}) {
        auto* edit = new QLineEdit(value);
        static_cast<QFormLayout*>(layout())->addRow(label, edit);
        m_fields << edit;
        // `QWizard` asks `isComplete` again only on this signal; without it the Next or Finish
        // button would not follow the typing.
        connect(edit, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
        return edit;
    }

    bool isComplete() const override {
        // Spaces alone count as empty, in the password field too.
        return std::ranges::all_of(m_fields, [](const QLineEdit* edit) { return !edit->text().trimmed().isEmpty(); });
    }

private:
    QList<QLineEdit*> m_fields;
};

} // namespace

CloudUploadWizard::CloudUploadWizard(const MorvaneProject& project, QWidget* parent)
    : QWizard(parent), m_filePath(project.filePath()) {
    removeContextHelpButton(this);
    setWindowTitle(tr("title"));
    setWizardStyle(QWizard::ClassicStyle);

    auto* login = new FieldsPage(tr("login_title"), tr("login_text").arg(CloudSettings::kBaseAddress.value()));
    m_user = login->addField(tr("user"));
    m_password = login->addField(tr("password"));
    m_password->setEchoMode(QLineEdit::Password);
    addPage(login);

    auto* target = new FieldsPage(tr("target_title"), tr("target_text").arg(m_filePath));
    m_projectId = target->addField(tr("project_id"));
    m_uploadName = target->addField(tr("upload_name"), project.name());
    addPage(target);
    setButtonText(QWizard::FinishButton, tr("upload"));
}

CloudUploadRequest CloudUploadWizard::request() const {
    // The password is passed on as typed, because spaces at its ends may belong to it; the other
    // entries are trimmed.
    return {m_user->text().trimmed(), m_password->text(), m_projectId->text().trimmed(), m_uploadName->text().trimmed(),
            m_filePath};
}
