#include "view/cad/tools/point_codes.h"

#include "core/settings/setting.h"

namespace cad {

namespace {

/// A settings array: "<key>/size", and the entries from 1 as "<key>/<n>/code".
const QString kCodesKey = QStringLiteral("view/tabs/QvPointCloudTab/pointpick_codes");

QString entryKey(int entry) {
    return QStringLiteral("%1/%2/code").arg(kCodesKey).arg(entry + 1);
}

} // namespace

QStringList pointCodes() {
    const int size = settings_store::read(kCodesKey + QStringLiteral("/size")).toInt();
    QStringList codes;
    for (int i = 0; i < size; ++i)
        codes.append(settings_store::read(entryKey(i)).toString());
    return codes;
}

void rememberPointCode(const QString& code) {
    if (code.isEmpty())
        return;
    QStringList codes = pointCodes();
    if (codes.contains(code, Qt::CaseSensitive))
        return;
    codes.append(code);
    setPointCodes(codes);
}

void setPointCodes(const QStringList& codes) {
    settings_store::remove(kCodesKey);
    for (int i = 0; i < codes.size(); ++i)
        settings_store::write(entryKey(i), codes[i]);
    settings_store::write(kCodesKey + QStringLiteral("/size"), int(codes.size()));
}

} // namespace cad
