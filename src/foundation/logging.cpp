#include "foundation/logging.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/events/event_ids.h"

std::FILE* log_file = nullptr;
std::string log_file_name;
bool log_opened = false;
bool log_quiet = false;
bool screen_owns_terminal = false;
bool keep_notices = false;

namespace {

// Guards the log file, the quiet flag while lines are written, and the kept
// notices. Made once and never destroyed, so that a thread still logging
// while the process ends finds it in place.
std::mutex& log_mutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::vector<std::string>& kept_notices()
{
    static std::vector<std::string>* kept = new std::vector<std::string>;
    return *kept;
}

// Keeps the text (its final newline dropped) while notices are kept.
void keep_notice(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::lock_guard<std::mutex> hold(log_mutex());
    if (!keep_notices)
        return;
    std::vector<std::string>& kept = kept_notices();
    if (static_cast<int>(kept.size()) >= kept_notice_limit || std::find(kept.begin(), kept.end(), text) != kept.end())
        return;
    kept.push_back(text);
}

// Opens the file for the log: a regular file, created when missing and
// emptied; null with errno set when it cannot be opened, and with
// *not_regular set when the name is taken by something that is not a
// regular file. The file is looked at before it is opened, so that a device
// is never opened at all, and again once open, in case it was swapped.
std::FILE* open_regular_file(const std::string& name, bool* not_regular)
{
    *not_regular = false;
    struct stat status;
    if (stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        *not_regular = true;
        return nullptr;
    }
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        *not_regular = true;
        return nullptr;
    }
    if (ftruncate(fd, 0) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "w+");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

} // namespace

bool open_log(const std::string& file_name)
{
    log_file_name = file_name;
    if (log_opened)
        return log_file != nullptr;
    log_opened = true;
    bool not_regular = false;
    std::FILE* file = open_regular_file(log_file_name, &not_regular);
    const int error = errno;
    std::lock_guard<std::mutex> hold(log_mutex());
    log_file = file;
    if (not_regular)
        std::printf("Could not open log file %s: it is not a regular file\n", log_file_name.c_str());
    else if (log_file == nullptr)
        std::printf("Could not open log file %s: %s\n", log_file_name.c_str(), std::strerror(error));
    return log_file != nullptr;
}

void log_line(const char* text)
{
    std::lock_guard<std::mutex> hold(log_mutex());
    if (log_quiet)
        return;
    if (text == nullptr)
        text = "";
    if (log_file == nullptr) {
        std::printf("%s\n", text);
        return;
    }
    std::fprintf(log_file, "%s\n", text);
    std::fflush(log_file);
}

void log_line(const std::string& text)
{
    log_line(text.c_str());
}

void close_log()
{
    std::lock_guard<std::mutex> hold(log_mutex());
    if (log_file == nullptr)
        return;
    std::fflush(log_file);
    std::fclose(log_file);
    log_file = nullptr;
}

void end_log()
{
    end_log_with(std::vector<std::string>());
}

void end_log_with(const std::vector<std::string>& last_lines)
{
    std::lock_guard<std::mutex> hold(log_mutex());
    const bool writing = !log_quiet && log_file != nullptr;
    log_quiet = true;
    if (log_file == nullptr)
        return;
    if (writing) {
        for (const std::string& line : last_lines)
            std::fprintf(log_file, "%s\n", line.c_str());
    }
    std::fflush(log_file);
    std::fclose(log_file);
    log_file = nullptr;
}

namespace {

// Notices go to the log only while the screen would be spoilt by them and
// the log can take them.
bool notices_to_log()
{
    return screen_owns_terminal && log_file != nullptr;
}

} // namespace

bool notices_quiet = false;

void notice_printf(const char* format, ...)
{
    if (notices_quiet)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, arguments);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(arguments);

    keep_notice(text);
    if (notices_to_log()) {
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        log_line(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void log_and_notice_line(const std::string& text)
{
    log_line(text);
    keep_notice(text);
    if (notices_to_log())
        return;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void terminal_notice_line(const std::string& text)
{
    keep_notice(text);
    if (screen_owns_terminal)
        return;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void print_kept_notices()
{
    std::vector<std::string> kept;
    {
        std::lock_guard<std::mutex> hold(log_mutex());
        kept.swap(kept_notices());
    }
    for (const std::string& line : kept)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void stop_keeping_notices()
{
    std::lock_guard<std::mutex> hold(log_mutex());
    keep_notices = false;
    std::vector<std::string>().swap(kept_notices());
}

std::string event_end_phrase(int event_id)
{
    return event_end_phrase_text(event_id);
}

const char* event_end_phrase_text(int event_id)
{
    switch (event_id) {
    case EVENT_ID_COMBAT_ENDED:
        return "the end of this combat";
    case EVENT_ID_TURN_ENDED:
        return "the end of this turn";
    case EVENT_ID_PHASE_EXIT:
        return "the end of this phase";
    default:
        return "UNKNOWN EVENT ID";
    }
}
