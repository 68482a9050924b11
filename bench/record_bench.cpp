// The record file's costs: decoding and encoding in memory, a query (read the file and decode it) and
// a change (read, modify, replace atomically with flushes), next to a raw write and flush of the same
// bytes, which is the bar a change is held to.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "game/state/RecordCodec.h"
#include "game/state/RecordFile.h"

namespace {

namespace fs = std::filesystem;
using game::DravenkoGameData;

DravenkoGameData EmptyRecord() {
    auto r = DravenkoGameData::Fresh(500);
    r.MigrateEurope();
    return r;
}

DravenkoGameData RecordWithPictures() {
    auto r = EmptyRecord();
    r.texture = std::vector<std::uint8_t>(1 << 20, 0x5a);
    r.CustomBillboardTexture = std::vector<std::uint8_t>(1 << 20, 0xa5);
    return r;
}

// A data directory on the same disk as the build, removed when the run ends.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "dravenko-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void Decode(benchmark::State& state, const DravenkoGameData& record) {
    auto bytes = game::record::Encode(record);
    for (auto _ : state)
        benchmark::DoNotOptimize(game::record::Decode(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}

void Encode(benchmark::State& state, const DravenkoGameData& record) {
    for (auto _ : state)
        benchmark::DoNotOptimize(game::record::Encode(record));
}

void BM_DecodeEmpty(benchmark::State& state) {
    Decode(state, EmptyRecord());
}
void BM_EncodeEmpty(benchmark::State& state) {
    Encode(state, EmptyRecord());
}
void BM_DecodeTwoPictures(benchmark::State& state) {
    Decode(state, RecordWithPictures());
}
void BM_EncodeTwoPictures(benchmark::State& state) {
    Encode(state, RecordWithPictures());
}

void BM_QueryTwoPictures(benchmark::State& state) {
    BenchDir dir;
    game::RecordFile file(dir.path());
    file.Write(RecordWithPictures());
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Read().TotalCash);
}

void BM_ChangeTwoPictures(benchmark::State& state) {
    BenchDir dir;
    game::RecordFile file(dir.path());
    file.Write(RecordWithPictures());
    std::int32_t gold = 0;
    for (auto _ : state)
        file.Change([&](DravenkoGameData& r) { r.TotalCash = ++gold; });
}

// What an in-place write costs: the same bytes written over the file and flushed.
void BM_RawWriteFsyncTwoPictures(benchmark::State& state) {
    BenchDir dir;
    auto bytes = game::record::Encode(RecordWithPictures());
    auto path = dir.path() / "raw";
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
            state.SkipWithError("raw write failed");
        ::close(fd);
    }
}

} // namespace

BENCHMARK(BM_DecodeEmpty);
BENCHMARK(BM_EncodeEmpty);
BENCHMARK(BM_DecodeTwoPictures);
BENCHMARK(BM_EncodeTwoPictures);
BENCHMARK(BM_QueryTwoPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeTwoPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWriteFsyncTwoPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
