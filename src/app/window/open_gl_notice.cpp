#include "app/window/open_gl_notice.h"

#include "view/render/render_area.h"

#include <QLabel>
#include <QOpenGLContext>

namespace {

/// Keeps the text off the edges of its page, where the splitter's handle lies.
constexpr int kNoticeMargin = 12;

} // namespace

bool hasOpenGlContext() {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    return context && context->isValid();
}

QLabel* makeNotice(const QString& text) {
    auto* notice = new QLabel(text);
    notice->setAlignment(Qt::AlignCenter);
    // Unwrapped, a sentence would set the window's least width, wider than a laptop's screen in some languages.
    notice->setWordWrap(true);
    notice->setMargin(kNoticeMargin);
    return notice;
}

QLabel* makeNoOpenGlNotice() {
    return makeNotice(QvRenderArea::noOpenGlNotice());
}
