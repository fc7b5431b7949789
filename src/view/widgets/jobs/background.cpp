#include "view/widgets/jobs/background.h"

#include <QThreadPool>

void runInBackground(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}
