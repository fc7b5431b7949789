/// The base of the dialogs that import delimited text: a preview of the file under one combo box per column saying
/// what the column holds, the delimiter, the coordinate system of the numbers, and Import and Cancel.
///
/// The widgets mirror a `DsvImporter` that the subclass makes: every change goes to the importer first and comes back
/// through its signals. The importer reads the file; the dialog never splits or converts a line itself. Delimiter,
/// consecutive-delimiter flag and column types are remembered per dialog class under "view/popups/<class>/", written
/// when an import is started. GUI thread only.
#pragma once

#include "io/dsv/dsv_importer.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class CrsSelectorWidget;
class CsHandler;
class FrozenTable;
class GenericImporterBase;
class MorOutStream;
class MorvaneProject;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSignalMapper;
class WindowHost;

class LoadDsvDialog : public QDialog {
    Q_OBJECT

public:
    using Items = QList<QPair<QString, QVariant>>;
    using Status = DsvImporter::Status;

    /// The import runs as the host's job.
    explicit LoadDsvDialog(WindowHost& host, QWidget* parent = nullptr);

    /// The entries of every column combo box: "column_none" with a null value first, then the importer's types.
    virtual Items columnTypeNames() const = 0;
    /// A QString for a literal delimiter, a QRegularExpression for a pattern.
    virtual Items delimiterItems() const = 0;
    QSize sizeHint() const override { return {900, 600}; }

    DsvImporter& dsvImporter() const { return *importer; }
    FrozenTable& previewTable() const { return *table; }
    /// Null in a dialog that has none.
    QLineEdit* fileLineEdit() const { return fileEdit; }
    QPushButton* browseFileButton() const { return browseButton; }
    QPushButton& importPushButton() const { return *importButton; }
    QPushButton& rejectPushButton() const { return *rejectButton; }
    CrsSelectorWidget& crsSelectorWidget() const { return *crsSelector; }
    QComboBox& delimiterComboBox() const { return *delimiterCombo; }
    QCheckBox& consecutiveCheckBox() const { return *consecutiveCheck; }
    /// Why Import is disabled; hidden while it is enabled or has nothing to say.
    QLabel& blockedReasonLabel() const { return *blockedLabel; }
    /// The column combo box of `column`, or null.
    QComboBox* columnCombo(int column) const;

protected:
    /// The delimiters that the dialogs offer, labelled in `context`: comma, semicolon, pipe, tilde, caret, tab, space
    /// and, when asked, any white space.
    static Items delimiters(const char* context, bool withWhiteSpace);
    /// An entry of a column combo box, translated in `context`.
    template <class Type>
    static QPair<QString, QVariant> column(const char* context, const char* key, Type type) {
        return {QCoreApplication::translate(context, key), QVariant::fromValue(type)};
    }
    static QPair<QString, QVariant> noColumn();
    /// The label of a column type that several dialogs share.
    template <class Type>
    static QPair<QString, QVariant> shared(const char* key, Type type) {
        return column("LoadDsvDialog", key, type);
    }
    /// The coordinate columns, with these values: easting, northing, westing, southing, elevation, x, y, z, latitude,
    /// longitude and altitude.
    static Items positionColumns(const std::array<QVariant, 11>& values);
    /// For an enumeration that names them plainly.
    template <class Type>
    static Items positionColumns() {
        return positionColumns({QVariant::fromValue(Type::EASTING), QVariant::fromValue(Type::NORTHING),
                                QVariant::fromValue(Type::WESTING), QVariant::fromValue(Type::SOUTHING),
                                QVariant::fromValue(Type::ELEVATION), QVariant::fromValue(Type::X),
                                QVariant::fromValue(Type::Y), QVariant::fromValue(Type::Z),
                                QVariant::fromValue(Type::LAT), QVariant::fromValue(Type::LON),
                                QVariant::fromValue(Type::ALT)});
    }
    template <class Type>
    static Items colorColumns() {
        return {shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_red"), Type::RED),
                shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_green"), Type::GREEN),
                shared(QT_TRANSLATE_NOOP("LoadDsvDialog", "column_blue"), Type::BLUE)};
    }
    /// The section of the dialogs whose target is the project's CRS, which the source may also be.
    static CrsSelectorWidget* projectCrsSelector(const CsHandler& handler, const MorvaneCRS& projectCrs);

    /// What a subclass puts into the common construction.
    struct Recipe {
        /// Set for the dialogs that choose their file; "browse" then calls `chooseInputFile`.
        bool fileRow = true;
        /// Widgets above the form, and rows added to it after the delimiter.
        std::vector<QWidget*> header;
        std::vector<std::pair<QString, QWidget*>> extraRows;
        bool stretchBeforeButtons = false;
        /// "import" and "cancel" when empty.
        QString acceptText;
        QString rejectText;
    };

    virtual void importerNumberOfColumnsChanged(int columns);
    virtual void importerDataChanged();
    virtual void importerDelimiterChanged(const QVariant& delimiter);
    virtual void importerConsecutiveDelimitersAsOneChanged(bool asOne);
    virtual void importerColumnTypeChanged(int column, const QVariant& type);

    /// Builds the widgets and layout around `dsv`, which carries the coordinate settings `coordinates`, and shows its
    /// state. `selector` becomes the dialog's child.
    void build(DsvImporter* dsv, GenericImporterBase* coordinates, CrsSelectorWidget* selector, const Recipe& recipe);
    /// The last step of a construction: the button, the columns, the preview, then the saved choices.
    void showImporterState();
    /// A file that the opener gives stands in the disabled file row.
    void fixInputFile(const QString& path);
    /// The filter and the remembered folder of the file chooser are the subclass's.
    virtual void chooseInputFile();
    /// Asks for a file; a cancelled chooser leaves the importer and the field as they were. Returns the file.
    QString askInputFile(const QString& title, const QString& filter, const QString& startFolder);
    void setInputFile(const QString& path);

    void setColumnTypesDisabled(bool disabled);
    void loadDsvSettings();
    void saveDsvSettings();
    /// The button follows the importer and the coordinate settings of the selector's importer. While it is disabled
    /// for a reason that the importer names, a red line above the buttons says why.
    virtual void updateImportButton();
    /// The text of that line; empty when there is no reason to tell.
    QString importBlockedReason() const;

    /// Runs `import` on a pool thread behind a progress dialog that can pause and stop it. A missing grid file opens
    /// the grid-file dialog once and tries again. Returns nothing when the import failed or was stopped, which the
    /// progress dialog then shows. When the project had no CRS and the import's is projected, the project takes it.
    std::optional<Status> runImport(MorvaneProject& project,
                                    const std::function<Status(MorOutStream&, MorvaneCRS&)>& import);
    /// The warning of a partial or failed import, which names the lines that could not be read, then `notes`, what the
    /// importer said of the records that it left out. `error` names what the dialog imports, as in "There was an error
    /// while importing telemetry".
    void showImportStatus(Status status, const QString& title, const QString& error, const QStringList& notes = {});
    /// The text of that warning, which ends with what the import changed (`importChanges`); empty for a full success
    /// that changed nothing and for an empty file.
    QString importStatusText(Status status, const QString& error, const QStringList& notes = {}) const;
    /// What the last import changed of what the file holds, as lines read in a legacy code page. A subclass adds its
    /// own.
    virtual QStringList importChanges() const;

    FrozenTable* table;
    QSignalMapper* columnMapper;
    DsvImporter* importer = nullptr;
    bool columnTypesDisabled = false;
    QComboBox* delimiterCombo = nullptr;
    QCheckBox* consecutiveCheck = nullptr;
    QLineEdit* fileEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* rejectButton = nullptr;
    CrsSelectorWidget* crsSelector = nullptr;
    QFormLayout* form = nullptr;
    QLabel* blockedLabel = nullptr;

private:
    WindowHost& m_host;
    void setColumnTypeFromCombo(int column);
    QComboBox* makeColumnCombo(int column, const Items& items);
    /// Wide enough for the preview and for the column's combo box.
    void fitColumnsToContents();
    QString settingsKey(const QString& key) const;
    /// Each rejected line with its reason, as the reader of GCP marks lists them.
    QString rejectedLinesText() const;
    QString describeRejection(std::int64_t line, const DsvImporter::Rejection& rejection) const;
    /// The label of the column's type, as its combo box shows it.
    QString columnLabel(int column) const;
};
