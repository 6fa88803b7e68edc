#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

/// Where a Thai player pays for diamonds: the store, two carriers or a text message. Its parameter is the discount
/// flag and the number joined by ",": "0,3" is market pack 3, "1,12" discount offer 12. The back key leaves it be.
class GameView_PayChoose : public Abs_GameDialog
{
public:
    /// The channel of a button is its tag less one.
    enum PayChannel
    {
        kStore = 0,
        kCarrierOne = 1,
        kCarrierTwo = 2,
        kSms = 3,
    };

    explicit GameView_PayChoose(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void onKeyBack() override {}

    int getDiscount() const { return m_nDiscount; }
    int getNumber() const { return m_nNumber; }

private:
    void configurePanel();
    void pay(int channel);

    int m_nDiscount = 0;
    int m_nNumber = 0;
};
