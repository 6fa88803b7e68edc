#include "GameLogic/BoardView/PieceArt.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/animation/Armature.h"
#include "engine/render/TextureCache.h"

namespace PieceArt {

namespace {
/// The game ships this many piece armatures; a game model without the setting draws them all.
constexpr int kDefaultAniItemCount = 25;
constexpr float kDigitWidth = 48;
constexpr float kDigitHeight = 45;
} // namespace

int aniItemCount()
{
    const Abs_MGF_GameModel* model = MGF_App::getInstance()->m_pModel.get();
    if (!model)
        return kDefaultAniItemCount;
    return model->getValue("ani_item_count", engine::Value(kDefaultAniItemCount)).asInt(kDefaultAniItemCount);
}

void showCountdown(engine::Armature* armature, int countdown)
{
    if (!armature)
        return;
    engine::Bone* bone = armature->getBone("timeNum");
    engine::Sprite* digit = bone ? bone->getDisplay() : nullptr;
    if (!digit)
        return;
    engine::Texture* strip = engine::TextureCache::instance().addImage("countdown_num.png");
    if (!strip)
        return;
    digit->setTexture(strip);
    digit->setTextureRect({kDigitWidth * float(countdown), 0, kDigitWidth, kDigitHeight});
}

} // namespace PieceArt
