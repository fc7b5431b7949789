/// Ready-made pairs of coordinate systems by country: the one in which GNSS positions arrive, and the project's.
#pragma once

#include "crs/crs.h"

#include <QList>
#include <QStringList>

class QCollator;

namespace CrsUtils {

struct AuthorityCode {
    QString authority;
    QString code;

    bool isValid() const { return !authority.isEmpty() && !code.isEmpty(); }
};

/// "EPSG:7849+EPSG:5711". The second is empty for a single code.
struct CrsCodes {
    AuthorityCode first;
    AuthorityCode second;
};

namespace Preset {

/// The code of a CRS, and of the vertical CRS that goes with it, which may be empty.
struct CodePair {
    QString code;
    QString verticalCode;
};

/// Presets are immutable, and their kinds are told apart by their dynamic type.
class Base {
public:
    Base(const QString& country, const QString& name, std::vector<QString> grids);
    virtual ~Base() = default;

    const QString& country() const { return m_country; }
    const QString& name() const { return m_name; }
    /// The names of the grid files that the transformation needs.
    const std::vector<QString>& grids() const { return m_grids; }

private:
    QString m_country;
    QString m_name;
    std::vector<QString> m_grids;
};

/// A preset whose source CRS is in the database.
class DatabaseInputBase : public Base {
public:
    DatabaseInputBase(const QString& country, const QString& name, const QString& authority, const CodePair& source,
                      std::vector<QString> grids);

    const QString& authority() const { return m_authority; }
    MorvaneCRS sourceCrs() const { return resolve(m_source); }
    virtual MorvaneCRS projectCrs() const = 0;

protected:
    MorvaneCRS resolve(const CodePair& codes) const;

private:
    QString m_authority;
    CodePair m_source;
};

/// The project CRS is in the database too, under the same authority.
class FullDatabase : public DatabaseInputBase {
public:
    FullDatabase(const QString& country, const QString& name, const QString& authority, const CodePair& source,
                 std::vector<QString> grids, const CodePair& target);

    MorvaneCRS projectCrs() const override { return resolve(m_target); }

private:
    CodePair m_target;
};

/// The project CRS is shipped as WKT.
class DatabaseInputCustomProject : public DatabaseInputBase {
public:
    DatabaseInputCustomProject(const QString& country, const QString& name, const QString& authority,
                               const CodePair& source, std::vector<QString> grids, const MorvaneCRS& projectCrs);

    MorvaneCRS projectCrs() const override { return m_projectCrs; }

private:
    MorvaneCRS m_projectCrs;
};

using List = std::vector<std::shared_ptr<Base>>;

/// The built-in presets by country and name. Loaded on first use; may be read from any thread.
const List& all();

/// Reads "presets-database", "presets-custom" and "wkt/" in `folder`. A bad line is logged and skipped.
List loadAll(const QString& folder = QStringLiteral(":/crs"));

} // namespace Preset

/// The trimmed, non-empty fields of each non-empty line. Empty, with a warning, when the file cannot be opened.
QList<QStringList> readTsv(const QString& path);
AuthorityCode splitAuthorityCode(const QString& text);
/// All empty unless the text is one or two complete codes.
CrsCodes parseCrsCodes(const QString& text);
/// "{ a.tif, b.tif }"
std::vector<QString> parseGridList(const QString& text);

/// Puts "zone 2" before "zone 11".
const QCollator& numericCollator();
/// True when `a` comes before `b`: by the code units of the country, then by the collated name.
bool compareCrsNames(const std::shared_ptr<Preset::Base>& a, const std::shared_ptr<Preset::Base>& b);

} // namespace CrsUtils
