/*
 * Asks for a WKT convention, has the caller's function make the text and saves it as UTF-8 with a
 * closing line break. `exportToFile` runs these steps in order and stops at the first that fails
 * or is cancelled; a cancelled dialog ends it silently, a failure goes through `reportError`.
 */
#include "view/popups/crs/crs_wkt_export.h"

#include "core/files/replacing_file.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

using Convention = MorvaneCRS::WKTConvention;

struct ConventionEntry {
    const char* key;
    Convention convention;
};

// The order here is the order in the combo, whose first entry is preselected. The context in the
// macro must be the class name, because `tr` looks the keys up under it.
constexpr ConventionEntry kConventions[] = {
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt2_2019"), Convention::Wkt2_2019},
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt2_2019_simplified"), Convention::Wkt2_2019Simplified},
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt2_2015"), Convention::Wkt2_2015},
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt2_2015_simplified"), Convention::Wkt2_2015Simplified},
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt1_gdal"), Convention::Wkt1Gdal},
    {QT_TRANSLATE_NOOP("CrsWktExport", "wkt1_esri"), Convention::Wkt1Esri},
};

} // namespace

CrsWktExport::CrsWktExport(QWidget* parent) : QObject(parent) {}

// The cast holds because the constructor takes only a `QWidget` as parent; the object must not be
// moved to a parent of another kind.
QWidget* CrsWktExport::parentWidget() const {
    return static_cast<QWidget*>(parent());
}

std::optional<Convention> CrsWktExport::askConvention() {
    QDialog dialog(parentWidget());
    setUpDialog(dialog, tr("title"));
    auto* combo = new QComboBox;
    for (const auto& [key, convention] : kConventions)
        combo->addItem(tr(key), int(convention));
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("convention"), combo);
    form->addRow(makeDialogButtons(&dialog, tr("export"), tr("cancel")));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return Convention(combo->currentData().toInt());
}

bool CrsWktExport::exportToFile(const QString& defaultName, const WktOf& wktOf) {
    const auto convention = askConvention();
    if (!convention)
        return false;
    QString wkt;
    // An exception leaves `wkt` empty, so it is reported just like an empty result. This happens
    // before the user is asked for a file name.
    try {
        wkt = wktOf(*convention);
    } catch (const std::exception&) {
    }
    if (wkt.isEmpty()) {
        reportError("crs_wkt_creation_failed");
        return false;
    }
    const QString path = QvUtils::getSaveFileName("crs_wkt", parentWidget(), tr("save_title"), {}, defaultName,
                                                  QvExtensionFilter::filterString(false, {FileFormats::wkt}));
    if (path.isEmpty())
        return false;
    ReplacingFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportError("file_open_fail");
        return false;
    }
    // Encoded first, because `write` counts bytes and not characters: "é" is one character but two
    // bytes.
    const QByteArray bytes = wkt.toUtf8() + '\n';
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        reportError("file_cannot_write");
        return false;
    }
    return true;
}

void CrsWktExport::reportError(const char* key) {
    QvUtils::critical(parentWidget(), tr("export_error"), tr(key));
}
