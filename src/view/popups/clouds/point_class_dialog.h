/// Asks which point class the selected points of a cloud shall get: a standard class, or a new user class with a name.
#pragma once

#include "project/cloud/point_cloud.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

class PointClassDialog : public QDialog {
    Q_OBJECT

public:
    explicit PointClassDialog(QWidget* parent = nullptr);

    /// The chosen code, `USER_DEFINED_START` for a new class, and its entry: visible, with the typed name.
    std::pair<std::uint8_t, PointClass> pointClass() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_codes;
    QLineEdit* m_name;
};
