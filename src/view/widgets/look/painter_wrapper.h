#pragma once

#include <QPainter>

/// Undoes, when it goes, whatever was changed in a painter's state while it lived.
class PainterWrapper {
public:
    explicit PainterWrapper(QPainter* painter) : m_painter(painter) { m_painter->save(); }
    ~PainterWrapper() { m_painter->restore(); }
    Q_DISABLE_COPY_MOVE(PainterWrapper)

    QPainter* operator->() const { return m_painter; }
    QPainter& operator*() const { return *m_painter; }

private:
    QPainter* m_painter;
};
