/*
 * Reports an exception in two forms: `what()` goes to the log first, then `exceptionText` fills
 * the message box.
 */
#include "view/widgets/widget.h"

#include "core/event_logger.h"
#include "core/tr_exception.h"
#include "view/widgets/dialogs/message_boxes.h"

void QvWidget::handleError(const std::exception& error, QWidget* parent) {
    SQLITEEventLogger::instance().logError("handleError", {{"notice", QString(error.what())}});
    QvUtils::critical(parent, tr("error"), exceptionText(error));
}
