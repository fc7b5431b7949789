#include "core/tr_exception.h"

#include <QCoreApplication>

QString tr_exception::translated() const {
    return QCoreApplication::translate(m_context, key());
}
