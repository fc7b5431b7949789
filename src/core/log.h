#pragma once

#include <QDebug>

/// A line for the user, on standard error. A bare `qCritical` carries no location, and the program drops such messages.
inline void logError(const QString& line) {
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).critical().noquote() << line;
}
