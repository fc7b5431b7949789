/*
 * Carries texts from the log streams and lines through `writeLog` to the thread's `StepErrors`,
 * the installed sinks and the console stream. One mutex guards the sink list of the process, while
 * each thread has its own list of `StepErrors`, which needs no lock.
 */
#include "core/log.h"

#include <algorithm>
#include <iostream>

namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<LogSink*> installed;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

/// Innermost last.
thread_local std::vector<StepErrors*> stepErrors;

std::ostream& streamOf(LogChannel channel) {
    return channel == LogChannel::Out ? std::cout : std::cerr;
}

} // namespace

void writeLog(LogChannel channel, std::string_view text, LogKind kind) {
    if (text.empty())
        return;
    // Nested `StepErrors` all receive the text, so an outer one also holds what an inner one has
    // kept.
    if (channel == LogChannel::Err || kind == LogKind::Failure)
        for (StepErrors* errors : stepErrors)
            errors->m_text += text;
    Sinks& all = sinks();
    // One lock for the sinks and the stream, so that both see the texts in the same order.
    const std::scoped_lock lock(all.mutex);
    for (LogSink* sink : all.installed)
        sink->write(channel, text);
    streamOf(channel) << text << std::flush;
}

ScopedLogSink::ScopedLogSink(LogSink& sink) : m_sink(sink) {
    Sinks& all = sinks();
    const std::scoped_lock lock(all.mutex);
    all.installed.push_back(&m_sink);
}

// Waits for a write in progress, so the sink is no longer in use once this returns.
ScopedLogSink::~ScopedLogSink() {
    Sinks& all = sinks();
    const std::scoped_lock lock(all.mutex);
    std::erase(all.installed, &m_sink);
}

StepErrors::StepErrors() {
    stepErrors.push_back(this);
}

StepErrors::~StepErrors() {
    std::erase(stepErrors, this);
}

std::string StepErrors::text() const {
    return m_text.ends_with('\n') ? m_text.substr(0, m_text.size() - 1) : m_text;
}

// `m_installed` is the last member, so it is installed after the mutex and the texts that `write`
// uses exist, and removed before they go.
LogCapture::LogCapture() = default;

std::string LogCapture::text(LogChannel channel) const {
    const std::scoped_lock lock(m_mutex);
    return m_texts[int(channel)];
}

std::string LogCapture::text() const {
    const std::scoped_lock lock(m_mutex);
    return m_both;
}

std::vector<std::string> LogCapture::lines(LogChannel channel) const {
    const std::string all = text(channel);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        // Without a further line feed `find` gives npos, cut here to the size: "a\nb" yields "a",
        // then "b", and `start` 4 ends the loop.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void LogCapture::write(LogChannel channel, std::string_view text) {
    const std::scoped_lock lock(m_mutex);
    m_texts[int(channel)] += text;
    m_both += text;
}

namespace detail {

int LogBuffer::sync() {
    writeLog(m_channel, view(), m_kind);
    // Without this the next flush would send the same text again.
    str({});
    return 0;
}

} // namespace detail

LogLine::~LogLine() {
    try {
        // `QDebug` puts a space after each item, the last one included.
        if (m_text.endsWith(' '))
            m_text.chop(1);
        writeLog(m_channel, (m_text + '\n').toStdString());
    } catch (...) {
        // A message that cannot be written is lost; the work that wrote it goes on.
    }
}

// The holder is the first base, so the buffer exists before `std::ostream` is given its address.
LogStream::LogStream(LogChannel channel, LogKind kind) : LogBufferHolder(channel, kind), std::ostream(&buffer) {}

LogStream::~LogStream() {
    try {
        buffer.pubsync();
    } catch (...) {
        // A message that cannot be written is lost; the work that wrote it goes on.
    }
}
