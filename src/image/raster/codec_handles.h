/// Owning handles on the JPEG and PNG codecs, for images that are read or written row by row, from the top.
///
/// Whatever goes wrong inside a codec ends in a `CodecError`, after which the handle is only good for destruction.
/// A handle neither owns nor closes its file.
#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

class CodecError : public std::runtime_error {
public:
    /// `errorNumber` is the system's reason (an `errno`) where the file refused a write; 0 otherwise.
    explicit CodecError(const std::string& message, int errorNumber = 0)
        : std::runtime_error(message), m_errorNumber(errorNumber) {}

    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

class JpegReader {
public:
    /// How the rows of a colour image come: three bytes a pixel, or four with an opaque alpha of 255 after them, the
    /// same colours either way. Grey images and those of four inks come as they are.
    enum class Colors { Rgb, RgbOpaque };

    /// Both read the header. Data that ends early is an error when the missing rows are read.
    explicit JpegReader(const QByteArray& bytes, Colors colors = Colors::Rgb);
    explicit JpegReader(std::FILE* file);
    ~JpegReader();

    QSize size() const;
    /// Whether rows come as red, green and blue, with or without alpha; otherwise they are grey or of four inks.
    bool isRgb() const;
    int channelCount() const;

    /// `row` has room for `size().width() * channelCount()` bytes.
    void readRow(std::uint8_t* row);
    /// Passes over the next `rows` rows, at about half the cost of reading them: the rows read after them are the same
    /// as if all had been read.
    void skipRows(int rows);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

class JpegWriter {
public:
    static constexpr int kLongestSide = 65500;
    static constexpr int kDefaultQuality = 75;

    /// Begins a baseline file whose rows are red, green and blue. Its header gives `dotsPerInch` where that is not
    /// empty, else no resolution, only the pixels' aspect of 1:1.
    JpegWriter(std::FILE* file, QSize size, int quality = kDefaultQuality, QSize dotsPerInch = {});
    ~JpegWriter();

    void writeRow(const std::uint8_t* row);
    /// Completes and flushes the file after the last row.
    void finish();

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

class PngReader {
public:
    /// Both read the header.
    explicit PngReader(const QByteArray& bytes);
    explicit PngReader(std::FILE* file);
    ~PngReader();

    QSize size() const;
    /// Whether the file holds one byte of grey a pixel.
    bool isGrey8() const;
    /// Before the first row: has any kind of file come as 8-bit red, green, blue and alpha.
    void expandToRgba();

    /// Rows come as they are stored unless they were expanded. An interlaced file is held in memory whole.
    void readRow(std::uint8_t* row);
    /// Checks the rest of the file after the last row.
    void finish();

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

class PngWriter {
public:
    /// Begins a file whose rows are 8-bit red, green, blue and, if asked for, alpha. `compressionLevel` is 0 to 9. At
    /// 0 and 1 each row is filtered by its left neighbours only, which costs a fifth of finding the best filter.
    /// `dotsPerMetre` goes into the header where that is not empty.
    PngWriter(std::FILE* file, QSize size, bool withAlpha, int compressionLevel, QSize dotsPerMetre = {});
    /// The same for rows of one byte of grey, with `dotsPerMetre` in the header where that is not empty.
    static PngWriter grey(std::FILE* file, QSize size, int compressionLevel, QSize dotsPerMetre = {});
    ~PngWriter();

    void writeRow(const std::uint8_t* row);
    /// Completes and flushes the file after the last row.
    void finish();

private:
    enum class Pixels { Grey, Rgb, Rgba };
    PngWriter(std::FILE* file, QSize size, Pixels pixels, int compressionLevel, QSize dotsPerMetre);

    struct Private;
    std::unique_ptr<Private> m_private;
};
