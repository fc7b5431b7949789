/// How LAZ predicts the fields that its two schemes have in common. Each `code` takes an `Encoder` or a `Decoder` and
/// follows their convention: the value goes in, and the value in the stream comes out. Arithmetic is unsigned
/// throughout, because the format relies on wrapping.
#pragma once

#include "io/las/laz/arithmetic_coder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace laz {

/// A byte as its difference from a prediction.
std::uint8_t codeByte(auto& coder, SymbolModel& model, std::uint8_t predicted, std::uint8_t value) {
    return predicted + coder.symbol(model, std::uint8_t(value - predicted));
}

/// An integer of 16 or 32 bits as its difference from a prediction: first how many bits the difference has, then those.
class IntegerModel {
public:
    IntegerModel(int bits, int contexts) : m_spareBits(32 - bits), m_widths(contexts, bits + 1), m_highBits(bits + 1) {}

    std::uint32_t code(auto& coder, std::uint32_t predicted, std::uint32_t value, int context = 0) {
        const std::int32_t difference = std::int32_t((value - predicted) << m_spareBits) >> m_spareBits;
        return (predicted + codeDifference(coder, difference, context)) << m_spareBits >> m_spareBits;
    }

    /// The width of the last difference, which tells its neighbours how rough the data is.
    int lastWidth() const { return m_width; }

private:
    static constexpr int kModelledBits = 8;

    std::uint32_t codeDifference(auto& coder, std::int32_t difference, int context) {
        const std::uint32_t bits = difference;
        m_width = coder.symbol(m_widths[context], std::bit_width(difference > 0 ? bits - 1 : -bits));
        if (m_width == 0)
            return coder.bit(m_zeroOrOne, bits);
        if (m_width == 32)
            return 1u << 31;

        // The differences of one width, negative and positive, are numbered from 0 to `largest`.
        const std::uint32_t largest = (1u << m_width) - 1;
        std::uint32_t number = difference > 0 ? bits - 1 : bits + largest;
        const int rawBits = std::max(m_width - kModelledBits, 0);
        auto& model = m_highBits[m_width];
        if (!model)
            model = std::make_unique<SymbolModel>(1 << (m_width - rawBits));
        const std::uint32_t high = coder.symbol(*model, number >> rawBits);
        number = rawBits ? high << rawBits | coder.raw(rawBits, number) : high;
        return number > largest / 2 ? number + 1 : number - largest;
    }

    int m_spareBits;
    int m_width = 0;
    ContextModels m_widths;
    BitModel m_zeroOrOne;
    std::vector<std::unique_ptr<SymbolModel>> m_highBits;
};

/// Close to the median of the last five values: a new value pushes out the largest or the smallest, in turns.
class RunningMedian {
public:
    std::int32_t median() const { return m_sorted[2]; }

    void add(std::int32_t value) {
        const std::int32_t middle = median();
        int at = m_dropLargest ? 4 : 0;
        for (; at > 0 && value < m_sorted[at - 1]; --at)
            m_sorted[at] = m_sorted[at - 1];
        for (; !m_dropLargest && at < 4 && value > m_sorted[at + 1]; ++at)
            m_sorted[at] = m_sorted[at + 1];
        m_sorted[at] = value;
        m_dropLargest = m_dropLargest ? value < middle : value <= middle;
    }

private:
    std::array<std::int32_t, 5> m_sorted{};
    bool m_dropLargest = true;
};

/// x and y by the usual step among like returns, z by the last height at the same depth within a pulse.
class PositionModel {
public:
    using Position = std::array<std::int32_t, 3>;

    explicit PositionModel(std::int32_t firstHeight) { m_heights.fill(firstHeight); }

    /// Moves `last` to `position`. `kind` is below 16.
    void codePlan(auto& coder, Position& last, const Position& position, int kind, bool singleReturn) {
        for (const int axis : {0, 1}) {
            RunningMedian& usual = m_usualSteps[kind][axis];
            const int context = singleReturn + (axis == 0 ? 0 : std::min(m_steps[0].lastWidth() & ~1, 20));
            const std::uint32_t from = last[axis];
            const std::uint32_t step = m_steps[axis].code(coder, usual.median(), position[axis] - from, context);
            usual.add(step);
            last[axis] = from + step;
        }
    }

    std::int32_t codeHeight(auto& coder, std::int32_t height, int returnNumber, int returnCount) {
        const int roughness = (m_steps[0].lastWidth() + m_steps[1].lastWidth()) / 2;
        std::int32_t& last = m_heights[std::min(std::abs(returnCount - returnNumber), 7)];
        return last = m_height.code(coder, last, height, (returnCount == 1) + std::min(roughness & ~1, 18));
    }

private:
    std::array<IntegerModel, 2> m_steps{IntegerModel(32, 2), IntegerModel(32, 22)};
    IntegerModel m_height{32, 20};
    std::array<std::array<RunningMedian, 2>, 16> m_usualSteps;
    std::array<std::int32_t, 8> m_heights;
};

/// Colours byte by byte; green and blue are expected to change as red did.
class ColorModel {
public:
    /// Red, green and blue, each as its low and its high byte.
    using Color = std::array<std::uint8_t, 6>;

    Color code(auto& coder, const Color& last, const Color& color) {
        const std::uint32_t changes = coder.symbol(m_changes, changesBetween(last, color));
        Color result;
        const auto codeChannel = [&](int byte, int expectedChange) {
            const int predicted = std::clamp(last[byte] + expectedChange, 0, 255);
            result[byte] = changes >> byte & 1 ? codeByte(coder, m_bytes[byte], predicted, color[byte]) : last[byte];
            return result[byte] - last[byte];
        };
        const int redChanges[] = {codeChannel(0, 0), codeChannel(1, 0)};
        for (const int half : {0, 1}) {
            if (changes & kNotGrey)
                codeChannel(4 + half, (redChanges[half] + codeChannel(2 + half, redChanges[half])) / 2);
            else
                result[4 + half] = result[2 + half] = result[half];
        }
        return result;
    }

private:
    static constexpr std::uint32_t kNotGrey = 64;

    static std::uint32_t changesBetween(const Color& last, const Color& color) {
        std::uint32_t changes = 0;
        for (int byte = 0; byte < 6; ++byte)
            changes |= (color[byte] != last[byte]) << byte | (color[byte] != color[byte % 2] ? kNotGrey : 0);
        return changes;
    }

    SymbolModel m_changes{128};
    ContextModels m_bytes{6, 256};
};

/// GPS times, as the bits of their doubles. Up to four interleaved sequences are followed, each with its usual step;
/// a time is announced as a multiple of that step, a switch of sequence, or the start of a new one.
class TimeModel {
public:
    /// The layered scheme says elsewhere that a time repeats, and has no symbol for it here.
    TimeModel(std::uint64_t firstTime, bool codesRepeats)
        : m_repeatSymbols(codesRepeats),
          m_steadySymbols(kMultipleSymbols + m_repeatSymbols + kSequences),
          m_freshSymbols(1 + m_repeatSymbols + kSequences) {
        m_sequences[0].time = firstTime;
    }

    template <class Coder>
    std::uint64_t code(Coder& coder, std::uint64_t time) {
        for (;;) {
            Sequence& sequence = m_sequences[m_current];
            const bool steady = sequence.step != 0;
            const int symbol =
                coder.symbol(steady ? m_steadySymbols : m_freshSymbols, Coder::kWrites ? symbolFor(time) : 0);
            if (const int jump = symbol - restartSymbol(); jump > 0) {
                m_current = (m_current + jump) % kSequences;
                continue;
            } else if (jump == 0) {
                return restart(coder, time);
            }
            if (m_repeatSymbols && symbol == repeatSymbol())
                return sequence.time;
            return sequence.time += steady ? codeMultiple(coder, sequence, symbol, time - sequence.time)
                                           : codeFirstStep(coder, sequence, time - sequence.time);
        }
    }

private:
    static constexpr int kSequences = 4;
    static constexpr int kLargestMultiple = 500;
    static constexpr int kSmallestMultiple = -10;
    static constexpr int kMultipleSymbols = kLargestMultiple - kSmallestMultiple + 1;

    struct Sequence {
        std::uint64_t time = 0;
        std::int32_t step = 0;
        int surprises = 0;

        bool reaches(std::uint64_t other) const { return std::int64_t(other - time) == std::int32_t(other - time); }
    };

    int repeatSymbol() const { return m_sequences[m_current].step ? kMultipleSymbols : 0; }
    int restartSymbol() const { return (m_sequences[m_current].step ? kMultipleSymbols : 1) + m_repeatSymbols; }

    int symbolFor(std::uint64_t time) const {
        const Sequence& sequence = m_sequences[m_current];
        if (m_repeatSymbols && time == sequence.time)
            return repeatSymbol();
        if (!sequence.reaches(time)) {
            for (int jump = 1; jump < kSequences; ++jump)
                if (m_sequences[(m_current + jump) % kSequences].reaches(time))
                    return restartSymbol() + jump;
            return restartSymbol();
        }
        if (sequence.step == 0)
            return m_repeatSymbols;
        const double ratio = double(std::int32_t(time - sequence.time)) / sequence.step;
        const int multiple = std::lround(std::clamp<double>(ratio, kSmallestMultiple, kLargestMultiple));
        return multiple >= 0 ? multiple : kLargestMultiple - multiple;
    }

    std::int32_t codeFirstStep(auto& coder, Sequence& sequence, std::uint32_t step) {
        sequence.surprises = 0;
        return sequence.step = m_steps.code(coder, 0, step, 0);
    }

    static int contextOf(int multiple) {
        if (multiple > 0)
            return multiple == 1 ? 1 : multiple < 10 ? 2 : multiple < kLargestMultiple ? 3 : 4;
        return multiple == 0 ? 7 : multiple > kSmallestMultiple ? 5 : 6;
    }

    std::int32_t codeMultiple(auto& coder, Sequence& sequence, int symbol, std::uint32_t step) {
        const int multiple = symbol <= kLargestMultiple ? symbol : kLargestMultiple - symbol;
        step = m_steps.code(coder, std::uint32_t(multiple) * sequence.step, step, contextOf(multiple));
        const bool surprising = multiple == 0 || multiple == kLargestMultiple || multiple == kSmallestMultiple;
        if (multiple == 1) {
            sequence.surprises = 0;
        } else if (surprising && ++sequence.surprises > 3) {
            sequence.step = step;
            sequence.surprises = 0;
        }
        return step;
    }

    std::uint64_t restart(auto& coder, std::uint64_t time) {
        const std::uint64_t high = m_steps.code(coder, m_sequences[m_current].time >> 32, time >> 32, 8);
        m_current = m_newest = (m_newest + 1) % kSequences;
        m_sequences[m_current] = {.time = high << 32 | coder.raw(32, time)};
        return m_sequences[m_current].time;
    }

    int m_repeatSymbols;
    SymbolModel m_steadySymbols;
    SymbolModel m_freshSymbols;
    IntegerModel m_steps{32, 9};
    std::array<Sequence, kSequences> m_sequences;
    int m_current = 0;
    int m_newest = 0;
};

} // namespace laz
