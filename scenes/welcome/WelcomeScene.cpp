/*
 * Assembles the opening screen and hands its parts to the component that runs it. The component is
 * created first, so that the sound, logo, text and headphone panel can be stored in its fields as
 * they are made. Nothing is played or faded here.
 */
#include "scenes/welcome/WelcomeScene.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "game/startup/Welcome.h"
#include "scenes/layout/Layout.h"

namespace scenes {
namespace {

// The logo and its label start transparent and fade in.
constexpr engine::Color kLogoStartColor{0.996f, 0.4156f, 0, 0};
// White with zero alpha: a fade has to raise only the alpha.
constexpr engine::Color kTextStartColor{1, 1, 1, 0};
constexpr engine::Color kBackdropColor{0.04f, 0.05f, 0.06f, 1};

// The clip and the effects group are set here, but playback is left to the caller.
engine::AudioSource& startSound(engine::Engine& engine) {
    auto& source = engine.CreateObject("StartAS").AddComponent<engine::AudioSource>();
    source.SetClip(engine::ClipBank::Shared().Get("StartSound"));
    source.group = engine::AudioMixer::Shared().Sfx();
    return source;
}

} // namespace

void BuildWelcome(engine::Engine& engine) {
    using namespace layout;
    auto& welcome = engine.CreateObject("Welcome").AddComponent<game::Welcome>();
    welcome.StartAS = startSound(engine);

    engine::Object& canvas = Canvas(engine, "Canvas");
    Panel(canvas, "Backdrop", kBackdropColor);
    welcome.Logo = Picture(canvas, "Logo", {kCenter, {640, 320}, {0, 140}}, "Logo", kLogoStartColor);
    welcome.text = Label(canvas, "text", "DRAVENKO TRUCK SIMULATOR", {kCenter, {1400, 120}, {0, -120}}, 72);
    // The label is created without a colour argument, so its transparent start is set afterwards.
    welcome.text->color = kTextStartColor;

    engine::Object& headphones = Panel(canvas, "HeadphonePanel", kDimColor, false);
    // The card and its button sit under the dimming panel, so the one reference stored below
    // reaches them all.
    engine::Object& card = Card(headphones, "HeadphoneCard", {kCenter, {1100, 560}});
    Label(card, "Title", "USE HEADPHONES", {kTop, {1000, 100}, {0, -80}}, 60);
    Label(card, "Line1", "The engine, the horn and the road sound best with headphones.",
          {kCenter, {1000, 60}, {0, 20}});
    auto& letsGo = Button(card, "LetsGoBtn", "LET'S GO", {kBottom, {440, 110}, {0, 90}});
    OnClick(letsGo, welcome, "LetsGo", &game::Welcome::LetsGo);
    welcome.HeadphonePanel = headphones;
}

} // namespace scenes
