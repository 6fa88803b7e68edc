#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <utility>

/// One instance of T, made on first use. When `onInit` refuses, the instance is dropped and the next call tries
/// again.
template <typename T>
class MGF_Singleton : public engine::Object
{
public:
    static T* getInstance()
    {
        if (!held()) {
            held() = engine::make<T>();
            if (!held()->onInit()) {
                releaseInstance();
                return nullptr;
            }
        }
        return held().get();
    }

    /// The instance if there is one; never makes it. For code that may run while the process shuts down.
    static T* peekInstance() { return held().get(); }

    /// Lets go of the instance; what runs as it goes finds none.
    static void releaseInstance() { const engine::Ptr<T> going = std::exchange(held(), nullptr); }

    virtual bool onInit() { return true; }

private:
    // Never destroyed: an instance nobody released stays until the process ends, as the objects it reaches do.
    static engine::Ptr<T>& held()
    {
        static auto* instance = new engine::Ptr<T>;
        return *instance;
    }
};
