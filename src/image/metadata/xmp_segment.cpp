/// The XMP segment: RDF/XML whose properties are attributes or child elements of a description.
#include "image/metadata/exif_reader.h"

#include <QByteArray>
#include <QList>

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

using tinyxml2::XMLElement;

/// Also what an XMP segment begins with.
constexpr std::string_view kBasicNamespace = "http://ns.adobe.com/xap/1.0/";
constexpr std::string_view kExifNamespace = "http://ns.adobe.com/exif/1.0/";
constexpr const char* kDescription = "rdf:Description";

// Ties a property's name, without its prefix, to the field that receives its number.
struct Property {
    const char* name;
    std::optional<double> ExifInfo::*field;
};

/// Of two names for one field, the later wins. "GpsLongtitude" is how the drones spell it.
constexpr Property kDroneProperties[] = {
    {"AbsoluteAltitude", &ExifInfo::altitude},
    {"RelativeAltitude", &ExifInfo::relativeAltitude},
    {"Latitude", &ExifInfo::latitude},
    {"GpsLatitude", &ExifInfo::latitude},
    {"Longitude", &ExifInfo::longitude},
    {"GpsLongtitude", &ExifInfo::longitude},
    {"FlightRollDegree", &ExifInfo::flightRoll},
    {"FlightPitchDegree", &ExifInfo::flightPitch},
    {"FlightYawDegree", &ExifInfo::flightYaw},
    {"GimbalRollDegree", &ExifInfo::gimbalRoll},
    {"GimbalPitchDegree", &ExifInfo::gimbalPitch},
    {"GimbalYawDegree", &ExifInfo::gimbalYaw},
    {"RtkStdLat", &ExifInfo::rtkStdLat},
    {"RtkStdLon", &ExifInfo::rtkStdLon},
    {"RtkStdHgt", &ExifInfo::rtkStdHgt},
    {"CalibratedFocalLength", &ExifInfo::calibrationFocalLength},
    {"CalibratedOpticalCenterX", &ExifInfo::calibrationOpticalCenterX},
    {"CalibratedOpticalCenterY", &ExifInfo::calibrationOpticalCenterY},
};

// "GPSXYAccuracy" stands here twice because its one horizontal figure fills both the latitude and
// the longitude deviation.
constexpr Property kCameraProperties[] = {
    {"Roll", &ExifInfo::flightRoll},         {"Pitch", &ExifInfo::flightPitch},
    {"Yaw", &ExifInfo::flightYaw},           {"GPSXYAccuracy", &ExifInfo::rtkStdLat},
    {"GPSXYAccuracy", &ExifInfo::rtkStdLon}, {"GPSZAccuracy", &ExifInfo::rtkStdHgt},
};

constexpr Property kBasicProperties[] = {
    {"GPSAltitude", &ExifInfo::altitude},
    {"CameraYaw", &ExifInfo::gimbalYaw},
    {"CameraPitch", &ExifInfo::gimbalPitch},
    {"CameraRoll", &ExifInfo::gimbalRoll},
};

// These values carry a direction letter and are parsed by `degreesAndMinutes`, not by `decimal`.
constexpr Property kExifProperties[] = {
    {"GPSLatitude", &ExifInfo::latitude},
    {"GPSLongitude", &ExifInfo::longitude},
};

/// Each ends in its colon.
struct Prefixes {
    // The defaults hold for each namespace that the description does not declare.
    std::string exif = "exif:";
    std::string basic = "xmp:";
    std::string drone = "drone-dji:";
    std::string camera = "Camera:";
};

// A file may bind any prefix to a namespace, so the URI decides: `xmlns:foo` with the EXIF
// namespace makes the prefix "foo:". The drone and camera URIs are matched by their endings,
// whatever comes before. Only the attributes of this one element are searched.
Prefixes declaredPrefixes(const XMLElement& description) {
    constexpr std::string_view declaration = "xmlns:";
    Prefixes prefixes;
    for (const auto* attribute = description.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        const std::string_view uri = attribute->Value();
        if (!name.starts_with(declaration))
            continue;
        const std::string prefix = std::string(name.substr(declaration.size())) + ':';
        if (uri == kExifNamespace)
            prefixes.exif = prefix;
        else if (uri == kBasicNamespace)
            prefixes.basic = prefix;
        else if (uri.ends_with("/drone-dji/1.0/"))
            prefixes.drone = prefix;
        else if (uri.ends_with("/camera/1.0"))
            prefixes.camera = prefix;
    }
    return prefixes;
}

/// Takes a leading plus sign, and a decimal point in every locale.
std::optional<double> decimal(const QByteArray& text) {
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// From a text such as "46,30.5N".
std::optional<double> degreesAndMinutes(const QByteArray& text) {
    // Upper case lets "46,30.5n" count as well. A form with seconds, such as "46,30,18N", has
    // three parts and gives nothing.
    const QList<QByteArray> parts = text.trimmed().toUpper().split(',');
    // The test for an empty second part must come before `back()`, which needs at least one
    // character.
    if (parts.size() != 2 || parts[1].isEmpty())
        return {};
    const char direction = parts[1].back();
    const auto degrees = decimal(parts[0]);
    const auto minutes = decimal(parts[1].chopped(1));
    if (!degrees || !minutes || !QByteArray("NSEW").contains(direction))
        return {};
    // "46,30.5N" gives 46 + 30.5 / 60, about 46.5083; with S or W the whole sum is negated, not
    // just the degrees.
    return (*degrees + *minutes / 60) * (direction == 'S' || direction == 'W' ? -1 : 1);
}

/// The two ways to state a property. Both give null for one that is absent.
const char* attributeText(const XMLElement& description, const std::string& name) {
    return description.Attribute(name.c_str());
}

const char* elementText(const XMLElement& description, const std::string& name) {
    const XMLElement* element = description.FirstChildElement(name.c_str());
    return element ? element->GetText() : nullptr;
}

// `textOf` selects attributes or child elements, and `parse` the form of the number. An absent
// property arrives as a null pointer, becomes an empty `QByteArray` and fails to parse, so its
// field keeps the value it had.
void readProperties(const XMLElement& description, decltype(elementText) textOf, const std::string& prefix,
                    std::span<const Property> properties, ExifInfo& info, decltype(decimal) parse = decimal) {
    for (const Property& property : properties)
        if (const auto value = parse(textOf(description, prefix + property.name)))
            info.*property.field = value;
}

// The order of the calls sets the precedence, as each value found replaces an earlier one:
// attributes come before elements, and the first description before its siblings. The prefixes of
// the first description serve for all of them.
void readDescriptions(const XMLElement& first, ExifInfo& info) {
    const Prefixes prefixes = declaredPrefixes(first);
    readProperties(first, attributeText, prefixes.drone, kDroneProperties, info);
    if (const char* data = attributeText(first, prefixes.drone + "DewarpData"))
        info.dewarpData = data;
    if (const char* flag = attributeText(first, prefixes.drone + "DewarpFlag"))
        info.dewarpFlag = flag;
    readProperties(first, attributeText, prefixes.camera, kCameraProperties, info);
    readProperties(first, elementText, prefixes.camera, kCameraProperties, info);
    // Runs before the loop below, so an altitude or gimbal angle in a drone element replaces the
    // one from here.
    readProperties(first, elementText, prefixes.basic, kBasicProperties, info);

    // Starts with the first description itself, whose elements have not been searched for drone
    // and EXIF properties yet. Camera and basic properties are not looked for in the siblings.
    for (const XMLElement* next = &first; next; next = next->NextSiblingElement(kDescription)) {
        readProperties(*next, elementText, prefixes.drone, kDroneProperties, info);
        readProperties(*next, elementText, prefixes.exif, kExifProperties, info, degreesAndMinutes);
    }
}

const XMLElement* findDescription(const tinyxml2::XMLDocument& document) {
    for (const char* root : {"x:xmpmeta", "xmp:xmpmeta"}) {
        // The handle carries a null through the chain, so a missing root or `rdf:RDF` ends in a
        // null element and the next root name is tried.
        const auto rdf = tinyxml2::XMLConstHandle(document).FirstChildElement(root).FirstChildElement("rdf:RDF");
        if (const XMLElement* description = rdf.FirstChildElement(kDescription).ToElement())
            return description;
    }
    return document.FirstChildElement("rdf:RDF");
}

/// Cameras leave stray bytes in their packets, and nothing that we read needs more than ASCII.
std::string printableXml(std::string_view packet) {
    // Cuts off the packet's trailer and what follows it. If there is none, `find` gives `npos` and
    // the whole packet is taken.
    std::string xml(packet.substr(0, packet.find("<?xpacket end=")));
    // A line break may be all that separates two attributes.
    std::ranges::replace_if(
        xml, [](char character) { return character == '\n' || character == '\r' || character == '\t'; }, ' ');
    // Must come after the replacement: it deletes control characters, so a line break still in
    // place would vanish and leave `a="1"b="2"`, which is not well-formed. Of a UTF-8 text, the
    // multi-byte characters disappear and the ASCII around them stays.
    std::erase_if(xml, [](unsigned char byte) { return byte < 32 || byte > 127; });
    return xml;
}

} // namespace

ExifResult ExifInfo::parseXmpSegment(Bytes payload) {
    std::string_view packet(reinterpret_cast<const char*>(payload.data()), payload.size());
    if (!packet.starts_with(kBasicNamespace))
        return ExifResult::NoXmp;
    packet.remove_prefix(kBasicNamespace.size());
    if (packet.empty())
        return ExifResult::Corrupt;
    // The zero after the namespace is optional. Where it is present, the rest must be longer than
    // the namespace text, 28 characters, or the segment counts as corrupt.
    if (packet.front() == '\0') {
        packet.remove_prefix(1);
        if (packet.size() <= kBasicNamespace.size())
            return ExifResult::Corrupt;
    }

    // Owns every element and text found below, so it must live until `readDescriptions` has copied
    // them into numbers and strings.
    tinyxml2::XMLDocument document;
    // XML that does not parse, or has no description, leaves the fields unchanged and is still a
    // success.
    if (document.Parse(printableXml(packet).c_str()) == tinyxml2::XML_SUCCESS)
        if (const XMLElement* description = findDescription(document))
            readDescriptions(*description, *this);
    return ExifResult::Success;
}
