/*
 * Fills one panel with labels from GameController's static job fields and registers that builder
 * as a scene. The fields are read once, while the scene is being built, so they must be set before
 * it loads; later changes do not reach the labels.
 */
#include "scenes/menu/PlayModePlaceholder.h"

#include <fmt/format.h>

#include "game/state/GameController.h"
#include "scenes/layout/Layout.h"

namespace scenes {

void BuildPlayModePlaceholder(engine::Engine& engine) {
    using namespace layout;
    using game::GameController;
    engine::Object& canvas = Canvas(engine, "Canvas");
    engine::Object& panel = Panel(canvas, "PlayModePanel", kPanelColor);
    Label(panel, "Title", "THE DRIVE", {kTop, {1200, 100}, {0, -80}}, 60);
    Label(panel, "WhatComesHere",
          "Here the driving scene will build the road of the job: the truck on its starting slot, the "
          "trailer to couple, the route's roads and traffic, the sky and the delivery point.",
          {kCenter, {1500, 200}, {0, 120}}, 34);
    Label(panel, "JobTitleText", GameController::JobTitle.value_or(""), {kCenter, {1500, 80}, {0, -40}}, 44);
    // Unset fields become empty text and the punctuation stays: with none set, the line reads " -
    // ()".
    Label(panel, "JobRouteText",
          fmt::format("{} - {} ({})", GameController::FromCountryLocal.value_or(""),
                      GameController::ToCountryLocal.value_or(""),
                      GameController::DistanceBtwCountries.value_or("")),
          {kCenter, {1500, 80}, {0, -130}}, 36);
    Label(panel, "JobRewardText", fmt::format("REWARD {}", GameController::JobRewardAmount),
          {kCenter, {1500, 80}, {0, -220}}, 36);
}

void RegisterPlayModePlaceholderScene(engine::Engine& engine) {
    // Only hands the builder over by name and index; nothing is built at this point.
    engine.RegisterScene("PlayMode", kPlayModeBuildIndex, BuildPlayModePlaceholder);
}

} // namespace scenes
