#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new content: the bytes
// go to a temporary file beside the target, which is flushed to disk, renamed over the target, and
// the folder is flushed so the rename itself survives a power cut.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine::files {

// Throws std::system_error on failure, leaving the target untouched and no temporary behind.
// beforeRename runs once the temporary is durable and before it replaces the target (a caller keeps a
// backup link there; tests throw from it to stand for a crash); an exception from it is passed on the
// same way. The one failure that comes after the target was replaced is the final folder flush: it
// is thrown too, since the change may then not survive a power cut.
void AtomicReplace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   const std::function<void()>& beforeRename = {});

// The temporaries AtomicReplace makes for target start with this prefix (in target's folder), so a
// caller can clear those a killed process left behind.
std::string TemporaryPrefix(const std::filesystem::path& target);

} // namespace engine::files
