// How the board's rules grow with the board.
//   move_search_growth  time of the possible-move search on a 16 x 16 board over a 9 x 9 one

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kSearchesPerRound = 2000;

/// A level of the given side with every cell left to chance among five fruit.
void loadBoard(GameModel_Chessboard& model, int side)
{
    std::string pieces;
    for (int i = 0; i < side * side; ++i)
        pieces += i ? ",255,0" : "255,0";
    model.loadMapRow(1, {"0," + std::to_string(side) + ",20,100,120,140", "1,0,10", "", "",
                         "1,0,1,2,0,1,3,0,1,4,0,1,5,0,1", "", "", "", pieces});
}

/// The median time of one search, in nanoseconds.
double searchTime(int side)
{
    MGF_Helper::rndSeed(side);
    GameModel_Chessboard model;
    loadBoard(model, side);
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSearchesPerRound; ++i)
            model.findCanRemove();
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        rounds.push_back(spent.count() / kSearchesPerRound);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

} // namespace

int main()
{
    const double small = searchTime(9);
    const double large = searchTime(16);
    std::printf("move_search_growth %.2f\n", large / small);
    return 0;
}
