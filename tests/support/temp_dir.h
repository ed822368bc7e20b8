#pragma once

#include <cstdio>
#include <string>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// A fresh directory in the temporary directory, removed with everything in
// it when the object goes out of scope.
class temp_dir {
public:
    temp_dir()
    {
        char pattern[] = "/tmp/oskelmoor_test_dir_XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            path_ = pattern;
    }
    ~temp_dir()
    {
        if (!path_.empty())
            nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::string& path() const { return path_; }

    // Writes a file at the relative path, making its parent directories when
    // needed.
    void write(const std::string& relative, const std::string& contents) const
    {
        for (std::string::size_type slash = relative.find('/'); slash != std::string::npos;
             slash = relative.find('/', slash + 1))
            mkdir((path_ + "/" + relative.substr(0, slash)).c_str(), 0700);
        std::FILE* file = std::fopen((path_ + "/" + relative).c_str(), "w");
        if (file == nullptr)
            return;
        std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
    }

    // Makes a file of the given size at the relative path (its parent
    // directory must exist) without writing its bytes: the file system
    // keeps it sparse, so even a huge file is made at once.
    void write_sparse(const std::string& relative, off_t size) const
    {
        std::FILE* file = std::fopen((path_ + "/" + relative).c_str(), "w");
        if (file == nullptr)
            return;
        if (ftruncate(fileno(file), size) != 0)
            std::perror("ftruncate");
        std::fclose(file);
    }

private:
    static int remove_entry(const char* path, const struct stat*, int, struct FTW*)
    {
        std::remove(path);
        return 0;
    }

    std::string path_;
};
