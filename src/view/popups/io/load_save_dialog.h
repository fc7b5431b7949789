/// The dialog that picks the exchange format for a file and asks for that format's options.
///
/// A page prepares the dialog for one kind of object and one direction: it picks the format object through the io
/// factory of that kind, by the file's suffix, hands it out through `format`, and lays out the format's options widget
/// (format_options.h), which edits that same object while the user edits. `exec` then shows the options; a format
/// without options is accepted at once, without showing anything. After a rejected `exec` the format's options may
/// have been edited: drop the object.
///
/// The options shown are remembered when accepted, for each page and file suffix apart ("view/popups/LoadSaveDialog/
/// <page>/<suffix>/<option>"), and a later page for the same suffix starts from them.
///
/// A page throws the `FileError` of the factory when no format fits the path, and leaves `format` unchanged then.
/// GUI thread only.
#pragma once

#include "io/formats/load_save_format.h"
#include "view/popups/io/format_options.h"
#include "view/widgets/dialogs/settings_client.h"

#include <QDialog>

class CsHandler;
class QFormLayout;
class QLabel;

class LoadSaveDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    LoadSaveDialog(const CsHandler& csHandler, QWidget* parent = nullptr);

    void loadPointClouds(LoadSaveFormat<MorvanePointCloud>::Ptr& format, const QString& firstFile);
    void loadGeometryData(LoadSaveFormat<MorvaneGeometryData>::Ptr& format, const QString& firstFile);
    void saveDof(const MorvaneProject& project, LoadSaveFormat<MorvaneDOF>::Ptr& format, const QString& path,
                 double pixelWidth);
    void saveMesh(LoadSaveFormat<MorvaneMesh>::Ptr& format, const QString& path);
    void savePointCloud(LoadSaveFormat<MorvanePointCloud>::Ptr& format, const QString& path);
    void saveGeometryData(const MorvaneProject& project, LoadSaveFormat<MorvaneGeometryData>::Ptr& format,
                          const QString& path);

    /// Accepts at once when the page laid out no options.
    int exec() override;

    void accept() override;

    /// Whether the prepared format has options to show.
    bool hasOptions() const;

    void loadSettings() override;
    void saveSettings() override;

private:
    template <class T>
    void prepare(const char* page, typename LoadSaveFormat<T>::Ptr& format,
                 typename LoadSaveFormat<T>::Ptr (*factory)(const QString&), const QString& path,
                 std::span<const FormatOptionsRow<T>> options, FormatOptionsContext context);
    void clearOptions();

    const CsHandler& m_csHandler;
    QLabel* m_fileLabel;
    QWidget* m_optionsBox = nullptr;
    QFormLayout* m_options = nullptr;
    /// Keeps the format of the page alive while its widgets refer to it.
    std::shared_ptr<void> m_format;
    /// "<page>/<suffix>/".
    QString m_settingsGroup;
    std::vector<RememberedOption> m_remembered;
};
