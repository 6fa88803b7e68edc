#pragma once

#include <string>

/// A purchase the game asks for.
class MGF_Plat_Pay_Model_Transaction_RequestInfo
{
public:
    static constexpr int kFullRate = 100;

    MGF_Plat_Pay_Model_Transaction_RequestInfo() = default;
    MGF_Plat_Pay_Model_Transaction_RequestInfo(const MGF_Plat_Pay_Model_Transaction_RequestInfo&) = default;
    MGF_Plat_Pay_Model_Transaction_RequestInfo& operator=(const MGF_Plat_Pay_Model_Transaction_RequestInfo&) = default;
    /// A move leaves the source's texts empty.
    MGF_Plat_Pay_Model_Transaction_RequestInfo(MGF_Plat_Pay_Model_Transaction_RequestInfo&& other) noexcept;
    MGF_Plat_Pay_Model_Transaction_RequestInfo& operator=(MGF_Plat_Pay_Model_Transaction_RequestInfo&& other) noexcept;

    /// Stamps the request with the time it goes out.
    void willRequest();
    std::string toJsonString() const;
    /// False, leaving the request as it was, for text that is no JSON object.
    bool parseFromJsonString(const std::string& text);

    std::string productId;
    std::string requestInfo;
    int productTag = 0;
    int priceRate = kFullRate;
    int amountRate = kFullRate;
    int requestMode = 0;
    int requestTag = 0;
    /// Milliseconds, wrapping, as the framework's clock gives them.
    int requestTime = 0;
};
