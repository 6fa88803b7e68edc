// The level map's points, "farm_map.xml", as the game reads them at start-up (an update package may replace the
// file); every point read is then looked up by its id.
#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/core/Ptr.h"
#include "tests/fuzz/FuzzSandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    static const engine::Ptr<GameLogic> logic = engine::make<GameLogic>();
    fuzz::writeContent("farm_map.xml", fuzz::text(bytes, size));
    logic->loadLevelXml("farm_map.xml");
    const ScenePointList& points = ScenePointList::instance();
    for (const ScenePoint& point : points.points())
        points.find(point.id);
    return 0;
}
