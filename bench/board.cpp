// How the board's rules grow with the board.
//   move_search_growth  time of the possible-move search on a 16 x 16 board over a 9 x 9 one

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kRounds = 31;
constexpr int kSearchesPerRound = 1000;

/// A level of the given side with every cell left to chance among five fruit.
void loadBoard(GameModel_Chessboard& model, int side)
{
    std::string pieces;
    for (int i = 0; i < side * side; ++i)
        pieces += i ? ",255,0" : "255,0";
    model.loadMapRow(1, {"0," + std::to_string(side) + ",20,100,120,140", "1,0,10", "", "",
                         "1,0,1,2,0,1,3,0,1,4,0,1,5,0,1", "", "", "", pieces});
}

/// The time of one search, in nanoseconds, over one round of searches.
double searchTime(GameModel_Chessboard& model)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSearchesPerRound; ++i)
        model.findCanRemove();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kSearchesPerRound;
}

} // namespace

int main()
{
    MGF_Helper::rndSeed(1);
    GameModel_Chessboard small;
    loadBoard(small, 9);
    GameModel_Chessboard large;
    loadBoard(large, 16);
    // Rounds of the two sizes take turns, so that both see the same load on the machine; the fastest round of
    // each is the one least disturbed.
    double smallest = 1e30, largest = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        smallest = std::min(smallest, searchTime(small));
        largest = std::min(largest, searchTime(large));
    }
    std::printf("move_search_growth %.2f\n", largest / smallest);
    return 0;
}
