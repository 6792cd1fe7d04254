/*
 * Writes to a std::ostream, and any write or flush that leaves the stream failed throws WriteError
 * carrying errno.
 */
#include "Sink.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace steps {

WriteError::WriteError(int error)
    : std::runtime_error(error != 0 ? std::strerror(error) : "write failed"), error_(error) {}

void StreamSink::write(std::string_view bytes) {
    // Cleared first so that a stale errno is never reported; if still 0, the message is "write
    // failed".
    errno = 0;
    if (!out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw WriteError(errno);
    }
}

void StreamSink::finish() {
    errno = 0;
    if (!out_.flush()) {
        throw WriteError(errno);
    }
}

}  // namespace steps
