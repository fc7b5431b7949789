/*
 * Makes the pool on the first call and hands out that same one ever after.
 */
#include "view/cad/snapping/search_pool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

QThreadPool& snapping::searchPool() {
    static QThreadPool* pool = [] {
        // Not deleted at exit, where a pool's destructor would wait for running jobs.
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
        return made;
    }();
    return *pool;
}
