/*
 * Checks the reading of image tags from EXIF and XMP and compares it with exiftool. The helpers
 * build tiny JPEG files in memory: encoded makes the picture, withSegment puts a metadata segment
 * into it, and taggedByExiftool lets the tool write real tags. parse looks at the EXIF result code
 * alone, while tagsOf writes the bytes to the fixture's path and runs the whole reader, in which
 * XMP overrides EXIF and the frame decides the size. Many tests need the exiftool program, and the
 * last one real photographs too.
 */
#include "image/camera/initial_camera.h"
#include "image/metadata/exif_reader.h"
#include "image/metadata/metadata_reader.h"
#include "support/common/damage.h"
#include "support/common/environment.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <gmock/gmock.h>

using Tags = ImageMetadata::Tags;

namespace {

QByteArray encoded(const char* format) {
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// The segment goes right behind the two bytes that open every JPEG. The picture is taken by value,
// so the caller's bytes stay as they are.
QByteArray withSegment(QByteArray jpeg, const QByteArray& payload) {
    QByteArray head("\xFF\xE1..");
    // Replaces the two dots. The length counts its own two bytes but not the marker, so a payload
    // of 20 bytes is stored as 22. It has 16 bits, which limits the payload to 65533.
    qToBigEndian<quint16>(payload.size() + 2, head.data() + 2);
    return jpeg.insert(2, head + payload);
}

QByteArray xmpPayload(const QByteArray& descriptions) {
    // The length of 29 includes the zero byte that closes the signature; without it the text would
    // end before that byte. The broken tag after the packet's end shows that a reader must not
    // treat what follows as XML.
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<?xpacket begin='\xEF\xBB\xBF'?><x:xmpmeta><rdf:RDF>" +
           descriptions + "</rdf:RDF></x:xmpmeta><?xpacket end='w'?><junk";
}

ExifResult parse(const QByteArray& bytes) {
    QBuffer buffer;
    // Has to come before open, since QBuffer ignores new data while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ExifInfo().parseJpeg(buffer);
}

class Metadata : public testing::Test {
protected:
    // Goes through a real file, as the reader takes a path. Each call replaces the file of the one
    // before.
    std::optional<Tags> tagsOf(const QByteArray& bytes) {
        support::writeBytes(m_path, bytes);
        return readImageMetadataFromFile(m_path);
    }

    Tags tagsOfXmp(const QByteArray& descriptions) {
        // value() throws if the reader returned nothing, so a picture that could not be read fails
        // the test at once.
        return tagsOf(withSegment(encoded("JPG"), xmpPayload(descriptions))).value();
    }

    QByteArray taggedByExiftool(const QStringList& assignments) {
        support::writeBytes(m_path, encoded("JPG"));
        // Works on the file at m_path and leaves the tagged version there, which some tests use
        // afterwards. The option keeps the tool from putting a backup beside it.
        const auto result = support::runTool("exiftool", QStringList{"-overwrite_original", m_path} + assignments);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return support::fileBytes(m_path);
    }

    QTemporaryDir m_folder;
    // The name goes beyond ASCII, so every read also checks how paths are passed on. m_folder must
    // be declared first.
    QString m_path = m_folder.filePath("šport.jpg");
};

// EXIF stores positions and altitudes without a sign and gives the direction in a separate tag, so
// S, W and altitude reference 1 must each turn a value negative. The # makes exiftool write the
// reference as a raw number. The blanks around the make must be trimmed.
const QStringList kSouthWest = {"-Make= Maker ",
                                "-Model=M1",
                                "-LensMake=Glass",
                                "-LensModel=Wide",
                                "-FocalLength=8.8",
                                "-FocalLengthIn35mmFormat=24",
                                "-DateTimeOriginal=2021:03:04 15:06:07",
                                "-GPSLatitude=46.5123456",
                                "-GPSLatitudeRef=S",
                                "-GPSLongitude=115.7654321",
                                "-GPSLongitudeRef=W",
                                "-GPSAltitude=120.5",
                                "-GPSAltitudeRef#=1"};

TEST_F(Metadata, ReadsExifInBothByteOrders) {
    // II is little-endian and MM big-endian; both have to give identical values.
    for (const QString order : {"II", "MM"}) {
        const Tags tags = tagsOf(taggedByExiftool(kSouthWest + QStringList{"-ExifByteOrder=" + order})).value();
        EXPECT_EQ(QStringList({tags.make, tags.model, tags.lensMake, tags.lensModel}).join('|'), "Maker|M1|Glass|Wide");
        EXPECT_EQ(QSize(tags.width, tags.height), QSize(48, 32));
        EXPECT_EQ(tags.focalLength, 8.8);
        EXPECT_EQ(tags.focalLength35mm, 24);
        EXPECT_EQ(tags.dateTimeOriginal, QDateTime({2021, 3, 4}, {15, 6, 7}));
        // Only the time of taking was written, and it must not stand in for the other dates.
        EXPECT_FALSE(tags.dateTime.isValid());
        EXPECT_NEAR(tags.latitude.value(), -46.5123456, 1e-7);
        EXPECT_NEAR(tags.longitude.value(), -115.7654321, 1e-7);
        EXPECT_EQ(tags.altitude, -120.5);
    }
}

TEST_F(Metadata, XmpElementsOverrideExif) {
    const Tags tags = tagsOf(taggedByExiftool(kSouthWest + QStringList{"-XMP-drone-dji:AbsoluteAltitude=+7.25",
                                                                       "-XMP-exif:GPSLatitude=12.3456789 S",
                                                                       "-XMP-exif:GPSLongitude=98.7654321 E"}))
                          .value();
    // The leading plus sign is accepted, and the XMP value replaces the EXIF altitude of -120.5.
    // In the position the letter sets the sign: S gives a negative latitude, E a positive
    // longitude.
    EXPECT_EQ(tags.altitude, 7.25);
    EXPECT_NEAR(tags.latitude.value(), -12.3456789, 1e-7);
    EXPECT_NEAR(tags.longitude.value(), 98.7654321, 1e-7);
}

TEST_F(Metadata, ReadsDroneAttributesUnderAnyPrefix) {
    // The prefix d is bound to the drone namespace, so attributes have to be recognised by
    // namespace. GpsLatitude wins over Latitude, while Longitude is used because no GPS variant is
    // given.
    const Tags tags = tagsOfXmp(R"(<rdf:Description xmlns:d="http://www.dji.com/drone-dji/1.0/" note="ž"
d:AbsoluteAltitude="+198.31" d:RelativeAltitude="+39.80" d:Latitude="1" d:GpsLatitude="46.5" d:Longitude="-15.25"
d:GimbalYawDegree="+45.00" d:GimbalPitchDegree="-89.90" d:GimbalRollDegree="+0.00" d:FlightYawDegree="3"
d:FlightPitchDegree="n/a" d:FlightRollDegree="1" d:RtkStdLat="0.01" d:RtkStdLon="0.02" d:RtkStdHgt="0.03"
d:CalibratedFocalLength="3666.5" d:CalibratedOpticalCenterX="2736" d:CalibratedOpticalCenterY="1824"
d:DewarpFlag="1" d:DewarpData=" 2018-09-04;3678.5,-1e-3,+2"/>)");
    // The flight angles are absent although two of three can be read: one bad angle, n/a, discards
    // the set. In the dewarp data the part before the semicolon is dropped, and signs and
    // exponents are understood.
    const Tags expected{.width = 48,
                        .height = 32,
                        .focalLength = 0,
                        .dewarpFlag = true,
                        .dewarpData = {{3678.5, -1e-3, 2}},
                        .calibration = {{3666.5, 2736, 1824}},
                        .latitude = 46.5,
                        .longitude = -15.25,
                        .altitude = 198.31,
                        .relativeAltitude = 39.8,
                        .gimbalAngles = {{45, -89.9, 0}},
                        .rtkStdDev = {{0.01, 0.02, 0.03}}};
    EXPECT_EQ(tags, expected);
}

TEST_F(Metadata, LaterXmpSourcesWinAndMalformedOnesChangeNothing) {
    // These prefixes are bound to no namespace and must be read all the same. Elements are taken
    // after attributes and later descriptions after earlier ones.
    const Tags tags = tagsOfXmp(R"(<rdf:Description drone-dji:GpsLatitude="1" drone-dji:GpsLongtitude="2"
 Camera:Yaw="10" Camera:Pitch="20" Camera:Roll="30" Camera:GPSXYAccuracy="0.5" drone-dji:DewarpData="day;1,2,"
 drone-dji:DewarpFlag="01"><Camera:Yaw>11</Camera:Yaw><Camera:Roll/><Camera:GPSZAccuracy>0.7</Camera:GPSZAccuracy>
 <xmp:GPSAltitude>55</xmp:GPSAltitude></rdf:Description>
 <rdf:Description><drone-dji:GpsLatitude>3</drone-dji:GpsLatitude><exif:GPSLongitude>46,30,30N</exif:GPSLongitude>
 </rdf:Description>)");
    // Latitude 1 gives way to 3 and yaw 10 to 11. Roll stays 30 because the later element is
    // empty, and longitude stays 2 because N is no direction for a longitude. One XY accuracy
    // fills the first two deviations. The trailing comma voids the dewarp data, and the flag 01 is
    // not taken as set.
    const Tags expected{.width = 48,
                        .height = 32,
                        .focalLength = 0,
                        .latitude = 3,
                        .longitude = 2,
                        .altitude = 55,
                        .flightAngles = {{11, 20, 30}},
                        .rtkStdDev = {{0.5, 0.5, 0.7}}};
    EXPECT_EQ(tags, expected);
}

// A photograph resized after it was taken, whose EXIF pixel dimensions still give the camera's size.
TEST_F(Metadata, TheFrameHoldsItsOwnSizeWhereTheTagsSayAnother) {
    const QByteArray resized =
        taggedByExiftool(kSouthWest + QStringList{"-ExifImageWidth=4000", "-ExifImageHeight=3000"});
    QSize tagged;
    support::writeBytes(m_path, resized);
    // The second argument receives the size from the tags when it differs from the frame's, so a
    // caller can tell that the picture was resized.
    const Tags tags = readImageMetadataFromFile(m_path, &tagged).value();
    EXPECT_EQ(QSize(tags.width, tags.height), QSize(48, 32));
    EXPECT_EQ(tagged, QSize(4000, 3000));
    EXPECT_EQ(tags.model, "M1") << "the other tags stay";
    EXPECT_NEAR(tags.latitude.value(), -46.5123456, 1e-7);

    // Tags that agree with the frame are no disagreement.
    const QByteArray agreeing = taggedByExiftool(kSouthWest + QStringList{"-ExifImageWidth=48", "-ExifImageHeight=32"});
    support::writeBytes(m_path, agreeing);
    QSize none;
    EXPECT_EQ(QSize(readImageMetadataFromFile(m_path, &none)->width, 32), QSize(48, 32));
    // A default QSize is invalid, so this shows that nothing was reported.
    EXPECT_FALSE(none.isValid());
}

TEST_F(Metadata, FilesWithoutSoundMetadataGiveTheirSizeOrNothing) {
    // The focal length is unset here, unlike in the plain JPEG below, where it is 0: a JPEG
    // without EXIF and one with unusable EXIF can be told apart.
    const Tags sizeOnly{.width = 48, .height = 32};
    const QByteArray jpeg = encoded("JPG");
    // The explicit lengths of 6 and 8 keep the zero bytes, at which a plain C string would end.
    // Eight bytes are just a TIFF header: byte order, the mark 42 and the offset of the first
    // directory.
    const auto withExif = [&](const char* tiff) {
        return withSegment(jpeg, QByteArray("Exif\0\0", 6) + QByteArray(tiff, 8));
    };
    // Each row gives the bytes, the result of the EXIF parser alone and the tags from the whole
    // reader. The two are separate: a PNG is no JPEG to the parser but still yields its size,
    // while a JPEG cut after 15 bytes yields nothing.
    const std::tuple<QByteArray, ExifResult, std::optional<Tags>> cases[] = {
        {encoded("PNG"), ExifResult::NotJpeg, sizeOnly},
        {jpeg, ExifResult::NoExif, Tags{.width = 48, .height = 32, .focalLength = 0}},
        {withExif("IM*\0\x08\0\0\0"), ExifResult::UnknownByteOrder, sizeOnly},
        {withExif("II*\0\xFF\xFF\xFF\xFF"), ExifResult::Corrupt, sizeOnly},
        {jpeg.left(30), ExifResult::NotJpeg, std::nullopt},
        {jpeg.left(15), ExifResult::NoExif, std::nullopt},
        {"", ExifResult::NoExif, std::nullopt},
        {"Some text that is no image at all", ExifResult::NotJpeg, std::nullopt},
    };
    for (const auto& [bytes, result, tags] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(parse(bytes), result);
        EXPECT_EQ(tagsOf(bytes), tags);
    }
    // An absent file is an ordinary empty answer, but a path that exists and cannot be read as a
    // file, such as a folder, is an error.
    EXPECT_EQ(readImageMetadataFromFile(m_folder.filePath("missing.jpg")), std::nullopt);
    EXPECT_THROW(readImageMetadataFromFile(m_folder.path()), std::runtime_error);
}

TEST_F(Metadata, SurvivesACutAnywhereInTheHeader) {
    const QByteArray file = taggedByExiftool(kSouthWest + QStringList{"-XMP-exif:GPSLatitude=12 S"});
    const int start = file.indexOf("Exif");
    // The two bytes before the signature hold the segment's length, which includes themselves,
    // hence the subtraction.
    const int length = qFromBigEndian<quint16>(file.data() + start - 2) - 2;
    // Parsing must succeed exactly from the point where the whole segment is present. One byte
    // less is a failure, and the rest of the picture, its XMP included, is not needed.
    for (int position = 0; position < file.size(); ++position)
        EXPECT_EQ(parse(file.left(position)) == ExifResult::Success, position >= start + length) << position;
    // Goes past the JPEG framing, which would reject a short segment earlier. Each vector is just
    // as long as the cut, so a read beyond it leaves the allocated block. The result does not
    // matter, only that the call returns.
    for (int size = 0; size < length; ++size)
        ExifInfo().parseExifSegment(std::vector<std::uint8_t>(file.begin() + start, file.begin() + start + size));
}

TEST_F(Metadata, SurvivesDamageToTheFileAndInsideItsSegments) {
    const QByteArray file = taggedByExiftool(kSouthWest);
    const int start = file.indexOf("Exif");
    // Only the payload, without marker and length, so that it can be damaged alone and wrapped
    // again.
    const QByteArray exif = file.mid(start, qFromBigEndian<quint16>(file.data() + start - 2) - 2);
    const QByteArray xmp = xmpPayload(R"(<rdf:Description xmlns:d="http://www.dji.com/drone-dji/1.0/"
xmlns:exif="http://ns.adobe.com/exif/1.0/" d:AbsoluteAltitude="+198.31" d:GimbalYawDegree="+45.00" d:RtkStdLat="0.01"
d:CalibratedFocalLength="3666.5" d:DewarpData="2018-09-04;3678.87,3671.84,10.1,27.29,-0.26,0.11,0.0001,0.0002,-0.03">
<exif:GPSLatitude>12,20.74S</exif:GPSLatitude></rdf:Description>)");
    // Any tags or none will do; an exception would leave the lambda and fail the test.
    const auto read = [](const QString& damaged) { readImageMetadataFromFile(damaged); };
    // m_path still holds the file that taggedByExiftool wrote above.
    support::forEachMutatedFile(m_path, 300, read);
    // Wraps the payload after it was damaged, so marker and length stay right and the damage
    // reaches the EXIF and XMP parsers instead of stopping at the segment. The picture is encoded
    // once and kept in the capture.
    const auto inPicture = [jpeg = encoded("JPG")](const QByteArray& payload) { return withSegment(jpeg, payload); };
    for (const QByteArray& payload : {exif, xmp})
        support::forEachMutatedFile("a.jpg", payload, inPicture, 300, read);
}

TEST(ImageMetadata, SignalsOnlyARealChange) {
    ImageMetadata metadata(4, true);
    int changes = 0;
    QObject::connect(&metadata, &ImageMetadata::metadataChanged, [&] { ++changes; });
    metadata.setEnabled(false);
    metadata.setEnabled(false);
    metadata.setTags(Tags{.width = 5});
    // The three calls together send one signal.
    EXPECT_EQ(changes, 1);
    const ImageMetadata copy(metadata);
    // A copy takes over the view id, the enabled state and the tags.
    EXPECT_TRUE(copy.viewId() == 4 && !copy.isEnabled() && copy.tags() == metadata.tags());
}

/// `judged` is exiftool's reading, by group and name.
void expectAgreement(const Tags& tags, const QJsonObject& judged) {
    // A name that exiftool did not report reads as an empty string, and so does an invalid date of
    // ours, so a tag absent on both sides counts as agreement.
    const auto expectText = [&](const QString& ours, const QString& name) {
        EXPECT_EQ(ours, judged[name].toString().trimmed()) << name;
    };
    const auto expectNumber = [&](std::optional<double> ours, const QString& name) {
        // Presence has to match as well as value: a tag found by one side only is a failure.
        // ASSERT leaves just this lambda, so the remaining tags are still compared.
        ASSERT_EQ(ours.has_value(), judged.contains(name)) << name;
        EXPECT_NEAR(ours.value_or(0), judged[name].toVariant().toDouble(), 1e-7) << name;
    };
    expectText(tags.make, "EXIF:Make");
    expectText(tags.model, "EXIF:Model");
    expectText(tags.lensMake, "EXIF:LensMake");
    expectText(tags.lensModel, "EXIF:LensModel");
    expectText(tags.dateTime.toString("yyyy:MM:dd HH:mm:ss"), "EXIF:ModifyDate");
    expectText(tags.dateTimeOriginal.toString("yyyy:MM:dd HH:mm:ss"), "EXIF:DateTimeOriginal");
    expectText(tags.dateTimeDigitized.toString("yyyy:MM:dd HH:mm:ss"), "EXIF:CreateDate");
    expectNumber(tags.width, "File:ImageWidth");
    expectNumber(tags.height, "File:ImageHeight");
    expectNumber(tags.focalLength, "EXIF:FocalLength");
    expectNumber(tags.focalLength35mm, "EXIF:FocalLengthIn35mmFormat");
    expectNumber(tags.latitude, "Composite:GPSLatitude");
    expectNumber(tags.longitude, "Composite:GPSLongitude");
    // The reader prefers the altitude from XMP, so the comparison has to choose its source in the
    // same order.
    expectNumber(tags.altitude, judged.contains("XMP:AbsoluteAltitude") ? "XMP:AbsoluteAltitude" : "EXIF:GPSAltitude");
    expectNumber(tags.relativeAltitude, "XMP:RelativeAltitude");
    // The names are put together from a stem and an ending, as in XMP:GimbalYawDegree. Without a
    // set of angles, none of its three names may appear in exiftool's reading.
    for (const auto& [angles, name] : {std::pair(tags.gimbalAngles, "XMP:Gimbal"), {tags.flightAngles, "XMP:Flight"}}) {
        expectNumber(angles ? std::optional(angles->yaw) : std::nullopt, name + QString("YawDegree"));
        expectNumber(angles ? std::optional(angles->pitch) : std::nullopt, name + QString("PitchDegree"));
        expectNumber(angles ? std::optional(angles->roll) : std::nullopt, name + QString("RollDegree"));
    }
}

TEST(RealPhotographs, AgreeWithExiftoolAndStartNearTheirFocalLength) {
    SKIP_WITHOUT_TEST_DATA();
    // Folder, number of photographs and sensor width in millimetres.
    const std::tuple<QString, int, double> sets[] = {{"beach", 18, 6.17}, {"ranch", 75, 6.2}, {"banana", 16, 23.2}};
    for (const auto& [name, count, sensorWidth] : sets) {
        const auto result = support::runTool(
            "exiftool", {"-json", "-n", "-G", "-a", "-fast2", support::testDataPath(name + "/photos")});
        const QJsonArray photographs = QJsonDocument::fromJson(result.output.toUtf8()).array();
        // Ends the test if exiftool gave no usable list; the loop below would otherwise pass
        // without looking at a single photograph.
        ASSERT_EQ(photographs.size(), count);
        for (const QJsonValue& photograph : photographs) {
            SCOPED_TRACE(photograph["SourceFile"].toString().toStdString());
            const Tags tags = readImageMetadataFromFile(photograph["SourceFile"].toString()).value();
            expectAgreement(tags, photograph.toObject());
            const InitialCamera start = initialCamera(tags);
            EXPECT_TRUE(start.isFocalDetermined);
            // Millimetres over sensor width times the longer side gives pixels: a focal length
            // equal to the sensor width would be as long as the image's longer side. The starting
            // value may differ by 5 percent, since it may come from another source than this
            // formula.
            const double implied = *tags.focalLength / sensorWidth * std::max(tags.width, tags.height);
            EXPECT_NEAR(start.parameters.camera->parameters()[0] / implied, 1, 0.05);
        }
    }
}

} // namespace
