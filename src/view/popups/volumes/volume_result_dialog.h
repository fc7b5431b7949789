/// The volumes just computed: the figures of the one chosen in the list, whose name can be edited, and the sums over
/// all of them, in the display units. GUI thread only.
#pragma once

#include "project/results/volume.h"

#include <QDialog>

#include <array>

class CsHandler;
class QLabel;
class QLineEdit;
class QListWidget;

class QvVolumeResult : public QDialog {
    Q_OBJECT

public:
    /// The handler must outlive the dialog.
    QvVolumeResult(const CsHandler& handler, MorvaneVolume::Vector volumes, QWidget* parent = nullptr);

    /// Fill, cut, total, 3D area and 2D area.
    using Labels = std::array<QLabel*, 5>;

private:
    void showSelected();
    void renameSelected(const QString& name);

    const CsHandler& m_handler;
    MorvaneVolume::Vector m_volumes;
    QListWidget* m_list;
    QLineEdit* m_name;
    Labels m_selected{};
    Labels m_all{};
};
