/// The rendered flight, copied and oriented from its photographs once for a suite of the wizard's tests, and put into
/// each test's project.
#pragma once

#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "project/project.h"
#include "support/crs/crs_oracle.h"
#include "support/flight/flight.h"
#include "support/photo_set/photo_set.h"

#include <QTemporaryDir>

class OrientedFlight {
public:
    explicit OrientedFlight(const support::FlightOptions& options) : m_flight(options) {
        m_files = m_flight.copyPhotographsTo(m_folder.path());
        m_oriented = support::loadPhotoSet(m_files, support::site::kEpsgCode);
        Approximator::Root progress;
        BundleAdjustment(m_oriented)
            .run({.maxFeatures = 2000, .pairSelector = std::make_shared<TelemetryPairSelector>()}, progress);
    }

    const support::Flight& flight() const { return m_flight; }

    /// In the site's coordinate system, with the photographs' tags and the oriented scene.
    void loadInto(MorvaneProject& project) const {
        project.setProjection(support::epsg(support::site::kEpsgCode));
        Approximator::Root progress;
        project.imageSet()->loadMetadata(m_files, progress);
        project.imageSet()->assignBundle(*m_oriented->bundle(), false);
    }

private:
    support::Flight m_flight;
    QTemporaryDir m_folder;
    QStringList m_files;
    MorvaneImageSet::Ptr m_oriented;
};
