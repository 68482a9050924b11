#pragma once
// Gives each test of the time and weather panel its own data directory and preference store, so a
// test starts as a fresh install and later drives in it see what earlier ones stored.
#include <memory>

#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "tests/support/TempDir.h"

namespace test {

class DaySeasonWeatherTest : public ::testing::Test {
protected:
    DaySeasonWeatherTest() {
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(dir.path()));
    }
    ~DaySeasonWeatherTest() override {
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>());
    }
    engine::prefs::PrefStore& Prefs() { return engine::prefs::PrefStore::Shared(); }

    TempDir dir;
};

} // namespace test
