#pragma once

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/GameModel_Chessboard.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test {

/// Lays a board out from a picture, top row first, one token per cell:
///   .  empty        #  no cell       1-7  fruit      S stage obstacle   E erupting   F fusion piece
///   g  two-stage egg   G  three-stage egg   I  intermittent   J  jumping   B  boom   T  super tractor
///   A  air drop     X  spider
/// followed by any of  :n  stage   @  sky lock   ~  polluted land   +  grass   =  base land   w  spider web
inline void drawBoard(GameModel_Chessboard& model, const std::string& picture)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        if (!row.empty())
            rows.push_back(row);
    }
    ASSERT_FALSE(rows.empty());
    const int height = int(rows.size());
    const int width = int(rows[0].size());
    ASSERT_TRUE(model.init(width, height));
    static const std::map<char, uint8_t> kTypes = {{'.', 0},  {'S', 8},  {'E', 9},  {'F', 10}, {'g', 11},
                                                   {'G', 12}, {'I', 13}, {'J', 14}, {'B', 15}, {'T', 16},
                                                   {'A', 17}, {'X', 25}, {'#', 0}};
    for (int r = 0; r < height; ++r) {
        ASSERT_EQ(int(rows[size_t(r)].size()), width) << "row " << r << " of the picture";
        for (int x = 0; x < width; ++x) {
            const std::string& token = rows[size_t(r)][size_t(x)];
            const int y = height - 1 - r;
            GameModel_ChessItemInfo& piece = *model.getItemInfo(x, y);
            GameModel_ChessRuleInfo& cell = *model.getRuleInfo(x, y);
            const char head = token[0];
            if (head >= '1' && head <= '7')
                piece.m_nType = uint8_t(head - '0');
            else
                piece.m_nType = kTypes.at(head);
            cell.m_nBlock = head == '#';
            for (size_t i = 1; i < token.size(); ++i) {
                switch (token[i]) {
                case ':': piece.m_nStage = uint8_t(std::stoi(token.substr(i + 1))); break;
                case '@': cell.m_nSkyLock = 1; break;
                case '~': cell.m_nLand = CellLand::Polluted; break;
                case '+': cell.m_nLand = CellLand::Fertilized; break;
                case '=': cell.m_nLand = CellLand::Base; break;
                case 'w': cell.m_nLand = CellLand::SpiderWeb; break;
                default: break;
                }
            }
        }
    }
}

/// The board's pieces as a picture in the same tokens (types only), top row first.
inline std::string pictureOf(GameModel_Chessboard& model)
{
    static const char* const kNames = ".1234567SEFgGIJBTA";
    std::string text;
    for (int y = model.getRows() - 1; y >= 0; --y) {
        for (int x = 0; x < model.getCols(); ++x) {
            const int type = model.getItemInfo(x, y)->m_nType;
            text += x ? " " : "";
            text += model.getRuleInfo(x, y)->canPlace() ? (type <= 17 ? kNames[type] : 'X') : '#';
        }
        text += "\n";
    }
    return text;
}

/// A host that records what the rules ask of the game.
class RecordingHost : public BoardHost
{
public:
    RecordingHost() { BoardHost::install(this); }
    ~RecordingHost() override { BoardHost::install(nullptr); }

    void playEffect(const std::string& name) override { effects.push_back(name); }
    void postNotify(const std::string& name, const std::string& text) override
    {
        notifications.push_back(name + "|" + text);
    }
    std::string localizedText(const std::string& section, const std::string& key) override
    {
        return section + "/" + key;
    }
    std::optional<int> bossPercent(int difficulty) override
    {
        if (difficulty >= 0 && difficulty < int(percents.size()))
            return percents[size_t(difficulty)];
        return std::nullopt;
    }
    Boosters inLevelBoosters() override { return inLevel; }
    Boosters preLevelBoosters() override { return preLevel; }

    std::vector<std::string> effects;
    std::vector<std::string> notifications;
    std::vector<int> percents;
    Boosters inLevel;
    Boosters preLevel;
};

/// Fresh shared random sequence for a test.
void seedBoard(int seed);

} // namespace test
