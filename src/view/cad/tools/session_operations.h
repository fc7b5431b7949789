/// The base of the light views over a session through which the tools run the operations of one kind of element
/// (`Circles(session).start(point, origin)`): made where they are used, they hold nothing but the session. The
/// indices that the operations take come from events and are checked; a bad one does nothing.
#pragma once

#include "view/cad/tools/element_lists.h"
#include "view/cad/tools/session.h"

namespace cad {

class SessionOperations {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    explicit SessionOperations(Session& session) : m_session(session) {}

protected:
    ControllerCurrentItem& item() const { return m_session.currentItem(); }

    /// Makes the stored element of kind K at `index` the current item, as `makeItem(element, origin)` gives it, and
    /// announces it; the elements that were current are recorded first.
    template <class K, class MakeItem>
    void editStored(int index, MakeItem makeItem) const {
        const K* stored = storedElement<K>(m_session.geometryData(), index);
        if (!stored)
            return;
        m_session.recordCurrentItemElements();
        item().item = makeItem(*stored, m_session.geometryData().origin());
        m_session.currentItemChanged();
    }

    Session& m_session;
};

} // namespace cad
