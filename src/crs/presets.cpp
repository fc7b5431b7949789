/*
 * Builds the list of CRS presets from two tab-separated files and parses the small notations used
 * in them. Both files go through `appendPresets`, which checks a row and passes it to the function
 * for that file's kind of target: CRS codes, or the name of a WKT file. A row that cannot be used
 * is logged and skipped, and the rest still load. The joined list is then sorted by country and
 * name.
 */
#include "crs/presets.h"

#include "core/collation.h"
#include "core/log.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace CrsUtils {
namespace Preset {
namespace {

// The order is that of the columns in both files.
enum Column { Source, Target, Grids, Country, Name, ColumnCount };

CodePair codePair(const CrsCodes& codes) {
    return {codes.first.code, codes.second.code};
}

bool allOfAuthority(const CrsCodes& codes, const QString& authority) {
    return codes.first.authority == authority && (!codes.second.isValid() || codes.second.authority == authority);
}

std::shared_ptr<Base> databasePreset(const QStringList& row, const CrsCodes& source) {
    const CrsCodes target = parseCrsCodes(row[Target]);
    if (!target.first.isValid()) {
        logWarning() << "Invalid target_crs parsed from:" << row[Target];
        return nullptr;
    }
    // A preset stores a single authority and bare codes, so the codes of source and target must
    // share it; a second authority would be lost in `codePair`.
    const QString& authority = source.first.authority;
    if (!allOfAuthority(source, authority) || !allOfAuthority(target, authority)) {
        logWarning() << "CRS authorities do not match:" << authority << source.second.authority
                     << target.first.authority << target.second.authority;
        return nullptr;
    }
    return std::make_shared<FullDatabase>(row[Country], row[Name], authority, codePair(source),
                                          parseGridList(row[Grids]), codePair(target));
}

std::shared_ptr<Base> customPreset(const QStringList& row, const CrsCodes& source, const QString& folder) {
    const QString& authority = source.first.authority;
    if (!allOfAuthority(source, authority)) {
        logWarning() << "CRS authorities do not match:" << authority << source.second.authority;
        return nullptr;
    }
    // The target column holds a file name in the wkt folder. The file is parsed now, so a preset
    // whose CRS is invalid does not enter the list.
    QFile file(folder + "/wkt/" + row[Target]);
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning() << "Colud not open WKT file: " << file.fileName();
        return nullptr;
    }
    const MorvaneCRS crs = MorvaneCRS::fromUserInput(QString::fromUtf8(file.readAll()));
    if (!crs.isValid()) {
        logWarning() << "Invalid CRS parsed from WKT file: " << row[Target];
        return nullptr;
    }
    return std::make_shared<DatabaseInputCustomProject>(row[Country], row[Name], authority, codePair(source),
                                                        parseGridList(row[Grids]), crs);
}

/// `makePreset` gets each row that has all its fields and a readable source, and returns null to reject it.
template <class MakePreset>
void appendPresets(List& presets, const QString& path, const MakePreset& makePreset) {
    for (const QStringList& row : readTsv(path)) {
        // The fields are indexed by `Column` after this without another check, so the count has to
        // be right first.
        if (row.size() != ColumnCount) {
            logWarning() << "Line values expects 5 elements: " << row;
            continue;
        }
        const CrsCodes source = parseCrsCodes(row[Source]);
        if (!source.first.isValid())
            logWarning() << "Invalid source_crs parsed from:" << row[Source];
        else if (auto preset = makePreset(row, source))
            presets.push_back(std::move(preset));
    }
}

} // namespace

Base::Base(const QString& country, const QString& name, std::vector<QString> grids)
    : m_country(country), m_name(name), m_grids(std::move(grids)) {}

DatabaseInputBase::DatabaseInputBase(const QString& country, const QString& name, const QString& authority,
                                     const CodePair& source, std::vector<QString> grids)
    : Base(country, name, std::move(grids)), m_authority(authority), m_source(source) {}

MorvaneCRS DatabaseInputBase::resolve(const CodePair& codes) const {
    const MorvaneCRS crs = MorvaneCRS::fromAuthorityCode(m_authority, codes.code);
    // Without a vertical code the first CRS is the whole answer.
    if (codes.verticalCode.isEmpty())
        return crs;
    return MorvaneCRS::makeCompound(crs, MorvaneCRS::fromAuthorityCode(m_authority, codes.verticalCode));
}

FullDatabase::FullDatabase(const QString& country, const QString& name, const QString& authority,
                           const CodePair& source, std::vector<QString> grids, const CodePair& target)
    : DatabaseInputBase(country, name, authority, source, std::move(grids)), m_target(target) {}

DatabaseInputCustomProject::DatabaseInputCustomProject(const QString& country, const QString& name,
                                                       const QString& authority, const CodePair& source,
                                                       std::vector<QString> grids, const MorvaneCRS& projectCrs)
    : DatabaseInputBase(country, name, authority, source, std::move(grids)), m_projectCrs(projectCrs) {}

const List& all() {
    // Read on the first call and then kept, so later changes to the files are not seen.
    static const List presets = loadAll();
    return presets;
}

List loadAll(const QString& folder) {
    List presets;
    appendPresets(presets, folder + "/presets-database", databasePreset);
    appendPresets(presets, folder + "/presets-custom",
                  [&](const QStringList& row, const CrsCodes& source) { return customPreset(row, source, folder); });
    // Stable, so presets that compare equal keep their order: those of the database file before
    // the custom ones, and file order within each.
    std::stable_sort(presets.begin(), presets.end(), compareCrsNames);
    return presets;
}

} // namespace Preset

namespace {

QStringList trimmedParts(const QString& text, QChar separator) {
    // Empty parts are dropped before the trimming, so a part made of blanks stays as an empty
    // string.
    QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

QList<QStringList> readTsv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning() << "Colud not open TSV file: " << path;
        return {};
    }
    QList<QStringList> rows;
    // A Windows line end becomes two newlines, and the empty line between them is dropped.
    // Adjacent tabs count as one in the same way, so an empty field shortens its row; a preset
    // without grids can write {} to keep its five fields.
    for (const QString& line : trimmedParts(QString::fromUtf8(file.readAll().replace('\r', '\n')), '\n'))
        rows.append(trimmedParts(line, '\t'));
    return rows;
}

AuthorityCode splitAuthorityCode(const QString& text) {
    const QStringList parts = text.split(':');
    // EPSG:25832 gives the pair EPSG and 25832; text without exactly one colon gives an empty
    // pair.
    return parts.size() == 2 ? AuthorityCode{parts[0], parts[1]} : AuthorityCode{};
}

CrsCodes parseCrsCodes(const QString& text) {
    const QStringList parts = text.split('+');
    const CrsCodes codes = {splitAuthorityCode(parts.value(0)), splitAuthorityCode(parts.value(1))};
    // A plus sign demands a readable second half: EPSG:25832+ is rejected as a whole, not read as
    // the first code alone.
    const bool complete = codes.first.isValid() && (parts.size() == 1 || (parts.size() == 2 && codes.second.isValid()));
    return complete ? codes : CrsCodes{};
}

std::vector<QString> parseGridList(const QString& text) {
    // The braces are required: {a.tif, b.tif} gives two names, while {} and text without braces
    // give none.
    if (!text.startsWith('{') || !text.endsWith('}'))
        return {};
    const QStringList names = trimmedParts(text.mid(1, text.size() - 2), ',');
    return {names.begin(), names.end()};
}

const QCollator& numericCollator() {
    static const QCollator collator = makeNumericCollator();
    return collator;
}

bool compareCrsNames(const std::shared_ptr<Preset::Base>& a, const std::shared_ptr<Preset::Base>& b) {
    // Countries are compared by character code, and the collator decides only between names of the
    // same country.
    if (a->country() != b->country())
        return a->country() < b->country();
    return numericCollator().compare(a->name(), b->name()) < 0;
}

} // namespace CrsUtils
