#pragma once

#include "GameLogic/Board/BoardTypes.h"

#include <cstdint>

/// One cell of the board: whether it exists, its land and its locks.
struct GameModel_ChessRuleInfo
{
    uint8_t m_nBlock = 0; ///< non-zero: no cell here, a hole in the board's shape
    uint8_t m_nLand = 0;
    uint8_t m_nSkyLock = 0; ///< a locked cell keeps its piece until the lock is broken
    uint8_t m_nUnused = 0;
    uint8_t m_nPath = 0;
    uint8_t m_bLandPass = 0;   ///< already chosen as a landing cell until the next drop ends
    uint8_t m_bCombLocked = 0; ///< the fill and the reshuffle leave this cell's piece in place
    uint8_t m_nSpiderWeb = 0;

    int getBG() const { return m_nLand; }
    bool canPlace() const { return m_nBlock == 0; }
    bool isFree() const { return canPlace() && m_nSkyLock == 0; }
    bool isLockSky() const { return m_nSkyLock != 0; }
    bool isBaseLand() const { return m_nLand == CellLand::Base; }
    bool isPolluteLand() const { return m_nLand == CellLand::Polluted; }
    bool isFertilizeLand() const { return m_nLand == CellLand::Fertilized; }
    bool isNotPolluteLand() const { return m_nLand != CellLand::None && m_nLand != CellLand::Polluted; }
    bool canLand() const { return m_bLandPass == 0; }

    void purify();
    void pollute();
    void fertilize();
    void power_fertilize();
    void spiderWebClear();
    void unlockSky();
    /// true frees the cell for landing again; false reserves it.
    void setLand(bool free) { m_bLandPass = free ? 0 : 1; }
};
