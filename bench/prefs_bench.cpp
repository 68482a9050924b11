// Preference reads and writes on a real prefs.sqlite with a game-sized set of keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <stdlib.h>

#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder holding about as many keys as a well-played game does.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "dravenko-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        store_ = std::make_unique<engine::prefs::PrefStore>(dir_);
        for (int i = 0; i < 400; ++i)
            store_->SetString(fmt::format("Iran_CargoJob_{}_IsUnlocked", i), "No");
        store_->SetString("SteeringControl", "Arrows");
        store_->SetInt("EagleAdsRemaining", 3);
        store_->SetFloat("Truck3CurrentFuel", 120.5f);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    engine::prefs::PrefStore& operator*() { return *store_; }

private:
    fs::path dir_;
    std::unique_ptr<engine::prefs::PrefStore> store_;
};

void BM_PrefsGetString(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetString("SteeringControl"));
}
BENCHMARK(BM_PrefsGetString);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetInt("EagleAdsRemaining"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetFloat(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetFloat("Truck3CurrentFuel"));
}
BENCHMARK(BM_PrefsGetFloat);

void BM_PrefsHasKeyMissing(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).HasKey("Egypt_CargoJob_7_IsUnlocked"));
}
BENCHMARK(BM_PrefsHasKeyMissing);

// Each iteration is a committed write of a changed value to the file.
void BM_PrefsSetString(benchmark::State& state) {
    BenchStore store;
    bool yes = false;
    for (auto _ : state)
        (*store).SetString("IsPlayingPlaylist", (yes = !yes) ? "Yes" : "No");
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsSetInt(benchmark::State& state) {
    BenchStore store;
    std::int32_t n = 0;
    for (auto _ : state)
        (*store).SetInt("EagleAdsRemaining", ++n);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetFloat(benchmark::State& state) {
    BenchStore store;
    float fuel = 0;
    for (auto _ : state)
        (*store).SetFloat("Truck3CurrentFuel", fuel += 0.25f);
}
BENCHMARK(BM_PrefsSetFloat);

// A key written for the first time (the default-writing path) rather than an update; the timing
// includes composing the key, as the game does.
void BM_PrefsSetNewKey(benchmark::State& state) {
    BenchStore store;
    int n = 0;
    for (auto _ : state)
        (*store).SetFloat(fmt::format("Truck{}CurrentFuel", n++), 100.0f);
}
BENCHMARK(BM_PrefsSetNewKey);

} // namespace
