/*
 * Converts between the engine's metres, radians and counts and the numbers that the form widgets
 * show. The constructors fix the factor, decimals, limits and suffix; setters divide by the factor
 * or turn radians into degrees, and getters reverse that, so what is read back carries the
 * rounding of the shown number. The path field pairs a line edit with a browse button, and both
 * ways of entering a path end in the edit's text, from which `path` resolves the result.
 */
#include "view/widgets/dialogs/form_rows.h"

#include "core/text.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

LengthField::LengthField(const CsHandler& units, double leastMetres, double mostMetres, int decimals, QWidget* parent)
    : LengthField({' ' + units.axisUnit(3), units.axis(3).unitFactor}, leastMetres, mostMetres, decimals, parent) {}

LengthField::LengthField(const UnitSpecification& unit, double leastMetres, double mostMetres, int decimals,
                         QWidget* parent)
    : DecimalField(parent), m_metresPerUnit(unit.factor) {
    // The decimals come first, because a spin box rounds its limits to the decimals that it has at
    // that moment.
    setDecimals(decimals);
    const double least = leastMetres / m_metresPerUnit;
    setRange(leastMetres > 0 ? std::max(least, leastShownValue(decimals)) : least, mostMetres / m_metresPerUnit);
    setSuffix(unitSuffix(unit.symbol));
}

void LengthField::setLeastMetres(double metres) {
    // With 3 decimals and 0.3048 metres per unit, 1.2 m is 3.93701 units, or 3937.01 thousandths,
    // which rounds up to 3.938.
    const double scale = std::pow(10.0, decimals());
    // Less than a thousandth of the last decimal above it is that decimal: what the division leaves over.
    const double least = std::ceil(metres / m_metresPerUnit * scale - 1e-3) / scale;
    setMinimum(metres > 0 ? std::max(least, leastShownValue(decimals())) : least);
}

void CountField::setCount(double count) {
    // Clamped while still a double, since casting one beyond the range of int is undefined. The
    // cast drops the fraction: 2.5e6 shown in millions becomes 2.
    setValue(int(std::clamp(count / m_perShown, double(minimum()), double(maximum()))));
}

DensityField::DensityField(const UnitSpecification& unit, const QString& suffix, QWidget* parent)
    : IntegerField(parent), m_metresPerUnit(unit.factor) {
    setSuffix(unitSuffix(suffix.arg(unit.symbol + QvUtils::superscriptNumber(2))));
}

std::uint64_t DensityField::perSquareMetre(int shown, double metresPerUnit) {
    // The factor is squared because it is a length: 100 points per square foot (0.3048 m) are 100
    // / 0.0929, so 1076 per square metre.
    return std::uint64_t(double(shown) / (metresPerUnit * metresPerUnit));
}

AngleField::AngleField(double leastDegrees, double mostDegrees, int decimals, QWidget* parent)
    : DecimalField(leastDegrees, mostDegrees, decimals, parent) {
    setSuffix(QString::fromUtf8("°"));
}

double AngleField::radians() const {
    return degreesToRadians(value());
}

void AngleField::setRadians(double radians) {
    setValue(radiansToDegrees(radians));
}

PathField::PathField(Kind kind, QString folderKey, QString filter, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_folderKey(std::move(folderKey)),
      m_filter(std::move(filter)),
      m_edit(new QLineEdit) {
    auto* browse = new QPushButton(tr("browse"));
    // Inside a dialog a push button is auto-default, and Enter in the form could then open the
    // file dialog.
    browse->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_edit, 1);
    layout->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, &PathField::browse);
    // Passes on the text as it stands; a relative one is made absolute only by `path`.
    connect(m_edit, &QLineEdit::textChanged, this, &PathField::pathChanged);
}

QString PathField::path() const {
    const QString typed = m_edit->text();
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    return QDir(QvUtils::startFolder(m_folderKey)).absoluteFilePath(typed);
}

void PathField::setPath(const QString& path) {
    m_edit->setText(path);
}

void PathField::browse() {
    const QString caption = tr("choose_path");
    QString chosen;
    switch (m_kind) {
    case Kind::OpenFile:
        chosen = QvUtils::getOpenFileName(m_folderKey, window(), caption, {}, m_filter);
        break;
    case Kind::SaveFile:
        // Proposes the folder and name of the current path, resolved by `path` first.
        chosen = QvUtils::getSaveFileName(m_folderKey, window(), caption, QFileInfo(path()).path(),
                                          QFileInfo(path()).fileName(), m_filter);
        break;
    case Kind::Folder:
        chosen = QvUtils::getExistingDirectory(m_folderKey, window(), caption);
        break;
    }
    // An empty choice keeps the path that was there.
    if (!chosen.isEmpty())
        setPath(chosen);
}
