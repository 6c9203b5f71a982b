#include "pageformat/PageDescription.h"

#include "platform/TextFile.h"

namespace pageformat {

std::optional<PageDescription> PageDescription::load(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Only a regular file: a folder or a pipe named by mistake must neither
    // read as an empty description nor block the engine.
    const FileContents read = ReadFileBytes(file, maxBytes);
    if (!read.ok) return std::nullopt;
    return fromBytes(read.bytes);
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
