// The engine's log: information, warning and error lines with an optional
// context object. Sinks receive every line; stderr is the default one and
// tests add a LogCapture.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string context;  // name of the context object, empty without one
};

const char* ToString(LogLevel level);

namespace Log {
void Info(const std::string& text, const Object* context = nullptr);
void Warning(const std::string& text, const Object* context = nullptr);
void Error(const std::string& text, const Object* context = nullptr);
void Write(LogLevel level, const std::string& text, const Object* context = nullptr);

using Sink = std::function<void(const LogLine&)>;
int AddSink(Sink sink);  // returns an id for RemoveSink
void RemoveSink(int id);
// The stderr sink is on by default; headless tools may switch it off.
void SetStderr(bool on);
}  // namespace Log

// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace engine
