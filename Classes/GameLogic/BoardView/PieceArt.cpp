#include "GameLogic/BoardView/PieceArt.h"

#include "GameLogic/Model/GameModel.h"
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
    // The game configuration's count, which the game model keeps; the same count names the armatures loaded at start.
    const GameModel* model = GameModel::csp_instance;
    return model ? model->m_nAniItemCount : kDefaultAniItemCount;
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
