#pragma once

#include "io/importers/column_types.h"
#include "io/importers/generic_importer.h"

class MorvanePointCloud;

/// Fills an empty cloud, whose origin becomes the first point. Only a bad position rejects a record: a bad colour is
/// black, a bad normal zero, and one bad intensity or return leaves the cloud without that attribute. Intensities are
/// read from 0 to 65535, or signed as scanners write them into PTS files, and then shifted into the cloud's unsigned
/// range as the readers of PTS do: by 2048 where they all lie from -2048 to 2047, else by 32768. A line of one whole
/// number that opens the file, or follows as many records as the last such line counted, is the count of the points
/// that follow, as PTS files have it, and no record.
class GenericPointCloudImporter : public GenericImporter {
    Q_OBJECT

public:
    /// Settings hold these numbers. `SCALE` is not read.
    enum PointCloudColumnType {
        NONE,
        TOLLVIK_POSITION_COLUMN_TYPES,
        TOLLVIK_COLOR_COLUMN_TYPES,
        NORMAL_X,
        NORMAL_Y,
        NORMAL_Z,
        SCALE,
        INTENSITY,
        RETURN_INDEX,
        RETURN_COUNT
    };
    Q_ENUM(PointCloudColumnType)

    /// `cloud` must outlive the importer, and hold a cloud when an import starts.
    explicit GenericPointCloudImporter(std::shared_ptr<MorvanePointCloud>* cloud, QObject* parent = nullptr);

    /// White space between easting, northing, elevation, red, green and blue.
    void setDefaults();
    /// White space between a point number, which is not read, easting, northing and elevation.
    void setKooDefaults();
    /// The columns of a PTS file, as scanners write them: easting, northing, elevation and intensity, then red, green
    /// and blue where its records have seven columns. Records of another width take the columns of `setDefaults`.
    /// Fields are parted by white space, or by commas where only those part them, as this program writes PTS files.
    /// Reads the columns from the records of the file that is set.
    void setPtsDefaults();

    /// The cloud emits nothing, and shows the points once the caller has called its `resetHistory`.
    Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) override;
    using GenericImporter::import;

    /// How the last import shifted signed intensities: the range in the file, and what was added to each.
    struct IntensityShift {
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
        int shift = 0;
    };
    /// Nothing when the last import read no signed intensities.
    const std::optional<IntensityShift>& intensityShift() const { return m_intensityShift; }
    /// What the last import has to say, translated: that the file's count lines name another number of points than
    /// were read.
    const QStringList& notes() const { return m_notes; }

private:
    CoordinateColumns coordinateColumns() const override { return plainCoordinateColumns<PointCloudColumnType>(); }
    /// Keeps white space where commas part no record into more than one field.
    void splitAtCommasWhereTheyPartMore();
    std::size_t estimatedRecordCount() const;
    void shiftSignedIntensities(std::int64_t lowest, std::int64_t highest);

    std::shared_ptr<MorvanePointCloud>* m_cloud;
    std::optional<IntensityShift> m_intensityShift;
    QStringList m_notes;
};
