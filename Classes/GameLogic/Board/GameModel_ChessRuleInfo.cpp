/*
 * Moves a cell's land from one kind to another, each change taking hold only from certain lands:
 * fertilized ground resists pollute, while power_fertilize overrides polluted ground too.
 */
#include "GameLogic/Board/GameModel_ChessRuleInfo.h"

void GameModel_ChessRuleInfo::purify()
{
    if (m_nLand == CellLand::Polluted)
        m_nLand = CellLand::Base;
}

void GameModel_ChessRuleInfo::pollute()
{
    if (m_nLand == CellLand::Base)
        m_nLand = CellLand::Polluted;
}

void GameModel_ChessRuleInfo::fertilize()
{
    if (m_nLand == CellLand::Base)
        m_nLand = CellLand::Fertilized;
}

void GameModel_ChessRuleInfo::power_fertilize()
{
    if (m_nLand != CellLand::None)
        m_nLand = CellLand::Fertilized;
}

void GameModel_ChessRuleInfo::spiderWebClear()
{
    if (m_nLand == CellLand::SpiderWeb) {
        m_nLand = CellLand::Base;
        m_nSpiderWeb = 0;
    }
}

void GameModel_ChessRuleInfo::unlockSky()
{
    // The lock is unsigned, so going below zero would wrap to 255 and lock the cell again.
    if (m_nSkyLock > 0)
        --m_nSkyLock;
}
