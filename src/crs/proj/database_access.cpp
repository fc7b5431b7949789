/*
 * Shares one PROJ database and one lock across the process. Constructing a DatabaseAccess takes
 * the lock and, the first time, sets up the shared state; the database itself opens only when
 * first asked for.
 */
#include "crs/proj/database_access.h"

#include "crs/proj/file_finder.h"

#include <proj.h>

namespace crs::detail {
namespace {

using osgeo::proj::io::DatabaseContext;

const char* findFileForProj(PJ_CONTEXT*, const char* name, void*) noexcept {
    return findProjFile(name);
}

struct Environment {
    // Contexts made later copy the finder from the default one.
    Environment() { proj_context_set_file_finder(PJ_DEFAULT_CTX, findFileForProj, nullptr); }

    // Recursive, so that a thread already holding one instance can make another without blocking
    // on itself.
    std::recursive_mutex mutex;
    osgeo::proj::io::DatabaseContextPtr database;
};

Environment& environment() {
    static Environment instance;
    return instance;
}

} // namespace

DatabaseAccess::DatabaseAccess() : m_lock(environment().mutex) {}

osgeo::proj::io::DatabaseContextNNPtr DatabaseAccess::databaseContext() const {
    if (!environment().database)
        reset();
    return NN_NO_CHECK(environment().database);
}

osgeo::proj::io::AuthorityFactoryNNPtr DatabaseAccess::authorityFactory(const QString& authority) const {
    return osgeo::proj::io::AuthorityFactory::create(databaseContext(), authority.toStdString());
}

void DatabaseAccess::reset() const {
    // When opening throws, the assignment does not happen and the previous database, if any,
    // stays.
    environment().database = DatabaseContext::create().as_nullable();
}

} // namespace crs::detail
