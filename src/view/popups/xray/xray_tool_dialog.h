/// The base of the modeless dialogs that accompany an X-ray tool: it shows a help text until the tool has a model,
/// then the model's editors. Confirm and Cancel become the model's `confirmed` and `canceled`; when the model ends
/// by other means (keys in the view, its deletion) the dialog detaches from it and closes. A dialog that goes while
/// a model is attached cancels it. Models are not owned. GUI thread only.
#pragma once

#include "view/render2d/xray/tool_model.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QVBoxLayout;

class XrayToolDialog : public QDialog {
    Q_OBJECT

public:
    ~XrayToolDialog() override;

    XrayToolModel* model() const { return m_model; }

protected:
    XrayToolDialog(const QString& helpText, const QString& confirmText, const QString& cancelText, QWidget* parent,
                   Qt::WindowFlags flags);

    /// Replaces the editors by `editors` (owned from now on), or by nothing for a null model.
    void attach(XrayToolModel* model, QWidget* editors);
    void detach();

private:
    void closeForModel();

    QPointer<XrayToolModel> m_model;
    QVBoxLayout* m_parameters;
    QPushButton* m_confirm = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
};

/// Keeps a spin box in step with its model without overwriting what is being typed into it.
class EditGuard {
public:
    /// Runs `write` as the edit of `box`.
    template <class Write>
    void edit(const QObject* box, Write write) {
        m_edited = box;
        write();
        m_edited = nullptr;
    }
    bool isEditing(const QObject* box) const { return m_edited == box; }

private:
    const QObject* m_edited = nullptr;
};
