/*
 * Tells the user which images are absent and turns the answer, browse or ignore, into the result
 * of the dialog.
 */
#include "view/popups/project/image_search.h"

#include "view/widgets/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>

namespace {

QScrollArea* makePathList(const QStringList& paths) {
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    for (const QString& path : paths) {
        auto* label = new QLabel(path);
        // QLabel would otherwise guess the format, and a path that looks like markup would not be
        // shown as it is spelled.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    auto* area = new QScrollArea;
    area->setWidget(list);
    return area;
}

} // namespace

QvImageSearch::QvImageSearch(const QStringList& missingPaths, int imageCount, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setUpDialog(*this, tr("cannot_find_images_popup"));
    auto* layout = new QVBoxLayout(this);
    // With 12 of 12 images missing a list would name the whole project, so one line about the
    // folder replaces it.
    if (missingPaths.size() == imageCount) {
        layout->addWidget(new QLabel(tr("folder_not_found")));
    } else {
        layout->addWidget(new QLabel(tr("images_not_found_list")));
        layout->addWidget(makePathList(missingPaths));
    }
    layout->addWidget(new QLabel(tr("missing_images_will_be_disabled").arg(missingPaths.size()).arg(imageCount)));
    layout->addWidget(makeDialogButtons(this, tr("browse"), tr("ignore")));
}
