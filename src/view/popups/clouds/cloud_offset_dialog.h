/// Asks for the offset by which the selected points of a tab's objects move. The values are entered in the display
/// axes and units of a `CsHandler` and read back in stored coordinates (metres, x east, y north, z up).
#pragma once

#include <QDialog>

#include <array>

class CsHandler;
class QDoubleSpinBox;

class CloudOffsetDialog : public QDialog {
    Q_OBJECT

public:
    /// With `verticalOnly` only the height can be entered. `csHandler` must outlive the dialog.
    CloudOffsetDialog(const CsHandler& csHandler, bool verticalOnly, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = {});

    double offsetX() const { return stored()[0]; }
    double offsetY() const { return stored()[1]; }
    double offsetZ() const { return stored()[2]; }

private:
    std::array<double, 3> stored() const;

    const CsHandler& m_csHandler;
    std::array<QDoubleSpinBox*, 3> m_fields{};
};
