/*
 * Buffers input and cuts it into lines: Next tries TakeLine first and calls Fill for more bytes
 * only when no line is ready. Text held in memory starts out as ended, so it is never polled.
 */
#include "platform/app/ScriptReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace ss {

ScriptReader ScriptReader::FromText(std::string text) {
    ScriptReader r;
    r.buffer = std::move(text);
    r.ended = true;
    return r;
}

ScriptReader ScriptReader::FromDescriptor(int fd) {
    ScriptReader r;
    r.fd = fd;
    return r;
}

std::optional<std::string> ScriptReader::TakeLine() {
    const std::size_t end = buffer.find('\n');
    // An unfinished line waits until the input ends: from "a\nb", "a" comes out at once and "b"
    // only at the end.
    if (end == std::string::npos && !ended) return std::nullopt;
    if (end == std::string::npos && buffer.empty()) return std::nullopt;
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end == std::string::npos ? buffer.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNumber;
    return line;
}

bool ScriptReader::Fill(int waitMs) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, waitMs);
    if (ready < 0 && errno == EINTR) return false;
    if (ready <= 0) {
        if (ready < 0) ended = true;
        return false;
    }
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    // Interrupted or not ready is temporary, so the input stays open.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
        ended = true;
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> ScriptReader::Next(int waitMs) {
    while (true) {
        if (auto line = TakeLine()) return line;
        if (ended || fd < 0) return std::nullopt;
        // Fill may just have met the end of input, so TakeLine gets another chance to release an
        // unfinished last line.
        if (!Fill(waitMs) && waitMs >= 0) return TakeLine();
    }
}

}  // namespace ss
