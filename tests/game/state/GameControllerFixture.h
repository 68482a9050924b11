#pragma once
// A fresh install for game-controller tests: a temp data directory with its own preference store and
// an engine, and the controller's process-wide fields back at their start values.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PrefStore.h"
#include "game/state/GameController.h"
#include "tests/support/TempDir.h"

namespace test {

class GameControllerFixture : public ::testing::Test {
protected:
    GameControllerFixture() {
        game::GameController::ResetStaticFields();
        engine::files::DataDirectory::SetShared(dir.path());
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(dir.path()));
    }
    ~GameControllerFixture() override { game::GameController::ResetStaticFields(); }

    game::GameController& Create(std::int32_t gold = 500) {
        return engine.CreateObject("GameController").AddComponent<game::GameController>(gold);
    }
    engine::prefs::PrefStore& Prefs() { return engine::prefs::PrefStore::Shared(); }

    TempDir dir;
    engine::Engine engine;
};

} // namespace test
