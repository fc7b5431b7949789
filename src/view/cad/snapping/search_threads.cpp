/*
 * Halves the core count, rounding down: 7 cores give 3, while 1 core gives 1 instead of 0.
 */
#include "view/cad/snapping/search_threads.h"

#include <QThread>

#include <algorithm>

int snapping::searchThreads() {
    return std::max(1, QThread::idealThreadCount() / 2);
}
