#pragma once
// A game as a fresh install starts it, for tests that build its real scenes: the process-wide fields
// cleared, the data folder and preferences in `dir`, the shipped content loaded (once a run).
#include <filesystem>
#include <memory>

#include "engine/files/AssetReader.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"

namespace test {

inline void StartFreshGame(const std::filesystem::path& dir) {
    game::GameController::ResetStaticFields();
    game::AudioController::ResetStaticFields();
    engine::files::DataDirectory::SetShared(dir);
    engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(dir));
    if (!game::HasGameContent() || !game::GameContent().world) {
        game::ContentCatalogue content = game::LoadContent(engine::files::AssetReader::Content());
        content.world = game::LoadWorldLayout(engine::files::AssetReader::Content());
        game::SetGameContent(std::move(content));
    }
}

} // namespace test
