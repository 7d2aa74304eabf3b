/*
 * Turns each message into one LogLine, prints it to stderr unless that is switched off, then hands
 * it to the registered sinks in ascending id order. The sink table, the id counter and the stderr
 * switch are one shared state behind sinks(). LogCapture is a sink itself: it registers on
 * construction, stores each line it receives and unregisters on destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>

#include "platform/core/Object.h"

namespace engine {
namespace {
struct Sinks {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool stderrOn = true;
};
Sinks& sinks() {
    static Sinks s;
    return s;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace Log {
void Write(LogLevel level, const std::string& text, const Object* context) {
    LogLine line{level, text, context ? context->DebugName() : std::string()};
    if (sinks().stderrOn) {
        if (line.context.empty()) std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", ToString(level), text.c_str(), line.context.c_str());
    }
    // Copy: a sink may add or remove sinks while it runs.
    auto current = sinks().sinks;
    // Because this walks the copy, a sink removed by an earlier one still gets this line, and a
    // sink added now starts with the next.
    for (auto& [id, sink] : current) sink(line);
}
void Info(const std::string& text, const Object* context) { Write(LogLevel::Info, text, context); }
void Warning(const std::string& text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Error(const std::string& text, const Object* context) { Write(LogLevel::Error, text, context); }
int AddSink(Sink sink) {
    // Ids are not reused, so removing a stale id cannot hit a newer sink.
    int id = sinks().nextId++;
    sinks().sinks[id] = std::move(sink);
    return id;
}
void RemoveSink(int id) { sinks().sinks.erase(id); }
void SetStderr(bool on) { sinks().stderrOn = on; }
}  // namespace Log

LogCapture::LogCapture() {
    // The sink keeps this pointer, so the capture must stay at its address until the destructor
    // removes it.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }
bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}
// Compares whole texts: "load" does not count a line reading "load failed".
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

}  // namespace engine
