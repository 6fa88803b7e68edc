// A row of the level database, as the board reads it when a level starts: the nine text columns from the
// description to the pieces, here one line each. A row that loads makes a board that can be filled and searched.
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr std::size_t kColumns = 9;
constexpr int kLevel = 7;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    // The pieces drawn by chance are the same for the same input, so that a finding repeats.
    MGF_Helper::rndSeed(kLevel);
    GameModel_Chessboard board;
    const auto columns = fuzz::split(fuzz::text(bytes, size), '\n', kColumns);
    if (!board.loadMapRow(kLevel, columns))
        return 0;
    board.findCanRemove();
    board.piece_check_canRemove();
    return 0;
}
