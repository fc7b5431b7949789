/// The adaptive arithmetic coder under LAZ. Every constant here is part of the file format.
///
/// `Encoder` and `Decoder` have the same operations: each takes the value to write, which a decoder ignores, and
/// returns the value that is in the stream. A model of a field is therefore written once, as a template over the
/// coder, and its two directions cannot drift apart.
#pragma once

#include "io/binary/random_access_file.h"

#include <memory>
#include <span>

namespace laz {

class BitModel {
public:
    static constexpr int kPrecision = 13;

    std::uint32_t zeroProbability() const { return m_zeroProbability; }

    void count(std::uint32_t bit) {
        m_zeros += bit == 0;
        if (--m_untilUpdate == 0)
            update();
    }

private:
    void update();

    std::uint32_t m_zeros = 1;
    std::uint32_t m_total = 2;
    std::uint32_t m_zeroProbability = 1 << (kPrecision - 1);
    std::uint32_t m_cycle = 4;
    std::uint32_t m_untilUpdate = 4;
};

class SymbolModel {
public:
    static constexpr int kPrecision = 15;

    explicit SymbolModel(std::uint32_t symbols);

    bool isLast(std::uint32_t symbol) const { return symbol + 1 == m_counts.size(); }
    /// The summed probability of the symbols before this one.
    std::uint32_t start(std::uint32_t symbol) const { return m_starts[symbol]; }

    std::uint32_t symbolAt(std::uint32_t position) const {
        position = std::min(position, (1u << kPrecision) - 1);
        std::uint32_t symbol = m_shortcuts[position >> m_shortcutShift];
        while (m_starts[symbol + 1] <= position)
            ++symbol;
        return symbol;
    }

    void count(std::uint32_t symbol) {
        ++m_counts[symbol];
        if (--m_untilUpdate == 0)
            update();
    }

private:
    void update();

    std::vector<std::uint32_t> m_counts;
    /// With one more entry, which is the whole range.
    std::vector<std::uint16_t> m_starts;
    /// The first symbol in each of the equal slices of the range.
    std::vector<std::uint16_t> m_shortcuts;
    int m_shortcutShift;
    std::uint32_t m_total = 0;
    std::uint32_t m_cycle;
    std::uint32_t m_untilUpdate = 0;
};

/// One model for each context, made when first used: most contexts never occur.
class ContextModels {
public:
    ContextModels(std::size_t contexts, std::uint32_t symbols) : m_models(contexts), m_symbols(symbols) {}

    SymbolModel& operator[](std::size_t context) {
        if (!m_models[context])
            m_models[context] = std::make_unique<SymbolModel>(m_symbols);
        return *m_models[context];
    }

private:
    std::vector<std::unique_ptr<SymbolModel>> m_models;
    std::uint32_t m_symbols;
};

constexpr std::uint32_t kShortestInterval = 1 << 24;
/// Wider raw values are coded as their low 16 bits and the rest.
constexpr int kMostRawBits = 19;

class Encoder {
public:
    static constexpr bool kWrites = true;

    /// Appends to `output`.
    explicit Encoder(io::Bytes& output) : m_output(output) {}

    std::uint32_t bit(BitModel& model, std::uint32_t value) {
        const std::uint32_t split = model.zeroProbability() * (m_length >> BitModel::kPrecision);
        value ? narrow(split, m_length - split) : narrow(0, split);
        model.count(value);
        return value;
    }

    std::uint32_t symbol(SymbolModel& model, std::uint32_t value) {
        const std::uint32_t unit = m_length >> SymbolModel::kPrecision;
        const std::uint32_t start = model.start(value) * unit;
        narrow(start, (model.isLast(value) ? m_length : model.start(value + 1) * unit) - start);
        model.count(value);
        return value;
    }

    /// The low `count` bits, without a model.
    std::uint32_t raw(int count, std::uint32_t value) {
        if (count > kMostRawBits) {
            const std::uint32_t low = raw(16, value);
            return raw(count - 16, value >> 16) << 16 | low;
        }
        value &= (1u << count) - 1;
        narrow(value * (m_length >> count), m_length >> count);
        return value;
    }

    /// Must follow the last value.
    void finish();

private:
    void narrow(std::uint32_t start, std::uint32_t length) {
        m_base += start;
        if (m_base < start)
            for (auto byte = m_output.rbegin(); ++*byte == 0;)
                ++byte;
        for (m_length = length; m_length < kShortestInterval; m_length <<= 8, m_base <<= 8)
            m_output.push_back(m_base >> 24);
    }

    io::Bytes& m_output;
    std::uint32_t m_base = 0;
    std::uint32_t m_length = ~0u;
};

/// Throws `DamagedFile` when asked for more than the input holds.
class Decoder {
public:
    static constexpr bool kWrites = false;

    explicit Decoder(std::span<const std::uint8_t> input);

    std::uint32_t bit(BitModel& model, std::uint32_t = 0) {
        const std::uint32_t split = model.zeroProbability() * (m_length >> BitModel::kPrecision);
        const std::uint32_t value = m_value >= split;
        value ? narrow(split, m_length - split) : narrow(0, split);
        model.count(value);
        return value;
    }

    std::uint32_t symbol(SymbolModel& model, std::uint32_t = 0) {
        const std::uint32_t unit = m_length >> SymbolModel::kPrecision;
        const std::uint32_t value = model.symbolAt(m_value / unit);
        const std::uint32_t start = model.start(value) * unit;
        narrow(start, (model.isLast(value) ? m_length : model.start(value + 1) * unit) - start);
        model.count(value);
        return value;
    }

    std::uint32_t raw(int count, std::uint32_t = 0) {
        if (count > kMostRawBits) {
            const std::uint16_t low = raw(16);
            return raw(count - 16) << 16 | low;
        }
        const std::uint32_t unit = m_length >> count;
        const std::uint32_t value = m_value / unit;
        narrow(value * unit, unit);
        return value;
    }

private:
    void narrow(std::uint32_t start, std::uint32_t length) {
        m_value -= start;
        for (m_length = length; m_length < kShortestInterval; m_length <<= 8)
            shiftByteIn();
    }

    void shiftByteIn() {
        if (m_input.empty())
            throw DamagedFile("A compressed stream ends early");
        m_value = m_value << 8 | m_input.front();
        m_input = m_input.subspan(1);
    }

    std::span<const std::uint8_t> m_input;
    std::uint32_t m_value = 0;
    std::uint32_t m_length = ~0u;
};

} // namespace laz
