#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/TextAlignment.h"

#include <memory>
#include <string>

class GameAdServices;

namespace engine {
class Label;
class Node;
namespace ui {
class Widget;
}
} // namespace engine

/// How a game label looks.
namespace GameLabelStyle {
inline constexpr int Plain = 0;
inline constexpr int RedShadow = 1;
inline constexpr int BlackOutline = 2;
} // namespace GameLabelStyle

/// How large a game label is: 1 and 2 are both the large size, anything else the normal one.
namespace GameLabelSize {
inline constexpr int Normal = 0;
inline constexpr int Large = 1;
} // namespace GameLabelSize

/// Text in the game's look, localized texts put into layouts, layouts read with their language markers filled in,
/// and the advertising calls.
class GameUtils
{
public:
    // Labels

    static std::string getGameFontName();
    static engine::Label* createGameLabel(const std::string& text, int style, int sizeKind, engine::TextAlign align,
                                          int maxLineWidth);
    /// The look of a changed amount: a blue outline over a green shadow, for styles 1 and 2.
    static engine::Label* updateGameLabel(engine::Label* label, int style);
    static engine::ui::Widget* updateGameWidget(engine::ui::Widget* widget, int style);
    /// Lays the letters along an arc of `factor` half-turns whose chord is the label's width.
    static engine::Label* label_bending(engine::Label* label, float factor);
    /// A bent title at most 320 wide at the centre of `widget`, or of its descendant `childName`. `scale` is not
    /// used: titles have always been sized by their width alone.
    static engine::Label* addTitle(engine::Node* widget, const std::string& childName, const std::string& text,
                                   float scale);
    static engine::Label* addTitleFormConf(engine::Node* widget, const std::string& childName,
                                           const std::string& section, const std::string& key, float scale);
    static engine::Label* addLabelFormConf(engine::Node* widget, const std::string& childName,
                                           const std::string& section, const std::string& key, float scale, bool bend);
    /// Puts the localized text into the text widget `childName`; that widget, or null when there is none.
    static engine::Node* updateLabelFormConf(engine::Node* widget, const std::string& childName,
                                             const std::string& section, const std::string& key);
    static void setLabelString(engine::Node* node, const std::string& text);
    /// Turns the node about its middle from now on, without moving it.
    static void anchorAtMiddle(engine::Node* node);
    /// The localized text of section and key; empty when there is none.
    static std::string localText(const std::string& section, const std::string& key);
    /// Scales the node down until it fits `box`; with `relativeToParent` the box holds fractions of the parent's
    /// size.
    static engine::Node* resizeLabel(engine::Node* node, bool relativeToParent, engine::Size box);

    // Layouts and configuration values

    static bool findConfigValue(const std::string& key, std::string& out);
    /// A layout read with its font name and language markers filled in. There is one layout reader, so the two
    /// switches choose nothing.
    static engine::ui::Widget* getWidgetFromJsonFile(const std::string& fileName, bool useNodeReader, bool flag);

    // Advertising

    static void setAdServices(std::unique_ptr<GameAdServices> services);
    static void showAd();
    static void showAdReward();
    static bool isReadyAdReward();
    static void postMsgReadyAdReward();
    static void showBannerAd();
    static void hideBannerAd();

    static inline std::string m_s_strDefaultTTF;

private:
    static GameAdServices* adServices();
    static std::unique_ptr<GameAdServices>& adServicesSlot();
};

/// Fills a layout's text in place: the game's font name for "game.ttf", and each "<?lng key ?>" by that
/// configuration value.
void replaceLanguageInfo(std::string& layoutText);
