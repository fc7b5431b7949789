/// The dock that holds the image triangulation widget. Closing it by hand only hides it, and it stays hidden
/// whatever the window asks until `reopen`; when its controller is destroyed it closes for good and deletes itself.
/// GUI thread only.
#pragma once

#include <QDockWidget>

class QvCadItemTriangulationWidget;
class QvRenderAreaCamera;

namespace cad {
class Controller;
}

class QvCadItemTriangulationDockWidget : public QDockWidget {
    Q_OBJECT

public:
    /// Neither is owned; `camera` may be null.
    QvCadItemTriangulationDockWidget(cad::Controller* controller, const QvRenderAreaCamera* camera,
                                     QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QvCadItemTriangulationWidget& triangulationWidget() const { return *m_widget; }
    bool isClosedByUser() const { return m_closedByUser; }

    /// Stays hidden while the user has closed it.
    void setVisible(bool visible) override;
    /// Shows it again after the user closed it.
    void reopen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_forceClose = false;
    bool m_closedByUser = false;
    QvCadItemTriangulationWidget* m_widget;
};
