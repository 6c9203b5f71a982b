#include "pageformat/PageDescription.h"

#include <fstream>
#include <iterator>

namespace pageformat {

std::optional<PageDescription> PageDescription::load(const std::filesystem::path& file) {
    // Only a regular file: a folder or a pipe named by mistake must neither
    // read as an empty description nor block the engine.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return fromBytes(bytes);
}

PageDescription PageDescription::fromBytes(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;  // a line has been started and not ended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        current.push_back(c);
        pending = true;
    }
    if (pending) lines.push_back(std::move(current));
    return PageDescription(std::move(lines));
}

std::optional<std::string_view> PageDescription::next() {
    if (position_ >= lines_.size()) return std::nullopt;
    return std::string_view(lines_[position_++]);
}

void PageDescription::stepBack(std::size_t count) { position_ = count > position_ ? 0 : position_ - count; }

}  // namespace pageformat
