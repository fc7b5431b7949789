/*
 * Builds the driver warning and keeps its check box in a setting, which shouldShow() reads and
 * both buttons write.
 */
#include "view/popups/application/cuda_unsupported_runtime_dialog.h"

#include "services/addresses.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

namespace {

// The key holds the program's version, so a new version finds no stored value, falls back to false
// and warns again.
Setting<bool> dontShowAgainSetting() {
    return popupSetting(CudaUnsupportedRuntimeDialog::staticMetaObject,
                        "dont_show_again/" + QCoreApplication::applicationVersion(), false);
}

// Thousands give the major version and tens the minor: 11040 / 1000 is 11 and 40 / 10 is 4, hence
// "11.4".
QString versionText(int version) {
    return QString("%1.%2").arg(version / 1000).arg(version % 1000 / 10);
}

} // namespace

CudaUnsupportedRuntimeDialog::CudaUnsupportedRuntimeDialog(QWidget* parent)
    : InformativeDialog(tr("title"), tr("text").arg(versionText(kRequiredVersion)), QString(), Warning, parent) {
    setCheckBox(new QCheckBox(tr("dont_show_again")));
    checkBox()->setChecked(!shouldShow());
    // Escape counts as a click on Ok, so it stores the check box too.
    setEscapeButton(Ok);
    connect(button(Ok), &QPushButton::clicked, this, &CudaUnsupportedRuntimeDialog::storeDontShowAgain);

    QPushButton* download = addButton(tr("download_drivers"), ActionRole);
    download->setEnabled(!Addresses::gpuDrivers.isEmpty());
    connect(download, &QPushButton::clicked, this, &CudaUnsupportedRuntimeDialog::openDriverDownload);
}

bool CudaUnsupportedRuntimeDialog::shouldShow() {
    return !dontShowAgainSetting().value();
}

void CudaUnsupportedRuntimeDialog::storeDontShowAgain() const {
    dontShowAgainSetting().setValue(checkBox()->isChecked());
}

void CudaUnsupportedRuntimeDialog::openDriverDownload() const {
    // This path does not go through Ok, so the choice has to be stored here.
    storeDontShowAgain();
    QDesktopServices::openUrl(Addresses::gpuDrivers);
}
