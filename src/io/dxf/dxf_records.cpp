/*
 * Splits DXF text, in which lines of group codes and values alternate, into records and hands them
 * out one at a time. A record ends only where the next group 0 is met, so the parser reads one
 * group ahead and keeps that type for the following call. The code alone decides whether a value
 * is stored as text or as a number, dropped, or noted for the log. Texts stay as raw bytes and are
 * decoded when asked for, by the codec and flag that the parser sets. One record is refilled
 * throughout, so callers copy what they need to keep.
 */
#include "io/dxf/dxf_records.h"

#include "core/log.h"
#include "io/formats/number_text.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextCodec>

#include <unordered_set>

namespace Dxf {
namespace {

// The space that ends each line of the literal matters: without it two names would fuse, as in
// "ENDBLK3DFACE". The list affects only the log, since a record of an unlisted type is still
// returned.
constexpr std::string_view kKeywords =
    "SECTION ENDSEC CLASS TABLE ENDTAB APPID BLOCK_RECORD DIMSTYLE LAYER LTYPE STYLE UCS VIEW VPORT BLOCK ENDBLK "
    "3DFACE 3DSOLID ACAD_PROXY_ENTITY ARC ATTDEF ATTRIB BODY CIRCLE DIMENSION ELLIPSE HATCH HELIX IMAGE INSERT "
    "LEADER LIGHT LINE LWPOLYLINE MESH MLINE MLEADERSTYLE MLEADER MTEXT OLEFRAME OLE2FRAME POINT POLYLINE RAY "
    "REGION SEQEND SHAPE SOLID SPLINE SUN SURFACE TEXT TOLERANCE TRACE UNDERLAY VERTEX VIEWPORT WIPEOUT XLINE "
    "ACAD_PROXY_OBJECT ACDBDICTIONARYWDFLT ACDBPLACEHOLDER DATATABLE DICTIONARY DICTIONARYVAR DIMASSOC FIELD "
    "GEODATA GROUP IDBUFFER IMAGEDEF IMAGEDEF_REACTOR LAYER_INDEX LAYER_FILTER LAYOUT LIGHTLIST MATERIAL MLINESTYLE "
    "OBJECT_PTR PLOTSETTINGS RASTERVARIABLES RENDER RENDERENVIRONMENT MENTALRAYRENDERSETTINGS RENDERGLOBAL "
    "SECTIONMANAGER SPATIAL_INDEX SPATIAL_FILTER SORTENTSTABLE TABLESTYLE UNDERLAYDEFINITION VISUALSTYLE "
    "VBA_PROJECT WIPEOUTVARIABLES XRECORD ACDBSECTIONVIEWSTYLE DMMAPMANAGER CELLSTYLEMAP DMSTYLIZEDENTITIESTABLE "
    "DMMAP DMDEFAULTSTYLE SCALE ACDBDETAILVIEWSTYLE DMSTYLELIBRARY DMSURROGATESTYLESETS DMSTYLECATEGORY "
    "DMBASEELEMENT DMSTYLEREFERENCE EOF ";

// The set is built on the first call. It may hold views because they point into the string
// literal, which lives as long as the program.
bool isKeyword(std::string_view text) {
    static const auto keywords = [] {
        std::unordered_set<std::string_view> set;
        for (io::Words words(kKeywords); !words.atEnd();)
            set.insert(words.next());
        return set;
    }();
    return keywords.contains(text);
}

enum class ValueType { Unknown, Comment, Text, Real, Int16, Int32, Int64 };

ValueType valueTypeOf(int code) {
    using enum ValueType;
    // Each range reaches up to the start of the next.
    static constexpr std::pair<int, ValueType> kRanges[] = {
        {1, Text},    {10, Real},     {60, Int16},   {80, Unknown}, {90, Int32},    {100, Text},    {106, Unknown},
        {110, Real},  {150, Unknown}, {160, Int64},  {170, Int16},  {180, Unknown}, {210, Real},    {240, Unknown},
        {270, Int16}, {290, Int32},   {300, Text},   {370, Int16},  {390, Text},    {400, Int16},   {410, Text},
        {420, Int32}, {430, Text},    {440, Int32},  {460, Real},   {470, Text},    {482, Unknown}, {999, Comment},
        {1000, Text}, {1010, Real},   {1060, Int16}, {1071, Int32}, {1072, Unknown}};
    // The search finds the first range that starts above the code, so the one before it holds the
    // code. For 62 it stops at 80, and the range from 60 gives Int16. The table must stay sorted.
    // Codes below 1 have no range before them and are Unknown.
    const auto* above = std::ranges::upper_bound(kRanges, code, {}, &std::pair<int, ValueType>::first);
    return above == kRanges ? Unknown : above[-1].second;
}

template <class T>
T numberIn(std::string_view line) {
    return io::parseNumber<T>(io::Words(line).rest());
}

// Parses in the type that the code prescribes and only then widens to double. That is exact for 16
// and 32 bits, while a 64-bit integer beyond 2^53 may be rounded.
double numberOfType(ValueType type, std::string_view line) {
    switch (type) {
    case ValueType::Int16:
        return numberIn<std::int16_t>(line);
    case ValueType::Int32:
        return numberIn<std::int32_t>(line);
    case ValueType::Int64:
        return double(numberIn<std::int64_t>(line));
    default:
        return numberIn<double>(line);
    }
}

template <class T>
const T* firstOf(const std::vector<std::pair<int, T>>& groups, int code) {
    const auto found = std::ranges::find(groups, code, &std::pair<int, T>::first);
    return found == groups.end() ? nullptr : &found->second;
}

/// The first release whose texts are UTF-8, whatever the code page says.
constexpr std::string_view kUnicodeRelease = "AC1021";
const char* const kDefaultCodePage = "ANSI_1252";

/// Of a code page as DXF names it: "ANSI_1250", "DOS850", "ISO8859-2", "MACINTOSH" and the like.
const QTextCodec* codecOfCodePage(const QString& codePage) {
    static const QRegularExpression numbered(R"(^(ANSI_|DOS|ISO8859-)(\d+)$)");
    const QString name = codePage.trimmed().toUpper();
    const QRegularExpressionMatch match = numbered.match(name);
    QByteArray qtName = name.toLatin1();
    if (match.hasMatch()) {
        const QString prefix = match.captured(1);
        // Translates to the names Qt knows: "ANSI_1250" becomes "windows-1250", "DOS850" becomes
        // "CP850" and "ISO8859-2" becomes "ISO-8859-2". Names of another form, such as
        // "MACINTOSH", are looked up as they stand, in upper case.
        qtName = (prefix == "ANSI_" ? "windows-" : prefix == "DOS" ? "CP" : "ISO-8859-") + match.captured(2).toLatin1();
    }
    if (const QTextCodec* codec = QTextCodec::codecForName(qtName))
        return codec;
    logNote() << "DXF code page not known:" << codePage;
    return QTextCodec::codecForName("windows-1252");
}

bool isValidUtf8(std::string_view text) {
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(text.data(), int(text.size()), &state);
    // Remaining characters mean that the text ends in the middle of a multi-byte sequence, which
    // the count of invalid ones does not show.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

/// Of a text beyond ASCII. Some programs write UTF-8 whatever their drawing's code page says, and a text in a code page
/// is seldom also valid UTF-8.
bool isUtf8(std::string_view text) {
    // The cast is needed where char is signed: a byte from 0x80 up would be negative there and
    // pass for ASCII.
    return !std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }) &&
           isValidUtf8(text);
}

} // namespace

// Scans once from left to right, and the doubled backslash is tried first, so an escape whose
// backslash is doubled stays literal text. The eight-digit form comes before the short one, or
// "\U+0001f600" would be read as character 1 followed by "f600".
QString unescape(const QString& text) {
    if (!text.contains('\\'))
        return text;
    // Some writers give a character beyond the first plane as eight digits, "\U+0001f600".
    static const QRegularExpression escape(R"(\\\\|\\[Uu]\+((?:000[1-9A-Fa-f]|0010)[0-9A-Fa-f]{4}|[0-9A-Fa-f]{1,4}))");
    QString decoded;
    int copied = 0;
    for (auto matches = escape.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        decoded += text.midRef(copied, match.capturedStart() - copied);
        // An empty capture means that the doubled backslash matched, which yields a single one.
        const uint character = match.capturedLength(1) > 0 ? match.capturedRef(1).toUInt(nullptr, 16) : '\\';
        decoded += QString::fromUcs4(&character, 1);
        copied = match.capturedEnd();
    }
    return decoded + text.mid(copied);
}

std::optional<QString> Record::text(int code) const {
    const std::string* text = firstOf(m_texts, code);
    if (!text)
        return {};
    // With the Unicode flag, the code page serves only texts that are not valid UTF-8; without it,
    // it serves all but the non-ASCII texts that are valid UTF-8. So the lone byte E9 reads as "é"
    // in "ANSI_1252", and the bytes C3 A9 do so under either setting. Escapes are resolved after
    // decoding because in code pages such as Shift-JIS the second byte of a character can equal a
    // backslash.
    const bool inCodePage = m_codec && (m_unicode ? !isValidUtf8(*text) : !isUtf8(*text));
    return unescape(inCodePage ? m_codec->toUnicode(text->data(), int(text->size())) : QString::fromStdString(*text));
}

namespace {
constexpr int kVariableName = 9;
}

std::optional<QString> Record::variable(std::string_view name) const {
    for (auto group = m_texts.begin(); group != m_texts.end(); ++group)
        if (group->first == kVariableName && group->second == name) {
            // The value is the text group right after the name. If another name follows instead,
            // or nothing, the variable has no text value.
            const auto value = std::next(group);
            if (value == m_texts.end() || value->first == kVariableName)
                return {};
            return QString::fromStdString(value->second).trimmed();
        }
    return {};
}

// Numbers and texts are stored apart, so the counts taken at each text tell which numbers lie
// between a name and the next text. If 12 numbers precede "$INSUNITS" and 13 precede the next
// name, the value is the number at index 12. Equal counts mean that the variable has no number. Of
// several, as in a point, the first is returned.
std::optional<double> Record::numberVariable(std::string_view name) const {
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if (m_texts[i].first == kVariableName && m_texts[i].second == name) {
            const std::size_t first = m_numbersBeforeText[i];
            const std::size_t end = i + 1 < m_texts.size() ? m_numbersBeforeText[i + 1] : m_numbers.size();
            return first < end ? std::optional(m_numbers[first].second) : std::nullopt;
        }
    return {};
}

std::optional<double> Record::number(int code) const {
    const double* number = firstOf(m_numbers, code);
    return number ? std::optional(*number) : std::nullopt;
}

std::vector<double> Record::numbers(int code) const {
    std::vector<double> values;
    for (const auto& [ownCode, value] : m_numbers)
        if (ownCode == code)
            values.push_back(value);
    return values;
}

const Record& LinearParser::next() {
    if (m_record.is("EOF"))
        throw DamagedFile("A section is still open at the end of the drawing");
    // Only the first call finds no type waiting, as each later one has it from the read-ahead of
    // the call before.
    const bool atStart = !m_nextType;
    while (!m_nextType)
        readGroup();
    // Numbers or texts before the first group 0 belong to no record. Comments and unknown codes
    // are not stored, so a file may begin with them.
    if (atStart && !(m_record.m_numbers.empty() && m_record.m_texts.empty()))
        reject();

    // Taking the type out also empties the slot, which lets the loop below read on to the next
    // group 0. The codec and the Unicode flag are left alone, as they hold for the whole drawing.
    m_record.m_type = *std::exchange(m_nextType, std::nullopt);
    m_record.m_numbers.clear();
    m_record.m_texts.clear();
    m_record.m_numbersBeforeText.clear();
    if (!isKeyword(m_record.m_type))
        m_unrecognizedEntities.insert(QString::fromStdString(m_record.m_type));
    // Nothing needs to follow "EOF", so looking ahead there would fail with "The drawing has no
    // end".
    if (!m_record.is("EOF"))
        while (!m_nextType)
            readGroup();
    return m_record;
}

LinearParser::LinearParser(const QString& path, Approximator::Proxy& progress) : m_lines(path, progress) {
    m_record.m_codec = m_lines.isMarked() ? nullptr : codecOfCodePage(kDefaultCodePage);
}

void LinearParser::decodeAs(const std::optional<QString>& release, const std::optional<QString>& codePage) {
    // Release names compare as strings because they share the form "AC" and four digits: "AC1015"
    // sorts before "AC1021", "AC1032" after it.
    m_record.m_unicode = release ? release->toStdString() >= kUnicodeRelease : !codePage;
    m_record.m_codec = m_lines.isMarked() ? nullptr : codecOfCodePage(codePage.value_or(kDefaultCodePage));
}

void LinearParser::readGroup() {
    const auto codeLine = m_lines.next();
    if (!codeLine)
        throw DamagedFile("The drawing has no end");
    // Starting from -1, this gives 1 for the first code and 3 for the second, as each group takes
    // two lines.
    m_lineNumber += 2;
    try {
        const int code = numberIn<int>(*codeLine);
        store(code, m_lines.next().value_or(""));
    } catch (const DamagedFile&) {
        reject();
    }
}

// Group 0 is tested first because its value type is Unknown and it would otherwise land among the
// unrecognized keys. The value of an unknown code is not parsed, so its content cannot make the
// drawing fail.
void LinearParser::store(int code, std::string_view value) {
    const ValueType type = valueTypeOf(code);
    if (code == 0)
        m_nextType = value;
    else if (type == ValueType::Text) {
        m_record.m_texts.emplace_back(code, value);
        // Must grow in step with the texts, since the two are read by the same index.
        m_record.m_numbersBeforeText.push_back(m_record.m_numbers.size());
    } else if (type == ValueType::Unknown)
        m_unrecognizedKeys.insert(code);
    else if (type != ValueType::Comment)
        m_record.m_numbers.emplace_back(code, numberOfType(type, value));
}

void LinearParser::reject() const {
    logNote() << "DXF parser failed at line" << m_lineNumber;
    throw DamagedFile("The drawing is malformed");
}

// The sets fill while records are read and hold each name or code once, so the log is complete
// only after the last record.
void LinearParser::logUnrecognized() const {
    if (!m_unrecognizedEntities.isEmpty())
        logNote() << "DXF unrecognized entities:" << m_unrecognizedEntities;
    if (!m_unrecognizedKeys.isEmpty())
        logNote() << "DXF unrecognized keys:" << m_unrecognizedKeys;
}

} // namespace Dxf
