#include "view/popups/io/load_save_dialog.h"

#include "io/object_files.h"
#include "io/orthophoto_files.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

LoadSaveDialog::LoadSaveDialog(const CsHandler& csHandler, QWidget* parent)
    : QDialog(parent), m_csHandler(csHandler), m_fileLabel(new QLabel) {
    setUpDialog(*this, tr("title"));
    m_fileLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this, tr("ok"), tr("cancel")));
    setMinimumWidth(400);
}

void LoadSaveDialog::clearOptions() {
    delete m_optionsBox;
    m_optionsBox = new QWidget;
    m_options = new QFormLayout(m_optionsBox);
    m_options->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_optionsBox);
}

template <class T>
void LoadSaveDialog::prepare(const char* page, typename LoadSaveFormat<T>::Ptr& format,
                             typename LoadSaveFormat<T>::Ptr (*factory)(const QString&), const QString& path,
                             std::span<const FormatOptionsRow<T>> options, FormatOptionsContext context) {
    auto picked = factory(path);
    clearOptions();
    setWindowTitle(tr(page));
    m_fileLabel->setText(QFileInfo(path).fileName());
    context.path = path;
    FormatOptionsForm form(*m_options, context);
    addFormatOptions(options, *picked, form);
    m_remembered = form.takeRemembered();
    m_settingsGroup = QString("%1/%2/").arg(page, QFileInfo(path).suffix().toLower());
    m_format = picked;
    format = std::move(picked);
    loadSettings();
    adjustSize();
}

void LoadSaveDialog::loadSettings() {
    for (const RememberedOption& option : m_remembered)
        if (const QVariant stored = remembered(m_settingsGroup + option.key, QVariant()).value(); stored.isValid())
            option.write(stored);
}

void LoadSaveDialog::saveSettings() {
    for (const RememberedOption& option : m_remembered)
        remembered(m_settingsGroup + option.key, QVariant()).setValue(option.read());
}

void LoadSaveDialog::accept() {
    saveSettings();
    QDialog::accept();
}

bool LoadSaveDialog::hasOptions() const {
    return m_options && m_options->rowCount() > 0;
}

int LoadSaveDialog::exec() {
    if (!hasOptions()) {
        setResult(Accepted);
        return Accepted;
    }
    return QDialog::exec();
}

void LoadSaveDialog::loadPointClouds(LoadSaveFormat<MorvanePointCloud>::Ptr& format, const QString& firstFile) {
    prepare<MorvanePointCloud>(QT_TR_NOOP("load_point_cloud"), format, pointCloudFormatForExtension, firstFile, {}, {});
}

void LoadSaveDialog::loadGeometryData(LoadSaveFormat<MorvaneGeometryData>::Ptr& format, const QString& firstFile) {
    prepare<MorvaneGeometryData>(QT_TR_NOOP("load_geometry_data"), format, geometryDataFormatForExtension, firstFile,
                                 {}, {});
}

void LoadSaveDialog::saveDof(const MorvaneProject& project, LoadSaveFormat<MorvaneDOF>::Ptr& format,
                             const QString& path, double pixelWidth) {
    prepare<MorvaneDOF>(QT_TR_NOOP("save_dof"), format, dofSaveFormatForExtension, path, dofFormatOptions(),
                        {.project = &project, .pixelWidth = pixelWidth});
}

void LoadSaveDialog::saveMesh(LoadSaveFormat<MorvaneMesh>::Ptr& format, const QString& path) {
    prepare<MorvaneMesh>(QT_TR_NOOP("save_mesh"), format, meshFormatForExtension, path, meshFormatOptions(), {});
}

void LoadSaveDialog::savePointCloud(LoadSaveFormat<MorvanePointCloud>::Ptr& format, const QString& path) {
    prepare<MorvanePointCloud>(QT_TR_NOOP("save_point_cloud"), format, pointCloudSaveFormatForExtension, path,
                               pointCloudFormatOptions(), {});
}

void LoadSaveDialog::saveGeometryData(const MorvaneProject& project, LoadSaveFormat<MorvaneGeometryData>::Ptr& format,
                                      const QString& path) {
    prepare<MorvaneGeometryData>(QT_TR_NOOP("save_geometry_data"), format, geometryDataSaveFormatForExtension, path,
                                 geometryDataFormatOptions(), {.project = &project});
}
