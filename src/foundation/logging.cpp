#include "foundation/logging.h"

#include <cerrno>

#include "journal/events/event_ids.h"

std::FILE* log_file = nullptr;
std::string log_file_name;
bool log_opened = false;
bool log_quiet = false;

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
