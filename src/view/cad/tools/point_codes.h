/// The point codes that the point tools have used, in the order of first use, kept in the settings store for the
/// point-code widgets. GUI thread only.
#pragma once

#include <QStringList>

namespace cad {

QStringList pointCodes();
/// Appends a code that is not yet in the list; letter case counts. An empty code is not kept.
void rememberPointCode(const QString& code);
/// Replaces the whole list.
void setPointCodes(const QStringList& codes);

} // namespace cad
