#include "foundation/logging.h"

#include <cerrno>
#include <cstdarg>

#include "journal/events/event_ids.h"

std::FILE* log_file = nullptr;
std::string log_file_name;
bool log_opened = false;
bool log_quiet = false;
bool screen_owns_terminal = false;

void open_log(const std::string& file_name)
{
    log_file_name = file_name;
    if (log_opened)
        return;
    log_opened = true;
    log_file = std::fopen(log_file_name.c_str(), "w+");
    if (log_file == nullptr)
        std::printf("Could not open log file %s: %d\n", log_file_name.c_str(), errno);
}

void log_line(const char* text)
{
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
    if (log_file == nullptr)
        return;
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

void notice_printf(const char* format, ...)
{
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
    if (notices_to_log())
        return;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

std::string event_end_phrase(int event_id)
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
