#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Our stand-in for the system clipboard between the print engine and the
// design program: one Enhanced Metafile kept in a file of the user's runtime
// folder, so that it survives the engine's process. The design program clears
// it before it starts the engine; the engine puts the preview picture; the
// design program reads it after the engine has ended.
//
// Location: $XDG_RUNTIME_DIR/ordu-clipboard.emf when that variable names an
// existing folder; otherwise a private folder "ordu-<user>" under the
// temporary folder, created with owner-only permissions (an existing folder of
// that name that others may read or write is not used). The user is named by
// $USER, else $LOGNAME, else the last folder of $HOME.
//
// Writes are atomic: the bytes go completely into a temporary file beside the
// store, which then replaces the old store in one rename, so a reader sees the
// old picture or the new one, never half of one.
class ClipboardStore {
public:
    // A store in the given folder (tests use their own folders).
    explicit ClipboardStore(std::filesystem::path folder);

    // The store of the current user (see above). Returns nullopt when no usable
    // folder can be found or made.
    static std::optional<ClipboardStore> forCurrentUser();

    // Empties the store. True when no picture is held afterwards.
    bool clear() const;

    // Replaces the held picture by these metafile bytes. False (and the old
    // picture kept) when the bytes cannot be written completely.
    bool putMetafile(const std::vector<std::uint8_t>& bytes) const;

    // The held picture; nullopt when the store is empty or unreadable.
    std::optional<std::vector<std::uint8_t>> readMetafile() const;

    const std::filesystem::path& filePath() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};
