/// A small modeless tool window that selects the points of the shown clouds whose colour is near a reference colour.
/// The reference is typed in a colour dialog, or taken from the clouds: hovering previews a point's colour, a click
/// fixes it. Apply and OK have the opener run the selection; meanwhile every cloud of the 3D view highlights the points
/// that match.
///
/// The dialog edits the colour and the tolerance of its opener's `ColorBasedSelection` record, which must outlive it,
/// and deletes itself when it closes. It remembers both under the keys of the popup that it once belonged to.
/// GUI thread only.
#pragma once

#include "view/widgets/dialogs/settings_client.h"

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

class MorvaneCloud;
class QPushButton;
class QSlider;
class QSpinBox;
class QvColorboxSelector;
class QvRenderArea;
struct ColorBasedSelection;

class ColorBasedSelectionDialog : public QDialog, public MorSettingsClient {
    Q_OBJECT

public:
    /// Pushes the record into the renderer of every observed cloud, so that the 3D view highlights the matching
    /// points while the preview is on. A child of the dialog: its end switches the highlighting off.
    class ObservedSet : public QObject {
    public:
        /// `view` may be null, or go first; then there is nothing to highlight. It keeps the record while it lives.
        ObservedSet(std::shared_ptr<const ColorBasedSelection> record, QvRenderArea* view, QObject* parent);
        ~ObservedSet() override;

        void add(const std::shared_ptr<MorvaneCloud>& cloud);
        void remove(const MorvaneCloud* cloud);
        /// 0 switches the preview off.
        void setValue(int value);
        void refresh();

    private:
        void notify(const MorvaneCloud& cloud) const;

        std::shared_ptr<const ColorBasedSelection> m_record;
        QPointer<QvRenderArea> m_view;
        std::vector<std::shared_ptr<MorvaneCloud>> m_clouds;
        int m_value = 1;
    };

    ColorBasedSelectionDialog(ColorBasedSelection* record, QWidget* parent = nullptr);

    /// Shows a colour for a while, as the hover does; `restoreColor` goes back to the fixed one.
    void previewColor(const QColor& color);
    void restoreColor();
    /// Fixes the reference colour and ends the live preview of hovered points.
    void setColor(const QColor& color);
    bool isLivePreviewChecked() const;

    void loadSettings() override;
    void saveSettings() override;

Q_SIGNALS:
    void settingsChanged();
    void hidePreview();
    void showPreview();
    void applyButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showColor(const QColor& color);
    void swatchFinished(const QColor& chosen);

    ColorBasedSelection* m_record;
    QSlider* m_slider;
    QSpinBox* m_spinBox;
    QColor m_fixedColor;
    bool m_pending = false;
    QPushButton* m_livePreview;
    QvColorboxSelector* m_swatch;
};
