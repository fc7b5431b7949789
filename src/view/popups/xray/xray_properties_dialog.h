/// A read-only account of how an X-ray, or one of its views, was made: its name, the geometry of the view (layout
/// box, section line, snapping plane) and the calculation settings. Built once; it keeps no pointer to what it shows.
/// GUI thread only.
#pragma once

#include <QDialog>

class CsHandler;
class MorvaneXray;
class MorvaneXrayView;

class XrayProperitesDialog : public QDialog {
    Q_OBJECT

public:
    XrayProperitesDialog(const CsHandler& csHandler, const MorvaneXray& xray, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = {});
    XrayProperitesDialog(const CsHandler& csHandler, const MorvaneXrayView& view, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = {});

    /// Ties the box that the views show for this dialog to it: the box is canceled when the dialog goes.
    void setBox(QObject* box);
};

/// Connects the dialog's `destroyed` and `rejected` to the box's `canceled`, for a layout or section box; any other
/// object is ignored.
void cancelBoxWithDialog(QObject* dialog, QObject* box);
