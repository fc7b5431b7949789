#pragma once

#include <proj/io.hpp>

#include <QString>

#include <mutex>

namespace crs::detail {

/// The one way to PROJ's shared database and default context, neither of which is thread-safe: other threads wait
/// while an instance lives. Keep one alive around every call that uses what it hands out. Instances may nest.
class DatabaseAccess {
public:
    DatabaseAccess();

    /// Opens the database on first use. Throws when there is none.
    osgeo::proj::io::DatabaseContextNNPtr databaseContext() const;
    /// An empty authority stands for all of them.
    osgeo::proj::io::AuthorityFactoryNNPtr authorityFactory(const QString& authority = {}) const;
    void reset() const;

private:
    std::lock_guard<std::recursive_mutex> m_lock;
};

} // namespace crs::detail
