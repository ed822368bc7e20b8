#include "foundation/logging.h"

std::FILE* log_file = nullptr;
bool log_quiet = false;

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
