#pragma once

#include <memory>
#include <string>
#include <vector>

// The records of the tutorial table, read once from "guide.xml" and never changed after.

/// A block of board cells: column, row, width in columns, height in rows.
struct Battle
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// What a step on the play screen cuts holes around; a flag counts only when it is exactly 1.
struct Guide_Board
{
    int target = 0;
    /// Above 0: the booster's button; in a guide's first step also the booster given when the level starts.
    int propId = 0;
    int steps = 0;
    int hpPlayer = 0;
    int hpBoss = 0;
    int targetBoss = 0;
    int selectProp = 0;
    std::vector<Battle> cells;
};

/// A text panel of a step.
struct Guide_Text
{
    float x = 0;
    float y = 0;
    float spare1 = 0;
    float spare2 = 0;
    float landscapeX = 0;
    /// 0: landscape screens place the panel as portrait ones do.
    float landscapeY = 0;
    std::string textKey;
    /// "0": the step has no button.
    std::string buttonTitle;

    bool hasButton() const { return buttonTitle != "0"; }
};

/// A picture of a step: still (kind 0) or a looping animation.
struct Guide_Image
{
    int kind = 0;
    int x = 0;
    int y = 0;
    int landscapeX = 0;
    int landscapeY = 0;
    int boardX = -1;
    int boardY = -1;
    std::string targetKey;
    std::string targetName;
    std::string imageKey;
};

/// One step of a guide.
struct Guide_Node
{
    int step = 0;
    std::string maskImage;
    std::vector<std::string> targetKeys;
    std::unique_ptr<Guide_Board> board;
    std::vector<std::unique_ptr<Guide_Text>> texts;
    std::vector<std::unique_ptr<Guide_Image>> images;
};

/// One guide: started by id on a screen (type 0), or by level on the play screen (type 1).
struct Guide
{
    static constexpr int kScreenGuide = 0;
    static constexpr int kBattleGuide = 1;

    int id = 0;
    int type = kScreenGuide;
    /// 0: any level.
    int mapId = 0;
    std::vector<std::unique_ptr<Guide_Node>> nodes;
};
