#include "network/BaseDefine.h"

#include "network/PayProduct.h"

namespace {

constexpr std::array<const char*, 5> kPackWords{"handofcoins", "pileofcoins", "bagofcoins", "sackofcoins",
                                                "boxofcoins"};

/// The words of an edition's product ids.
struct Edition
{
    int channel;
    const char* publisher;
    const char* product;
};

constexpr Edition kEditions[] = {
    {100, "velmora", "quillbrookquest"},
    {200, "drevask", "quillbrookquest"},
    {500, "pelvox", "pomerelle"},
    {10, "corvalis", "merrowquill"},
};
// Every other channel sells under the game's own name.
constexpr Edition kDefaultEdition{0, "quorbisk", "tillerhaven"};

} // namespace

void BaseDefine::getPayProductId(int channel, PayProduct& product)
{
    Edition edition = kDefaultEdition;
    for (const Edition& e : kEditions)
        if (e.channel == channel)
            edition = e;
    for (std::size_t i = 0; i < kPackWords.size(); ++i)
        product.ids[i] = std::string("com.") + edition.publisher + "." + edition.product + "." + kPackWords[i];
}
