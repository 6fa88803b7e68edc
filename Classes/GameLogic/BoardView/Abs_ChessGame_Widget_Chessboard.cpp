/*
 * Keeps the drawn nodes of a board and finds them again by tag. init builds the grid node with its
 * layers and registers for touches; setModel then fixes the cell and content sizes and calls
 * chessboard_init for the layout. The item methods reach their layer through getItemLayer, so a
 * layer number outside 1 to 4 adds and removes nothing.
 */
#include "GameLogic/BoardView/Abs_ChessGame_Widget_Chessboard.h"

#include "GameLogic/Board/Abs_ChessGame_model_Chessboard.h"
#include "engine/actions/Action.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kPatternZ = 8;
}

Abs_ChessGame_Widget_Chessboard::~Abs_ChessGame_Widget_Chessboard()
{
    // The listener's callbacks hold a bare this pointer, so it has to leave the dispatcher before
    // the widget is gone.
    if (m_pTouchListener)
        engine::Director::instance().getEventDispatcher().removeEventListener(m_pTouchListener.get());
}

Abs_ChessGame_Widget_Chessboard* Abs_ChessGame_Widget_Chessboard::create()
{
    return engine::createAutoreleased<Abs_ChessGame_Widget_Chessboard>();
}

bool Abs_ChessGame_Widget_Chessboard::init()
{
    // A faint rose, fully transparent: the colour only shows when someone turns the opacity up to see the board.
    if (!initWithColor({255, 192, 192, 0}, 0, 0))
        return false;
    // The colour is the layer's own; the pieces keep theirs.
    setCascadeColorEnabled(false);
    m_pGrid = engine::Node::create();
    addChild(m_pGrid.get(), 0);
    for (int i = 0; i < kLayerCount; ++i) {
        // Array slot i becomes layer number i + 1, which is also its z order in the grid: higher
        // layers draw over lower ones.
        m_pLayers[i] = engine::Node::create();
        m_pGrid->addChild(m_pLayers[i].get(), i + 1);
    }
    regTouchEvent();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Abs_ChessGame_Widget_Chessboard::regTouchEvent()
{
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    if (m_pTouchListener)
        events.removeEventListener(m_pTouchListener.get());
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->setSwallowTouches(true);
    m_pTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return doTouchDown(touch, event);
    };
    m_pTouchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { doTouchMoved(touch, event); };
    m_pTouchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { doTouchUp(touch, event); };
    m_pTouchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        doTouchCancelled(touch, event);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_pTouchListener.get(),
                                                                                             this);
}

void Abs_ChessGame_Widget_Chessboard::setModel(Abs_ChessGame_model_Chessboard* model, int cellWidth, int cellHeight)
{
    // A null model is stored too, which detaches the old one, while the cell and content sizes
    // keep their last values.
    m_pModel = model;
    if (!model)
        return;
    // The sizes must be set before chessboard_init, because getItemPos works from them. They are
    // kept in 16 bits and must not be zero, as getHitXY divides by them.
    m_nCellWidth = uint16_t(cellWidth);
    m_nCellHeight = uint16_t(cellHeight);
    setContentSize({float(cellWidth * model->getCols()), float(cellHeight * model->getRows())});
    chessboard_init();
}

// Integer halves keep the centre whole: with cells 65 wide, column 1 is centred at 65 + 32 = 97.
engine::Vec2 Abs_ChessGame_Widget_Chessboard::getItemPos(int x, int y) const
{
    // Cells sit on whole pixels.
    const int left = x * m_nCellWidth + m_nCellWidth / 2;
    const int bottom = y * m_nCellHeight + m_nCellHeight / 2;
    return {float(left), float(bottom)};
}

// The result is not held to the board. With cells 64 wide, 130 falls in column 2, and a point past
// the right edge gives a column beyond the last.
void Abs_ChessGame_Widget_Chessboard::getHitXY(int& x, int& y, engine::Vec2 point) const
{
    x = int(point.x / float(m_nCellWidth));
    y = int(point.y / float(m_nCellHeight));
}

// Without a model the column count is unknown and cells on one diagonal share a tag, such as (1,
// 2) and (2, 1) with 4. Looking nodes up by cell therefore needs a model.
int Abs_ChessGame_Widget_Chessboard::cellTag(int x, int y) const
{
    return m_pModel ? m_pModel->getItemTag(x, y) : x + y + 1;
}

engine::Node* Abs_ChessGame_Widget_Chessboard::getItemLayer(int layer) const
{
    if (layer < 1 || layer > kLayerCount)
        return nullptr;
    return m_pLayers[layer - 1].get();
}

engine::Node* Abs_ChessGame_Widget_Chessboard::getItem(int x, int y, int layer) const
{
    engine::Node* items = getItemLayer(layer);
    return items ? items->getChildByTag(cellTag(x, y)) : nullptr;
}

void Abs_ChessGame_Widget_Chessboard::setItemTag(int x, int y, engine::Node* node) const
{
    if (node)
        node->setTag(cellTag(x, y));
}

// The position comes from x, y and the tag from tagX, tagY, so getItem finds the node under its
// destination at once. The node is returned even when it could not be added.
engine::Node* Abs_ChessGame_Widget_Chessboard::addItem(int x, int y, int tagX, int tagY, engine::Node* node, int layer)
{
    engine::Node* items = getItemLayer(layer);
    if (items && node) {
        node->setPosition(getItemPos(x, y));
        items->addChild(node, 1, cellTag(tagX, tagY));
    }
    return node;
}

// Background nodes get z order 0, beneath the 1 used by addItem, and no cell tag is set for them.
engine::Node* Abs_ChessGame_Widget_Chessboard::addItemBG(int x, int y, engine::Node* node, int layer)
{
    engine::Node* items = getItemLayer(layer);
    if (items && node) {
        node->setPosition(getItemPos(x, y));
        items->addChild(node, 0);
    }
    return node;
}

// The layer number is merely checked; the node is added to parent. Its position is worked out in
// board coordinates, so parent should share the layers' origin. With 64 by 64 cells, corner 1 of
// cell (0, 0) lies at (64, 64), where four cells meet.
engine::Node* Abs_ChessGame_Widget_Chessboard::addItemPattern_intersection(engine::Node* parent, int x, int y,
                                                                           int corner, engine::Node* node, int layer)
{
    if (!getItemLayer(layer) || !parent || !node)
        return node;
    const int halfWidth = m_nCellWidth / 2;
    const int halfHeight = m_nCellHeight / 2;
    const float halfW = float(halfWidth);
    const float halfH = float(halfHeight);
    static constexpr float kSigns[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // Corners beyond the four are taken as the upper right.
    const int c = corner >= 0 && corner < 4 ? corner : 1;
    node->setPosition(getItemPos(x, y) + engine::Vec2{kSigns[c][0] * halfW, kSigns[c][1] * halfH});
    parent->addChild(node, kPatternZ);
    return node;
}

// The other two overloads end here. The parent test leaves a node alone when it sits on a
// different layer or has already been taken off.
void Abs_ChessGame_Widget_Chessboard::removeItem(engine::Node* node, int layer)
{
    engine::Node* items = getItemLayer(layer);
    if (items && node && node->getParent() == items)
        items->removeChild(node, true);
}

void Abs_ChessGame_Widget_Chessboard::removeItem(int x, int y, int layer)
{
    removeItem(getItem(x, y, layer), layer);
}

void Abs_ChessGame_Widget_Chessboard::removeItem(int tag, int layer)
{
    if (engine::Node* items = getItemLayer(layer))
        removeItem(items->getChildByTag(tag), layer);
}

void Abs_ChessGame_Widget_Chessboard::removeAllItem(int layer)
{
    if (engine::Node* items = getItemLayer(layer))
        items->removeAllChildren();
}

void Abs_ChessGame_Widget_Chessboard::swapItem(int x1, int y1, int x2, int y2, int layer)
{
    // Both nodes are looked up before either tag changes; after the first retagging two nodes
    // would carry the same tag and the second search could return the wrong one. If one cell is
    // empty, the other's node still takes over its tag.
    engine::Node* first = getItem(x1, y1, layer);
    engine::Node* second = getItem(x2, y2, layer);
    setItemTag(x2, y2, first);
    setItemTag(x1, y1, second);
}

// The effect covers the item layers together but not the widget's own colour, which lies outside
// the grid node.
void Abs_ChessGame_Widget_Chessboard::runGrid3DAction(engine::FiniteTimeAction* action)
{
    if (action && m_pGrid)
        m_pGrid->runAction(action);
}
