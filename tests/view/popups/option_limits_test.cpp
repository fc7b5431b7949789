// Each number of an options record has its limits once, beside its field: a script that passes a value outside them
// is refused with the record's limits, and the dialog's field for it takes neither more nor less than they allow.
#include "js/engine.h"
#include "option_cases.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "processing_steps.h"
#include "project/mesh/mesh_cloud.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/surface_reconstruction_dialog.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

using namespace support;

namespace {

/// The critical messages of the scripts' failures.
QStringList& failures() {
    // A Qt message handler is a plain function without an object to write to, so the messages
    // gather in one static list. Whoever runs a script clears it first, or an earlier refusal
    // could satisfy the next check.
    static QStringList messages;
    return messages;
}

// Replaces the usual output while installed: messages below or beside critical are dropped, not
// passed on.
void keepFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg)
        failures() << message;
}

/// A limited field of a record, and the name of its widget in the record's dialog.
struct LimitedField {
    std::string name;
    FieldLimits limits;
    QString widget;
};

/// Every field of `record` that has limits, each with its widget's name in `widgets`.
template <class Record>
std::vector<LimitedField> limitedFields(const Record& record, const std::map<std::string, QString>& widgets) {
    // One finite side is enough to count as limited. A field without a widget is reported by a
    // non-fatal check and still listed, so a single run names each one that lacks a mapping.
    std::vector<LimitedField> fields;
    visitFields(record, [&](const char* name, const auto&, const auto&, const FieldLimits& limits) {
        if (std::isfinite(limits.least) || std::isfinite(limits.most)) {
            EXPECT_TRUE(widgets.contains(name)) << name << " has no field in its dialog";
            fields.push_back({name, limits, widgets.contains(name) ? widgets.at(name) : QString()});
        }
    });
    return fields;
}

/// Just outside the limits, below and above.
std::vector<double> valuesOutside(const FieldLimits& limits) {
    // Halving a positive least keeps the value positive, so the refusal is due to the limit and
    // not to the sign. Limits of 0.01 to 1 give 0.005 and 2; limits of 0 to 10 give -1 and 20, as
    // halving or doubling zero would not leave the range.
    return {limits.least > 0 ? limits.least / 2 : limits.least - 1,
            limits.most > 0 ? limits.most * 2 : limits.most + 1};
}

/// The value of a number field, in the record's unit: lengths in metres, which the dialogs here show.
double limitOf(const QAbstractSpinBox& box, bool least) {
    // Decimal boxes are tried first; the reference cast then throws std::bad_cast for a box that
    // is neither kind, so the test fails instead of comparing a made-up limit.
    if (const auto* decimal = qobject_cast<const QDoubleSpinBox*>(&box))
        return least ? decimal->minimum() : decimal->maximum();
    const auto& integer = dynamic_cast<const QSpinBox&>(box);
    return least ? integer.minimum() : integer.maximum();
}

// Compares three things for each limited field: the limits of the record, those of the dialog's
// box, and the text with which a script is refused. The records come from ProcessingSteps, the
// project from the host, and the scripts' errors arrive through the message handler that is
// installed for the life of the fixture.
class OptionLimits : public testing::Test, public ProcessingSteps {
protected:
    // The host is declared before m_previous, so it is built before the handler changes. The list
    // is cleared last, to drop whatever adding the cloud has logged.
    OptionLimits() : m_previous(qInstallMessageHandler(keepFailures)) {
        addToProject(*host.currentProject, {makeCloud("cloud", true, 1000)}, {});
        failures().clear();
    }
    // Runs before the members are destroyed, so messages from the host's destruction reach the
    // previous handler again.
    ~OptionLimits() override { qInstallMessageHandler(m_previous); }

    /// What the script's call, given `field` at `value`, failed with.
    QString scriptRefusal(const QString& call, const std::string& field, double value) {
        failures().clear();
        // Seventeen significant digits bring a double back unchanged, so the script sees the very
        // value that the expected message is built from. A cellSize of 0.1 gives {cellSize:
        // 0.10000000000000001}.
        const QString options = QStringLiteral("{%1: %2}").arg(QString::fromStdString(field)).arg(value, 0, 'g', 17);
        EXPECT_FALSE(Morvane::js::Engine(host.currentProject).evaluate(call.arg(options), "limits.js"));
        return failures().join('\n');
    }

    /// Types `value` into the field and leaves it by Tab: the field refuses it and keeps the focus. Then types back
    /// the value that the field kept, which lets it go.
    static void expectRefusedInDialog(QAbstractSpinBox& box, double value) {
        // Taken before typing, as it is both the expected text after the refusal and the way out:
        // a box left with a refused text would hold the focus and spoil the next value's check.
        const QString kept = valueText(box);
        box.setFocus();
        box.selectAll();
        // Written by the current locale, so that the decimal separator is the one the box reads.
        typeText(box, QLocale().toString(value, 'g', 17));
        hitKey(box, Qt::Key_Tab);
        EXPECT_TRUE(waitUntil([&] { return box.hasFocus(); })) << "typed " << value;
        EXPECT_EQ(valueText(box), kept) << "typed " << value;
        box.selectAll();
        typeText(box, kept);
        hitKey(box, Qt::Key_Tab);
        EXPECT_TRUE(waitUntil([&] { return !box.hasFocus(); })) << "typed back " << kept;
    }

    /// The field's value as the language writes it, without its unit.
    static QString valueText(const QAbstractSpinBox& box) {
        // Uses the box's own number of decimals, so that typing the text back gives the same
        // display: 0.5 with two decimals becomes 0.50.
        if (const auto* decimal = qobject_cast<const QDoubleSpinBox*>(&box))
            return QLocale().toString(decimal->value(), 'f', decimal->decimals());
        return QLocale().toString(dynamic_cast<const QSpinBox&>(box).value());
    }

    template <class Record>
    void expectSameLimits(QDialog& dialog, Record& record, const std::vector<LimitedField>& fields,
                          const QString& call) {
        // Shown first, since a box in a hidden dialog cannot take the focus that the typing needs.
        show(dialog);
        for (const LimitedField& field : fields) {
            SCOPED_TRACE(field.name);
            auto* box = dialog.findChild<QAbstractSpinBox*>(field.widget);
            // Ends this helper at the first missing box, but not the test that called it.
            ASSERT_TRUE(box) << field.widget.toStdString();
            EXPECT_DOUBLE_EQ(limitOf(*box, true), field.limits.least);
            EXPECT_DOUBLE_EQ(limitOf(*box, false), field.limits.most);
            for (const double value : valuesOutside(field.limits)) {
                // The expected text comes from the same exception type with the same name, value
                // and limits, so rewording the message needs no change here. A substring match
                // leaves room for what the log adds around it.
                EXPECT_THAT(scriptRefusal(call, field.name, value).toStdString(),
                            testing::HasSubstr(FieldRangeError(field.name.c_str(), value, field.limits).what()));
                // A copy to compare with, because the dialog was opened over this record and a
                // refused value must not reach it.
                const Record before = record;
                expectRefusedInDialog(*box, value);
                EXPECT_TRUE(differingFields(before, record).empty());
            }
        }
    }

    FakeHost host;

private:
    QtMessageHandler m_previous;
};

} // namespace

TEST_F(OptionLimits, TheSurfaceModelsAreTheRecords) {
    const auto fields = limitedFields(dsm, {{"cellSize", "cellSizeSpin"}, {"smoothing", "smoothingSpin"}});
    // With no fields the loop below would check nothing and still pass.
    ASSERT_FALSE(fields.empty());
    QvDsmCalcOptionsPopup dialog(host, dsm);
    expectSameLimits(dialog, dsm, fields, "project.calculateDigitalSurfaceModel(project.pointClouds[0], %1)");
}

TEST_F(OptionLimits, TheSurfaceReconstructionsAreTheRecords) {
    // The right-hand texts serve as object names in the search for the boxes, so they must match
    // those names exactly.
    std::map<std::string, QString> widgets;
    for (const auto& [name, label] : std::initializer_list<std::pair<std::string, QString>>{
             {"iterations", "Iterations:"},
             {"regularization", "Regularization:"},
             {"relaxation", "TV Relaxation:"},
             {"tolerance", "TGV Tolerance:"},
             {"levelOffset", "Level offset:"},
             {"emptySpaceWeight", "Empty space weight:"},
             {"minSamplesPerVoxel", "Min samples per voxel:"},
             {"minVotesPerVoxel", "Min votes per voxel:"},
             {"ctfLevels", "N coarser CTF levels:"},
             {"nearSurfaceWidthFactor", "Near surface width factor:"},
             {"occlusionWidthFactor", "Occlusion width factor:"},
             {"alpha0", "TGV Alpha 0:"},
             {"alpha1", "TGV Alpha 1:"},
         })
        widgets[name] = label;
    const auto fields = limitedFields(surface, widgets);
    // limitedFields notices a limited field without a widget; this notices the reverse, a name
    // listed here whose field has no limits or no longer exists.
    EXPECT_EQ(fields.size(), widgets.size());
    SurfaceReconstructionDialog dialog(surface);
    expectSameLimits(dialog, surface, fields, "project.surfaceReconstruction(%1)");
}

TEST_F(OptionLimits, TheBundleAdjustmentsAreTheRecords) {
    const auto fields =
        limitedFields(adjustment, {{"maxFeatures", "maxFeaturesSpin"}, {"maxThreads", "maxCpuWorkersSpin"}});
    EXPECT_EQ(fields.size(), 2u);
    QvBundleAdjustmentOptions dialog(adjustment, {{0}, {0}});
    show(dialog);
    // Opens the folded part before any typing, as a field hidden in it could not take the focus.
    clickButton(dialog, "Show more");
    expectSameLimits(dialog, adjustment, fields, "project.bundleAdjustment(%1)");
}

// Its numbers are only logged and limit nothing, but one that is no number is refused all the same.
TEST_F(OptionLimits, TheDenseCloudsAreTheRecords) {
    const DenseReconstructionOptionsStereo stereo;
    // The template parameter gives each field's type, so that NaN is tried on floating-point
    // fields only; an integer cannot hold it.
    visitFields(stereo, [&]<class T>(const char* name, const T&, const T&, const FieldLimits& limits) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(std::isfinite(limits.least) || std::isfinite(limits.most));
        // The call writes NaN as "nan".
        if constexpr (std::is_floating_point_v<T>) {
            EXPECT_THAT(scriptRefusal("var nan = NaN; project.denseReconstruction(%1)", name, NAN).toStdString(),
                        testing::HasSubstr(FieldRangeError(name, NAN, limits).what()));
        }
    });
}

TEST_F(OptionLimits, TheOrthophotosAreTheRecords) {
    // The record counts pixels a cell, the script pixels a metre and the dialog metres a pixel.
    constexpr double kCellSize = 0.5;
    // The script below addresses this grid as digitalSurfaceModels[0], and its cell size is the
    // factor between the three units.
    auto surface = std::make_shared<MorvaneMeshCloud>(3, 3);
    surface->setCellSize(float(kCellSize));
    surface->setRendered(true);
    host.currentProject->addMesh(surface);
    const FieldLimits perCell = fieldLimits(MorDofCalculationOptions{}, "resolution");
    ASSERT_TRUE(std::isfinite(perCell.least) && std::isfinite(perCell.most));
    // With cells of 0.5 m, 1 pixel a cell is 2 pixels a metre.
    const FieldLimits perMetre{.least = perCell.least / kCellSize, .most = perCell.most / kCellSize};

    QvDofCalcOptionsPopup popup(host);
    show(popup);
    auto& box = find<LengthField>(popup, "resolutionSpin");
    // Metres a pixel are the inverse of pixels a cell, so the box's maximum belongs to the
    // record's least and its minimum to the most. The minimum may be coarser than the exact limit,
    // never finer, hence the inequality.
    EXPECT_DOUBLE_EQ(box.maximum() * box.metresPerUnit(), kCellSize / perCell.least);
    EXPECT_LE(kCellSize / (box.minimum() * box.metresPerUnit()), perCell.most);
    for (const double pixels : valuesOutside(perCell)) {
        SCOPED_TRACE(pixels);
        const double resolution = pixels / kCellSize;
        EXPECT_THAT(scriptRefusal("project.calculateTraditionalOrthophoto(project.digitalSurfaceModels[0], %1)",
                                  "resolution", resolution)
                        .toStdString(),
                    testing::HasSubstr(FieldRangeError("'resolution'", resolution, perMetre).what()));
        const double before = box.metres();
        // From pixels a cell to metres a pixel, then to the unit shown: 2 pixels in a 0.5 m cell
        // are 0.25 m each.
        expectRefusedInDialog(box, kCellSize / pixels / box.metresPerUnit());
        EXPECT_EQ(box.metres(), before);
    }
    EXPECT_TRUE(host.currentProject->dofs().empty());
    MorDofCalculationOptions options{.dsm = surface, .imageSet = host.currentProject->imageSet()};
    for (const double pixels : valuesOutside(perCell)) {
        // The calculation is asked directly, without script or dialog. The cast cuts towards zero,
        // so a least of 1, halved to 0.5, arrives as 0 and is still outside.
        options.resolution = int(pixels);
        EXPECT_THROW(MorDofCalculation::imageSize(options), FieldRangeError) << pixels;
    }
}

TEST_F(OptionLimits, TheProfilesAreTheRecords) {
    ProfileCalculation::Options profile{.transverse = true};
    // One field of the dialog and one key of the script set both transverse lengths.
    const auto fields = limitedFields(profile, {{"pointsDistance", "pointsDistance"},
                                                {"segmentLength", "segmentLength"},
                                                {"transverseDistance", "transverseDistance"},
                                                {"transverseLeft", "transverseLength"},
                                                {"transverseRight", "transverseLength"}});
    // Five fields but four boxes: the one for the transverse length is checked once for each side.
    EXPECT_EQ(fields.size(), 5);
    // The other side stays at 50 so that only the side under test can be refused, and the message
    // must name that side.
    const std::map<std::string, QString> scriptKeys{{"transverseLeft", "transverseLength: {left: %1, right: 50}"},
                                                    {"transverseRight", "transverseLength: {left: 50, right: %1}"}};
    QvProfileCalculationDialog dialog(*host.currentProject, CsHandler::metric(), profile);
    // The dialog lives on the stack, so Qt must not delete it when it closes.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    show(dialog);
    for (const LimitedField& field : fields) {
        SCOPED_TRACE(field.name);
        auto& box = find<QAbstractSpinBox>(dialog, field.widget);
        EXPECT_DOUBLE_EQ(limitOf(box, true), field.limits.least);
        EXPECT_DOUBLE_EQ(limitOf(box, false), field.limits.most);
        for (const double value : valuesOutside(field.limits)) {
            const QString number = QString::number(value, 'g', 17);
            const QString given = scriptKeys.contains(field.name)
                                      ? scriptKeys.at(field.name).arg(number)
                                      : QStringLiteral("%1: %2").arg(QString::fromStdString(field.name), number);
            failures().clear();
            EXPECT_FALSE(Morvane::js::Engine(host.currentProject)
                             .evaluate(QStringLiteral("project.calculateProfile(project.pointClouds[0], "
                                                      "[Vector2(0, 0), Vector2(10, 0)], {transverse: true, %1})")
                                           .arg(given),
                                       "limits.js"));
            EXPECT_THAT(failures().join('\n').toStdString(),
                        testing::HasSubstr(FieldRangeError(field.name.c_str(), value, field.limits).what()));
            const ProfileCalculation::Options before = profile;
            expectRefusedInDialog(box, value);
            EXPECT_TRUE(differingFields(before, profile).empty());
        }
    }
    // None of the refused calls may leave a profile behind.
    EXPECT_TRUE(host.currentProject->profiles().empty());

    // In feet the least length is rounded up: 0.03 ft would be less than the record takes.
    ProfileCalculation::Options inFeet;
    QvProfileCalculationDialog feet(*host.currentProject, CsHandler::fromUnit("ft", 0.3048), inFeet);
    feet.setAttribute(Qt::WA_DeleteOnClose, false);
    show(feet);
    screenshot(feet, "profile_calculation_in_feet");
    for (const LimitedField& field : fields) {
        // Rounding up may add less than one step of 0.01 ft. For a least of 0.01 m, 0.03 ft is
        // 0.009144 m and too short, while 0.04 ft is 0.012192 m, under the bound of 0.013048 m.
        const auto& box = find<LengthField>(feet, field.widget);
        EXPECT_GE(box.minimum() * box.metresPerUnit(), field.limits.least) << field.name;
        EXPECT_LT(box.minimum() * box.metresPerUnit(), field.limits.least + 0.01 * 0.3048) << field.name;
    }
}
