#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

/// The first-purchase offer: the first diamond pack at a tenth of its old price, which a line crosses. What it
/// shows follows the edition and the language: dollars with one buy button, dollars with a store button, or baht
/// with the store and text-message buttons. Buying closes it without telling whoever waits for it to be dismissed.
class GameView_FirstBuy_Velmora : public Abs_GameDialog
{
public:
    /// The edition that sells in baht to Thai speakers, and in dollars through the store to the rest.
    static constexpr int kBahtEdition = 100;
    static constexpr int kStore = 0;
    static constexpr int kSms = 3;

    explicit GameView_FirstBuy_Velmora(const std::string& param) : m_strParam(param) {}
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;

protected:
    void resetPose() override;

private:
    void showTexts();
    void configureButtons();
    void showPrices();
    void showBahtPrices(engine::Node* prices);
    void showDollarPrices(engine::Node* prices, bool storeButton);
    void addCurrencyIcon(engine::Node* prices, const char* frame, const std::string& beside, float lift);
    /// Closes, then starts buying the first pack on the channel.
    void buy(int channel, bool report);

    std::string m_strParam;
};
