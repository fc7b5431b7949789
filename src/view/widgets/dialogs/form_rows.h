/// The fields of dialog forms that many dialogs share: a length in the project's unit, an angle, a count, a density of
/// points, the entries of an enumeration and a path. Each is one widget for `QFormLayout::addRow`; their values are
/// those of the engine's records (metres, radians, points per square metre, the enumeration), whatever the user sees.
/// They are the one place where a shown unit becomes the record's: a dialog reads and sets only the record's values.
/// The number fields read what is typed as number_fields.h says.
#pragma once

#include "crs/cs_handler.h"
#include "crs/units.h"
#include "view/widgets/controls/number_fields.h"

#include <QComboBox>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QLineEdit;

/// A length in metres, shown and typed in the length unit of the display coordinates: that of their third axis, which
/// is a length also where the first two are degrees.
class LengthField : public DecimalField {
public:
    LengthField(const CsHandler& units, double leastMetres, double mostMetres, int decimals = 3,
                QWidget* parent = nullptr);
    /// Shown in `unit`, whose symbol follows the number as `numberWithUnit` joins them. A positive least length is
    /// never shown as 0: it is at least the smallest value that the decimals show.
    LengthField(const UnitSpecification& unit, double leastMetres, double mostMetres, int decimals = 3,
                QWidget* parent = nullptr);

    double metres() const { return value() * m_metresPerUnit; }
    double metresPerUnit() const { return m_metresPerUnit; }
    void setMetres(double metres) { setValue(metres / m_metresPerUnit); }
    void setMostMetres(double metres) { setMaximum(metres / m_metresPerUnit); }
    /// Rounded up to what the decimals show, so that the field takes no less; a positive one is never shown as 0.
    void setLeastMetres(double metres);

private:
    double m_metresPerUnit;
};

/// An angle in radians, shown and typed in degrees.
class AngleField : public DecimalField {
public:
    AngleField(double leastDegrees, double mostDegrees, int decimals = 2, QWidget* parent = nullptr);

    double radians() const;
    void setRadians(double radians);
};

/// A whole number, shown in units of `perShown` (1e6 for millions) and kept within the range of an int.
class CountField : public IntegerField {
public:
    explicit CountField(double perShown = 1, QWidget* parent = nullptr) : IntegerField(parent), m_perShown(perShown) {}

    double count() const { return value() * m_perShown; }
    void setCount(double count);

private:
    double m_perShown;
};

/// Points per square unit of `unit`, shown with the suffix `suffix` filled with the unit's symbol and its square.
class DensityField : public IntegerField {
public:
    DensityField(const UnitSpecification& unit, const QString& suffix, QWidget* parent = nullptr);

    /// Points per square metre, rounded down.
    std::uint64_t perSquareMetre() const { return perSquareMetre(value(), m_metresPerUnit); }
    static std::uint64_t perSquareMetre(int shown, double metresPerUnit);

private:
    double m_metresPerUnit;
};

/// One entry for each value of `Enum`, in the given order; the entry's data is the value as an int.
template <class Enum>
class EnumField : public QComboBox {
public:
    EnumField(std::initializer_list<std::pair<QString, Enum>> entries, QWidget* parent = nullptr) : QComboBox(parent) {
        for (const auto& [text, value] : entries)
            addItem(text, int(value));
    }

    Enum value() const { return Enum(currentData().toInt()); }
    /// A value without an entry leaves the choice as it is and gives false.
    bool setValue(Enum value) {
        const int index = findData(int(value));
        if (index >= 0)
            setCurrentIndex(index);
        return index >= 0;
    }
};

/// A path typed or chosen with a file dialog, which starts in the folder remembered under `folderKey` (see
/// file_dialogs.h). A typed path that is not absolute, such as a bare file name, lies in that same folder: never in the
/// process's working folder, which the program removes when it quits.
class PathField : public QWidget {
    Q_OBJECT

public:
    enum class Kind { OpenFile, SaveFile, Folder };

    PathField(Kind kind, QString folderKey, QString filter = {}, QWidget* parent = nullptr);

    /// Absolute, or empty.
    QString path() const;
    void setPath(const QString& path);
    QLineEdit& edit() const { return *m_edit; }

Q_SIGNALS:
    /// By typing or by choosing.
    void pathChanged(const QString& path);

private:
    void browse();

    Kind m_kind;
    QString m_folderKey;
    QString m_filter;
    QLineEdit* m_edit;
};
