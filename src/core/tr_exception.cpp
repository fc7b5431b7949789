#include "core/tr_exception.h"

#include <QCoreApplication>

QString tr_exception::translated() const {
    return QCoreApplication::translate(m_context, key());
}

QString exceptionText(const std::exception& error) {
    const auto* translatable = dynamic_cast<const tr_exception*>(&error);
    return translatable ? translatable->translated() : QString::fromUtf8(error.what());
}
