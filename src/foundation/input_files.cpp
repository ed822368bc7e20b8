#include "foundation/input_files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string size_reason()
{
    return "larger than " + std::to_string(max_input_file_bytes) + " bytes";
}

// Opens the file for reading and checks its kind and size: the descriptor,
// or -1 with the reason. O_NONBLOCK keeps the open of a pipe without a
// writer from waiting; it is cleared again for the reads.
int open_checked(const std::string& path, std::string& reason, bool* opened)
{
    if (opened != nullptr)
        *opened = false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    if (opened != nullptr)
        *opened = true;
    struct stat status;
    if (fstat(fd, &status) != 0) {
        reason = std::strerror(errno);
        close(fd);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? "a directory, not a regular file" : "not a regular file";
        close(fd);
        return -1;
    }
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > max_input_file_bytes) {
        reason = size_reason();
        close(fd);
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool read_input_file(const std::string& path, std::string& text, std::string& reason, bool* opened)
{
    text.clear();
    reason.clear();
    const int fd = open_checked(path, reason, opened);
    if (fd < 0)
        return false;
    // The size the file reported is not trusted: it may grow while it is
    // read, or report 0 and hold more. One byte past the cap tells that it
    // is too large.
    char buffer[16384];
    for (;;) {
        const std::size_t room = max_input_file_bytes + 1 - text.size();
        const ssize_t got = read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            reason = std::strerror(errno);
            close(fd);
            text.clear();
            return false;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > max_input_file_bytes) {
            reason = size_reason();
            close(fd);
            text.clear();
            return false;
        }
    }
    close(fd);
    return true;
}

bool input_file_usable(const std::string& path, std::string& reason, bool* opened)
{
    reason.clear();
    const int fd = open_checked(path, reason, opened);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}
