#pragma once

#include "engine/ui/Widget.h"

#include <string>

class GameWidget_Avatar;
namespace engine {
class Label;
}

/// One row of a level's ranking among friends: the rank badge, the picture in its frame, the name and the score.
/// The best row wears a pink frame and a plain yellow badge; the others a blue frame and their number.
class Friend_Node : public engine::ui::Widget
{
public:
    static Friend_Node* create();
    ~Friend_Node() override = default;
    void update(float) override {}

    void initWidget(int rank);
    void setData(const std::string& name, const std::string& pictureAddress, int score, const std::string& socialId);

    int getRank() const { return m_nRank; }
    engine::Label* getNameLabel() const { return m_pNameLabel; }
    engine::Label* getScoreLabel() const { return m_pScoreLabel; }
    engine::Label* getRankLabel() const { return m_pRankLabel; }
    GameWidget_Avatar* getAvatar() const { return m_pAvatar; }
    /// The frame and the badge, by rank.
    static const char* framePicture(int rank);
    static const char* badgePicture(int rank);

    /// Every row has this size before the list scales it.
    static constexpr float kWidth = 188;
    static constexpr float kHeight = 240;

private:
    void addAvatar();
    void addBadge();
    void addLabels();
    static void fitOnOneLine(engine::Label& label, const std::string& text, float fontSize);

    engine::ui::Widget* m_pAvatarHolder = nullptr;
    engine::ui::Widget* m_pBadgeHolder = nullptr;
    GameWidget_Avatar* m_pAvatar = nullptr;
    engine::Node* m_pBadge = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    engine::Label* m_pScoreLabel = nullptr;
    engine::Label* m_pRankLabel = nullptr;
    int m_nRank = 0;
    /// The score's size as made, which a long score is drawn smaller than.
    float m_fScoreSize = 0;
};
