/// The modeless dialog beside the X-ray alignment tool: a help text until the tool has a model, then the view the
/// cross is drawn in and its angle, which the user may type. GUI thread only.
#pragma once

#include "view/popups/xray/xray_tool_dialog.h"
#include "view/render2d/xray/alignment.h"

class QvXrayAlignDialog : public XrayToolDialog {
    Q_OBJECT

public:
    explicit QvXrayAlignDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Anything but an alignment model leaves the dialog without one. The model is not owned.
    void setAlignmentModel(QObject* model);
};
