#include "app/window/open_gl_notice.h"

#include "view/render/render_area.h"

#include <QCoreApplication>
#include <QLabel>
#include <QOpenGLContext>

bool isOpenGlUsable() {
    return hasOpenGlContext() &&
           QOpenGLContext::globalShareContext()->format().version() >= QvRenderArea::surfaceFormat().version();
}

bool hasOpenGlContext() {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    return context && context->isValid();
}

QLabel* makeNoOpenGlNotice() {
    const auto [major, minor] = QvRenderArea::surfaceFormat().version();
    auto* notice =
        new QLabel(QCoreApplication::translate("QvMorvane", "no_open_gl").arg(QString("%1.%2").arg(major).arg(minor)));
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}
