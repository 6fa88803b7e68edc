#include "GameLogic/App/GameLogic.h"

#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Model/MapPieces.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <rapidjson/document.h>

#include <cstdio>

namespace {

void trace(const char* step)
{
    engine::log("trace time: %ld %s", static_cast<long>(engine::clock::now()), step);
}

std::string numbered(const char* pattern, int n)
{
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

/// The sheets that every screen after start-up may draw from: the level map and its top bar, the board and its
/// pieces, the shop and its boosters, and the interface. The dialogs' own sheet is there from the start; the friends',
/// the farm's and the slot machine's sheets are loaded by the screens that show them. The interface comes last, so that
/// where a frame name is in more than one sheet, the interface's picture is the one that every screen shows.
const std::vector<std::string> kStartSheets = {"map", "board", "pieces", "shop",    "tools",
                                               "ui",  "ui1",   "ui2",    "play_ui0"};
/// The picture of the sheet that the piece armatures share.
constexpr const char* kPieceSheetPicture = "pieces.png";

constexpr const char* kSheetExtension = ".png";

std::vector<std::string> mapImages(int count)
{
    std::vector<std::string> maps;
    for (int n = 1; n <= count; ++n)
        maps.push_back(numbered("map_%d.jpg", n));
    return maps;
}

/// The map count that the game configuration gives, before the loading reads it into the model.
int configuredMapCount(const GameModel& model)
{
    rapidjson::Document document;
    if (!MGF_Helper::json_readFromFile(MGF_IO::file_get_cfgPath(model.m_strGameCfg), document) ||
        !document.IsObject() || !document.HasMember("map"))
        return model.m_nMapCount;
    return MGF_Helper::json_readInt(document["map"], "count", model.m_nMapCount);
}

} // namespace

void GameLogic::prefetchResources() const
{
    // The armature files' sheets are among the start sheets. What the configuration read at loading time changes
    // is asked for then; anything prefetched and not wanted goes at the next change of screen.
    engine::TextureCache& cache = engine::TextureCache::instance();
    const GameModel* model = GameModel::csp_instance;
    for (const auto& file : mapImages(model ? configuredMapCount(*model) : 0))
        cache.addImageAsync(file, nullptr);
    for (const auto& name : kStartSheets)
        cache.addImageAsync(name + kSheetExtension, nullptr, engine::SpriteFrameCache::isMipmapped(name + ".plist"));
}

void GameLogic::loadResource()
{
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    trace("loadResource");
    GameModel* model = GameModel::csp_instance;
    if (model) {
        model->onLoadCfg(model->m_strGameCfg);
        model->onSwitchLangeuage(model->getLocalLang());
    }
    m_bLoading = true;
    const int pieces = model ? model->m_nAniItemCount : 0;
    const int effects = model ? model->m_nEffectItemCount : 0;
    const int scenery = model ? model->m_nBgAniItemCount : 0;
    std::vector<std::string> armatures;
    for (int n = 1; n <= pieces; ++n)
        armatures.push_back(numbered("play_ani.bundle/play_ani_%d.ExportJson", n));
    for (int n = 1; n <= effects; ++n)
        armatures.push_back(numbered("play_ani.bundle/play_fx_%d.ExportJson", n));
    for (int n = 1; n <= scenery; ++n)
        armatures.push_back(numbered("mapui.bundle/bg_ani_%02d.ExportJson", n));
    loadArmature(armatures);
    loadRes_mapBGImg(mapImages(model ? model->m_nMapCount : 0));
    loadRes_plist(kStartSheets, kSheetExtension);
    loadLevelXml("farm_map.xml");
    GameData::getInstance()->InitGameData();
    trace("loadResource");
}

void GameLogic::loadArmature(const std::vector<std::string>& files)
{
    trace("loadArmature");
    m_vArmatures = files;
    m_nArmaturesReported = 0;
    m_nArmaturesLoaded = 0;
    // The piece and effect animations share their sheets, which each file names; the engine reads them once.
    for (const auto& file : files)
        engine::ArmatureCache::instance().addFileAsync(file, [weak = engine::WeakPtr<GameLogic>(this)](bool) {
            if (const auto logic = weak.lock()) {
                ++logic->m_nArmaturesReported;
                logic->armature_loaded(static_cast<float>(logic->m_nArmaturesReported) /
                                       static_cast<float>(logic->m_vArmatures.size()));
            }
        });
}

void GameLogic::armature_loaded(float progress)
{
    if (progress < 1)
        return;
    // A file that failed still counts: start-up must end, with whatever did load.
    m_nArmaturesLoaded = static_cast<int>(m_vArmatures.size());
    trace("armature_loaded");
    // The pieces are drawn scaled on every board: the sheet their armatures share is sampled smoothly.
    if (engine::Sprite* sheet = engine::Sprite::create(kPieceSheetPicture); sheet && sheet->getTexture())
        sheet->getTexture()->setAliased(false);
}

void GameLogic::loadRes_mapBGImg(const std::vector<std::string>& files)
{
    trace("loadRes_mapBGImg");
    m_nMapImagesLoaded = 0;
    m_vMapImages = files;
    for (const auto& file : files)
        engine::TextureCache::instance().addImageAsync(
            file, [weak = engine::WeakPtr<GameLogic>(this)](engine::Texture* texture) {
                if (const auto logic = weak.lock())
                    logic->loadRes_mapBGImg_cb(texture);
            });
}

void GameLogic::loadRes_mapBGImg_cb(engine::Texture*)
{
    if (++m_nMapImagesLoaded != static_cast<int>(m_vMapImages.size()))
        return;
    // The map's large pictures stay decoded for the life of the game, so that the level map opens at once.
    std::vector<engine::Sprite*> pieces;
    for (const auto& file : m_vMapImages)
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            m_arrMapSprites.emplace_back(sprite);
            pieces.push_back(sprite);
        }
    MapPieces::instance().assign(std::move(pieces));
    trace("loadRes_mapBGImg_cb");
}

void GameLogic::loadRes_plist(const std::vector<std::string>& names, const std::string& extension)
{
    trace("loadRes_plist");
    m_nSheetsLoaded = 0;
    m_vSheets = names;
    m_strSheetExtension = extension;
    // A sheet drawn smaller than its size has its mipmaps built with the decode, away from the frames.
    for (const auto& name : names)
        engine::TextureCache::instance().addImageAsync(
            name + extension,
            [weak = engine::WeakPtr<GameLogic>(this)](engine::Texture* t) {
                if (const auto logic = weak.lock())
                    logic->loadRes_plist_cb(t);
            },
            engine::SpriteFrameCache::isMipmapped(name + ".plist"));
}

void GameLogic::loadRes_plist_cb(engine::Texture*)
{
    if (++m_nSheetsLoaded != static_cast<int>(m_vSheets.size()))
        return;
    for (const auto& name : m_vSheets)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(name + ".plist", name + m_strSheetExtension);
    trace("loadRes_plist_cb");
}
