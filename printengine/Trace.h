#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace folior {

// The engine's diagnostic trace "fort.91": written only when a file of that
// name already exists in the working folder, so a person switches it on by
// creating the file. Lines are stored in code page 1250 with CR LF. It is
// written in place, line by line (what was traced before a crash stays), and
// only into a regular file: a symbolic link under its name is not followed.
class Trace {
public:
    Trace() = default;
    // Opens (and empties) the file only when it exists already.
    static Trace openIfExists(const std::filesystem::path& file);

    bool isOn() const { return out_ != nullptr; }
    void line(std::string_view utf8);

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> out_;
};

}  // namespace folior
