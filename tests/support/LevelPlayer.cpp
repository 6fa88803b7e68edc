/*
 * Plays levels to their end without the play screen and reports how each went. `LevelPlayer` sets
 * up the search paths, the board's host and the listeners once; `play` then builds a fresh scene,
 * model and board view for each level. Every round `State::settle` runs the director until the
 * board is idle, `MoveChooser` weighs all swaps on a copy of the board, and a `TestPlayer` drags
 * the best one. The level is over when one of the end notifications lands in `State::posts`. The
 * director, search paths, host and random seeds belong to the process, so two players must not
 * overlap.
 */
#include "tests/support/LevelPlayer.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Model/GameModel.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/WritableFolder.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace test {

// An unreadable database gives an empty list, not an error. If the query cannot be prepared,
// `query` stays null, stepping it returns no row and finalizing it does nothing. The handle is
// closed even after a failed open, because SQLite usually allocates one then too.
std::vector<int> shippedLevels(const std::filesystem::path& levelDatabase)
{
    std::vector<int> ids;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(levelDatabase.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "select mapID from mapData order by mapID", -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return ids;
}

namespace {

constexpr int kCell = 180;
constexpr float kFrame = 1.f / 60;
constexpr float kRoundLimit = 90; ///< seconds of board time a round may take before the board counts as stuck
constexpr int kSpareRounds = 40;  ///< rounds beyond the level's moves: reshuffles and harvest sweeps

// What the player weighs. A goal piece is worth far more than any other piece; what is left of a goal counts
// more than what is already met, which only adds to the stars.
constexpr double kOpenGoal = 10;
// For scale, three single pieces of an open goal are worth 30, of a met goal 9, and of no goal 3.
constexpr double kMetGoal = 3;
constexpr double kPlainPiece = 1;
constexpr double kCrate = 8;
constexpr double kObstacle = 6;
constexpr double kObstacleGoal = 25;
constexpr double kFourBonus = 6;
constexpr double kCrossBonus = 8;
constexpr double kGrassCell = 4;
// Earned for each row the swap lies nearer the bottom, so it mostly decides between otherwise
// similar matches. On a board of 9 rows, row 0 adds 2.7 and row 8 adds 0.3.
constexpr double kLowRow = 0.3;
constexpr double kEggWorth = 3;

constexpr int kBoomReach = 2;
constexpr int kAirDropPieces = 6;
constexpr int kBoomRise = 2;

/// The boss percentages of the game's configuration.
std::vector<int> bossPercents()
{
    rapidjson::Document document;
    std::vector<int> percents;
    const auto file = sourceFolder() / "resources" / "game" / "game.cfg";
    if (MGF_Helper::json_readFromFile(file.string(), document) && document.IsObject() && document.HasMember("boss") &&
        document["boss"].IsArray()) {
        // The position in the list is the difficulty, so an entry that is not an integer becomes
        // 100 rather than being skipped, which would shift the ones after it. A missing or
        // malformed file gives an empty list.
        for (const auto& value : document["boss"].GetArray())
            percents.push_back(value.IsInt() ? value.GetInt() : 100);
    }
    return percents;
}

/// One swap the player could make and what it is worth.
struct Move
{
    int x = 0;
    int y = 0;
    int direction = 0;
    double worth = 0;
};

/// Looks at a board as a player does and weighs every swap by what it would remove and set off.
class MoveChooser
{
public:
    // Pieces are copied, so trial swaps never touch the model, but the cells stay pointers into
    // it. The chooser is therefore good for one look at the board: build a new one after every
    // move. The filling order, row by row, must match `at`.
    explicit MoveChooser(GameModel_Chessboard& model) : m_model(model), m_cols(model.getCols()), m_rows(model.getRows())
    {
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_cols; ++x) {
                m_items.push_back(*model.getItemInfo(x, y));
                m_cells.push_back(model.getRuleInfo(x, y));
            }
    }

    std::optional<Move> best()
    {
        std::optional<Move> chosen;
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_cols; ++x)
                for (int direction = MoveDirection::Up; direction <= MoveDirection::Left; ++direction)
                    if (const auto worth = weigh(x, y, direction); worth && (!chosen || *worth > chosen->worth))
                        chosen = Move{x, y, direction, *worth};
        return chosen;
    }

private:
    int at(int x, int y) const { return x + y * m_cols; }
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_cols && y < m_rows; }
    bool isBoss() const { return m_model.isBossLevel(); }

    /// The goal a piece counts toward as it is now, or -1.
    int goalOf(const GameModel_ChessItemInfo& piece) const
    {
        for (size_t g = 0; g < m_model.m_vGoals.size(); ++g) {
            const auto& goal = m_model.m_vGoals[g];
            if (goal.type != piece.m_nType)
                continue;
            // Eggs and fences count once they reach the goal's stage; every step toward it is progress.
            if (PieceType::isFruit(piece.m_nType) ? !piece.isPollute() : piece.m_nStage <= goal.subType)
                return int(g);
        }
        return -1;
    }

    // A boss level has no goal that is ever full, so its goals stay open whatever has been
    // collected. `g` must be a valid index, not the -1 of `goalOf`.
    bool goalOpen(int g) const
    {
        const auto& goal = m_model.m_vGoals[size_t(g)];
        return isBoss() || goal.done < goal.required;
    }

    bool hasOpenGoal(uint8_t type) const
    {
        for (size_t g = 0; g < m_model.m_vGoals.size(); ++g)
            if (m_model.m_vGoals[g].type == type && goalOpen(int(g)))
                return true;
        return false;
    }

    /// What taking this piece off the board is worth.
    double pieceWorth(const GameModel_ChessItemInfo& piece, int rise = 0) const
    {
        if (piece.isNull())
            return 0;
        const int g = goalOf(piece);
        if (g < 0)
            return kPlainPiece;
        const int count = std::min<int>(std::max(piece.getCount(), 1) + rise, GameModel_ChessItemInfo::kMaxCount);
        // An egg is worth more the nearer it is to hatching: each fusion stands for several eggs matched.
        const bool egg = piece.canFusion();
        return (goalOpen(g) ? kOpenGoal : kMetGoal) * count * (egg ? kEggWorth * (piece.m_nStage + 1) : 1);
    }

    // Only `b` is checked for being on a usable cell and not empty; `a` is the piece the run
    // starts from.
    bool same(int a, int b) const
    {
        return m_cells[size_t(b)]->canPlace() && !m_items[size_t(b)].isNull() &&
               m_items[size_t(b)].isSame(m_items[size_t(a)]);
    }

    /// The run through a cell along one axis, as first and last position on that axis.
    std::pair<int, int> run(int x, int y, int dx, int dy) const
    {
        int first = 0, last = 0;
        while (onBoard(x + (first - 1) * dx, y + (first - 1) * dy) &&
               same(at(x, y), at(x + (first - 1) * dx, y + (first - 1) * dy)))
            --first;
        while (onBoard(x + (last + 1) * dx, y + (last + 1) * dy) &&
               same(at(x, y), at(x + (last + 1) * dx, y + (last + 1) * dy)))
            ++last;
        return {first, last};
    }

    std::optional<double> weigh(int x, int y, int direction)
    {
        int tx = 0, ty = 0;
        m_model.getMovetoXY(x, y, direction, tx, ty);
        // A target equal to the start means there is nowhere to move in that direction.
        if ((tx == x && ty == y) || !m_model.canSwap(x, y, direction))
            return std::nullopt;
        // The swap is tried on the copied pieces and undone before returning, since the next
        // candidate is weighed on the same copy.
        std::swap(m_items[size_t(at(x, y))], m_items[size_t(at(tx, ty))]);
        const auto worth = weighSwapped(x, y, tx, ty, direction);
        std::swap(m_items[size_t(at(x, y))], m_items[size_t(at(tx, ty))]);
        return worth;
    }

    /// With the touched piece now at (tx, ty) and its partner at (x, y).
    std::optional<double> weighSwapped(int x, int y, int tx, int ty, int direction) const
    {
        const GameModel_ChessItemInfo& moved = m_items[size_t(at(tx, ty))];
        const GameModel_ChessItemInfo& other = m_items[size_t(at(x, y))];
        if (moved.m_nType == PieceType::Boom)
            return boomWorth(tx, ty);
        if (moved.m_nType == PieceType::SuperTractor)
            return tractorWorth(tx, ty, direction);
        if (const auto fused = fusionWorth(x, y, tx, ty))
            return fused;
        if (moved.m_nType == PieceType::AirDrop && other.canTractor())
            return kAirDropPieces * pieceWorth(other);
        if (other.m_nType == PieceType::AirDrop && moved.canTractor())
            return kAirDropPieces * pieceWorth(moved);
        return matchWorth(x, y, tx, ty);
    }

    // Adds up the square of 5 by 5 cells around the landing place, clipped at the edges. With a
    // rise of 2, a single piece of an open goal counts as 3 and brings 30, if the cap allows it.
    double boomWorth(int tx, int ty) const
    {
        double worth = 0;
        for (int x = tx - kBoomReach; x <= tx + kBoomReach; ++x)
            for (int y = ty - kBoomReach; y <= ty + kBoomReach; ++y)
                if (onBoard(x, y) && m_cells[size_t(at(x, y))]->isFree() && m_items[size_t(at(x, y))].canTractor())
                    worth += pieceWorth(m_items[size_t(at(x, y))], kBoomRise);
        return worth;
    }

    // The band is three lines wide along the drag and runs the full length of the board: columns
    // for up and down, rows for left and right. At an edge only two lines are left.
    double tractorWorth(int tx, int ty, int direction) const
    {
        const bool upright = direction == MoveDirection::Up || direction == MoveDirection::Down;
        double worth = 0;
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_cols; ++x) {
                const bool inBand = upright ? std::abs(x - tx) <= 1 : std::abs(y - ty) <= 1;
                if (inBand && m_cells[size_t(at(x, y))]->isFree() && m_items[size_t(at(x, y))].canTractor())
                    worth += pieceWorth(m_items[size_t(at(x, y))]);
            }
        return worth;
    }

    // (cx, cy) is where the fusion piece stands after the swap, and the grass is counted on that
    // cell and its four neighbours. With a partner that serves no goal and five bare cells this
    // gives 6 + 1 + 5 * 4 = 27. No value means the two are not such a pair, and `weighSwapped`
    // goes on to the next rule.
    std::optional<double> fusionWorth(int x, int y, int tx, int ty) const
    {
        auto partner = [](const GameModel_ChessItemInfo& piece) {
            return piece.m_nType == PieceType::FusionPartner && piece.m_nStage == 0 && !piece.m_bBomb;
        };
        const auto& a = m_items[size_t(at(x, y))];
        const auto& b = m_items[size_t(at(tx, ty))];
        int cx = 0, cy = 0;
        if (a.m_nType == PieceType::Fusion && partner(b))
            cx = x, cy = y;
        else if (b.m_nType == PieceType::Fusion && partner(a))
            cx = tx, cy = ty;
        else
            return std::nullopt;
        double worth = kObstacle + pieceWorth(a.m_nType == PieceType::Fusion ? b : a);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (onBoard(cx + dx, cy + dy) && m_cells[size_t(at(cx + dx, cy + dy))]->isBaseLand())
                worth += kGrassCell;
        return worth;
    }

    std::optional<double> matchWorth(int x, int y, int tx, int ty) const
    {
        // A set, because the cell where a row and a column cross belongs to both but is removed
        // once.
        std::set<int> removed;
        double bonus = 0;
        std::set<uint8_t> sweptTypes;
        // Both ends are looked at, as one swap can complete a run at each of them. A run needs
        // three cells, so last - first must be at least 2. A row of 3 crossing a column of 3
        // removes 5 cells and earns the cross bonus, but not the one for four.
        for (const auto& [cx, cy] : {std::pair{x, y}, {tx, ty}}) {
            const auto [left, right] = run(cx, cy, 1, 0);
            const auto [down, up] = run(cx, cy, 0, 1);
            const bool row = right - left >= 2;
            const bool column = up - down >= 2;
            if (row)
                for (int i = left; i <= right; ++i)
                    removed.insert(at(cx + i, cy));
            if (column)
                for (int i = down; i <= up; ++i)
                    removed.insert(at(cx, cy + i));
            const int longest = std::max(row ? right - left + 1 : 0, column ? up - down + 1 : 0);
            if (row && column)
                bonus += kCrossBonus;
            if (longest == 4)
                bonus += kFourBonus;
            // From five in a line on, the gain is the sweep of that fruit from the rest of the
            // board, which `removalWorth` adds up.
            if (longest >= 5 && PieceType::isFruit(m_items[size_t(at(cx, cy))].m_nType))
                sweptTypes.insert(m_items[size_t(at(cx, cy))].m_nType);
        }
        // Nothing would be removed, so the swap is no candidate, which is different from one worth
        // 0.
        if (removed.empty())
            return std::nullopt;
        return removalWorth(removed, sweptTypes) + bonus + kLowRow * (m_rows - std::min(y, ty));
    }

    // Three single pieces of an open goal bring 30, but only 3 if one of the removed pieces is
    // spoiled. Crates, neighbours and the sweep are counted on top in either case.
    double removalWorth(const std::set<int>& removed, const std::set<uint8_t>& sweptTypes) const
    {
        // A spoiled piece in a run spoils the run: it earns nothing toward the goals.
        bool spoiled = false;
        for (const int cell : removed)
            spoiled = spoiled || m_items[size_t(cell)].isPollute();
        double worth = 0;
        // Collected in a set first, so a neighbour that touches two removed cells is counted once.
        std::set<int> touched;
        for (const int cell : removed) {
            const auto& piece = m_items[size_t(cell)];
            worth += spoiled ? kPlainPiece : pieceWorth(piece);
            if (m_cells[size_t(cell)]->isLockSky())
                worth += kCrate;
            const int cx = cell % m_cols, cy = cell / m_cols;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (onBoard(cx + dx, cy + dy) && !removed.count(at(cx + dx, cy + dy)))
                    touched.insert(at(cx + dx, cy + dy));
        }
        for (const int cell : touched)
            worth += neighbourWorth(m_items[size_t(cell)]);
        for (size_t cell = 0; cell < m_items.size(); ++cell)
            if (sweptTypes.count(m_items[cell].m_nType) && !removed.count(int(cell)) && !m_items[cell].isPollute())
                worth += pieceWorth(m_items[cell]);
        return worth;
    }

    /// What a match beside a piece does to it.
    double neighbourWorth(const GameModel_ChessItemInfo& piece) const
    {
        switch (piece.m_nType) {
        case PieceType::Stage:
            if (piece.m_nStage >= 3)
                return 0;
            return hasOpenGoal(PieceType::Stage) ? kObstacleGoal : kObstacle;
        case PieceType::Erupt: return hasOpenGoal(PieceType::EruptFruit) ? kObstacleGoal : kObstacle / 2;
        case PieceType::Intermittent:
        case PieceType::Jump: return hasOpenGoal(piece.m_nType) ? kObstacleGoal : kObstacle / 2;
        default: return 0;
        }
    }

    GameModel_Chessboard& m_model;
    int m_cols;
    int m_rows;
    std::vector<GameModel_ChessItemInfo> m_items;
    std::vector<const GameModel_ChessRuleInfo*> m_cells;
};

/// The play screen's part of the conversation with the board, without the screen: it plays no pre-level
/// booster, and spends none.
struct Host : BoardHost
{
    void postNotify(const std::string& name, const std::string& text) override
    {
        MGF_App::getInstance()->postNotify(name, text, true);
    }
    // No value for a difficulty that the configuration does not list.
    std::optional<int> bossPercent(int difficulty) override
    {
        if (difficulty >= 0 && size_t(difficulty) < percents.size())
            return percents[size_t(difficulty)];
        return std::nullopt;
    }
    bool useBooster(int) override { return false; }
    std::vector<int> percents = bossPercents();
};

} // namespace

std::optional<Swap> bestSwap(GameModel_Chessboard& model)
{
    const auto move = MoveChooser(model).best();
    return move ? std::optional<Swap>(Swap{move->x, move->y, move->direction}) : std::nullopt;
}

struct LevelPlayer::State
{
    /// Taken before the folder replaces them: the board finds its pictures and animations there.
    std::vector<std::string> searchPaths = engine::files::searchPaths();
    WritableFolder folder;
    Host host;
    engine::Ptr<engine::Node> listener;
    engine::Ptr<GameWidget_Chessboard> board;
    std::vector<std::string> posts;

    /// Every post the player listens for ends the level.
    bool over() const { return !posts.empty(); }

    /// Runs frames until the board waits for the player or the level is over; false when it never does.
    bool settle()
    {
        auto& director = engine::Director::instance();
        for (float t = 0; t < kRoundLimit; t += kFrame) {
            director.step(kFrame);
            if (board->getGameStatus() != 0)
                continue;
            if (over() || (board->isPlayerOperatingMode() && board->getNumberOfRunningActions() == 0))
                return true;
        }
        return false;
    }

    // Stands in for the play screen, which would answer these notifications: it starts the harvest
    // once the goals are met and lets the boss fight go on. The callbacks hold `this`, so the
    // state must stay where it is until they are removed; sharing one listener node lets a single
    // call remove them all.
    void listen()
    {
        listener = engine::Node::create();
        MGF_App* app = MGF_App::getInstance();
        app->addNotifyListener("notify_chessboard_finish_goal", listener.get(),
                               [this](engine::Object*, const std::string&) { board->showHarvest(true); });
        app->addNotifyListener(
            "notify_chessboard_boss_change", listener.get(), [](engine::Object*, const std::string& text) {
                if (text == "-1")
                    MGF_App::getInstance()->postNotify("notify_chessboard_end_hit_boss_ani", "", true);
            });
        // With no move left even after a reshuffle the play screen offers a fresh board for money: a loss here.
        for (const char* name :
             {"notify_chessboard_end_play_win", "notify_chessboard_end_play_failure", "notify_chessboard_end_nochess"})
            app->addNotifyListener(name, listener.get(),
                                   [this, name](engine::Object*, const std::string&) { posts.push_back(name); });
    }
};

// The chosen database is copied under the name the game loads, and its folder goes in front of the
// earlier search paths, which stay available behind it.
LevelPlayer::LevelPlayer(const std::filesystem::path& levelDatabase) : m_state(std::make_unique<State>())
{
    std::filesystem::create_directories(m_state->folder.path() / "game_cfg");
    std::filesystem::copy_file(levelDatabase, m_state->folder.path() / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> paths = m_state->searchPaths;
    paths.insert(paths.begin(), m_state->folder.root());
    engine::files::setSearchPaths(paths);
    BoardHost::install(&m_state->host);
    m_state->listen();
}

// Listeners and host point into `m_state`, so both are detached here, before the members are
// destroyed.
LevelPlayer::~LevelPlayer()
{
    MGF_App::getInstance()->removeNotifyListener(m_state->listener.get());
    BoardHost::install(nullptr);
    engine::Director::instance().reset();
}

LevelOutcome LevelPlayer::play(int level, int seed)
{
    LevelOutcome outcome;
    State& state = *m_state;
    auto& director = engine::Director::instance();
    // Each play starts on an empty director, so nothing of the level before it reaches this one.
    director.reset();
    const engine::Ptr<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);
    director.step(kFrame);

    // The seed decides the whole game: the board's generator and the C library's, which draws the bombs' goals.
    MGF_Helper::rndSeed(seed);
    std::srand(static_cast<unsigned>(seed));
    GameModel_Chessboard model;
    model.setPKDifficulty(GameModel::Hard);
    // A level that cannot be loaded returns with `loaded` false and everything else at its
    // default, `problem` included.
    if (!model.loadMapData(level))
        return outcome;
    outcome.loaded = true;
    state.posts.clear();
    state.board = GameWidget_Chessboard::create();
    scene->addChild(state.board.get());
    // The view keeps working on this local model, so it must be gone before `play` returns. The
    // cell size has to be the one given to `finger`.
    state.board->setModel(&model, kCell, kCell);
    state.board->setPosition(state.board->getContentSize().width / 2, state.board->getContentSize().height / 2);
    state.board->setGameOperatingMode(true);
    model.findCanRemove();
    TestPlayer finger(*state.board, float(kCell));

    // Read once, before moves are spent: a level of 20 moves gets at most 60 rounds.
    const int rounds = model.getPlaySteps() + kSpareRounds;
    for (int round = 0; round < rounds && !state.over(); ++round) {
        if (!state.settle()) {
            outcome.problem = "round " + std::to_string(round) + " never ended";
            break;
        }
        if (state.over())
            break;
        // With no swap to make, the round passes and the board gets more time to reshuffle or to
        // end the level.
        if (const auto move = MoveChooser(model).best()) {
            finger.swap(move->x, move->y, move->direction);
            ++outcome.movesMade;
        }
    }
    // Reached when the rounds ran out; a round that got stuck keeps its own message.
    if (outcome.problem.empty() && !state.over())
        outcome.problem = "the level did not end";
    int mapId = 0;
    std::vector<GameModel_ItemGoal> goals;
    // The result is read after a problem too, so a stuck level still shows how far it came.
    outcome.won = model.getPlayResult(mapId, outcome.stars, outcome.percent, goals);
    outcome.movesLeft = model.getPlaySteps();
    for (const auto& goal : goals)
        outcome.goals +=
            (outcome.goals.empty() ? "" : " ") + std::to_string(goal.done) + "/" + std::to_string(goal.required);
    // The view goes first and the director is emptied while the model is still alive.
    state.board->removeFromParent();
    state.board = nullptr;
    director.reset();
    return outcome;
}

} // namespace test
