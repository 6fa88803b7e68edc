/*
 * Walks the groups of one frame in two passes over the same list, first for long lines, then for
 * crossings, resuming after the last index. Call reset before each new frame and keep the list
 * unchanged between calls.
 */
#include "GameLogic/Board/GameCtrl_Chessboard_SpecialEfficacy.h"

namespace {

constexpr int kLongSpan = 4;
constexpr int kFourSpans = 3;

} // namespace

void GameCtrl_Chessboard_SpecialEfficacy::reset()
{
    m_nMode = LineOfFour;
    m_nIndex = -1;
}

bool GameCtrl_Chessboard_SpecialEfficacy::next(const std::vector<GameModel_PieceRemove>& removals)
{
    const int count = int(removals.size());
    if (m_nMode == LineOfFour || m_nMode == LineOfFive) {
        for (int i = m_nIndex + 1; i < count; ++i) {
            const int across = removals[size_t(i)].colLast - removals[size_t(i)].colFirst;
            const int along = removals[size_t(i)].rowLast - removals[size_t(i)].rowFirst;
            // Spans are last minus first: four in a row span 3, five span 4. A group of 2 by 2
            // sums to 4 and is left to the crossing pass.
            if (across >= kLongSpan || along >= kLongSpan || across + along == kFourSpans) {
                m_nMode = across >= kLongSpan || along >= kLongSpan ? LineOfFive : LineOfFour;
                m_nIndex = i;
                return true;
            }
        }
        m_nIndex = -1;
        m_nMode = Crossing;
    }
    if (m_nMode == Crossing) {
        for (int i = m_nIndex + 1; i < count; ++i) {
            if (removals[size_t(i)].hasRowRun() && removals[size_t(i)].hasColumnRun()) {
                m_nIndex = i;
                return true;
            }
        }
    }
    m_nIndex = -1;
    m_nMode = Finished;
    return false;
}
