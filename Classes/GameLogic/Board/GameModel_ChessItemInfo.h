#pragma once

#include <cstdint>
#include <vector>

/// One piece of the board: a plain value, copied whole when it moves.
struct GameModel_ChessItemInfo
{
    static constexpr uint8_t kMaxCount = 10;
    static constexpr uint8_t kCountUp = 1;
    static constexpr uint8_t kCountDown = 255;
    static constexpr uint8_t kBombStageFirst = 20; ///< stages 20 to 30 in level data ask for a bomb
    static constexpr uint8_t kBombStageLast = 30;
    static constexpr uint8_t kDisturbed = 9; ///< animation status of a disturbed intermittent piece

    uint8_t m_nType = 0;
    uint8_t m_nCount = 1;
    uint8_t m_nStage = 0;
    uint8_t m_nAniStatus = 1;
    uint8_t m_nGoalSlot = 0; ///< 1-based goal this piece counts toward; 0 none
    uint8_t m_nIntermittent = 0;
    uint8_t m_bWillRemove = 0;
    uint8_t m_nCountDelta = 0;
    uint8_t m_bResetFixed = 0;    ///< given by the level: fill and reshuffle leave it in place
    uint8_t m_nBoomCountdown = 0; ///< countdown plus one; 0 is no bomb
    uint8_t m_bBomb = 0;
    uint32_t m_nBombGoalSlot = 0;

    bool isNull() const { return m_nType == 0; }
    bool isSame(const GameModel_ChessItemInfo& other) const;
    bool isFixed() const;
    bool canMove() const { return !isNull() && !isFixed(); }
    bool canTractor() const;
    int getBoomCountdown() const { return int(m_nBoomCountdown) - 1; }
    int getCount() const { return getBoomCountdown() >= 0 ? 0 : m_nCount; }
    bool isPollute() const;
    bool canFusion() const;
    bool changeByRemove() const;
    bool isResetFixed() const { return m_bResetFixed != 0; }
    bool isGeneralItem() const;
    /// A spider at the start of its cycle of ten stages (1, 11, 21, ...), the stages at which it spins.
    bool isSpiderActivite() const;
    bool BombCanCollect() const { return m_bBomb != 0 && getBoomCountdown() == 0; }

    void setCount(int n);
    void addCount(int n);
    void setBoomCountdown(int n) { m_nBoomCountdown = uint8_t(n + 1); }
    void setBombStatus(bool clear);
    void setAniStatus(int status);
    bool pollute();
    bool fertilize();
    void setLand(int land);
    void fusion();
    bool canChangeByRemoveAround();
    bool changeByRemoveAround();
    bool isEnd(uint8_t& kind, std::vector<uint8_t>& list);
};

/// Whether b stands in a line with a on an existing cell.
struct GameModel_ChessRuleInfo;
bool IsSame(const GameModel_ChessItemInfo* a, const GameModel_ChessItemInfo* b, const GameModel_ChessRuleInfo& cell);
