/// The in-place editor of the property panel's line-weight row: an own weight (custom) or the layer's (by layer),
/// with a mixed state for elements whose weights differ. It reports whether the user changed anything at all.
#pragma once

#include <QWidget>

#include <optional>

class QCheckBox;
enum class ValueMode : int;
class QDoubleSpinBox;

class QvLineWeightWidget : public QWidget {
    Q_OBJECT

public:
    /// `layerWeight` is negative when there is no single layer.
    QvLineWeightWidget(std::optional<float> value, float layerWeight, ValueMode mode, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = {});

    /// -1.0 when nothing was changed; the weight when the box is checked; an invalid value for "by layer".
    QVariant value() const;

Q_SIGNALS:
    void closeAndCommit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyMode(bool enabled, ValueMode mode);

    QCheckBox* m_checkBox;
    QDoubleSpinBox* m_spinBox;
    float m_customValue;
    float m_layerValue;
    bool m_changed = false;
};
