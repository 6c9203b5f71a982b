#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A page-description file (".wyd") as its reader sees it: a sequence of lines
// read one by one, with the ability to step back over lines already read so
// that a record that did not fit on a page is read again on the next one.
//
// Lines are kept as the bytes stored on disk (code page 1250, one byte per
// character) so that the fixed columns of a record line are byte columns;
// texts are turned into UTF-8 only when they are drawn.
namespace pageformat {

class PageDescription {
public:
    PageDescription() = default;
    explicit PageDescription(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Far above any report (a long report's description is a few hundred
    // kilobytes); the job and result files are a few lines.
    static constexpr std::uintmax_t kLargestDescription = 64u * 1024u * 1024u;
    static constexpr std::uintmax_t kLargestJobFile = 64u * 1024u;

    // Reads a whole file; lines end with CR LF, LF or a lone CR (a final line
    // end makes no extra empty line). Nothing when the path is not a regular
    // file, is larger than maxBytes, or cannot be opened or read.
    static std::optional<PageDescription> load(const std::filesystem::path& file,
                                               std::uintmax_t maxBytes = kLargestDescription);
    // Splits bytes held in memory the same way.
    static PageDescription fromBytes(std::string_view bytes);

    // The next line, or nothing at the end.
    std::optional<std::string_view> next();
    // Moves back over up to count lines already read.
    void stepBack(std::size_t count);
    void rewind() { position_ = 0; }
    bool atEnd() const { return position_ >= lines_.size(); }
    std::size_t position() const { return position_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

// The page frame drawn at the top of every page after the first; the same
// format with page coordinates instead of galley coordinates.
using ContinuationTemplate = PageDescription;

}  // namespace pageformat
