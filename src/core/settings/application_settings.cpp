#include "core/settings/application_settings.h"

#include <QSettings>

namespace {

constexpr const char* kClientIdKey = "settings/General/ClientID";
constexpr const char* kUnitSystemKey = "unit_system";
constexpr const char* kUnitFactorKey = "unit_conversion";

/// The one list of keys, for both loading and saving.
void forEachField(auto& settings, auto visit) {
    visit("settings/General/Autosave", settings.autosave);
    visit("settings/General/UsageReporting", settings.usageReporting);
    visit(kClientIdKey, settings.clientId);
    for (auto& [id, gpu] : settings.gpus) {
        visit(QString("settings/GPUs/%1/DisplayName").arg(id), gpu.displayName);
        visit(QString("settings/GPUs/%1/Enabled").arg(id), gpu.enabled);
    }
    visit("settings/BundleAdjustment/MaxThreads", settings.bundleAdjustmentMaxThreads);
    visit("settings/BundleAdjustment/MaxFeatures", settings.bundleAdjustmentMaxFeatures);
    visit("settings/BundleAdjustment/DetectLevel", settings.bundleAdjustmentDetectLevel);
    visit("settings/Reconstruction/MaxThreads", settings.reconstructionMaxThreads);
    visit("settings/DecimalPlaces/CAD", settings.decimalPlacesCad);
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
    QSettings store;
    store.beginGroup("settings/GPUs");
    for (const QString& id : store.childGroups())
        gpus.try_emplace(id);
    store.endGroup();

    forEachField(*this,
                 [&]<class T>(const QString& key, T& field) { field = store.value(key, field).template value<T>(); });
    if (!store.contains(kClientIdKey))
        store.setValue(kClientIdKey, clientId);
}

void ApplicationSettings::save() const {
    QSettings store;
    forEachField(*this, [&](const QString& key, const auto& field) { store.setValue(key, field); });
}

namespace MorOptions {

Unit& Unit::instance() {
    static Unit unit = load();
    return unit;
}

Unit Unit::load() {
    const QSettings store;
    const bool imperial = store.value(kUnitSystemKey).toString().compare("IMPERIAL", Qt::CaseInsensitive) == 0;
    const double factor = store.value(kUnitFactorKey).toDouble();
    return imperial && factor > 0 ? Unit{IMPERIAL, factor} : Unit{};
}

void Unit::save(const Unit& unit) {
    QSettings store;
    store.setValue(kUnitSystemKey, unit.system == IMPERIAL ? "IMPERIAL" : "METRIC");
    store.setValue(kUnitFactorKey, unit.factor);
}

} // namespace MorOptions
