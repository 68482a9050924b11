/*
 * Fills the engine's registry with the job, trailer and truck templates and then the scenes, and
 * names the scene to open with. The first scenes are registered here with their builders; the
 * others go through register functions of their own.
 */
#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "game/world/GameContent.h"
#include "scenes/drive/DriveCheckScene.h"
#include "scenes/entry/EntryScene.h"
#include "scenes/loading/GameLoadingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/playmode/PlayModeScene.h"
#include "scenes/templates/JobTemplates.h"
#include "scenes/templates/TruckTemplates.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "scenes/tutorial/TruckTutorialScene.h"
#include "scenes/welcome/WelcomeScene.h"
#include "scenes/world/WorldPreviewScene.h"

namespace scenes {
namespace {

// Shared by the registration and FirstSceneName, so that the name asked for is the name
// registered.
constexpr const char* kEntryScene = "Entry";

} // namespace

void RegisterAll(engine::Engine& engine) {
    RegisterJobTemplates(engine, game::GameContent());
    RegisterTrailerTemplates(engine);
    RegisterTruckTemplates(engine, game::GameContent());
    // Entry must keep position 0, as FirstSceneName promises the scene at that position.
    engine.RegisterScene(kEntryScene, 0, BuildEntry);
    engine.RegisterScene("Welcome", 1, BuildWelcome);
    engine.RegisterScene("GameLoading", 2, BuildGameLoading);
    engine.RegisterScene("PlayTutorial", 3, BuildTruckTutorial);
    RegisterMenuScene(engine);
    RegisterPlayMode(engine);
    RegisterTestTrack(engine);
    RegisterDriveCheck(engine);
    RegisterWorldPreview(engine);
}

std::string FirstSceneName(const engine::Engine&) {
    return kEntryScene;
}

} // namespace scenes
