/// The program's console: what its steps tell on standard output and standard error.
///
/// Every such text goes through `writeLog`, which hands it to the sinks that callers and tests have installed and then
/// to the process's stream. The program silences those streams at start-up; the sinks see the text all the same.
///
///     logOut() << "Scene range: " << range.min() << " - " << range.max() << '\n';
///
///     LogCapture capture;
///     runStep();
///     EXPECT_THAT(capture.lines(LogChannel::Err), Contains("Invalid input image graph"));
///
/// All of it is safe from any thread. A text reaches a sink in one piece, so that the lines of threads that write at
/// the same time do not interleave.
#pragma once

#include <QDebug>

#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// Where a text would go without sinks: to standard output, or to standard error for what went wrong.
enum class LogChannel { Out, Err };

/// Whether a text says why a step failed. Every text on standard error does; one on standard output only when it is
/// marked so.
enum class LogKind { Note, Failure };

/// Writes `text` as it stands, which may be part of a line or several lines, to every installed sink and then to the
/// channel's stream. A failure on either channel is kept by the writing thread's `StepErrors` as well.
void writeLog(LogChannel channel, std::string_view text, LogKind kind = LogKind::Note);

/// Receives every text written while it is installed, from the writing thread, in the order of the writes.
class LogSink {
public:
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink() = default;

    /// Must not throw, and must not write to the log.
    virtual void write(LogChannel channel, std::string_view text) = 0;
};

/// Installs `sink` for the life of this object, for the whole process. `sink` must outlive it.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink);
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
    ~ScopedLogSink();

private:
    LogSink& m_sink;
};

/// Keeps what is written while it lives, by any thread.
class LogCapture final : private LogSink {
public:
    LogCapture();

    /// The texts of one channel, joined.
    std::string text(LogChannel channel) const;
    /// The same, split at line feeds; a last line without one counts as well.
    std::vector<std::string> lines(LogChannel channel) const;
    /// The texts of both channels, in the order in which they were written.
    std::string text() const;

private:
    void write(LogChannel channel, std::string_view text) override;

    mutable std::mutex m_mutex;
    std::string m_texts[2];
    std::string m_both;
    ScopedLogSink m_installed{*this};
};

/// Keeps what the calling thread writes to standard error, and the failures it writes to standard output, while it
/// lives. A step that answers a failure only by its result has said there why it failed, and the caller passes that on
/// with the error it raises (`throwWithReason`). It belongs to that thread alone.
class StepErrors {
public:
    StepErrors();
    StepErrors(const StepErrors&) = delete;
    StepErrors& operator=(const StepErrors&) = delete;
    ~StepErrors();

    /// Without the last line feed.
    std::string text() const;

private:
    friend void writeLog(LogChannel channel, std::string_view text, LogKind kind);

    std::string m_text;
};

namespace detail {
/// Hands its text to `writeLog` on every flush.
class LogBuffer : public std::stringbuf {
public:
    LogBuffer(LogChannel channel, LogKind kind) : m_channel(channel), m_kind(kind) {}

protected:
    int sync() override;

private:
    LogChannel m_channel;
    LogKind m_kind;
};

struct LogBufferHolder {
    LogBufferHolder(LogChannel channel, LogKind kind) : buffer(channel, kind) {}
    LogBuffer buffer;
};
} // namespace detail

/// A stream for code that writes to a `std::ostream`: its text goes to `writeLog` whenever the stream is flushed (as
/// `std::endl` does) and when it is destroyed.
class LogStream : private detail::LogBufferHolder, public std::ostream {
public:
    explicit LogStream(LogChannel channel, LogKind kind = LogKind::Note);
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    ~LogStream() override;
};

/// A stream for one message, written when the statement ends: `logOut() << ... ;`.
inline LogStream logOut(LogKind kind = LogKind::Note) {
    return LogStream(LogChannel::Out, kind);
}
inline LogStream logErr() {
    return LogStream(LogChannel::Err);
}

/// One line in Qt's debug notation, as `qDebug` writes it: items apart by spaces, texts and names quoted unless
/// `noquote` was asked. It goes to `writeLog` with a line feed when the statement ends:
///
///     logNote() << "pairs:" << pairs.size();
class LogLine {
public:
    explicit LogLine(LogChannel channel) : m_channel(channel) {}
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;
    ~LogLine();

    template <class T>
    LogLine& operator<<(const T& value) {
        m_debug << value;
        return *this;
    }
    LogLine& noquote() {
        m_debug.noquote();
        return *this;
    }

private:
    LogChannel m_channel;
    QString m_text;
    QDebug m_debug{&m_text};
};

/// What a step tells of its way, on standard output.
inline LogLine logNote() {
    return LogLine(LogChannel::Out);
}
/// What went wrong without stopping a step, on standard error.
inline LogLine logWarning() {
    return LogLine(LogChannel::Err);
}

/// A line for the user, on standard error. It goes through Qt's message handler with its source location, which the
/// program's handler takes for a message to write on the console as well as to the log.
inline void logError(const QString& line) {
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).critical().noquote() << line;
}
