/*
 * Parses the text of one level into the comma-separated columns of its table row. parseLevel cuts
 * the text into lines and words and feeds them to a Reader, which gathers values until finish
 * checks that nothing required is absent and joins them. A board line switches the Reader into a
 * mode where lines are rows of cells, up to a lone "end". The helpers throw Fault without a
 * position; parseLevel catches it and adds file and line, so parsing stops at the first fault.
 */
#include "tools/levels/LevelSource.h"

#include "Classes/GameLogic/Board/BoardTypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace levels {
namespace {

constexpr int kMaxSide = 16;
constexpr int kMaxByte = 255;
// Equal to kMaxByte, which is why piece stops at 254: only the cell mark '?' can ask for it.
constexpr int kRandomPiece = 255;
constexpr int kSkyLockCode = 3;

// Cell codes of the level table.
constexpr int kCellBase = 0;
constexpr int kCellMissing = 1;
constexpr int kCellSpawner = 2;
constexpr int kCellGrass = 4;
constexpr int kCellPolluted = 5;
constexpr int kCellBare = 6;

// Words for the goal, keep, drop, queue and stealth lines. The numbers must agree with
// kCellPieces, which gives the same types as single characters on the board.
const std::map<std::string, int> kPieceNames = {
    {"cherry", 1},        {"orange", 2}, {"banana", 3}, {"pear", 4},     {"blueberry", 5}, {"grapes", 6},
    {"melon", 7},         {"stage", 8},  {"erupt", 9},  {"fusion", 10},  {"egg2", 11},     {"egg3", 12},
    {"intermittent", 13}, {"jump", 14},  {"boom", 15},  {"tractor", 16}, {"airdrop", 17},  {"spider", 25},
};

const std::map<char, int> kCellPieces = {
    {'?', kRandomPiece}, {'.', 0},  {'S', 8},  {'E', 9},  {'F', 10}, {'g', 11}, {'G', 12},
    {'I', 13},           {'J', 14}, {'B', 15}, {'T', 16}, {'A', 17}, {'X', 25},
};

struct Fault
{
    std::string reason;
};

// The whole word must be the number: "12x" and an empty word are refused, while "-1" parses but
// then falls below the low bound, which is 0 or 1 throughout.
int number(const std::string& word, int low, int high, const char* what)
{
    int value = 0;
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (problem != std::errc{} || end != word.data() + word.size())
        throw Fault{std::string(what) + " \"" + word + "\" is not a number"};
    if (value < low || value > high)
        throw Fault{std::string(what) + " " + word + " is not from " + std::to_string(low) + " to " +
                    std::to_string(high)};
    return value;
}

/// "cherry", "4", "stage:3" or "egg3:1": a piece type and a stage.
std::pair<int, int> piece(const std::string& word)
{
    // Without a colon find gives npos and substr takes the whole word. So "stage:3" gives {8, 3}
    // and "4" gives {4, 0}.
    const size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    const int stage = colon == std::string::npos ? 0 : number(word.substr(colon + 1), 0, kMaxByte, "stage");
    const auto named = kPieceNames.find(name);
    const int type = named != kPieceNames.end() ? named->second : number(name, 1, kMaxByte - 1, "piece");
    return {type, stage};
}

/// A booster of the level's bar: only those that act on the board during a level; the others are taken before it.
int barBooster(const std::string& word)
{
    const int id = number(word, 1, kMaxByte, "booster");
    if (std::find(BoosterId::kOnTheBar.begin(), BoosterId::kOnTheBar.end(), id) == BoosterId::kOnTheBar.end()) {
        std::string known;
        for (const int bar : BoosterId::kOnTheBar)
            known += " " + std::to_string(bar);
        throw Fault{"booster " + word + " is not one of the booster bar's:" + known};
    }
    return id;
}

std::string join(const std::vector<int>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

struct Cell
{
    int code = kCellBase;
    int lock = 0;
    int type = 0;
    int stage = 0;
};

// The first character picks the piece and the rest are marks in any order, the last of +, ~ and _
// winning. "3:2@" gives type 3, stage 2 and lock 3, and leaves the code at 0.
Cell cell(const std::string& token)
{
    Cell made;
    const char head = token[0];
    if (head == '#' || head == '^') {
        if (token.size() > 1)
            throw Fault{"a missing cell \"" + token + "\" takes no marks"};
        made.code = head == '#' ? kCellMissing : kCellSpawner;
        return made;
    }
    if (head >= '1' && head <= '7')
        made.type = head - '0';
    else if (kCellPieces.count(head))
        made.type = kCellPieces.at(head);
    else
        throw Fault{"unknown cell \"" + token + "\""};
    for (size_t i = 1; i < token.size(); ++i) {
        switch (token[i]) {
        case ':': {
            // Takes digits only, so that other marks may follow the stage. With no digits, number
            // gets an empty word and throws.
            size_t end = i + 1;
            while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end])))
                ++end;
            made.stage = number(token.substr(i + 1, end - i - 1), 0, kMaxByte, "stage");
            // Rests on the last digit, as the loop's own step moves on to the next mark.
            i = end - 1;
            break;
        }
        case '+': made.code = kCellGrass; break;
        case '~': made.code = kCellPolluted; break;
        case '_': made.code = kCellBare; break;
        case '@': made.lock = kSkyLockCode; break;
        default: throw Fault{"unknown mark '" + std::string(1, token[i]) + "' in cell \"" + token + "\""};
        }
    }
    return made;
}

std::vector<std::string> words(const std::string& line)
{
    // Text from // on is dropped; without it find gives npos and the whole line stays. A blank or
    // comment-only line yields no words, and parseLevel skips it.
    std::istringstream in(line.substr(0, line.find("//")));
    std::vector<std::string> found;
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

/// Everything a source says, before it becomes a row.
class Reader
{
public:
    void line(const std::vector<std::string>& w);
    bool inBoard() const { return m_inBoard; }
    LevelRow finish();

private:
    void boardLine(const std::vector<std::string>& w);
    void needs(const std::vector<std::string>& w, size_t least, size_t most) const;

    LevelRow m_row;
    bool m_hasLevel = false, m_hasMoves = false, m_hasStars = false, m_inBoard = false, m_boardDone = false;
    int m_moves = 0, m_bossHp = 0, m_bossId = 0;
    std::vector<int> m_stars, m_goals, m_dropRule, m_keepGoal, m_dropRate, m_stealth, m_boosters;
    std::vector<std::vector<Cell>> m_board;
};

// Counts the values after the key. w must hold at least the key, or the unsigned size minus one
// would wrap; parseLevel passes on no empty lines.
void Reader::needs(const std::vector<std::string>& w, size_t least, size_t most) const
{
    if (w.size() - 1 < least || w.size() - 1 > most)
        throw Fault{"\"" + w[0] + "\" takes " +
                    (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
                    " values"};
}

// Repeating level, moves, stars or boss replaces the earlier values, while goal, keep, drop,
// queue, stealth and boosters lines add to theirs.
void Reader::line(const std::vector<std::string>& w)
{
    // Comes before the keys, so inside a board a word such as "moves" is read as a cell.
    if (m_inBoard)
        return boardLine(w);
    const std::string& key = w[0];
    if (key == "level") {
        needs(w, 1, 1);
        m_row.mapId = number(w[1], 1, 65535, "level");
        m_hasLevel = true;
    } else if (key == "moves") {
        needs(w, 1, 1);
        m_moves = number(w[1], 1, 65535, "moves");
        m_hasMoves = true;
    } else if (key == "stars") {
        needs(w, 3, 3);
        m_stars.clear();
        for (size_t i = 1; i <= 3; ++i)
            m_stars.push_back(number(w[i], 1, 65535, "star"));
        if (m_stars[0] > m_stars[1] || m_stars[1] > m_stars[2])
            throw Fault{"stars must not fall"};
        m_hasStars = true;
    } else if (key == "boss") {
        needs(w, 2, 2);
        m_bossHp = number(w[1], 1, 65535, "boss hit points");
        m_bossId = number(w[2], 1, 65535, "boss");
    } else if (key == "goal" || key == "keep" || key == "drop") {
        needs(w, 2, 2);
        const auto [type, stage] = piece(w[1]);
        // Each list is flat, three numbers to an entry: "goal cherry 20" appends 1,0,20. Only drop
        // caps its count at 255.
        auto& list = key == "goal" ? m_goals : key == "keep" ? m_keepGoal : m_dropRate;
        list.insert(list.end(), {type, stage, number(w[2], 1, key == "drop" ? kMaxByte : 65535, "count")});
    } else if (key == "queue") {
        needs(w, 1, 1000);
        for (size_t i = 1; i < w.size(); ++i) {
            // Two numbers to a piece: "queue cherry stage:2" appends 1,0,8,2.
            const auto [type, stage] = piece(w[i]);
            m_dropRule.insert(m_dropRule.end(), {type, stage});
        }
    } else if (key == "stealth") {
        needs(w, 6, 6);
        const auto [host, hostStage] = piece(w[6]);
        // Six values become seven numbers, since the host gives both type and stage; the second
        // value keeps only its type.
        m_stealth.insert(m_stealth.end(),
                         {number(w[1], 1, kMaxByte, "pieces"), piece(w[2]).first,
                          number(w[3], 1, kMaxByte, "hidden rounds"), number(w[4], 1, kMaxByte, "visible rounds"),
                          number(w[5], 1, kMaxByte, "delay"), host, hostStage});
    } else if (key == "boosters") {
        needs(w, 1, 10);
        for (size_t i = 1; i < w.size(); ++i)
            m_boosters.push_back(barBooster(w[i]));
    } else if (key == "board") {
        needs(w, 0, 0);
        // Without this, rows of another board would be added below those of the first.
        if (m_boardDone)
            throw Fault{"a second board"};
        m_inBoard = true;
    } else {
        throw Fault{"unknown key \"" + key + "\""};
    }
}

void Reader::boardLine(const std::vector<std::string>& w)
{
    if (w.size() == 1 && w[0] == "end") {
        if (m_board.empty())
            throw Fault{"the board has no rows"};
        // Squareness can be judged only here, once the number of rows is known; the rows were
        // already held to the width of the first.
        if (m_board.size() != m_board[0].size())
            throw Fault{"the board has " + std::to_string(m_board.size()) + " rows of " +
                        std::to_string(m_board[0].size()) + ": boards are square"};
        m_inBoard = false;
        m_boardDone = true;
        return;
    }
    if (!m_board.empty() && w.size() != m_board[0].size())
        throw Fault{"this row has " + std::to_string(w.size()) + " cells, the first has " +
                    std::to_string(m_board[0].size())};
    // Tested before the row is added, so a sixteenth row passes and a seventeenth is refused.
    if (w.size() > size_t(kMaxSide) || m_board.size() >= size_t(kMaxSide))
        throw Fault{"boards are at most " + std::to_string(kMaxSide) + " cells wide"};
    std::vector<Cell> row;
    row.reserve(w.size());
    for (const std::string& token : w)
        row.push_back(cell(token));
    m_board.push_back(std::move(row));
}

LevelRow Reader::finish()
{
    if (m_inBoard)
        throw Fault{"the board has no \"end\""};
    for (const auto& [seen, key] :
         {std::pair{m_hasLevel, "level"}, {m_hasMoves, "moves"}, {m_hasStars, "stars"}, {m_boardDone, "board"}})
        if (!seen)
            throw Fault{std::string("no \"") + key + "\""};
    if (m_goals.empty())
        throw Fault{"no \"goal\""};
    const int side = int(m_board.size());
    // Eight numbers in a fixed order: a board of side 9 with 20 moves, stars 100 200 300 and no
    // boss gives 0,9,20,100,200,300,0,0.
    m_row.description = join({0, side, m_moves, m_stars[0], m_stars[1], m_stars[2], m_bossHp, m_bossId});
    m_row.goal = join(m_goals);
    m_row.dropRule = join(m_dropRule);
    m_row.keepGoal = join(m_keepGoal);
    m_row.dropRate = join(m_dropRate);
    m_row.stealth = join(m_stealth);
    m_row.canUsingProp = join(m_boosters);
    std::vector<int> cells, pieces;
    // The picture shows the top row first; the table stores the bottom row first.
    for (int y = 0; y < side; ++y) {
        // Both lists hold two numbers a cell in the same order. A row "1 2" above a row "3 4"
        // gives the pieces 3,0,4,0,1,0,2,0.
        for (const Cell& c : m_board[size_t(side - 1 - y)]) {
            cells.insert(cells.end(), {c.code, c.lock});
            pieces.insert(pieces.end(), {c.type, c.stage});
        }
    }
    m_row.map = join(cells);
    m_row.item = join(pieces);
    return m_row;
}

} // namespace

std::optional<LevelRow> parseLevel(const std::string& text, const std::string& file, LevelError& error)
{
    Reader reader;
    std::istringstream lines(text);
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const std::vector<std::string> w = words(line);
            if (!w.empty())
                reader.line(w);
        }
        number = std::max(number, 1);
        return reader.finish();
    } catch (const Fault& fault) {
        error = {file, number, fault.reason};
        return std::nullopt;
    }
}

} // namespace levels
