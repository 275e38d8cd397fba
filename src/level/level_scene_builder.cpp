#include "src/level/level_scene_builder.hpp"

#include "engine/core/scene.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/characters.hpp"
#include "src/actors/hearts.hpp"
#include "src/level/level_controller.hpp"
#include "src/level/level_data.hpp"
#include "src/level/level_file.hpp"

namespace game {

void BuildLevelScene(engine::Scene& scene, const LevelFile& file, const LevelData& data) {
    auto* lc = scene.CreateGameObject("LevelController")->AddComponent<LevelController>();
    lc->levelData = &data;
    auto* src = scene.CreateGameObject("SrcCharacter")->AddComponent<SrcCharacter>();
    src->transform().localPosition = file.src.position;
    auto* dst = scene.CreateGameObject("DstCharacter")->AddComponent<DstCharacter>();
    dst->transform().localPosition = file.dst.position;
    auto* heart = scene.CreateGameObject("GoodHeart")->AddComponent<GoodHeartController>();
    heart->transform().localPosition = file.goodHeart.position;
    lc->srcCharacter = src;
    lc->dstCharacter = dst;
    lc->goodHeart = heart;
    lc->buildingsController = scene.CreateGameObject("Buildings")->AddComponent<BuildingsController>();
    lc->gameplayElements = {src, dst, heart};
}

}  // namespace game
