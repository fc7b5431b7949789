/*
 * Builds the name and folder group that the report dialogs share, and lays out those dialogs
 * around it. Edits of either field, typed or set by the folder chooser, reach the dialog's refresh
 * callback through textChanged.
 */
#include "view/popups/report/report_output_group.h"

#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Used both by the chooser and by folder(), so that a relative folder is resolved against the
// place where browsing starts.
constexpr char kFolderKey[] = "report";

} // namespace

// Keeps the `context` pointer for later translations, so the string must outlive the group; the
// dialogs pass literals.
ReportOutputGroup::ReportOutputGroup(const char* context, const QString& name, const QString& folder, QWidget* parent)
    : QGroupBox(QCoreApplication::translate(context, "output_params"), parent),
      m_context(context),
      m_name(new QLineEdit(name)),
      m_folder(new QLineEdit(folder)) {
    m_folder->setObjectName("folderEdit");
    auto* browse = new QPushButton(QCoreApplication::translate(context, "browse"));
    connect(browse, &QPushButton::pressed, this, &ReportOutputGroup::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate(context, "project_name")));
    layout->addWidget(m_name);
    layout->addWidget(new QLabel(QCoreApplication::translate(context, "output_dir")));
    layout->addLayout(folderRow);
}

QString ReportOutputGroup::name() const {
    return m_name->text();
}

// An empty text stays empty, so that isComplete can see that it is missing. With a start folder of
// /data/jobs, typing "out" gives /data/jobs/out, while the field still shows "out".
QString ReportOutputGroup::folder() const {
    const QString typed = m_folder->text();
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    return QDir(QvUtils::startFolder(kFolderKey)).absoluteFilePath(typed);
}

void ReportOutputGroup::chooseFolder() {
    const QString chosen =
        QvUtils::getExistingDirectory(kFolderKey, window(), QCoreApplication::translate(m_context, "select_dir"));
    // An empty answer leaves the earlier folder in place.
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

QLabel* makeReportNote(const QString& text) {
    auto* note = new QLabel(text);
    note->setStyleSheet("QLabel { color: red; }");
    note->setWordWrap(true);
    note->hide();
    return note;
}

// Does not call `refresh` itself, since the callers' callback uses the button returned here and
// they have yet to store it.
QPushButton* layOutReportDialog(QDialog& dialog, const char* context, ReportOutputGroup* output, QWidget* input,
                                QLabel* note, const std::function<void()>& refresh) {
    QDialogButtonBox* buttons = makeDialogButtons(&dialog, QCoreApplication::translate(context, "create"),
                                                  QCoreApplication::translate(context, "cancel"));
    auto* layout = new QVBoxLayout(&dialog);
    // Keeps the dialog at its layout's preferred size, so it grows and shrinks as the note appears
    // and goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(output);
    layout->addWidget(input);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // With the dialog as context object, the connections end with it, and `refresh` may capture
    // the dialog.
    QObject::connect(output->nameEdit(), &QLineEdit::textChanged, &dialog, refresh);
    QObject::connect(output->folderEdit(), &QLineEdit::textChanged, &dialog, refresh);
    // Found by role, as the order of the buttons differs between platforms.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return static_cast<QPushButton*>(button);
    return nullptr;
}
