#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

#include <cstdint>

namespace engine {

/// Changes a node's opacity to a value over a time, from the opacity it has when the action starts.
class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t m_start = 255;
    std::uint8_t m_end = 255;
};

} // namespace engine
