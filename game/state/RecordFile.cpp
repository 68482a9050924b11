/*
 * Reads, writes and recovers one game record on disk. A read loads the whole file into buffer_ and
 * decodes it; a write encodes into the same buffer and passes it to AtomicReplace, with a callback
 * that hard-links the outgoing file as the backup. good_ joins the two paths: it identifies the
 * file last decoded or written here, and the callback skips the backup when the file on disk no
 * longer matches it. LoadOrCreate runs at start-up and falls back from the record to the backup
 * and then to fresh values.
 */
#include "game/state/RecordFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/files/AtomicReplace.h"
#include "engine/nrbf/DecodeError.h"
#include "game/state/RecordCodec.h"
#include "game/state/RecordError.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Far above any record with two gallery pictures; a larger file is not one of ours.
constexpr std::uintmax_t kMaxRecordBytes = 256u << 20;

// Call this directly after the failed system call: errno is read here, and another call in between
// could change it.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Reads into `bytes`, whose storage is reused from one read to the next.
void ReadBytes(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("cannot open", path);
    // Closes the descriptor on the throwing paths too. By then the exception already holds errno,
    // so close cannot disturb it.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowErrno("cannot read", path);
    // Checked before the resize, so an oversized file costs no allocation. The limit is 268435456
    // bytes, and a file of exactly that size still passes.
    if (std::uintmax_t(info.st_size) > kMaxRecordBytes)
        throw RecordError(
            fmt::format("{}: {} bytes is more than a record can hold", path.string(), info.st_size));
    bytes.resize(std::size_t(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowErrno("cannot read", path);
        if (got == 0) break; // shrank while reading: decode what is there
        done += std::size_t(got);
    }
    // Cuts off the part that was not filled: if 1000 bytes were expected and 600 arrived, the
    // decoder sees 600 and no padding.
    bytes.resize(done);
}

// The stamp has a resolution of one second, so names built from it can repeat; MoveAside adds a
// counter for that case.
std::string UtcStamp() {
    auto now = std::chrono::system_clock::now();
    return fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
}

} // namespace

RecordFile::RecordFile(const fs::path& dataDirectory) : path_(dataDirectory / kFileName) {}

fs::path RecordFile::BackupPath() const {
    return fs::path(path_.string() + ".bak");
}

// Any stat failure gives an empty result. Two empty results compare equal, so callers must test
// for a value before comparing.
std::optional<RecordFile::Identity> RecordFile::IdentityOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // The seconds are widened before multiplying, so 2 s and 5 ns become 2000000005 in 64 bits.
    return Identity{std::uintmax_t(info.st_dev), std::uintmax_t(info.st_ino), std::uintmax_t(info.st_size),
                    std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

DravenkoGameData RecordFile::ReadFile(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    return ReadFile(path, bytes);
}

DravenkoGameData RecordFile::ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    // Stays outside the try block: a system_error passes through unchanged, and the RecordError
    // for an oversized file already names the path.
    ReadBytes(path, bytes);
    try {
        return record::Decode(bytes);
    } catch (const engine::nrbf::DecodeError& e) {
        throw RecordError(fmt::format("{}: {}", path.string(), e.what()));
    } catch (const RecordError& e) {
        throw RecordError(fmt::format("{}: {}", path.string(), e.what()));
    }
}

DravenkoGameData RecordFile::Read() const {
    auto before = IdentityOf(path_);
    auto record = ReadFile(path_, buffer_);
    // The identity must be the same before and after the read. If the file was replaced meanwhile,
    // the decoded bytes may not be those now on disk, and good_ keeps its earlier value.
    if (before && before == IdentityOf(path_)) good_ = before;
    return record;
}

void RecordFile::Write(const DravenkoGameData& record) {
    record::Encode(record, buffer_);
    // KeepBackup treats path_ as the outgoing record, so it has to run before the new file takes
    // that name. If the replacement throws, good_ still describes the old file.
    engine::files::AtomicReplace(path_, buffer_, [this] { KeepBackup(); });
    good_ = IdentityOf(path_);
}

void RecordFile::WriteFile(const fs::path& path, const DravenkoGameData& record) {
    engine::files::AtomicReplace(path, record::Encode(record));
}

void RecordFile::KeepBackup() {
    if (!good_ || IdentityOf(path_) != good_) return; // only a record known to decode becomes the backup
    auto backup = BackupPath();
    // link() refuses an existing name, so the link is made under ".new" and renamed over the old
    // backup, which stays in place until then.
    auto link = fs::path(backup.string() + ".new");
    ::unlink(link.c_str());
    if (::link(path_.c_str(), link.c_str()) != 0 || ::rename(link.c_str(), backup.c_str()) != 0) {
        engine::log::Warning("record backup {} not updated: {}", backup.string(), std::strerror(errno));
        ::unlink(link.c_str());
    }
}

fs::path RecordFile::MoveAside() {
    auto base = path_.string() + ".corrupt-" + UtcStamp();
    fs::path aside = base;
    // rename would overwrite an existing file, so a taken name gets "-1", then "-2", and so on.
    for (int n = 1; fs::exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside);
    return aside;
}

void RecordFile::RemoveTemporaries() {
    auto prefix = engine::files::TemporaryPrefix(path_);
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty loop instead of an
    // exception, and a failed removal does not stop start-up.
    for (const auto& entry : fs::directory_iterator(path_.parent_path(), ec))
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), ec);
}

RecordFile::Startup RecordFile::LoadOrCreate(std::int32_t startingGold) {
    RemoveTemporaries();
    if (!fs::exists(path_)) {
        Write(DravenkoGameData::Fresh(startingGold));
        engine::log::Info("created the game record {}", path_.string());
        return Startup::Created;
    }
    // Damage alone leads to recovery. A system_error leaves the file where it is and reaches the
    // caller.
    try {
        Read();
        return Startup::Found;
    } catch (const RecordError& damaged) {
        auto aside = MoveAside();
        engine::log::Error("the game record could not be read ({}); it was moved to {}", damaged.what(),
                           aside.string());
    }
    // Makes KeepBackup return at once during the writes below, so the backup about to be read is
    // not replaced.
    good_.reset();
    try {
        Write(ReadFile(BackupPath(), buffer_));
        engine::log::Warning("the game record was restored from {}", BackupPath().string());
        return Startup::RestoredFromBackup;
    } catch (const std::exception& e) {
        // A missing backup is not reported, just one that exists and failed.
        if (fs::exists(BackupPath()))
            engine::log::Error("the record backup cannot be used either ({})", e.what());
    }
    auto fresh = DravenkoGameData::Fresh(startingGold);
    fresh.MigrateEurope();
    Write(fresh);
    engine::log::Error("the game record was started afresh");
    return Startup::Recreated;
}

bool RecordFile::RunEuropeMigration() {
    auto record = Read();
    bool changed = record.MigrateEurope();
    Write(record);
    return changed;
}

} // namespace game
