/// Keeps each line of the log with its time, and each move of a job's bar, for a benchmark that shows how the bar of
/// one step of the work went against its time.
#pragma once

#include "core/log.h"
#include "core/progress/approximator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <mutex>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// A text that a log line holds where a step of the work begins, and the step's name in a benchmark's table.
using StepStart = std::pair<const char*, const char*>;

/// The name of the step that `line` begins: that of the longest of `starts` that it holds, or null for none.
inline const char* stepBegunBy(std::string_view line, std::span<const StepStart> starts) {
    const char* name = nullptr;
    std::size_t length = 0;
    for (const auto& [start, step] : starts) {
        const std::string_view text(start);
        if (line.find(text) != std::string_view::npos && text.size() > length) {
            name = step;
            length = text.size();
        }
    }
    return name;
}

/// Stands of the bar shorter than this are not printed.
constexpr double kReportedStand = 0.5;

class BarLog : LogSink {
public:
    /// `barSteps` are the steps in which the window would show the watched work's bar: a move within one is none.
    BarLog(Approximator::Root& progress, double barSteps) : m_barSteps(barSteps) {
        QObject::connect(&progress, &Approximator::Base::progressChanged, [this](double bar) {
            const std::lock_guard lock(m_mutex);
            if (std::lround(bar * m_barSteps) != std::lround(m_lastBar * m_barSteps)) {
                m_moves.push_back({now(), bar, m_lines.size()});
                m_lastBar = bar;
            }
        });
    }
    BarLog(const BarLog&) = delete;
    BarLog& operator=(const BarLog&) = delete;

    /// Seconds since the log began.
    double now() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    /// Prints every stand of the bar over `least` seconds with the line before it, and the longest, which it returns;
    /// the work ended at `end`.
    double printStands(double end, double least, std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        double longest = 0;
        Move previous = {0, 0, 0};
        const auto report = [&](const Move& next) {
            const double stand = next.at - previous.at;
            longest = std::max(longest, stand);
            if (stand >= least)
                out << std::fixed << std::setprecision(2) << "stand of " << stand << " s from " << previous.at
                    << " s at " << std::setprecision(3) << 100 * previous.bar << " %, after: " << lineBefore(previous)
                    << '\n';
        };
        for (const Move& move : m_moves) {
            report(move);
            previous = move;
        }
        report({end, 1, m_lines.size()});
        out << std::setprecision(2) << "length " << end << " s, " << m_moves.size() << " moves, longest stand "
            << longest << " s\n";
        return longest;
    }

protected:
    using Clock = std::chrono::steady_clock;

    struct Move {
        double at;
        double bar;
        std::size_t line; ///< Lines written before it.
    };
    struct Line {
        double at;
        std::string text;
    };

    /// The bar at `at`; under `m_mutex`.
    double barAt(double at) const {
        double bar = 0;
        for (const Move& move : m_moves)
            if (move.at <= at)
                bar = move.bar;
        return bar;
    }

    /// The text of the line written last before `move`; under `m_mutex`.
    std::string lineBefore(const Move& move) const {
        return move.line == 0 ? std::string("(start)") : m_lines[move.line - 1].text;
    }

    /// The lines and moves are written from any thread: read them under it.
    mutable std::recursive_mutex m_mutex;
    std::vector<Line> m_lines;
    std::vector<Move> m_moves;

private:
    void write(LogChannel, std::string_view text) override {
        const std::lock_guard lock(m_mutex);
        for (const char character : text) {
            if (character == '\n') {
                m_lines.push_back({now(), m_pending});
                m_pending.clear();
            } else {
                m_pending += character;
            }
        }
    }

    const double m_barSteps;
    const Clock::time_point m_start = Clock::now();
    std::string m_pending;
    double m_lastBar = 0;
    ScopedLogSink m_installed{*this};
};

} // namespace support
