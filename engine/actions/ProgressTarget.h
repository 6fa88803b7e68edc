#pragma once

namespace engine {

/// What progress actions drive: a node that shows a share, 0 to 100. Progress bars implement it.
class ProgressTarget
{
public:
    virtual void setPercentage(float percent) = 0;
    virtual float getPercentage() const = 0;

protected:
    ~ProgressTarget() = default;
};

} // namespace engine
