/// The options widgets of the exchange formats: for each format class of io that has options, one function that lays
/// out rows bound to that format object's own members, and for each kind of object one table that lists them, as io
/// lists the formats themselves. The rows write into the format while the user edits; the format must outlive them.
///
/// A format that no row of the table names has no options. Each row, except the lists of layers and the pixel width,
/// which belong to the one object written, also says how its value is remembered (`RememberedOption`). GUI thread only.
#pragma once

#include "io/formats/load_save_format.h"

#include <QCoreApplication>
#include <QVariant>

#include <functional>
#include <optional>
#include <set>
#include <span>

class MorvaneDOF;
class MorvaneGeometryData;
class MorvaneMesh;
class MorvanePointCloud;
class MorvaneProject;
class QFormLayout;
class QWidget;

/// What some options need to know beyond the format: the project (its CAD layers and coordinate system), the pixel
/// width of the orthophoto to be written, in metres, and the path, whose suffix can narrow the choices.
struct FormatOptionsContext {
    const MorvaneProject* project = nullptr;
    double pixelWidth = 0;
    QString path;
};

/// A row's value as the settings keep it, read from and written into its widget, which passes it on to the format.
struct RememberedOption {
    QString key;
    std::function<QVariant()> read;
    std::function<void(const QVariant&)> write;
};

/// The rows of one format's options, laid out in a form.
class FormatOptionsForm {
    Q_DECLARE_TR_FUNCTIONS(LoadSaveDialog)

public:
    FormatOptionsForm(QFormLayout& form, const FormatOptionsContext& context) : m_form(form), m_context(context) {}

    const FormatOptionsContext& context() const { return m_context; }

    void addCheck(const char* key, bool& value);
    void addNumber(const char* key, int& value, int minimum, int maximum);
    void addSeparator(const char* key, QChar& value);
    /// Metres, shown with millimetres.
    void addLength(const char* key, double& value, double minimum);
    /// One of `items`, the value that `set` receives; `value` when it is one of them, else the first.
    void addChoice(const char* key, int value, const std::function<void(int)>& set,
                   std::span<const std::pair<const char*, int>> items);
    /// A list of the project's CAD layers to tick; all ticked writes every layer, as an unset selection does.
    void addLayers(std::optional<std::set<int>>& layers);
    void addColor(const char* key, unsigned& rgb);
    void addRow(const char* key, QWidget* field);
    /// For a row laid out by `addRow`; `write` must ignore a value that the widget cannot take.
    void remember(const char* key, std::function<QVariant()> read, std::function<void(const QVariant&)> write);

    std::vector<RememberedOption> takeRemembered() { return std::move(m_remembered); }

private:
    QFormLayout& m_form;
    FormatOptionsContext m_context;
    std::vector<RememberedOption> m_remembered;
};

/// One line of a table of options widgets: `addRows` lays out the options of `format` and answers true when the format
/// is of this line's class; false leaves the form as it was.
template <class T>
struct FormatOptionsRow {
    bool (*addRows)(LoadSaveFormat<T>& format, FormatOptionsForm& form);
};

std::span<const FormatOptionsRow<MorvanePointCloud>> pointCloudFormatOptions();
std::span<const FormatOptionsRow<MorvaneMesh>> meshFormatOptions();
std::span<const FormatOptionsRow<MorvaneGeometryData>> geometryDataFormatOptions();
std::span<const FormatOptionsRow<MorvaneDOF>> dofFormatOptions();

/// Lays out the options of `format` by the first line of `table` that is for its class. False when it has none.
template <class T>
bool addFormatOptions(std::span<const FormatOptionsRow<T>> table, LoadSaveFormat<T>& format, FormatOptionsForm& form) {
    for (const FormatOptionsRow<T>& row : table)
        if (row.addRows(format, form))
            return true;
    return false;
}
