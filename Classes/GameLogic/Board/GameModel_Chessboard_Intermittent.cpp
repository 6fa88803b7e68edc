/*
 * Runs the pieces that come and go on a timer, and separately gathers the board's spiders in id
 * order. initInfo_intermittent creates one record per allowed piece, refreshInfo_intermittent
 * counts each record down by one per call and hides or shows its piece, and
 * removesurround_intermittent cuts a visible piece's stay short. Records hold only a type, timer
 * and position; the durations are looked up in m_vStealthInfo each time.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"
#include "engine/core/Log.h"

void GameModel_Chessboard::initInfo_intermittent()
{
    m_vIntermittentInfo.clear();
    // A rule with pieces set to 3 yields three independent records, all starting off the board.
    for (const GameModel_StealthInfo& rule : m_vStealthInfo)
        for (int i = 0; i < rule.pieces; ++i)
            m_vIntermittentInfo.push_back(
                {rule.type, 0, GameModel_IntermittentInfo::kNowhere, GameModel_IntermittentInfo::kNowhere});
}

bool GameModel_Chessboard::getInfo_intermittent(const GameModel_IntermittentInfo& info,
                                                GameModel_StealthInfo& rule) const
{
    for (const GameModel_StealthInfo& candidate : m_vStealthInfo) {
        if (candidate.type == info.id) {
            rule = candidate;
            return true;
        }
    }
    return false;
}

void GameModel_Chessboard::refreshInfo_intermittent(Bytes& vanished, Bytes& appeared)
{
    if (m_vIntermittentInfo.empty())
        return;
    const bool harvest = isHarvestMode() != 0;
    for (size_t i = 0; i < m_vIntermittentInfo.size(); ++i) {
        GameModel_IntermittentInfo& info = m_vIntermittentInfo[i];
        // Stops at 0, since an unsigned timer would otherwise wrap round.
        if (info.timer > 0)
            --info.timer;
        GameModel_StealthInfo rule;
        if (getInfo_intermittent(info, rule)) {
            // One timer covers both phases. With 3 visible and 2 hidden rounds it starts at 5, the
            // piece vanishes on the third refresh when 2 is reached, and it may reappear on the
            // fifth at 0.
            if (info.timer == rule.hiddenRounds) {
                vanished.insert(vanished.end(), {info.x, info.y});
                if (onBoard(info.x, info.y)) {
                    getItemInfo(info.x, info.y)->m_nType = PieceType::Empty;
                    // Without this reset intermittentAppear would go on rejecting the cell as a
                    // host.
                    getItemInfo(info.x, info.y)->m_nIntermittent = 0;
                    getRuleInfo(info.x, info.y)->m_nBlock = 0;
                }
            } else if (info.timer == 0 && !harvest) {
                // If no host is found the timer stays at 0 and the next refresh tries again.
                // During harvest nothing new appears, but visible pieces still vanish.
                if (intermittentAppear(info, rule))
                    appeared.insert(appeared.end(), {info.x, info.y, info.id});
            }
        }
        engine::log("m_vIntermittentInfo: %d %d %d %d %d", int(i), info.x, info.y, info.timer, info.id);
    }
}

bool GameModel_Chessboard::intermittentAppear(GameModel_IntermittentInfo& info, const GameModel_StealthInfo& rule)
{
    const int cells = cellCount();
    if (cells == 0)
        return false;
    // A random start with wrap-around tries each cell once without always favouring the low
    // indexes.
    const int start = MGF_Helper::rndInt(0, cells - 1);
    for (int k = 0; k < cells; ++k) {
        const int index = (start + k) % cells;
        GameModel_ChessItemInfo& piece = *itemAt(index);
        if (!ruleAt(index)->isFree() || piece.m_nType != rule.hostType || piece.m_nStage != rule.hostStage ||
            piece.m_nIntermittent != 0)
            continue;
        piece.m_nIntermittent = 1;
        // Stored in 8 bits, so the two durations together must not exceed 255.
        info.timer = uint8_t(rule.hiddenRounds + rule.visibleRounds);
        info.x = uint8_t(index % m_nCols);
        info.y = uint8_t(index / m_nCols);
        // The host's type is overwritten and not remembered; when the visitor vanishes the cell
        // becomes empty instead of getting its host back.
        piece.m_nType = info.id;
        piece.m_nCount = 1;
        piece.m_nStage = 0;
        return true;
    }
    return false;
}

void GameModel_Chessboard::removesurround_intermittent(uint8_t x, uint8_t y)
{
    if (!onBoard(x, y))
        return;
    GameModel_ChessItemInfo& piece = *getItemInfo(x, y);
    for (GameModel_IntermittentInfo& info : m_vIntermittentInfo) {
        GameModel_StealthInfo rule;
        if (info.id != piece.m_nType || info.x != x || info.y != y || !getInfo_intermittent(info, rule))
            continue;
        // A piece already disturbed keeps its running timer, so repeated hits cannot postpone its
        // departure.
        if (piece.m_nAniStatus == GameModel_ChessItemInfo::kDisturbed)
            return;
        piece.m_nAniStatus = GameModel_ChessItemInfo::kDisturbed;
        // Leaves vanishDelay refreshes before hiding: with 2 hidden rounds and a delay of 1 the
        // timer becomes 3, and the next refresh brings it to 2.
        info.timer = uint8_t(rule.hiddenRounds + rule.vanishDelay);
        return;
    }
}

void GameModel_Chessboard::SpiderInfoInit()
{
    m_vSpiders.clear();
    for (int i = 0; i < cellCount(); ++i) {
        if (ruleAt(i)->m_nLand != CellLand::SpiderWeb || itemAt(i)->m_nType != PieceType::Spider)
            continue;
        // A spider's stage serves as its id, which is also the sort key.
        m_vSpiders.push_back({itemAt(i)->m_nStage, i, i % m_nCols, i / m_nCols});
        engine::log("111----SpiderInfoSort idx:%d,id:%d,x:%d,y:%d \n", i, int(itemAt(i)->m_nStage), i % m_nCols,
                    i / m_nCols);
    }
    SpiderInfoSort(m_vSpiders);
}

void GameModel_Chessboard::SpiderInfoSort(std::vector<GameModel_SpiderInfo>& list)
{
    const size_t n = list.size();
    // Writing pass + 1 < n avoids the unsigned underflow that n - 1 would cause on an empty list.
    // The strict comparison below keeps spiders of equal id in board order.
    for (size_t pass = 0; pass + 1 < n; ++pass)
        for (size_t j = 0; j + pass + 1 < n; ++j)
            if (list[j + 1].id < list[j].id)
                std::swap(list[j], list[j + 1]);
    for (const GameModel_SpiderInfo& spider : list)
        engine::log("SpiderInfoSort id:%d,x:%d,y:%d \n", spider.id, spider.x, spider.y);
}
