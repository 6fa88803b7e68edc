#include "MGF/Util/MGF_Helper.h"

#include "engine/core/Clock.h"

#include <bit>
#include <cmath>
#include <vector>

namespace {

// The one generator of the game: a linear congruential step, tempered on the way out.
std::uint32_t g_state = 0;

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr int kTemperShift = 15;
constexpr int kUpperHalfShift = 16;
// The single-precision float nearest to 1/65535, so that the largest upper half maps onto exactly 1.
const float kUpperHalfScale = std::bit_cast<float>(0x37800080u);

// The seeded values use a step of their own, apart from the shared generator.
constexpr std::uint32_t kDefineMultiplier = 1103515245;
constexpr std::uint32_t kDefineIncrement = 24691;

std::uint32_t step()
{
    g_state = g_state * kMultiplier + kIncrement;
    return g_state;
}

std::uint32_t temper(std::uint32_t state)
{
    return state ^ (state >> kTemperShift);
}

// a + r mod (b - a + 1), with the width and the sum wrapping as 32-bit values.
int inRange(int a, int b, std::uint32_t r)
{
    const std::uint32_t width = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
    return static_cast<int>(static_cast<std::uint32_t>(a) + r % width);
}

float fromUpperHalf(float a, float b, std::uint32_t state)
{
    const float t = static_cast<float>(state >> kUpperHalfShift) * kUpperHalfScale;
    return a + t * (b - a);
}

std::uint32_t defineStep(int seed)
{
    return static_cast<std::uint32_t>(seed) * kDefineMultiplier + kDefineIncrement;
}

} // namespace

void MGF_Helper::rndSeed(int seed)
{
    g_state = seed == 0 ? static_cast<std::uint32_t>(engine::clock::seconds()) : static_cast<std::uint32_t>(seed);
}

std::uint32_t MGF_Helper::rndInt()
{
    return temper(step());
}

int MGF_Helper::rndInt(int a, int b)
{
    return inRange(a, b, temper(step()));
}

float MGF_Helper::rndFloat(float a, float b)
{
    return fromUpperHalf(a, b, step());
}

float MGF_Helper::rndFloat_normal(float a, float b, float shape)
{
    if (shape > 0) {
        const float x = rndFloat(a, b);
        const float y = rndFloat(a, b);
        return (x + y) / 2;
    }
    if (shape < 0) {
        const float x = rndFloat(a, b);
        const float y = rndFloat(a, b);
        const auto v = static_cast<float>(std::sqrt(static_cast<double>(x * y)) + static_cast<double>((a + b) / -2.0f));
        return v < 0 ? v + b : v + a;
    }
    return rndFloat(a, b);
}

bool MGF_Helper::rndRate(std::uint32_t a, std::uint32_t b)
{
    return rndInt() % b < a;
}

int MGF_Helper::rndDefineInt(int a, int b, int seed)
{
    return inRange(a, b, defineStep(seed));
}

float MGF_Helper::rndDefineFloat(float a, float b, int seed)
{
    return fromUpperHalf(a, b, defineStep(seed));
}

// Hashes and primes -------------------------------------------------------------------------------------------------

std::uint32_t MGF_Helper::string_hash(const char* text)
{
    constexpr std::uint32_t kFactor = 65599;
    constexpr std::uint32_t kLow31Bits = 0x7FFFFFFF;
    std::uint32_t h = 0;
    for (const char* c = text; c && *c; ++c)
        h = static_cast<std::uint32_t>(static_cast<std::int8_t>(*c)) + h * kFactor;
    return h & kLow31Bits;
}

std::uint32_t MGF_Helper::string_hashEx(const char* text)
{
    constexpr std::uint32_t kLow6Bits = 63;
    std::uint32_t nr = 1, nr2 = 4;
    for (const char* c = text; c && *c; ++c) {
        nr ^= ((nr & kLow6Bits) + nr2) * static_cast<unsigned char>(*c) + (nr << 8);
        nr2 += 3;
    }
    return nr;
}

std::uint32_t MGF_Helper::prime_maxInRange(std::uint32_t n)
{
    if (n < 2)
        return 1;
    // A sieve by running remainders: each known prime keeps the remainder of the current candidate.
    struct Prime
    {
        std::uint32_t value;
        std::uint32_t remainder;
    };
    std::vector<Prime> primes{{2, 1}};
    std::uint32_t result = 2;
    for (std::uint32_t candidate = 3; candidate < n; candidate += 2) {
        bool composite = false;
        for (auto& prime : primes) {
            prime.remainder += 2;
            while (prime.remainder >= prime.value)
                prime.remainder -= prime.value;
            composite = composite || prime.remainder == 0;
        }
        if (!composite) {
            primes.push_back({candidate, 0});
            result = candidate;
        }
    }
    return result;
}
