#pragma once

#include <cstdio>
#include <string>

#include "foundation/logging.h"

// Sends the game log to a scratch file for the lifetime of the object, so a
// test can read back exactly the lines that were logged, whatever log the
// test program has open. The previous log target is restored afterwards.
class log_capture {
public:
    log_capture() : saved_file_(log_file), saved_quiet_(log_quiet), scratch_(std::tmpfile())
    {
        log_file = scratch_;
        log_quiet = false;
    }
    ~log_capture()
    {
        log_file = saved_file_;
        log_quiet = saved_quiet_;
        if (scratch_)
            std::fclose(scratch_);
    }
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    // Everything logged so far.
    std::string text() const
    {
        std::string out;
        if (!scratch_)
            return out;
        std::fflush(scratch_);
        long end = std::ftell(scratch_);
        std::rewind(scratch_);
        out.resize(static_cast<size_t>(end));
        size_t got = std::fread(&out[0], 1, out.size(), scratch_);
        out.resize(got);
        std::fseek(scratch_, 0, SEEK_END);
        return out;
    }

private:
    std::FILE* saved_file_;
    bool saved_quiet_;
    std::FILE* scratch_;
};
