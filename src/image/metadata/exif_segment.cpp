/// The EXIF segment: a TIFF structure of directories, whose entries each have a tag, a type and values.
#include "image/metadata/exif_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// The two zeros belong to the identifier, and the offsets in the TIFF structure count from the
// byte after them.
constexpr std::array<std::uint8_t, 6> kExifIdentifier = {'E', 'x', 'i', 'f', 0, 0};
// Two letters for the byte order, a magic number of two bytes and, at position 4, the offset of
// the first directory in four bytes.
constexpr int kTiffHeaderSize = 8;
constexpr int kTiffMagic = 42;
constexpr int kCountSize = 2;
// An entry is a tag and a type of 2 bytes each, a count of 4 bytes and a value field of 4, which
// therefore starts at byte 8.
constexpr int kEntrySize = 12;
constexpr int kValueFieldOffset = 8;
constexpr int kOffsetSize = 4;
constexpr int kRationalSize = 8;
/// A directory that starts closer to the end than this is taken as absent, not as damaged.
constexpr int kShortestSubdirectory = 10;

enum Type { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSignedByte = 6, kSignedRational = 10 };

// GPS tags are numbered on their own from 1, so those numbers are looked up in the GPS directory
// alone. The two directory tags hold offsets of further directories.
enum Tag {
    kGpsLatitudeRef = 1,
    kGpsLatitude = 2,
    kGpsLongitudeRef = 3,
    kGpsLongitude = 4,
    kGpsAltitudeRef = 5,
    kGpsAltitude = 6,
    kImageWidth = 0x0100,
    kImageLength = 0x0101,
    kMake = 0x010F,
    kModel = 0x0110,
    kDateTime = 0x0132,
    kExifDirectory = 0x8769,
    kGpsDirectory = 0x8825,
    kDateTimeOriginal = 0x9003,
    kDateTimeDigitized = 0x9004,
    kFocalLength = 0x920A,
    kPixelXDimension = 0xA002,
    kPixelYDimension = 0xA003,
    kFocalLengthIn35mmFilm = 0xA405,
    kLensMake = 0xA433,
    kLensModel = 0xA434,
};

/// The bytes from the TIFF header on. Callers check positions with `holds`.
struct Tiff {
    ExifInfo::Bytes bytes;
    bool littleEndian;

    // Adds in 64 bits because offset and size can each fill 32 bits: 0xFFFFFFFF + 8 would wrap to
    // 7 and pass the test.
    bool holds(std::uint64_t position, std::uint64_t size) const { return position + size <= bytes.size(); }

    // Collects the bytes from the most significant down, without a bounds check. In Intel order it
    // starts at the far end: 2A 00 is taken as 00, then 2A, and gives 42.
    std::uint32_t number(std::uint64_t position, int size) const {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes[position + (littleEndian ? size - 1 - i : i)];
        return value;
    }
};

/// Each reading gives nothing when the entry is of another type or its value lies outside the data.
class Entry {
public:
    // Keeps a reference, so `tiff` must outlive the entry. All 12 bytes from `position` must lie
    // within the data; `Directory::at` checks that for the whole table.
    Entry(const Tiff& tiff, std::uint64_t position) : m_tiff(tiff), m_position(position) {}

    int tag() const { return int(m_tiff.number(m_position, 2)); }
    // The raw value field, whatever the type; it is a position only for entries whose values do
    // not fit into four bytes, and for the directory tags.
    std::uint32_t offset() const { return m_tiff.number(valueField(), kOffsetSize); }

    std::optional<std::uint8_t> firstByte() const {
        if (type() != kByte && type() != kAscii && type() != kSignedByte)
            return {};
        return m_tiff.bytes[valueField()];
    }

    // A short fills the first two bytes of the field in either byte order. Reading all four in
    // Motorola order would turn 00 64 00 00 into 6553600 instead of 100.
    std::optional<std::uint32_t> integer() const {
        if (type() != kShort && type() != kLong)
            return {};
        return m_tiff.number(valueField(), type() == kShort ? 2 : 4);
    }

    // The values are pairs of numerator and denominator, 8 bytes each: with offset 200, index 2 is
    // read from 216. `index` is not compared with the count, which is left to the caller.
    std::optional<double> rational(int index = 0) const {
        const std::uint64_t position = std::uint64_t(offset()) + index * kRationalSize;
        if ((type() != kRational && type() != kSignedRational) || !m_tiff.holds(position, kRationalSize))
            return {};
        const auto term = [&](std::uint64_t at) {
            // The same bits differ by type: FFFFFFFF is -1 in a signed rational and 4294967295 in
            // an unsigned one.
            const std::uint32_t bits = m_tiff.number(at, 4);
            return type() == kSignedRational ? double(std::int32_t(bits)) : double(bits);
        };
        const double denominator = term(position + 4);
        // A denominator of 0 gives the value 0, not nothing, so such an entry still sets its
        // target.
        return denominator == 0 ? 0 : term(position) / denominator;
    }

    std::optional<double> shortOrRational() const {
        return type() == kShort ? std::optional<double>(integer()) : rational();
    }

    /// From degrees, minutes and seconds.
    std::optional<double> angle() const {
        // The three values lie one after another and share a type, so if the last can be read, the
        // first two can as well and are dereferenced without a test. 46/1, 30/1 and 1800/100 give
        // 46 + 0.5 + 0.005 = 46.505.
        if (count() != 3 || !rational(2))
            return {};
        return *rational(0) + *rational(1) / 60 + *rational(2) / 3600;
    }

    std::optional<std::string> text() const {
        // Up to four characters stand in the value field itself; for a longer text the field holds
        // its offset.
        const std::uint64_t position = count() <= kOffsetSize ? valueField() : offset();
        if (type() != kAscii || !m_tiff.holds(position, count()))
            return {};
        const auto characters = m_tiff.bytes.subspan(position, count());
        std::string text(characters.begin(), characters.end());
        // Drops the terminator and any padding zeros. For an empty text, or one of zeros only,
        // `find_last_not_of` gives `npos`, which wraps to 0 here, so everything is erased.
        text.erase(text.find_last_not_of('\0') + 1);
        return text;
    }

private:
    int type() const { return int(m_tiff.number(m_position + 2, 2)); }
    std::uint32_t count() const { return m_tiff.number(m_position + 4, 4); }
    std::uint64_t valueField() const { return m_position + kValueFieldOffset; }

    const Tiff& m_tiff;
    std::uint64_t m_position;
};

// A table of entries, none of whose values has been checked yet. The entries refer to the `Tiff`
// that was passed to `at`, so a directory must not outlive it.
class Directory {
public:
    /// Nothing when it does not fit into the data.
    static std::optional<Directory> at(const Tiff& tiff, std::uint64_t position) {
        if (!tiff.holds(position, kCountSize))
            return {};
        const std::uint64_t count = tiff.number(position, kCountSize);
        // The four bytes after the last entry, the link to a next directory, must be there too,
        // though nothing follows it. Three entries thus need 2 + 36 + 4 = 42 bytes. Once this
        // holds, the entries can read their own fields unchecked.
        if (!tiff.holds(position, kCountSize + count * kEntrySize + kOffsetSize))
            return {};
        Directory directory;
        for (std::uint64_t i = 0; i < count; ++i)
            directory.m_entries.emplace_back(tiff, position + kCountSize + i * kEntrySize);
        return directory;
    }

    /// Sets `target` from every entry with `tag` of which `reading` makes a value.
    template <class Reading, class Target>
    void read(Tag tag, Reading reading, Target& target) const {
        // With duplicate tags the last usable entry wins; one that cannot be read leaves the
        // earlier value alone. `std::optional(...)` wraps a plain result, as from `offset`, and
        // leaves one that is already optional as it is.
        for (const Entry& entry : m_entries)
            if (entry.tag() == tag)
                if (const auto value = std::optional(std::invoke(reading, entry)))
                    target = *value;
    }

private:
    std::vector<Entry> m_entries;
};

// A pointer to `Entry::rational` would lose the default argument, so `read` could not invoke it
// with the entry alone.
std::optional<double> firstRational(const Entry& entry) {
    return entry.rational();
}

// Must run before `readPhotoTags`, whose pixel dimensions and 35 mm focal length replace the ones
// set here.
void readImageTags(const Directory& directory, ExifInfo& info) {
    directory.read(kImageWidth, &Entry::integer, info.imageWidth);
    directory.read(kImageLength, &Entry::integer, info.imageHeight);
    directory.read(kMake, &Entry::text, info.make);
    directory.read(kModel, &Entry::text, info.model);
    directory.read(kDateTime, &Entry::text, info.dateTime);
    directory.read(kFocalLengthIn35mmFilm, &Entry::shortOrRational, info.focalLength35mm);
}

void readPhotoTags(const Directory& directory, ExifInfo& info) {
    directory.read(kDateTimeOriginal, &Entry::text, info.dateTimeOriginal);
    directory.read(kDateTimeDigitized, &Entry::text, info.dateTimeDigitized);
    directory.read(kLensMake, &Entry::text, info.lensMake);
    directory.read(kLensModel, &Entry::text, info.lensModel);
    directory.read(kFocalLength, firstRational, info.focalLength);
    directory.read(kFocalLengthIn35mmFilm, &Entry::shortOrRational, info.focalLength35mm);
    directory.read(kPixelXDimension, &Entry::integer, info.imageWidth);
    directory.read(kPixelYDimension, &Entry::integer, info.imageHeight);
}

void readGpsTags(const Directory& directory, ExifInfo& info) {
    // Reads the magnitude and its reference apart, since their order in the directory is not
    // relied on, and joins them afterwards. 33.5 with 'S' becomes -33.5; without a reference the
    // value stays positive, and without a magnitude the target is untouched.
    const auto readSigned = [&](Tag tag, auto reading, Tag referenceTag, int negative, std::optional<double>& target) {
        std::optional<double> magnitude;
        int reference = 0;
        directory.read(tag, reading, magnitude);
        directory.read(referenceTag, &Entry::firstByte, reference);
        if (magnitude)
            target = reference == negative ? -*magnitude : *magnitude;
    };
    readSigned(kGpsLatitude, &Entry::angle, kGpsLatitudeRef, 'S', info.latitude);
    readSigned(kGpsLongitude, &Entry::angle, kGpsLongitudeRef, 'W', info.longitude);
    // The altitude's reference is the number 1 for below sea level, not a letter.
    readSigned(kGpsAltitude, firstRational, kGpsAltitudeRef, 1, info.altitude);
}

/// False when the directory is there and damaged.
bool readSubdirectory(const Tiff& tiff, const Directory& parent, Tag tag, void (*readTags)(const Directory&, ExifInfo&),
                      ExifInfo& info) {
    std::optional<std::uint32_t> position;
    parent.read(tag, &Entry::offset, position);
    if (!position || !tiff.holds(*position, kShortestSubdirectory))
        return true;
    const auto directory = Directory::at(tiff, *position);
    // What was read from a sound directory is stored at once, so it stays even if a later
    // directory turns out damaged.
    if (directory)
        readTags(*directory, info);
    return directory.has_value();
}

} // namespace

ExifResult ExifInfo::parseExifSegment(Bytes payload) {
    if (payload.size() < kExifIdentifier.size() ||
        !std::ranges::equal(payload.first(kExifIdentifier.size()), kExifIdentifier))
        return ExifResult::NoExif;
    const Bytes bytes = payload.subspan(kExifIdentifier.size());
    if (bytes.size() < kTiffHeaderSize)
        return ExifResult::Corrupt;
    if (bytes[0] != bytes[1] || (bytes[0] != 'I' && bytes[0] != 'M'))
        return ExifResult::UnknownByteOrder;
    byteOrderIntel = bytes[0] == 'I';

    const Tiff tiff{bytes, byteOrderIntel};
    // The header's eight bytes are known to be there, so both numbers can be read; `at` checks the
    // offset before it is followed.
    const auto first = Directory::at(tiff, tiff.number(4, kOffsetSize));
    if (tiff.number(2, 2) != kTiffMagic || !first)
        return ExifResult::Corrupt;
    readImageTags(*first, *this);
    // `&&` stops at the first damaged directory: when the photo tags are damaged, the GPS tags are
    // not read, but the image tags are kept.
    const bool sound = readSubdirectory(tiff, *first, kExifDirectory, readPhotoTags, *this) &&
                       readSubdirectory(tiff, *first, kGpsDirectory, readGpsTags, *this);
    return sound ? ExifResult::Success : ExifResult::Corrupt;
}
