/// The modeless dialog of the tool that defines a new X-ray layout or section, or redefines a custom view: a help
/// text until the user starts drawing, then the numeric editors of the box (raw box values, in metres) and the
/// calculation settings of the new image. Edits go straight into the box and into the shared `PointCloudXray`; the
/// X-ray tab reads `xray`, `view`, `parameters` and `createAsNew` when the box is confirmed. GUI thread only.
#pragma once

#include "pointcloud/point_cloud_xray.h"
#include "view/popups/xray/xray_tool_dialog.h"
#include "view/render2d/xray/editable_boxes.h"

class CsHandler;

class QvXrayLayoutSectionDialog : public XrayToolDialog {
    Q_OBJECT

public:
    /// `view` is the custom view being redefined, or null for a new one. Nothing is owned but the share of
    /// `parameters`.
    QvXrayLayoutSectionDialog(MorvaneXray* xray, MorvaneXrayView* view, std::shared_ptr<PointCloudXray> parameters,
                              const CsHandler& csHandler, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// A layout or a section box; anything else leaves the dialog without a box.
    void setBox(QObject* box);

    MorvaneXray* xray() const { return m_xray; }
    MorvaneXrayView* view() const { return m_view; }
    const std::shared_ptr<PointCloudXray>& parameters() const { return m_parameters; }
    /// Always for a new view; for a redefinition only when "Create new" is ticked.
    bool createAsNew() const { return m_createAsNew; }

private:
    QWidget* editorsOf(EditableAxisAlignedBox& box);
    QWidget* editorsOf(EditableAxisUnalignedBox& box);
    /// The view's name above `editors`, the calculation settings below.
    QWidget* framed(QWidget* editors);
    QWidget* commonEditors();

    MorvaneXray* m_xray;
    MorvaneXrayView* m_view;
    std::shared_ptr<PointCloudXray> m_parameters;
    XrayParameters m_values;
    const CsHandler& m_csHandler;
    bool m_createAsNew;
};
