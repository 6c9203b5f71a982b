#pragma once

// The readers of the program folder's files take a path: a fuzz target hands
// them its bytes through one private file, rewritten for every input.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

// A property every accepted input must keep: a broken one stops the run as
// a finding.
inline void Check(bool condition) {
    if (!condition) std::abort();
}

// A folder of this process's own under the temporary folder, removed when
// the process ends.
inline const std::filesystem::path& Folder() {
    struct Owned {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ordu-fuzz-" + std::to_string(::getpid()));
        Owned() { std::filesystem::create_directories(path); }
        ~Owned() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Owned folder;
    return folder.path;
}

// Writes the bytes as the file `name` of Folder() and returns its path.
inline std::filesystem::path Put(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const auto file = Folder() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzzing
