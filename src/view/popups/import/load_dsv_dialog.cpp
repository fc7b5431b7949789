/*
 * Builds and drives the common part of the delimited-text import dialogs. A subclass calls
 * `build`, which makes the widgets and wires them to the importer, then `showImporterState`, which
 * fills in the columns, the preview and the saved choices. A change by the user goes from a widget
 * to the importer, whose signal returns to one of the `importer...Changed` slots; these update the
 * widget with its signals blocked, which ends the round trip. `runImport` then does the work as a
 * job of the host, and the status functions at the end turn its outcome into one warning text.
 */
#include "view/popups/import/load_dsv_dialog.h"

#include "core/platform/system.h"
#include "core/settings/setting.h"
#include "io/importers/generic_importer.h"
#include "project/project.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/import/frozen_table.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalMapper>

namespace {

constexpr int kTableMinimumHeight = 200;

/// A null value matches only an entry without data.
int indexOfData(const QComboBox& combo, const QVariant& data) {
    for (int index = 0; index < combo.count(); ++index) {
        // Validity is compared first, so a column without a type finds the "column_none" entry,
        // and a typed column cannot land on it. Values are compared only when both are valid.
        const QVariant held = combo.itemData(index);
        if (held.isValid() == data.isValid() && (!data.isValid() || held == data))
            return index;
    }
    // Callers choose what -1 means: some clamp it to the first entry with `std::max(0, ...)`,
    // others leave the combo box as it stands.
    return -1;
}

/// Of a field that a message quotes: enough to recognise it, where a line may be of any length.
constexpr int kQuotedCharacters = 40;

// The ellipsis counts towards the limit: a field of 40 characters is returned whole, while one of
// 41 becomes its first 39 and the ellipsis, 40 again.
QString quotedField(const QString& field) {
    return field.size() <= kQuotedCharacters ? field : field.left(kQuotedCharacters - 1) + QChar(u'…');
}

// For changes that come from the importer. Without the blocker, `currentIndexChanged` would send
// the value back to the importer as if the user had picked it and, for the delimiter, would also
// reset the consecutive-delimiter flag.
void selectQuietly(QComboBox& combo, int index) {
    const QSignalBlocker quiet(combo);
    combo.setCurrentIndex(index);
}

// The type is compared as well as the value, so a literal delimiter and a pattern are never taken
// for each other, whatever conversions `QVariant` might apply.
bool sameDelimiter(const QVariant& a, const QVariant& b) {
    return a.userType() == b.userType() && a == b;
}

/// Runs of blanks align the columns of a list; between other marks an empty field is a value that the line leaves out,
/// as a height or an accuracy that a point has not, and the next field's figure must not take its place.
bool runsCountAsOne(const QVariant& delimiter) {
    // Picking the space or the white-space pattern thus turns the flag on; the other literals, the
    // tab among them, turn it off. With a comma, "5,,7" is meant to keep its empty middle field.
    return delimiter.userType() == QMetaType::QRegularExpression || delimiter.toString() == " ";
}

} // namespace

// Makes only the table and the mapper. The other widgets and the importer stay null until `build`,
// which cannot run from here because it calls the pure virtual `delimiterItems`.
LoadDsvDialog::LoadDsvDialog(WindowHost& host, QWidget* parent)
    : QDialog(parent), table(new FrozenTable), columnMapper(new QSignalMapper(this)), m_host(host) {
    table->setMinimumHeight(kTableMinimumHeight);
}

// The static table holds source texts, and the translation is looked up at each call, so the
// labels follow the language in force when the dialog is made.
LoadDsvDialog::Items LoadDsvDialog::delimiters(const char* context, bool withWhiteSpace) {
    static const std::pair<const char*, const char*> kLiterals[] = {
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Comma [,]"), ","},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Semi-colon [;]"), ";"},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Pipe [|]"), "|"},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Tilde [~]"), "~"},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Carets [^]"), "^"},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Tab"), "\t"},
        {QT_TRANSLATE_NOOP("LoadDsvDialog", "Space"), " "},
    };
    Items items;
    for (const auto& [key, delimiter] : kLiterals)
        items.append({QCoreApplication::translate(context, key), QString(delimiter)});
    if (withWhiteSpace)
        items.append({QCoreApplication::translate(context, "Whitespace"), QRegularExpression("\\s")});
    return items;
}

// Labels and values are paired by index alone: `values[8]` gets "column_latitude", for instance. A
// change in the order of the keys needs the same change in the template overload that fills the
// array, and in the callers that pass their own.
LoadDsvDialog::Items LoadDsvDialog::positionColumns(const std::array<QVariant, 11>& values) {
    static constexpr const char* kKeys[] = {
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_easting"),   QT_TRANSLATE_NOOP("LoadDsvDialog", "column_northing"),
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_westing"),   QT_TRANSLATE_NOOP("LoadDsvDialog", "column_southing"),
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_elevation"), QT_TRANSLATE_NOOP("LoadDsvDialog", "column_x"),
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_y"),         QT_TRANSLATE_NOOP("LoadDsvDialog", "column_z"),
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_latitude"),  QT_TRANSLATE_NOOP("LoadDsvDialog", "column_longitude"),
        QT_TRANSLATE_NOOP("LoadDsvDialog", "column_altitude"),
    };
    Items items;
    for (std::size_t index = 0; index < values.size(); ++index)
        items.append({LoadDsvDialog::tr(kKeys[index]), values[index]});
    return items;
}

CrsSelectorWidget* LoadDsvDialog::projectCrsSelector(const CsHandler& handler, const MorvaneCRS& projectCrs) {
    auto* selector = new CrsSelectorWidget(CrsSelectorWidget::ImportMode, {}, projectCrs, projectCrs, handler);
    selector->setSameAsProjectAllowed(true);
    return selector;
}

QPair<QString, QVariant> LoadDsvDialog::noColumn() {
    return {LoadDsvDialog::tr("column_none"), QVariant()};
}

QComboBox* LoadDsvDialog::columnCombo(int column) const {
    return qobject_cast<QComboBox*>(table->frozenRow().cellWidget(0, column));
}

// To be called once, from the subclass's constructor and before `showImporterState`: the slots and
// `updateImportButton` use the importer, the button and the red label without a null check.
void LoadDsvDialog::build(DsvImporter* dsv, GenericImporterBase* coordinates, CrsSelectorWidget* selector,
                          const Recipe& recipe) {
    importer = dsv;
    // The preview and the coordinate system's rows join the dialog with its layout, so that the Tab key reaches them
    // in the order in which they are laid out.
    crsSelector = selector;
    crsSelector->setImporter(coordinates);

    form = new QFormLayout;
    if (recipe.fileRow) {
        fileEdit = new QLineEdit;
        fileEdit->setReadOnly(true);
        browseButton = new QPushButton(LoadDsvDialog::tr("browse"));
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(fileEdit, 1);
        fileRow->addWidget(browseButton);
        form->addRow(LoadDsvDialog::tr("input_file"), fileRow);
        connect(browseButton, &QPushButton::clicked, this, &LoadDsvDialog::chooseInputFile);
    }

    delimiterCombo = new QComboBox;
    for (const auto& [label, data] : delimiterItems())
        delimiterCombo->addItem(label, data);
    // A delimiter that the dialog does not offer gives -1, which becomes 0, so the box then shows
    // its first entry. Nothing is connected yet, so the importer keeps its own delimiter.
    delimiterCombo->setCurrentIndex(std::max(0, indexOfData(*delimiterCombo, importer->delimiter())));
    consecutiveCheck = new QCheckBox(LoadDsvDialog::tr("delimiter_consecutive_as_one"));
    consecutiveCheck->setChecked(importer->consecutiveDelimitersAsOne());
    auto* delimiterRow = new QHBoxLayout;
    delimiterRow->addWidget(delimiterCombo, 1);
    delimiterRow->addWidget(consecutiveCheck);
    form->addRow(LoadDsvDialog::tr("delimiter"), delimiterRow);
    for (const auto& [label, widget] : recipe.extraRows)
        form->addRow(label, widget);

    auto* buttons = new QDialogButtonBox;
    const QString acceptText = recipe.acceptText.isEmpty() ? LoadDsvDialog::tr("import") : recipe.acceptText;
    importButton = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    rejectButton = buttons->addButton(recipe.rejectText.isEmpty() ? LoadDsvDialog::tr("cancel") : recipe.rejectText,
                                      QDialogButtonBox::RejectRole);

    blockedLabel = new QLabel;
    blockedLabel->setWordWrap(true);
    blockedLabel->setStyleSheet("QLabel { color: red; }");
    // Hidden until `updateImportButton` has a reason to show, so that an empty line takes no room
    // in the layout.
    blockedLabel->hide();

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : recipe.header)
        layout->addWidget(widget);
    layout->addLayout(form);
    layout->addWidget(table, 1);
    layout->addWidget(crsSelector);
    if (recipe.stretchBeforeButtons)
        layout->addStretch();
    layout->addWidget(blockedLabel);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs only for a choice in the box itself, as the importer's own changes arrive through
    // `selectQuietly`. The flag is set again with each new delimiter and replaces what the user
    // ticked before: choosing the space ticks the box, choosing the comma clears it. The user can
    // still change it afterwards.
    connect(delimiterCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        const QVariant delimiter = delimiterCombo->currentData();
        importer->setDelimiter(delimiter);
        importer->setConsecutiveDelimitersAsOne(runsCountAsOne(delimiter));
    });
    connect(consecutiveCheck, &QCheckBox::stateChanged, this,
            [this](int state) { importer->setConsecutiveDelimitersAsOne(state == Qt::Checked); });
    connect(importer, &DsvImporter::numberOfColumnsChanged, this, &LoadDsvDialog::importerNumberOfColumnsChanged);
    connect(importer, &DsvImporter::dataChanged, this, &LoadDsvDialog::importerDataChanged);
    connect(importer, &DsvImporter::delimiterChanged, this, &LoadDsvDialog::importerDelimiterChanged);
    connect(importer, &DsvImporter::consecutiveDelimitersAsOneChanged, this,
            &LoadDsvDialog::importerConsecutiveDelimitersAsOneChanged);
    connect(importer, &DsvImporter::columnTypeChanged, this, &LoadDsvDialog::importerColumnTypeChanged);
    connect(importer, &DsvImporter::dataChanged, this, &LoadDsvDialog::updateImportButton);
    connect(importer, &DsvImporter::columnTypeChanged, this, &LoadDsvDialog::updateImportButton);
    connect(crsSelector, &CrsSelectorWidget::selectionChanged, this, &LoadDsvDialog::updateImportButton);
    // Every column combo box reports through this one mapper, which passes on the number of the
    // column given to it in `makeColumnCombo`.
    connect(columnMapper, &QSignalMapper::mappedInt, this, &LoadDsvDialog::setColumnTypeFromCombo);
    // `projectionsChanged` belongs to `GenericImporter`, not to the base type, so the cast decides
    // whether there is such a signal to follow. For another kind of importer it gives null and
    // nothing is connected.
    if (auto* generic = qobject_cast<GenericImporter*>(dsv))
        connect(generic, &GenericImporter::projectionsChanged, this, &LoadDsvDialog::updateImportButton);
}

// The order matters. The preview takes its column count from the table, so the columns come before
// the data, and the saved choices come last so that they replace the importer's initial ones while
// the combo boxes already exist to show them. In a constructor the virtual calls reach the
// overrides of the class under construction, not those of a class derived from it.
void LoadDsvDialog::showImporterState() {
    updateImportButton();
    importerNumberOfColumnsChanged(importer->numberOfColumns());
    importerDataChanged();
    loadDsvSettings();
}

// Only shows the path; the importer is not given the file here, as it is in `setInputFile`. It
// needs a dialog built with `fileRow`, since the field and the button are null otherwise.
void LoadDsvDialog::fixInputFile(const QString& path) {
    fileEdit->setText(path);
    fileEdit->setEnabled(false);
    browseButton->setEnabled(false);
}

// Only columns that lack a combo box get a new one, so the existing boxes keep their selection and
// their connection. The second loop then applies the disabled state to old and new boxes alike.
void LoadDsvDialog::importerNumberOfColumnsChanged(int columns) {
    table->setColumnCount(columns);
    const Items items = columnTypeNames();
    for (int column = 0; column < columns; ++column)
        if (!table->frozenRow().cellWidget(0, column))
            makeColumnCombo(column, items);
    for (int column = 0; column < columns; ++column)
        if (QWidget* combo = table->frozenRow().cellWidget(0, column))
            combo->setDisabled(columnTypesDisabled);
}

QComboBox* LoadDsvDialog::makeColumnCombo(int column, const Items& items) {
    auto* combo = new QComboBox;
    for (const auto& [label, data] : items)
        combo->addItem(label, data);
    // Selected before the signal is connected, so that showing the importer's type does not count
    // as a choice by the user. If the type is not among the entries, the box stays on the first
    // one.
    if (const int index = indexOfData(*combo, importer->columnType(column)); index >= 0)
        combo->setCurrentIndex(index);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), columnMapper, qOverload<>(&QSignalMapper::map));
    table->frozenRow().setCellWidget(0, column, combo);
    // Made with the file's columns, after the dialog's buttons: they come after the preview and the box before them.
    QWidget::setTabOrder(column > 0 ? static_cast<QWidget*>(columnCombo(column - 1)) : table, combo);
    // The mapper identifies the sender by this entry; without it, `map` would emit nothing for
    // this box and the choice would not reach the importer.
    columnMapper->setMapping(combo, column);
    // The box lives in the overlay, but the sizes are those of the table underneath, so row 0 and
    // the column are widened there to make room for it. They only grow here and are never reduced.
    const int height = combo->sizeHint().height();
    if (table->rowHeight(0) < height)
        table->setRowHeight(0, height);
    if (table->columnWidth(column) < combo->sizeHint().width())
        table->setColumnWidth(column, combo->sizeHint().width());
    return combo;
}

void LoadDsvDialog::importerDataChanged() {
    const QList<QStringList> records = importer->data(DsvImporter::kPreviewLines);
    const int columns = table->columnCount();
    // Row 0 is kept for the overlay, so record 0 goes to row 1, and 12 records need 13 rows.
    table->setRowCount(int(records.size()) + 1);
    for (int row = 0; row < records.size(); ++row) {
        const QStringList& fields = records[row];
        for (int column = 0; column < columns; ++column) {
            // Items from an earlier preview are reused, and a new one is made only where a record
            // has a field and the cell has no item yet.
            QTableWidgetItem* item = table->item(row + 1, column);
            if (column < fields.size()) {
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignCenter);
                    table->setItem(row + 1, column, item);
                }
                item->setText(fields[column]);
            } else if (item) {
                // A record shorter than the table must not keep the text that an earlier one left
                // in the cell, as happens when a new delimiter splits the lines into fewer fields.
                item->setText({});
            }
        }
    }
    fitColumnsToContents();
}

void LoadDsvDialog::fitColumnsToContents() {
    for (int column = 0; column < table->columnCount(); ++column) {
        // This measures the table's own cells and knows nothing of the combo boxes in the overlay,
        // so the width is raised afterwards where the box needs more: contents of 60 pixels under
        // a box of 110 give 110.
        table->resizeColumnToContents(column);
        if (const QComboBox* combo = columnCombo(column);
            combo && table->columnWidth(column) < combo->sizeHint().width())
            table->setColumnWidth(column, combo->sizeHint().width());
    }
}

// A delimiter that matches no entry leaves the box as it was.
void LoadDsvDialog::importerDelimiterChanged(const QVariant& delimiter) {
    if (!delimiterCombo)
        return;
    for (int index = 0; index < delimiterCombo->count(); ++index)
        if (sameDelimiter(delimiterCombo->itemData(index), delimiter))
            return selectQuietly(*delimiterCombo, index);
}

void LoadDsvDialog::importerConsecutiveDelimitersAsOneChanged(bool asOne) {
    if (!consecutiveCheck)
        return;
    // Keeps `stateChanged` from sending the flag straight back to the importer.
    const QSignalBlocker quiet(consecutiveCheck);
    consecutiveCheck->setChecked(asOne);
}

// A column of -1 stands for all columns. The two cases treat an unknown type differently: for a
// single column the box stays as it is, while for all columns it falls back to the first entry. A
// column without a combo box is skipped, as when saved settings cover more columns than the file
// has.
void LoadDsvDialog::importerColumnTypeChanged(int column, const QVariant& type) {
    if (column != -1) {
        if (QComboBox* combo = columnCombo(column); combo)
            if (const int index = indexOfData(*combo, type); index >= 0)
                selectQuietly(*combo, index);
        return;
    }
    for (int each = 0; each < table->columnCount(); ++each)
        if (QComboBox* combo = columnCombo(each))
            selectQuietly(*combo, std::max(0, indexOfData(*combo, type)));
}

void LoadDsvDialog::setColumnTypesDisabled(bool disabled) {
    // Remembered as well as applied, because boxes made later, when the number of columns grows,
    // take their state from this flag.
    columnTypesDisabled = disabled;
    for (int column = 0; column < table->columnCount(); ++column)
        if (QWidget* combo = table->frozenRow().cellWidget(0, column))
            combo->setDisabled(disabled);
}

// The entry "column_none" carries a null value, which is passed on as it is and takes the column's
// type away.
void LoadDsvDialog::setColumnTypeFromCombo(int column) {
    if (QComboBox* combo = columnCombo(column))
        importer->setColumnType(column, combo->currentData());
}

// Does nothing by default; a subclass that shows the file row overrides it so that "browse" has an
// effect.
void LoadDsvDialog::chooseInputFile() {}

QString LoadDsvDialog::askInputFile(const QString& title, const QString& filter, const QString& startFolder) {
    const QString path = QvUtils::getOpenFileName("images", this, title, startFolder, filter);
    if (!path.isEmpty())
        setInputFile(path);
    return path;
}

void LoadDsvDialog::setInputFile(const QString& path) {
    // The field is null in a dialog built without a file row, while the importer still gets the
    // file.
    if (fileEdit)
        fileEdit->setText(path);
    importer->setFileName(path);
}

QString LoadDsvDialog::settingsKey(const QString& key) const {
    // `metaObject` is virtual, so the key is formed from the actual dialog class and each subclass
    // keeps its own settings. Called during construction, it gives the class whose constructor is
    // running.
    return popupSetting<QVariant>(*metaObject(), key, {}).key();
}

void LoadDsvDialog::loadDsvSettings() {
    // If nothing was saved, the value read matches no entry and the importer keeps its delimiter.
    // The same holds for a saved delimiter that this dialog does not offer.
    const QVariant delimiter = settings_store::read(settingsKey("delimiters"));
    for (const auto& item : delimiterItems())
        if (sameDelimiter(item.second, delimiter)) {
            importer->setDelimiter(delimiter);
            break;
        }
    // Read after the delimiter, so that the saved flag has the last word over the delimiter's own.
    if (const QVariant asOne = settings_store::read(settingsKey("consecutive_delimiters_as_one")); asOne.isValid())
        importer->setConsecutiveDelimitersAsOne(asOne.toBool());

    // A missing size reads as 0 and leaves the importer's column types untouched. Only when there
    // are saved columns are the present types cleared and replaced.
    const int columns = settings_store::read(settingsKey("columns/size")).toInt();
    if (columns < 1)
        return;
    const Items items = columnTypeNames();
    importer->clearColumnTypes();
    // Keys count from 1 and columns from 0: "columns/3/value" belongs to column 2. The types are
    // compared by their text, and one that matches no entry leaves its column cleared.
    for (int column = 0; column < columns; ++column) {
        const QString stored =
            settings_store::read(settingsKey(QString("columns/%1/value").arg(column + 1))).toString();
        for (const auto& [label, data] : items)
            if (data.isValid() && data.toString() == stored) {
                importer->setColumnType(column, data);
                break;
            }
    }
}

void LoadDsvDialog::saveDsvSettings() {
    settings_store::write(settingsKey("delimiters"), importer->delimiter());
    settings_store::write(settingsKey("consecutive_delimiters_as_one"), importer->consecutiveDelimitersAsOne());
    // The old entries are removed before the new ones are written; the other way round, the
    // removal would take the new ones with it. Columns without a type are written too, as an empty
    // text.
    settings_store::remove(settingsKey("columns"));
    const int columns = importer->numberOfColumns();
    for (int column = 0; column < columns; ++column)
        settings_store::write(settingsKey(QString("columns/%1/value").arg(column + 1)),
                              importer->columnType(column).toString());
    settings_store::write(settingsKey("columns/size"), columns);
}

// Needs both halves: the importer must be able to import, and the coordinate settings must be
// usable. The reason is worked out only while the button is disabled, and an empty one hides the
// label.
void LoadDsvDialog::updateImportButton() {
    const GenericImporterBase* coordinates = crsSelector ? crsSelector->importer() : nullptr;
    const bool enabled = importer->canImport() && coordinates && coordinates->hasUsableSettings();
    importButton->setEnabled(enabled);
    const QString reason = enabled ? QString() : importBlockedReason();
    blockedLabel->setText(reason);
    blockedLabel->setVisible(!reason.isEmpty());
}

QString LoadDsvDialog::importBlockedReason() const {
    using Blocker = GenericImporter::Blocker;
    // Before a file is chosen, the greyed button says enough.
    if (importer->fileName().isEmpty())
        return {};
    // A reason, and the column types that it names, in the order of its place markers.
    struct Reason {
        const char* key;
        std::vector<const char*> columns;
    };
    static const std::vector<const char*> kAllFamilies = {
        "column_easting", "column_northing", "column_elevation", "column_x",        "column_y",
        "column_z",       "column_latitude", "column_longitude", "column_altitude",
    };
    static const std::vector<const char*> kGeographic = {"column_latitude", "column_longitude", "column_altitude"};
    // Holds keys rather than translated texts, because the map is built once and translated at
    // each call. A blocker that is not listed falls through to the checks of the coordinate
    // settings below.
    static const std::map<Blocker, Reason> kReasons = {
        {Blocker::NoRecords, {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_no_records"), {}}},
        {Blocker::NoName, {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_no_name"), {}}},
        {Blocker::NoCoordinates, {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_no_coordinates"), kAllFamilies}},
        {Blocker::MixedCoordinates,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_mixed_coordinates"), kAllFamilies}},
        {Blocker::IncompleteCoordinates,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_no_coordinates"), kAllFamilies}},
        {Blocker::OppositeAxes,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_opposite_axes"),
          {"column_easting", "column_westing", "column_northing", "column_southing"}}},
        {Blocker::GeographicWithoutTarget,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_geographic_target"), {}}},
        {Blocker::GeographicNeedsGeographicSource,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_geographic_source"), kGeographic}},
        {Blocker::GridNeedsProjectedSource,
         {QT_TRANSLATE_NOOP("LoadDsvDialog", "import_blocked_grid_source"), kGeographic}},
    };
    if (const auto* generic = qobject_cast<const GenericImporter*>(importer))
        if (const auto found = kReasons.find(generic->blocker()); found != kReasons.end()) {
            // The column types are named as the column boxes show them, so that the user finds each one there.
            QString text = LoadDsvDialog::tr(found->second.key);
            // Each `arg` fills the lowest-numbered marker left, so the order of the columns in the
            // table decides which name goes where: for opposite axes, %1 is easting and %2 is
            // westing.
            for (const char* column : found->second.columns)
                text = text.arg(LoadDsvDialog::tr(column));
            return text;
        }
    const GenericImporterBase* coordinates = crsSelector ? crsSelector->importer() : nullptr;
    // What remains to be explained is an importer that is ready but held back by its coordinate
    // settings; in any other case there is nothing to tell.
    if (!importer->canImport() || !coordinates || coordinates->hasUsableSettings())
        return {};
    // With a source system chosen, what is lacking is the operation from it to the target; without
    // one, the user is sent to the field where it is chosen.
    if (coordinates->hasSourceCrs())
        return LoadDsvDialog::tr("import_blocked_no_operation");
    // The selector leaves the operation empty while the file's system is not chosen: the user is told where to choose
    // it, by the selector's own words.
    const auto selectorText = [](const char* key) { return QCoreApplication::translate("CrsSelectorWidget", key); };
    // The label is quoted inside a sentence, so its closing colon and the blanks around it are cut
    // off: "System: " becomes "System".
    QString field = selectorText("source_crs").trimmed();
    if (field.endsWith(':'))
        field = field.chopped(1).trimmed();
    return LoadDsvDialog::tr("import_blocked_no_source_crs").arg(field, selectorText("local_cs"));
}

std::optional<LoadDsvDialog::Status>
LoadDsvDialog::runImport(MorvaneProject& project, const std::function<Status(MorOutStream&, MorvaneCRS&)>& import) {
    // Filled by the job through a reference and read only after `run` has returned.
    MorvaneCRS importedCrs;
    const auto status = m_host.run<Status>(true, [&](MorOutStream* stream) {
        try {
            return import(*stream, importedCrs);
        } catch (const GenericImporterBase::MissingGridFileException& missing) {
            // Runs on the job's thread, so the dialog for the grid files is passed to the main
            // thread. The import is then called a second time from its beginning, so the function
            // given must bear being run twice. A grid file missing again is not caught here and
            // leaves the job as an exception.
            const GenericImporterBase::Grids grids = missing.grids();
            runInMainThread([&] { crsSelector->manageGridFiles(this, grids); });
            return import(*stream, importedCrs);
        }
    });
    // A project that already has a valid system keeps it, and an import that yields no status, or
    // a system that is not projected, changes nothing.
    if (status && !project.projection().isValid() && importedCrs.isProjected())
        project.setProjection(importedCrs);
    return status;
}

// A null type, or one that the dialog does not list, is named "column_none".
QString LoadDsvDialog::columnLabel(int column) const {
    const QVariant type = importer->columnType(column);
    for (const auto& [label, data] : columnTypeNames())
        if (type.isValid() && data == type)
            return label;
    return LoadDsvDialog::tr("column_none");
}

QString LoadDsvDialog::describeRejection(std::int64_t line, const DsvImporter::Rejection& rejection) const {
    using Reason = DsvImporter::Rejection::Reason;
    // Numbers are written in the user's locale, and the column, counted from 0 in the rejection,
    // is shown from 1: column 2 reads as 3. The line number is shown as it is given.
    const QString number = QLocale().toString(qlonglong(line));
    const QString column = QLocale().toString(rejection.column + 1);
    switch (rejection.reason) {
    case Reason::MissingField:
        return LoadDsvDialog::tr("line_missing_field").arg(number, column, columnLabel(rejection.column));
    // The markers are filled in a single call, so a field from the file that itself contains "%1"
    // is quoted as it stands and not taken for a marker.
    case Reason::NotANumber:
        return LoadDsvDialog::tr("line_not_a_number")
            .arg(number, quotedField(rejection.field), column, columnLabel(rejection.column));
    case Reason::EmptyField:
        return LoadDsvDialog::tr("line_empty_field").arg(number, column, columnLabel(rejection.column));
    case Reason::Invalid:
        return LoadDsvDialog::tr("line_invalid_value")
            .arg(number, quotedField(rejection.field), column, columnLabel(rejection.column));
    case Reason::OutOfRange:
        return LoadDsvDialog::tr("line_out_of_range").arg(number);
    case Reason::Unreadable:
        break;
    }
    return LoadDsvDialog::tr("line_unusable").arg(number);
}

QString LoadDsvDialog::rejectedLinesText() const {
    const DsvImporter::RejectedLines& rejected = importer->rejectedLines();
    QStringList texts{LoadDsvDialog::tr("rejected_lines_heading")};
    // `reasons` may be shorter than `first`; a line beyond its end is described from a default
    // `Rejection`.
    for (std::size_t index = 0; index < rejected.first.size(); ++index)
        texts << describeRejection(rejected.first[index], index < rejected.reasons.size() ? rejected.reasons[index]
                                                                                          : DsvImporter::Rejection());
    // `count` covers all the rejected lines and `first` only those kept for listing: 25 rejected
    // with 10 listed gives "15 more". `std::ssize` keeps the subtraction signed.
    if (const std::int64_t more = rejected.count - std::ssize(rejected.first); more > 0)
        texts << LoadDsvDialog::tr("rejected_lines_and_more").arg(QLocale().toString(qlonglong(more)));
    return texts.join('\n');
}

QStringList LoadDsvDialog::importChanges() const {
    const DsvImporter::LegacyLines& legacy = importer->legacyLines();
    if (legacy.count == 0)
        return {};
    return {
        LoadDsvDialog::tr("legacy_code_page_lines").arg(QLocale().toString(qlonglong(legacy.count)), legacy.codePage)};
}

// Without a partial or failed status only the changes are reported, and neither notes nor rejected
// lines are mentioned. Otherwise the parts follow in a fixed order, each after a blank line: the
// status or error, the rejected lines, the notes, the changes.
QString LoadDsvDialog::importStatusText(Status status, const QString& error, const QStringList& notes) const {
    QString text;
    if (status == DsvImporter::Success_Partial)
        text = LoadDsvDialog::tr("import_status_success_partial");
    else if (status.testFlag(DsvImporter::Error))
        text = error;
    const QStringList changes = importChanges();
    if (text.isEmpty())
        return changes.join('\n');
    if (importer->rejectedLines().count > 0)
        text += "\n\n" + rejectedLinesText();
    if (!notes.isEmpty())
        text += "\n\n" + notes.join('\n');
    if (!changes.isEmpty())
        text += "\n\n" + changes.join('\n');
    return text;
}

void LoadDsvDialog::showImportStatus(Status status, const QString& title, const QString& error,
                                     const QStringList& notes) {
    // An empty text means there is nothing to report, and no message box opens.
    if (const QString text = importStatusText(status, error, notes); !text.isEmpty())
        QvUtils::warning(this, title, text);
}
