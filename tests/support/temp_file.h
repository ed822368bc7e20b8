#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

// A file with the given contents in the temporary directory, removed again
// when the object goes out of scope.
class temp_file {
public:
    explicit temp_file(const std::string& contents, const std::string& suffix = ".xml")
    {
        std::string pattern = "/tmp/oskelmoor_test_XXXXXX" + suffix;
        std::string buffer = pattern;
        int fd = mkstemps(&buffer[0], static_cast<int>(suffix.size()));
        if (fd >= 0) {
            path_ = buffer;
            std::FILE* f = fdopen(fd, "w");
            if (f) {
                std::fwrite(contents.data(), 1, contents.size(), f);
                std::fclose(f);
            } else {
                close(fd);
            }
        }
    }
    ~temp_file()
    {
        if (!path_.empty())
            std::remove(path_.c_str());
    }
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
