#include "support/tabs/fake_tab_host.h"

#include "view/widgets/jobs/out_stream.h"

namespace support {

bool FakeTabHost::runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) {
    if (!stopAtOnce)
        return base.runTask(interruptible, task);
    return base.runTask(interruptible, [&](MorOutStream* stream) {
        stream->stop();
        task(stream);
    });
}

void FakeTabHost::makeTabCurrent(ObjectTab tab) {
    currentTabs.push_back(tab);
    Q_EMIT signals.tabChanged();
}

} // namespace support
