#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/FriendData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/GameDataHooks.h"
#include "MGF/App/MGF_App.h"
#include "tests/shots/GuideShot.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

namespace {

using shots::shippedMap;

// The map as a player who has just won a few levels sees it, and then a stop in each country along the road.
const shots::Registration map{"Map", [](test::GameHarness& game) { shippedMap(game, 7); }};
const shots::Registration meadow{"MapMeadow", [](test::GameHarness& game) { shippedMap(game, 4); }};
const shots::Registration orchard{"MapOrchard", [](test::GameHarness& game) { shippedMap(game, 21); }};
const shots::Registration frost{"MapFrost", [](test::GameHarness& game) { shippedMap(game, 33); }};
const shots::Registration river{"MapRiver", [](test::GameHarness& game) { shippedMap(game, 50); }};
const shots::Registration woods{"MapWoods", [](test::GameHarness& game) { shippedMap(game, 64); }};
const shots::Registration heights{"MapHeights", [](test::GameHarness& game) { shippedMap(game, 80); }};
// The gift box a point carries, opened as the map plays in the point: five diamonds for the first one on the road.
const shots::Registration gift{"MapGift", [](test::GameHarness& game) {
                                   shippedMap(game, 5);
                                   MapScene::getInstace()->addGiftBox("jewel", 5, nullptr, false);
                                   game.wait(3);
                               }};
// The player logged in, with friends along the road: two on points 5 and 7, one each on points 4 and 8, each below a
// point whose number must still read beside the picture (the road turns back above point 5, so point 7 stands just
// above its pile).
const shots::Registration friends{"MapFriends", [](test::GameHarness& game) {
                                      shippedMap(game, 9, [] {
                                          GameDataHooks hooks;
                                          hooks.socialAuthorized = [] { return true; };
                                          GameData::getInstance()->setHooks(std::move(hooks));
                                          auto& friends = GameData::getInstance()->GetUserData()->friends;
                                          friends.clear();
                                          const std::pair<const char*, int> standing[] = {{"Maple", 7}, {"Juniper", 7},
                                                                                          {"Rowan", 4}, {"Hazel", 8},
                                                                                          {"Basil", 5}, {"Sorrel", 5}};
                                          for (const auto& [name, point] : standing) {
                                              auto f = std::make_shared<Friend>();
                                              f->id = std::string("fb-") + name;
                                              f->name = name;
                                              f->isPlayer = true;
                                              f->friendData = std::make_unique<FriendData>();
                                              for (int id = 1; id <= point; ++id) {
                                                  auto level = std::make_shared<CheckPoint>();
                                                  level->id = id;
                                                  level->pass = true;
                                                  f->friendData->checkPoints.push_back(level);
                                              }
                                              friends.push_back(f);
                                          }
                                      });
                                  }};
// The host has a video ready: the map offers it beside its other side buttons.
const shots::Registration video{"MapVideo", [](test::GameHarness& game) {
                                    shippedMap(game, 7);
                                    MGF_App::getInstance()->postNotify("mac_notify_ad_ready", "chartboost", true);
                                    game.step();
                                }};

} // namespace

namespace {

// The way to the farm, as the tutorial shows it once the farm has opened.
const shots::Registration mapGuide{"MapGuide", [](test::GameHarness& game) {
                                       GameData::getInstance()->farmOpen = 1;
                                       shippedMap(game, 6);
                                       shots::showGuide(game, MapScene::getInstace(), 26, GUIDE_OBJ_MAP);
                                   }};

} // namespace
