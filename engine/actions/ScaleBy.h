#pragma once

#include "engine/actions/ScaleTo.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Multiplies a node's scale over a time.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    /// Undone by the inverse factor; a factor of 0 has no undoing.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1, m_factorY = 1;
};

} // namespace engine
