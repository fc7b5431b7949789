#pragma once

#include <QSize>

#include <algorithm>

/// The scroll area or item view `Base`, asking for the height of a number of text rows.
template <class Base>
class ViewportHeightDecorator : public Base {
public:
    using Base::Base;

    void setViewportRows(int rows) {
        m_rows = rows;
        Base::updateGeometry();
    }

protected:
    QSize viewportSizeHint() const override {
        const int rowHeight = std::max(kLowestRow, Base::fontMetrics().height());
        return QSize(kWidthInRows, m_rows) * rowHeight;
    }

private:
    static constexpr int kLowestRow = 10;
    static constexpr int kWidthInRows = 6;

    int m_rows = 4;
};
