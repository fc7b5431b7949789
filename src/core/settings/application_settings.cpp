/*
 * The options record is filled from and written to the settings store through one shared field
 * list, so loading and saving cannot drift apart. The length unit is kept separately, under two
 * keys that are read together.
 */
#include "core/settings/application_settings.h"

using namespace CoreSettings;

namespace {

/// The one list of settings, for both loading and saving.
void forEachField(auto& settings, auto visit) {
    // The visitors deduce one type from both arguments, so a field whose type differs from its
    // setting's does not compile.
    visit(kAutosave, settings.autosave);
    visit(kUsageReporting, settings.usageReporting);
    visit(kClientId, settings.clientId);
    for (auto& [id, gpu] : settings.gpus) {
        visit(kGpuDisplayName.arg(id), gpu.displayName);
        visit(kGpuEnabled.arg(id), gpu.enabled);
    }
    visit(kBundleAdjustmentMaxThreads, settings.bundleAdjustmentMaxThreads);
    visit(kBundleAdjustmentMaxFeatures, settings.bundleAdjustmentMaxFeatures);
    visit(kBundleAdjustmentDetectLevel, settings.bundleAdjustmentDetectLevel);
    visit(kReconstructionMaxThreads, settings.reconstructionMaxThreads);
    visit(kDecimalPlacesCad, settings.decimalPlacesCad);
}

} // namespace

ApplicationSettings& ApplicationSettings::instance() {
    static ApplicationSettings settings = [] {
        ApplicationSettings loaded;
        loaded.load();
        return loaded;
    }();
    return settings;
}

void ApplicationSettings::load() {
    // The field list visits only devices already in `gpus`, so stored ones need an entry first or
    // their values would not be read. An existing entry is left as it is.
    for (const QString& id : settings_store::childGroups(kGpuGroup))
        gpus.try_emplace(id);
    forEachField(*this, []<class T>(const Setting<T>& setting, T& field) { field = setting.valueOr(field); });
    // The default makes a new identifier at each read. Storing the one this record holds makes
    // later loads find the same id.
    if (!kClientId.isStored())
        kClientId.setValue(clientId);
}

void ApplicationSettings::save() const {
    forEachField(*this, []<class T>(const Setting<T>& setting, const T& field) { setting.setValue(field); });
}

namespace MorOptions {

Unit& Unit::instance() {
    static Unit unit = load();
    return unit;
}

Unit Unit::load() {
    const bool imperial = kUnitSystem.value().compare("IMPERIAL", Qt::CaseInsensitive) == 0;
    const double factor = kUnitConversion.value();
    // Imperial needs a positive factor too. "imperial" with 0.3048 is taken as stored; with no
    // factor, which reads as 0, the result is metres with factor 1.
    return imperial && factor > 0 ? Unit{IMPERIAL, factor} : Unit{};
}

void Unit::save(const Unit& unit) {
    kUnitSystem.setValue(unit.system == IMPERIAL ? "IMPERIAL" : "METRIC");
    kUnitConversion.setValue(unit.factor);
}

} // namespace MorOptions
