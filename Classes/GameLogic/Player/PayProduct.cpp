/*
 * Builds the store ids for a channel by finding its edition and joining publisher, product and
 * pack word with dots.
 */
#include "GameLogic/Player/PayProduct.h"

namespace {

// The order is the pack order: word i ends up in ids[i], so moving a word changes which pack an id
// stands for.
constexpr std::array<const char*, 5> kPackWords{"handofcoins", "pileofcoins", "bagofcoins", "sackofcoins",
                                                "boxofcoins"};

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
constexpr Edition kDefaultEdition{0, "quorbisk", "tillerhaven"};

} // namespace

PayProduct PayProduct::forChannel(int channel)
{
    // A channel without a row, such as 7, keeps this edition.
    Edition edition = kDefaultEdition;
    for (const Edition& e : kEditions)
        if (e.channel == channel)
            edition = e;
    PayProduct product;
    for (std::size_t i = 0; i < kPackWords.size(); ++i)
        product.ids[i] = std::string("com.") + edition.publisher + "." + edition.product + "." + kPackWords[i];
    return product;
}
