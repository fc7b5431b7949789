/// What the import and save commands share: how they report what went wrong
/// before a job could report it itself (`QvUtils::showingErrors`) and what a load noted (`QvUtils::showLoadNotes`).
/// GUI thread only.
#pragma once

#include "view/popups/io/load_save_dialog.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class MorvaneProject;
class QWidget;

/// Prepares the load/save dialog with `page`, which receives the dialog and the format to fill, and runs it. The format
/// that the user accepted, or null when he refused it or no format fits, which is shown.
template <class T, class Page>
typename LoadSaveFormat<T>::Ptr chooseFormat(WindowHost& host, Page page) {
    typename LoadSaveFormat<T>::Ptr format;
    LoadSaveDialog dialog(host.csHandler(), host.mainWindow());
    if (!QvUtils::showingErrors(host.mainWindow(), QCoreApplication::applicationName(),
                                [&] { page(dialog, format); }) ||
        dialog.exec() != QDialog::Accepted)
        return nullptr;
    return format;
}
