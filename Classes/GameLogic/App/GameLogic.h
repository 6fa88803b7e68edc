#pragma once

#include "GameLogic/Player/ScenePoint.h"
#include "MGF/App/I_MGF_GameLogic.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Texture;
}

/// The game's logic object: where resources are searched, the first view, the start-up loading that the main menu
/// asks for, the end of start-up, the version check on return to the foreground, and the points of the level map.
class GameLogic : public I_MGF_GameLogic, public engine::Object
{
public:
    static inline GameLogic* csp_instance = nullptr;

    GameLogic();
    ~GameLogic() override;

    void onPause() override {}
    void onResume() override;
    void onMsg(MGF_Message* message) override;
    void doRun(float dt) override;
    void doPayResult(MGF_Message*) override {}
    std::string getFristViewName() const override;
    std::string getFristViewParameters() const override;
    /// Has the pictures that the launch loads one after another, the dialogs' sheet and the first view's, decoded side
    /// by side in the background from the start: the launch then waits only for what has not arrived yet.
    static void prefetchLaunchPictures();

    /// The first map point with that id, or null.
    ScenePoint* getScenePoint(int id);
    /// The first map point of the boss with that number; 0 when none.
    int getMapIDByBossID(int bossNumber) const;
    const std::vector<ScenePoint>& getScenePoints() const { return m_vScenePoints; }

    void onRet_getRemoteURL(bool ok, const std::string& text);
    void onDownload_pro(int id, double done, double total);
    void onDownload_complete(int id, int result);

    /// The start-up loading; runs once.
    void loadResource();
    /// Has the pictures that the start-up loading will ask for decoded in the background already, while the main
    /// menu runs its update chain, so that they are in by the time it asks. Changes nothing the game sees.
    void prefetchResources() const;
    /// Reads the map points; every number that is not plain decimal reads as 0.
    void loadLevelXml(const std::string& fileName);
    /// Whether every load that start-up began has reported.
    bool isLoadingComplete() const;
    bool isLoading() const { return m_bLoading; }

private:
    void loadArmature(const std::vector<std::string>& files);
    void loadRes_mapBGImg(const std::vector<std::string>& files);
    void loadRes_plist(const std::vector<std::string>& names, const std::string& extension);
    void armature_loaded(float progress);
    void loadRes_mapBGImg_cb(engine::Texture* texture);
    void loadRes_plist_cb(engine::Texture* texture);
    /// Installs the hidden tutorial overlay and tells the main menu that loading is over.
    void finishLoading();

    std::vector<engine::Ptr<engine::Sprite>> m_arrMapSprites;
    std::vector<ScenePoint> m_vScenePoints;
    std::vector<std::string> m_vMapImages;
    int m_nMapImagesLoaded = 0;
    std::vector<std::string> m_vArmatures;
    int m_nArmaturesReported = 0;
    int m_nArmaturesLoaded = 0;
    std::vector<std::string> m_vSheets;
    std::string m_strSheetExtension;
    int m_nSheetsLoaded = 0;
    int m_nScenePointsRead = 0;
    bool m_bFirstTick = true;
    bool m_bLoading = false;
    bool m_bLoaded = false;
};
