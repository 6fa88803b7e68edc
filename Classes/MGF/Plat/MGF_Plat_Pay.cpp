#include "MGF/Plat/MGF_Plat_Pay.h"

#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

MGF_Plat_Pay_Model& MGF_Plat_Pay_Model::instance()
{
    static MGF_Plat_Pay_Model model;
    return model;
}

void MGF_Plat_Pay::verifyPay(const std::string& payload)
{
    plat_msg_to_plat(toInt(PlatMsgId::VerifyPay), payload);
}

void MGF_Plat_Pay::setPayCallback(MGF_Plat_Pay_Callback callback)
{
    MGF_Plat_Pay_Model::instance().callback = std::move(callback);
}

void MGF_Plat_Pay::setProductId(const std::vector<std::string>& ids)
{
    MGF_Plat_Pay_Model::instance().productIds = ids;
}

int MGF_Plat_Pay::getProductInfo(std::vector<MGF_Plat_Pay_Model_ProductInfo>& products)
{
    products = MGF_Plat_Pay_Model::instance().products;
    return MGF_Plat_Pay_Model::instance().productListState;
}

bool MGF_Plat_Pay::pay(MGF_Plat_Pay_Model_Transaction_RequestInfo& request)
{
    request.willRequest();
    MGF_Plat_Pay_Model::instance().requests.push_back(request);
    return true;
}

void MGF_Plat_Pay::callback_pay(const std::string&) {}
